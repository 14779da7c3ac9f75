// The messages of the error bits that the section engines raise once per
// document (a capacity, a shear capacity or a crack width exceeded, and
// the like); the document shows them through its warnings.
#pragma once

#include "platform/base/WinTypes.h"

// The string id of the message of the bit; 0 for a bit without one, and
// always 0 with the flag set.
UINT SectCalcErrorText(int bit, bool flag);
