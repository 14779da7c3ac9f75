/*
 * Turns the force envelope of each column section into two design cases, one led by the extreme
 * moment and one by the extreme axial force. AddCapacityCases reads an envelope through
 * ReadExtremes, splits the extremes into a permanent part and a variable increment with MomentCase
 * and AxialCase, adjusts the moment pair in NormalizePair and writes the four values to a new
 * record. Permanent plus variable is meant as the total state, so the two parts have to be changed
 * together. Crack combinations take the same path.
 */
#include "programs/qvsoil/model/CStatikkSoyleGeo.h"

#include "concrete/plates/CTKapSSnittRec.h"
#include "programs/qvsoil/model/CKombSnittGeoRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/StaticsListTypes.h"

#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(CStatikkSoyleGeo, CStatikkStavGeo, 510 | VERSIONABLE_SCHEMA)

namespace {

// Values of this size count as a sign.
constexpr double kSignificant = 1e-6;
constexpr double kTiny = 1e-19;

} // namespace

ColumnExtremes CStatikkSoyleGeo::ReadExtremes(const CKombSnittGeoRec& r, int number, int sectionCount)
{
    const auto value = [&r](int fieldId) { return static_cast<double>(r.GetValue(fieldId)); };
    ColumnExtremes e;
    // Turning the sign also turns the order: axial values of -200 at the maximum and -500 at the
    // minimum become n1 200 and n2 500. AxialCase relies on n1 being the smaller.
    e.n1 = -value(KS_AXIAL_MAX);
    e.n2 = -value(KS_AXIAL_MIN);
    // Sections after the first read the moments of the second direction, with the axial forces
    // that belong to them.
    if (number > 1) {
        e.mMax = value(KS_M2_MAX);
        e.mMin = value(KS_M2_MIN);
        e.nAtMax = -value(KS_AXIAL_AT_M2_MAX);
        e.nAtMin = -value(KS_AXIAL_AT_M2_MIN);
        e.m1 = value(KS_M2_AT_AXIAL_MAX);
        e.m2 = value(KS_M2_AT_AXIAL_MIN);
        return e;
    }
    e.mMax = value(KS_MOMENT_MAX);
    e.mMin = value(KS_MOMENT_MIN);
    e.nAtMax = -value(KS_AXIAL_AT_MAX);
    e.nAtMin = -value(KS_AXIAL_AT_MIN);
    e.m1 = value(KS_MOMENT_AT_AXIAL_MAX);
    e.m2 = value(KS_MOMENT_AT_AXIAL_MIN);
    // The resultants are magnitudes, 30 and 40 giving 50, so the moments are no longer negative
    // and MomentCase ends in its last branch.
    if (sectionCount != 1)
        return e;
    // A circular column: the resultants of both directions.
    e.mMax = std::hypot(e.mMax, value(KS_M2_MAX));
    e.mMin = std::hypot(e.mMin, value(KS_M2_MIN));
    e.m1 = std::hypot(e.m1, value(KS_M2_AT_AXIAL_MAX));
    e.m2 = std::hypot(e.m2, value(KS_M2_AT_AXIAL_MIN));
    if (e.mMax < e.mMin)
        std::swap(e.mMax, e.mMin);
    if (e.m1 < kSignificant && e.m2 > kSignificant)
        std::swap(e.m1, e.m2);
    return e;
}

ColumnDesignCase CStatikkSoyleGeo::MomentCase(const ColumnExtremes& e)
{
    ColumnDesignCase c;
    if (e.mMin < -kSignificant && e.mMax > kSignificant) {
        // Moments of both signs: no permanent moment, the extreme of the
        // larger magnitude as the increment with its own axial force.
        c.mg = 0.0;
        // The increment np leads from one axial force to the other, so ng + np is the force that
        // belongs to mp. With -40 at 200 and 100 at 250, mp is 100, ng 200 and np 50. On equal
        // magnitudes the negative moment is taken.
        if (std::fabs(e.mMin) < std::fabs(e.mMax)) {
            c.mp = e.mMax;
            c.ng = e.nAtMin;
            c.np = e.nAtMax - e.nAtMin;
        } else {
            c.mp = e.mMin;
            c.ng = e.nAtMax;
            c.np = e.nAtMin - e.nAtMax;
        }
    } else if (e.mMin < -kTiny) {
        // Both negative.
        c.mg = e.mMax;
        // The extreme nearer zero is permanent and the rest is the increment: -30 and -100 give mg
        // -30 and mp -70.
        c.mp = e.mMin - e.mMax;
        c.ng = e.nAtMax;
        c.np = e.nAtMin - e.nAtMax;
    } else {
        c.mg = e.mMin;
        c.mp = e.mMax - e.mMin;
        c.ng = e.nAtMin;
        c.np = e.nAtMax - e.nAtMin;
    }
    // Without a permanent moment, an increment that reduces the axial force changes places with
    // the permanent state: ng 250 and np -50 become 200 and 50, so both have the same sign and the
    // total is 250.
    if (std::fabs(c.mg) < kSignificant && (c.np < 0.0) != (c.ng < 0.0) && std::fabs(c.np) < std::fabs(c.ng)) {
        c.ng += c.np;
        c.np = -c.np;
    }
    return c;
}

