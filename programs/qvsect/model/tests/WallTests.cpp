// The walls: their geometry (a strip 1000 mm long, t 200 by default within
// 120 to 10 000 mm) with its section values and figure, their members and
// sections with the bar lists of each kind and no stirrups, and the
// minimum reinforcement of walls, checked against numbers derived by hand;
// the column rules of two faces on the double wall.
#include "SectModel.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "programs/qvsect/model/CBTMinArmVeggRec.h"
#include "programs/qvsect/model/CBVeggTGQvRec.h"
#include "programs/qvsect/model/CBVeggTverr.h"
#include "programs/qvsect/model/CMinArmVeggDobbRec.h"
#include "programs/qvsect/model/CMinArmVeggEnkRec.h"
#include "programs/qvsect/model/CMinStrekkVegg.h"
#include "programs/qvsect/model/SectKinds.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A wall of B30 (6th edition: ftk 2.65) with fsk 500 and the thickness.
struct WallModel {
    // The checks are EXPECT and not ASSERT because an ASSERT returns from the function, which a
    // constructor does not allow. The pointers lead into the run of the model member, so they are
    // good only as long as this object lives.
    WallModel(int kind, float thickness) : model(kind)
    {
        material = model.run->GetMaterial();
        EXPECT_TRUE(SectModel::Type(material, BM_B_CLASS, 30.0f));
        EXPECT_TRUE(SectModel::Type(material, BM_FSK, 500.0f));
        geometry = dynamic_cast<CBVeggTGQvRec*>(model.run->GetGeometry());
        EXPECT_TRUE(SectModel::Type(geometry, VG_THICKNESS, thickness));
    }
    SectModel model;
    CBMatQvRec* material = nullptr;
    CBVeggTGQvRec* geometry = nullptr;
};

// Half a unit in the first decimal, as the areas derived by hand below are given to one decimal in
// mm2/m.
constexpr float kTolerance = 0.05f;

} // namespace

TEST(Walls, ThicknessIs200ByDefaultWithin120And10000)
{
    for (const int kind : {SK_DOUBLE_WALL, SK_SINGLE_WALL}) {
        SCOPED_TRACE(kind);
        // A new model for each kind, so that the 200 read below is the default and not a value
        // left by the other kind.
        SectModel model(kind);
        auto* geometry = dynamic_cast<CBVeggTGQvRec*>(model.run->GetGeometry());
        ASSERT_NE(geometry, nullptr);
        EXPECT_EQ(geometry->GetThickness(), 200.0f);
        const CQvColInfo* info = geometry->GetRecordInfo()->GetColInfo(VG_THICKNESS);
        EXPECT_EQ(info->GetDisplayFormat(), "%.0f");
        // Values on both sides of the range, with 119 and 10 001 just outside its limits. A
        // refused value must leave the stored thickness as it was, hence the second check on each
        // turn.
        for (const float refused : {100.0f, 119.0f, 20000.0f, 10001.0f}) {
            EXPECT_FALSE(SectModel::Type(geometry, VG_THICKNESS, refused)) << refused;
            EXPECT_EQ(geometry->GetThickness(), 200.0f);
        }
        // The limits themselves are allowed. The order matters: 250 comes last and is the
        // thickness that the section values below are worked out for.
        for (const float taken : {120.0f, 10000.0f, 250.0f})
            EXPECT_TRUE(SectModel::Type(geometry, VG_THICKNESS, taken)) << taken;
        // A strip 1000 long: the values of a slab of that thickness.
        EXPECT_DOUBLE_EQ(geometry->GetHeight(), 250.0);
        EXPECT_DOUBLE_EQ(geometry->GetArea(), 250000.0);
        EXPECT_FLOAT_EQ(geometry->GetFloat(TG_AREA), 250000.0f);
        // I = b t^3 / 12 with b = 1000 and t = 250, about 1.302e9 mm4.
        EXPECT_FLOAT_EQ(geometry->GetFloat(TG_INERTIA), 1000.0f * 250.0f * 250.0f * 250.0f / 12.0f);
        // The same as 2 A / u with the two long faces as the perimeter: 2 x 250 000 / 2000 = 250,
        // the thickness itself.
        EXPECT_FLOAT_EQ(geometry->GetFloat(BG_NOTIONAL_SIZE), 250.0f);
        EXPECT_DOUBLE_EQ(geometry->GetCentroidHeight(), 125.0);
        EXPECT_DOUBLE_EQ(geometry->GetWidth(), 1000.0);
        // A strip is a twentieth of the area, here 12 500 mm2.
        EXPECT_DOUBLE_EQ(geometry->GetStripArea(0), 0.05 * 250000.0);
        // From one face to mid-thickness: 1000 x 125, half the area.
        EXPECT_DOUBLE_EQ(geometry->AreaBetween(0.0, 125.0), 125000.0);
    }
}

