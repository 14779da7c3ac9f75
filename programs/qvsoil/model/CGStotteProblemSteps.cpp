// The calculation of the retaining wall: its earth-pressure load cases, the
// loads of the load cases on the bar model, and per combination its own
// cases, the factors of its calculated terms, the sums of every factor set
// and the check of the foundation soil with the passive correction.
#include "programs/qvsoil/model/CGStotteProblem.h"

#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"

#include <algorithm>

namespace {

// Against lengths of ordinary size this vanishes in float arithmetic: 600 - 1e-19 is still 600.
// The comparisons of widths below are thus exact ones, and only a value close to zero, such as the
// eccentricity, notices it.
constexpr float kTiny = 1e-19f;

bool IsStabilityKind(int kind)
{
    return kind == GT_COMBINATION_STABILITY || kind == GT_COMBINATION_BEARING;
}

} // namespace

// The earth-pressure cases.

bool CGStotteProblem::GenerateLoadCases()
{
    // The order matters: the soil weight and the correction both take the active case as input, so
    // it must be filled before them. The first case that fails ends the work, leaving the later
    // ones as they were.
    CGJordBakRec* backfill = GetBackfill();
    CStavQvElem* toe = GetMember(GS_MEMBER_TOE);
    CStavQvElem* heel = GetMember(GS_MEMBER_HEEL);
    CStavQvElem* stem = GetMember(GS_MEMBER_STEM);
    if (!backfill || !toe || !heel || !stem)
        return false;
    CLastGeoRec* selfWeight = FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false);
    if (!selfWeight || !FillSelfWeightLoadCase(selfWeight))
        return false;
    CLastGeoRec* active = FindCalculatedLoadCase(GT_CASE_ACTIVE, false);
    if (!active || !backfill->AddActivePressure(active, stem, this, false))
        return false;
    CLastGeoRec* soil = FindCalculatedLoadCase(GT_CASE_SOIL_WEIGHT, false);
    if (!soil || !backfill->AddSoilWeight(soil, active, toe, heel, this, false))
        return false;
    CLastGeoRec* rest = FindCalculatedLoadCase(GT_CASE_AT_REST, false);
    if (!rest || !backfill->AddRestPressure(rest, stem, this, false))
        return false;
    // The difference between the pressure at rest and the active pressure.
    CLastGeoRec* correction = FindCalculatedLoadCase(GT_CASE_CORRECTION, false);
    // The correction is built by the same three calls as the cases above, with the last argument
    // true, and collects their contributions in one load case.
    if (!correction || !backfill->AddActivePressure(correction, stem, this, true))
        return false;
    backfill->AddSoilWeight(correction, active, toe, heel, this, true);
    return backfill->AddRestPressure(correction, stem, this, true) != 0;
}

bool CGStotteProblem::FillSelfWeightLoadCase(CLastGeoRec* loadCase)
{
    if (!loadCase)
        return false;
    // Cleared first, so that a repeated calculation does not add the weight on top of the previous
    // one.
    loadCase->RemoveLoads();
    const WallGeometry g = GetGeometry();
    const float gc = 1e-5f * GetReinforcedConcreteDensity();
    // The stem's weight starts above the slab thickness t, because toe and heel carry the slab's
    // weight below. It varies with the wall's thickness: c = 300 and ct = 200 give 300 gc at the
    // foot and 200 gc at the top. Negative values act downwards.
    loadCase->AddLoad(GT_LOAD_TRAPEZOID, GetMember(GS_MEMBER_STEM), GT_DIRECTION_Y, GT_AXES_GLOBAL, g.t, g.H - g.t,
                      -(g.c * gc), -(g.ct * gc));
    for (const int member : {GS_MEMBER_TOE, GS_MEMBER_HEEL})
        loadCase->AddLoad(GT_LOAD_UNIFORM, GetMember(member), GT_DIRECTION_Y, GT_AXES_GLOBAL, 0.0f, 0.0f,
                          -(gc * g.t), 0.0f);
    return true;
}

bool CGStotteProblem::CalculateLoads()
{
    CStavQvElem* stem = GetMember(GS_MEMBER_STEM);
    CKnuteQvElem* toeEnd = GetNode(GS_NODE_TOE);
    CKnuteQvElem* heelEnd = GetNode(GS_NODE_HEEL);
    if (!stem || !toeEnd || !heelEnd)
        return false;
    const float H = GetGeometry().H;
    for (CLastStotteRec* loadCase : RecordsOf<CLastStotteRec>(m_loadCases))
        loadCase->CreateLoads(stem, toeEnd, heelEnd, H);
    // These cases are looked up with true and a missing one ends the calculation, so
    // GenerateLoadCases must have run before.
    for (const int textId :
         {GT_CASE_SELF_WEIGHT, GT_CASE_ACTIVE, GT_CASE_SOIL_WEIGHT, GT_CASE_AT_REST, GT_CASE_CORRECTION}) {
        if (!SumCase(FindCalculatedLoadCase(textId, true)))
            return false;
    }
    return true;
}

