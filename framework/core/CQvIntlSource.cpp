/*
 * Reads international settings either from the Intl section of WIN.INI or from a fixed map, with
 * the caller's default for a missing key.
 */
#include "framework/core/CQvIntlSource.h"

#include "platform/PrivateProfile.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr LPCTSTR kSection = "Intl";
constexpr LPCTSTR kProfileFile = "WIN.INI";

} // namespace

CString CQvProfileIntlSource::GetText(LPCTSTR key, LPCTSTR defaultText, int maxLength) const
{
    // One byte more for the terminator: a maxLength of 10 gives a buffer of 11.
    std::vector<char> buffer(static_cast<std::size_t>(maxLength) + 1, '\0');
    GetPrivateProfileString(kSection, key, defaultText ? defaultText : "", buffer.data(),
                            static_cast<DWORD>(buffer.size()), kProfileFile);
    return CString(buffer.data());
}

int CQvProfileIntlSource::GetInt(LPCTSTR key, int defaultValue) const
{
    return static_cast<int>(GetPrivateProfileInt(kSection, key, defaultValue, kProfileFile));
}

CString CQvFixedIntlSource::GetText(LPCTSTR key, LPCTSTR defaultText, int maxLength) const
{
    const auto it = m_values.find(key);
    const CString text(it != m_values.end() ? it->second.c_str() : (defaultText ? defaultText : ""));
    // The default text is cut to maxLength too.
    return text.Left(maxLength);
}

int CQvFixedIntlSource::GetInt(LPCTSTR key, int defaultValue) const
{
    const auto it = m_values.find(key);
    // A value that does not start with a number gives 0, not the default.
    return it != m_values.end() ? std::atoi(it->second.c_str()) : defaultValue;
}
