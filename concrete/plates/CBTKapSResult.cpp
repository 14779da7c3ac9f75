/*
 * Stores the outcome of a column's capacity and shear checks together with a pointer to the
 * combination it belongs to. The nine results share one array, in which a result sits one place
 * below its field id, because id 0 is the pointer. The version methods keep the shear results out
 * of the reading of older files.
 */
#include "concrete/plates/CBTKapSResult.h"

#include "concrete/members/CheckRecordLinks.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordInfo.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CBTKapSResult, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTKapSResult)

namespace {

// The first data version whose files hold the shear results.
constexpr int kVersionWithShear = 613;
// One format for each result in id order, starting at id 1; a new result needs an entry here as
// well as a place in m_values.
constexpr const char* kFormats[] = {"%.1f", "%.1f", "%.2f", "%.2f", "%.2f", "%.0f", "%.2f", "%.2f", "%.1f"};

} // namespace

void CBTKapSResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefinePtrField(dx, m_combination, SR_COMBINATION);
    for (int id = SR_ECCENTRICITY_M; id <= SR_CONCRETE_SHEAR; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.format = kFormats[id - 1]});
    AdjustFieldsForType(dx, *this, CP_LIST_CAPACITY_RESULTS);
}

CQvRecord* CBTKapSResult::GetRelatedRecord(int kind, int index)
{
    // The kind asked for is the id of the pointer field; other kinds go to the base class.
    if (kind == SR_COMBINATION)
        return SectionListRecordAt(*this, ST_LIST_CAPACITY_SECTIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

int CBTKapSResult::GetFileFormatFlags(int& flags)
{
    // The limit is 612, the last data version without the shear results.
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithShear - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CBTKapSResult::IsFieldInFile(int fieldId) const
{
    if (fieldId >= SR_REQUIRED_STIRRUPS && fieldId <= SR_CONCRETE_SHEAR && GetFileDataVersion() < kVersionWithShear)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}
