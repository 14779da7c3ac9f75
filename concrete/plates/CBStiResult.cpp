/*
 * Registers the six values of a stiffness table point as float fields, each with its own number of
 * decimals.
 */
#include "concrete/plates/CBStiResult.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordInfo.h"

IMPLEMENT_SERIAL(CBStiResult, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBStiResult)

void CBStiResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    constexpr const char* formats[] = {"%.0f", "%.1f", "%.2f", "%.2f", "%.2f", "%.0f"};
    // The field id indexes both the values and the formats, so a new field needs an entry in each,
    // in id order.
    for (int id = SP_AXIAL; id <= SP_STIFFNESS; ++id)
        DefineFloatField(dx, m_values[id], id, {.format = formats[id]});
    AdjustFieldsForType(dx, *this, CP_LIST_STIFFNESS);
}
