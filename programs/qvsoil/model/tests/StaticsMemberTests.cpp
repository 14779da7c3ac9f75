// The statics members of walls, slabs and columns: the rotation into the
// member's axes and the positions of its ends; the capacity and crack
// cases of a slab or wall member with the reduced shear near its support;
// and the design cases of the footing's column with the normalised moment
// pair.
#include "MemberModel.h"

#include "concrete/members/CTKapBDSnittRec.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "concrete/plates/CBRSoyStav.h"
#include "concrete/plates/CBSSoyStav.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CStatikkSoyleGeo.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

void ExpectMatrix(const CQvMatrise* m, const double (&expected)[3][3])
{
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(m->At(i, j), expected[i][j], 1e-12) << i << "," << j;
    }
}

// Capacity case number index of the section: moment, limit moment, the
// two shears and the reduced shear.
struct CapacityCase {
    int index;
    float moment;
    float limit;
    float shear;
    float reduced;
};

void ExpectCapacityCase(CQvTverrElem* section, int at, CKombQvRec* combination, const CapacityCase& c)
{
    SCOPED_TRACE("capacity case " + std::to_string(at));
    CQvRecord* record = MemberModel::CaseOf(section, ST_LIST_CAPACITY_SECTIONS, at);
    ASSERT_NE(dynamic_cast<CTKapBDSnittRec*>(record), nullptr);
    EXPECT_EQ(record->GetRecordPtr(0), combination);
    EXPECT_EQ(record->GetInt(1), c.index);
    EXPECT_FLOAT_EQ(record->GetFloat(KS_MOMENT), c.moment);
    EXPECT_FLOAT_EQ(record->GetFloat(KS_LIMIT_MOMENT), c.limit);
    EXPECT_FLOAT_EQ(record->GetFloat(KS_SHIFT_SHEAR), c.shear);
    EXPECT_FLOAT_EQ(record->GetFloat(KS_STRUT_SHEAR), c.shear);
    EXPECT_FLOAT_EQ(record->GetFloat(KS_STIRRUP_SHEAR), c.reduced);
}

void ExpectCrackCase(CQvTverrElem* section, int at, CKombQvRec* combination, int index, float mg, float mp)
{
    SCOPED_TRACE("crack case " + std::to_string(at));
    CQvRecord* record = MemberModel::CaseOf(section, ST_LIST_CRACK_SECTIONS, at);
    ASSERT_NE(dynamic_cast<CTRisBDSnittRec*>(record), nullptr);
    EXPECT_EQ(record->GetRecordPtr(0), combination);
    EXPECT_EQ(record->GetInt(1), index);
    EXPECT_FLOAT_EQ(record->GetFloat(RS_PERMANENT), mg);
    EXPECT_FLOAT_EQ(record->GetFloat(RS_VARIABLE), mp);
}

} // namespace

