// What single loads do to the members of the bar model: fixed-end forces in
// the three end cases, section forces, reduced shear near the supports,
// loads in global axes, and the end-force and section-load records that
// gather them.
#include "SoilModel.h"

#include "programs/qvsoil/model/CGeoEndKreftRec.h"
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "programs/qvsoil/model/CLastSnittGeoRec.h"
#include "programs/qvsoil/model/CStatikkStavGeo.h"
#include "programs/qvsoil/model/GeoLoadFormulas.h"
#include "programs/qvsoil/model/GeoLoadKinds.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kHeld = 6;
// End codes: the start node's support kind + 256 x the end node's.
constexpr int kBothHeld = kHeld + 256 * kHeld;
constexpr int kStartFree = 256 * kHeld;
constexpr int kEndFree = kHeld;
constexpr int kBothFree = 0;

// A section of the bar model whose design section reports an effective
// depth of 250 mm.
class CDepthSection : public CQvTverrElem {
public:
    double GetEffectiveDepth(int) override { return 250.0; }
};

// A member of the wall's bar model between two nodes, with the support
// kinds and extents given, sections at the positions given, and a load
// case.
struct BarModel {
    BarModel(float x0, float y0, float z0, float x1, float y1, float z1, int startKind = kHeld, int endKind = kHeld)
        : model(GT_MODEL_WALL)
    {
        start = static_cast<CKnuteOpplGeoElem*>(model.Append(ST_LIST_NODES));
        end = static_cast<CKnuteOpplGeoElem*>(model.Append(ST_LIST_NODES));
        const float at[2][3] = {{x0, y0, z0}, {x1, y1, z1}};
        CKnuteOpplGeoElem* nodes[2] = {start, end};
        for (int n = 0; n < 2; ++n) {
            for (int i = 0; i < 3; ++i)
                nodes[n]->PutFloat(at[n][i], KN_X + i);
        }
        start->PutInt(startKind, KG_SUPPORT);
        end->PutInt(endKind, KG_SUPPORT);
        member = static_cast<CStavQvElem*>(model.Append(ST_LIST_SPANS));
        member->PutRecordPtr(start, SB_START_NODE);
        member->PutRecordPtr(end, SB_END_NODE);
        member->ComputeLengthFromNodes();
        loadCase = static_cast<CLastGeoRec*>(model.Append(ST_LIST_LOAD_CASES));
    }

    CQvTverrElem* AddSection(float x)
    {
        auto* section = new CDepthSection;
        member->GetStations()->AddTail(section);
        section->PutFloat(x, TV_POSITION);
        return section;
    }
    CEnkLastGeoRec* AddLoad(int kind, int direction, float x1, float x2, float q1, float q2,
                            int axes = GT_AXES_MEMBER)
    {
        return loadCase->AddLoad(kind, member, direction, axes, x1, x2, q1, q2);
    }
    CGeoEndKreftRec* EndForces()
    {
        float length = 0.0f;
        int codes = 0;
        return dynamic_cast<CGeoEndKreftRec*>(member->GetLoadCaseRecord(length, codes, loadCase));
    }
    CLastSnittGeoRec* SectionLoads(CQvTverrElem* section)
    {
        float x = 0.0f;
        return dynamic_cast<CLastSnittGeoRec*>(section->FindLoadCaseResult(x, loadCase));
    }
    bool Calculate()
    {
        return loadCase->ComputeEndForces() && loadCase->ComputeSections() && loadCase->AddShearReductions();
    }

    SoilModel model;
    CKnuteOpplGeoElem* start;
    CKnuteOpplGeoElem* end;
    CStavQvElem* member;
    CLastGeoRec* loadCase;
};

// The fixed-end forces of one load on a member of length L alone.
CQvMatrise EndForcesOf(CEnkLastGeoRec& load, int codes, float L)
{
    CGeoEndKreft2Rec record;
    record.Reset();
    EXPECT_EQ(load.FixedEndForces(codes, L, &record), 1);
    return *record.GetMatrix();
}

void ExpectRow(const CQvMatrise& m, int row, std::initializer_list<double> values)
{
    int column = 0;
    for (const double value : values) {
        SCOPED_TRACE(row * 10 + column);
        EXPECT_NEAR(m.At(row, column), value, 1e-6 * std::max(1.0, std::fabs(value)));
        ++column;
    }
}

} // namespace

