/*
 * Looks up the account of the effective user, falls back on the session's environment variables,
 * and hands the name over in Windows-1252 by the Win32 convention of a buffer and its size.
 */
#include "platform/base/UserName.h"

#include "platform/base/Cp1252.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The account's name, or else the name the session gives.
std::string AccountName()
{
    std::vector<char> scratch(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, scratch.data(), scratch.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return found->pw_name;
    for (const char* variable : {"USER", "LOGNAME"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return std::string();
}

} // namespace

BOOL GetUserName(LPTSTR buffer, DWORD* size)
{
    if (!size)
        return FALSE;
    const std::string name = Utf8ToCp1252(AccountName());
    if (name.empty()) {
        *size = 0;
        return FALSE;
    }
    // Counted after the conversion and with the ending zero: "bø" is three bytes in UTF-8, but
    // here two letters and the zero make 3.
    const auto needed = static_cast<DWORD>(name.size() + 1);
    if (!buffer || *size < needed) {
        *size = needed;
        return FALSE;
    }
    std::memcpy(buffer, name.c_str(), needed);
    *size = needed;
    return TRUE;
}
