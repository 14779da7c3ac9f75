// The shear check and the crack check of a column section, with the
// characteristic crack spacing of its present strain state.
#include "concrete/plates/CBSoyleTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/CBTKapSResult.h"
#include "concrete/plates/CBTRisSResult.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/CTRisSSnittRec.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr double kTiny = 1e-19;
// A utilisation above this is reported.
constexpr double kOverLimit = 1.0 + 1.19e-7;
// The shear utilisation stored when axial tension leaves no capacity.
constexpr float kNoShearCapacity = 1000.0f;
// The cover factor of a section whose stirrup cover is not known.
constexpr double kUnknownCoverFactor = 1.0;

// A value for a float field: one too large for a float shows as the mark of
// a value that does not apply.
float Stored(double value)
{
    // NaN and infinity also become the mark, so a division by zero further up is stored as a value
    // that IsMarked recognises.
    if (!std::isfinite(value) || std::fabs(value) >= FLT_MAX)
        return FLT_MAX;
    return static_cast<float>(value);
}

// Whether a result field holds the mark of an exceeded capacity.
bool IsMarked(float value)
{
    // The negated comparison makes NaN count as marked too; a plain >= would let it through.
    return !(std::fabs(value) < FLT_MAX);
}

} // namespace

// Shear.

int CBSoyleTverr::CheckShear(CTKapSSnittRec& combination, CBTKapSResult& result, int mode, double& vc)
{
    vc = 0.0;
    CBMatQvRec* material = GetMaterial();
    CBetTGQvRec* geometry = GetGeometry();
    if (!material || !geometry)
        return IDS_CM_NO_TENSION_BARS;
    // Forces are scaled by 1000 to N here, while mg and mp keep their stored unit until the factor
    // 1e6 below turns them into N mm.
    const double v = std::fabs(static_cast<double>(combination.GetFloat(SC_SHEAR))) * 1000.0;
    const double mg = combination.GetFloat(SC_PERMANENT_M);
    const double mp = combination.GetFloat(SC_VARIABLE_M);
    const double n = (static_cast<double>(combination.GetFloat(SC_PERMANENT_N)) + combination.GetFloat(SC_VARIABLE_N)) *
                     1000.0;
    const double fcn = material->GetFloat(BM_FCN);
    const double ftn = material->GetFloat(BM_FTN);
    const double gammaC = material->GetFloat(BM_GAMMA_C);
    const double area = geometry->GetArea();

    // The depth and the bars of the same side: the side in tension.
    int side = 0;
    // This call also sets side, which DepthForTension needs, so it must come first. It may give no
    // bars, and the steel area is then zero.
    CBTArmStrekk* bars = GetTensionBars(combination, side);
    const double d = DepthForTension(side);
    const double z = 0.9 * d;
    const double b = geometry->GetWidth();

    const double strut = v / (0.3 * fcn / gammaC * z * b);
    result.PutFloat(Stored(strut), SR_STRUT_UTIL);
    if (strut > kOverLimit)
        WarnOnce(CW_STRUTS);

    const double as = bars ? bars->TotalArea() : 0.0;
    const double ftd = ftn / gammaC;
    // The bar term is capped at the concrete term, so vc cannot exceed 0.6 * ftd * b * d. With b *
    // d = 120000, as = 1000, ftn = 2 and ftd = 1.6, the bars add 50000 and vc = 0.48 * 170000 =
    // 81600 N.
    vc = 0.3 * ftd * (b * d + std::min(100.0 * as / ftn, b * d));

    // An exceeded capacity leaves the strain, the additional eccentricity
    // and the second-order moment unknown: the shear check then does
    // without the terms they enter.
    const float steelStrain = result.GetFloat(SR_STEEL_STRAIN);
    // CalculateCapacity writes these fields, and the steel strain, so the result here depends on
    // it having run for the same combination.
    const bool momentsKnown = !IsMarked(result.GetFloat(SR_ECCENTRICITY_M)) &&
                              !IsMarked(result.GetFloat(SR_SECOND_ORDER_M));
    // Tension is positive. It reduces vc, compression raises it, and a force within kTiny of zero
    // leaves it as it is.
    if (n > kTiny) {
        // The factor falls linearly to zero at a mean stress of 1.5 * ftd: n = 120000, area =
        // 100000 and ftd = 1.6 give 0.5.
        double k = 1.0 - n / (1.5 * area * ftd);
        if (!IsMarked(steelStrain)) {
            // The factor 1000 matches the stored strain, which is in per mille. A strength of 500
            // and a modulus of 200000 give 2.5, so a steel strain of 1.0 gives 0.6, and the larger
            // of the two factors counts.
            const double yieldStrain = material->GetFloat(BM_FSK) / material->GetFloat(BM_ES) * 1000.0;
            k = std::max(k, 1.0 - steelStrain / yieldStrain);
        }
        // Status 0 lets the caller go on to the next combination. Leaving here also avoids
        // dividing by a capacity of zero below.
        if (k < kTiny) {
            WarnOnce(CW_TENSION_SHEAR);
            result.PutFloat(kNoShearCapacity, SR_SHEAR_UTIL);
            result.PutFloat(0.0f, SR_CONCRETE_SHEAR);
            vc = 0.0;
            return 0;
        }
        vc *= k;
    } else if (n < -kTiny) {
        // As n is negative, the subtraction raises the ceiling: n = -400000 on an area of 100000
        // adds 1.0 to ftd.
        const double vmax = (ftd - 0.25 * n / area) * 0.7 * d * b;
        double addition = 0.0;
        if (momentsKnown) {
            const double mt = (std::fabs(static_cast<double>(result.GetFloat(SR_ECCENTRICITY_M)) +
                                         result.GetFloat(SR_SECOND_ORDER_M)) +
                               std::fabs(mg + mp)) *
                              1e6;
            // Inertia over centroid height is a section modulus, so the product with -n / area is
            // the moment whose edge stress equals the axial stress. Without a moment the quotient
            // v / mt has no value, and vmax is taken directly.
            addition = std::fabs(mt) < 1.19e-7
                           ? vmax
                           : 0.8 * -n * (geometry->GetInertia() / geometry->GetCentroidHeight()) / area *
                                 std::fabs(v / mt);
        }
        // With the moments unknown the addition is zero, and vc is merely held to the ceiling.
        vc = std::min(vc + addition, vmax);
    }

    // Capacity per unit of stirrup area per mm of length. With v = 200000, vc = 80000 and a
    // strength of 120000, the required area is 1.0 per mm, stored as 1000 per metre.
    const double stirrupStrength = material->GetFloat(BM_FSKB) * z / material->GetFloat(BM_GAMMA_S);
    double required = 0.0;
    if (mode == CS_DESIGN || mode == CS_CHECK) {
        required = v > vc ? (v - vc) / stirrupStrength : 0.0;
        result.PutFloat(Stored(required * 1000.0), SR_REQUIRED_STIRRUPS);
    }
    // In design the required area brings the utilisation to 1 whenever v exceeds vc; the margin in
    // kOverLimit keeps rounding from raising a warning.
    const double asw = mode == CS_DESIGN ? required : GetStirrupArea();
    const double util = v / (vc + asw * stirrupStrength);
    result.PutFloat(Stored(util), SR_SHEAR_UTIL);
    result.PutFloat(Stored(vc / 1000.0), SR_CONCRETE_SHEAR);
    if (util > kOverLimit)
        WarnOnce(CW_SHEAR);
    // Stirrups are set just when the present area is too small, so a later combination with a
    // lower need does not replace a larger area. A non-zero status from SetStirrups ends the run.
    if (mode == CS_DESIGN && GetStirrupArea() < required)
        return SetStirrups(required, 0.0);
    return 0;
}