TEST(StaticsMembers, TheRotationTurnsGlobalRowsIntoTheMembersAxes)
{
    const double r = std::sqrt(0.5);
    const struct {
        MemberModel::Point from, to;
        double T[3][3];
        double start, end; // along the axis (flag 2)
    } cases[] = {
        // Along y: phi = 90 degrees.
        {{1000, 0, 0}, {1000, 2000, 0}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, 0, 2000},
        // Along x backwards: phi = 180 degrees.
        {{2000, 0, 0}, {0, 0, 0}, {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}, -2000, 0},
        // At 45 degrees in the plane.
        {{0, 0, 0}, {1000, 1000, 0}, {{r, -r, 0}, {r, r, 0}, {0, 0, 1}}, 0, 1000 * std::sqrt(2.0)},
        // A footing strip in the length direction: local axis 1 is z.
        {{500, 0, 0}, {500, 0, 1500}, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, 0, 1500},
        // Along -z: phi = 180 degrees, local axis 1 still z.
        {{500, 0, 1500}, {500, 0, 0}, {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}}, 1500, 0},
        // Coincident nodes: the identity.
        {{300, 400, 0}, {300, 400, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 300, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start * 10 + c.end);
        MemberModel model(GT_MODEL_WALL, c.from, c.to);
        CStatikkStavGeo* statics = model.GeoStatics();
        ASSERT_NE(statics, nullptr);
        ExpectMatrix(statics->GetTransform(), c.T);
        // T' is the transpose; the same matrices on every ask.
        const double (&T)[3][3] = c.T;
        const double transposed[3][3] = {{T[0][0], T[1][0], T[2][0]}, {T[0][1], T[1][1], T[2][1]},
                                         {T[0][2], T[1][2], T[2][2]}};
        ExpectMatrix(statics->GetInverseTransform(), transposed);
        EXPECT_EQ(statics->GetTransform(), statics->GetTransform());
        EXPECT_EQ(model.member->GetStaticsTransform(), statics->GetTransform());
        EXPECT_NEAR(statics->GetStartPosition(SG_GLOBAL), c.start, 1e-9);
        EXPECT_NEAR(statics->GetEndPosition(SG_GLOBAL), c.end, 1e-9);
    }

    // A member neither in the x-y plane nor along z has no rotation: both
    // queries null, and the positions read nothing through them.
    MemberModel skew(GT_MODEL_WALL, {0, 0, 0}, {1000, 0, 500});
    CStatikkStav* statics = skew.Statics();
    EXPECT_EQ(statics->GetTransform(), nullptr);
    EXPECT_EQ(statics->GetInverseTransform(), nullptr);
    EXPECT_EQ(skew.member->GetStaticsTransform(), nullptr);
    EXPECT_EQ(skew.GeoStatics()->GetStartPosition(SG_GLOBAL | SG_EXTENT_OUTSIDE), 0.0);
    EXPECT_EQ(skew.GeoStatics()->GetEndPosition(SG_GLOBAL), 0.0);
    EXPECT_NEAR(skew.GeoStatics()->GetEndPosition(0), std::sqrt(1000.0 * 1000 + 500 * 500), 1e-3);
}

TEST(StaticsMembers, TheEndPositionsTakeTheSupportExtentsOffOrAdd)
{
    // A member of 2000 along x from x = 1000 with extents of 150 along x at
    // both nodes.
    MemberModel model(GT_MODEL_WALL, {1000, 0, 0}, {3000, 0, 0});
    for (CKnuteOpplGeoElem* node : {model.start, model.end}) {
        node->PutFloat(150.0f, KG_EXTENT_X);
        node->PutFloat(400.0f, KG_EXTENT_Y); // across the axis: no effect
    }
    CStatikkStavGeo* statics = model.GeoStatics();
    const struct {
        int flags;
        double start, end;
    } cases[] = {{SG_EXTENT_OUTSIDE, -150, 2150},
                 {SG_EXTENT_INSIDE, 150, 1850},
                 {SG_NO_EXTENT, 0, 2000},
                 {SG_NO_EXTENT | SG_EXTENT_OUTSIDE, 0, 2000},
                 {SG_EXTENT_OUTSIDE | SG_EXTENT_INSIDE, -150, 2150},
                 {0, 0, 2000},
                 {SG_GLOBAL, 1000, 3000},
                 {SG_GLOBAL | SG_EXTENT_OUTSIDE, 850, 3150},
                 {SG_GLOBAL | SG_EXTENT_INSIDE, 1150, 2850}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_NEAR(statics->GetStartPosition(c.flags), c.start, 1e-9);
        EXPECT_NEAR(statics->GetEndPosition(c.flags), c.end, 1e-9);
    }
    // The footing's nodes also have an extent along z.
    MemberModel strip(GT_MODEL_FOOTING, {500, 0, 0}, {500, 0, 1500});
    for (CKnuteOpplGeoElem* node : {strip.start, strip.end})
        node->PutFloat(100.0f, KG_EXTENT_Z);
    EXPECT_NEAR(strip.GeoStatics()->GetStartPosition(SG_EXTENT_INSIDE), 100, 1e-9);
    EXPECT_NEAR(strip.GeoStatics()->GetEndPosition(SG_EXTENT_INSIDE), 1400, 1e-9);
}

