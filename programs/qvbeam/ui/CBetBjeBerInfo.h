// The layout of the beam program's calculation options (the first record
// of the root record's list 1211): the statics' columns 0 and 1, then
// columns 2 to 6 the minimum reinforcement, the required reinforcement,
// the capacity check, the quantities and the reinforcement mode.
#pragma once

#include "statics/ui/StaticsDialogLayouts.h"

class CBetBjeBerInfo : public CStaBjeBerInfo {
public:
    explicit CBetBjeBerInfo(CStatBjelkQvRec* run);
};