// Combinations without a result record are skipped. The first non-zero status ends the run through
// EndRunWith; otherwise 1 is returned.
int CBSoyleTverr::DesignStirrups(CQvRecord* key, int mode)
{
    for (CTKapSSnittRec* combination : CapacityRange(key, mode)) {
        CBTKapSResult* result = combination->GetResult();
        double vc = 0.0;
        if (!result)
            continue;
        if (const int status = CheckShear(*combination, *result, CS_DESIGN, vc))
            return EndRunWith(static_cast<UINT>(status));
    }
    return 1;
}

// Unlike DesignStirrups, this measures the present stirrups and leaves them unchanged, though the
// required area is still stored.
int CBSoyleTverr::CheckStirrups(CQvRecord* key, int mode)
{
    for (CTKapSSnittRec* combination : CapacityRange(key, mode)) {
        CBTKapSResult* result = combination->GetResult();
        double vc = 0.0;
        if (!result)
            continue;
        if (const int status = CheckShear(*combination, *result, CS_CHECK, vc))
            return EndRunWith(static_cast<UINT>(status));
    }
    return 1;
}

// Cracks.

int CBSoyleTverr::CrackCheck(CTRisSSnittRec& combination, CBTRisSResult& result)
{
    CBMatQvRec* material = GetMaterial();
    CBetTGQvRec* geometry = GetGeometry();
    if (!material || !geometry)
        return IDS_CM_NO_TENSION_BARS;
    const double m1 = combination.GetFloat(SC_PERMANENT_M) * 1e6;
    const double n1 = combination.GetFloat(SC_PERMANENT_N) * 1e3;
    const double m2 = combination.GetFloat(SC_VARIABLE_M) * 1e6;
    const double n2 = combination.GetFloat(SC_VARIABLE_N) * 1e3;
    const double share = combination.GetFloat(SC_LONG_TERM_SHARE);
    const double crackLoad = combination.GetFloat(SC_CRACK_LOAD);
    const double h = geometry->GetHeight();

    int side = 0;
    GetTensionBars(combination, side);
    const bool topInTension = side == 1;
    // The cover factor from the cover of the stirrups (of the only stirrup
    // record); without it the widths are taken as they are.
    const double stirrupCover = m_activeStirrups ? m_activeStirrups->StirrupCover() : 0.0;
    float allowed = 0.0f;
    float cover = 0.0f;
    float kt = 0.0f;
    float kb = 0.0f;
    material->GetCoverData(allowed, cover, kt, kb);
    // The factor has a floor of 0.7 but no ceiling: 25 over 50 gives 0.7, and 35 over 25 gives
    // 1.4. A stirrup cover of up to 1 counts as unknown.
    const double kc = stirrupCover <= 1.0 ? kUnknownCoverFactor : std::max(0.7, cover / stirrupCover);

    // The stress at the tension face of the uncracked section, with the
    // axial force at the centroid of the concrete.
    double it = 0.0;
    double zt = 0.0;
    double at = 0.0;
    TransformedProperties(it, zt, at);
    const double zc = geometry->GetCentroidHeight();
    const double n = n1 + n2;
    // A height of 300 gives 1.2; from 500 upwards the factor is 1.
    const double kh = std::max(1.0, 1.5 - h / 1000.0);
    const double faceDistance = topInTension ? h - zt : zt;
    // The force acts at the concrete centroid, but the transformed properties refer to zt, so the
    // offset between them adds a moment.
    const double moment = m1 + m2 + n * (zt - zc);
    // An axial tension is multiplied by kh, which cancels the size gain in the limit below for
    // that part of the stress.
    const double stress = (n > 0.0 ? kh : 1.0) * n / at + std::fabs(moment) * faceDistance / it;
    if (material->GetFloat(BM_FTN) * kh / kt > stress) {
        for (const int field : {SW_SPACING, SW_MEAN_WIDTH, SW_WIDTH, SW_ALLOWED_WIDTH, SW_COVER_FACTOR, SW_SHRINKAGE})
            result.SetFloat(FLT_MAX, QV_CHANGE_POST_HOOK, nullptr, field);
        result.SetFloat(0.0f, QV_CHANGE_POST_HOOK, nullptr, SW_UTILISATION);
        return 0;
    }

    // Cracked: the long-term loads and the share of the short-term loads
    // that forms the cracks, scaled to the cracking stress and as they are.
    const double mLong = m1 + share * m2;
    const double nLong = n1 + share * n2;
    // With share 0.4 and crackLoad 0.7 this is 0.3 / 0.6 = 0.5, so long and short parts sum to 0.4
    // + 0.5 * 0.6 = 0.7 of the variable load. A full share is handled apart to avoid dividing by
    // zero.
    const double h0 = share >= 1.0 ? 1.0 : std::clamp((crackLoad - share) / (1.0 - share), 0.4, 1.0);
    const double mShort = h0 * (1.0 - share) * m2;
    const double nShort = h0 * (1.0 - share) * n2;
    const double plainDistance = topInTension ? h - zc : zc;
    const double plainStress =
        (nLong + nShort) / geometry->GetArea() + std::fabs((mLong + mShort) * plainDistance / geometry->GetInertia());
    const double scale = material->GetFloat(BM_FTK) / plainStress;
    CBTToynQvRec& state = GetStrainState();
    // Loads that must grow to crack the section give a cracking strain not
    // below the strain of the loads themselves, which is where it is taken.
    const bool crackingBelow = scale > 0.0 && scale < 1.0;
    double crackingStrain = 0.0;
    if (crackingBelow) {
        if (int status = SolveColumnStrainState(false, false, scale * mLong, scale * nLong, scale * mShort,
                                                scale * nShort, m_creep, true))
            return status;
        // Read before the next solve, which overwrites the same strain state.
        crackingStrain = state.TensionSteelStrain(false);
    }
    // The solve for the unscaled loads must come last, because CrackWidth and FindCrackZone read
    // their strains from this state.
    if (int status = SolveColumnStrainState(false, false, mLong, nLong, mShort, nShort, m_creep, true))
        return status;
    const double steelStrain = state.TensionSteelStrain(false);
    crackingStrain = crackingBelow ? std::min(crackingStrain, steelStrain) : steelStrain;

    // Despite its name, CrackWidth returns the crack spacing; the width is formed from it below.
    const double spacing = CrackWidth(side, kb);
    const double shrinkage = ShrinkageStrain();
    // Strains of 0.0015 and 0.0005 with a shrinkage of -0.0003 give 0.0016, and a spacing of 200
    // then gives 0.32.
    const double mean = (steelStrain - 0.4 * crackingStrain - shrinkage) * spacing;
    const double width = mean * kc;
    const double util = UtilizationRatio(width, allowed, 1);
    if (util > 1.0)
        WarnOnce(CW_CRACKS);
    const std::pair<int, double> values[] = {{SW_SPACING, spacing},     {SW_MEAN_WIDTH, mean},
                                             {SW_UTILISATION, util},    {SW_WIDTH, width},
                                             {SW_COVER_FACTOR, kc},     {SW_ALLOWED_WIDTH, allowed},
                                             {SW_SHRINKAGE, shrinkage * 1000.0}};
    for (const auto& [field, value] : values)
        result.SetFloat(Stored(value), QV_CHANGE_POST_HOOK, nullptr, field);
    return 0;
}

