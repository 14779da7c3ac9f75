/*
 * Stores the values of one punching check and keeps files from before data version 604 readable.
 * GetFileFormatFlags and IsFieldInFile share one version constant and must stay in step. The side
 * extent is kept outside the field map, so it does not travel with the fields.
 */
#include "concrete/plates/CTGPResult.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordInfo.h"
#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CTGPResult, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTGPResult)

namespace {

// The first data version whose files hold fields 6 to 12.
constexpr int kVersionWithCapacities = 604;

} // namespace

void CTGPResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefinePtrField(dx, m_load, PR_LOAD);
    // Field 0 is the load pointer, so value id sits in element id - 1: ids 1 to 11 fill the eleven
    // elements.
    for (int id = PR_FORCE_PER_LENGTH; id <= PR_REQUIRED_PER_METRE; ++id) {
        const bool ratio = id == PR_FORCE_PER_LENGTH || id == PR_UTILISATION || id == PR_COMPRESSION_RATIO;
        DefineFloatField(dx, m_values[id - 1], id, {.format = ratio ? "%.2f" : "%.0f"});
    }
    DefineStringField(dx, m_name, PR_NAME);
    AdjustFieldsForType(dx, *this, CP_TYPE_PUNCHING_RESULT);
}

int CTGPResult::GetFileFormatFlags(int& flags)
{
    // The limit passed is 603, the last data version without fields 6 to 12.
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithCapacities - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CTGPResult::IsFieldInFile(int fieldId) const
{
    // A file of version 603 has fields 0 to 5 of this class; from 604 on the base decides.
    if (fieldId >= PR_CAPACITY_KV && fieldId <= PR_NAME && GetFileDataVersion() < kVersionWithCapacities)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}

void CTGPResult::SetSideExtent(double lower, double upper)
{
    m_extent[0] = lower;
    m_extent[1] = upper;
    m_hasExtent = true;
}

bool CTGPResult::GetSideExtent(double& lower, double& upper) const
{
    // Until SetSideExtent has run, both values are 0 and the answer is false, so callers must test
    // the answer before using them.
    lower = m_extent[0];
    upper = m_extent[1];
    return m_hasExtent;
}
