/*
 * Defines the six values of a diagram point as float fields in one loop. The field id is also the
 * index into the values and the formats, so all three must keep the same order.
 */
#include "concrete/plates/CBNMResult.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordInfo.h"

IMPLEMENT_SERIAL(CBNMResult, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBNMResult)

void CBNMResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    constexpr const char* formats[] = {"%.0f", "%.1f", "%.1f", "%.1f", "%.1f", "%.2f"};
    for (int id = NM_AXIAL; id <= NM_CURVATURE; ++id)
        DefineFloatField(dx, m_values[id], id, {.format = formats[id]});
    AdjustFieldsForType(dx, *this, CP_LIST_INTERACTION);
}
