/*
 * Computes the minimum reinforcement of a slab as areas per metre with largest bar spacings, and
 * stores it as record fields. Compute refreshes the diameters before it calculates the two faces
 * and the distribution bars; GoverningArea turns the stored spacing and diameter back into an
 * area.
 */
#include "concrete/members/CBTMinArmDekkeRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/MinReinforcementRules.h"
#include "concrete/members/ReinforcementBars.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBTMinArmDekkeRec, CBTMinArmDeBjeRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTMinArmDekkeRec)

void CBTMinArmDekkeRec::DeclareFields(CQvDataExchange& dx)
{
    CBTMinArmDeBjeRec::DeclareFields(dx);
    DefineFloatField(dx, m_bottomSpacing, SM_BOTTOM_SPACING, {.format = "%.0f"});
    DefineFloatField(dx, m_topSpacing, SM_TOP_SPACING, {.format = "%.0f"});
    // The three ids must stay consecutive, since they are formed by adding the index.
    for (int i = 0; i < 3; ++i)
        DefineFloatField(dx, m_distribution[i], SM_DISTRIBUTION_1 + i, {.format = "%.0f"});
}

int CBTMinArmDekkeRec::GetFormatTypeId() const
{
    return CM_TYPE_SLAB_SECTION_MINIMUM;
}

void CBTMinArmDekkeRec::Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int mode, int faceCase)
{
    if (!geometry || !material)
        return;
    RefreshBottomDiameter(mode);
    RefreshTopDiameter(mode);
    CMinStrekkDekke bottom;
    // The bottom minimum is reduced only with tension at the top only. The last argument tells the
    // bottom face from the top.
    bottom.Calculate(*geometry, *material, m_bottomDiameter, faceCase != CM_TENSION_AT_TOP, true);
    PutFloat(static_cast<float>(bottom.m_area), SM_BOTTOM_AREA);
    PutFloat(static_cast<float>(bottom.m_spacing), SM_BOTTOM_SPACING);
    CMinStrekkDekke top;
    top.Calculate(*geometry, *material, m_topDiameter, faceCase != CM_TENSION_AT_BOTTOM, false);
    PutFloat(static_cast<float>(top.m_area), SM_TOP_AREA);
    PutFloat(static_cast<float>(top.m_spacing), SM_TOP_SPACING);
    const CMinFordelDekke distribution(*geometry, *material);
    for (int i = 0; i < 3; ++i)
        PutFloat(static_cast<float>(distribution.m_spacing[i]), SM_DISTRIBUTION_1 + i);
}

double CBTMinArmDekkeRec::GoverningArea(bool bottom) const
{
    const double minimum = bottom ? m_bottomArea : m_topArea;
    const double d = bottom ? m_bottomDiameter : m_topDiameter;
    const double s = bottom ? m_bottomSpacing : m_topSpacing;
    // The test keeps a zero or tiny spacing out of the area per metre. Bars of 12 mm at 200 mm
    // give 113.1 x 1000 / 200 = 565.5 mm2.
    const double chosen = s >= 1.0 ? BarAreaPerMetre(s, d) : 0.0;
    return std::max(minimum, chosen) - CM_GOVERNING_AREA_ALLOWANCE;
}
