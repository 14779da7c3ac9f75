/*
 * Holds the load moments of a crack section and keeps the crack-load coefficient in step with the
 * long-term share. A new record gets a linked result and takes both factors from the run services;
 * later changes of the share pass through OnChanged, which recalculates the coefficient. The two
 * file-format methods use one version boundary to tell which files contain these factors.
 */
#include "concrete/members/CTRisBDSnittRec.h"

#include "concrete/members/CBTRisBDResult.h"
#include "concrete/members/CheckRecordLinks.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteRunServices.h"
#include "statics/model/StaticsFileVersions.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTRisBDSnittRec, CTRisSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTRisBDSnittRec)

float CTRisBDSnittRec::CrackLoadOf(float longTermShare)
{
    // The floor of 0.5 applies to shares below 1/6: a share of 0.1 gives 0.46 and so 0.5, a share
    // of 0.5 gives 0.7, and a share of 1 gives 1.0.
    return std::max(0.5f, 0.6f * longTermShare + 0.4f);
}

void CTRisBDSnittRec::DefineFields(CQvDataExchange& dx)
{
    CTRisSnittRec::DefineFields(dx);
    DefinePtrField(dx, m_result, RS_RESULT);
    DefineFloatField(dx, m_permanent, RS_PERMANENT, {.format = "%.1f"});
    DefineFloatField(dx, m_variable, RS_VARIABLE, {.format = "%.1f"});
    DefineFloatField(dx, m_longTermShare, RS_LONG_TERM_SHARE, {.format = "%.2f"});
    DefineFloatField(dx, m_crackLoad, RS_CRACK_LOAD, {.format = "%.2f"});
    AdjustFieldsForType(dx, *this, CM_TYPE_CRACK_SECTION);
}

CBTRisBDResult* CTRisBDSnittRec::GetResult() const
{
    return dynamic_cast<CBTRisBDResult*>(GetRecordPtr(RS_RESULT));
}

void CTRisBDSnittRec::ResetState(bool loading)
{
    CTRisSnittRec::ResetState(loading);
    if (!loading)
        AppendLinkedResult(*this, CM_LIST_CRACK_RESULTS, RS_RESULT);
    if (!loading || GetFileDataVersion() < CM_VERSION_WITH_CRACK_SHARES) {
        float share = 0.0f;
        float crackLoad = 0.0f;
        IConcreteRunServices* services = ConcreteRunServicesOf(this);
        // Without services, or when they supply no factors, both fields keep the values they have.
        if (services && services->GetCrackLoadFactors(share, crackLoad)) {
            PutFloat(share, RS_LONG_TERM_SHARE);
            // Written after the share, so the coefficient from the services is the one that
            // stands, even if it differs from CrackLoadOf(share).
            PutFloat(crackLoad, RS_CRACK_LOAD);
        }
    }
}

void CTRisBDSnittRec::OnClose(bool quiet)
{
    if (!quiet && !HasState(QV_SOURCE_REPLACING))
        RemoveLinkedResult(*this, CM_LIST_CRACK_RESULTS, RS_RESULT);
    CTRisSnittRec::OnClose(quiet);
}

bool CTRisBDSnittRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // Reads the member and not the value argument, which relies on a stored change having reached
    // m_longTermShare already.
    if (fieldId == RS_LONG_TERM_SHARE && IsStoredChange(flags))
        SetFloat(CrackLoadOf(m_longTermShare), QV_CHANGE_POST_HOOK, nullptr, RS_CRACK_LOAD);
    return CTRisSnittRec::OnChanged(value, flags, sender, fieldId);
}

CQvRecord* CTRisBDSnittRec::GetRelatedRecord(int kind, int index)
{
    if (kind == RS_RESULT)
        return SectionListRecordAt(*this, CM_LIST_CRACK_RESULTS, index);
    return CTRisSnittRec::GetRelatedRecord(kind, index);
}

void CTRisBDSnittRec::CopyFrom(CQvRecord* other)
{
    CTRisSnittRec::CopyFrom(other);
    if (other)
        RelinkCopiedResult(*this, *other, CM_LIST_CRACK_RESULTS, RS_RESULT);
}

int CTRisBDSnittRec::GetFileFormatFlags(int& flags)
{
    // The helper takes the last version of the older form, hence the minus 1: with 607 as the
    // first version that has the factors, it is 606.
    return VersionedFormatFlags(GetFileDataVersion(), CM_VERSION_WITH_CRACK_SHARES - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CTRisSnittRec::GetFileFormatFlags(f); });
}

bool CTRisBDSnittRec::IsFieldInFile(int fieldId) const
{
    // Must test the same boundary as GetFileFormatFlags; other fields are left to the base class.
    if ((fieldId == RS_LONG_TERM_SHARE || fieldId == RS_CRACK_LOAD) &&
        GetFileDataVersion() < CM_VERSION_WITH_CRACK_SHARES)
        return false;
    return CTRisSnittRec::IsFieldInFile(fieldId);
}
