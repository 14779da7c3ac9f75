// The loads of the backfill on the wall's bar model: earth pressure,
// soil weight, uplift, wall friction and the earth pressure of a surcharge.
#include "programs/qvsoil/model/CGJordBakRec.h"

#include "programs/qvsoil/model/CEnkLastGeoRec.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWater = 10.0; // kN/m3

// A linearly varying load from x over the length, in global axes; a load
// of no length carries nothing.
void AddTrapezoid(CLastGeoRec* loadCase, CQvRecord* member, int direction, double x, double length, double q1,
                  double q2)
{
    // Callers pass differences such as H - e without testing them, and rely on this to drop a
    // stretch that has vanished.
    if (length <= 0.0)
        return;
    loadCase->AddLoad(GT_LOAD_TRAPEZOID, member, direction, GT_AXES_GLOBAL, static_cast<float>(x),
                      static_cast<float>(length), static_cast<float>(q1), static_cast<float>(q2));
}

double SignOf(bool correction)
{
    return correction ? -1.0 : 1.0;
}

float LengthOf(const CQvRecord* member)
{
    // A missing member counts as length 0, which lets AddRestSurchargePressure work out a stretch
    // that AddTrapezoid then drops.
    return member ? member->GetFloat(SB_LENGTH) : 0.0f;
}

} // namespace

double CGJordBakRec::GetDesignFriction() const
{
    // In single precision, as the fields are: a slope typed as the design
    // friction is that friction.
    return m_friction / m_materialFactor;
}

void CGJordBakRec::FrontMoments(CLastGeoRec* loadCase, CGStotteProblem* wall, double& positive, double& negative)
{
    // The sums cover what the case holds at this moment. Callers therefore ask for them after
    // adding the loads from behind and before adding the resistance in front, which would
    // otherwise be measured against itself.
    loadCase->SumMoments(wall->GetNode(GS_NODE_TOE), nullptr, true, false);
    const LoadSums sums = loadCase->GetSums();
    positive = sums.positiveA;
    negative = sums.negativeA;
}

// The base: nothing but the soil on the base, the pressure at rest and the
// column weight.

int CGJordBakRec::AddActivePressure(CLastGeoRec*, CQvRecord*, CGStotteProblem*, bool)
{
    return 0;
}

// The heel member starts at the middle of the stem, so the soil on it starts at c / 2, the back
// face. With 20 kN/m3, a heel of 1500 mm and tanBeta 0.2 the sloping wedge grows from 0 to -6
// kN/m2; with H 3000 and t 300 the level fill below it adds an even -54.
int CGJordBakRec::AddSoilWeight(CLastGeoRec* loadCase, CLastGeoRec*, CQvRecord* toe, CQvRecord* heel,
                                CGStotteProblem* wall, bool correction)
{
    if (correction || !loadCase || !wall)
        return 0;
    loadCase->RemoveLoads();
    const WallGeometry g = wall->GetGeometry();
    const double heelLength = g.Heel();
    AddTrapezoid(loadCase, heel, GT_DIRECTION_Y, g.c / 2.0, heelLength, 0.0,
                 -(m_unitWeight * heelLength * g.tanBeta / 1000.0));
    const double fill = -(m_unitWeight * (double(g.H) - g.t) / 1000.0);
    AddTrapezoid(loadCase, heel, GT_DIRECTION_Y, g.c / 2.0, heelLength, fill, fill);
    // Ground in front below the top of the base leaves no soil on the toe.
    if (g.D > g.t) {
        const double front = -(m_unitWeight * (double(g.D) - g.t) / 1000.0);
        AddTrapezoid(loadCase, toe, GT_DIRECTION_Y, 0.0, g.b, front, front);
    }
    return 1;
}

int CGJordBakRec::AddBaseSoilAndUplift(CLastGeoRec* loadCase, CQvRecord* toe, CQvRecord* heel,
                                       CGStotteProblem* wall)
{
    // The qualified name keeps the call from going to the overrides for sand and clay, which call
    // this method themselves and would recurse without end.
    const int answer = CGJordBakRec::AddSoilWeight(loadCase, nullptr, toe, heel, wall, false);
    const WallGeometry g = wall->GetGeometry();
    // The base width divides below, so it has to be above 0. The wall is used before the answer is
    // looked at; both overrides that call this test it first.
    if (answer && g.hw > 0.0f && g.B > 0.0f) {
        // From nothing at the front tip to the full water pressure at the
        // back end of the base.
        const double u = g.hw * kWater / 1000.0;
        const double xw = g.b + g.c / 2.0;
        // The uplift is split where the two members meet, at the middle of the stem. With hw 1000,
        // B 2000, b 500 and c 200 the full pressure u is 10, xw is 600 and uw is 3: the toe
        // carries 0 to 3 and the heel 3 to 10.
        const double uw = u * xw / g.B;
        AddTrapezoid(loadCase, toe, GT_DIRECTION_Y, 0.0, xw, 0.0, uw);
        AddTrapezoid(loadCase, heel, GT_DIRECTION_Y, 0.0, g.B - xw, uw, u);
    }
    return answer;
}

