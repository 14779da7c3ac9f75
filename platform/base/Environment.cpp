#include "platform/base/Environment.h"

#include "platform/base/Cp1252.h"

#include <cstdlib>
#include <cstring>

CString VkaloGetEnvironment(LPCTSTR name)
{
    const char* value = name ? std::getenv(Cp1252ToUtf8(name).c_str()) : nullptr;
    return value ? CString(Utf8ToCp1252(value)) : CString();
}

bool VkaloHasEnvironment(LPCTSTR name)
{
    return name && std::getenv(Cp1252ToUtf8(name).c_str()) != nullptr;
}

DWORD GetEnvironmentVariable(LPCTSTR name, LPTSTR buffer, DWORD size)
{
    if (!VkaloHasEnvironment(name))
        return 0;
    const CString value = VkaloGetEnvironment(name);
    const auto length = static_cast<DWORD>(value.GetLength());
    if (!buffer || length + 1 > size)
        return length + 1;
    std::memcpy(buffer, value.c_str(), length + 1);
    return length;
}