TEST(StaticsMembers, ASectionWhoseMomentsChangeSignGetsTwoCapacityAndTwoCrackCases)
{
    MemberModel model(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0});
    CKombGeoRec* uls = model.AddCombination(GT_COMBINATION_CAPACITY);
    CQvTverrElem* first = model.AddSection(0.0f);
    CQvTverrElem* second = model.AddSection(1000.0f);
    CQvTverrElem* third = model.AddSection(2000.0f);
    // Moments 30 and -20 at the first; 45 / 5 at the second; -8 / -50 at
    // the third (kNm/m); shear 50 with the reduced-shear term -20.
    model.SetEnvelope(first, uls, {{KS_MOMENT_MAX, 30}, {KS_MOMENT_MIN, -20}, {KS_SHEAR_MAX, 50},
                                   {KS_REDUCED_AT_MAX, -20}, {KS_SHEAR_MIN, 10}});
    model.SetEnvelope(second, uls, {{KS_MOMENT_MAX, 45}, {KS_MOMENT_MIN, 5}, {KS_SHEAR_MAX, 0}, {KS_SHEAR_MIN, 0}});
    model.SetEnvelope(third, uls, {{KS_MOMENT_MAX, -8}, {KS_MOMENT_MIN, -50}});
    double largest = 0, largestAt = -1, smallest = 0, smallestAt = -1;
    model.GeoStatics()->FindExtremeMoments(uls, largest, largestAt, smallest, smallestAt);
    EXPECT_EQ(largest, 45);
    EXPECT_EQ(largestAt, 1000);
    EXPECT_EQ(smallest, -50);
    EXPECT_EQ(smallestAt, 2000);

    EXPECT_EQ(model.Statics()->AddCapacityCases(uls), 1);
    ASSERT_EQ(model.CaseCount(first, ST_LIST_CAPACITY_SECTIONS), 2);
    ExpectCapacityCase(first, 0, uls, {0, 30, 45, 50, 30});
    ExpectCapacityCase(first, 1, uls, {1, -20, -50, 50, 30});
    // Both moments positive: two cases all the same; one moment, one case.
    ASSERT_EQ(model.CaseCount(second, ST_LIST_CAPACITY_SECTIONS), 2);
    ExpectCapacityCase(second, 1, uls, {1, 5, 45, 0, 0});
    model.SetEnvelope(second, uls, {{KS_MOMENT_MIN, 45}});

    CKombGeoRec* sls = model.AddCombination(GT_COMBINATION_CRACKS);
    model.SetEnvelope(first, sls, {{KS_MOMENT_MAX, 30}, {KS_MOMENT_MIN, -20}});
    model.SetEnvelope(second, sls, {{KS_MOMENT_MAX, 45}, {KS_MOMENT_MIN, 5}});
    model.SetEnvelope(third, sls, {{KS_MOMENT_MAX, -8}, {KS_MOMENT_MIN, -50}});
    EXPECT_EQ(model.Statics()->AddCrackCases(sls), 1);
    ASSERT_EQ(model.CaseCount(first, ST_LIST_CRACK_SECTIONS), 2);
    ExpectCrackCase(first, 0, sls, 0, 0, 30);
    ExpectCrackCase(first, 1, sls, 1, 0, -20);
    // The permanent part: the moment of the same sign nearer 0.
    ASSERT_EQ(model.CaseCount(second, ST_LIST_CRACK_SECTIONS), 1);
    ExpectCrackCase(second, 0, sls, 0, 5, 40);
    ASSERT_EQ(model.CaseCount(third, ST_LIST_CRACK_SECTIONS), 1);
    ExpectCrackCase(third, 0, sls, 1, -8, -42);

    // A second combination adds its cases after the first's; clearing
    // empties both lists of every section.
    EXPECT_EQ(model.Statics()->AddCapacityCases(uls), 1);
    EXPECT_EQ(model.CaseCount(first, ST_LIST_CAPACITY_SECTIONS), 4);
    EXPECT_EQ(model.Statics()->ClearCapacityCases(), 1);
    EXPECT_EQ(model.Statics()->ClearCrackCases(), 1);
    for (CQvTverrElem* section : {first, second, third}) {
        EXPECT_EQ(model.CaseCount(section, ST_LIST_CAPACITY_SECTIONS), 0);
        EXPECT_EQ(model.CaseCount(section, ST_LIST_CRACK_SECTIONS), 0);
    }
    // A member without sections adds nothing and agrees.
    MemberModel bare(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0});
    EXPECT_EQ(bare.Statics()->AddCapacityCases(bare.AddCombination(GT_COMBINATION_CAPACITY)), 1);
}

