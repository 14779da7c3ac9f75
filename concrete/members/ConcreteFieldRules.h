// What the concrete records share about their fields: the flag sets of
// their declarations, the changes their reactions answer to, and the list
// factory of their child lists.
#pragma once

#include "framework/model/CQvColInfo.h"
#include "framework/model/QvChangeFlags.h"

class CQvDataExchange;
class CQvRecord;
class CQvRecordList;

// Declared limits and user limits, with or without a default.
constexpr WORD CM_LIMITS = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
constexpr WORD CM_LIMITS_DEFAULT = CM_LIMITS | QV_FIELD_HAS_DEFAULT;
// A declared lower limit only, and user limits.
constexpr WORD CM_LOWER_USER = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;

// A change stored by the user (typed or pasted) with the post-change hook.
constexpr UINT CM_USER_CHANGE = QV_CHANGE_ECHO | QV_CHANGE_PASTED;
inline bool IsStoredUserChange(UINT flags)
{
    return (flags & QV_CHANGE_POST_HOOK) != 0 && (flags & CM_USER_CHANGE) != 0;
}
inline bool IsStoredChange(UINT flags)
{
    return (flags & QV_CHANGE_POST_HOOK) != 0;
}

// The validation of a number field: a value about to be stored (flag 0x800)
// outside the field's limits is refused; every other call passes.
bool PassesFieldLimits(const CQvRecord& record, UINT flags, int fieldId, const void* value);

// The default list class of a concrete list id: the bar-data lists of a
// span, the bar and stirrup lists of a section (those of the first pair
// take required reinforcement), plain record lists for the rest.
CQvRecordList* CreateConcreteList(int typeId);

// Makes the child list of the id: the run record's list factory first, the
// library's default list otherwise. The record owns it and holds it in its
// slot of the id; answers it (null when the record has no slot).
CQvRecordList* MakeConcreteList(CQvRecord& owner, int typeId);

// The program's adjustments of the fields of a record kind, at the end of
// the record's own declarations (nothing without a technical run record).
void AdjustFieldsForType(CQvDataExchange& dx, CQvRecord& record, int typeId);

// Puts new records into the list until it holds the count (not while an
// undo or redo runs); answers whether the list was short.
bool FillConcreteList(CQvRecordList* list, int count);
