/*
 * Reads the spool-store setting from the profile anew on each call, and keeps the operating-system
 * code in one variable shared by the whole process, 0 until it is set.
 */
#include "framework/graphics/CoreServices.h"

#include "platform/AppProfile.h"

#include <cstdlib>
#include <algorithm>
#include <vector>

namespace {

int g_operatingSystemCode = 0;

// The leading decimal number of a text part; false when there is none.
bool ParseLeadingInt(const std::string& part, long& value)
{
    if (part.empty())
        return false;
    char* end = nullptr;
    // strtol leaves end at the start when it finds no number, so "abc" fails while "2x" gives 2.
    value = std::strtol(part.c_str(), &end, 10);
    return end != part.c_str();
}

} // namespace

int GetIntermediateFileMode(int& size)
{
    // Set first, so that the early return leaves a defined size too.
    size = 0;
    const CString text = CAppProfile::Instance().GetProfileString("Oppsett", "Mellomfil", "");
    std::vector<std::string> parts;
    std::string part;
    for (const char ch : text.str()) {
        if (ch == ',' || ch == ';' || ch == ' ') {
            // Empty parts are dropped, so "2, 500" gives just "2" and "500".
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += ch;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    long mode = 0;
    if (parts.empty() || !ParseLeadingInt(parts[0], mode))
        return 0;
    long value = 0;
    // "2,70000" gives 65535 and "2,-5" gives 0.
    if (mode == 2 && parts.size() > 1 && ParseLeadingInt(parts[1], value))
        size = static_cast<int>(std::clamp<long>(value, 0, 65535));
    return static_cast<int>(mode);
}

int GetOperatingSystemCode()
{
    return g_operatingSystemCode;
}

void SetOperatingSystemCode(int code)
{
    g_operatingSystemCode = code;
}