int CGJordBakRec::GetColumnWeight(const CQvRecord* record, float& weight) const
{
    // Without a record the weight is 0 and the answer is still 1.
    weight = record ? -(m_unitWeight * record->GetFloat(1) / 1000.0f) : 0.0f;
    return 1;
}

double CGJordBakRec::GetRestCoefficient() const
{
    return 0.0;
}

int CGJordBakRec::AddSurchargePressure(CLastGeoRec*, CQvRecord*, float, float, float, UINT& message,
                                       CGStotteProblem*, bool)
{
    message = 0;
    return 0;
}

int CGJordBakRec::AddRestPressure(CLastGeoRec* loadCase, CQvRecord* stem, CGStotteProblem* wall, bool correction)
{
    if (!loadCase || !wall)
        return 0;
    // The values below keep their sign in both uses. In the correction use they come on top of
    // what the case holds, so AddActivePressure, which empties the case, has to run before this
    // and not after.
    if (!correction)
        loadCase->RemoveLoads();
    const WallGeometry g = wall->GetGeometry();
    const double K0 = GetRestCoefficient();
    // Water above the wall top leaves no soil above the water.
    const double e = std::min<double>(g.hw > g.t ? g.hw : g.t, std::max(g.H, g.t));
    // The earth pressure at the water level e, which is kept between the top of the base and the
    // top of the wall. For sand of 20 kN/m3 with H 3000, t 300 and hw 1300, e is 1300 and o is
    // -(20 x 1.7 x 0.45) = -15.3.
    const double o = -(m_unitWeight * (g.H - e) / 1000.0 * K0);
    AddTrapezoid(loadCase, stem, GT_DIRECTION_X, e, g.H - e, o, 0.0);
    // Below the water the soil above still presses evenly with o, while the submerged soil counts
    // with its weight less that of water. The water itself acts in full, without K0. In the
    // example d is 1000, which gives -4.5 from the soil and -10 from the water at the bottom.
    if (e > g.t) {
        const double d = e - g.t;
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, g.t, d, o, o);
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, g.t, d, -(K0 * (m_unitWeight - kWater) * d / 1000.0), 0.0);
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, g.t, d, -(kWater * d / 1000.0), 0.0);
    }
    if (HasPassiveFront() && g.D > g.t)
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, g.t, g.D - g.t, K0 * m_unitWeight * (g.D - g.t) / 1000.0, 0.0);
    return 1;
}

int CGJordBakRec::AddRestSurchargePressure(CLastGeoRec* loadCase, CQvRecord* stem, CQvRecord* heel,
                                           CGStotteProblem* wall, float& surcharge, bool correction)
{
    if (!loadCase || !wall)
        return 0;
    const WallGeometry g = wall->GetGeometry();
    // The case is not emptied, so these loads are added to those already there. A surcharge of 10
    // on sand gives -4.5 on the stem and, outside the correction use, -10 on the heel behind the
    // back face.
    const double q = loadCase->GetFloat(LW_SURCHARGE);
    surcharge = static_cast<float>(-q);
    const double K0 = GetRestCoefficient();
    AddTrapezoid(loadCase, stem, GT_DIRECTION_X, g.t, g.H - g.t, -(K0 * q), -(K0 * q));
    if (!correction)
        AddTrapezoid(loadCase, heel, GT_DIRECTION_Y, g.c / 2.0, LengthOf(heel) - g.c / 2.0, -q, -q);
    return 1;
}

// Sand.

double CGSandBakRec::ActiveCoefficient(double tanBeta, UINT& message) const
{
    const double t = GetDesignFriction();
    const double e = tanBeta / t;
    // Written as a negated comparison so that a NaN, as from 0 / 0, is refused along with a slope
    // that is too steep. It also keeps 1 - e above 0 for the square root below.
    if (!(e < 1.0)) {
        message = IDS_GT_SLOPE_TOO_STEEP;
        return 0.0;
    }
    message = 0;
    // A steeper slope raises the coefficient and more roughness lowers it. With t 0.75, a level
    // surface and no roughness the root is 1.25 + 0.75 = 2 and KA is 0.25; a slope of 0.375 makes
    // it about 0.32.
    const double root = std::sqrt(1.0 + t * t) + t * std::sqrt((1.0 + m_roughness) * (1.0 - e));
    return 1.0 / (root * root);
}

