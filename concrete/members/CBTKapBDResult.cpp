/*
 * Maps the result fields of a capacity section onto one array and decides which of them a file of
 * a given version holds. The section pointer is field 0, and the nine figures follow it.
 */
#include "concrete/members/CBTKapBDResult.h"

#include "concrete/members/CheckRecordLinks.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordInfo.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CBTKapBDResult, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTKapBDResult)

namespace {

// The first data version whose files hold the design moment.
constexpr int kVersionWithDesignMoment = 612;
// Indexed by field id minus one, like m_values, so both must keep nine entries in the order of the
// ids.
constexpr const char* kFormats[] = {"%.2f", "%.2f", "%.2f", "%.0f", "%.2f", "%.2f", "%.1f", "%.1f", "%.1f"};

} // namespace

void CBTKapBDResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefinePtrField(dx, m_section, KR_SECTION);
    // Field 1 goes to m_values[0] and field 9 to m_values[8]; a gap in the ids would break this
    // mapping.
    for (int id = KR_MOMENT_UTIL; id <= KR_DESIGN_MOMENT; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.format = kFormats[id - 1]});
    AdjustFieldsForType(dx, *this, CM_LIST_CAPACITY_RESULTS);
}

CQvRecord* CBTKapBDResult::GetRelatedRecord(int kind, int index)
{
    if (kind == KR_SECTION)
        return SectionListRecordAt(*this, ST_LIST_CAPACITY_SECTIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

int CBTKapBDResult::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithDesignMoment - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CBTKapBDResult::IsFieldInFile(int fieldId) const
{
    // A file of version 611 lacks field 9, which must therefore not be read from it.
    if (fieldId == KR_DESIGN_MOMENT && GetFileDataVersion() < kVersionWithDesignMoment)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}
