// The formats, flags, calculation masks, defaults and limits that the beam
// design program gives the fields of the concrete records, by record-type
// id. A record class declares its fields itself and then asks the root
// record to adjust them; the root record applies the rows of the record's
// type after the statics' own adjustments.
#pragma once

#include "platform/base/WinTypes.h"

#include <vector>

class CQvDataExchange;

struct BeamFieldRow {
    int typeId;
    int fieldId;
    bool isInt;          // an int field, else a float field
    const char* format;
    WORD mask;           // calculation mask
    WORD flags;          // QV_FIELD_...
    float initial = 0.0f;
    float lower = 0.0f;
    float upper = 0.0f;
    float userLower = 0.0f;
    float userUpper = 0.0f;
};

// The rows of the type, in field order; none for a type without rows.
std::vector<BeamFieldRow> BeamFieldRows(int typeId);
// Whether changes of the records of the type keep the calculation state.
bool BeamTypeKeepsCalcState(int typeId);
// Applies the type's rows (and record-info flags) to the declarations.
void ApplyBeamFieldRows(CQvDataExchange& dx, int typeId);