TEST(StaticsMembers, TheShearIsReducedTowardsASupportThatAllowsIt)
{
    const struct {
        int startKind, endKind; // the support at the end: the start lies at x = 0
        float V1, u1, V2, u2;   // largest and smallest shear with their terms
        float shear, reduced;
    } cases[] = {
        // V = 50 towards the held end: u -80, -20, 10.
        {0, 6, 50, -80, 0, 0, 50, 0},
        {0, 6, 50, -20, 0, 0, 50, 30},
        {0, 6, 50, 10, 0, 0, 50, 50},
        // The smallest shear governs when its magnitude is larger.
        {0, 6, 10, -5, -50, 80, -50, 0},
        {0, 6, 10, -5, -50, 20, -50, -30},
        {0, 6, 10, -5, -50, -10, -50, -50},
        // No shear: the term itself.
        {0, 6, 0, 7, 0, 0, 0, 7},
        // A free end allows nothing.
        {0, 0, 50, -20, 0, 0, 50, 50},
        {0, 0, 10, -5, -50, 20, -50, -50},
        // Kind 1 (g) allows a negative shear at the end, kind 4 (h) a
        // positive one.
        {0, 1, 50, -20, 0, 0, 50, 50},
        {0, 1, 10, -5, -50, 20, -50, -30},
        {0, 4, 50, -20, 0, 0, 50, 30},
        {0, 4, 10, -5, -50, 20, -50, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.endKind) + ": " + std::to_string(c.V1) + " " + std::to_string(c.u1) + " " +
                     std::to_string(c.V2) + " " + std::to_string(c.u2));
        MemberModel model(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0}, c.startKind, c.endKind);
        CKombGeoRec* uls = model.AddCombination(GT_COMBINATION_CAPACITY);
        CQvTverrElem* section = model.AddSection(1800.0f);
        model.SetEnvelope(section, uls, {{KS_MOMENT_MAX, 10}, {KS_MOMENT_MIN, 10}, {KS_SHEAR_MAX, c.V1},
                                         {KS_REDUCED_AT_MAX, c.u1}, {KS_SHEAR_MIN, c.V2},
                                         {KS_REDUCED_AT_MIN, c.u2}});
        model.Statics()->AddCapacityCases(uls);
        ASSERT_EQ(model.CaseCount(section, ST_LIST_CAPACITY_SECTIONS), 1);
        ExpectCapacityCase(section, 0, uls, {0, 10, 10, c.shear, c.reduced});
    }
    // A member whose start lies off the origin along its axis has its
    // support at the start: there kind 1 allows the positive shear.
    MemberModel heel(GT_MODEL_WALL, {650, 0, 0}, {2000, 0, 0}, 1, 0);
    CKombGeoRec* uls = heel.AddCombination(GT_COMBINATION_CAPACITY);
    CQvTverrElem* section = heel.AddSection(100.0f);
    heel.SetEnvelope(section, uls, {{KS_SHEAR_MAX, 50}, {KS_REDUCED_AT_MAX, -20}, {KS_SHEAR_MIN, 0}});
    heel.Statics()->AddCapacityCases(uls);
    EXPECT_FLOAT_EQ(MemberModel::CaseOf(section, ST_LIST_CAPACITY_SECTIONS, 0)->GetFloat(KS_STIRRUP_SHEAR), 30);
}