// Takes the moments about the two ends of the base. A case whose loads have changed must pass
// through here again before its sums are added to a result.
bool CGStotteProblem::SumCase(CLastGeoRec* loadCase)
{
    CKnuteQvElem* toeEnd = GetNode(GS_NODE_TOE);
    CKnuteQvElem* heelEnd = GetNode(GS_NODE_HEEL);
    if (!loadCase || !toeEnd || !heelEnd)
        return false;
    return loadCase->SumMoments(toeEnd, heelEnd, true, true) != 0;
}

// Per combination.

void CGStotteProblem::PrepareCombinationLoads(CKombGeoRec* combination, int kind)
{
    if (!combination)
        return;
    // A combination has cases for either the section design or the stability checks, never both.
    // One case of the other group is enough as a marker, since a group's two cases are requested
    // together.
    int stale = 0;
    int own[2] = {0, 0};
    if (IsSectionCombination(kind)) {
        stale = GT_CASE_COMBINATION_ACTIVE;
        own[0] = GT_CASE_GROUND_PRESSURE;
        own[1] = GT_CASE_COMBINATION_AT_REST;
    } else if (IsStabilityKind(kind)) {
        stale = GT_CASE_COMBINATION_AT_REST;
        own[0] = GT_CASE_COMBINATION_ACTIVE;
        own[1] = GT_CASE_COMBINATION_CORRECTION;
    } else {
        return;
    }
    // Cases of the other group of kinds leave with their terms.
    if (FindCombinationLoadCase(stale, combination, true))
        combination->ClearCalculatedCases();
    // Done after the clearing above, which would otherwise take the new cases too. The returned
    // pointers are not needed: the calls put the cases in place for the later lookups with true.
    for (const int textId : own)
        FindCombinationLoadCase(textId, combination, false);
}

void CGStotteProblem::SetCombinationFactors(CKombGeoRec* combination, int kind)
{
    if (!combination)
        return;
    // The permanent loads share one pair of factors, chosen by the combination's kind. A case that
    // is not found gets no term and is passed over.
    const WeightFactorPair pair = SelfWeightFactors(kind);
    const auto asSelfWeight = [&](CLastGeoRec* loadCase) {
        if (loadCase)
            combination->EnsureCalculatedTerm(loadCase, pair.largest, pair.smallest, 1.0f);
    };
    asSelfWeight(FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, true));
    asSelfWeight(FindCalculatedLoadCase(GT_CASE_SOIL_WEIGHT, true));
    if (IsStabilityKind(kind)) {
        asSelfWeight(FindCalculatedLoadCase(GT_CASE_ACTIVE, true));
        asSelfWeight(FindCombinationLoadCase(GT_CASE_COMBINATION_ACTIVE, combination, true));
        // The corrections start from nothing at every calculation.
        for (CLastGeoRec* loadCase : {FindCombinationLoadCase(GT_CASE_COMBINATION_CORRECTION, combination, true),
                                      FindCalculatedLoadCase(GT_CASE_CORRECTION, true)}) {
            // The term may still hold the share that CheckSoil wrote in an earlier calculation, so
            // ensuring that it exists is not enough and the zeros are set explicitly.
            if (loadCase && combination->EnsureCalculatedTerm(loadCase, 0.0f, 0.0f, 1.0f))
                combination->SetCalculatedTermFactors(loadCase, 0.0f, 0.0f, 1.0f);
        }
    } else if (IsSectionCombination(kind)) {
        asSelfWeight(FindCalculatedLoadCase(GT_CASE_AT_REST, true));
        for (const int textId : {GT_CASE_GROUND_PRESSURE, GT_CASE_COMBINATION_AT_REST}) {
            // Factor 1, because these cases are made from sums in which the load factors are
            // already included; another factor here would count them twice.
            if (CLastGeoRec* loadCase = FindCombinationLoadCase(textId, combination, true))
                combination->EnsureCalculatedTerm(loadCase, 1.0f, 1.0f, 1.0f);
        }
    }
}

