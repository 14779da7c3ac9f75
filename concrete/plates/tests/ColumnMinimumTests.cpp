// The minimum reinforcement of columns and plates: the rules of the
// longitudinal bars (0.2 A fcn / fsk, at least 1 % of the section), the
// bars they take, the stirrups (15 bar diameters, 10 above grade 65 with
// stirrups of at least 10 mm), the section and geometry records, the plate
// record, and the minimum as the starting reinforcement of a design.
#include "ColumnModel.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTMinArmDekkeRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/ReinforcementBars.h"
#include "concrete/plates/CBRSoylTverr.h"
#include "concrete/plates/CBSSoyTGQvRec.h"
#include "concrete/plates/CBTMinArmPlateRec.h"
#include "concrete/plates/CBTMinArmR_SoyRec.h"
#include "concrete/plates/CBTMinArmS_SoyRec.h"
#include "concrete/plates/ColumnMinimumRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

namespace {

CBetTGQvRec* AddGeometry(ColumnModel& model, int kind)
{
    CTverrGeomKBList* geometries = model.run->GetSectionGeometries();
    return dynamic_cast<CBetTGQvRec*>(geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(kind, 1))));
}

} // namespace

TEST(ColumnMinimum, LongitudinalBarsOfTheRules)
{
    ColumnModel model;
    CBMatQvRec* material = model.Material();
    CBetTGQvRec* rectangle = AddGeometry(model, CP_KIND_RECT_COLUMN); // 300 x 300
    auto* circle = dynamic_cast<CBSSoyTGQvRec*>(AddGeometry(model, CP_KIND_ROUND_COLUMN));
    // d = 195.44: 0.01 A = 300 mm2.
    ASSERT_TRUE(ColumnModel::Type(circle, SS_DIAMETER, 195.44f));
    const struct {
        CBetTGQvRec* geometry;
        float fcn;
        double diameter;
        double whole;  // As,min
        double side;   // a side of a rectangle
        int sideBars;  // bars of the side
        int roundBars; // bars of a circular column
    } cases[] = {
        // 0.2 x 90000 x 21 / 500 = 756 < 900 = 0.01 A: 450 a side, 3 bars of
        // 16 (trunc(2.24 + 0.995)).
        {rectangle, 21.0f, 16.0, 900.0, 450.0, 3, 5},
        // B35 (27.3): 982.8 governs.
        {rectangle, 27.3f, 16.0, 982.8, 491.4, 3, 5},
        // 300 mm2 of a circle with bars of 12 still takes 4 bars.
        {circle, 21.0f, 12.0, 300.0, 150.0, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whole);
        material->PutFloat(c.fcn, BM_FCN);
        EXPECT_NEAR(ColumnMinimumArea(*c.geometry, *material), c.whole, 1e-3 * c.whole);
        CMinStrekkRektSoyle side;
        EXPECT_EQ(side.Calculate(*c.geometry, *material, c.diameter), 1);
        EXPECT_NEAR(side.m_area, c.whole / 2.0, 1e-3 * c.whole);
        EXPECT_EQ(side.m_bars, c.sideBars);
        CMinStrekkSirkSoyle round;
        EXPECT_EQ(round.Calculate(*c.geometry, *material, c.diameter), 1);
        EXPECT_NEAR(round.m_area, c.whole, 1e-3 * c.whole);
        EXPECT_EQ(round.m_bars, c.roundBars);
    }
    // The rounding: a bar less 0.005 of a bar is a bar.
    EXPECT_EQ(ColumnBarsForArea(2.0 * BarArea(16.0) + 0.004 * BarArea(16.0), 16.0, 2), 2);
    EXPECT_EQ(ColumnBarsForArea(2.0 * BarArea(16.0) + 0.006 * BarArea(16.0), 16.0, 2), 3);
    EXPECT_EQ(ColumnBarsForArea(1e300, 16.0, 2), INT_MAX);
    EXPECT_EQ(ColumnBarsForArea(500.0, 0.0, 4), 4);
}

