// The system's private profile (ini file) functions. A file named without a
// folder lives in the Windows directory, which is the suite's own folder
// under $XDG_CONFIG_HOME (default ~/.config): nothing is written anywhere
// else than there and in the files a caller names.
#pragma once

#include "platform/base/CString.h"

#include <string>

// $XDG_CONFIG_HOME/vkalo (or ~/.config/vkalo), without a trailing '/';
// empty when the folder's name has a character Windows-1252 cannot hold (the
// settings are then not kept, rather than kept in another folder).
CString VkaloConfigFolder();
// The same folder as the system names it (UTF-8).
std::string VkaloSystemConfigFolder();
// The Windows directory: the suite's configuration folder. Answers the
// length of the path copied (0 when the buffer is too small).
UINT GetWindowsDirectory(LPTSTR buffer, UINT size);

// The value of a key, with blanks around it and one pair of enclosing
// quotes removed, copied into the buffer (cut to size - 1 characters); the
// default (trailing blanks removed) when there is none. With a null key the
// buffer receives the section's key names, with a null section the section
// names, each followed by a zero byte. Answers the number of characters
// copied, not counting the last zero.
DWORD GetPrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText, LPTSTR buffer, DWORD size,
                              LPCTSTR fileName);
UINT GetPrivateProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue, LPCTSTR fileName);
// The system's own profile (WIN.INI in the Windows directory): settings such
// as [windows] oleinplaceborderwidth.
UINT GetProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue);
// Writes a value; a null value removes the key, a null key the section.
// With everything null the (absent) cache of the file is flushed.
BOOL WritePrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value, LPCTSTR fileName);
// The full path of a profile file as the functions above use it.
CString ProfileFilePath(LPCTSTR fileName);
