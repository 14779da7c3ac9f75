/*
 * Extends the capacity section with a torsion moment and a second linked result, handled with the
 * same helpers but its own list and pointer field. Creation and closing deal with the torsion
 * result first and then pass to the base class for the capacity result.
 */
#include "concrete/members/CTTorBDSnittRec.h"

#include "concrete/members/CBTTorResult.h"
#include "concrete/members/CheckRecordLinks.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordList.h"

IMPLEMENT_SERIAL(CTTorBDSnittRec, CTKapBDSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTTorBDSnittRec)

void CTTorBDSnittRec::DefineFields(CQvDataExchange& dx)
{
    // Calls the field part of the base and not its DefineFields, which would also adjust the
    // fields for the plain capacity type before the torsion type is applied.
    DefineCapacityFields(dx);
    DefinePtrField(dx, m_torsionResult, KS_TORSION_RESULT);
    DefineFloatField(dx, m_torsion, KS_TORSION, {.format = "%.1f"});
    AdjustFieldsForType(dx, *this, CM_TYPE_TORSION_SECTION);
}

CBTTorResult* CTTorBDSnittRec::GetTorsionResult() const
{
    return dynamic_cast<CBTTorResult*>(GetRecordPtr(KS_TORSION_RESULT));
}

void CTTorBDSnittRec::ResetState(bool loading)
{
    if (!loading) {
        m_bCreating = true;
        AppendLinkedResult(*this, CM_LIST_TORSION_RESULTS, KS_TORSION_RESULT);
        m_bCreating = false;
    }
    CTKapBDSnittRec::ResetState(loading);
}

void CTTorBDSnittRec::OnClose(bool quiet)
{
    if (!quiet && !HasState(QV_SOURCE_REPLACING))
        RemoveLinkedResult(*this, CM_LIST_TORSION_RESULTS, KS_TORSION_RESULT);
    CTKapBDSnittRec::OnClose(quiet);
}

CQvRecord* CTTorBDSnittRec::GetRelatedRecord(int kind, int index)
{
    // The index is ignored during creation, since the new result is the last record of its list. A
    // missing or empty list gives null.
    if (m_bCreating && (kind == KS_TORSION_RESULT || kind == KS_RESULT)) {
        const CQvRecordList* list =
            SectionListOf(*this, kind == KS_TORSION_RESULT ? CM_LIST_TORSION_RESULTS : CM_LIST_CAPACITY_RESULTS);
        return list && list->GetCount() > 0 ? list->GetAt(list->GetCount() - 1) : nullptr;
    }
    if (kind == KS_TORSION_RESULT)
        return SectionListRecordAt(*this, CM_LIST_TORSION_RESULTS, index);
    return CTKapBDSnittRec::GetRelatedRecord(kind, index);
}

void CTTorBDSnittRec::CopyFrom(CQvRecord* other)
{
    CTKapBDSnittRec::CopyFrom(other);
    // A plain capacity section is also a valid source, but it has no torsion result to take over,
    // so this record's own is left alone.
    if (other && dynamic_cast<CTTorBDSnittRec*>(other))
        RelinkCopiedResult(*this, *other, CM_LIST_TORSION_RESULTS, KS_TORSION_RESULT);
}