TEST(Walls, TheFigureIsTheStripWithItsMargins)
{
    SectModel model(SK_DOUBLE_WALL);
    auto* geometry = dynamic_cast<CBVeggTGQvRec*>(model.run->GetGeometry());
    CRecordingDrawing drawing;
    geometry->BeginFigure(drawing, 1);
    const std::vector<CRecordedCall> figures = drawing.CallsOf("BeginFigure");
    // Stops here when nothing was recorded, since the next line reads the first element.
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].values, (std::vector<double>{500, 500, 40, 40, 100, 250, 300, 1250, 52}));
    // CallsOf gives the calls since the last Clear, so without this the [0] below would still be
    // the first figure. Against the call with 1, the call with 0 changes just two values, 250 to
    // 100 and 1250 to 1100, both by 150.
    drawing.Clear();
    geometry->BeginFigure(drawing, 0);
    EXPECT_EQ(drawing.CallsOf("BeginFigure")[0].values, (std::vector<double>{500, 500, 40, 40, 100, 100, 300, 1100, 52}));

    drawing.Clear();
    geometry->DrawFigure(drawing, false);
    // The faces, then the cut ends, then t below the strip.
    const std::vector<CRecordedCall> lines = drawing.CallsOf("LineTo");
    ASSERT_EQ(lines.size(), 4u);
    // The faces lie at 0 and at 200, the default thickness, and each is drawn to the full length
    // of 1000.
    EXPECT_EQ(lines[0].values, (std::vector<double>{0, 1000}));
    EXPECT_EQ(lines[1].values, (std::vector<double>{200, 1000}));
    EXPECT_EQ(lines[2].values, (std::vector<double>{-100, 1000}));
    EXPECT_EQ(lines[3].values, (std::vector<double>{-100, 0}));
    // The third line starts here, at 300, and ends at -100: the cut end reaches 100 beyond both
    // faces of the 200 mm strip.
    EXPECT_EQ(drawing.CallsOf("MoveTo")[2].values, (std::vector<double>{300, 1000}));
    const std::vector<CRecordedCall> pens = drawing.CallsOf("PushPenStyle");
    ASSERT_GE(pens.size(), 2u);
    EXPECT_EQ(pens[1].values[0], PS_DASH);
    const std::vector<CRecordedCall> dimensions = drawing.CallsOf("DrawDimension");
    ASSERT_EQ(dimensions.size(), 1u);
    // The recorder keeps the format unexpanded, so the thickness of 200 has to be looked for among
    // the values. The dimension runs from (0, -100) to (200, -100).
    EXPECT_EQ(dimensions[0].text, "t = %.0f");
    EXPECT_EQ(dimensions[0].values, (std::vector<double>{0, -100, 200, -100, 200, 35}));
    // Drops the dimension recorded above; otherwise the list could not be empty, whatever the call
    // with true draws.
    drawing.Clear();
    geometry->DrawFigure(drawing, true);
    EXPECT_TRUE(drawing.CallsOf("DrawDimension").empty());
}