TEST(BarActions, FixedEndForcesOfTheLoadKindsInTheThreeEndCases)
{
    BarModel bar(0, 0, 0, 6000, 0, 0);
    const double q = 10.0;  // kN/m = N/mm
    const double P = 10e3;  // N
    const double L = 6000.0;
    CEnkLastGeoRec* uniform = bar.AddLoad(GT_LOAD_UNIFORM, GT_DIRECTION_Y, 0, 0, 10, 0);
    CEnkLastGeoRec* point = bar.AddLoad(GT_LOAD_POINT, GT_DIRECTION_Y, 3000, 0, 10, 0);
    CEnkLastGeoRec* triangle = bar.AddLoad(GT_LOAD_TRAPEZOID, GT_DIRECTION_Y, 0, 6000, 0, 10);
    CEnkLastGeoRec* axial = bar.AddLoad(GT_LOAD_UNIFORM, GT_DIRECTION_X, 0, 0, 2, 0);
    ASSERT_TRUE(uniform && point && triangle && axial);

    // Held ends: -qL²/12 and +qL²/12, shears -qL/2.
    const CQvMatrise held = EndForcesOf(*uniform, kBothHeld, 6000);
    ExpectRow(held, 0, {0, -q * L * L / 12, -q * L / 2, 0});
    ExpectRow(held, 1, {0, q * L * L / 12, -q * L / 2, 0});
    // A point load at mid-span: -PL/8 and +PL/8.
    const CQvMatrise mid = EndForcesOf(*point, kBothHeld, 6000);
    ExpectRow(mid, 0, {0, -P * L / 8, -P / 2, 0, 0, 0});
    ExpectRow(mid, 1, {0, P * L / 8, -P / 2, 0, 0, 0});
    // A triangle from 0 to 10 kN/m over 6000 mm, held: -qL²/30 and +qL²/20,
    // shears -3qL/20 and -7qL/20.
    const CQvMatrise tri = EndForcesOf(*triangle, kBothHeld, 6000);
    ExpectRow(tri, 0, {0, -1.2e7, -9000, 0});
    ExpectRow(tri, 1, {0, 1.8e7, -21000, 0});
    // Cantilevers: held at the start, and held at the end (also with both
    // end codes 0).
    ExpectRow(EndForcesOf(*uniform, kEndFree, 6000), 0, {0, -q * L * L / 2, -q * L, 0});
    ExpectRow(EndForcesOf(*uniform, kEndFree, 6000), 1, {0, 0, 0, 0});
    for (const int codes : {kStartFree, kBothFree}) {
        SCOPED_TRACE(codes);
        ExpectRow(EndForcesOf(*uniform, codes, 6000), 0, {0, 0, 0, 0});
        ExpectRow(EndForcesOf(*uniform, codes, 6000), 1, {0, q * L * L / 2, -q * L, 0});
        ExpectRow(EndForcesOf(*point, codes, 6000), 1, {0, P * 3000, -P, 0, 0, 0});
    }
    // A moment of 6 kNm about z at a third of the span, held: Mb(2a - b)/L²
    // = 0 at the start, Ma(2b - a)/L² = 2e6 Nmm at the end, shears
    // ±6Mab/L³ = ±1333.3 N; a cantilever takes the whole moment at its held
    // end.
    CEnkLastGeoRec* moment = bar.AddLoad(GT_LOAD_MOMENT, GT_DIRECTION_Z, 2000, 0, 6, 0);
    ASSERT_NE(moment, nullptr);
    const CQvMatrise turned = EndForcesOf(*moment, kBothHeld, 6000);
    ExpectRow(turned, 0, {0, 0, 6 * 6e6 * 2000 * 4000 / (L * L * L), 0, 0, 0});
    ExpectRow(turned, 1, {0, 2e6, -6 * 6e6 * 2000 * 4000 / (L * L * L), 0, 0, 0});
    ExpectRow(EndForcesOf(*moment, kEndFree, 6000), 0, {0, 6e6, 0, 0, 0, 0});
    ExpectRow(EndForcesOf(*moment, kStartFree, 6000), 1, {0, 6e6, 0, 0, 0, 0});
    ExpectRow(EndForcesOf(*moment, kStartFree, 6000), 0, {0, 0, 0, 0, 0, 0});
    // An axial load.
    ExpectRow(EndForcesOf(*axial, kBothHeld, 6000), 0, {-2 * L / 2, 0, 0, 0});
    ExpectRow(EndForcesOf(*axial, kEndFree, 6000), 0, {-2 * L, 0, 0, 0});
}

