/*
 * Treats the bars of a circular section as one ring. Mode -1 asks for the whole group; other modes
 * give a sixth, so the six positions add up to the total, and each position has its own level and
 * work value.
 */
#include "concrete/members/CBTArmSSQvRec.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ReinforcementBars.h"

#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CBTArmSSQvRec, CBTArmSQvRec, 510 | VERSIONABLE_SCHEMA)

double CBTArmSSQvRec::Area(int mode) const
{
    const double area = static_cast<double>(m_bars) * m_bundle * BarArea(m_diameter);
    return mode == -1 ? area : area / kPositions;
}

double CBTArmSSQvRec::BondPerimeter(int mode) const
{
    const double position = std::numbers::pi * m_diameter * m_bundle / (0.15 * m_bundle + 0.85);
    const double perimeter = m_bars * position;
    return mode == -1 ? perimeter : perimeter / kPositions;
}

double CBTArmSSQvRec::AnchoredArea(int mode) const
{
    return Area(mode);
}

double CBTArmSSQvRec::LevelAboveBottom(CBetTGQvRec* geometry, int index) const
{
    if (index < 0 || index >= kPositions)
        return CBTArmSQvRec::LevelAboveBottom(geometry, index);
    const double half = (geometry ? geometry->GetHeight() : 0.0) / 2.0;
    const double radius = half - m_cover - EquivalentBundleDiameter() / 2.0;
    // Steps of 60 degrees from the lowest point. For height 600, cover 40 and 20 mm bars the
    // radius is 250, and the levels are 50, 175, 425, 550, 425 and 175.
    return half + radius * std::sin(index * std::numbers::pi / 3.0 - std::numbers::pi / 2.0);
}

double CBTArmSSQvRec::GetWorkValue(int index) const
{
    return index >= 0 && index < kPositions ? m_workValues[index] : CBTArmSQvRec::GetWorkValue(index);
}

void CBTArmSSQvRec::SetWorkValue(double value, int index)
{
    if (index >= 0 && index < kPositions)
        m_workValues[index] = value;
    else
        CBTArmSQvRec::SetWorkValue(value, index);
}

int CBTArmSSQvRec::BarsThatFit(CBetTGQvRec* geometry, bool, const CBMatQvRec* material) const
{
    const double height = geometry ? geometry->GetHeight() : 0.0;
    const double distance = MinBarCentreDistance(material);
    // A closed circle has as many gaps as bars, so no bar is added: 1571 mm at 60 mm centres takes
    // 26.
    const double circle = std::numbers::pi * (height - 2.0 * m_cover - EquivalentBundleDiameter());
    return circle > 0.0 && distance > 0.0 ? static_cast<int>(circle / distance) : 0;
}