TEST(Walls, SectionsHaveTheBarListsOfTheirKindAndNoStirrups)
{
    SectModel twoFaces(SK_DOUBLE_WALL);
    auto* left = dynamic_cast<CBTArmStrekk*>(twoFaces.List(CM_LIST_GIVEN_BOTTOM));
    auto* right = dynamic_cast<CBTArmStrekk*>(twoFaces.List(CM_LIST_GIVEN_TOP));
    ASSERT_TRUE(left && right);
    // The flag tells the faces apart: 1 for the bottom lists, which are the left face, and 0 for
    // the top lists, the right face. The given and the required lists follow the same rule.
    EXPECT_EQ(left->GetFaceFlag(), 1);
    EXPECT_EQ(right->GetFaceFlag(), 0);
    EXPECT_EQ(dynamic_cast<CBTArmStrekk*>(twoFaces.List(CM_LIST_REQUIRED_BOTTOM))->GetFaceFlag(), 1);
    EXPECT_EQ(dynamic_cast<CBTArmStrekk*>(twoFaces.List(CM_LIST_REQUIRED_TOP))->GetFaceFlag(), 0);
    auto* section = dynamic_cast<CBVeggDobbelTverr*>(twoFaces.run->GetCrossSection());
    ASSERT_NE(section, nullptr);
    // GetBarList takes true for the left face and hands out the very list of the model, not a
    // copy, so bars added to either show in both.
    EXPECT_EQ(section->GetBarList(true), left);
    EXPECT_EQ(section->GetBarList(false), right);
    EXPECT_EQ(section->GetInt(TV_KIND), 13);
    // No stirrups: the lists are there, empty, and take none.
    CQvRecordList* stirrups = twoFaces.List(CM_LIST_GIVEN_STIRRUPS);
    ASSERT_NE(stirrups, nullptr);
    EXPECT_EQ(stirrups->GetCount(), 0);
    EXPECT_EQ(stirrups->AddTail(nullptr), nullptr);
    EXPECT_EQ(twoFaces.List(CM_LIST_REQUIRED_STIRRUPS)->GetCount(), 0);
    // The minimum record of the kind, whose diameters the section reads.
    auto* minimum = dynamic_cast<CBTMinArmVeggDobbelRec*>(twoFaces.run->GetMinimumReinforcement());
    ASSERT_NE(minimum, nullptr);
    // Different diameters for the two faces, so that a mix-up of left and right would show. The
    // left one is put by its field and the right one by its setter, which must end up in the field
    // of the right face.
    minimum->PutFloat(10.0f, WD_LEFT_DIAMETER);
    minimum->SetRightDiameter(12.0f);
    EXPECT_EQ(minimum->GetFloat(WD_RIGHT_DIAMETER), 12.0f);
    // The faces are numbered from 1 here, 1 for left and 2 for right, while MinimumArea counts
    // them from 0. A number that is no face gives 0.
    EXPECT_DOUBLE_EQ(section->GetMinBarDiameter(1), 10.0);
    EXPECT_DOUBLE_EQ(section->GetMinBarDiameter(2), 12.0);
    EXPECT_DOUBLE_EQ(section->GetMinBarDiameter(3), 0.0);

    SectModel oneLayer(SK_SINGLE_WALL);
    auto* single = dynamic_cast<CBVeggEnkelTverr*>(oneLayer.run->GetCrossSection());
    ASSERT_NE(single, nullptr);
    // With one layer there is no top list at all, so callers must be ready for null. The stirrup
    // lists differ: they exist and stay empty.
    EXPECT_EQ(oneLayer.List(CM_LIST_GIVEN_TOP), nullptr);
    EXPECT_EQ(oneLayer.List(CM_LIST_REQUIRED_TOP), nullptr);
    // Both faces lead to the one layer, so code that asks for either side gets the same bars and
    // must not add them up.
    EXPECT_EQ(single->GetBarList(true), oneLayer.List(CM_LIST_GIVEN_BOTTOM));
    EXPECT_EQ(single->GetBarList(false), oneLayer.List(CM_LIST_GIVEN_BOTTOM));
    EXPECT_EQ(dynamic_cast<CBTArmStrekk*>(oneLayer.List(CM_LIST_GIVEN_BOTTOM))->GetFaceFlag(), 1);
    EXPECT_EQ(oneLayer.List(CM_LIST_GIVEN_STIRRUPS)->AddTail(nullptr), nullptr);
    auto* layer = dynamic_cast<CBTMinArmVeggEnkelRec*>(oneLayer.run->GetMinimumReinforcement());
    ASSERT_NE(layer, nullptr);
    layer->PutFloat(16.0f, WE_DIAMETER);
    // Face 2 gives the diameter of the single layer, where the double wall would give that of its
    // right face.
    EXPECT_DOUBLE_EQ(single->GetMinBarDiameter(2), 16.0);
    // Its groups count per metre by their spacing.
    CBTArmSQvRec* group = oneLayer.AddGroup(CM_LIST_GIVEN_BOTTOM, 10.0f, 200.0f, 95.0f);
    ASSERT_NE(group, nullptr);
    // A Ø10 bar has 78.54 mm2 and a spacing of 200 puts 1000 / 200 = 5 bars in the strip: 392.7
    // mm2 per metre.
    EXPECT_NEAR(group->Area(0), 78.5398 * 5.0, 0.01);
}