TEST(StaticsMembers, NormalizingAPairStepByStep)
{
    const struct {
        double a, b;
        int answer;
        double a2, b2;
        const char* step;
    } cases[] = {
        {10, 5, 1, 10, 5, "same sign"},
        {-3, 0, 1, -3, 0, "a zero"},
        {10, -0.05, 0, 10, 0, "b below a hundredth of a"},
        {1, -200, 0, 0, -200, "a below a hundredth of b"},
        {10, -9.9, 0, 0, 10, "they nearly cancel, a larger"},
        {-9.9, 10, 0, 0, -10, "they nearly cancel, b larger"},
        {30, -10, 0, -10, 20, "a larger: a takes b, b the sum"},
        {10, -30, 0, -10, -10, "b larger, the sum larger than a: a negated"},
        {-10, 15, 0, -5, -5, "b larger, the sum not larger than a: a the negated sum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        double a = c.a;
        double b = c.b;
        EXPECT_EQ(CStatikkSoyleGeo::NormalizePair(a, b), c.answer);
        EXPECT_NEAR(a, c.a2, 1e-12);
        EXPECT_NEAR(b, c.b2, 1e-12);
    }
}

TEST(StaticsMembers, TheColumnCasesReproduceEachExtremeWithItsOwnAxialForce)
{
    const auto extremes = [](double mMax, double nAtMax, double mMin, double nAtMin) {
        ColumnExtremes e;
        e.mMax = mMax;
        e.nAtMax = nAtMax;
        e.mMin = mMin;
        e.nAtMin = nAtMin;
        return e;
    };
    const struct {
        ColumnExtremes e;
        ColumnDesignCase c;
        const char* what;
    } moments[] = {
        {extremes(40, -600, 10, -400), {10, -400, 30, -200}, "both positive"},
        {extremes(30, -600, -20, -400), {0, -400, 30, -200}, "both signs, the largest governs"},
        // The smallest governs; without a permanent moment an axial
        // increment against the permanent force (-600 + 200) makes the two
        // change places (-400 - 200), so that they share their sign.
        {extremes(20, -600, -30, -400), {0, -400, -30, -200}, "both signs, the smallest governs"},
        {extremes(-10, -600, -40, -400), {-10, -600, -30, 200}, "both negative"},
        {extremes(30, -400, -20, -600), {0, -400, 30, -200}, "both signs, the forces change places"},
        {extremes(30, -300, 0, -400), {0, -300, 30, -100}, "one moment 0, the forces change places"},
        {extremes(30, -300, 0, 400), {0, 400, 30, -700}, "an increment larger than the permanent force"},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.what);
        const ColumnDesignCase c = CStatikkSoyleGeo::MomentCase(m.e);
        EXPECT_DOUBLE_EQ(c.mg, m.c.mg);
        EXPECT_DOUBLE_EQ(c.ng, m.c.ng);
        EXPECT_DOUBLE_EQ(c.mp, m.c.mp);
        EXPECT_DOUBLE_EQ(c.np, m.c.np);
    }
    // The axial case: the governing extreme with its moment as the total
    // state, the other extreme with its moment as the permanent state.
    const auto axial = [](double n1, double m1, double n2, double m2) {
        ColumnExtremes e;
        e.n1 = n1;
        e.m1 = m1;
        e.n2 = n2;
        e.m2 = m2;
        return e;
    };
    const struct {
        ColumnExtremes e;
        ColumnDesignCase c;
        const char* what;
    } forces[] = {
        {axial(-800, 25, -300, 5), {5, -300, 20, -500}, "both in compression"},
        {axial(100, 2, 300, 6), {2, 100, 4, 200}, "both in tension"},
        {axial(-500, 12, 200, 3), {0, 0, 12, -500}, "of both signs, the compression governs"},
        {axial(-100, 12, 200, 3), {0, 0, 3, 200}, "of both signs, the tension governs"},
    };
    for (const auto& f : forces) {
        SCOPED_TRACE(f.what);
        const ColumnDesignCase c = CStatikkSoyleGeo::AxialCase(f.e);
        EXPECT_DOUBLE_EQ(c.mg, f.c.mg);
        EXPECT_DOUBLE_EQ(c.ng, f.c.ng);
        EXPECT_DOUBLE_EQ(c.mp, f.c.mp);
        EXPECT_DOUBLE_EQ(c.np, f.c.np);
        EXPECT_DOUBLE_EQ(c.mg + c.mp, f.e.n1 == c.ng + c.np ? f.e.m1 : f.e.m2);
    }
}

