// The stress-strain laws of a concrete material: the concrete curve (a
// linear branch to 0.6 fcn, a curved branch to the peak at the strain eps_co
// and a plateau to the ultimate strain), shifted by creep, and the bilinear
// steel law.
#include "concrete/members/CBMatQvRec.h"

#include "concrete/members/ConcreteStrings.h"

#include <algorithm>
#include <cmath>

namespace {

// Strains this far beyond a limit still count as within it.
constexpr double kStrainTolerance = 1e-7;

} // namespace

// Creep moves the three limit strains by the same amount, further into compression, which is
// negative here. The modulus and m_k are taken after the shift and depend on it. With fcn 25, eck
// 25000 and creep 2 the shift is -0.002, so an m_epsCn of -0.001 becomes -0.003 and m_ec drops
// from 25000 to 8333.
void CBMatQvRec::SetupConcreteCurve(double creep)
{
    const double shift = -creep * m_fcn / m_eck;
    m_epsCn = m_epsCnField / 1000.0 + shift;
    m_epsCo = m_epsCoField / 1000.0 + shift;
    m_epsCu = m_epsCuField / 1000.0 + shift;
    m_ec = -m_fcn / m_epsCn;
    m_k = m_epsCo / m_epsCn;
    m_curveCreep = creep;
}

double CBMatQvRec::ConcreteStress(double strain, double creep, bool design, bool relative, double& refStrain,
                                  double& refStress, int& status)
{
    // The limits stay in the members between calls and are worked out again only for another creep
    // number.
    if (creep != m_curveCreep)
        SetupConcreteCurve(creep);
    status = 0;
    const double gamma = design ? m_gammaC : 1.0;
    if (relative)
        strain -= refStrain;
    double stress = 0.0;
    if (strain > 0.0) {
        stress = 0.0;
    } else if (strain > 0.6 * m_epsCn) {
        stress = m_ec * strain;
    } else if (strain > m_epsCo) {
        if (m_k <= 1.0) {
            // No curved branch: the curve has no peak beyond its linear part.
            stress = std::max(m_ec * strain, -static_cast<double>(m_fcn));
            status = IDS_CM_LIGHTWEIGHT_CLASS;
        } else {
            // The base runs from 0 at 0.6 m_epsCn to 1 at m_epsCo, which joins the branch to -0.6
            // fcn and -fcn without a jump. With m_k 2 and a strain of 1.3 m_epsCn the base is 0.5,
            // the exponent 1.4 and the stress about -0.92 fcn.
            const double base = (0.6 * m_fcn + m_ec * strain) / (m_fcn * (0.6 - m_k));
            const double exponent = (m_k - 0.6) / (m_k - 1.0);
            stress = m_ec * strain + m_fcn * (m_k - 1.0) * std::pow(base, exponent);
        }
    } else {
        stress = -m_fcn;
        if (strain <= m_epsCu - kStrainTolerance)
            status = IDS_CM_CONCRETE_STRAIN;
    }
    const double designStress = stress / gamma;
    if (relative)
        return designStress - refStress;
    // A call that is not relative leaves the reference for later relative ones; its strain comes
    // from the stress before the division by gamma.
    refStress = designStress;
    refStrain = creep * stress / m_eck;
    return designStress;
}

// Takes no creep number: it uses the curve that SetupConcreteCurve, reached through
// ConcreteStress, last left in the members.
double CBMatQvRec::ConcreteTangent(double strain, bool design, bool relative, double refStrain, int& status) const
{
    status = 0;
    const double gamma = design ? m_gammaC : 1.0;
    if (relative)
        strain -= refStrain;
    if (strain > 0.0)
        return 0.0;
    if (strain > 0.6 * m_epsCn)
        return m_ec / gamma;
    if (strain > m_epsCo) {
        if (m_k <= 1.0) {
            status = IDS_CM_LIGHTWEIGHT_CLASS;
            return m_ec * strain > -m_fcn ? m_ec / gamma : 0.0;
        }
        const double base = (0.6 - strain / m_epsCn) / (0.6 - m_k);
        // The derivative of the curved branch in ConcreteStress, falling from the full modulus at
        // 0.6 m_epsCn to zero at the peak.
        return (1.0 - std::pow(base, 0.4 / (m_k - 1.0))) * m_ec / gamma;
    }
    if (strain <= m_epsCu - kStrainTolerance)
        status = IDS_CM_CONCRETE_STRAIN;
    return 0.0;
}

double CBMatQvRec::SteelStress(double strain, bool design, int& status) const
{
    status = 0;
    const double gamma = design ? m_gammaS : 1.0;
    // Gamma divides the slope as well as the yield stress, so the yield strain is the same for
    // design: 500 / 200000 = 0.0025.
    const double yieldStrain = m_fsk / m_es;
    const double ultimate = m_epsSu / 1000.0;
    if (std::fabs(strain) > ultimate + kStrainTolerance) {
        status = IDS_CM_STEEL_STRAIN;
        return (strain < 0.0 ? -m_fsk : m_fsk) / gamma;
    }
    if (strain > yieldStrain)
        return m_fsk / gamma;
    if (strain < -yieldStrain)
        return -m_fsk / gamma;
    return m_es * strain / gamma;
}

double CBMatQvRec::SteelTangent(double strain, bool design, int& status) const
{
    status = 0;
    const double gamma = design ? m_gammaS : 1.0;
    if (std::fabs(strain) > m_epsSu / 1000.0 + kStrainTolerance) {
        status = IDS_CM_STEEL_STRAIN;
        return 0.0;
    }
    if (std::fabs(strain) > m_fsk / m_es)
        return 0.0;
    return m_es / gamma;
}
