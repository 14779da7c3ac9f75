/*
 * Answers regional settings by key, either from the Intl section of WIN.INI or from values set one
 * by one. For texts, the profile source first asks HasKey whether the file holds the key, and
 * turns to the built-in table and then the caller's default only if not. Numbers bypass that table
 * and fall back to the caller's default directly.
 */
#include "framework/model/CQvIntlSource.h"

#include "platform/base/PrivateProfile.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr LPCTSTR kSection = "Intl";
constexpr LPCTSTR kProfileFile = "WIN.INI";

// The regional settings of a Norwegian system, which the suite is made for:
// what the section holds where WIN.INI does not say otherwise.
struct SystemValue {
    LPCTSTR key;
    LPCTSTR value;
};
constexpr SystemValue kNorwegianSystem[] = {
    {"sList", ";"},         {"sTime", ":"},        {"sThousand", " "},
    {"sDecimal", ","},      {"sCountry", "Norge"}, {"sLanguage", "nor"},
    {"s1159", ""},          {"s2359", ""},         {"sCurrency", "kr"},
    {"sShortDate", "dd.MM.yyyy"}, {"sLongDate", "d. MMMM yyyy"},
};

LPCTSTR SystemDefault(LPCTSTR key, LPCTSTR given)
{
    // The table goes before the caller's default: a missing sList gives ";" even when the caller
    // offers ",".
    for (const SystemValue& entry : kNorwegianSystem) {
        if (CString(entry.key).CompareNoCase(key) == 0)
            return entry.value;
    }
    return given ? given : "";
}

// Whether WIN.INI holds the key in the section.
bool HasKey(LPCTSTR key)
{
    std::vector<char> names(32768, '\0');
    // With a null key the function lists the key names of the section, each ended by a zero and
    // the list by an empty name. The loop therefore steps by length plus one, 6 bytes for "sList".
    GetPrivateProfileString(kSection, nullptr, "", names.data(), static_cast<DWORD>(names.size()), kProfileFile);
    for (const char* name = names.data(); *name; name += std::strlen(name) + 1) {
        if (CString(name).CompareNoCase(key) == 0)
            return true;
    }
    return false;
}

} // namespace

CString CQvProfileIntlSource::GetText(LPCTSTR key, LPCTSTR defaultText, int maxLength) const
{
    // maxLength must not be negative, since it sizes the buffer, with one byte added for the
    // terminating zero.
    std::vector<char> buffer(static_cast<std::size_t>(maxLength) + 1, '\0');
    if (!HasKey(key))
        return CString(SystemDefault(key, defaultText)).Left(maxLength);
    GetPrivateProfileString(kSection, key, "", buffer.data(), static_cast<DWORD>(buffer.size()), kProfileFile);
    return CString(buffer.data());
}

int CQvProfileIntlSource::GetInt(LPCTSTR key, int defaultValue) const
{
    return static_cast<int>(GetPrivateProfileInt(kSection, key, defaultValue, kProfileFile));
}

CString CQvFixedIntlSource::GetText(LPCTSTR key, LPCTSTR defaultText, int maxLength) const
{
    // The map compares keys exactly, so letter case matters here, unlike in HasKey.
    const auto it = m_values.find(key);
    const CString text(it != m_values.end() ? it->second.c_str() : (defaultText ? defaultText : ""));
    return text.Left(maxLength);
}

int CQvFixedIntlSource::GetInt(LPCTSTR key, int defaultValue) const
{
    const auto it = m_values.find(key);
    return it != m_values.end() ? std::atoi(it->second.c_str()) : defaultValue;
}