int CBSoyleTverr::CheckCrackWidths(CQvRecord* key, int mode)
{
    for (CTRisSSnittRec* combination : CrackRange(key, mode)) {
        CBTRisSResult* result = combination->GetResult();
        if (!result)
            continue;
        if (const int status = CrackCheck(*combination, *result))
            return EndRunWith(static_cast<UINT>(status));
    }
    return 1;
}

int CBSoyleTverr::CheckCracks(CQvRecord* key, int mode)
{
    return CheckCrackWidths(key, mode);
}

double CBSoyleTverr::CrackWidth(int side, double kb)
{
    CrackZone zone;
    if (!FindCrackZone(side, zone))
        return 0.0;
    double effectiveArea = 0.0;
    double bond = 0.0;
    EffectiveTensionArea(zone, effectiveArea, bond);
    const CBTToynQvRec& state = GetStrainState();
    double k = 1.0;
    if (!zone.wholly) {
        const double inward = zone.face > 0.0 ? -zone.depth : zone.depth;
        const double atFace = state.StrainAt(zone.face, true);
        const double inside = state.StrainAt(zone.face + inward, true);
        // Mean strain over the zone relative to the face: 0.5 when the strain falls to zero at the
        // inner end, 1 when it is uniform.
        k = atFace != 0.0 ? (1.0 + inside / atFace) / 2.0 : 1.0;
    }
    // Without bars in the tension zone the spacing is bounded by the zone.
    double spacing = bond > 0.0 ? 1.7 * (zone.cover + k * kb * effectiveArea / bond) : 2.0 * zone.x;
    spacing = std::min(spacing, 2.0 * zone.x);
    // The lower bound is applied after the cap of 2 * x, so it wins if they conflict. It holds
    // when the bars lie inside the tension zone.
    return zone.a < zone.x ? std::max(spacing, 2.5 * zone.cover) : std::max(spacing, 0.0);
}

