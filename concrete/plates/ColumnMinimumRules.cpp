/*
 * Computes minimum reinforcement from geometry, material and bar diameters. The rule objects hold
 * the results of one calculation, and the two record functions feed them from a record's diameter
 * fields and store the results back, so the diameters must be set first. ColumnRequiredArea then
 * reads those stored results and must come after them.
 */
#include "concrete/plates/ColumnMinimumRules.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ReinforcementBars.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace {

// The grade above which the bar spacing and the stirrup diameter of a
// column are stricter.
constexpr double kHighGrade = 65.0;
constexpr double kSmallestHighGradeStirrup = 10.0;
// A part of a bar that still asks for a whole bar.
constexpr double kBarRounding = 0.995;

} // namespace

double ColumnMinimumArea(CBetTGQvRec& geometry, const CBMatQvRec& material)
{
    const double area = geometry.GetArea();
    const double fsk = material.GetFloat(BM_FSK);
    // Without a steel strength only the one percent rule is left. For 90000 mm2, fcn 35 and fsk
    // 500 this gives 1260 mm2, which beats 900.
    const double byStrength = fsk > 0.0 ? 0.2 * area * material.GetFloat(BM_FCN) / fsk : 0.0;
    return std::max(byStrength, 0.01 * area);
}

int ColumnBarsForArea(double area, double diameter, int atLeast)
{
    const double bar = BarArea(diameter);
    int bars = 0;
    if (bar > 0.0) {
        // Adding 0.995 before truncation rounds up but forgives an excess of about half a percent
        // of a bar: 4.48 bars become 5, while 4.004 stay 4.
        const double count = area / bar + kBarRounding;
        // The limits come before the cast because converting a double outside the range of int is
        // undefined.
        bars = count < INT_MAX ? static_cast<int>(std::max(count, 0.0)) : INT_MAX;
    }
    return std::max(bars, atLeast);
}

int CMinStrekkSirkSoyle::Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter)
{
    m_area = ColumnMinimumArea(geometry, material);
    m_bars = ColumnBarsForArea(m_area, diameter, 4);
    return 1;
}

int CMinStrekkRektSoyle::Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter)
{
    // The area is halved before the bars are counted, so each side is rounded to whole bars by
    // itself.
    m_area = ColumnMinimumArea(geometry, material) / 2.0;
    m_bars = ColumnBarsForArea(m_area, diameter, 2);
    return 1;
}

int CMinSkjaerSoyle::Calculate(const CBMatQvRec& material, double stirrupDiameter, double barDiameter)
{
    m_stirrupDiameter = stirrupDiameter;
    // Grade 65 itself still follows the milder rule. With 16 mm bars and 8 mm stirrups the spacing
    // is 240 mm there, and above it 160 mm with the stirrups raised to 10 mm.
    if (material.GetFloat(BM_C_CLASS) > kHighGrade) {
        m_spacing = 10.0 * barDiameter;
        m_stirrupDiameter = std::max(stirrupDiameter, kSmallestHighGradeStirrup);
    } else {
        m_spacing = 15.0 * barDiameter;
    }
    // Two legs per stirrup times the stirrups in a metre: 8 mm at 240 mm gives about 419 mm2. No
    // bar diameter means no spacing, hence 0.
    m_area = m_spacing > 0.0 ? 2.0 * BarArea(m_stirrupDiameter) * 1000.0 / m_spacing : 0.0;
    return 1;
}

int CMinSkjaerDekke::Calculate(const CBMatQvRec& material, double diameter)
{
    const double fsk = material.GetFloat(BM_FSKB);
    m_ratio = fsk > 0.0 ? 0.2 * material.GetFloat(BM_FTK) / fsk : 0.0;
    // No least count applies here, so a missing steel strength gives 0 bars.
    m_bars = ColumnBarsForArea(1000.0 * m_ratio, diameter, 0);
    return 1;
}

void ComputeRoundColumnMinimum(CQvRecord& record, CBetTGQvRec& geometry, const CBMatQvRec& material)
{
    CMinStrekkSirkSoyle bars;
    bars.Calculate(geometry, material, record.GetFloat(CM_MIN_DIAMETER));
    record.PutFloat(static_cast<float>(bars.m_area), CM_MIN_AREA);
    record.PutInt(bars.m_bars, CM_MIN_BARS);
    CMinSkjaerSoyle stirrups;
    stirrups.Calculate(material, record.GetFloat(CM_MIN_STIRRUP_DIAMETER), record.GetFloat(CM_MIN_DIAMETER));
    record.PutFloat(static_cast<float>(stirrups.m_area), CM_MIN_STIRRUP_AREA);
    record.PutFloat(static_cast<float>(stirrups.m_spacing), CM_MIN_STIRRUP_SPACING);
}

void ComputeRectColumnMinimum(CQvRecord& record, CBetTGQvRec& geometry, const CBMatQvRec& material)
{
    // The tuples hold field ids, not values. Both sides get the same area, and only their
    // diameters make the bar counts differ.
    for (const auto& [diameter, area, count] : {std::tuple{CM_MIN_DIAMETER, CM_MIN_AREA, CM_MIN_BARS},
                                                std::tuple{CM_MIN_DIAMETER_1, CM_MIN_AREA_1, CM_MIN_BARS_1}}) {
        CMinStrekkRektSoyle side;
        side.Calculate(geometry, material, record.GetFloat(diameter));
        record.PutFloat(static_cast<float>(side.m_area), area);
        record.PutInt(side.m_bars, count);
    }
    // The stirrups follow the larger bars (those of side 1 on a tie).
    const float side0 = record.GetFloat(CM_MIN_DIAMETER);
    const float side1 = record.GetFloat(CM_MIN_DIAMETER_1);
    CMinSkjaerSoyle stirrups;
    stirrups.Calculate(material, record.GetFloat(CM_MIN_STIRRUP_DIAMETER), side0 > side1 ? side0 : side1);
    record.PutFloat(static_cast<float>(stirrups.m_area), CM_MIN_STIRRUP_AREA);
    record.PutFloat(static_cast<float>(stirrups.m_spacing), CM_MIN_STIRRUP_SPACING);
}

double ColumnRequiredArea(const CQvRecord& record, int side)
{
    const bool second = side == 1;
    const double area = record.GetFloat(second ? CM_MIN_AREA_1 : CM_MIN_AREA);
    const double diameter = record.GetFloat(second ? CM_MIN_DIAMETER_1 : CM_MIN_DIAMETER);
    const int bars = record.GetInt(second ? CM_MIN_BARS_1 : CM_MIN_BARS);
    // The bars usually decide: 450 mm2 with three 16 mm bars gives 603.2 less 0.3, or 602.9. An
    // empty record gives -0.3, which even a side without bars reaches.
    return std::max(area, bars * BarArea(diameter)) - CM_GOVERNING_AREA_ALLOWANCE;
}