TEST(BarActions, AnEvenTrapezoidOverTheWholeMemberActsAsAUniformLoad)
{
    BarModel bar(0, 0, 0, 4500, 0, 0);
    CEnkLastGeoRec* uniform = bar.AddLoad(GT_LOAD_UNIFORM, GT_DIRECTION_Y, 0, 0, 12.5f, 0);
    CEnkLastGeoRec* even = bar.AddLoad(GT_LOAD_TRAPEZOID, GT_DIRECTION_Y, 0, 4500, 12.5f, 12.5f);
    CEnkLastGeoRec* axialUniform = bar.AddLoad(GT_LOAD_UNIFORM, GT_DIRECTION_X, 0, 0, -3, 0);
    CEnkLastGeoRec* axialEven = bar.AddLoad(GT_LOAD_TRAPEZOID, GT_DIRECTION_X, 0, 4500, -3, -3);
    for (const int codes : {kBothHeld, kStartFree, kEndFree, kBothFree}) {
        SCOPED_TRACE(codes);
        const CQvMatrise a = EndForcesOf(*uniform, codes, 4500);
        const CQvMatrise b = EndForcesOf(*even, codes, 4500);
        const CQvMatrise c = EndForcesOf(*axialUniform, codes, 4500);
        const CQvMatrise d = EndForcesOf(*axialEven, codes, 4500);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 4; ++column) {
                EXPECT_NEAR(a.At(row, column), b.At(row, column), 1e-3);
                EXPECT_NEAR(c.At(row, column), d.At(row, column), 1e-6);
            }
        }
    }
}

TEST(BarActions, TheEndForceRecordsTakeTheColumnsTheyKeep)
{
    CQvMatrise six(2, 6);
    CQvMatrise four(2, 4);
    for (int j = 0; j < 6; ++j) {
        six.At(0, j) = j + 1;
        six.At(1, j) = 10 * (j + 1);
    }
    for (int j = 0; j < 4; ++j)
        four.At(1, j) = -(j + 1);
    CGeoEndKreft1Rec slab;
    slab.Add(6, six);
    ExpectRow(*slab.GetMatrix(), 0, {1, 2, 3, 4});
    ExpectRow(*slab.GetMatrix(), 1, {10, 20, 30, 40});
    EXPECT_EQ(slab.GetMatrix()->GetColumns(), 4);
    slab.Add(4, four);
    ExpectRow(*slab.GetMatrix(), 1, {9, 18, 27, 36});
    slab.Add(5, four); // a count other than 4 and 6 adds nothing
    slab.Add(6, four); // nor one that is not the matrix's
    ExpectRow(*slab.GetMatrix(), 1, {9, 18, 27, 36});
    CGeoEndKreft2Rec column;
    column.Add(4, four);
    ExpectRow(*column.GetMatrix(), 1, {-1, -2, -3, -4, 0, 0});
    column.Add(6, six);
    ExpectRow(*column.GetMatrix(), 1, {9, 18, 27, 36, 50, 60});
    column.Reset();
    ExpectRow(*column.GetMatrix(), 1, {0, 0, 0, 0, 0, 0});
}

TEST(BarActions, SectionForcesOfTheLoadsBetweenTheStartAndTheSection)
{
    const LoadVector P{1000, 2000, 3000};
    const SectionVector before = PointSectionForces(P, 2000, 2000);
    for (const double value : before)
        EXPECT_EQ(value, 0.0);
    const SectionVector after = PointSectionForces(P, 2000, 2500);
    const double expected[] = {1000, -500 * 2000, 2000, 0, 500 * 3000, 3000};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(after[i], expected[i]);
    // A trapezoid partly passed: 0 to 6 N/mm over 3000 from 1000, at 2500 the
    // loaded part 1500 with 3 N/mm at its end.
    const SectionVector part = TrapezoidSectionForces({0, 0, 0}, {0, 6, 0}, 1000, 3000, 2500);
    EXPECT_DOUBLE_EQ(part[2], 3.0 * 1500 / 2);
    EXPECT_DOUBLE_EQ(part[1], -(3.0 * 1500 / 2) * 1500 / 3);
}

