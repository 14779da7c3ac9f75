// The formats, flags, calculation masks, defaults and limits that the
// geotechnics program gives the fields of the records it shares with the
// libraries and of its own result and reinforcement records, by
// record-type id. A record class declares its fields itself and then asks
// the root record to adjust them; a field declared anew here has exactly
// what this table gives it (a field with flags 0 has no default and no
// limits in this program, whatever its class declared).
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

enum class SoilFieldType { Int, Float, String };

struct SoilFieldFormat {
    int typeId;
    int fieldId;
    SoilFieldType type;
    const char* format; // null for a string field
    WORD flags;         // QV_FIELD_...
    WORD mask;          // calculation mask
    float initial = 0.0f;
    float lower = 0.0f;
    float upper = 0.0f;
    float userLower = 0.0f;
    float userUpper = 0.0f;
};

// The rows of the type, in field order; none for a type the program takes
// as its class declares it.
std::vector<SoilFieldFormat> SoilFieldFormats(int typeId);
// Whether the program makes changes of the records of the type keep the
// calculation state (record-info flag bit 1).
bool SoilTypeKeepsCalcState(int typeId);