TEST(ColumnMinimum, StirrupsAboveGrade65AreCloserAndAtLeast10mm)
{
    ColumnModel model;
    CBMatQvRec* material = model.Material();
    const struct {
        float grade;
        double stirrup;
        double bar;
        double spacing;
        double used; // the stirrup diameter the area is of
    } cases[] = {{45.0f, 8.0, 20.0, 300.0, 8.0},  {65.0f, 8.0, 20.0, 300.0, 8.0}, {70.0f, 8.0, 20.0, 200.0, 10.0},
                 {70.0f, 12.0, 16.0, 160.0, 12.0}, {40.0f, 6.0, 16.0, 240.0, 6.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        SCOPED_TRACE(c.stirrup);
        material->PutFloat(c.grade, BM_C_CLASS);
        CMinSkjaerSoyle rule;
        EXPECT_EQ(rule.Calculate(*material, c.stirrup, c.bar), 1);
        EXPECT_DOUBLE_EQ(rule.m_spacing, c.spacing);
        EXPECT_DOUBLE_EQ(rule.m_stirrupDiameter, c.used);
        EXPECT_NEAR(rule.m_area, 2.0 * std::numbers::pi / 4.0 * c.used * c.used * 1000.0 / c.spacing, 1e-9);
    }
}

TEST(ColumnMinimum, SectionRecordOfTheWorkedColumn)
{
    // 400 x 400 of B35: 0.2 x 160000 x 27.3 / 500 = 1747.2 (above 1600),
    // 873.6 a side: 3 bars of 20; two legs of 8 at 15 x 20 = 300 give
    // 335.1 mm2/m.
    ColumnModel model;
    auto* minimum = dynamic_cast<CBTMinArmR_SoyRec*>(model.section->GetColumnMinimum());
    ASSERT_NE(minimum, nullptr);
    minimum->SetBarDiameter(0, 20.0f);
    minimum->SetBarDiameter(1, 20.0f);
    minimum->SetStirrupDiameter(8.0f);
    ASSERT_TRUE(model.section->ComputeMinReinforcement(0));
    EXPECT_NEAR(minimum->GetFloat(CM_MIN_AREA), 873.6f, 0.01f);
    EXPECT_NEAR(minimum->GetFloat(CM_MIN_AREA_1), 873.6f, 0.01f);
    EXPECT_EQ(minimum->GetInt(CM_MIN_BARS), 3);
    EXPECT_EQ(minimum->GetInt(CM_MIN_BARS_1), 3);
    EXPECT_FLOAT_EQ(minimum->GetFloat(CM_MIN_STIRRUP_SPACING), 300.0f);
    EXPECT_NEAR(minimum->GetFloat(CM_MIN_STIRRUP_AREA), 335.1f, 0.05f);
    // The bars of a side reach the larger of the area and the bars at
    // their diameter, less 0.3 mm2.
    EXPECT_NEAR(minimum->RequiredArea(CP_KIND_RECT_COLUMN, 0), 3.0 * BarArea(20.0) - 0.3, 1e-3);
    EXPECT_NEAR(minimum->GoverningArea(false), 3.0 * BarArea(20.0) - 0.3, 1e-3);
    EXPECT_DOUBLE_EQ(minimum->GetBarDiameter(1), 20.0);
    EXPECT_DOUBLE_EQ(model.section->GetMinBarDiameter(2), 20.0);
    EXPECT_DOUBLE_EQ(model.section->GetMinBarDiameter(0), 0.0);

    // The stirrups follow the larger bars (side 1 on a tie).
    minimum->SetBarDiameter(0, 25.0f);
    model.section->ComputeMinReinforcement(0);
    EXPECT_FLOAT_EQ(minimum->GetFloat(CM_MIN_STIRRUP_SPACING), 375.0f);
    minimum->SetBarDiameter(1, 32.0f);
    model.section->ComputeMinReinforcement(0);
    EXPECT_FLOAT_EQ(minimum->GetFloat(CM_MIN_STIRRUP_SPACING), 480.0f);
    EXPECT_EQ(minimum->GetInt(CM_MIN_BARS), 2);
}

TEST(ColumnMinimum, CircularSectionRecord)
{
    ColumnModel model(CP_KIND_ROUND_COLUMN); // d = 400
    auto* minimum = dynamic_cast<CBTMinArmS_SoyRec*>(model.section->GetColumnMinimum());
    ASSERT_NE(minimum, nullptr);
    minimum->SetBarDiameter(16.0f);
    minimum->SetStirrupDiameter(8.0f);
    model.section->ComputeMinReinforcement(0);
    const double area = std::numbers::pi / 4.0 * 160000.0;
    EXPECT_NEAR(minimum->GetFloat(CM_MIN_AREA), 0.2 * area * 27.3 / 500.0, 0.01);
    EXPECT_EQ(minimum->GetInt(CM_MIN_BARS), 7); // 1372.4 / 201.1 = 6.8
    EXPECT_FLOAT_EQ(minimum->GetFloat(CM_MIN_STIRRUP_SPACING), 240.0f);
    EXPECT_NEAR(minimum->RequiredArea(CP_KIND_ROUND_COLUMN, 0), 7.0 * BarArea(16.0) - 0.3, 1e-3);
    EXPECT_DOUBLE_EQ(model.section->GetMinBarDiameter(1), 16.0);
}

TEST(ColumnMinimum, PlateRecordAddsTheShearRatio)
{
    ColumnModel model;
    CBMatQvRec* material = model.Material();
    CBetTGQvRec* slab = AddGeometry(model, 3);
    CBTMinArmPlateRec plate;
    plate.PutFloat(12.0f, SM_BOTTOM_DIAMETER);
    plate.PutFloat(12.0f, SM_TOP_DIAMETER);
    plate.Compute(slab, material, 0, 0);
    EXPECT_FLOAT_EQ(plate.GetFloat(PM_SHEAR_RATIO), 0.0f); // no stirrup diameter
    EXPECT_GT(plate.GetFloat(SM_BOTTOM_AREA), 0.0f);       // the slab minimum of the base
    plate.SetStirrupDiameter(10.0f);
    plate.PutFloat(7.0f, PM_VALUE_10);
    plate.Compute(slab, material, 0, 0);
    const double ratio = 0.2 * material->GetFloat(BM_FTK) / material->GetFloat(BM_FSKB);
    EXPECT_NEAR(plate.GetFloat(PM_SHEAR_RATIO), ratio, 1e-7);
    EXPECT_FLOAT_EQ(plate.GetFloat(PM_VALUE_10), 0.0f);
    CMinSkjaerDekke rule;
    rule.Calculate(*material, 10.0);
    EXPECT_EQ(rule.m_bars, ColumnBarsForArea(1000.0 * ratio, 10.0, 0));
}

TEST(ColumnMinimum, StartingReinforcementOfADesign)
{
    // The worked column's set 1 starts with the minimum: 3 bars of 20 on
    // each side and stirrups at the largest spacing of 300 mm.
    ColumnModel model;
    CBSoyleTverr* section = model.section;
    auto* minimum = dynamic_cast<CBTMinArmR_SoyRec*>(section->GetColumnMinimum());
    minimum->SetBarDiameter(0, 20.0f);
    minimum->SetBarDiameter(1, 20.0f);
    minimum->SetStirrupDiameter(8.0f);
    section->SelectReinforcementSet(1);
    // Bars from an earlier design go.
    ColumnModel::AddBars(section->GetBarList(true), 12.0f, 2, 40.0f);
    ColumnModel::AddBars(section->GetBarList(true), 12.0f, 2, 80.0f);
    ASSERT_EQ(section->PrepareReinforcement(3, true, false), 0);
    for (const bool bottom : {true, false}) {
        SCOPED_TRACE(bottom);
        CBTArmStrekk* list = section->GetBarList(bottom);
        ASSERT_EQ(list->GetCount(), 1);
        auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetAt(0));
        EXPECT_FLOAT_EQ(group->GetFloat(BA_DIAMETER), 20.0f);
        EXPECT_EQ(group->GetInt(BA_BARS), 3);
        EXPECT_EQ(group->GetInt(BA_BUNDLE), 1);
    }
    CBTArmBQvRec* stirrup = section->GetStirrupList()->GetFirstStirrup();
    ASSERT_NE(stirrup, nullptr);
    EXPECT_FLOAT_EQ(stirrup->GetFloat(BQ_SPACING), 300.0f);
    EXPECT_FLOAT_EQ(stirrup->GetFloat(BQ_DIAMETER), section->GetReinforcementData()->GetFloat(GA_STIRRUP_DIAMETER));
    EXPECT_GE(section->GetStirrupArea() * 1000.0, minimum->GetFloat(CM_MIN_STIRRUP_AREA));
    // The chosen bars of set 2 are not touched, and take no bars (20006).
    section->SelectReinforcementSet(2);
    EXPECT_EQ(section->GetBarList(true)->GetCount(), 0);
    EXPECT_EQ(section->PlaceBars(100.0, section->GetBarList(true)), IDS_CM_BARS_DO_NOT_FIT);
    // A list that is not an active one of the section takes nothing either.
    auto* rectangle = dynamic_cast<CBRSoylTverr*>(section);
    EXPECT_EQ(section->PlaceBars(100.0, rectangle->GetBarListById(251)), IDS_CM_BARS_DO_NOT_FIT);
}
