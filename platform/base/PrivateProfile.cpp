/*
 * Offers the system's profile functions on top of CIniFileData, with bare file names placed in the
 * suite's own configuration folder. Each read loads the file through CIniFileData and then picks a
 * value or a list of names; each write goes through CIniFileData::Update, which does the locking.
 * A read falls back on the caller's default when nothing is found, while a write answers FALSE
 * when it is refused or fails.
 */
#include "platform/base/PrivateProfile.h"

#include "platform/base/CFile.h"
#include "platform/base/Cp1252.h"
#include "platform/base/IniFileData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

std::string VkaloSystemConfigFolder()
{
    // A variable that is set but empty counts as unset. Without HOME too, the folder lies under
    // the current directory, as "./.config/vkalo".
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.config";
    }
    // "/cfg//" becomes "/cfg" here, giving "/cfg/vkalo"; a lone "/" is left as it is.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/vkalo";
}

CString VkaloConfigFolder()
{
    CString folder;
    if (!VkaloPathFromSystem(VkaloSystemConfigFolder(), folder))
        return CString(); // a folder the programs cannot name
    return folder;
}

UINT GetWindowsDirectory(LPTSTR buffer, UINT size)
{
    const CString folder = VkaloConfigFolder();
    // The path is never cut: a folder of 10 characters needs a size of 11 for its ending zero, and
    // otherwise 0 comes back with the buffer untouched.
    if (!buffer || folder.IsEmpty() || static_cast<UINT>(folder.GetLength()) >= size)
        return 0;
    std::memcpy(buffer, folder.c_str(), static_cast<std::size_t>(folder.GetLength()) + 1);
    return static_cast<UINT>(folder.GetLength());
}

CString ProfileFilePath(LPCTSTR fileName)
{
    const CString name = VkaloNativePath(fileName);
    // Tested after the conversion, so it is the native form that decides whether the name already
    // carries a folder.
    if (name.Find('/') >= 0)
        return name;
    const CString folder = VkaloConfigFolder();
    return folder.IsEmpty() ? CString() : folder + "/" + name;
}

namespace {

// Copies text into a buffer of size bytes, cut to fit; answers the length.
DWORD CopyOut(const CString& text, LPTSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    // One byte is kept for the ending zero: "abcdef" into a size of 4 gives "abc" and answers 3.
    const DWORD n = std::min<DWORD>(static_cast<DWORD>(text.GetLength()), size - 1);
    std::memcpy(buffer, text.c_str(), n);
    buffer[n] = '\0';
    return n;
}

// A list of names, each ended by a zero, the whole ended by a second zero.
DWORD CopyNames(const std::vector<CString>& names, LPTSTR buffer, DWORD size)
{
    if (!buffer || size < 2)
        return 0;
    DWORD at = 0;
    for (const CString& name : names) {
        const DWORD n = static_cast<DWORD>(name.GetLength());
        // The 2 covers the name's own zero and the one closing the list. With a size of 8, "ab"
        // and "cde" just fit (3 + 3 + 2) and the answer is 7. The first name that does not fit
        // ends the list; no name is cut.
        if (at + n + 2 > size)
            break;
        std::memcpy(buffer + at, name.c_str(), n + 1);
        at += n + 1;
    }
    buffer[at] = '\0';
    // An empty list still ends in two zeros, which is why a size below 2 is turned away above.
    if (at == 0)
        buffer[1] = '\0';
    return at == 0 ? 0 : at;
}

// Takes off one pair of like quotes: "'abc'" gives "abc", while a lone quote or an unlike pair
// stays.
CString Unquoted(CString value)
{
    if (value.GetLength() >= 2) {
        const char first = value[0];
        if ((first == '"' || first == '\'') && value[value.GetLength() - 1] == first)
            return value.Mid(1, value.GetLength() - 2);
    }
    return value;
}

} // namespace

DWORD GetPrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText, LPTSTR buffer, DWORD size,
                              LPCTSTR fileName)
{
    CIniFileData data;
    // The result can be ignored: a missing file leaves the contents empty, and the lookups below
    // then find nothing.
    data.Load(ProfileFilePath(fileName));
    if (!section)
        return CopyNames(data.SectionNames(), buffer, size);
    if (!key)
        return CopyNames(data.KeyNames(section), buffer, size);
    CString value;
    if (data.Get(section, key, value))
        return CopyOut(Unquoted(value), buffer, size);
    CString fallback(defaultText);
    fallback.TrimRight(' ');
    return CopyOut(fallback, buffer, size);
}

UINT GetPrivateProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue, LPCTSTR fileName)
{
    char text[64];
    // A missing key and an empty value both have length 0 and give the default. Text without a
    // leading number gives 0 instead, and "12abc" gives 12.
    if (GetPrivateProfileString(section, key, "", text, sizeof text, fileName) == 0)
        return static_cast<UINT>(defaultValue);
    return static_cast<UINT>(std::strtol(text, nullptr, 10));
}

BOOL WritePrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value, LPCTSTR fileName)
{
    if (!section && !key && !value)
        return TRUE; // nothing is cached: every write reaches the file at once
    if (!section || !fileName)
        return FALSE;
    // What would not read back as written is refused.
    if (!CIniFileData::IsSectionName(section) || (key && !CIniFileData::IsKeyName(key)) ||
        (value && !CIniFileData::IsValueText(value)))
        return FALSE;
    try {
        CIniFileData::Update(ProfileFilePath(fileName), [&](CIniFileData& data) {
            // A null key removes the whole section, a null value just the key.
            if (!key)
                data.RemoveSection(section);
            else if (!value)
                data.RemoveKey(section, key);
            else
                data.Set(section, key, value);
            // The file is written even when there was nothing to remove.
            return true;
        });
    } catch (const CFileException&) {
        return FALSE;
    }
    return TRUE;
}

UINT GetProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue)
{
    // The name has no slash, so the file is looked for in the configuration folder.
    return GetPrivateProfileInt(section, key, defaultValue, "WIN.INI");
}
