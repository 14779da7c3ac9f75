// The engine of the column section: the additional eccentricity, the
// slenderness, the second-order moment, the strain state under long-term
// and short-term loads, and the capacities for a given axial force or
// moment. Forces in N, moments in N mm.
#include "concrete/plates/CBSoyleTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/PlateStrings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTiny = 1e-19;
// The smallest additional eccentricity, mm.
constexpr double kSmallestEccentricity = 20.0;
// Slender above this load-dependent slenderness; the message above the
// second.
constexpr double kSlender = 10.0;
constexpr double kTooSlender = 45.0;
constexpr double kGeometricLimit = 80.0;
// The relative change of the second-order moment at which its iteration
// stops, and the rounds it may take at most.
constexpr double kSecondOrderChange = 0.005;
constexpr int kMostSecondOrderRounds = 100;
// The capacity searches: the relative step at which they stop and the
// smallest moment (N mm) and axial force (N) they look for.
constexpr double kSearchStep = 0.005;
constexpr double kSmallestMoment = 400000.0;
constexpr double kSmallestAxial = 400.0;

} // namespace

// The additional eccentricity and the slenderness.

void CBSoyleTverr::ComputeAdditionalEccentricity(double n)
{
    CBetTGQvRec* geometry = GetGeometry();
    if (m_le > 0.0 && n <= 0.0 && geometry) {
        const double ea = std::max({geometry->GetHeight() / 30.0, m_le / 300.0, kSmallestEccentricity});
        m_ma = -n * ea;
    } else {
        m_ma = 0.0;
    }
}

double CBSoyleTverr::ApplyEccentricities(double m, double reference) const
{
    const double sign = std::fabs(reference) >= 1.0 ? reference : m;
    return sign > 0.0 ? m + m_ma + m_m2 : m - m_ma - m_m2;
}

void CBSoyleTverr::SlendernessOf(double n, double barArea, double& lambda, double& loadLambda) const
{
    lambda = 0.0;
    loadLambda = 0.0;
    CBetTGQvRec* geometry = GetGeometry();
    const CBMatQvRec* material = GetMaterial();
    if (!geometry || !material || !(geometry->GetArea() > 0.0) || !(geometry->GetInertia() > 0.0))
        return;
    const double area = geometry->GetArea();
    const double nc = area * material->GetFloat(BM_FCN) / material->GetFloat(BM_GAMMA_C);
    const double f = 4.0 * material->GetFloat(BM_FSK) * barArea / (material->GetFloat(BM_GAMMA_S) * nc) + 1.0;
    lambda = m_le / std::sqrt(geometry->GetInertia() / area);
    loadLambda = n < 0.0 ? lambda * std::sqrt(-n / nc / f) : 0.0;
}

bool CBSoyleTverr::CheckSlenderness(double n, double barArea, bool report, int& message) const
{
    message = 0;
    if (n >= 0.0)
        return false;
    double lambda = 0.0;
    double loadLambda = 0.0;
    SlendernessOf(n, barArea, lambda, loadLambda);
    if (report) {
        const CBMatQvRec* material = GetMaterial();
        CBetTGQvRec* geometry = GetGeometry();
        const double nc = material && geometry
                              ? geometry->GetArea() * material->GetFloat(BM_FCN) / material->GetFloat(BM_GAMMA_C)
                              : 0.0;
        const double f = nc > 0.0 ? 4.0 * material->GetFloat(BM_FSK) * barArea /
                                            (material->GetFloat(BM_GAMMA_S) * nc) +
                                        1.0
                                  : 1.0;
        if (loadLambda > kTooSlender)
            message = IDS_CP_LOAD_SLENDERNESS;
        else if (lambda > kGeometricLimit * std::sqrt(f))
            message = IDS_CP_GEOMETRIC_SLENDERNESS;
    }
    return loadLambda > kSlender;
}

int CBSoyleTverr::UpdateSlenderness(double n, bool report)
{
    int message = 0;
    m_slender = CheckSlenderness(n, ActiveBarArea(), report, message);
    return report ? message : 0;
}

void CBSoyleTverr::ComputeSecondOrderMoment(double n, int stage)
{
    if (!m_slender) {
        if (stage == 0)
            m_m2Long = 0.0;
        return;
    }
    const double factor = 0.1 * m_le * m_le;
    const double kappa = std::fabs(GetStrainState().Curvature());
    m_m2 = factor * kappa * -n;
    if (stage == 0) {
        m_kappa0 = kappa;
        m_n0 = n;
        m_m2Long = m_m2;
    } else if (stage == 1) {
        // The curvature that the short-term loads add acts on the long-term
        // axial force too.
        const double increment = factor * (kappa - m_kappa0) * m_n0;
        if (increment < 0.0)
            m_m2 -= increment;
    }
}

// The strain state.