double CGSandBakRec::PassiveCoefficient(UINT& message) const
{
    const double t = GetDesignFriction();
    message = 0;
    // With t 0.75 the root is 0.75 + 1.25 = 2 and KP is 4, the inverse of KA for the same level,
    // smooth case.
    const double root = t + std::sqrt(t * t + 1.0);
    return root * root;
}

int CGSandBakRec::AddActivePressure(CLastGeoRec* loadCase, CQvRecord* stem, CGStotteProblem* wall,
                                    bool correction)
{
    if (!loadCase || !wall)
        return 0;
    loadCase->RemoveLoads();
    const WallGeometry g = wall->GetGeometry();
    UINT message = 0;
    const double KA = ActiveCoefficient(g.tanBeta, message);
    // The case has been emptied by now and stays empty when the slope is refused.
    if (message) {
        wall->ShowCalculationMessage(message);
        return 0;
    }
    const double s = SignOf(correction);
    // The soil above the water at the back end of the base; water above
    // the backfill surface leaves none.
    const double hb = g.BackfillHeight();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    const double water = std::clamp<double>(g.hw, 0.0, std::max(hb, 0.0));
    const double Z = hb - water;
    const double p = -s * KA * m_unitWeight * Z / 1000.0;
    // CGSandBakRec::AddSoilWeight picks loads of this case by position, so the order of these
    // calls must stay. With KA 0.25, 20 kN/m3, a backfill height of 3000 and water at 1000, p is
    // -10 at the water level and stays so below it; the submerged soil adds -2.5 and the water -10
    // at the bottom.
    AddTrapezoid(loadCase, stem, GT_DIRECTION_X, water, Z, p, 0.0);
    if (water > 0.0) {
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, 0.0, water, p, p);
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, 0.0, water, -s * KA * (m_unitWeight - kWater) * water / 1000.0,
                     0.0);
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, 0.0, water, -s * kWater * water / 1000.0, 0.0);
    }
    if (HasPassiveFront()) {
        // The passive resistance mobilised in front never exceeds the
        // overturning moment of the active loads.
        double P = s * m_unitWeight * PassiveCoefficient(message) * g.D / 1000.0;
        double positive = 0.0;
        double negative = 0.0;
        FrontMoments(loadCase, wall, positive, negative);
        // Moment of the front triangle about its foot: the force P x D / 2 acts at D / 3, and the
        // division by 1000 twice turns mm into m. With D 1000 and P 80, U is 13.3.
        const double U = double(g.D) * g.D * P / (1000.0 * 1000.0 * 6.0);
        // If the loads behind give only 10 against a U of 13.3, P drops from 80 to 60. In the
        // correction use P, U and the loads behind have changed sign, so the same test is made
        // against the negative sum.
        if (!correction && U > positive)
            P *= positive / U;
        else if (correction && U < negative)
            P *= negative / U;
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, 0.0, g.D, P, 0.0);
    }
    return 1;
}

int CGSandBakRec::AddSoilWeight(CLastGeoRec* loadCase, CLastGeoRec* activeCase, CQvRecord* toe, CQvRecord* heel,
                                CGStotteProblem* wall, bool correction)
{
    if (!loadCase || !wall)
        return 0;
    int answer = 1;
    if (!correction) {
        // Cleared before the early return below, so that a wall without friction does not keep the
        // force of an earlier run. The correction use leaves the stored values alone.
        SetFriction(0.0, 0.0);
        answer = AddBaseSoilAndUplift(loadCase, toe, heel, wall);
    }
    // The friction is derived from the loads in activeCase, so AddActivePressure has to have
    // filled that case first.
    if (m_roughness <= 0.0f || !activeCase)
        return answer;
    // The earth pressure above the water, its constant part and the
    // submerged part below it; never the water.
    const int counted = wall->GetGeometry().hw > 0.0f ? 3 : 1;
    double sum = 0.0;
    int index = 0;
    for (CEnkLastGeoRec* load : RecordsOf<CEnkLastGeoRec>(activeCase->GetLoads())) {
        if (index++ >= counted)
            break;
        LoadGeometry geometry;
        if (load->GetGeometry(geometry))
            sum += geometry.resultant;
    }
    // A sum of -40 with design friction 0.75 and roughness 0.5 gives F = -15, a downward force
    // since direction Y points up.
    double F = sum * GetDesignFriction() * m_roughness;
    const float heelLength = LengthOf(heel);
    if (correction)
        F = -F;
    else
        SetFriction(F, heelLength);
    // The force is placed at the far end of the heel, the same section at which the active
    // pressure takes its backfill height.
    loadCase->AddLoad(GT_LOAD_POINT, heel, GT_DIRECTION_Y, GT_AXES_GLOBAL, heelLength, 0.0f, static_cast<float>(F),
                      0.0f);
    return answer;
}