TEST(Walls, HeightFactorOfTheMinimum)
{
    // With the face in tension the area is 0.25 k_w A_c ftk / fsk.
    const struct {
        // The factors fit k_w = 1.5 - t / 1000, held at 1.0 or more: 300 gives 1.2 and 120 gives
        // 1.38. 500 lands exactly on 1.0, and 1000 would give 0.5 without the limit.
        float thickness;
        double kw;
    } cases[] = {{500.0f, 1.0}, {300.0f, 1.2}, {120.0f, 1.38}, {1000.0f, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thickness);
        WallModel wall(SK_DOUBLE_WALL, c.thickness);
        CMinStrekkVeggDobbel rule;
        rule.Compute(*wall.geometry, *wall.material, 10.0f, true);
        const double r = 2.65 / 500.0;
        // Dividing by A_c ftk / fsk leaves the bare coefficient, so one tolerance suits all
        // thicknesses. For t = 120 it is 0.25 x 1.38 = 0.345.
        EXPECT_NEAR(rule.requiredArea / (1000.0 * c.thickness * r), 0.25 * c.kw, 1e-5);
        // The basic area has no k_w in it: its coefficient is 0.15 at each thickness.
        EXPECT_NEAR(rule.basicArea / (1000.0 * c.thickness * r), 0.15, 1e-5);
    }
}

