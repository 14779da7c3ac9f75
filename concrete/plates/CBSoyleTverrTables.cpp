// The N-M interaction diagram and the table of cracked stiffnesses of a
// column section, swept over axial force and moment with the design engine.
#include "concrete/plates/CBSoyleTverr.h"

#include "concrete/members/ConcreteRunServices.h"
#include "concrete/plates/CBNMResult.h"
#include "concrete/plates/CBStiResult.h"

#include <cmath>

namespace {

// Points of the diagram from the axial capacity to pure bending, per
// direction.
constexpr int kDiagramPoints = 21;
// The moment and axial force at which the axial capacity is looked for,
// N mm.
constexpr double kAxialCapacityMoment = 1.0;
// The load factor between the capacity and the characteristic loads of the
// stiffness table.
constexpr double kLoadFactor = 1.4;
// This is 1 / kLoadFactor in single precision; change the two together.
constexpr float kCharacteristicShare = 0.71428573f;
// The highest axial force of the stiffness table, N.
constexpr double kHighestAxial = 1.0;
constexpr double kEndTolerance = 1e-6;

// The list makes the record itself when it is handed null. The answer is null if nothing was added
// or the new record is of another type.
template <class Record>
Record* Append(CQvRecordList& list)
{
    const POSITION pos = list.AddTail(nullptr);
    return pos ? dynamic_cast<Record*>(list.GetRecordAt(pos)) : nullptr;
}

} // namespace

// The creep is reduced by the share from the run services, when they supply one: creep 2.5 with
// share 0.6 gives 1.5. Otherwise the full creep is used.
double CBSoyleTverr::TableCreep() const
{
    float share = 0.0f;
    float crackLoad = 0.0f;
    IConcreteRunServices* services = ConcreteRunServicesOf(this);
    if (services && services->GetCrackLoadFactors(share, crackLoad))
        return m_creep * share;
    return m_creep;
}

// Compression is negative, so the larger value is the weaker capacity: -2000 kN and -1800 kN give
// -1800 kN. The sign of the tiny moment decides which way the eccentricities act, which matters
// only when the faces differ.
bool CBSoyleTverr::TableAxialCapacity(double creep, double& nmax)
{
    if (FindAxialCapacity(creep, kAxialCapacityMoment, nmax)) {
        GetStrainState().FreeBuffers();
        return false;
    }
    if (HasUnequalFaces()) {
        double other = 0.0;
        if (FindAxialCapacity(creep, -kAxialCapacityMoment, other)) {
            GetStrainState().FreeBuffers();
            return false;
        }
        nmax = std::max(nmax, other);
    }
    return true;
}

// The moment search can fail right at the axial capacity, where little or no moment is left. There
// the near-zero moment used to find that capacity is solved instead, so the diagram still gets its
// end point.
int CBSoyleTverr::DiagramMoment(double creep, double n, bool atCapacity, int direction, double& m)
{
    int status = FindMomentCapacity(creep, n, direction, m);
    if (status && atCapacity) {
        GetStrainState().FreeBuffers();
        m = direction * kAxialCapacityMoment;
        status = SolveColumnStrainState(true, true, m, n, 0.0, 0.0, creep, true);
    }
    if (status)
        GetStrainState().FreeBuffers();
    return status;
}

int CBSoyleTverr::ComputeInteractionDiagram()
{
    if (!m_interaction)
        return 0;
    const double creep = TableCreep();
    double nmax = 0.0;
    if (!TableAxialCapacity(creep, nmax))
        return 0;
    // Old points are cleared only once a capacity is known, so an earlier failure leaves the
    // previous diagram in place.
    m_interaction->RemoveAll();
    // Twenty steps of 5 % lead from nmax to about 0: -2000 kN, -1900 kN and so on, down to pure
    // bending at i = 20.
    const double step = 0.05 * nmax;
    for (const int direction : {1, -1}) {
        if (direction < 0 && !HasUnequalFaces())
            break;
        for (int i = 0; i < kDiagramPoints; ++i) {
            const double n = nmax - i * step;
            double m = 0.0;
            if (DiagramMoment(creep, n, i == 0, direction, m))
                continue; // a gap in the diagram
            auto* point = Append<CBNMResult>(*m_interaction);
            if (!point)
                return 0;
            // The values are indexed by field id, so their order must follow the NM_ ids. The
            // eccentricity moments are those left by the last solve, so nothing may be solved
            // between DiagramMoment and here. The reference 0 makes the moment's own sign decide
            // the direction.
            const double values[] = {n / 1000.0,
                                     m / 1e6,
                                     m_ma / 1e6,
                                     m_m2 / 1e6,
                                     ApplyEccentricities(m, 0.0) / 1e6,
                                     std::fabs(GetStrainState().Curvature()) * 1e6};
            for (int field = NM_AXIAL; field <= NM_CURVATURE; ++field)
                point->PutFloat(static_cast<float>(values[field]), field);
        }
    }
    return 1;
}