TEST(BarActions, AHeldCantileverGivesTheSectionForcesOfItsLoads)
{
    // A wall stem of 3000 mm, held at its foot (the start) and free at the
    // top: 10 kN/m across it and a point load of 5 kN across it at the top.
    BarModel bar(0, 0, 0, 0, 3000, 0, kHeld, 0);
    CQvTverrElem* foot = bar.AddSection(0);
    CQvTverrElem* middle = bar.AddSection(1500);
    ASSERT_NE(bar.AddLoad(GT_LOAD_UNIFORM, GT_DIRECTION_Y, 0, 0, 10, 0), nullptr);
    ASSERT_NE(bar.AddLoad(GT_LOAD_POINT, GT_DIRECTION_Y, 3000, 0, 5, 0), nullptr);
    ASSERT_TRUE(bar.Calculate());
    CGeoEndKreftRec* endForces = bar.EndForces();
    ASSERT_NE(endForces, nullptr);
    ExpectRow(*endForces->GetMatrix(), 0, {0, -10.0 * 3000 * 3000 / 2 - 5000 * 3000, -10.0 * 3000 - 5000, 0});
    // M(x) = -q (L - x)² / 2 - P (L - x), V(x) = -q (L - x) - P.
    for (const auto& [section, x] : {std::pair{foot, 0.0}, std::pair{middle, 1500.0}}) {
        SCOPED_TRACE(x);
        CLastSnittGeoRec* loads = bar.SectionLoads(section);
        ASSERT_NE(loads, nullptr);
        EXPECT_NEAR(loads->GetFloat(LS_MOMENT), -10 * (3000 - x) * (3000 - x) / 2 - 5000 * (3000 - x), 1.0);
        EXPECT_NEAR(loads->GetFloat(LS_SHEAR), -10 * (3000 - x) - 5000, 1e-3);
    }
    // The foot is a held start: the uniform load reduces the shear by its
    // weighted part within 2d of the face (d 250), 10 x (500 - 500²/1000) =
    // 2500 N; the point load lies beyond the zone.
    EXPECT_NEAR(bar.SectionLoads(foot)->GetFloat(LS_REDUCED_SHEAR), 2500.0, 1e-3);
    EXPECT_NEAR(bar.SectionLoads(middle)->GetFloat(LS_REDUCED_SHEAR), 0.0, 1e-9);
    // Calculated again, the records start afresh.
    ASSERT_TRUE(bar.Calculate());
    EXPECT_NEAR(bar.SectionLoads(foot)->GetFloat(LS_REDUCED_SHEAR), 2500.0, 1e-3);
}