int CGSandBakRec::AddSurchargePressure(CLastGeoRec* loadCase, CQvRecord* stem, float q, float, float tanBeta,
                                       UINT& message, CGStotteProblem*, bool correction)
{
    if (!loadCase)
        return 0;
    loadCase->RemoveLoads();
    const double KA = ActiveCoefficient(tanBeta, message);
    // When the slope is refused KA is 0 and a load of value 0 is still added; the answer 0 and the
    // message tell the caller.
    loadCase->AddLoad(GT_LOAD_UNIFORM, stem, GT_DIRECTION_X, GT_AXES_GLOBAL, 0.0f, 0.0f,
                      static_cast<float>(-SignOf(correction) * KA * q), 0.0f);
    return message ? 0 : 1;
}

// Clay.

int CGLeireBakRec::AddActivePressure(CLastGeoRec* loadCase, CQvRecord*, CGStotteProblem*, bool)
{
    // The pressure from the weight of the clay is added in AddSurchargePressure, where it is
    // weighed against the cohesion.
    if (loadCase)
        loadCase->RemoveLoads();
    return 1;
}

int CGLeireBakRec::AddSoilWeight(CLastGeoRec* loadCase, CLastGeoRec*, CQvRecord* toe, CQvRecord* heel,
                                 CGStotteProblem* wall, bool correction)
{
    // Tested before the pointers, so the correction use answers 1 even without a case or a wall.
    if (correction)
        return 1;
    if (!loadCase || !wall)
        return 0;
    return AddBaseSoilAndUplift(loadCase, toe, heel, wall);
}

int CGLeireBakRec::AddSurchargePressure(CLastGeoRec* loadCase, CQvRecord* stem, float q, float Z, float,
                                        UINT& message, CGStotteProblem* wall, bool correction)
{
    message = 0;
    if (!loadCase || !wall)
        return 0;
    loadCase->RemoveLoads();
    const double s = SignOf(correction);
    const double cd = 2.0 * m_shearStrength / m_materialFactor;
    // What is left of the surcharge after the cohesion. A strength of 35 with factor 1.4 gives cd
    // 50: a surcharge of 60 leaves 10 as an even pressure, one of 10 leaves -40 and opens a crack.
    const double qd = q - cd;
    if (qd >= 0.0) {
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, 0.0, Z, -s * m_unitWeight * Z / 1000.0, 0.0);
        loadCase->AddLoad(GT_LOAD_UNIFORM, stem, GT_DIRECTION_X, GT_AXES_GLOBAL, 0.0f, 0.0f,
                          static_cast<float>(-s * qd), 0.0f);
    } else {
        // The tension crack reaches down to D0 and fills with water.
        double D0 = Z + 1000.0 * qd / m_unitWeight;
        // With qd -40, Z 3000 and 20 kN/m3, D0 is 3000 - 2000 = 1000: the soil presses with 20 at
        // the foot, falling to 0 at D0, and the 2000 mm of water above give 20 at D0. A cohesion
        // too large for the height makes D0 negative, and the water then fills the whole of Z.
        if (D0 > 0.0)
            AddTrapezoid(loadCase, stem, GT_DIRECTION_X, 0.0, D0, -s * (qd + m_unitWeight * Z / 1000.0), 0.0);
        else
            D0 = 0.0;
        const double f = Z - D0;
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, D0, f, -s * kWater * f / 1000.0, 0.0);
    }
    if (HasPassiveFront()) {
        const double D = wall->GetGeometry().D;
        double Pc = s * cd;
        double Pg = s * m_unitWeight * D / 1000.0;
        double positive = 0.0;
        double negative = 0.0;
        FrontMoments(loadCase, wall, positive, negative);
        // The moments of the triangle and of the uniform cohesion part about
        // the underside of the base.
        const double J = D * D * Pg / (1000.0 * 1000.0 * 6.0) + D * D * Pc / (1000.0 * 1000.0 * 2.0);
        // With cd 50, D 1000 and 20 kN/m3, Pg is 20 and J is 3.3 + 25 = 28.3. If the loads behind
        // give only 17, the scale is 0.6, and Pc and Pg shrink together to 30 and 12. The
        // correction use compares the negative sums in the same way.
        double scale = 1.0;
        if (!correction && J > positive)
            scale = positive / J;
        else if (correction && J < negative)
            scale = negative / J;
        Pc *= scale;
        Pg *= scale;
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, 0.0, D, Pc, Pc);
        AddTrapezoid(loadCase, stem, GT_DIRECTION_X, 0.0, D, Pg, 0.0);
    }
    return 1;
}
