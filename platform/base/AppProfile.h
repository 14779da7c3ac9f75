// The application's own profile: values by section and entry kept in the
// registry below HKEY_CURRENT_USER\Software\<registry key>\<profile name>,
// one key per section. Without a registry key the values live in the ini
// file <profile name>.INI in the Windows directory.
#pragma once

#include "platform/base/CString.h"

class CAppProfile {
public:
    // The process's profile, as the application sets it up at start.
    static CAppProfile& Instance();

    void SetProfileName(LPCTSTR name) { m_profileName = name; }
    // "KLN\VKALO\Zavuda\QVBEAM_32" and the like.
    void SetRegistryKey(LPCTSTR key) { m_registryKey = key; }
    const CString& GetRegistryKey() const { return m_registryKey; }
    const CString& GetProfileName() const { return m_profileName; }
    // The registry path of the profile, "Software\<key>\<profile name>".
    CString GetAppKeyPath() const;

    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultText = nullptr) const;
    // A null value removes the entry; a null entry removes the section.
    bool WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const;
    bool WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);

private:
    CString m_registryKey;
    CString m_profileName = "VKALO";
};