TEST(BarActions, ReducedShearWeighsTheLoadWithinTwiceTheDepthOfAHeldFace)
{
    ShearFaces faces;
    faces.d = 250;
    faces.s1 = 0;
    faces.s2 = 6000;
    faces.startHeld = true;
    faces.endHeld = true;
    // 10 kN/m at the start face: 10 x (500 - 250000 / 1000) = 2500 N; at the
    // end face the same with the opposite sign.
    EXPECT_DOUBLE_EQ(UniformReducedShear(10, 0, faces), 2500);
    EXPECT_DOUBLE_EQ(UniformReducedShear(10, 6000, faces), -2500);
    EXPECT_DOUBLE_EQ(UniformReducedShear(10, 3000, faces), 0);
    // Only a held side deducts.
    ShearFaces free = faces;
    free.startHeld = false;
    EXPECT_DOUBLE_EQ(UniformReducedShear(10, 0, free), 0);
    // A point load 100 mm from the face: 1 - 100/500 of it before the load.
    EXPECT_DOUBLE_EQ(PointReducedShear(5000, 100, 50, faces), 5000 * 0.8);
    EXPECT_DOUBLE_EQ(PointReducedShear(5000, 100, 150, faces), 0);
    // A trapezoid from 100 to 300 (4 to 8 N/mm): a section before it gets the
    // whole weighted load, one behind it within 2d nothing, one inside the
    // load the weighted part beyond the section.
    const auto weighted = [](double from, double to) {
        // The integral of (1 - t/500) (4 + (t - 100)/50) from 'from' to 'to'.
        const auto antiderivative = [](double t) {
            // (1 - t/500)(2 + t/50) = 2 + t/50 - t/250 - t²/25000
            return 2 * t + t * t / 100 - t * t / 500 - t * t * t / 75000;
        };
        return antiderivative(to) - antiderivative(from);
    };
    EXPECT_NEAR(TrapezoidReducedShear(4, 8, 100, 200, 50, faces), weighted(100, 300), 1e-9);
    EXPECT_DOUBLE_EQ(TrapezoidReducedShear(4, 8, 100, 200, 400, faces), 0);
    EXPECT_NEAR(TrapezoidReducedShear(4, 8, 100, 200, 200, faces), weighted(200, 300), 1e-9);
    // A depth that is not above 0 deducts nothing (and divides by nothing).
    ShearFaces flat = faces;
    flat.d = 0;
    EXPECT_EQ(UniformReducedShear(10, 0, flat), 0);
    EXPECT_EQ(TrapezoidReducedShear(4, 8, 100, 200, 50, flat), 0);
    EXPECT_FALSE(std::isnan(PointReducedShear(5000, 100, 50, flat)));
}

TEST(BarActions, ALoadInGlobalAxesTurnsWithItsMemberAndFailsOnAMemberWithoutRotation)
{
    // A vertical stem along y: global x is the member's -y.
    BarModel stem(1000, 0, 0, 1000, 2000, 0);
    CEnkLastGeoRec* wind = stem.AddLoad(GT_LOAD_POINT, GT_DIRECTION_X, 1000, 0, 4, 0, GT_AXES_GLOBAL);
    LoadVector vector;
    ASSERT_TRUE(wind->GetLoadVector(EL_Q1, vector));
    EXPECT_NEAR(vector[0], 0.0, 1e-12);
    EXPECT_NEAR(vector[1], -4.0, 1e-12);
    EXPECT_NEAR(vector[2], 0.0, 1e-12);
    EXPECT_TRUE(stem.Calculate());

    // A member neither in the x-y plane nor along z has no rotation: the
    // load cannot be turned into its axes, adds nothing and fails the step.
    BarModel skew(0, 0, 0, 1000, 0, 500);
    ASSERT_EQ(skew.member->GetStaticsTransform(), nullptr);
    CQvTverrElem* section = skew.AddSection(600);
    CEnkLastGeoRec* load = skew.AddLoad(GT_LOAD_UNIFORM, GT_DIRECTION_Y, 0, 0, 10, 0, GT_AXES_GLOBAL);
    EXPECT_FALSE(load->GetLoadVector(EL_Q1, vector));
    EXPECT_EQ(skew.loadCase->ComputeEndForces(), 0);
    ExpectRow(*skew.EndForces()->GetMatrix(), 0, {0, 0, 0, 0});
    EXPECT_EQ(skew.loadCase->ComputeSections(), 0);
    EXPECT_EQ(skew.SectionLoads(section)->GetFloat(LS_MOMENT), 0.0f);
    EXPECT_EQ(skew.loadCase->AddShearReductions(), 0);
    // In the member's own axes it acts.
    load->PutInt(GT_AXES_MEMBER, EL_VALUE_3);
    EXPECT_EQ(skew.loadCase->ComputeEndForces(), 1);
}

