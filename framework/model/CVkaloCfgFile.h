// The configuration shared by every program of the suite: the program
// directory and the user. It lives in the current user's registry key
// "Software\KLN", or, when that names no program directory, in the file
// VKALO.CFG in the Windows directory.
#pragma once

#include "framework/model/CQvIniFile.h"

class CVkaloCfgFile : public CQvIniFile {
    DECLARE_DYNAMIC(CVkaloCfgFile)

public:
    CVkaloCfgFile();

    // [VKALO] "Vkalo", empty when none.
    CString GetProgramDirectory() const;
    bool SetProgramDirectory(LPCTSTR directory);
    // [VKALO] "VkaloUser": the user's name, whose first letters are the
    // initials; empty when none.
    CString GetUserName() const;
    bool SetUserName(LPCTSTR name);

    const CString& GetRegistryKeyPath() const { return m_strRegistryKey; }

private:
    bool HasProgramDirectory() const;

    CString m_strRegistryKey = "Software\\KLN";
};

// The program directory as the programs find it at start: the configuration,
// else the environment variable VKALODIR; a directory that is found ends in
// a backslash (or the slash it had).
CString FindProgramDirectory();

// The user's initials as the programs find them at start: the first
// `length` characters of the configuration's user, else of the environment
// variable VKALOUSER, else of the variable named by the company settings'
// [Nett] "Uservar". Empty when none of them gives a name.
CString FindUserInitials(int length = 3);
