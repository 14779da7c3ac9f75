// Rules that several statics records apply to their field changes.
#pragma once

#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvFieldOptions.h"
#include "framework/model/QvNumberChecks.h"

class CQvDataExchange;
class CQvRecord;

// The changes made by the user (0x2000) or by a paste or a calculation
// (0x8000000), which the model's rules react to.
constexpr UINT ST_CHANGE_BY_USER_OR_CALCULATION = QV_CHANGE_ECHO | QV_CHANGE_PASTED;

// Whether a change carries the post-change hook together with one of the
// given flags (a change made by the user, 0x2000, or by a paste or a
// calculation, 0x8000000, and so on).
inline bool IsStoredChangeWith(UINT flags, UINT any)
{
    return (flags & QV_CHANGE_POST_HOOK) != 0 && (flags & any) != 0;
}

// Gives a field declared before new flags, format, default and limits (the
// options's mask is not used: the field keeps its calculation mask), as a
// program adjusts the fields of a record kind after the record's own
// declarations (the run record's and the administrators' descriptors). The
// field keeps its place in the declarations.
void AdjustFloatField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<float>& options);
void AdjustIntField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<int>& options);
void AdjustStringField(CQvDataExchange& dx, int fieldId, const QvFieldOptions<CString>& options);

// The rule of names that are unique in their list (section geometries,
// load cases, combinations): a name typed in (validation together with
// 0x2000) that another record of the list has is refused with "Dette navnet
// er allerede i bruk"; a name set with the post hook only is kept, and the
// same message is shown after the change; a name set without hooks is not
// checked. Answers whether the change is accepted.
bool CheckUniqueName(CQvRecord& record, int fieldId, const void* value, UINT flags);