TEST(StaticsMembers, TheFootingsColumnWritesItsCasesFromTheEnvelopesOfItsSections)
{
    // A rectangular column: the first section about Z, the second about X.
    MemberModel rect(GT_MODEL_FOOTING, {0, 0, 0}, {0, 1000, 0}, 6, 0, new CBRSoyStav);
    CKombGeoRec* uls = rect.AddCombination(GT_COMBINATION_CAPACITY);
    CQvTverrElem* aboutZ = rect.AddSection(0.0f);
    CQvTverrElem* aboutX = rect.AddSection(0.0f);
    ASSERT_EQ(rect.CaseCount(aboutZ, ST_LIST_CAPACITY_SECTIONS), 0);
    // Envelope values as stored: axial forces with the opposite sign.
    rect.SetEnvelope(aboutZ, uls, {{KS_MOMENT_MAX, 40}, {KS_AXIAL_AT_MAX, 600}, {KS_MOMENT_MIN, 10},
                                   {KS_AXIAL_AT_MIN, 400}, {KS_AXIAL_MAX, 800}, {KS_MOMENT_AT_AXIAL_MAX, 25},
                                   {KS_AXIAL_MIN, 300}, {KS_MOMENT_AT_AXIAL_MIN, 5}, {KS_M2_MAX, 99}});
    rect.SetEnvelope(aboutX, uls, {{KS_M2_MAX, 30}, {KS_AXIAL_AT_M2_MAX, 600}, {KS_M2_MIN, -20},
                                   {KS_AXIAL_AT_M2_MIN, 400}, {KS_AXIAL_MAX, 800}, {KS_M2_AT_AXIAL_MAX, 12},
                                   {KS_AXIAL_MIN, 300}, {KS_M2_AT_AXIAL_MIN, 2}, {KS_MOMENT_MAX, 99}});
    EXPECT_EQ(rect.Statics()->AddCapacityCases(uls), 1);
    const auto expectCase = [&](CQvTverrElem* section, int at, float mg, float ng, float mp, float np) {
        SCOPED_TRACE(at);
        const int index = at % 2;
        CQvRecord* record = MemberModel::CaseOf(section, ST_LIST_CAPACITY_SECTIONS, at);
        ASSERT_NE(dynamic_cast<CTKapSSnittRec*>(record), nullptr);
        EXPECT_EQ(record->GetRecordPtr(0), uls);
        EXPECT_EQ(record->GetInt(1), index);
        EXPECT_FLOAT_EQ(record->GetFloat(SC_PERMANENT_M), mg);
        EXPECT_FLOAT_EQ(record->GetFloat(SC_PERMANENT_N), ng);
        EXPECT_FLOAT_EQ(record->GetFloat(SC_VARIABLE_M), mp);
        EXPECT_FLOAT_EQ(record->GetFloat(SC_VARIABLE_N), np);
    };
    ASSERT_EQ(rect.CaseCount(aboutZ, ST_LIST_CAPACITY_SECTIONS), 2);
    expectCase(aboutZ, 0, 10, -400, 30, -200);
    expectCase(aboutZ, 1, 5, -300, 20, -500);
    ASSERT_EQ(rect.CaseCount(aboutX, ST_LIST_CAPACITY_SECTIONS), 2);
    expectCase(aboutX, 0, 0, -400, 30, -200);
    // The axial case of the second direction: its moments (12 and 2),
    // normalised: 2 and 10 have the same sign.
    expectCase(aboutX, 1, 2, -300, 10, -500);
    // The crack cases are the same cases.
    EXPECT_EQ(rect.Statics()->AddCrackCases(uls), 1);
    EXPECT_EQ(rect.CaseCount(aboutZ, ST_LIST_CAPACITY_SECTIONS), 4);
    expectCase(aboutZ, 2, 10, -400, 30, -200);
    EXPECT_EQ(rect.CaseCount(aboutZ, ST_LIST_CRACK_SECTIONS), 0);

    // A circular column takes the resultants of both directions: 30 and 40
    // give 50, 6 and 8 give 10.
    MemberModel round(GT_MODEL_FOOTING, {0, 0, 0}, {0, 1000, 0}, 6, 0, new CBSSoyStav);
    CKombGeoRec* combination = round.AddCombination(GT_COMBINATION_CAPACITY);
    CQvTverrElem* both = round.AddSection(0.0f);
    round.SetEnvelope(both, combination, {{KS_MOMENT_MAX, 30}, {KS_M2_MAX, 40}, {KS_AXIAL_AT_MAX, 600},
                                          {KS_MOMENT_MIN, 6}, {KS_M2_MIN, 8}, {KS_AXIAL_AT_MIN, 400},
                                          {KS_AXIAL_MAX, 800}, {KS_MOMENT_AT_AXIAL_MAX, 0},
                                          {KS_M2_AT_AXIAL_MAX, 0}, {KS_AXIAL_MIN, 300},
                                          {KS_MOMENT_AT_AXIAL_MIN, 3}, {KS_M2_AT_AXIAL_MIN, 4}});
    round.Statics()->AddCapacityCases(combination);
    ASSERT_EQ(round.CaseCount(both, ST_LIST_CAPACITY_SECTIONS), 2);
    CQvRecord* moment = MemberModel::CaseOf(both, ST_LIST_CAPACITY_SECTIONS, 0);
    EXPECT_FLOAT_EQ(moment->GetFloat(SC_PERMANENT_M), 10);
    EXPECT_FLOAT_EQ(moment->GetFloat(SC_VARIABLE_M), 40);
    EXPECT_FLOAT_EQ(moment->GetFloat(SC_PERMANENT_N), -400);
    // The moment of the first axial extreme is 0 and the second's 5: they
    // change places.
    const ColumnExtremes e = CStatikkSoyleGeo::ReadExtremes(*MemberModel::Envelope(both, combination), 1, 1);
    EXPECT_DOUBLE_EQ(e.m1, 5);
    EXPECT_DOUBLE_EQ(e.m2, 0);
    EXPECT_DOUBLE_EQ(e.mMax, 50);
    EXPECT_DOUBLE_EQ(e.mMin, 10);
}

