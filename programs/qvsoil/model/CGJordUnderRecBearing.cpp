// The bearing capacity of the foundation soil and its checks of a factor
// set against the combination's stability result.
#include "programs/qvsoil/model/CGJordUnderRec.h"

#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// The iteration for N-gamma converges in a few rounds wherever it
// converges at all.
constexpr int kMostRounds = 100;
// Below this roughness BearingFactors takes g as 0, because its quotient would be 0 / 0 at f = 0;
// the limit there is 0 as well.
constexpr double kSmallest = 1e-19;

} // namespace

// The base: no check.

int CGJordUnderRec::CheckBearingOneWay(float, float, float, CStabilEnveisRec*, int, UINT& message, double&)
{
    message = 0;
    return 0;
}

int CGJordUnderRec::CheckBearingTwoWay(float, float, float, float, CStabilToveisRec*, int, UINT& message)
{
    message = 0;
    return 0;
}

double CGJordUnderRec::DesignCapacity(float, float, double, double, float, float, double& sliding, UINT&) const
{
    sliding = 0.0;
    return 0.0;
}

// Shared by sand and clay, which differ here only in DesignCapacity. A 1 means either that
// Evaluate was called or that passive was just asked for, so a caller that came with passive at 0
// must look at it before it takes the factor set as evaluated.
int CGJordUnderRec::CheckOneWay(float D, float B, float w, CStabilEnveisRec* result, int kind, UINT& message,
                                double& passive)
{
    message = 0;
    if (!result)
        return 0;
    float B0 = 0.0f, e = 0.0f, V = 0.0f, H = 0.0f;
    if (!result->ComputeEccentricity(B, B0, e, V, H, message))
        return 0;
    // The capacities need a B0 above 0, since sand divides by it. The stability kind computes none
    // and goes on to Evaluate even without an effective width.
    if (B0 <= 0.0f && kind != GT_COMBINATION_STABILITY) {
        message = IDS_GT_OVERTURNING_MOMENT;
        return 0;
    }
    const bool stabilityKind = kind == GT_COMBINATION_STABILITY || kind == GT_COMBINATION_BEARING;
    // This way out skips Evaluate. A later call with a share other than 0 fails the test on
    // passive and is evaluated, so the request is not repeated.
    if (IsWallModel() && stabilityKind && e < -0.001f && passive == 0.0)
        return result->ComputePassiveFraction(B, passive, message) ? 1 : 0;
    double capacity = 0.0;
    double sliding = 0.0;
    if (kind == GT_COMBINATION_BEARING) {
        capacity = DesignCapacity(B0, B, V, H, D, w, sliding, message);
        if (message)
            return 0;
    }
    result->Evaluate(B0, e, m_materialFactor, static_cast<float>(capacity), static_cast<float>(sliding), 0.0f, kind,
                     message);
    return 1;
}

// Sand: drained, with friction, attraction and roughness.

CGSandUnderRec::Factors CGSandUnderRec::BearingFactors(float B0, double V, double H, UINT& message) const
{
    Factors factors;
    message = 0;
    // The material factor divides the tangent, not the angle. T = 0.75 gives s = 0.75 + 1.25 = 2
    // and Kp = 4 below.
    const double T = double(m_friction) / m_materialFactor;
    // V is negative downwards, so -V adds to the attraction over B0. T = 0.5, attraction 10, B0 =
    // 1000 and V = -190 give (10 + 190) * 0.5 = 100 kN per metre; H = 40 then mobilises f = 0.4.
    const double carried = (m_attraction * B0 / 1000.0 - V) * T;
    // A mobilised roughness above 1 has no failure surface.
    const double largest = std::min<double>(m_roughness, 1.0);
    factors.f = carried > 0.0 ? std::fabs(H) / carried : HUGE_VAL;
    // Negated so that a NaN fails too. Without any carrying force f is infinite and ends here as
    // well.
    if (!(factors.f <= largest)) {
        message = IDS_GT_ROUGHNESS;
        return factors;
    }
    const double f = factors.f;
    const double s = T + std::sqrt(1.0 + T * T);
    const double Kp = s * s;
    const double g = f > kSmallest ? (1.0 - std::sqrt(1.0 - f * f)) / f : 0.0;
    const double omega = 2.0 * std::atan(s * g);
    // With T = 0.75, f = 0.6 gives g = 1/3, omega = 1.176 and an Nq of about 13.4, against 42.2
    // without horizontal force.
    factors.Nq = (Kp + 1.0 + (Kp - 1.0) * std::cos(omega)) / 2.0 * std::exp(T * (kPi - omega));
    const double N0 = 2.0 * Kp / (Kp + 1.0) * std::exp(T * (kPi / 2.0 + std::atan(T)));
    const double u = 1.0 - f;
    double X = 2.0 * u * T;
    // X gives F and F gives the next X, until the two differ by at most 0.001. An F of 0 or less,
    // which u / F could not take, and running out of rounds both end in the message after the
    // loop.
    for (int round = 0; round < kMostRounds; ++round) {
        const double F = N0 * (1.0 + T * (X - T)) * std::exp(2.0 * T * std::atan(X - T)) - 1.0;
        if (!(F > 0.0))
            break; // no failure surface of this roughness
        const double next = T * (u + std::sqrt(u / F + u * u));
        if (std::fabs(next - X) <= 0.001) {
            factors.Ngamma = (T + 2.0 * F * next) / (1.0 + (next - T) * (next - T));
            return factors;
        }
        X = next;
    }
    message = IDS_GT_NO_CAPACITY;
    return factors;
}

