// The evaluation of the stability results: per case of a combination the
// ground pressure, the utilisations against overturning, bearing and
// sliding, and the governing values that the kind of the combination keeps.
#include "programs/qvsoil/model/CStabilEnveisRec.h"

#include "programs/qvsoil/model/SoilListTypes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// A ratio that stays a float: beyond FLT_MAX it is FLT_MAX.
float Ratio(double numerator, double denominator)
{
    // Callers check that the denominator is above 0 first. The limit is applied before the cast
    // because a double beyond the float range has no defined float value.
    const double ratio = numerator / denominator;
    return ratio >= FLT_MAX ? FLT_MAX : static_cast<float>(ratio);
}

} // namespace

double CStabilEnveisRec::Utilisation(double over, double stab, float factor)
{
    // A base that nothing holds down: nothing tips it over either, or it
    // tips over whatever the factor.
    if (stab == 0.0)
        return over > 0.0 ? FLT_MAX : 0.0;
    // The stabilising moment is normally negative, so the minus makes the result positive: factor
    // 1.5 with 50 and -130 gives 0.58. Turning both signs leaves the ratio unchanged, which lets
    // the second direction's first edge use it as well.
    const double u = -factor * over / stab;
    return u >= FLT_MAX ? FLT_MAX : u;
}

void CStabilEnveisRec::KeepCase(float B0, float e, float q)
{
    PutFloat(B0, SR_WIDTH);
    PutFloat(q, SR_PRESSURE);
    // The eccentricity arrives in metres and is stored in millimetres.
    PutFloat(1000.0f * e, SR_ECCENTRICITY);
    m_bGoverning = true;
}

double CStabilEnveisRec::UpdateOverturning(int, float factor)
{
    const double u1 = Utilisation(m_sums[0], m_sums[1], factor);
    const double u2 = Utilisation(m_sums[2], m_sums[3], factor);
    // The base can tip about either edge; the worse one counts, and on a tie the first.
    const bool first = u1 >= u2;
    const double u = first ? u1 : u2;
    // Only a greater utilisation is stored, with the moments of the same edge, so the three fields
    // belong together. The return value is this set's own utilisation even when nothing is stored.
    if (u > Field(SR_OVERTURNING)) {
        PutFloat(static_cast<float>(u), SR_OVERTURNING);
        PutFloat(static_cast<float>(first ? m_sums[0] : m_sums[2]), SR_MOMENT_OVER);
        PutFloat(static_cast<float>(first ? m_sums[1] : m_sums[3]), SR_MOMENT_STAB);
    }
    return u;
}

double CStabilToveisRec::UpdateOverturning(int, float factor)
{
    const double u1 = Utilisation(m_second[0], m_second[1], factor);
    const double u2 = Utilisation(m_second[2], m_second[3], factor);
    const bool first = u1 >= u2;
    const double u = first ? u1 : u2;
    if (u > SecondField(SR_OVERTURNING_Z)) {
        PutFloat(static_cast<float>(u), SR_OVERTURNING_Z);
        KeepSecondMoments(first);
    }
    return u;
}

void CStabilToveisRec::KeepSecondMoments(bool firstEdge)
{
    // The sums about the first edge count the stabilising moment positive:
    // shown turned, as every other edge's.
    const double over = firstEdge ? -m_second[0] : m_second[2];
    const double stab = firstEdge ? -m_second[1] : m_second[3];
    PutFloat(static_cast<float>(over), SR_MOMENT_OVER_Z);
    PutFloat(static_cast<float>(stab), SR_MOMENT_STAB_Z);
}