bool CGStotteProblem::InitCombinationResult(CQvRecord* result)
{
    // Must precede the first load of a new sum, or the surcharge of the previous sum would enter
    // the pressures made by ApplyCombinationSurcharge.
    m_surchargeSum = 0.0f;
    m_bPassiveExceededShown = false;
    auto* stability = dynamic_cast<CStabilEnveisRec*>(result);
    return stability && stability->ResetResult();
}

bool CGStotteProblem::AddLoadToResult(CLastGeoRec* loadCase, float factor, CQvRecord* result)
{
    auto* stability = dynamic_cast<CStabilEnveisRec*>(result);
    if (!loadCase || !stability)
        return false;
    // Gathers the factored surcharge alongside the forces: 10 with factor 1.3 and 5 with factor
    // 1.5 give 20.5. A negative factor takes a load out of both sums again, which CheckSoil relies
    // on.
    m_surchargeSum += loadCase->GetFloat(LW_SURCHARGE) * factor;
    stability->AddLoad(OneWaySums(*loadCase), factor);
    return true;
}

// The combination decides where to look: with one, among its own cases, and with null, among those
// common to the wall. Nothing is created, so the result may be null.
CLastGeoRec* CGStotteProblem::FindCase(int textId, CKombGeoRec* combination)
{
    return combination ? FindCombinationLoadCase(textId, combination, true) : FindCalculatedLoadCase(textId, true);
}

bool CGStotteProblem::AddCalculatedLoadToResult(int textId, float factor, CQvRecord* result, CKombGeoRec* combination)
{
    auto* stability = dynamic_cast<CStabilEnveisRec*>(result);
    CLastGeoRec* loadCase = FindCase(textId, combination);
    if (!stability || !loadCase)
        return false;
    // The corrected earth pressures are what the passive check may
    // mobilise; every other case is a load.
    if (textId == GT_CASE_CORRECTION || textId == GT_CASE_COMBINATION_CORRECTION) {
        const StabilityLoad sums = OneWaySums(*loadCase);
        stability->AddResistance(sums[0], sums[1], sums[4], factor);
    } else {
        stability->AddLoad(OneWaySums(*loadCase), factor);
    }
    return true;
}

bool CGStotteProblem::ApplyCombinationSurcharge(CKombGeoRec* combination)
{
    const int kind = combination ? combination->GetKind() : -1;
    CGJordBakRec* backfill = GetBackfill();
    CStavQvElem* stem = GetMember(GS_MEMBER_STEM);
    CStavQvElem* heel = GetMember(GS_MEMBER_HEEL);
    // Tested before the members, so that a kind without surcharge cases of its own succeeds with
    // nothing done.
    if (!IsSectionCombination(kind) && !IsStabilityKind(kind))
        return true;
    if (!backfill || !stem || !heel)
        return false;
    float surcharge = 0.0f;
    if (IsSectionCombination(kind)) {
        ForgetBarModel();
        CLastGeoRec* rest = FindCombinationLoadCase(GT_CASE_COMBINATION_AT_REST, combination, true);
        if (!rest)
            return false;
        rest->RemoveLoads();
        // The rest pressure has no argument for the surcharge sum, which is handed over in the
        // load case's own field. The field is set back to zero below, also after a failure,
        // because AddLoadToResult would otherwise count it as a further surcharge.
        rest->PutFloat(m_surchargeSum, LW_SURCHARGE);
        bool ok = backfill->AddRestSurchargePressure(rest, stem, heel, this, surcharge, false) != 0;
        ok = ok && SumCase(rest);
        rest->PutFloat(0.0f, LW_SURCHARGE);
        // The section forces follow from the end forces, and the shear reductions come last; the
        // chain stops at the first step that fails.
        return ok && rest->ComputeEndForces() && rest->ComputeSections() && rest->AddShearReductions();
    }
    const WallGeometry g = GetGeometry();
    CLastGeoRec* active = FindCombinationLoadCase(GT_CASE_COMBINATION_ACTIVE, combination, true);
    CLastGeoRec* correction = FindCombinationLoadCase(GT_CASE_COMBINATION_CORRECTION, combination, true);
    if (!active || !correction)
        return false;
    UINT message = 0;
    // Needs the complete surcharge sum, so the combination's loads must have been added to the
    // result beforehand. A message set here means that the pressure is not usable, and the
    // correction is then left alone.
    backfill->AddSurchargePressure(active, stem, m_surchargeSum, g.BackfillHeight(), g.tanBeta, message, this,
                                   false);
    if (message) {
        ShowCalculationMessage(message);
        return false;
    }
    if (!SumCase(active))
        return false;
    backfill->AddSurchargePressure(correction, stem, m_surchargeSum, g.BackfillHeight(), g.tanBeta, message, this,
                                   true);
    // As for the pressure at rest, the field carries the sum only during the call. Left in place,
    // it would raise m_surchargeSum when CheckSoil adds this case to the result.
    correction->PutFloat(m_surchargeSum, LW_SURCHARGE);
    const bool ok = backfill->AddRestSurchargePressure(correction, stem, heel, this, surcharge, true) != 0;
    correction->PutFloat(0.0f, LW_SURCHARGE);
    return ok && SumCase(correction);
}

