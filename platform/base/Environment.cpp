#include "platform/base/Environment.h"

#include "platform/base/Cp1252.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The value as the programs' text; false when it is not set or holds a
// character Windows-1252 has no place for (a folder named so would come
// back as another folder).
bool ValueOf(LPCTSTR name, CString& value)
{
    const char* raw = name ? std::getenv(Cp1252ToUtf8(name).c_str()) : nullptr;
    std::string text;
    if (!raw || !Utf8ToCp1252Exact(raw, text))
        return false;
    value = CString(std::move(text));
    return true;
}

} // namespace

CString VkaloGetEnvironment(LPCTSTR name)
{
    CString value;
    return ValueOf(name, value) ? value : CString();
}

bool VkaloHasEnvironment(LPCTSTR name)
{
    CString value;
    return ValueOf(name, value);
}

DWORD GetEnvironmentVariable(LPCTSTR name, LPTSTR buffer, DWORD size)
{
    CString value;
    if (!ValueOf(name, value))
        return 0;
    const auto length = static_cast<DWORD>(value.GetLength());
    if (!buffer || length + 1 > size)
        return length + 1;
    std::memcpy(buffer, value.c_str(), length + 1);
    return length;
}