bool CStabilEnveisRec::Evaluate(float B0, float e, float factor, float qd, float Hd, float extra, int kind,
                                UINT& message)
{
    // Cleared for each set and raised only when the set takes over the row. message is written
    // only for a warning, so the caller must give it a starting value.
    m_bGoverning = false;
    // The force in kN per metre is spread over the effective width in mm, hence the 1000: -100 on
    // 1600 gives 62.5 kN/m2.
    const float q = B0 > 0.0f ? Ratio(-1000.0 * m_sums[4], B0) : FLT_MAX;
    // An effective width of nothing is an unbounded utilisation.
    const float r = qd > 0.0f && q < FLT_MAX ? Ratio(q, qd) : FLT_MAX;
    switch (kind) {
    case GT_COMBINATION_CAPACITY:
    case GT_COMBINATION_CRACKS:
        // For these kinds the set with the greatest ground pressure governs; the utilisations do
        // not apply and get FLT_MAX.
        if (q > Field(SR_PRESSURE))
            KeepCase(B0, e, q);
        PutFloat(FLT_MAX, SR_BEARING);
        PutFloat(FLT_MAX, SR_RESISTANCE);
        PutFloat(FLT_MAX, SR_OVERTURNING);
        break;
    case GT_COMBINATION_STABILITY: {
        // Must be read before UpdateOverturning, which may overwrite the field and leave nothing
        // to compare with.
        const float before = Field(SR_OVERTURNING);
        if (extra > 0.0f || Field(SR_EXTRA) > 0.0f) {
            // An anchor holds every set that needs one at the utilisation
            // 1, give or take the rounding: the set with the largest anchor
            // governs, its utilisation and moments with it.
            if (extra > Field(SR_EXTRA)) {
                // Set to 0 so that UpdateOverturning stores this set's utilisation even when it is
                // below the earlier one. Once the row has an anchor, sets with a smaller one or
                // none change nothing.
                PutFloat(0.0f, SR_OVERTURNING);
                UpdateOverturning(0, factor);
                KeepCase(B0, e, q);
            }
        } else if (const double u = UpdateOverturning(0, factor); u > before) {
            // UpdateOverturning has already stored the utilisation and moments in the condition;
            // this adds the width, eccentricity and pressure of the same set.
            KeepCase(B0, e, q);
            if (Field(SR_OVERTURNING) > 1.0f)
                message = IDS_GT_OVERTURNING;
        } else if (before == 0.0f && q > Field(SR_PRESSURE)) {
            // While nothing overturns, no utilisation can pick a set, so the greatest pressure
            // does. UpdateOverturning stored no moments then, and those about the first edge are
            // put in directly.
            KeepCase(B0, e, q);
            PutFloat(static_cast<float>(m_sums[0]), SR_MOMENT_OVER);
            PutFloat(static_cast<float>(m_sums[1]), SR_MOMENT_STAB);
        }
        PutFloat(FLT_MAX, SR_BEARING);
        PutFloat(FLT_MAX, SR_RESISTANCE);
        break;
    }
    case GT_COMBINATION_BEARING:
        // With pressure 62.5 and resistance 250 r is 0.25. Without a resistance r is FLT_MAX, so
        // the first such set also enters here and gives the pressure warning.
        if (r > Field(SR_BEARING)) {
            PutFloat(r, SR_BEARING);
            KeepCase(B0, e, q);
            PutFloat(qd, SR_RESISTANCE);
            if (r > 1.0f)
                message = IDS_GT_PRESSURE;
        } else if (qd <= 0.0f) {
            // Reached when field 7 already holds FLT_MAX; among such sets the greatest pressure
            // then decides.
            if (q > Field(SR_PRESSURE))
                KeepCase(B0, e, q);
            PutFloat(FLT_MAX, SR_BEARING);
            PutFloat(0.0f, SR_RESISTANCE);
        }
        PutFloat(FLT_MAX, SR_OVERTURNING);
        break;
    default:
        break;
    }
    // Sliding keeps its own maximum and does not touch m_bGoverning, so field 6 can come from
    // another set than the rest of the row. A horizontal force of 120 against 100 gives 1.2, and
    // this warning then replaces one for the ground pressure.
    if (kind == GT_COMBINATION_BEARING && Hd > 0.0f) {
        const float s = Ratio(std::fabs(m_sums[5]), Hd);
        if (s > Field(SR_SLIDING)) {
            PutFloat(s, SR_SLIDING);
            if (s > 1.0f)
                message = IDS_GT_HORIZONTAL;
        }
    } else {
        PutFloat(FLT_MAX, SR_SLIDING);
    }
    // The row's extra value (the anchor) is that of the set whose values
    // it holds.
    if (m_bGoverning)
        PutFloat(extra, SR_EXTRA);
    // Kept for every set, governing or not, because ComputeEccentricityWithExtraLoad works on the
    // sums of the current one.
    m_extra = extra;
    return true;
}

