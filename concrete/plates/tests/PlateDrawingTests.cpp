// The governing perimeters as the programs draw them, and the minimum
// reinforcement the run gives the sections at the load centre.
#include "PlateModel.h"

#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTMinArmPlateRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::vector<double>> ValuesOf(const std::vector<CRecordedCall>& calls)
{
    std::vector<std::vector<double>> values;
    for (const CRecordedCall& call : calls)
        values.push_back(call.values);
    return values;
}

} // namespace

TEST(PlateDrawing, TheGoverningPerimeterAndItsShearDiagram)
{
    TestResponder().Reset();
    PlateModel m;
    m.AddLoad(300.0f);
    ASSERT_EQ(m.Calculate(), 1);

    // The perimeter at 1 d, shifted by (10, 20), figure y = -z.
    CRecordingDrawing drawing;
    m.plate->DrawPerimeter(drawing, false, 10.0, 20.0);
    EXPECT_EQ(ValuesOf(drawing.CallsOf("MoveTo")),
              (std::vector<std::vector<double>>{{360, -370}, {360, 330}, {-340, 330}, {-340, -370}}));
    EXPECT_EQ(ValuesOf(drawing.CallsOf("LineTo")),
              (std::vector<std::vector<double>>{{360, 330}, {-340, 330}, {-340, -370}, {360, -370}}));

    // Its shear diagram: 107.1 N/mm on every side, drawn out by d (the
    // scale d / the largest value) to the outside, and written there.
    drawing.Clear();
    m.plate->DrawPerimeterValues(drawing, false, 0.0, 0.0, false);
    const std::vector<CRecordedCall> lines = drawing.CallsOf("LineTo");
    ASSERT_EQ(lines.size(), 12u);
    const std::vector<std::vector<double>> right = {{550, -350}, {550, 350}, {350, 350}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(lines[i].values[0], right[i][0], 1e-3);
        EXPECT_NEAR(lines[i].values[1], right[i][1], 1e-3);
    }
    EXPECT_NEAR(lines[3].values[1], 550.0, 1e-3); // the top side, drawn upwards
    const std::vector<CRecordedCall> texts = drawing.CallsOf("TextOut");
    ASSERT_EQ(texts.size(), 8u);
    for (const CRecordedCall& text : texts)
        EXPECT_EQ(text.text, "107");
    drawing.Clear();
    m.plate->DrawPerimeterValues(drawing, false, 0.0, 0.0, true);
    EXPECT_EQ(drawing.CallsOf("TextOut")[0].text, "-107");
    EXPECT_NEAR(drawing.CallsOf("LineTo")[0].values[0], 150.0, 1e-3); // negated: drawn inwards

    // No diagonal without edges: nothing to draw.
    drawing.Clear();
    m.plate->DrawPerimeter(drawing, true, 0.0, 0.0);
    EXPECT_TRUE(drawing.Names().empty());
}

TEST(PlateDrawing, TheSectionsAtTheCentreTakeTheirMinimum)
{
    // The bar diameter of the first top group for both faces, the punching
    // diameter of the data; the minimum ratio 0.2 ftk / fsw = 0.00116.
    TestResponder().Reset();
    PlateModel m;
    m.AddLoad(300.0f);
    ASSERT_EQ(m.Calculate(), 1);
    for (CBPlateTverr* section : {m.xBase, m.zBase}) {
        auto* minimum = dynamic_cast<CBTMinArmPlateRec*>(section->GetMinReinforcement());
        ASSERT_NE(minimum, nullptr);
        EXPECT_FLOAT_EQ(minimum->GetFloat(1), 12.0f);
        EXPECT_FLOAT_EQ(minimum->GetFloat(3), 12.0f);
        EXPECT_FLOAT_EQ(minimum->GetFloat(PM_STIRRUP_DIAMETER), 10.0f);
        EXPECT_NEAR(minimum->GetFloat(PM_SHEAR_RATIO), 0.2 * 2.90 / 500.0, 1e-5);
    }
}
