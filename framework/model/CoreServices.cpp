/*
 * Keeps one process-wide code, 0 until set, behind getter and setter.
 */
#include "framework/model/CoreServices.h"

namespace {

int g_operatingSystemCode = 0;

} // namespace

int GetOperatingSystemCode()
{
    return g_operatingSystemCode;
}

void SetOperatingSystemCode(int code)
{
    g_operatingSystemCode = code;
}
