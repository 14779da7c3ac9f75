/*
 * Serves registry calls from an ini file, with each handle holding no more than a key's path.
 * Reads load the whole file afresh through LoadRegistry, so no values are cached between calls;
 * changes go through UpdateRegistry, which alters the data under the file's lock and turns file
 * exceptions into error codes. EncodeValue and DecodeValue translate between typed bytes and the
 * text kept in the file. Handles from opening or creating a key are heap objects that the caller
 * gives back through RegCloseKey, while the predefined roots are static.
 */
#include "platform/base/Registry.h"

#include "platform/base/CFileException.h"
#include "platform/base/IniFileData.h"
#include "platform/base/PrivateProfile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

struct RegistryKey {
    // The whole path of an opened key, "HKEY_CURRENT_USER\..."; none for a
    // predefined key, whose constant initialisation then makes no string.
    std::optional<CString> path;
    // True for the static roots only, which RegCloseKey must not delete.
    bool predefined;
    const char* root = nullptr; // the name of a predefined key
};

namespace {

// The predefined keys are there before any code runs: a program's static
// objects may open keys below them while they are made.
constinit RegistryKey g_classesRoot{std::nullopt, true, "HKEY_CLASSES_ROOT"};
constinit RegistryKey g_currentUser{std::nullopt, true, "HKEY_CURRENT_USER"};
constinit RegistryKey g_localMachine{std::nullopt, true, "HKEY_LOCAL_MACHINE"};

// A predefined key answers its root name, an opened key its stored path; the result is the section
// name used in the file.
CString PathOf(HKEY key)
{
    return key->root ? CString(key->root) : key->path.value_or(CString());
}

// Only null is told apart, so a handle must not be used again once RegCloseKey has deleted it.
bool IsValid(HKEY key)
{
    return key != nullptr;
}

// Brings a subkey to the one spelling used for section names: "/Software/KLN/" below
// HKEY_CURRENT_USER gives "HKEY_CURRENT_USER\Software\KLN". An empty subkey, or one of slashes
// only, means the parent itself.
CString Join(HKEY parent, LPCTSTR subKey)
{
    CString sub(subKey);
    sub.Replace('/', '\\');
    sub.TrimLeft('\\');
    sub.TrimRight('\\');
    return sub.IsEmpty() ? PathOf(parent) : PathOf(parent) + "\\" + sub;
}

// A value name as an ini key; the unnamed value is "@".
CString ValueKey(LPCTSTR valueName)
{
    return (valueName && *valueName) ? CString(valueName) : CString("@");
}

// Values are kept as text: strings in double quotes (a backslash, a quote,
// a carriage return and a line feed escaped with a backslash, so that any
// text keeps to its one line), numbers as "dword:xxxxxxxx", bytes as
// "hex:xx,xx".
CString EncodeValue(DWORD type, const BYTE* data, DWORD size)
{
    CString text;
    // The bytes are copied rather than read through a cast pointer, as the caller's data need not
    // be aligned. The value 255 becomes "dword:000000ff".
    if (type == REG_DWORD && size >= 4) {
        DWORD value = 0;
        std::memcpy(&value, data, 4);
        text.Format("dword:%08x", value);
    } else if (type == REG_BINARY) {
        text = "hex:";
        for (DWORD i = 0; i < size; ++i) {
            CString byte;
            byte.Format(i ? ",%02x" : "%02x", data[i]);
            text += byte;
        }
    } else {
        const char* chars = reinterpret_cast<const char*>(data);
        DWORD length = 0;
        // The text ends at the first zero or at size, whichever comes first, so data without a
        // terminator is not read past its end, and null data with size 0 gives an empty quoted
        // string. Types other than number and bytes also come here and read back as REG_SZ.
        while (length < size && chars[length])
            ++length;
        text = "\"";
        for (DWORD i = 0; i < length; ++i) {
            switch (chars[i]) {
            case '\\': text += "\\\\"; break;
            case '"': text += "\\\""; break;
            case '\r': text += "\\r"; break;
            case '\n': text += "\\n"; break;
            default: text += chars[i]; break;
            }
        }
        text += "\"";
    }
    return text;
}

// Tells the type from the prefix alone. A string written by EncodeValue starts with a quote, so a
// string such as dword:1 is not taken for a number.
std::vector<BYTE> DecodeValue(const CString& text, DWORD& type)
{
    std::vector<BYTE> bytes;
    if (text.Left(6) == "dword:") {
        type = REG_DWORD;
        const DWORD value = static_cast<DWORD>(std::strtoul(text.Mid(6), nullptr, 16));
        bytes.resize(4);
        std::memcpy(bytes.data(), &value, 4);
    } else if (text.Left(4) == "hex:") {
        type = REG_BINARY;
        const char* p = text.c_str() + 4;
        while (*p) {
            char* end = nullptr;
            const unsigned long byte = std::strtoul(p, &end, 16);
            // No digits were read, so p would not move on; stopping here keeps the bytes found so
            // far and prevents an endless loop.
            if (end == p)
                break;
            bytes.push_back(static_cast<BYTE>(byte));
            p = *end == ',' ? end + 1 : end;
        }
    } else {
        type = REG_SZ;
        CString value = text;
        if (value.GetLength() >= 2 && value[0] == '"' && value[value.GetLength() - 1] == '"') {
            const CString quoted = value.Mid(1, value.GetLength() - 2);
            value.Empty();
            for (int i = 0; i < quoted.GetLength(); ++i) {
                char ch = quoted[i];
                // The character after a backslash is consumed with it, so \\n gives a backslash
                // and the letter n, not a line feed. A lone backslash at the end stays as it is.
                if (ch == '\\' && i + 1 < quoted.GetLength()) {
                    ch = quoted[++i];
                    if (ch == 'r')
                        ch = '\r';
                    else if (ch == 'n')
                        ch = '\n';
                }
                value += ch;
            }
        }
        // The terminating zero is counted: "ab" gives three bytes and an empty string one.
        bytes.assign(value.c_str(), value.c_str() + value.GetLength() + 1);
    }
    return bytes;
}

CIniFileData LoadRegistry()
{
    CIniFileData data;
    data.Load(RegistryFilePath());
    return data;
}

// Changes the registry file under its lock (see CIniFileData::Update);
// change answers ERROR_SUCCESS to have its change written.
LONG UpdateRegistry(const std::function<LONG(CIniFileData&)>& change)
{
    // The callback given to Update can only answer whether to write, so the error code is carried
    // out through this variable.
    LONG result = ERROR_SUCCESS;
    try {
        CIniFileData::Update(RegistryFilePath(), [&](CIniFileData& data) {
            result = change(data);
            return result == ERROR_SUCCESS;
        });
    } catch (const CFileException&) {
        return ERROR_CANTWRITE;
    }
    return result;
}

// A key's whole path that reads back from the file as written.
bool IsKeyPath(const CString& path)
{
    return CIniFileData::IsSectionName(path);
}

} // namespace

