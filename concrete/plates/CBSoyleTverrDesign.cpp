// The capacity check and the design of the longitudinal bars of a column
// section over its capacity combinations.
#include "concrete/plates/CBSoyleTverr.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/CBTKapSResult.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/PlateStrings.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr double kTiny = 1e-19;
// The utilisation search stops when a step changes it by no more than this.
constexpr double kUtilisationStep = 0.01;
// The solves the utilisation search may take at most: loads that no scale
// lets the section carry end it with the answer of the last solve.
constexpr int kMostUtilisationSolves = 1000;
// Loads of opposite signs: each above this (N, N mm) and less than twice
// the other.
constexpr double kSignificant = 0.1;
// Messages from this id on, but for 20042, are warnings of a capacity run.
constexpr UINT kFirstWarning = 20040;
constexpr UINT kWarningFlags = 64;

// Whether the two values count as of opposite signs.
bool Opposite(double a, double b)
{
    return a * b < 0.0 && std::fabs(a) > kSignificant && std::fabs(b) > kSignificant &&
           std::fabs(a) < 2.0 * std::fabs(b) && std::fabs(b) < 2.0 * std::fabs(a);
}

bool IsRunError(int status)
{
    return status != 0 && (static_cast<UINT>(status) < kFirstWarning ||
                           static_cast<UINT>(status) == IDS_CM_SMALL_FORCE_NO_CONVERGENCE);
}

} // namespace

void CBSoyleTverr::WarnOppositeSigns(const ColumnLoads& loads)
{
    if (m_warnedSigns)
        return;
    if (!Opposite(loads.mShort, loads.mLong) && !Opposite(loads.nShort, loads.nLong))
        return;
    TellUser(LoadStringText(IDS_CP_OPPOSITE_SIGNS), MB_OK | MB_ICONWARNING);
    m_warnedSigns = true;
}

int CBSoyleTverr::FindUtilisation(const ColumnLoads& loads, double& lambda)
{
    const CBMatQvRec* material = GetMaterial();
    const double shrinkage = ShrinkageStrain();
    const double yieldStrain = material ? material->GetFloat(BM_FSK) / material->GetFloat(BM_ES) : 0.0;
    CBTToynQvRec& state = GetStrainState();
    const auto solve = [&](double scale) {
        return SolveColumnStrainState(true, false, loads.mLong / scale, loads.nLong / scale, loads.mShort / scale,
                                      loads.nShort / scale, m_creep, true);
    };
    lambda = 1.0;
    double step = 1.0;
    bool halving = false;
    int status = solve(lambda);
    for (int solves = 1; status != IDS_CM_NO_TENSION_BARS; ++solves) {
        const double previous = lambda;
        if (status) {
            const double face = state.CompressionFaceStrain(false);
            const double steel = state.TensionSteelStrain(false);
            state.FreeBuffers();
            const bool modest = face > shrinkage && face < yieldStrain && steel > shrinkage && steel < yieldStrain;
            if (modest && (status == IDS_CM_YIELDING_SECTION || status == IDS_CM_NO_CONVERGENCE))
                return IDS_CM_SMALL_FORCE_NO_CONVERGENCE;
            if (halving)
                step /= 2.0;
            lambda += step;
        } else {
            step /= 2.0;
            halving = true;
            lambda -= step;
        }
        if (!status && std::fabs(lambda - previous) <= kUtilisationStep)
            return 0;
        // A failure that no scale of the loads removes (bars outside the
        // section, say) would scale them down for ever.
        if (solves >= kMostUtilisationSolves)
            return status;
        status = solve(lambda);
    }
    return status;
}

