// The class library's own texts, asked when no registered string table holds
// an id.
#pragma once

#include "platform/base/StringTable.h"

// The text of one of the class library's ids, or null.
const char* FindPlatformText(UINT id);