ColumnDesignCase CStatikkSoyleGeo::AxialCase(const ColumnExtremes& e)
{
    // The total state is the governing axial-force extreme with its
    // moment; the permanent state the other extreme with its moment, or
    // nothing when the extremes have different signs.
    ColumnDesignCase c;
    // With n1 -100 and n2 300 the case is np 300 with moment m2; ng and mg are left at their
    // initial values.
    if (e.n1 < -kSignificant && e.n2 > kSignificant) {
        const bool first = std::fabs(e.n2) < std::fabs(e.n1);
        c.np = first ? e.n1 : e.n2;
        c.mp = first ? e.m1 : e.m2;
        return c;
    }
    // The extreme of smaller magnitude is permanent.
    const bool secondSmaller = e.n2 <= kTiny;
    c.ng = secondSmaller ? e.n2 : e.n1;
    c.mg = secondSmaller ? e.m2 : e.m1;
    // The increment leads from the permanent extreme to the other: n1 200 and n2 500 give ng 200
    // and np 300. With -300 and -100, n2 is permanent and np is -200.
    c.np = (secondSmaller ? e.n1 : e.n2) - c.ng;
    c.mp = (secondSmaller ? e.m1 : e.m2) - c.mg;
    return c;
}

int CStatikkSoyleGeo::NormalizePair(double& a, double& b)
{
    // Parts of the same sign, or with a zero among them, need no change; 1 reports that, 0 an
    // adjusted pair.
    if (a * b >= 0.0)
        return 1;
    const double absA = std::fabs(a);
    const double absB = std::fabs(b);
    // A part below a hundredth of the other is dropped: 1 and -200 become 0 and -200.
    if (absA * 100.0 < absB) {
        a = 0.0;
        return 0;
    }
    if (absB * 100.0 < absA) {
        b = 0.0;
        return 0;
    }
    const double smaller = std::fmin(absA, absB);
    const double sum = a + b;
    // 99 and -100 leave a sum of only -1, so the pair becomes 0 and 100: the larger magnitude with
    // the sign of a, all of it variable.
    if (std::fabs(sum) * 50.0 < smaller) {
        // The two nearly cancel.
        b = absA > absB ? a : -b;
        a = 0.0;
        return 0;
    }
    if (absA > absB) {
        a = b;
        b = sum;
    } else {
        // b is set first because it needs the old a. From 40 and -100 the sum is -60, giving b -20
        // and a -40, now of one sign with the same sum.
        b = sum + a;
        a = std::fabs(sum) <= absA ? -sum : -a;
    }
    return 0;
}

int CStatikkSoyleGeo::AddCapacityCases(CKombQvRec* combination)
{
    const std::vector<CQvTverrElem*> sections = Sections();
    const int count = static_cast<int>(sections.size());
    for (int i = 0; i < count; ++i) {
        const CKombSnittGeoRec* envelope = EnvelopeOf(sections[static_cast<size_t>(i)], combination);
        // A section without an envelope for this combination gets no cases.
        if (!envelope)
            continue;
        // The position from 1 selects the moment direction, and a count of 1 selects the
        // resultants.
        const ColumnExtremes extremes = ReadExtremes(*envelope, i + 1, count);
        const ColumnDesignCase cases[2] = {MomentCase(extremes), AxialCase(extremes)};
        for (int index = 0; index < 2; ++index) {
            ColumnDesignCase c = cases[index];
            // Matters mainly for the axial case, whose moments merely accompany the axial
            // extremes: 30 going to -10 gives mg 30 and mp -40. The axial forces are not adjusted.
            NormalizePair(c.mg, c.mp);
            CQvRecord* record = AppendCase(sections[static_cast<size_t>(i)], ST_LIST_CAPACITY_SECTIONS, combination,
                                           index);
            if (!record)
                continue;
            record->PutFloat(static_cast<float>(c.mg), SC_PERMANENT_M);
            record->PutFloat(static_cast<float>(c.ng), SC_PERMANENT_N);
            record->PutFloat(static_cast<float>(c.mp), SC_VARIABLE_M);
            record->PutFloat(static_cast<float>(c.np), SC_VARIABLE_N);
        }
    }
    return 1;
}

int CStatikkSoyleGeo::AddCrackCases(CKombQvRec* combination)
{
    return AddCapacityCases(combination);
}
