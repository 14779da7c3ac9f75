/*
 * Ties a capacity section to a result record that lives in another list of the same section.
 * ResetState appends the result for a new record, CopyFrom relinks it after a copy, and OnClose
 * removes it. These steps share the list id and the pointer field KS_RESULT, which must stay
 * paired.
 */
#include "concrete/members/CTKapBDSnittRec.h"

#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CheckRecordLinks.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CTKapBDSnittRec, CTKapSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTKapBDSnittRec)

void CTKapBDSnittRec::DefineCapacityFields(CQvDataExchange& dx)
{
    // Kept apart from DefineFields so that a derived class can add its own fields before the
    // adjustment for its own record type.
    CTKapSnittRec::DefineFields(dx);
    DefinePtrField(dx, m_result, KS_RESULT);
    DefineFloatField(dx, m_moment, KS_MOMENT, {.format = "%.1f"});
    DefineFloatField(dx, m_limitMoment, KS_LIMIT_MOMENT, {.format = "%.1f"});
    DefineFloatField(dx, m_addedMoment, KS_ADDED_MOMENT, {.format = "%.1f"});
    DefineFloatField(dx, m_shiftShear, KS_SHIFT_SHEAR, {.format = "%.1f"});
    DefineFloatField(dx, m_strutShear, KS_STRUT_SHEAR, {.format = "%.1f"});
    DefineFloatField(dx, m_stirrupShear, KS_STIRRUP_SHEAR, {.format = "%.1f"});
}

void CTKapBDSnittRec::DefineFields(CQvDataExchange& dx)
{
    DefineCapacityFields(dx);
    AdjustFieldsForType(dx, *this, CM_TYPE_CAPACITY_SECTION);
}

CBTKapBDResult* CTKapBDSnittRec::GetResult() const
{
    // Gives null when the pointer is empty or the record is of another class.
    return dynamic_cast<CBTKapBDResult*>(GetRecordPtr(KS_RESULT));
}

void CTKapBDSnittRec::ResetState(bool loading)
{
    CTKapSnittRec::ResetState(loading);
    if (!loading)
        AppendLinkedResult(*this, CM_LIST_CAPACITY_RESULTS, KS_RESULT);
}

void CTKapBDSnittRec::OnClose(bool quiet)
{
    // A quiet close, or one while the source is being replaced, leaves the result in its list.
    // Otherwise it is removed before the base class closes this record.
    if (!quiet && !HasState(QV_SOURCE_REPLACING))
        RemoveLinkedResult(*this, CM_LIST_CAPACITY_RESULTS, KS_RESULT);
    CTKapSnittRec::OnClose(quiet);
}

CQvRecord* CTKapBDSnittRec::GetRelatedRecord(int kind, int index)
{
    if (kind == KS_RESULT)
        return SectionListRecordAt(*this, CM_LIST_CAPACITY_RESULTS, index);
    return CTKapSnittRec::GetRelatedRecord(kind, index);
}

void CTKapBDSnittRec::CopyFrom(CQvRecord* other)
{
    CTKapSnittRec::CopyFrom(other);
    if (other)
        RelinkCopiedResult(*this, *other, CM_LIST_CAPACITY_RESULTS, KS_RESULT);
}
