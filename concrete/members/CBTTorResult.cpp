/*
 * Declares the fields of a torsion result and leaves out the largest spacing for files too old to
 * hold it. Each value has its own member, bound to its id in DefineFields. GetFileFormatFlags and
 * IsFieldInFile take their boundary from the same constant, and GetRelatedRecord looks up the
 * section and passes other kinds to the base class.
 */
#include "concrete/members/CBTTorResult.h"

#include "concrete/members/CheckRecordLinks.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordInfo.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CBTTorResult, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTTorResult)

namespace {

// The first data version whose files hold the largest spacing.
constexpr int kVersionWithLargestSpacing = 610;

} // namespace

void CBTTorResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefinePtrField(dx, m_section, TR_SECTION);
    // The utilisation keeps two decimals, so 0.847 is written as 0.85, whereas the areas and
    // spacings below use whole numbers.
    DefineFloatField(dx, m_strutUtil, TR_STRUT_UTIL, {.format = "%.2f"});
    DefineFloatField(dx, m_sideArea, TR_SIDE_AREA, {.format = "%.0f"});
    DefineIntField(dx, m_sideBars, TR_SIDE_BARS, {.format = "%i"});
    DefineFloatField(dx, m_bottomArea, TR_BOTTOM_AREA, {.format = "%.0f"});
    DefineIntField(dx, m_bottomBars, TR_BOTTOM_BARS, {.format = "%i"});
    DefineFloatField(dx, m_topArea, TR_TOP_AREA, {.format = "%.0f"});
    DefineIntField(dx, m_topBars, TR_TOP_BARS, {.format = "%i"});
    DefineFloatField(dx, m_stirrupArea, TR_STIRRUP_AREA, {.format = "%.0f"});
    DefineFloatField(dx, m_stirrupSpacing, TR_STIRRUP_SPACING, {.format = "%.0f"});
    DefineFloatField(dx, m_largestSpacing, TR_LARGEST_SPACING, {.format = "%.0f"});
    AdjustFieldsForType(dx, *this, CM_LIST_TORSION_RESULTS);
}

CQvRecord* CBTTorResult::GetRelatedRecord(int kind, int index)
{
    if (kind == TR_SECTION)
        return SectionListRecordAt(*this, ST_LIST_CAPACITY_SECTIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

int CBTTorResult::GetFileFormatFlags(int& flags)
{
    // Passes 609, the last version without the largest spacing, derived from the constant so that
    // it moves together with the test in IsFieldInFile.
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithLargestSpacing - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CBTTorResult::IsFieldInFile(int fieldId) const
{
    // Version 609 skips this field and 610 does not; the other fields are left to the base class.
    if (fieldId == TR_LARGEST_SPACING && GetFileDataVersion() < kVersionWithLargestSpacing)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}