bool CBSoyleTverr::FindCrackZone(int side, CrackZone& zone)
{
    CBetTGQvRec* geometry = GetGeometry();
    zone.bars = CrackBars(side);
    if (!geometry || !zone.bars)
        return false;
    const double h = geometry->GetHeight();
    zone.cover = zone.bars->SmallestCover();
    if (auto* first = dynamic_cast<CBTArmSQvRec*>(zone.bars->GetAt(0)))
        zone.diameter = first->EquivalentBundleDiameter();
    zone.a = zone.cover + zone.diameter / 2.0;
    // A height above zero doubles as the flag for the top face, here and in CrackWidth.
    zone.face = TensionFaceHeight(side);
    const CBTToynQvRec& state = GetStrainState();
    const bool topFace = zone.face > 0.0;
    const double steel = state.StrainAt(topFace ? h - zone.a : zone.a, true);
    const double compression = state.StrainAt(topFace ? 0.0 : h, true);
    if (std::fabs(steel - compression) <= kTiny) {
        zone.x = h;
        zone.wholly = true;
    } else {
        // Linear interpolation to zero strain, measured from the tension face: h = 500, a = 50,
        // steel 0.002 and compression -0.001 give 50 + 450 * 2 / 3 = 350. Equal strains are
        // handled above, as the divisor would vanish.
        zone.x = zone.a + (h - zone.a) * steel / (steel - compression);
        zone.wholly = compression >= 0.0;
    }
    // Comes last because EffectiveZoneDepth reads x from the zone.
    zone.depth = EffectiveZoneDepth(side, zone);
    return true;
}

double CBSoyleTverr::TensionFaceHeight(int side) const
{
    CBetTGQvRec* geometry = GetGeometry();
    return side == 1 && geometry ? geometry->GetHeight() : 0.0;
}

// With no bars returned, FindCrackZone gives false and CrackWidth a spacing of zero.
CBTArmStrekk* CBSoyleTverr::CrackBars(int) const
{
    return nullptr;
}

double CBSoyleTverr::EffectiveZoneDepth(int, const CrackZone& zone)
{
    return zone.x;
}

// A bond of zero sends CrackWidth to the bound of 2 * x instead of a division.
void CBSoyleTverr::EffectiveTensionArea(const CrackZone&, double& area, double& bond)
{
    area = 0.0;
    bond = 0.0;
}
