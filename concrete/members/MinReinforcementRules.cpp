/*
 * Works out minimum reinforcement from a section's geometry, the material's strengths and a chosen
 * bar diameter. The rules for slab faces, beam faces and flanges scale an area by tensile over
 * yield strength, while stirrups and the sides of deep beams share a rule per metre of web. The
 * bar functions then turn areas into spacings or whole bars. Results stay in the rule objects, so
 * Calculate has to run before they are read; the distribution spacings are set in their
 * constructor.
 */
#include "concrete/members/MinReinforcementRules.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ReinforcementBars.h"

#include <algorithm>

namespace {

// The tensile strength below which the rules take this one, MPa.
constexpr double kLowestTensileStrength = 2.55;
// The depth of a beam above which its webs need side reinforcement, mm.
constexpr double kDeepBeam = 1200.0;
// A diameter at or below this counts as none in the flange rule.
constexpr double kNoDiameter = 1e-19;

// Tensile strength over yield strength of the main reinforcement.
double StrengthRatio(const CBMatQvRec& material)
{
    // Without a yield strength the ratio is 0, which makes the minimum area 0 instead of dividing
    // by zero.
    const double fsk = material.GetFloat(BM_FSK);
    return fsk > 0.0 ? material.GetFloat(BM_FTK) / fsk : 0.0;
}

// The minimum area per metre of web that 0.2 x max(ftk, 2.55) / fsk gives
// a web of width b (the rule of the minimum stirrups).
double WebMinimumPerMetre(double width, const CBMatQvRec& material)
{
    const double fsk = material.GetFloat(BM_FSK);
    if (fsk <= 0.0)
        return 0.0;
    // The floor counts for weak concrete: with ftk 2.0, fsk 500 and a width of 300 the result is
    // 300 x 2.55 x 1000 x 0.2 / 500 = 306 mm2 per metre.
    const double ftk = std::max<double>(material.GetFloat(BM_FTK), kLowestTensileStrength);
    return width * ftk * 1000.0 * 0.2 / fsk;
}

} // namespace

double MinimumHeightFactor(double height)
{
    // A height of 200 gives 1.3; from 500 mm up the factor stays 1.0.
    return std::max(1.0, 1.5 - height / 1000.0);
}

int CMinStrekkDekke::Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter, bool full,
                               bool half)
{
    m_diameter = diameter;
    const double h = geometry.GetHeight();
    const double area = 0.25 * MinimumHeightFactor(h) * geometry.GetArea() * StrengthRatio(material);
    // Given an area, BarAreaPerMetre answers a spacing. The limit of 2h or 300 mm is applied
    // before the doubling below, so half reinforcement can reach 600 mm.
    const double spacing = std::min(BarAreaPerMetre(area, diameter), std::min(2.0 * h, 300.0));
    if (full) {
        m_area = area;
        m_spacing = spacing;
    } else if (half) {
        m_area = area / 2.0;
        m_spacing = 2.0 * spacing;
    } else {
        m_area = 0.0;
        m_spacing = 0.0;
    }
    return 1;
}

CMinFordelDekke::CMinFordelDekke(CBetTGQvRec& geometry, const CBMatQvRec&)
{
    const double h = geometry.GetHeight();
    m_spacing[0] = std::min(2.0 * h, 300.0);
    m_spacing[1] = std::min(4.0 * h, 600.0);
    m_spacing[2] = std::min(3.0 * h, 500.0);
}

int CMinStrekkBjelke::Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter, bool full)
{
    m_diameter = diameter;
    const double h = geometry.GetHeight();
    const double b = geometry.GetWidth();
    m_area = 0.25 * MinimumHeightFactor(h) * b * h * StrengthRatio(material);
    if (!full)
        m_area /= 2.0;
    // Taken after the halving; two bars remain even when the area or the diameter asks for none.
    m_bars = std::max(2, BarsForArea(m_area, diameter));
    m_side = h > kDeepBeam ? WebMinimumPerMetre(b, material) : 0.0;
    return 1;
}

int CMinSkjaerBjelke::Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter)
{
    m_diameter = diameter;
    const double h = geometry.GetHeight();
    m_height = h;
    m_area = WebMinimumPerMetre(geometry.GetWidth(), material);
    // A stirrup has two legs, so one leg provides half the area.
    m_spacing = BarAreaPerMetre(m_area / 2.0, diameter);
    const CKGenArmQvRec* data = material.GetGeneralReinforcement();
    const double depths = material.GetBarCentreDepthSum();
    if (depths > 0.0) {
        const double k = data ? data->GetSpacingFactor() : 0.0;
        // For h = 600, depths of 100 and k = 0 this is 0.6 x 500 = 300 mm.
        m_maxSpacing = std::min(500.0, 0.6 * (1.0 + k) * (h - depths));
    } else {
        m_maxSpacing = std::min(300.0, h / 2.0);
    }
    return 1;
}

int CMinFlensTBjelke::Calculate(CBetTGQvRec& geometry, const CBMatQvRec& material, double diameter, bool full)
{
    m_diameter = diameter;
    if (diameter <= kNoDiameter) {
        m_area = 0.0;
        m_bars = 0;
        return 1;
    }
    const double overhangs = static_cast<double>(geometry.GetFloat(TT_LEFT_FLANGE)) + geometry.GetFloat(TT_RIGHT_FLANGE);
    const double area = geometry.GetFloat(TT_FLANGE) * overhangs * StrengthRatio(material);
    m_area = full ? area : 0.25 * area;
    m_bars = BarsForArea(m_area, diameter);
    return 1;
}
