/*
 * Computes and keeps the minimum reinforcement of a single-reinforced wall, running the wall rule
 * once for its one layer.
 */
#include "programs/qvsect/model/CMinArmVeggEnkRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "programs/qvsect/model/CMinStrekkVegg.h"
#include "programs/qvsect/model/SectTypes.h"
#include "programs/qvsect/model/WallMinimumFields.h"

IMPLEMENT_SERIAL(CMinArmVeggEnkRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CMinArmVeggEnkRec)

void CMinArmVeggEnkRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    for (int id = 0; id < kFieldCount; ++id)
        DefineFloatField(dx, m_values[id], id);
    AdjustFieldsForType(dx, *this, QS_TYPE_SINGLE_WALL_RULES);
}

void CMinArmVeggEnkRec::Compute(const CBetTGQvRec& geometry, const CBMatQvRec& material)
{
    // The diameter is an input read from the record's own field, so it has to be set before this
    // call; the rule object is only a carrier for the results.
    CMinStrekkVeggEnkel layer;
    layer.Compute(geometry, material, m_values[WE_DIAMETER], true);
    StoreSingleWallLayer(*this, layer);
}