bool CStabilToveisRec::Evaluate(float B0x, float B0z, float ex, float ez, float factor, float qdx, float qdz,
                                float Hd, int kind, UINT& message)
{
    m_bGoverning = false;
    const bool area = B0x > 0.0f && B0z > 0.0f;
    // Both widths are in mm, so the factor is a million: -900 kN on 1500 by 2000 gives 300 kN/m2.
    // The product is formed in double to keep its precision.
    const float q = area ? Ratio(-1000.0 * 1000.0 * m_sums[4], double(B0x) * B0z) : FLT_MAX;
    // The weaker direction decides: 300 against 400 and 500 gives 0.75 and 0.6, so r is 0.75.
    const float r =
        qdx > 0.0f && qdz > 0.0f && q < FLT_MAX ? std::max(Ratio(q, qdx), Ratio(q, qdz)) : FLT_MAX;
    const auto keepBoth = [&] {
        PutFloat(B0x, SR_WIDTH);
        PutFloat(B0z, SR_WIDTH_Z);
        PutFloat(1000.0f * ex, SR_ECCENTRICITY);
        PutFloat(1000.0f * ez, SR_ECCENTRICITY_Z);
        PutFloat(q, SR_PRESSURE);
        m_bGoverning = true;
    };
    switch (kind) {
    case GT_COMBINATION_CAPACITY:
    case GT_COMBINATION_CRACKS:
        if (q > Field(SR_PRESSURE))
            keepBoth();
        PutFloat(FLT_MAX, SR_BEARING);
        PutFloat(FLT_MAX, SR_RESISTANCE);
        PutFloat(FLT_MAX, SR_RESISTANCE_Z);
        PutFloat(FLT_MAX, SR_OVERTURNING);
        break;
    case GT_COMBINATION_STABILITY: {
        // Both earlier utilisations are read before either update, for the tests below and for N.
        const float F = Field(SR_OVERTURNING);
        const float H = SecondField(SR_OVERTURNING_Z);
        // Qualified because this class's method of the same name hides it and handles the second
        // direction.
        const double ux = CStabilEnveisRec::UpdateOverturning(0, factor);
        // Each direction keeps the width and eccentricity of its own worst set, so the two can
        // come from different sets. The pressure field is left alone until both are done, since
        // both compare q with the earlier value.
        if (ux > F) {
            PutFloat(B0x, SR_WIDTH);
            PutFloat(1000.0f * ex, SR_ECCENTRICITY);
        } else if (F == 0.0f && q > Field(SR_PRESSURE)) {
            PutFloat(B0x, SR_WIDTH);
            PutFloat(1000.0f * ex, SR_ECCENTRICITY);
            PutFloat(static_cast<float>(m_sums[0]), SR_MOMENT_OVER);
            PutFloat(static_cast<float>(m_sums[1]), SR_MOMENT_STAB);
        }
        const double uz = UpdateOverturning(0, factor);
        if (uz > H) {
            PutFloat(B0z, SR_WIDTH_Z);
            PutFloat(1000.0f * ez, SR_ECCENTRICITY_Z);
        } else if (H == 0.0f && q > Field(SR_PRESSURE)) {
            PutFloat(B0z, SR_WIDTH_Z);
            PutFloat(1000.0f * ez, SR_ECCENTRICITY_Z);
            KeepSecondMoments(true);
        }
        const float M = std::max(Field(SR_OVERTURNING), SecondField(SR_OVERTURNING_Z));
        const float N = std::max(F, H);
        // The pressure follows the greater utilisation of the two directions. From 0.4 and 0.7, a
        // set with 0.5 and 0.6 updates the first direction, but the maximum stays 0.7 and the
        // pressure is kept.
        if (M > N) {
            PutFloat(q, SR_PRESSURE);
            m_bGoverning = true;
            if (M > 1.0f)
                message = IDS_GT_OVERTURNING;
        } else if (M == 0.0f && q > Field(SR_PRESSURE)) {
            // Nothing overturns in either direction so far, so the greatest pressure governs.
            PutFloat(q, SR_PRESSURE);
            m_bGoverning = true;
        }
        PutFloat(FLT_MAX, SR_BEARING);
        PutFloat(FLT_MAX, SR_RESISTANCE);
        PutFloat(FLT_MAX, SR_RESISTANCE_Z);
        break;
    }
    case GT_COMBINATION_BEARING:
        if (r > Field(SR_BEARING)) {
            PutFloat(r, SR_BEARING);
            keepBoth();
            PutFloat(qdx, SR_RESISTANCE);
            PutFloat(qdz, SR_RESISTANCE_Z);
            if (r > 1.0f)
                message = IDS_GT_PRESSURE;
        } else if (qdx <= 0.0f || qdz <= 0.0f) {
            // Here too the bearing field already holds FLT_MAX, and the pressure picks the set.
            if (q > Field(SR_PRESSURE))
                keepBoth();
            PutFloat(FLT_MAX, SR_BEARING);
            PutFloat(FLT_MAX, SR_RESISTANCE);
            PutFloat(FLT_MAX, SR_RESISTANCE_Z);
        }
        PutFloat(FLT_MAX, SR_OVERTURNING);
        break;
    default:
        break;
    }
    if (kind == GT_COMBINATION_BEARING && Hd > 0.0f) {
        // The capacity has no direction, so the resultant of both horizontal forces is compared
        // with it: 30 and 40 make 50, against 100 that is 0.5.
        const float s = Ratio(std::hypot(m_sums[5], m_second[4]), Hd);
        if (s > Field(SR_SLIDING)) {
            PutFloat(s, SR_SLIDING);
            if (s > 1.0f)
                message = IDS_GT_HORIZONTAL;
        }
    } else {
        PutFloat(FLT_MAX, SR_SLIDING);
    }
    return true;
}