TEST(Walls, MinimumOfADoubleWallDerivedByHand)
{
    // B30 (ftk 2.65), fsk 500, t 200, Ø10: r = 0.0053, A_c = 200 000 mm2/m.
    WallModel wall(SK_DOUBLE_WALL, 200.0f);
    // All the numbers below rest on this strength, so a wrong one is caught here first.
    EXPECT_FLOAT_EQ(wall.material->GetFloat(BM_FTK), 2.65f);
    auto* minimum = dynamic_cast<CBTMinArmVeggDobbelRec*>(wall.model.run->GetMinimumReinforcement());
    ASSERT_NE(minimum, nullptr);
    // The diameters go in before Compute, which needs them to turn an area into a spacing.
    minimum->PutFloat(10.0f, WD_LEFT_DIAMETER);
    minimum->SetRightDiameter(10.0f);

    // Tension at both faces: A_0 = 0.15 A_c r = 159.0; k_w = 1.3, A_min =
    // 0.25 x 1.3 A_c r = 344.5 at cc = 78.54 x 1000 / 344.5 = 228.0; the
    // bars at that spacing give 344.5 again, less 0.3: 344.2.
    minimum->Compute(wall.geometry, wall.material, SK_DOUBLE_WALL, 3);
    for (const int field : {WD_LEFT_BASIC, WD_RIGHT_BASIC})
        EXPECT_NEAR(minimum->GetFloat(field), 159.0f, kTolerance);
    for (const int field : {WD_LEFT_AREA, WD_RIGHT_AREA})
        EXPECT_NEAR(minimum->GetFloat(field), 344.5f, kTolerance);
    EXPECT_NEAR(minimum->GetFloat(WD_LEFT_SPACING), 227.98f, 0.01f);
    EXPECT_EQ(std::lround(minimum->GetFloat(WD_RIGHT_SPACING)), 228);
    // MinimumArea counts the faces from 0: 0 is the left and 1 the right.
    EXPECT_NEAR(minimum->MinimumArea(0), 344.2, kTolerance);
    EXPECT_NEAR(minimum->MinimumArea(1), 344.2, kTolerance);

    // No tension: A_min = A_0 = 159.0, whose spacing 494 is cut to 300; the
    // bars at 300 give 261.8: 261.5.
    minimum->Compute(wall.geometry, wall.material, SK_DOUBLE_WALL, 0);
    EXPECT_NEAR(minimum->GetFloat(WD_LEFT_AREA), 159.0f, kTolerance);
    // Compared exactly, as the limit of 300 itself is stored and not a computed spacing.
    EXPECT_EQ(minimum->GetFloat(WD_LEFT_SPACING), 300.0f);
    EXPECT_EQ(minimum->GetFloat(WD_LEFT_BASIC_SPACING), 300.0f);
    EXPECT_NEAR(minimum->MinimumArea(0), 261.5, kTolerance);
    // Checks the hand calculation and not the program: it shows that the uncut spacing lies well
    // above 300.
    EXPECT_NEAR(78.5398 * 1000.0 / 159.0, 494.0, 0.5);

    // Tension at one face only (code 1: the left face).
    minimum->Compute(wall.geometry, wall.material, SK_DOUBLE_WALL, 1);
    EXPECT_NEAR(minimum->MinimumArea(0), 344.2, kTolerance);
    EXPECT_NEAR(minimum->MinimumArea(1), 261.5, kTolerance);
    minimum->Compute(wall.geometry, wall.material, SK_DOUBLE_WALL, 2);
    EXPECT_NEAR(minimum->MinimumArea(0), 261.5, kTolerance);
    EXPECT_NEAR(minimum->MinimumArea(1), 344.2, kTolerance);

    // A centre distance below 1 mm counts no bars: A_min - 0.3.
    minimum->PutFloat(0.5f, WD_LEFT_SPACING);
    EXPECT_NEAR(minimum->MinimumArea(0), 159.0 - 0.3, kTolerance);
}