double CGSandUnderRec::BearingCapacity(float B0, double V, double H, float D, float w, UINT& message) const
{
    const Factors factors = BearingFactors(B0, V, H, message);
    if (message)
        return 0.0;
    double p0 = m_unitWeight * D / 1000.0;
    double gammaE = m_unitWeight;
    // Water above the underside takes 10 kN/m3 off the soil below and 0.01 kN/m2 per mm off the
    // overburden. Water less than B0 below the underside counts in part: unit weight 20, B0 = 1000
    // and w = -500 give 20 - 10 * 0.5 = 15. The weight has no jump at w = 0 or w = -B0.
    if (w > 0.0f) {
        p0 -= 0.01 * w;
        gammaE = m_unitWeight - 10.0;
    } else if (-B0 < w) {
        gammaE = m_unitWeight - 10.0 * (1.0 + w / B0);
    }
    return gammaE * B0 * factors.Ngamma / 2000.0 + (p0 + m_attraction) * factors.Nq - m_attraction;
}

double CGSandUnderRec::DesignCapacity(float B0, float, double V, double H, float D, float w, double& sliding,
                                      UINT& message) const
{
    // Sand reports no sliding capacity, because the roughness test in BearingFactors already holds
    // H against the friction.
    sliding = 0.0;
    return BearingCapacity(B0, V, H, D, w, message);
}

int CGSandUnderRec::CheckBearingOneWay(float D, float B, float w, CStabilEnveisRec* result, int kind, UINT& message,
                                       double& passive)
{
    return CheckOneWay(D, B, w, result, kind, message, passive);
}

int CGSandUnderRec::CheckBearingTwoWay(float D, float Bx, float Bz, float w, CStabilToveisRec* result, int kind,
                                       UINT& message)
{
    message = 0;
    float B0x = 0.0f, ex = 0.0f, V = 0.0f, Hx = 0.0f, B0z = 0.0f, ez = 0.0f, Hz = 0.0f;
    if (!result || !result->ComputeEccentricity(Bx, B0x, ex, V, Hx, message) ||
        !result->ComputeEccentricity(Bz, B0z, ez, Hz, message))
        return 0;
    if ((B0x <= 0.0f || B0z <= 0.0f) && kind != GT_COMBINATION_STABILITY) {
        message = IDS_GT_OVERTURNING_MOMENT;
        return 0;
    }
    const double H = std::hypot(Hx, Hz);
    double qux = 0.0;
    double quz = 0.0;
    if (kind == GT_COMBINATION_BEARING) {
        // Each direction is taken as a strip, with the forces per metre of the other effective
        // width. The horizontal force is the resultant, but at most sqrt(2) times the strip's own
        // component: Hx = 30 and Hz = 40 give 42.4 for x and 50 for z.
        qux = BearingCapacity(B0x, 1000.0 * V / B0z, 1000.0 * std::min(H, std::sqrt(2.0) * std::fabs(Hx)) / B0z, D,
                              w, message);
        // BearingCapacity clears the message when it starts, so a second call after a failure
        // would lose the reason.
        if (!message)
            quz = BearingCapacity(B0z, 1000.0 * V / B0x, 1000.0 * std::min(H, std::sqrt(2.0) * std::fabs(Hz)) / B0x,
                                  D, w, message);
        if (message)
            return 0;
    }
    result->Evaluate(B0x, B0z, ex, ez, m_materialFactor, static_cast<float>(qux), static_cast<float>(quz), 0.0f, kind,
                     message);
    return 1;
}

// Clay: undrained.