// The header's extern declarations give these constants external linkage; without them a const at
// namespace scope would be private to this source.
const HKEY HKEY_CLASSES_ROOT = &g_classesRoot;
const HKEY HKEY_CURRENT_USER = &g_currentUser;
const HKEY HKEY_LOCAL_MACHINE = &g_localMachine;

CString RegistryFilePath()
{
    // Without a folder the path stays empty, rather than becoming "/registry.ini" in the root of
    // the file system.
    const CString folder = VkaloConfigFolder();
    return folder.IsEmpty() ? CString() : folder + "/registry.ini";
}

LONG RegOpenKeyEx(HKEY parent, LPCTSTR subKey, DWORD, REGSAM, HKEY* result)
{
    if (!IsValid(parent) || !result)
        return ERROR_INVALID_HANDLE;
    *result = nullptr;
    const CString path = Join(parent, subKey);
    // An empty subkey opens the parent again without a look in the file, so a predefined key opens
    // even when it has no section. The handle is still a new one and needs its own RegCloseKey.
    if (path != PathOf(parent) && !LoadRegistry().HasSection(path))
        return ERROR_FILE_NOT_FOUND;
    *result = new RegistryKey{path, false};
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY parent, LPCTSTR subKey, DWORD, LPTSTR, DWORD, REGSAM, void*, HKEY* result,
                    DWORD* disposition)
{
    if (!IsValid(parent) || !result)
        return ERROR_INVALID_HANDLE;
    *result = nullptr;
    const CString path = Join(parent, subKey);
    if (!IsKeyPath(path))
        return ERROR_INVALID_PARAMETER;
    const bool existed = LoadRegistry().HasSection(path);
    if (!existed) {
        // For Software\KLN below HKEY_CURRENT_USER the search starts at 18, past the root and its
        // backslash, and finds the one at 26: the section for Software is added first, then the
        // whole path.
        const LONG error = UpdateRegistry([&](CIniFileData& data) {
            // Every key on the way is made too, as the registry does.
            for (int at = path.Find('\\', PathOf(parent).GetLength() + 1); at > 0; at = path.Find('\\', at + 1))
                data.AddSection(path.Left(at));
            data.AddSection(path);
            return ERROR_SUCCESS;
        });
        if (error != ERROR_SUCCESS)
            return error;
    }
    if (disposition)
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = new RegistryKey{path, false};
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    if (!IsValid(key))
        return ERROR_INVALID_HANDLE;
    if (!key->predefined)
        delete key;
    return ERROR_SUCCESS;
}