TEST(Walls, MinimumOfASingleWallDerivedByHand)
{
    // beta = 0.30: A_0 = 318.0 at cc = 78.54 x 1000 / 318 = 247.0; without
    // tension that is the area: 318.0 - 0.3 = 317.7.
    WallModel wall(SK_SINGLE_WALL, 200.0f);
    auto* minimum = dynamic_cast<CBTMinArmVeggEnkelRec*>(wall.model.run->GetMinimumReinforcement());
    ASSERT_NE(minimum, nullptr);
    minimum->PutFloat(10.0f, WE_DIAMETER);
    // The single layer carries alone what two faces share: 0.30 is twice the 0.15 of a face in the
    // double wall, and 318.0 is 2 x 159.0.
    minimum->Compute(wall.geometry, wall.material, SK_SINGLE_WALL, 0);
    EXPECT_NEAR(minimum->GetFloat(WE_BASIC), 318.0f, kTolerance);
    EXPECT_NEAR(minimum->GetFloat(WE_AREA), 318.0f, kTolerance);
    EXPECT_NEAR(minimum->GetFloat(WE_SPACING), 246.98f, 0.01f);
    EXPECT_EQ(std::lround(minimum->GetFloat(WE_SPACING)), 247);
    EXPECT_NEAR(minimum->MinimumArea(0), 317.7, kTolerance);
    // In tension: 0.25 x 1.3 = 0.325 above 0.30: 344.5.
    minimum->Compute(wall.geometry, wall.material, SK_SINGLE_WALL, 2);
    EXPECT_NEAR(minimum->GetFloat(WE_AREA), 344.5f, kTolerance);
    // Face 1 answers for the same layer as face 0, since a single wall has no second set of bars.
    EXPECT_NEAR(minimum->MinimumArea(1), 344.2, kTolerance);
    // A spacing of zero must not be divided by; the area then comes from A_min alone.
    minimum->PutFloat(0.0f, WE_SPACING);
    EXPECT_NEAR(minimum->MinimumArea(0), 344.5 - 0.3, kTolerance);
}

TEST(Walls, TheGeometryComputesItsMinimumWithBothFacesInTension)
{
    WallModel twoFaces(SK_DOUBLE_WALL, 200.0f);
    // The geometry has no minimum record until it has computed one; afterwards it points to the
    // record in its own list, as checked below.
    EXPECT_EQ(twoFaces.geometry->GetMinimumRecord(), nullptr);
    auto* rules = dynamic_cast<CMinArmVeggDobbRec*>(twoFaces.geometry->GetColumnMinimumList()->GetAt(0));
    ASSERT_NE(rules, nullptr);
    rules->PutFloat(10.0f, WD_LEFT_DIAMETER);
    rules->PutFloat(12.0f, WD_RIGHT_DIAMETER);
    // No tension code is passed here: the geometry takes both faces as in tension, which is why
    // both areas come out as 344.5. The result is 1 when something was computed.
    EXPECT_EQ(twoFaces.geometry->ComputeMinimumReinforcement(0), 1);
    EXPECT_EQ(twoFaces.geometry->GetMinimumRecord(), rules);
    EXPECT_NEAR(rules->GetFloat(WD_LEFT_AREA), 344.5f, kTolerance);
    EXPECT_NEAR(rules->GetFloat(WD_RIGHT_AREA), 344.5f, kTolerance);
    // Ø12 at 344.5 mm2/m would be 328 apart: cut to 300.
    EXPECT_EQ(rules->GetFloat(WD_RIGHT_SPACING), 300.0f);
    // Each face is spaced by its own diameter: the same area gives 228 for Ø10 on the left and the
    // limit of 300 for Ø12 on the right.
    EXPECT_NEAR(rules->GetFloat(WD_LEFT_SPACING), 227.98f, 0.01f);
    EXPECT_NEAR(rules->GetFloat(WD_RIGHT_BASIC), 159.0f, kTolerance);

    WallModel oneLayer(SK_SINGLE_WALL, 200.0f);
    auto* layer = dynamic_cast<CMinArmVeggEnkRec*>(oneLayer.geometry->GetColumnMinimumList()->GetAt(0));
    ASSERT_NE(layer, nullptr);
    layer->PutFloat(10.0f, WE_DIAMETER);
    EXPECT_EQ(oneLayer.geometry->ComputeMinimumReinforcement(0), 1);
    EXPECT_NEAR(layer->GetFloat(WE_AREA), 344.5f, kTolerance);
    EXPECT_NEAR(layer->GetFloat(WE_BASIC), 318.0f, kTolerance);
    // Without its record the geometry computes nothing.
    oneLayer.geometry->GetColumnMinimumList()->RemoveAll();
    EXPECT_EQ(oneLayer.geometry->ComputeMinimumReinforcement(0), 0);
}

