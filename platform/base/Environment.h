// Environment variables of the process, as Windows-1252 text. A value with
// a character that Windows-1252 has no place for counts as not set: a
// folder named so would otherwise come back as another folder.
#pragma once

#include "platform/base/CString.h"

// Copies the value into the buffer; answers its length, or the size needed
// (with the zero) when the buffer is too small, or 0 when it is not set.
DWORD GetEnvironmentVariable(LPCTSTR name, LPTSTR buffer, DWORD size);
// The value, or empty when the variable is not set.
CString VkaloGetEnvironment(LPCTSTR name);
bool VkaloHasEnvironment(LPCTSTR name);