// Checks the soil first without the correction and, if a share is asked for, again with that share
// added. The result's load sums are afterwards brought back, so the caller can go on with them.
// The combination must not be null; EvaluateCombination has tested it.
bool CGStotteProblem::CheckSoil(CStabilEnveisRec* result, CKombGeoRec* combination)
{
    CGJordUnderRec* soil = GetFoundationSoil();
    if (!soil)
        return false;
    const WallGeometry g = GetGeometry();
    const int kind = combination->GetKind();
    UINT message = 0;
    // The share of the earth-pressure correction that the equilibrium
    // needs comes back when the resultant lies behind the middle.
    double share = 0.0;
    // The groundwater as entered: water at the base reduces the capacity.
    bool ok = soil->CheckBearingOneWay(g.D, g.B, g.hw, result, kind, message, share) != 0;
    if (share > 0.0) {
        // A share above 1 says so (3403), once in the combination's
        // factor sets; the check with the correction has its own say.
        if (message == IDS_GT_PASSIVE_EXCEEDED && !m_bPassiveExceededShown) {
            m_bPassiveExceededShown = true;
            ShowCalculationMessage(message);
        }
        // The first check's message is dropped, so that the one shown at the end belongs to the
        // check with the correction.
        message = 0;
        // A share of 0.4 adds both correction cases with 0.4; a share of 1.3 is held at 1, as no
        // more than the whole difference can come back. The value is kept in f because the second
        // check writes to share again.
        const float f = share >= 1.0 ? 1.0f : static_cast<float>(share);
        CLastGeoRec* correction = FindCalculatedLoadCase(GT_CASE_CORRECTION, true);
        CLastGeoRec* own = FindCombinationLoadCase(GT_CASE_COMBINATION_CORRECTION, combination, true);
        // The call stands before "&& ok" so that it runs even after a failure, matching the
        // unconditional removal below. A failure of the first check still stays in the returned
        // value.
        ok = AddLoadToResult(correction, f, result) && ok;
        ok = AddLoadToResult(own, f, result) && ok;
        ok = soil->CheckBearingOneWay(g.D, g.B, g.hw, result, kind, message, share) != 0 && ok;
        // Only the governing factor set leaves its share in the combination. Both the largest and
        // the smallest factor become f, while psi is kept; a case without a term is passed over.
        // If no set needs the correction, the zeros from SetCombinationFactors remain.
        if (result->IsGoverning()) {
            for (CLastGeoRec* loadCase : {own, correction}) {
                float largest = 0.0f, smallest = 0.0f, psi = 1.0f;
                if (combination->GetCalculatedTermFactors(loadCase, largest, smallest, psi))
                    combination->SetCalculatedTermFactors(loadCase, f, f, psi);
            }
        }
        // Takes out what was added above, with the same f, so that the next use of the result does
        // not start with the correction in it. The surcharge sum is restored by the same calls.
        AddLoadToResult(correction, -f, result);
        AddLoadToResult(own, -f, result);
    }
    if (message)
        ShowCalculationMessage(message);
    return ok;
}

bool CGStotteProblem::EvaluateCombination(CQvRecord* result, CKombGeoRec* combination)
{
    auto* stability = dynamic_cast<CStabilEnveisRec*>(result);
    if (!stability || !combination)
        return false;
    const bool stabilityKind = IsStabilityKind(combination->GetKind());
    bool ok = true;
    // The combination's own correction is offered as resistance during the check only.
    if (stabilityKind)
        ok = AddCalculatedLoadToResult(GT_CASE_COMBINATION_CORRECTION, 1.0f, result, combination);
    ok = CheckSoil(stability, combination) && ok;
    // The outcome can be ignored: if the case was not found above, it is not found here either,
    // and the result is untouched both times.
    if (stabilityKind)
        AddCalculatedLoadToResult(GT_CASE_COMBINATION_CORRECTION, -1.0f, result, combination);
    return ok;
}

// The ground pressure under the base.

