/*
 * Keeps a crack combination's fields, its linked result and its crack-load coefficient in step.
 * ResetState makes the result and takes both load factors from the run services; later stored
 * changes of the share pass through OnChanged, which derives the coefficient again. OnClose and
 * CopyFrom keep the section's result list matched to the record. One version limit governs both
 * which fields are read and which are filled in on load.
 */
#include "concrete/plates/CTRisSSnittRec.h"

#include "concrete/members/CheckRecordLinks.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteRunServices.h"
#include "concrete/plates/CBTRisSResult.h"
#include "concrete/plates/PlateListTypes.h"
#include "statics/model/StaticsFileVersions.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTRisSSnittRec, CTRisSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTRisSSnittRec)

namespace {

// The first data version whose files hold the long-term share and the
// crack-load coefficient.
constexpr int kVersionWithShares = 607;
constexpr const char* kFormats[] = {"%.1f", "%.1f", "%.1f", "%.1f", "%.2f", "%.2f"};

} // namespace

float CTRisSSnittRec::CrackLoadOf(float longTermShare)
{
    // The floor of 0.5 holds for shares up to one sixth; a share of 0.5 gives 0.7 and a share of 1
    // gives 1.0.
    return std::max(0.5f, 0.4f + 0.6f * longTermShare);
}

void CTRisSSnittRec::DefineFields(CQvDataExchange& dx)
{
    CTRisSnittRec::DefineFields(dx);
    DefinePtrField(dx, m_result, SC_RESULT);
    // Both m_values and kFormats are indexed from SC_PERMANENT_M, so the ids up to SC_CRACK_LOAD
    // must stay consecutive and span no more than six.
    for (int id = SC_PERMANENT_M; id <= SC_CRACK_LOAD; ++id)
        DefineFloatField(dx, m_values[id - SC_PERMANENT_M], id, {.format = kFormats[id - SC_PERMANENT_M]});
    AdjustFieldsForType(dx, *this, CP_TYPE_CRACK_COMBINATION);
}

CBTRisSResult* CTRisSSnittRec::GetResult() const
{
    return dynamic_cast<CBTRisSResult*>(GetRecordPtr(SC_RESULT));
}

void CTRisSSnittRec::ResetState(bool loading)
{
    CTRisSnittRec::ResetState(loading);
    if (!loading)
        AppendLinkedResult(*this, CP_LIST_CRACK_RESULTS, SC_RESULT);
    if (!loading || GetFileDataVersion() < kVersionWithShares) {
        float share = 0.0f;
        float crackLoad = 0.0f;
        IConcreteRunServices* services = ConcreteRunServicesOf(this);
        // Without services, or when they have no factors, both fields keep what they hold.
        if (services && services->GetCrackLoadFactors(share, crackLoad)) {
            PutFloat(share, SC_LONG_TERM_SHARE);
            PutFloat(crackLoad, SC_CRACK_LOAD);
        }
    }
}

void CTRisSSnittRec::OnClose(bool quiet)
{
    if (!quiet && !HasState(QV_SOURCE_REPLACING))
        RemoveLinkedResult(*this, CP_LIST_CRACK_RESULTS, SC_RESULT);
    CTRisSnittRec::OnClose(quiet);
}

bool CTRisSSnittRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // The share is read from m_values, so this must wait until the change is stored.
    if (fieldId == SC_LONG_TERM_SHARE && IsStoredChange(flags))
        SetFloat(CrackLoadOf(m_values[SC_LONG_TERM_SHARE - SC_PERMANENT_M]), flags & ~QV_CHANGE_POST_HOOK, nullptr,
                 SC_CRACK_LOAD);
    return CTRisSnittRec::OnChanged(value, flags, sender, fieldId);
}

CQvRecord* CTRisSSnittRec::GetRelatedRecord(int kind, int index)
{
    if (kind == SC_RESULT)
        return SectionListRecordAt(*this, CP_LIST_CRACK_RESULTS, index);
    return CTRisSnittRec::GetRelatedRecord(kind, index);
}

void CTRisSSnittRec::CopyFrom(CQvRecord* other)
{
    CTRisSnittRec::CopyFrom(other);
    if (other)
        RelinkCopiedResult(*this, *other, CP_LIST_CRACK_RESULTS, SC_RESULT);
}

int CTRisSSnittRec::GetFileFormatFlags(int& flags)
{
    // 606 is the last data version without the two fields; IsFieldInFile applies the same limit.
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithShares - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CTRisSnittRec::GetFileFormatFlags(f); });
}

bool CTRisSSnittRec::IsFieldInFile(int fieldId) const
{
    if ((fieldId == SC_LONG_TERM_SHARE || fieldId == SC_CRACK_LOAD) && GetFileDataVersion() < kVersionWithShares)
        return false;
    return CTRisSnittRec::IsFieldInFile(fieldId);
}