double CGLeireUnderRec::BearingCapacity(double H, float D, float L, double& sliding, UINT& message) const
{
    message = 0;
    const double sud = double(m_shearStrength) / m_materialFactor;
    sliding = sud * L / 1000.0;
    // The share of the sliding capacity that H uses. With sud = 50, L = 2000 and H = 60, sliding
    // is 100, m = 0.6, y = 1/3 and the factor on sud is 4.30, about 215 kN/m2 before the
    // overburden. Above 1 the root would be imaginary, so y stays at 1 and the factor at 1 + pi /
    // 2.
    const double m = L > 0.0f ? std::fabs(H) * 1000.0 / (sud * L) : HUGE_VAL;
    double y = 0.0;
    if (m > 1.0)
        y = 1.0;
    else if (m > 0.0)
        y = (1.0 - std::sqrt(1.0 - m * m)) / m;
    const double omega = 2.0 * std::atan(y);
    return sud * (1.0 + kPi - omega + std::cos(omega)) + m_unitWeight * D / 1000.0;
}

double CGLeireUnderRec::DesignCapacity(float, float B, double, double H, float D, float, double& sliding,
                                       UINT& message) const
{
    // The full width: clay takes the load on the whole base.
    return BearingCapacity(H, D, B, sliding, message);
}

int CGLeireUnderRec::CheckBearingOneWay(float D, float B, float w, CStabilEnveisRec* result, int kind,
                                        UINT& message, double& passive)
{
    return CheckOneWay(D, B, w, result, kind, message, passive);
}

int CGLeireUnderRec::CheckBearingTwoWay(float D, float Bx, float Bz, float, CStabilToveisRec* result, int kind,
                                        UINT& message)
{
    message = 0;
    float B0x = 0.0f, ex = 0.0f, V = 0.0f, Hx = 0.0f, B0z = 0.0f, ez = 0.0f, Hz = 0.0f;
    if (!result || !result->ComputeEccentricity(Bx, B0x, ex, V, Hx, message) ||
        !result->ComputeEccentricity(Bz, B0z, ez, Hz, message))
        return 0;
    if ((B0x <= 0.0f || B0z <= 0.0f) && kind != GT_COMBINATION_STABILITY) {
        message = IDS_GT_OVERTURNING_MOMENT;
        return 0;
    }
    double capacity = 0.0;
    double sliding = 0.0;
    if (kind == GT_COMBINATION_BEARING) {
        capacity = BearingCapacity(1000.0 * std::hypot(Hx, Hz) / Bz, D, Bx, sliding, message);
        // Replaces the figure per metre from BearingCapacity by the force on the whole base in kN:
        // 50 * 2000 * 1500 / 1e6 = 150.
        sliding = double(m_shearStrength) / m_materialFactor * Bx * Bz / 1e6;
    }
    result->Evaluate(B0x, B0z, ex, ez, m_materialFactor, static_cast<float>(capacity), static_cast<float>(capacity),
                     static_cast<float>(sliding), kind, message);
    return 1;
}

// Rock: overturning, with the anchor it needs.

int CGFjellUnderRec::CheckBearingOneWay(float, float B, float, CStabilEnveisRec* result, int kind, UINT& message,
                                        double&)
{
    message = 0;
    if (kind == GT_COMBINATION_BEARING || !result)
        return 0;
    // The anchor sits 100 mm inside the back end of the base: a narrower
    // base has no lever for it.
    if (B <= 100.0f) {
        message = IDS_GT_OVERTURNING_MOMENT;
        return 0;
    }
    const double lever = B / 1000.0 - 0.1;
    double overturning = 0.0;
    double stabilising = 0.0;
    // Read before the anchor is added, or the anchor would count in its own requirement.
    result->GetMomentSums(overturning, stabilising);
    // The stabilising sum counts with the opposite sign, so this is the moment still lacking over
    // the lever. Factor 1.5, sums of 100 and -120 and B = 1100 give (150 - 120) / 1.0 = 30 kN; a
    // surplus comes out negative and needs no anchor.
    double anchor = (m_materialFactor * overturning + stabilising) / lever;
    if (!(anchor > 0.0))
        anchor = 0.0;
    const StabilityLoad load = {0.0, -lever * anchor, 0.0, 0.0, -anchor, 0.0};
    if (anchor > 0.0)
        result->AddLoad(load, 1.0);
    float B0 = 0.0f, e = 0.0f, V = 0.0f, H = 0.0f;
    const bool ok = result->ComputeEccentricity(B, B0, e, V, H, message);
    if (ok)
        result->Evaluate(B0, e, m_materialFactor, -1.0f, 0.0f, static_cast<float>(anchor), kind, message);
    // The sums are the combination's again, whatever the outcome.
    if (anchor > 0.0)
        result->AddLoad(load, -1.0);
    return ok ? 1 : 0;
}