bool CGStotteProblem::CalculateGroundPressure(CQvRecord* result, CKombGeoRec* combination, int fromResult)
{
    // Turns the resultant on the base into loads on the members. PrepareCombinationLoads must have
    // made the ground pressure case, since a missing one ends the method.
    auto* stability = dynamic_cast<CStabilEnveisRec*>(result);
    CLastGeoRec* pressure = combination ? FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, combination, true) : nullptr;
    CStavQvElem* toe = GetMember(GS_MEMBER_TOE);
    CStavQvElem* heel = GetMember(GS_MEMBER_HEEL);
    CStavQvElem* stem = GetMember(GS_MEMBER_STEM);
    if (!stability || !pressure || !toe || !heel || !stem)
        return false;
    const WallGeometry g = GetGeometry();
    float B0 = 0.0f, e = 0.0f, q = 0.0f, anchor = 0.0f;
    bool ok = true;
    // Zero works out width, eccentricity and pressure from the load sums; another value takes them
    // from the stored result. With V = 200 and B0 = 1600 the pressure is q = -125.
    if (fromResult == 0) {
        float V = 0.0f, H = 0.0f;
        UINT message = 0;
        ok = SkipsBearingCapacity() ? stability->ComputeEccentricityWithExtraLoad(g.B, B0, e, V, H, message)
                                    : stability->ComputeEccentricity(g.B, B0, e, V, H, message);
        if (!ok)
            ShowCalculationMessage(message);
        else if (B0 > 0.0f)
            q = -(1000.0f * V / B0);
        anchor = SkipsBearingCapacity() ? stability->GetExtraForce() : 0.0f;
    } else {
        B0 = stability->GetFloat(SR_WIDTH);
        // The stored eccentricity is a thousand times the computed one: 150 becomes 0.15, so both
        // branches hand on the same unit.
        e = stability->GetFloat(SR_ECCENTRICITY) / 1000.0f;
        q = stability->GetFloat(SR_PRESSURE);
        anchor = stability->GetFloat(SR_EXTRA);
    }
    // Emptied before the failure tests, so a combination that cannot be solved does not keep the
    // ground pressure of an earlier calculation.
    pressure->RemoveLoads();
    if (!ok)
        return false;
    // A resultant outside the base leaves no width to carry the pressure.
    if (!(B0 > 0.0f)) {
        ShowCalculationMessage(IDS_GT_OVERTURNING_MOMENT);
        return false;
    }
    const float a0 = toe->GetFloat(SB_LENGTH);
    const float a1 = heel->GetFloat(SB_LENGTH);
    const auto addY = [&](CStavQvElem* member, int kind, float x1, float x2, float intensity) {
        pressure->AddLoad(kind, member, GT_DIRECTION_Y, GT_AXES_GLOBAL, x1, x2, intensity, intensity);
    };
    if (e < -kTiny) {
        // Behind the wall axis: the whole base carries the pressure, and
        // the stem the horizontal load that balances the moment.
        const float spread = q * B0 / g.B;
        // The total is kept while the width grows from B0 to B: q = -125 over 1600 becomes -100
        // over 2000.
        addY(toe, GT_LOAD_UNIFORM, 0.0f, 0.0f, spread);
        addY(heel, GT_LOAD_UNIFORM, 0.0f, 0.0f, spread);
        const float Ls = stem->GetFloat(SB_LENGTH);
        // A uniform load h on the length Ls has the moment h * Ls * Ls / 2 about the foot, which
        // is solved for h here. With q = -125, no surcharge, B0 = 1600, e = -0.15 and Ls = 3000
        // this gives about 6.67, positive because q and e are both negative.
        const float h = 2.0f * (q + m_surchargeSum) * B0 * e * 1000.0f / (Ls * Ls);
        pressure->AddLoad(GT_LOAD_UNIFORM, stem, GT_DIRECTION_X, GT_AXES_GLOBAL, 0.0f, 0.0f, h, h);
    } else if (a0 - kTiny > B0) {
        // The loaded width ends within the toe, so the heel gets no pressure.
        addY(toe, GT_LOAD_TRAPEZOID, 0.0f, B0, q);
    } else {
        // The toe is covered in full and the heel takes the remainder, starting at the stem: a toe
        // of 600 and B0 = 1600 leave 1000 on the heel. When B0 equals the toe's length, the heel
        // gets no load of zero length.
        addY(toe, GT_LOAD_UNIFORM, 0.0f, 0.0f, q);
        if (a0 + kTiny < B0)
            addY(heel, GT_LOAD_TRAPEZOID, 0.0f, B0 - a0, q);
    }
    // The anchor holds the heel down 100 mm from its end.
    if (anchor > 0.0f && a1 > 100.0f)
        addY(heel, GT_LOAD_POINT, a1 - 100.0f, 0.0f, -anchor);
    return true;
}
