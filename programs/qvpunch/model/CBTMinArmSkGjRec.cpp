/*
 * Holds one row of the minimum reinforcement table and fills it from a plate section.
 * FillFromSection writes through the field ids that DefineFields binds to the members, and puts 0
 * where the section lacks a minimum record or bars, so no value of an earlier calculation remains.
 */
#include "programs/qvpunch/model/CBTMinArmSkGjRec.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTMinArmDekkeRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTMinArmPlateRec.h"
#include "framework/model/CQvRecordInfo.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/model/PunchTypes.h"

IMPLEMENT_SERIAL(CBTMinArmSkGjRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmSkGjRec)

void CBTMinArmSkGjRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefineStringField(dx, m_direction, MG_DIRECTION);
    // The float ids start at 1 and the array at 0: id 1 is kept in m_values[0] and id 6 in
    // m_values[5].
    for (int id = MG_DIAMETER; id <= MG_MIN_SHEAR_AREA; ++id)
        DefineFloatField(dx, m_values[id - MG_DIAMETER], id, {.format = "%.0f"});
    AdjustFieldsForType(dx, *this, QP_TYPE_MINIMUM);
}

void CBTMinArmSkGjRec::FillFromSection(CBPlateTverr& section, int bottom, int direction)
{
    // The four texts must stand in the order X top, X bottom, Z top, Z bottom: bottom 1 with
    // direction 1 gives offset 3.
    PutString(LoadStringText(IDS_QP_DIRECTION_TEXTS + bottom + 2 * direction), MG_DIRECTION);
    // The minimum of the face: its diameter, largest spacing and smallest
    // area.
    const CBTMinArmQvRec* minimum = section.GetMinReinforcement();
    const bool atBottom = bottom != 0;
    const int fields[2][3] = {{SM_TOP_DIAMETER, SM_TOP_SPACING, SM_TOP_AREA},
                              {SM_BOTTOM_DIAMETER, SM_BOTTOM_SPACING, SM_BOTTOM_AREA}};
    // Relies on ids 1 to 3 following each other in the same order as the columns of the table
    // above.
    for (int i = 0; i < 3; ++i)
        PutFloat(minimum ? minimum->GetFloat(fields[atBottom ? 1 : 0][i]) : 0.0f, MG_DIAMETER + i);
    const float ratio = minimum ? minimum->GetFloat(PM_SHEAR_RATIO) : 0.0f;
    // The ratio applies to a strip one metre wide: a depth of 200 mm and a ratio of 0.001 give 200
    // mm2/m.
    PutFloat(static_cast<float>(section.EffectiveDepth(true) * ratio * 1000.0), MG_MIN_SHEAR_AREA);
    // The bars of the face: their area and the spacing of the first group.
    CBTArmStrekk* bars = section.GetBarList(atBottom);
    auto* first = bars ? dynamic_cast<CBTArmSQvRec*>(bars->GetAt(0)) : nullptr;
    PutFloat(bars ? static_cast<float>(bars->TotalArea()) : 0.0f, MG_CHOSEN_AREA);
    PutFloat(first ? static_cast<float>(bars->BarCentreSpacing(first, section.GetGeometry(), 0.0)) : 0.0f,
             MG_CHOSEN_SPACING);
}
