/*
 * Stores the outcome of a column's crack check and a pointer to its crack combination. The seven
 * results share one array, placed by field id less one, and their formats are listed beside the
 * ids.
 */
#include "concrete/plates/CBTRisSResult.h"

#include "concrete/members/CheckRecordLinks.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordInfo.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CBTRisSResult, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTRisSResult)

void CBTRisSResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefinePtrField(dx, m_combination, SW_COMBINATION);
    // The cover factor is declared before the shrinkage, yet the place in the array follows the
    // id: the cover factor, id 7, goes to element 6 and the shrinkage, id 6, to element 5.
    const std::pair<int, const char*> fields[] = {{SW_SPACING, "%.0f"},       {SW_MEAN_WIDTH, "%.3f"},
                                                  {SW_UTILISATION, "%.2f"},   {SW_WIDTH, "%.3f"},
                                                  {SW_ALLOWED_WIDTH, "%.2f"}, {SW_COVER_FACTOR, "%.2f"},
                                                  {SW_SHRINKAGE, "%.2f"}};
    for (const auto& [id, format] : fields)
        DefineFloatField(dx, m_values[id - 1], id, {.format = format});
    AdjustFieldsForType(dx, *this, CP_LIST_CRACK_RESULTS);
}

CQvRecord* CBTRisSResult::GetRelatedRecord(int kind, int index)
{
    // The combination comes from the section's list of crack sections, by its index there.
    if (kind == SW_COMBINATION)
        return SectionListRecordAt(*this, ST_LIST_CRACK_SECTIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}
