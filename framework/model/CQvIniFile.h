// Named text values in sections, kept in one of three stores: a private ini
// file, a registry key of the current user, or the application's own profile
// below the program's registry key. Every value is a text; every read has a
// default, so a missing store, section or value is never an error.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/CString.h"
#include "platform/base/Registry.h"

class CQvIniFile : public CObject {
    DECLARE_DYNAMIC(CQvIniFile)

public:
    // Store modes.
    static constexpr int STORE_INI_FILE = 0;
    // The registry while a key is open, else the application profile.
    static constexpr int STORE_REGISTRY_OR_PROFILE = 1;

    // Longest texts taken from a private ini file, and from any store for
    // whole numbers and reals.
    static constexpr int MAX_TEXT_LENGTH = 255;
    static constexpr int MAX_INT_LENGTH = 33;
    static constexpr int MAX_DOUBLE_LENGTH = 50;
    // Most lines a multi-line text is read or cleaned up with: a count
    // beyond it in a damaged or hand-edited file cannot hang the program.
    static constexpr int MAX_TEXT_LINES = 1000;

    CQvIniFile();
    ~CQvIniFile() override;
    CQvIniFile(const CQvIniFile&) = delete;
    CQvIniFile& operator=(const CQvIniFile&) = delete;

    // The file path of the private ini file (a private copy; null for none).
    virtual void SetFileName(LPCTSTR path);
    virtual LPCTSTR GetFileName() const;

    // Chooses the private ini file name in directory 1, else directory 2,
    // else (when asked) the Windows directory, else the first directory
    // given. Nothing changes when a file path is set already.
    bool UseFile(LPCTSTR name, LPCTSTR directory1, LPCTSTR directory2, bool useWindowsDirectory);
    // Opens (or creates) a key below HKEY_CURRENT_USER as the store.
    bool UseRegistryKey(LPCTSTR keyPath, bool openExistingFirst);
    // Whether directory\name, or the bare name without a directory, exists.
    static bool FileExistsIn(LPCTSTR name, LPCTSTR directory);

    bool Exists() const { return m_nExists != 0; }
    int GetStoreMode() const { return m_nStoreMode; }
    const CString& GetKeyPath() const { return m_strKeyPath; }
    bool IsRegistryStore() const { return m_nStoreMode != STORE_INI_FILE && m_hKey != nullptr; }
    bool IsProfileStore() const { return m_nStoreMode != STORE_INI_FILE && m_hKey == nullptr; }

    // The value, or the default (none counts as empty); answers the length
    // taken. A private ini file gives at most 255 characters, the registry
    // and the application profile the value whole.
    int ReadString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText, CString& out) const;
    // The same into a buffer of maxLength + 1 bytes; answers the characters
    // copied.
    int ReadStringBuffer(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText, LPTSTR buffer, int maxLength) const;
    // A null text removes the value; in the registry an empty text does too.
    bool WriteString(LPCTSTR section, LPCTSTR key, LPCTSTR text);

    // The value read like the C library's atol / atof.
    LONG ReadInt(LPCTSTR section, LPCTSTR key, LONG defaultValue) const;
    bool WriteInt(LPCTSTR section, LPCTSTR key, LONG value);
    double ReadDouble(LPCTSTR section, LPCTSTR key, double defaultValue) const;
    // Written with six decimals ("%lf").
    bool WriteDouble(LPCTSTR section, LPCTSTR key, double value);

    bool DeleteValue(LPCTSTR section, LPCTSTR key);
    void Flush();

    // A text kept enclosed in double quotes, so that blanks at its ends
    // survive the store.
    int ReadQuoted(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText, CString& out) const;
    bool WriteQuoted(LPCTSTR section, LPCTSTR key, LPCTSTR text);

    // A text of several lines kept as a section of its own: "Count" and
    // "Line1" .. "LineN", joined with CR LF when read.
    int ReadText(LPCTSTR section, LPCTSTR defaultText, CString& out) const;
    bool WriteText(LPCTSTR section, LPCTSTR text);

    // name + n (zeroBased) or name + (n + 1).
    static void MakeKeyName(CString& out, LPCTSTR name, int n, bool zeroBased);

    // The C library's atol on a 32-bit long (saturating) and atof.
    static LONG TextToLong(LPCTSTR text);
    static double TextToDouble(LPCTSTR text);

protected:
    // Closes and forgets the registry key: back to a store without a file.
    void CloseRegistryKey();
    void SetStoreMode(int mode) { m_nStoreMode = mode; }

private:
    // The value, or the default; the text of a private ini file is cut to
    // iniLimit characters.
    void ReadValue(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText, int iniLimit, CString& out) const;

    char* m_pszFileName = nullptr; // owned copy; null when none
    CString m_strKeyPath;
    int m_nExists = 0;
    int m_nStoreMode = STORE_INI_FILE;
    HKEY m_hKey = nullptr;
};
