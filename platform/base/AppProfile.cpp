/*
 * Reads and writes the application's settings as text, in the registry or in an ini file. Whether
 * the registry key is empty is checked on each call and picks the store, so key and profile name
 * must be set before the first access. Integers pass through the text functions as decimal strings
 * and so follow the same choice.
 */
#include "platform/base/AppProfile.h"

#include "platform/base/PrivateProfile.h"
#include "platform/base/Registry.h"

#include <cstdlib>

CAppProfile& CAppProfile::Instance()
{
    static CAppProfile profile;
    return profile;
}

CString CAppProfile::GetAppKeyPath() const
{
    // A key given with a backslash at its end ("KLN\VKALO\KRNX\") names
    // the same key as without.
    CString key = m_registryKey;
    key.TrimRight('\\');
    return "Software\\" + key + "\\" + m_profileName;
}

CString CAppProfile::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultText) const
{
    const CString fallback(defaultText);
    if (m_registryKey.IsEmpty()) {
        char buffer[4096];
        GetPrivateProfileString(section, entry, fallback, buffer, sizeof buffer, m_profileName + ".INI");
        return CString(buffer);
    }
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, GetAppKeyPath() + "\\" + section, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return fallback;
    DWORD type = 0;
    DWORD size = 0;
    CString value = fallback;
    // The first query fetches only type and size, so the buffer can be sized to fit. A missing
    // entry, or one that is not REG_SZ, leaves the fallback in place.
    if (RegQueryValueEx(key, entry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        CString text;
        char* buffer = text.GetBufferSetLength(static_cast<int>(size));
        if (RegQueryValueEx(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS) {
            // The stored size counts the terminating null: "abc" takes 4 bytes. This cuts the
            // length back to 3.
            text.ReleaseBuffer();
            value = text;
        }
    }
    RegCloseKey(key);
    return value;
}

bool CAppProfile::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    if (m_registryKey.IsEmpty())
        return WritePrivateProfileString(section, entry, value, m_profileName + ".INI") != FALSE;
    const CString sectionPath = GetAppKeyPath() + "\\" + section;
    // Succeeds only if the section's key exists and has no subkeys.
    if (!entry)
        return RegDeleteKey(HKEY_CURRENT_USER, sectionPath) == ERROR_SUCCESS;
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, sectionPath, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return false;
    LONG result = ERROR_SUCCESS;
    if (!value) {
        result = RegDeleteValue(key, entry);
        // Removing an entry that is not there counts as success.
        if (result == ERROR_FILE_NOT_FOUND)
            result = ERROR_SUCCESS;
    } else {
        const CString text(value);
        result = RegSetValueEx(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                               static_cast<DWORD>(text.GetLength() + 1));
    }
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

UINT CAppProfile::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const
{
    const CString text = GetProfileString(section, entry, nullptr);
    // Missing and empty entries both give the default. Text without a leading number gives 0
    // instead, and "-1" comes back as 4294967295.
    if (text.IsEmpty())
        return static_cast<UINT>(defaultValue);
    return static_cast<UINT>(std::atoi(text));
}

bool CAppProfile::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    CString text;
    text.Format("%d", value);
    return WriteProfileString(section, entry, text);
}
