// The calculation masks of the statics result fields: a result field is
// valid only while the document's calculation state holds its bits.
#pragma once

#include "platform/base/WinTypes.h"

constexpr WORD ST_MASK_STATICS = 0x2;       // the statics was computed
constexpr WORD ST_MASK_DISPLACEMENTS = 0x4; // the span displacements were computed