int CBSoyleTverr::SetupStrainState(bool design, double mLong, double nLong, double mShort, double creep,
                                   double shrinkage)
{
    // The strain state measures heights from the bottom face, so that its
    // moment is positive with the top in tension: it takes the moments
    // negated. It puts the tension at the top when load1 + 0.6 load3 is
    // above 0, which the third load chooses here: the top is in tension
    // when mLong + 0.6 mShort is not above 0.
    const double load1 = -mLong;
    const bool topInTension = !(mLong + 0.6 * mShort > 0.0);
    const double load3 = (topInTension ? 1.0 : -1.0) * (std::fabs(load1) + 1.0) / 0.6;
    return GetStrainState().Setup(GetMaterial(), GetGeometry(), GetEngineBottomList(), GetEngineTopList(), false,
                                  design, load1, nLong, creep, shrinkage, TM_ELASTIC, load3);
}

void CBSoyleTverr::InternalForces(double& m, double& n)
{
    double engineMoment = 0.0;
    GetStrainState().IntegrateForces(engineMoment, n);
    m = -engineMoment;
}

int CBSoyleTverr::IterateSecondOrder(double m, double n, double reference, int stage)
{
    CBTToynQvRec& state = GetStrainState();
    for (int round = 0;; ++round) {
        if (int status = state.IterateLoad(-ApplyEccentricities(m, reference), n, false))
            return status;
        const double before = m_m2;
        ComputeSecondOrderMoment(n, stage);
        const double sum = std::fabs(before) + std::fabs(m_m2);
        if (sum < kTiny || std::fabs(before - m_m2) / sum <= kSecondOrderChange)
            return 0;
        if (round >= kMostSecondOrderRounds)
            return IDS_CM_NO_CONVERGENCE;
    }
}

int CBSoyleTverr::SolveColumnStrainState(bool ulsMode, bool longOnly, double mLong, double nLong, double mShort,
                                         double nShort, double creep, bool withSlenderness)
{
    const double shrinkage = ShrinkageStrain();
    const double mTotal = mLong + mShort;
    if (withSlenderness) {
        UpdateSlenderness(nLong + nShort, false);
        ComputeAdditionalEccentricity(nLong);
    } else {
        m_slender = false;
        m_ma = 0.0;
    }
    m_m2 = 0.0;
    if (int status = SetupStrainState(ulsMode, mLong, nLong, mShort, creep, shrinkage))
        return status;
    if (int status = IterateSecondOrder(mLong, nLong, mTotal, 0))
        return status;
    CBTToynQvRec& state = GetStrainState();
    if (!longOnly) {
        // The short-term loads on the long-term state, without creep and
        // with the shrinkage there is.
        state.SetState(true, -mShort, nShort, 0.0, shrinkage, TM_NONE);
        ComputeAdditionalEccentricity(nShort);
        m_m2 = 0.0;
        if (int status = IterateSecondOrder(mShort, nShort, mTotal, 1))
            return status;
    }
    state.FreeBuffers();
    return 0;
}

// The capacities for a given axial force or moment: the one unknown grows
// while the section carries it, and is halved back and forth once it has
// failed.

int CBSoyleTverr::FindMomentCapacity(double creep, double n, int direction, double& m)
{
    CBetTGQvRec* geometry = GetGeometry();
    const CBMatQvRec* material = GetMaterial();
    if (!geometry || !material || !(geometry->GetCentroidHeight() > 0.0))
        return IDS_CM_NO_TENSION_BARS;
    const double fcd = material->GetFloat(BM_FCN) / material->GetFloat(BM_GAMMA_C);
    m = direction * geometry->GetInertia() * fcd / geometry->GetCentroidHeight();
    double step = m / 2.0;
    bool halving = false;
    int status = 0;
    do {
        status = SolveColumnStrainState(true, true, m, n, 0.0, 0.0, creep, true);
        if (status) {
            GetStrainState().FreeBuffers();
            m -= step;
            halving = true;
            step /= 2.0;
        } else {
            m += step;
            if (halving)
                step /= 2.0;
        }
    } while (std::fabs(m) > kSmallestMoment && (std::fabs(step) > kSearchStep * std::fabs(m) || status));
    return status;
}

int CBSoyleTverr::FindAxialCapacity(double creep, double m, double& n)
{
    CBetTGQvRec* geometry = GetGeometry();
    const CBMatQvRec* material = GetMaterial();
    if (!geometry || !material)
        return IDS_CM_NO_TENSION_BARS;
    const double fcd = material->GetFloat(BM_FCN) / material->GetFloat(BM_GAMMA_C);
    n = -geometry->GetArea() * fcd;
    double step = n / 2.0;
    bool halving = false;
    int status = 0;
    double carried = 0.0;
    do {
        status = SolveColumnStrainState(true, true, m, n, 0.0, 0.0, creep, true);
        if (status) {
            GetStrainState().FreeBuffers();
            n -= step;
            halving = true;
            step /= 2.0;
        } else {
            carried = n;
            n += step;
            if (halving)
                step /= 2.0;
        }
    } while (std::fabs(n) > kSmallestAxial && (std::fabs(step) > kSearchStep * std::fabs(n) || status));
    // The capacity is the largest force the section was seen to carry, not
    // the next trial beyond it, which it need not carry.
    if (!status)
        n = carried;
    return status;
}