TEST(Walls, TheRuleWithoutAreaOrStrengthStaysFinite)
{
    WallModel wall(SK_DOUBLE_WALL, 200.0f);
    CMinStrekkVeggDobbel rule;
    // A diameter of zero means bars without area; the spacing must still be a number that can be
    // shown and calculated with.
    rule.Compute(*wall.geometry, *wall.material, 0.0f, true);
    EXPECT_TRUE(std::isfinite(rule.requiredSpacing));
    // A required area of zero would make the spacing infinite, and with a diameter of zero as well
    // it would be 0 / 0, a NaN that slips through a plain comparison with the limit. Both must end
    // at 300.
    EXPECT_EQ(CMinStrekkVegg::CentreDistanceFor(10.0f, 0.0f), 300.0f);
    EXPECT_EQ(CMinStrekkVegg::CentreDistanceFor(0.0f, 0.0f), 300.0f);
}

// The double wall takes the column rules of two faces with its left face
// as the bottom and its right face as the top: the face in tension, the
// warning of unequal faces and the section values with the bars.
TEST(Walls, TheLeftFaceOfADoubleWallIsTheBottomOfTheColumnRules)
{
    SectModel wall(SK_DOUBLE_WALL);
    auto* section = dynamic_cast<CBVeggDobbelTverr*>(wall.run->GetCrossSection());
    ASSERT_NE(section, nullptr);
    CBTArmStrekk* left = section->GetBarList(true);
    CBTArmStrekk* right = section->GetBarList(false);
    // The sign of the sum of both moments decides: 10 + 0 is positive and gives side 0, the left
    // face; 10 - 17 = -7 and -5 are negative and give side 1, the right face.
    const struct {
        float mg, mp;
        int side;
    } loads[] = {{10.0f, 0.0f, 0}, {10.0f, -17.0f, 1}, {-5.0f, 0.0f, 1}};
    for (const auto& c : loads) {
        CQvRecord* combination = wall.AddRow(ST_LIST_CAPACITY_SECTIONS);
        ASSERT_NE(combination, nullptr);
        combination->PutFloat(c.mg, SC_PERMANENT_M);
        combination->PutFloat(c.mp, SC_VARIABLE_M);
        // Starts at a value that is no side, so that a call which fails to set it is noticed.
        int side = -1;
        EXPECT_EQ(section->GetTensionBars(*combination, side), c.side == 0 ? left : right) << c.mg << " " << c.mp;
        EXPECT_EQ(side, c.side);
    }

    double plainInertia = 0.0, plainCentroid = 0.0, plainArea = 0.0;
    // Taken before the bars are added, as the values to compare with at the end.
    section->TransformedProperties(plainInertia, plainCentroid, plainArea);
    // Bars on the left face alone, which is enough to make the faces unequal.
    ASSERT_NE(wall.AddGroup(CM_LIST_GIVEN_BOTTOM, 12.0f, 100.0f, 30.0f), nullptr);
    EXPECT_TRUE(section->HasUnequalFaces());
    // The call that must stay silent goes first, so the warning read after it cannot stem from the
    // other one.
    section->CheckUnequalFaces(10.0e6); // the left face with the larger bars in tension
    EXPECT_EQ(wall.doc.GetShownWarnings(0) & CW_UNEQUAL_FACES, 0u);
    // The opposite sign puts the right face, which has no bars, in tension; now the warning must
    // be shown.
    section->CheckUnequalFaces(-10.0e6);
    EXPECT_NE(wall.doc.GetShownWarnings(0) & CW_UNEQUAL_FACES, 0u);
    double inertia = 0.0, centroid = 0.0, area = 0.0;
    section->TransformedProperties(inertia, centroid, area);
    EXPECT_GT(area, plainArea);
    EXPECT_LT(centroid, plainCentroid); // towards the left face's bars
}
