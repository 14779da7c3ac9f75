// The section design tool: a rectangular section in bending, in tension,
// beyond its capacity, and with a class outside the concrete table.
#include "programs/rozezud/model/CDesCalcTools.h"

#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A 1000 x 350 section in mm and kN, C35, B500 bars 40 mm from the faces.
CDesCalcTools Section(double M, double N)
{
    CDesCalcTools tool;
    tool.SetUnits(1, 1000);
    tool.SetConcrete(35, 1.4, -0.0036518982749454013);
    tool.SetSection(1, 1000, 350);
    tool.SetReinforcement(0.5, 200, 1.25, 0.01, 40, 0);
    tool.SetForces(M, N, 0);
    return tool;
}

} // namespace

TEST(SectionTool, BendingGivesTheLeverArmOfTheCompressionZone)
{
    // 100 kNm: a compression zone of about 26 mm, by a block of 0.8 fcd
    // over 0.8 x, gives z = d - 0.4 x of about 300 mm.
    CDesCalcTools tool = Section(100000, 0);
    ASSERT_EQ(tool.Solve(), 0);
    const double z = tool.GetLeverArm();
    EXPECT_GT(z, 295);
    EXPECT_LT(z, 306);
    // The bars yield: their force is the concrete force, and it carries the
    // moment at the arm z.
    const double fyd = 0.5 / 1.25;
    EXPECT_NEAR(tool.GetTensionArea() * fyd * z, 100000, 1e-6);

    // A larger moment: a deeper zone, a shorter arm.
    CDesCalcTools larger = Section(300000, 0);
    ASSERT_EQ(larger.Solve(), 0);
    EXPECT_LT(larger.GetLeverArm(), z);
    EXPECT_GT(larger.GetLeverArm(), 0.7 * 310);
    EXPECT_NE(tool.GetText().Find("cmp[0] = fcn                  :  "), -1);
    EXPECT_EQ(tool.GetText().Find("Lengt and Force units mm,N = 1\r\n"), 0);
}

// The record is of the values at the last solution that wrote one: what
// was set since, and solutions that write none, leave it as it was.
TEST(SectionTool, TheRecordKeepsTheValuesOfTheLastSolutionThatWroteOne)
{
    CDesCalcTools tool = Section(100000, 0);
    ASSERT_EQ(tool.Solve(), 0);
    CString arm;
    arm.Format("rei[7] = z                    :  %g\r\n", tool.GetLeverArm());
    tool.SetForces(5e6, 0, 0);
    EXPECT_EQ(tool.Solve(), 4);
    tool.SetSection(1, 1200, 350);
    const CString text = tool.GetText();
    EXPECT_NE(text.Find("Forces\r\nfom[0] = M                    :  100000\r\n"), -1) << text.c_str();
    EXPECT_NE(text.Find("dim[1] = width                :  1000\r\n"), -1);
    EXPECT_NE(text.Find(arm), -1);

    tool.SetForces(300000, 0, 0);
    ASSERT_EQ(tool.Solve(), 0);
    EXPECT_NE(tool.GetText().Find("fom[0] = M                    :  300000\r\n"), -1);
    EXPECT_NE(tool.GetText().Find("dim[1] = width                :  1200\r\n"), -1);
    EXPECT_EQ(tool.GetText().Find(arm), -1);
}

TEST(SectionTool, PureTensionSharesTheForceBetweenTheLayers)
{
    // 400 kN tension and 10 kNm: h = 10000 / 270, n = 200.
    CDesCalcTools tool = Section(10000, 400);
    ASSERT_EQ(tool.Solve(), 0);
    const double fyd = 0.4;
    const double h = 10000.0 / 270;
    EXPECT_DOUBLE_EQ(tool.GetLeverArm(), 270);
    EXPECT_DOUBLE_EQ(tool.GetTensionArea(), (200 + h) / fyd);
    EXPECT_DOUBLE_EQ(tool.GetOtherArea(), (200 - h) / fyd);
    EXPECT_GT(tool.GetOtherArea(), 0);
}

TEST(SectionTool, AMomentBeyondEveryStrainPlaneGivesHalfTheHeight)
{
    CDesCalcTools tool = Section(5e6, 0);
    EXPECT_EQ(tool.Solve(), 4);
    EXPECT_EQ(tool.GetLeverArm(), 175);
}

TEST(SectionTool, AClassOutsideTheTableWritesNothing)
{
    for (double cls : {14.0, 110.0}) {
        CDesCalcTools tool = Section(100000, 0);
        ASSERT_EQ(tool.Solve(), 0);
        const double z = tool.GetLeverArm();
        const double area = tool.GetTensionArea();
        const CString text = tool.GetText();

        tool.SetConcrete(cls, 1.4, -0.0035);
        tool.SetForces(200000, 0, 0);
        EXPECT_EQ(tool.Solve(), 1) << cls;
        EXPECT_EQ(tool.GetLeverArm(), z);
        EXPECT_EQ(tool.GetTensionArea(), area);
        EXPECT_EQ(tool.GetText(), text);
    }
}