TEST(BarActions, ALoadMomentAboutANodeHasItsLeverFromTheLoadsPointOfApplication)
{
    BarModel bar(0, 0, 0, 4000, 0, 0);
    CKnuteOpplGeoElem* node = bar.end;
    CEnkLastGeoRec* uniform = bar.AddLoad(GT_LOAD_UNIFORM, GT_DIRECTION_Y, 0, 0, 5, 0);
    CEnkLastGeoRec* triangle = bar.AddLoad(GT_LOAD_TRAPEZOID, GT_DIRECTION_Y, 1000, 3000, 0, 6);
    CEnkLastGeoRec* moment = bar.AddLoad(GT_LOAD_MOMENT, GT_DIRECTION_Z, 2000, 0, 7, 0);
    // 5 kN/m over 4 m at x 2000: 20 kN, lever 2000 - 4000 about the end.
    EXPECT_DOUBLE_EQ(uniform->MomentAbout(node), 20.0 * -2000 / 1000);
    // The triangle: 9 kN at its centroid x 3000.
    LoadGeometry geometry;
    ASSERT_TRUE(triangle->GetGeometry(geometry));
    EXPECT_DOUBLE_EQ(geometry.resultant, 9.0);
    EXPECT_NEAR(geometry.x, 3000.0, 1e-9);
    EXPECT_NEAR(triangle->MomentAbout(node), 9.0 * -1000 / 1000, 1e-9);
    // The second width factor multiplies the moment in the member's plane.
    uniform->SetSecondFactor(2.5);
    EXPECT_DOUBLE_EQ(uniform->MomentAbout(node), 2.5 * 20.0 * -2000 / 1000);
    // A moment about axis 3 is its own moment; it has no point.
    EXPECT_DOUBLE_EQ(moment->MomentAbout(node), 7.0);
    EXPECT_DOUBLE_EQ(moment->MomentAboutOther(node), 0.0);
    EXPECT_FALSE(moment->GetGeometry(geometry));
}

TEST(BarActions, ARelievingValueOnlyReducesASectionLoadAndNeverPastZero)
{
    SoilModel model(GT_MODEL_WALL);
    const struct {
        float present;
        double incoming;
        float expected;
    } cases[] = {{5, -8, 0}, {5, 3, 5}, {5, -2, 3}, {5, 0, 5}, {0, -4, -4}, {-6, 2, -4}, {-6, 9, 0}, {-6, -1, -6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present * 100 + c.incoming);
        CLastSnitt2GeoRec record;
        record.SetDocument(&model.doc);
        for (int id = LS_AXIAL; id <= LS_OTHER_SHEAR; ++id)
            record.PutFloat(c.present, id);
        const double values[6] = {c.incoming, c.incoming, c.incoming, c.incoming, c.incoming, c.incoming};
        record.AddRelieving(6, values);
        for (int id = LS_AXIAL; id <= LS_OTHER_SHEAR; ++id)
            EXPECT_EQ(record.GetFloat(id), c.expected) << id;
    }
    // Four values reach the first four fields only.
    CLastSnitt2GeoRec record;
    record.SetDocument(&model.doc);
    const double values[6] = {1, 2, 3, 4, 5, 6};
    record.Add(4, values);
    EXPECT_EQ(record.GetFloat(LS_REDUCED_SHEAR), 4.0f);
    EXPECT_EQ(record.GetFloat(LS_OTHER_MOMENT), 0.0f);
    // From the start end forces at x: M + x V in the other plane.
    CQvMatrise ends(2, 6);
    ends.At(0, EF_AXIAL) = 7;
    ends.At(0, EF_MOMENT) = 100;
    ends.At(0, EF_SHEAR) = 3;
    ends.At(0, EF_OTHER_MOMENT) = 50;
    ends.At(0, EF_OTHER_SHEAR) = 2;
    record.Clear();
    record.AddFromEndForces(ends, 10);
    EXPECT_EQ(record.GetFloat(LS_AXIAL), 7.0f);
    EXPECT_EQ(record.GetFloat(LS_MOMENT), 100.0f - 3 * 10);
    EXPECT_EQ(record.GetFloat(LS_SHEAR), 3.0f);
    EXPECT_EQ(record.GetFloat(LS_OTHER_MOMENT), 50.0f + 10 * 2);
    EXPECT_EQ(record.GetFloat(LS_OTHER_SHEAR), 2.0f);
    // A record of four values takes the four of a matrix of four columns.
    CLastSnittGeoRec slab;
    slab.SetDocument(&model.doc);
    slab.AddFromEndForces(CQvMatrise(2, 4), 10);
    EXPECT_EQ(slab.GetFloat(LS_MOMENT), 0.0f);
}
