/*
 * Holds the minimum reinforcement of a wall in one float array per record, which serves as input
 * and output at once. The bar diameters must be in their fields before Compute runs, because the
 * rule objects read them from there. Compute then stores the results in the same record, and
 * MinimumArea works the bar area out from the stored area, spacing and diameter.
 */
#include "programs/qvsect/model/CBTMinArmVeggRec.h"

#include "programs/qvsect/model/CMinArmVeggDobbRec.h"
#include "programs/qvsect/model/CMinArmVeggEnkRec.h"
#include "programs/qvsect/model/CMinStrekkVegg.h"
#include "programs/qvsect/model/SectTypes.h"
#include "programs/qvsect/model/WallMinimumFields.h"

IMPLEMENT_SERIAL(CBTMinArmVeggRec, CBTMinArmQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBTMinArmVeggDobbelRec, CBTMinArmVeggRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmVeggDobbelRec)
IMPLEMENT_SERIAL(CBTMinArmVeggEnkelRec, CBTMinArmVeggRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmVeggEnkelRec)

namespace {

// The tension-side codes: bit 1 the left face (or the layer), bit 2 the
// right face.
constexpr int kLeftInTension = 1;
constexpr int kRightInTension = 2;

} // namespace

double CBTMinArmVeggRec::MinimumArea(int) const
{
    return 0.0;
}

// The double wall.

void CBTMinArmVeggDobbelRec::DeclareFields(CQvDataExchange& dx)
{
    CBTMinArmVeggRec::DeclareFields(dx);
    // The field id is also the index into m_values, so the WD_ ids can address the array directly.
    for (int id = 0; id < kFieldCount; ++id)
        DefineFloatField(dx, m_values[id], id);
}

int CBTMinArmVeggDobbelRec::GetFormatTypeId() const
{
    return QS_TYPE_DOUBLE_WALL_MINIMUM;
}

void CBTMinArmVeggDobbelRec::SetLeftDiameter(float diameter)
{
    SetFloat(diameter, QV_CHANGE_POST_HOOK, nullptr, WD_LEFT_DIAMETER);
}

void CBTMinArmVeggDobbelRec::SetRightDiameter(float diameter)
{
    SetFloat(diameter, QV_CHANGE_POST_HOOK, nullptr, WD_RIGHT_DIAMETER);
}

void CBTMinArmVeggDobbelRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int, int tensionSides)
{
    // Without geometry or material the values of the last computation stay as they are.
    if (!geometry || !material)
        return;
    CMinStrekkVeggDobbel left;
    // The code is tested bit by bit: 3 puts both faces in tension, 2 gives false here and true for
    // the right face.
    left.Compute(*geometry, *material, m_values[WD_LEFT_DIAMETER], (tensionSides & kLeftInTension) != 0);
    CMinStrekkVeggDobbel right;
    right.Compute(*geometry, *material, m_values[WD_RIGHT_DIAMETER], (tensionSides & kRightInTension) != 0);
    StoreDoubleWallFaces(*this, left, right);
}

double CBTMinArmVeggDobbelRec::MinimumArea(int face) const
{
    if (face == 0)
        return WallFaceMinimumArea(m_values[WD_LEFT_AREA], m_values[WD_LEFT_SPACING], m_values[WD_LEFT_DIAMETER]);
    return WallFaceMinimumArea(m_values[WD_RIGHT_AREA], m_values[WD_RIGHT_SPACING], m_values[WD_RIGHT_DIAMETER]);
}

// The single wall.

void CBTMinArmVeggEnkelRec::DeclareFields(CQvDataExchange& dx)
{
    CBTMinArmVeggRec::DeclareFields(dx);
    // As in the double wall, id and array index are the same number.
    for (int id = 0; id < kFieldCount; ++id)
        DefineFloatField(dx, m_values[id], id);
}

int CBTMinArmVeggEnkelRec::GetFormatTypeId() const
{
    return QS_TYPE_SINGLE_WALL_MINIMUM;
}

void CBTMinArmVeggEnkelRec::SetDiameter(float diameter)
{
    SetFloat(diameter, QV_CHANGE_POST_HOOK, nullptr, WE_DIAMETER);
}

void CBTMinArmVeggEnkelRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int, int tensionSides)
{
    if (!geometry || !material)
        return;
    CMinStrekkVeggEnkel layer;
    // One layer serves both faces, so any code but 0 counts as tension.
    layer.Compute(*geometry, *material, m_values[WE_DIAMETER], tensionSides != 0);
    StoreSingleWallLayer(*this, layer);
}

double CBTMinArmVeggEnkelRec::MinimumArea(int) const
{
    // The face number is ignored, since the single layer has one set of values.
    return WallFaceMinimumArea(m_values[WE_AREA], m_values[WE_SPACING], m_values[WE_DIAMETER]);
}
