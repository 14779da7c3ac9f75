/*
 * Fetches and stores named texts by section in an ini file, a registry key or the application
 * profile. ReadValue picks the store for reads, and WriteString, DeleteValue and Flush make the
 * same choice: the store mode first, then whether m_hKey is open. Numbers, quoted texts and
 * multi-line texts are turned to and from plain text on top of these, so they work in each store.
 * A new object is in ini mode without a path: reads give the default and writes answer false until
 * a store is chosen. The object owns both its path copy and its open key.
 */
#include "framework/model/CQvIniFile.h"

#include "framework/model/QvHelpers.h"
#include "platform/base/AppProfile.h"
#include "platform/base/PrivateProfile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CQvIniFile, CObject)

namespace {

// Query serves the reads, set the writes and deletes, and create the section subkeys that
// WriteRegistryValue makes below the key.
constexpr REGSAM kKeyRights = KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

bool HasText(LPCTSTR text)
{
    return text != nullptr && *text != '\0';
}

// A string value of a subkey, read whole; false when the subkey or the value
// is missing or not a text.
bool ReadRegistryValue(HKEY root, LPCTSTR section, LPCTSTR key, CString& out)
{
    HKEY subKey = nullptr;
    if (RegOpenKeyEx(root, section, 0, KEY_READ, &subKey) != ERROR_SUCCESS)
        return false;
    bool found = false;
    DWORD type = REG_NONE;
    DWORD size = 0;
    // Asked twice: first without a buffer for type and size, then with a buffer to fill. Only
    // REG_SZ is accepted, so a value stored as a number counts as missing. The output is touched
    // only on success, and ReadValue puts the default there otherwise.
    if (RegQueryValueEx(subKey, key, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        // A value stored without its terminating zero still ends in one here.
        std::vector<BYTE> bytes(static_cast<std::size_t>(size) + 1, 0);
        DWORD room = size;
        if (RegQueryValueEx(subKey, key, nullptr, &type, bytes.data(), &room) == ERROR_SUCCESS) {
            out = CString(reinterpret_cast<const char*>(bytes.data()));
            found = true;
        }
    }
    RegCloseKey(subKey);
    return found;
}

// An empty or null text deletes the value, so a later read gives the caller's default and not an
// empty text. The subkey of the section is created even then.
bool WriteRegistryValue(HKEY root, LPCTSTR section, LPCTSTR key, LPCTSTR text)
{
    HKEY subKey = nullptr;
    if (RegCreateKeyEx(root, section, 0, nullptr, REG_OPTION_NON_VOLATILE, kKeyRights, nullptr, &subKey, nullptr) !=
        ERROR_SUCCESS)
        return false;
    LONG result = ERROR_SUCCESS;
    if (!HasText(text)) {
        result = RegDeleteValue(subKey, key);
        // A value that was not there needs no removal, so this counts as success.
        if (result == ERROR_FILE_NOT_FOUND)
            result = ERROR_SUCCESS;
    } else {
        // The byte count without the terminating zero.
        result = RegSetValueEx(subKey, key, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                               static_cast<DWORD>(std::strlen(text)));
    }
    RegCloseKey(subKey);
    return result == ERROR_SUCCESS;
}

bool DeleteRegistryValue(HKEY root, LPCTSTR section, LPCTSTR key)
{
    HKEY subKey = nullptr;
    if (RegOpenKeyEx(root, section, 0, kKeyRights, &subKey) != ERROR_SUCCESS)
        return true; // nothing to remove
    const LONG result = RegDeleteValue(subKey, key);
    RegCloseKey(subKey);
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

// The lines of a text: each carriage return ends a line, and a line feed
// right after it belongs to it. A line feed alone ends a line too, since a
// stored value cannot hold one.
std::vector<CString> SplitLines(LPCTSTR text)
{
    // Starts with one empty line, so the result has at least one even for an empty or null text.
    // "a\r\nb\n" gives "a", "b" and an empty third line.
    std::vector<CString> lines(1);
    for (const char* p = text ? text : ""; *p; ++p) {
        // The character after a carriage return is at worst the terminating zero, so looking ahead
        // stays inside the text.
        if (*p == '\r') {
            if (p[1] == '\n')
                ++p;
            lines.emplace_back();
        } else if (*p == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += *p;
        }
    }
    return lines;
}

} // namespace

CQvIniFile::CQvIniFile() = default;

CQvIniFile::~CQvIniFile()
{
    if (m_hKey)
        RegCloseKey(m_hKey);
    delete[] m_pszFileName;
}

void CQvIniFile::SetFileName(LPCTSTR path)
{
    delete[] m_pszFileName;
    m_pszFileName = nullptr;
    if (path) {
        const std::size_t length = std::strlen(path);
        // One byte more than the length, so that the copy below takes the terminating zero along.
        m_pszFileName = new char[length + 1];
        std::memcpy(m_pszFileName, path, length + 1);
    }
}

LPCTSTR CQvIniFile::GetFileName() const
{
    return m_pszFileName;
}

// A file found in directory 1 wins over one in directory 2. A path is set even when neither holds
// the file: "a.ini" with C:\x and D:\y, and no Windows directory asked for, becomes C:\x\a.ini,
// and Exists() tells whether it is there. Without any directory the bare name is kept.
bool CQvIniFile::UseFile(LPCTSTR name, LPCTSTR directory1, LPCTSTR directory2, bool useWindowsDirectory)
{
    if (GetFileName())
        return true;
    const CString fileName(name);
    CString place;
    bool found = false;
    for (LPCTSTR directory : {directory1, directory2}) {
        if (HasText(directory) && FileExistsIn(fileName, directory)) {
            place = directory;
            AppendBackslash(place);
            found = true;
            break;
        }
    }
    if (!found) {
        if (useWindowsDirectory) {
            char folder[4096]; // room for the long paths of this system, not only MAX_PATH
            // Leaves before SetFileName, so no path is set and a later call can still choose one.
            if (GetWindowsDirectory(folder, sizeof folder) == 0)
                return false;
            place = folder;
            AppendBackslash(place);
        } else if (HasText(directory1) || HasText(directory2)) {
            place = HasText(directory1) ? directory1 : directory2;
            AppendBackslash(place);
        }
    }
    const CString path = place + fileName;
    SetFileName(path);
    // A bare name lives where the profile functions put it.
    m_nExists = FileExists(ProfileFilePath(path)) ? 1 : 0;
    return true;
}

bool CQvIniFile::UseRegistryKey(LPCTSTR keyPath, bool openExistingFirst)
{
    if (!HasText(keyPath))
        return false;
    // Opened into a local handle first: on failure the store in use keeps its key, mode and path.
    HKEY key = nullptr;
    bool opened = openExistingFirst && RegOpenKeyEx(HKEY_CURRENT_USER, keyPath, 0, kKeyRights, &key) == ERROR_SUCCESS;
    if (!opened) {
        DWORD disposition = 0;
        // RegCreateKeyEx opens a key that exists and creates one that does not, so it serves both
        // as the first try and after a failed open.
        opened = RegCreateKeyEx(HKEY_CURRENT_USER, keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE, kKeyRights, nullptr,
                                &key, &disposition) == ERROR_SUCCESS;
    }
    if (!opened)
        return false;
    if (m_hKey)
        RegCloseKey(m_hKey);
    m_hKey = key;
    m_nExists = 1;
    m_nStoreMode = STORE_REGISTRY_OR_PROFILE;
    m_strKeyPath = keyPath;
    return true;
}

bool CQvIniFile::FileExistsIn(LPCTSTR name, LPCTSTR directory)
{
    CString path;
    if (HasText(directory)) {
        path = directory;
        AppendBackslash(path);
    }
    path += name;
    return FileExists(path);
}

void CQvIniFile::CloseRegistryKey()
{
    // The file path is not cleared here, so one set earlier becomes the store again, with
    // m_nExists at 0. Setting the handle to null keeps the destructor from closing it a second
    // time.
    if (m_hKey)
        RegCloseKey(m_hKey);
    m_hKey = nullptr;
    m_nStoreMode = STORE_INI_FILE;
    m_nExists = 0;
    m_strKeyPath.Empty();
}

// Only the ini file branch cuts to iniLimit, the default included. The registry and the profile
// hand the text back whole, so callers that need a firm limit cut it again.
void CQvIniFile::ReadValue(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText, int iniLimit, CString& out) const
{
    const CString fallback(defaultText);
    if (m_nStoreMode == STORE_INI_FILE) {
        LPCTSTR path = GetFileName();
        if (!HasText(path)) {
            out = fallback.Left(iniLimit);
            return;
        }
        // One byte beyond the limit holds the terminating zero: 255 characters need 256 bytes. The
        // returned count leaves that zero out.
        std::vector<char> buffer(static_cast<std::size_t>(iniLimit) + 1, '\0');
        const DWORD n = GetPrivateProfileString(section, key, fallback, buffer.data(),
                                                static_cast<DWORD>(buffer.size()), path);
        out = CString(buffer.data(), static_cast<int>(n));
    } else if (m_hKey) {
        if (!ReadRegistryValue(m_hKey, section, key, out))
            out = fallback;
    } else {
        out = CAppProfile::Instance().GetProfileString(section, key, fallback);
    }
}

int CQvIniFile::ReadString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText, CString& out) const
{
    ReadValue(section, key, defaultText, MAX_TEXT_LENGTH, out);
    return out.GetLength();
}

int CQvIniFile::ReadStringBuffer(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText, LPTSTR buffer,
                                 int maxLength) const
{
    if (!buffer || maxLength < 0)
        return 0;
    CString value;
    ReadValue(section, key, defaultText, maxLength, value);
    // The registry and the profile can give more than maxLength, so the copy is limited here.
    // "abcdef" with maxLength 4 puts "abcd" and a zero into the 5 bytes of the buffer.
    const int n = value.GetLength() < maxLength ? value.GetLength() : maxLength;
    std::memcpy(buffer, value.c_str(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

bool CQvIniFile::WriteString(LPCTSTR section, LPCTSTR key, LPCTSTR text)
{
    if (m_nStoreMode == STORE_INI_FILE) {
        LPCTSTR path = GetFileName();
        // A null text asks the profile function to delete the key, while an empty one leaves the
        // key in the file with an empty value.
        return HasText(path) && WritePrivateProfileString(section, key, text, path) != FALSE;
    }
    if (m_hKey)
        return WriteRegistryValue(m_hKey, section, key, text);
    return CAppProfile::Instance().WriteProfileString(section, key, text);
}

LONG CQvIniFile::ReadInt(LPCTSTR section, LPCTSTR key, LONG defaultValue) const
{
    CString fallback;
    // The default goes in as text and is parsed like a stored value. A stored text without leading
    // digits, such as "abc", therefore gives 0 and not the default.
    fallback.Format("%li", defaultValue);
    CString text;
    ReadValue(section, key, fallback, MAX_INT_LENGTH, text);
    return TextToLong(text.Left(MAX_INT_LENGTH));
}

bool CQvIniFile::WriteInt(LPCTSTR section, LPCTSTR key, LONG value)
{
    CString text;
    text.Format("%li", value);
    return WriteString(section, key, text);
}

double CQvIniFile::ReadDouble(LPCTSTR section, LPCTSTR key, double defaultValue) const
{
    CString fallback;
    // Six decimals survive the way through text, so a default of 1.23456789 comes back as 1.234568
    // when the value is missing.
    fallback.Format("%lf", defaultValue);
    CString text;
    ReadValue(section, key, fallback, MAX_DOUBLE_LENGTH, text);
    return TextToDouble(text.Left(MAX_DOUBLE_LENGTH));
}

bool CQvIniFile::WriteDouble(LPCTSTR section, LPCTSTR key, double value)
{
    CString text;
    text.Format("%lf", value);
    return WriteString(section, key, text);
}

bool CQvIniFile::DeleteValue(LPCTSTR section, LPCTSTR key)
{
    if (m_nStoreMode == STORE_INI_FILE) {
        LPCTSTR path = GetFileName();
        return HasText(path) && WritePrivateProfileString(section, key, nullptr, path) != FALSE;
    }
    if (m_hKey)
        return DeleteRegistryValue(m_hKey, section, key);
    return CAppProfile::Instance().WriteProfileString(section, key, nullptr);
}

void CQvIniFile::Flush()
{
    if (m_nStoreMode == STORE_INI_FILE) {
        // Null for section, key and text asks Windows to write out its cached copy of the file.
        if (HasText(GetFileName()))
            WritePrivateProfileString(nullptr, nullptr, nullptr, GetFileName());
    } else if (m_hKey) {
        RegFlushKey(m_hKey);
    }
}

int CQvIniFile::ReadQuoted(LPCTSTR section, LPCTSTR key, LPCTSTR defaultText, CString& out) const
{
    // The default goes in quoted too: an ini file would otherwise drop the
    // blanks at its end.
    ReadString(section, key, "\"" + CString(defaultText) + "\"", out);
    // Each quote is taken off only where present, so a text stored without quotes, or one whose
    // closing quote was lost to the ini length limit, still reads. The second test looks at the
    // shortened text, so a lone quote becomes an empty text.
    if (!out.IsEmpty() && out[0] == '"')
        out = out.Mid(1);
    if (!out.IsEmpty() && out[out.GetLength() - 1] == '"')
        out = out.Left(out.GetLength() - 1);
    return out.GetLength();
}

bool CQvIniFile::WriteQuoted(LPCTSTR section, LPCTSTR key, LPCTSTR text)
{
    return WriteString(section, key, "\"" + CString(text) + "\"");
}

int CQvIniFile::ReadText(LPCTSTR section, LPCTSTR defaultText, CString& out) const
{
    LONG count = ReadInt(section, "Count", 0);
    // A missing Count reads as 0 and so leads to the default, as does a negative one.
    if (count <= 0) {
        out = defaultText;
        return out.GetLength();
    }
    if (count > MAX_TEXT_LINES)
        count = MAX_TEXT_LINES;
    out.Empty();
    CString key;
    CString line;
    for (int i = 0; i < count; ++i) {
        MakeKeyName(key, "Line", i, false);
        // A missing line reads as empty but keeps its place: Count 3 without a Line2 gives the
        // first line, an empty line and the third.
        ReadString(section, key, "", line);
        if (i > 0)
            out += "\r\n";
        out += line;
    }
    return out.GetLength();
}

bool CQvIniFile::WriteText(LPCTSTR section, LPCTSTR text)
{
    // Read before Count is overwritten at the end, since it tells which lines of a longer earlier
    // text are left over.
    const LONG oldCount = ReadInt(section, "Count", 0);
    const std::vector<CString> lines = SplitLines(text);
    bool written = true;
    CString key;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        MakeKeyName(key, "Line", static_cast<int>(i), false);
        // The write stands before the && so that one failure does not keep the remaining lines
        // from being written; the result still ends false.
        written = WriteString(section, key, lines[i]) && written;
    }
    const LONG last = oldCount < MAX_TEXT_LINES ? oldCount : MAX_TEXT_LINES;
    // Here n is already the number in the key name, hence zeroBased is true. When 3 lines replace
    // 5, Line4 and Line5 are removed.
    for (LONG n = static_cast<LONG>(lines.size()) + 1; n <= last; ++n) {
        MakeKeyName(key, "Line", n, true);
        written = DeleteValue(section, key) && written;
    }
    // An empty text is stored with Count 1, because SplitLines gives one empty line for it.
    return WriteInt(section, "Count", static_cast<LONG>(lines.size())) && written;
}

void CQvIniFile::MakeKeyName(CString& out, LPCTSTR name, int n, bool zeroBased)
{
    out.Format("%s%d", name ? name : "", zeroBased ? n : n + 1);
}

LONG CQvIniFile::TextToLong(LPCTSTR text)
{
    const char* p = text ? text : "";
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    long long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        value = value * 10 + (*p - '0');
        // Clamping after each digit keeps the next multiplication within 64 bits. The bound is one
        // above INT32_MAX so that the smallest negative number fits: "-2147483649" gives
        // -2147483648, while "2147483648" is brought down to 2147483647 below.
        if (value > static_cast<long long>(INT32_MAX) + 1)
            value = static_cast<long long>(INT32_MAX) + 1; // saturates, as the runtime's atol does
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        return INT32_MAX;
    return static_cast<LONG>(value);
}

double CQvIniFile::TextToDouble(LPCTSTR text)
{
    if (!text)
        return 0.0;
    // strtod sets errno when a number is out of range; putting the old value back hides that from
    // the caller.
    const int saved = errno;
    const double value = std::strtod(text, nullptr);
    errno = saved;
    return value;
}