int CBSoyleTverr::CalculateCapacity(CTKapSSnittRec& combination, CBTKapSResult& result)
{
    const ColumnLoads loads = ColumnLoads::Of(combination);
    WarnOppositeSigns(loads);
    double lambda = 1.0;
    if (int status = FindUtilisation(loads, lambda))
        return status;
    const double nTotal = loads.nLong + loads.nShort;
    int status = 0;
    if (lambda <= 1.0) {
        status = SolveColumnStrainState(true, false, loads.mLong, loads.nLong, loads.mShort, loads.nShort, m_creep,
                                        true);
        if (status)
            return status;
        ComputeAdditionalEccentricity(nTotal);
        const CBTToynQvRec& state = GetStrainState();
        result.PutFloat(static_cast<float>(m_ma / 1e6), SR_ECCENTRICITY_M);
        result.PutFloat(static_cast<float>((m_m2Long + m_m2) / 1e6), SR_SECOND_ORDER_M);
        result.PutFloat(static_cast<float>(lambda), SR_UTILISATION);
        result.PutFloat(static_cast<float>(state.TensionSteelStrain(false) * 1000.0), SR_STEEL_STRAIN);
        result.SetFloat(static_cast<float>(state.CompressionFaceStrain(false) * 1000.0), QV_CHANGE_POST_HOOK,
                        nullptr, SR_CONCRETE_STRAIN);
        status = UpdateSlenderness(nTotal, true);
    } else {
        WarnOnce(CW_MOMENT);
        for (const int field : {SR_ECCENTRICITY_M, SR_SECOND_ORDER_M, SR_STEEL_STRAIN, SR_CONCRETE_STRAIN})
            result.PutFloat(FLT_MAX, field);
        result.PutFloat(static_cast<float>(lambda), SR_UTILISATION);
    }
    if (HasUnequalFaces())
        CheckUnequalFaces(loads.mShort + loads.mLong);
    return status;
}

int CBSoyleTverr::CheckCapacities(CQvRecord* key, int mode)
{
    for (CTKapSSnittRec* combination : CapacityRange(key, mode)) {
        CBTKapSResult* result = combination->GetResult();
        if (!result)
            continue;
        const int status = CalculateCapacity(*combination, *result);
        if (IsRunError(status))
            return EndRunWith(static_cast<UINT>(status));
        if (status)
            ReportReinforcement(static_cast<UINT>(status), kWarningFlags);
    }
    return 1;
}

int CBSoyleTverr::CheckCapacity(CQvRecord* key, int mode)
{
    return CheckCapacities(key, mode);
}

// The required longitudinal bars.

int CBSoyleTverr::FindTensionFaces()
{
    CBetTGQvRec* geometry = GetGeometry();
    const double h = geometry ? geometry->GetHeight() : 0.0;
    if (!(h > 0.0))
        return 0;
    bool face1 = false;
    bool face2 = false;
    for (CTKapSSnittRec* combination : CapacityRange(nullptr, 0)) {
        const double n = static_cast<double>(combination->GetFloat(SC_PERMANENT_N)) + combination->GetFloat(SC_VARIABLE_N);
        const double m = 6.0 *
                         (static_cast<double>(combination->GetFloat(SC_PERMANENT_M)) +
                          combination->GetFloat(SC_VARIABLE_M)) /
                         h * 1000.0;
        face1 = face1 || n - m > -kTiny;
        face2 = face2 || n + m > -kTiny;
    }
    return (face1 ? 1 : 0) + (face2 ? 2 : 0);
}

int CBSoyleTverr::FindRequiredReinforcement(CTKapSSnittRec& combination)
{
    const ColumnLoads loads = ColumnLoads::Of(combination);
    if (int status = PrepareReinforcement(loads.mLong > 0.0 ? 1 : 0, false, false))
        return status;
    // Every turn that fails adds bars; the lists end at half the height,
    // so the turns end with a solution or with bars that find no room.
    for (;;) {
        const int status = SolveColumnStrainState(true, false, loads.mLong, loads.nLong, loads.mShort, loads.nShort,
                                                  m_creep, true);
        if (!status)
            return 0;
        GetStrainState().FreeBuffers();
        if (int added = AddReinforcementStep())
            return added;
    }
}

int CBSoyleTverr::DesignReinforcement(CQvRecord* key, int mode)
{
    int status = PrepareReinforcement(FindTensionFaces(), true, false);
    if (!status) {
        for (CTKapSSnittRec* combination : CapacityRange(key, mode)) {
            if ((status = FindRequiredReinforcement(*combination)) != 0)
                break;
        }
    }
    return status ? EndRunWith(static_cast<UINT>(status)) : 1;
}

int CBSoyleTverr::DesignUltimate(CQvRecord* key, int mode)
{
    return DesignReinforcement(key, mode);
}