LONG RegFlushKey(HKEY key)
{
    // There is nothing to write here, since no change is held back in memory by these functions.
    return IsValid(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegQueryValueEx(HKEY key, LPCTSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size)
{
    if (!IsValid(key))
        return ERROR_INVALID_HANDLE;
    CString text;
    if (!LoadRegistry().Get(PathOf(key), ValueKey(valueName), text))
        return ERROR_FILE_NOT_FOUND;
    DWORD valueType = REG_NONE;
    const std::vector<BYTE> bytes = DecodeValue(text, valueType);
    if (type)
        *type = valueType;
    // Without a size the caller can ask only for the type or whether the value exists; a buffer of
    // unknown length is refused.
    if (!size)
        return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const DWORD needed = static_cast<DWORD>(bytes.size());
    // The caller's room is saved before the needed size overwrites it. For "ab" with room for 2,
    // the answer is ERROR_MORE_DATA with 3 in size, and no data is copied.
    const DWORD room = *size;
    *size = needed;
    if (!data)
        return ERROR_SUCCESS;
    if (room < needed)
        return ERROR_MORE_DATA;
    if (needed > 0) // an empty value has no bytes to copy from
        std::memcpy(data, bytes.data(), needed);
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY key, LPCTSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    if (!IsValid(key))
        return ERROR_INVALID_HANDLE;
    const CString name = ValueKey(valueName);
    if (!IsKeyPath(PathOf(key)) || !CIniFileData::IsKeyName(name))
        return ERROR_INVALID_PARAMETER;
    const CString text = EncodeValue(type, data, data ? size : 0);
    return UpdateRegistry([&](CIniFileData& registry) {
        registry.Set(PathOf(key), name, text);
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValue(HKEY key, LPCTSTR valueName)
{
    if (!IsValid(key))
        return ERROR_INVALID_HANDLE;
    return UpdateRegistry([&](CIniFileData& registry) {
        // When the value is absent the error also keeps UpdateRegistry from having the file
        // written.
        return registry.RemoveKey(PathOf(key), ValueKey(valueName)) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

LONG RegDeleteKey(HKEY parent, LPCTSTR subKey)
{
    if (!IsValid(parent))
        return ERROR_INVALID_HANDLE;
    const CString path = Join(parent, subKey);
    return UpdateRegistry([&](CIniFileData& registry) {
        if (!registry.HasSection(path))
            return ERROR_FILE_NOT_FOUND;
        registry.RemoveSection(path);
        // The added backslash limits the removal to keys below this one: deleting KLN leaves a
        // neighbour named KLN2 alone.
        registry.RemoveSectionsStartingWith(path + "\\");
        return ERROR_SUCCESS;
    });
}

// The list of children is rebuilt on each call, so deleting a key while counting the index up
// shifts the later ones down by one.
LONG RegEnumKey(HKEY key, DWORD index, LPTSTR name, DWORD size)
{
    if (!IsValid(key))
        return ERROR_INVALID_HANDLE;
    const CString prefix = PathOf(key) + "\\";
    std::vector<CString> children;
    for (const CString& section : LoadRegistry().SectionNames()) {
        if (section.Left(prefix.GetLength()).CompareNoCase(prefix) == 0) {
            CString child = section.Mid(prefix.GetLength());
            const int slash = child.Find('\\');
            if (slash >= 0)
                child = child.Left(slash);
            // Deeper sections yield the same child again: Software and Software\KLN both give
            // Software, which is listed once, whatever its case.
            if (std::none_of(children.begin(), children.end(), [&](const CString& c) { return c.CompareNoCase(child) == 0; }))
                children.push_back(child);
        }
    }
    if (index >= children.size())
        return 259; // ERROR_NO_MORE_ITEMS
    const CString& child = children[index];
    // The terminating zero needs room too: a name of three characters takes a size of at least 4.
    if (!name || static_cast<DWORD>(child.GetLength()) >= size)
        return ERROR_MORE_DATA;
    std::memcpy(name, child.c_str(), static_cast<std::size_t>(child.GetLength()) + 1);
    return ERROR_SUCCESS;
}