// Sweeps axial levels and, within each, moments in steps of a fifth of the characteristic
// pure-bending capacity. The limits come from design capacities at 1.4 times the axial force,
// divided by 1.4 again; the strain states themselves are solved at the characteristic loads.
int CBSoyleTverr::ComputeStiffnesses()
{
    if (!m_stiffness)
        return 0;
    const double creep = TableCreep();
    double nmax = 0.0;
    if (!TableAxialCapacity(creep, nmax))
        return 0;
    double m0 = 0.0;
    // A failed search leaves m0 at 0 and so dm at 0. Each level is then skipped, and the result is
    // an empty table with the answer 1.
    if (FindMomentCapacity(creep, 0.0, 1, m0)) {
        GetStrainState().FreeBuffers();
        m0 = 0.0;
    }
    // With nmax = -2800 kN, nk is about -2000 kN and dn -400 kN, which gives six levels from -2000
    // kN to 0.
    const double nk = nmax * kCharacteristicShare;
    const double mk = m0 * kCharacteristicShare;
    const double dn = 0.2 * nk;
    const double dm = 0.2 * mk;
    m_stiffness->RemoveAll();
    CBTToynQvRec& state = GetStrainState();
    for (int level = 0;; ++level) {
        const double n = nk - level * dn;
        // The 1 N margin keeps the last level when rounding puts it just above 0. The test on dn
        // ends the loop when there is no compression step, as n would then never pass the limit.
        if (!(n <= kHighestAxial) || !(dn < 0.0))
            break;
        double upper = 0.0;
        if (FindMomentCapacity(creep, kLoadFactor * n, 1, upper)) {
            state.FreeBuffers();
            upper = 0.0;
        }
        double lower = 0.0;
        // With equal faces the lower limit stays 0 and the moments start there, since negative
        // ones would mirror the positive.
        if (HasUnequalFaces() && FindMomentCapacity(creep, kLoadFactor * n, -1, lower)) {
            state.FreeBuffers();
            lower = 0.0;
        }
        // A dm that is not positive must not reach the inner loop, which ends only by m growing
        // past the last moment.
        if (!(upper > lower) || !(dm > 0.0))
            continue;
        // The last moment of the level is taken when the steps reach it
        // within their rounding.
        const double last = upper / kLoadFactor * (1.0 + kEndTolerance);
        for (int k = 0;; ++k) {
            const double m = lower / kLoadFactor + k * dm;
            if (m > last)
                break;
            // Solved outside design mode, with the long-term load alone and without slenderness,
            // so no eccentricity moment is added and the stiffness belongs to m itself.
            if (SolveColumnStrainState(false, true, m, n, 0.0, 0.0, creep, false)) {
                state.FreeBuffers();
                continue; // a gap in the table
            }
            auto* point = Append<CBStiResult>(*m_stiffness);
            if (!point)
                return 0;
            const double kappa = std::fabs(state.Curvature());
            // Ordered by the SP_ ids, which index the array. A moment of 50e6 N mm at a curvature
            // of 5e-6 per mm gives 1e13 N mm2, stored as 10000 kNm2; zero curvature stores 0 to
            // avoid the division.
            const double values[] = {n / 1000.0,
                                     m / 1e6,
                                     state.TensionSteelStrain(false) * 1000.0,
                                     state.CompressionFaceStrain(false) * 1000.0,
                                     kappa * 1e6,
                                     kappa > 0.0 ? std::fabs(m / kappa) / 1e9 : 0.0};
            for (int field = SP_AXIAL; field <= SP_STIFFNESS; ++field)
                point->PutFloat(static_cast<float>(values[field]), field);
        }
    }
    return 1;
}
