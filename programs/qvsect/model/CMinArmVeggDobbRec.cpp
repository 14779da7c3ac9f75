/*
 * Computes and keeps the minimum reinforcement of a double-reinforced wall. The wall rule runs
 * once per face with that face's own diameter, and the two results are then stored in the record
 * together.
 */
#include "programs/qvsect/model/CMinArmVeggDobbRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "programs/qvsect/model/CMinStrekkVegg.h"
#include "programs/qvsect/model/SectTypes.h"
#include "programs/qvsect/model/WallMinimumFields.h"

IMPLEMENT_SERIAL(CMinArmVeggDobbRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CMinArmVeggDobbRec)

void CMinArmVeggDobbRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    for (int id = 0; id < kFieldCount; ++id)
        DefineFloatField(dx, m_values[id], id);
    AdjustFieldsForType(dx, *this, QS_TYPE_DOUBLE_WALL_RULES);
}

void CMinArmVeggDobbRec::Compute(const CBetTGQvRec& geometry, const CBMatQvRec& material)
{
    // Both diameters must be in their fields beforehand; a diameter of 0 with a positive area
    // gives a centre distance of 0.
    CMinStrekkVeggDobbel left;
    left.Compute(geometry, material, m_values[WD_LEFT_DIAMETER], true);
    CMinStrekkVeggDobbel right;
    right.Compute(geometry, material, m_values[WD_RIGHT_DIAMETER], true);
    StoreDoubleWallFaces(*this, left, right);
}
