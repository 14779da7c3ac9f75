/*
 * Keeps the loads of one capacity combination and ties the record to its result in the section's
 * list. ResetState makes the result, CopyFrom relinks it and OnClose removes it, so the two share
 * a lifetime. ColumnLoads::Of turns the stored values into the units and load parts for
 * calculation. The version constants decide which fields a file is expected to hold.
 */
#include "concrete/plates/CTKapSSnittRec.h"

#include "concrete/members/CheckRecordLinks.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteRunServices.h"
#include "concrete/plates/CBTKapSResult.h"
#include "concrete/plates/PlateListTypes.h"
#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CTKapSSnittRec, CTKapSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTKapSSnittRec)

namespace {

// The first data versions whose files hold the long-term share and the
// shear force.
constexpr int kVersionWithShare = 607;
constexpr int kVersionWithShear = 613;
// In the order of fields 3 to 8; the fifth, with two decimals, is the long-term share.
constexpr const char* kFormats[] = {"%.1f", "%.1f", "%.1f", "%.1f", "%.2f", "%.1f"};

} // namespace

ColumnLoads ColumnLoads::Of(const CQvRecord& combination)
{
    ColumnLoads loads;
    // From kNm to N mm for moments and from kN to N for axial forces.
    loads.mg = combination.GetFloat(SC_PERMANENT_M) * 1e6;
    loads.ng = combination.GetFloat(SC_PERMANENT_N) * 1e3;
    loads.mp = combination.GetFloat(SC_VARIABLE_M) * 1e6;
    loads.np = combination.GetFloat(SC_VARIABLE_N) * 1e3;
    loads.share = combination.GetFloat(SC_LONG_TERM_SHARE);
    // The permanent load is wholly long-term. With Mp = 100 kNm and a share of 0.4, mp is 1e8, of
    // which 4e7 goes into mLong and 6e7 into mShort, so long and short together make up mg + mp.
    loads.mLong = loads.mg + loads.share * loads.mp;
    loads.nLong = loads.ng + loads.share * loads.np;
    loads.mShort = (1.0 - loads.share) * loads.mp;
    loads.nShort = (1.0 - loads.share) * loads.np;
    return loads;
}

void CTKapSSnittRec::DefineFields(CQvDataExchange& dx)
{
    CTKapSnittRec::DefineFields(dx);
    DefinePtrField(dx, m_result, SC_RESULT);
    for (int id = SC_PERMANENT_M; id <= SC_SHEAR; ++id)
        DefineFloatField(dx, m_values[id - SC_PERMANENT_M], id, {.format = kFormats[id - SC_PERMANENT_M]});
    AdjustFieldsForType(dx, *this, CP_TYPE_CAPACITY_COMBINATION);
}

CBTKapSResult* CTKapSSnittRec::GetResult() const
{
    return dynamic_cast<CBTKapSResult*>(GetRecordPtr(SC_RESULT));
}

void CTKapSSnittRec::ResetState(bool loading)
{
    CTKapSnittRec::ResetState(loading);
    // A loading record does not append a result, which would add another one to the section's list
    // at each load.
    if (!loading)
        AppendLinkedResult(*this, CP_LIST_CAPACITY_RESULTS, SC_RESULT);
    // A file of version 606 has no field 7, so its records take the program's share like new ones.
    // Without the services, or when they give no factors, the share stays as it is.
    if (!loading || GetFileDataVersion() < kVersionWithShare) {
        float share = 0.0f;
        float crackLoad = 0.0f;
        IConcreteRunServices* services = ConcreteRunServicesOf(this);
        if (services && services->GetCrackLoadFactors(share, crackLoad))
            PutFloat(share, SC_LONG_TERM_SHARE);
    }
}

void CTKapSSnittRec::OnClose(bool quiet)
{
    // A quiet close, or one while the source is being replaced, leaves the result in the list.
    if (!quiet && !HasState(QV_SOURCE_REPLACING))
        RemoveLinkedResult(*this, CP_LIST_CAPACITY_RESULTS, SC_RESULT);
    CTKapSnittRec::OnClose(quiet);
}

CQvRecord* CTKapSSnittRec::GetRelatedRecord(int kind, int index)
{
    // Other kinds go to the base.
    if (kind == SC_RESULT)
        return SectionListRecordAt(*this, CP_LIST_CAPACITY_RESULTS, index);
    return CTKapSnittRec::GetRelatedRecord(kind, index);
}

void CTKapSSnittRec::CopyFrom(CQvRecord* other)
{
    CTKapSnittRec::CopyFrom(other);
    // Runs after the base has copied, and only with a source, because the source is passed on by
    // reference.
    if (other)
        RelinkCopiedResult(*this, *other, CP_LIST_CAPACITY_RESULTS, SC_RESULT);
}

int CTKapSSnittRec::GetFileFormatFlags(int& flags)
{
    // The limit passed is 612, the last data version that lacks a field of this class.
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithShear - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CTKapSnittRec::GetFileFormatFlags(f); });
}

bool CTKapSSnittRec::IsFieldInFile(int fieldId) const
{
    // The two fields came in separately: a file of version 610 holds the share but not the shear
    // force.
    const int version = GetFileDataVersion();
    if (fieldId == SC_LONG_TERM_SHARE && version < kVersionWithShare)
        return false;
    if (fieldId == SC_SHEAR && version < kVersionWithShear)
        return false;
    return CTKapSnittRec::IsFieldInFile(fieldId);
}