TEST(StaticsMembers, TheProblemWritesTheCasesOfItsMembersUntilOneFails)
{
    MemberModel model(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0});
    model.run->GetOptions()->PutBool(1, GB_CAPACITY);
    model.run->GetOptions()->PutBool(1, GB_CRACKS);
    CKombGeoRec* uls = model.AddCombination(GT_COMBINATION_CAPACITY);
    CKombGeoRec* sls = model.AddCombination(GT_COMBINATION_CRACKS);
    model.AddCombination(GT_COMBINATION_STABILITY);
    CQvTverrElem* first = model.AddSection(500.0f);
    for (CKombGeoRec* combination : {uls, sls})
        model.SetEnvelope(first, combination, {{KS_MOMENT_MAX, 30}, {KS_MOMENT_MIN, -20}});
    // A second member whose statics member writes no cases.
    auto* second = static_cast<CStavQvElem*>(model.Append(ST_LIST_SPANS));
    CQvRecordList* companions = *second->GetChildList(ST_LIST_COMPANION);
    companions->RemoveAll();
    companions->AddTail(new CStatikkStav);
    const POSITION pos = second->GetStations()->AddTail(nullptr);
    auto* other = static_cast<CQvTverrElem*>(second->GetStations()->GetRecordAt(pos));
    // Capacity and cracks: each kind's combination into its list.
    auto* problem = model.Problem();
    EXPECT_FALSE(problem->CalculateSectionForces());
    EXPECT_EQ(model.CaseCount(first, ST_LIST_CAPACITY_SECTIONS), 2);
    // The failure of the second member ended the run at the first
    // combination.
    EXPECT_EQ(model.CaseCount(first, ST_LIST_CRACK_SECTIONS), 0);
    EXPECT_EQ(model.CaseCount(other, ST_LIST_CAPACITY_SECTIONS), 0);
    // Without it both kinds are written; the stability combination writes
    // nothing.
    companions->RemoveAll();
    companions->AddTail(nullptr);
    EXPECT_TRUE(problem->PrepareMemberSections(4));
    EXPECT_EQ(model.CaseCount(first, ST_LIST_CAPACITY_SECTIONS), 0);
    EXPECT_TRUE(problem->CalculateSectionForces());
    EXPECT_EQ(model.CaseCount(first, ST_LIST_CAPACITY_SECTIONS), 2);
    EXPECT_EQ(model.CaseCount(first, ST_LIST_CRACK_SECTIONS), 2);
    // Without the crack check only the capacity cases.
    model.run->GetOptions()->PutBool(0, GB_CRACKS);
    problem->PrepareMemberSections(4);
    EXPECT_TRUE(problem->CalculateSectionForces());
    EXPECT_EQ(model.CaseCount(first, ST_LIST_CAPACITY_SECTIONS), 2);
    EXPECT_EQ(model.CaseCount(first, ST_LIST_CRACK_SECTIONS), 0);
}
