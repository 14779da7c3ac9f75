// What the plate refuses: the geometry check before a run (load areas and
// openings against the edges and each other, then the reinforcement), a
// geometry without a perimeter at 1 d, and the faults the run meets rather
// than computing inf or NaN: punching reinforcement at an angle of 0, a
// load centre inside an opening (a circle of no size at the centre), and a
// load area without sections at its centre.
#include "PlateModel.h"

#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPResult.h"
#include "concrete/plates/PlateListTypes.h"
#include "concrete/plates/PlateStrings.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class PlateChecks : public ::testing::Test {
protected:
    void SetUp() override { TestResponder().Reset(); }

    // The texts shown, in order.
    std::vector<CString> Shown() const { return TestResponder().Texts(); }
    static CString Text(UINT id)
    {
        return LoadStringText(id);
    }
    // Every result value of every section is finite.
    bool AllResultsFinite() const
    {
        for (const CQvRecordList* list : {m.plate->GetStations(), m.model->GetSections(), m.model->GetDiagonalSections()}) {
            for (int i = 0; i < list->GetCount(); ++i) {
                for (const CTGPResult* result : m.Results(dynamic_cast<CBPlateTverr*>(list->GetAt(i)))) {
                    for (int field = PR_FORCE_PER_LENGTH; field <= PR_REQUIRED_PER_METRE; ++field) {
                        if (!std::isfinite(result->GetFloat(field)))
                            return false;
                    }
                }
            }
        }
        return true;
    }

    PlateModel m;
};

} // namespace

TEST_F(PlateChecks, GeometryMessagesInTheirOrderChangingNothing)
{
    // The load area past the left edge, an opening past it too, two
    // openings overlapping each other, one overlapping the load area.
    m.SetEdge(GF_SIDE_LEFT, -100.0f);
    m.AddOpening(GF_RECTANGLE, 100.0, 100.0, -100.0, 500.0);
    m.AddOpening(GF_RECTANGLE, 200.0, 200.0, 500.0, 500.0);
    m.AddOpening(GF_RECTANGLE, 200.0, 200.0, 600.0, 600.0);
    m.AddOpening(GF_CIRCLE, 100.0, 0.0, 180.0, 0.0);
    m.AddLoad(300.0f);
    const std::vector<BYTE> before = StorePlateRecord(*m.run, m.doc);
    EXPECT_FALSE(m.plate->CheckGeometry());
    EXPECT_EQ(Shown(), (std::vector<CString>{Text(20051), Text(20052), Text(20053), Text(20054)}));
    for (const MessageBoxRequest& box : TestResponder().Shown())
        EXPECT_EQ(box.type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(StorePlateRecord(*m.run, m.doc), before);
    EXPECT_EQ(m.model->calls, std::vector<std::string>{"reinforcement"});
}

TEST_F(PlateChecks, EachGeometryFaultAlone)
{
    const struct {
        const char* what;
        float leftEdge;
        int kind;
        double a, b, x, z;
        UINT message; // 0: none
    } cases[] = {
        {"a load area touching the edge", -150.0f, GF_RECTANGLE, 100.0, 100.0, 500.0, 0.0, 0},
        {"a load area past the edge", -149.0f, GF_RECTANGLE, 100.0, 100.0, 500.0, 0.0, 20051},
        {"an opening past the edge", -400.0f, GF_RECTANGLE, 100.0, 100.0, -400.0, 400.0, 20052},
        {"an opening touching the load area", -400.0f, GF_RECTANGLE, 100.0, 100.0, 200.0, 0.0, 0},
        {"an opening over the load area", -400.0f, GF_RECTANGLE, 100.0, 100.0, 199.0, 0.0, 20054},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestResponder().Reset();
        m.plate->GetOpenings()->RemoveAll();
        m.SetEdge(GF_SIDE_LEFT, c.leftEdge);
        m.AddOpening(c.kind, c.a, c.b, c.x, c.z);
        EXPECT_EQ(m.plate->CheckGeometry(), c.message == 0);
        EXPECT_EQ(Shown(), c.message ? std::vector<CString>{Text(c.message)} : std::vector<CString>{});
    }
}

TEST_F(PlateChecks, TheReinforcementCheckAfterTheGeometry)
{
    const struct {
        int answer;
        bool valid;
        UINT message;
        UINT icon;
    } cases[] = {{0, true, 0, 0},
                 {20009, false, 20009, MB_ICONERROR},
                 {20055, true, 20055, MB_ICONWARNING},
                 {1, true, 20055, MB_ICONWARNING}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        TestResponder().Reset();
        m.model->reinforcementAnswer = c.answer;
        EXPECT_EQ(m.plate->CheckGeometry(), c.valid);
        ASSERT_EQ(Shown().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(Shown()[0], Text(c.message));
            EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, c.icon);
        }
    }
    // After the geometry's messages.
    TestResponder().Reset();
    m.SetEdge(GF_SIDE_LEFT, -100.0f);
    m.model->reinforcementAnswer = 20009;
    EXPECT_FALSE(m.plate->CheckGeometry());
    EXPECT_EQ(Shown(), (std::vector<CString>{Text(20051), Text(20009)}));
}

TEST_F(PlateChecks, NoPerimeterAt1DEndsTheRun)
{
    // Edges 150 mm from every side of the column.
    for (const int side : {GF_SIDE_RIGHT, GF_SIDE_TOP, GF_SIDE_LEFT, GF_SIDE_BOTTOM})
        m.SetEdge(side, side == GF_SIDE_RIGHT || side == GF_SIDE_BOTTOM ? 300.0f : -300.0f);
    m.AddLoad(300.0f);
    EXPECT_EQ(m.Calculate(), 0);
    EXPECT_EQ(Shown(), std::vector<CString>{Text(20050)});
    EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(m.plate->GetStations()->GetCount(), 1); // no section was made
    EXPECT_EQ(m.model->GetSections()->GetCount(), 1);
}

TEST_F(PlateChecks, APlateWithoutDepthHasNoPerimeters)
{
    // Top bars whose cover exceeds the slab leave d below 0.
    for (CBPlateTverr* section : {m.xBase, m.zBase})
        SetTopBars(*section, 12.0f, 150.0f, 300.0f);
    ASSERT_LT(m.plate->GetEffectiveDepth(), 0.0);
    m.AddLoad(300.0f);
    EXPECT_EQ(m.plate->CalculatePunching(), 0);
    EXPECT_EQ(Shown(), std::vector<CString>{Text(20050)});
    EXPECT_EQ(m.plate->GetStations()->GetCount(), 1);
}

TEST_F(PlateChecks, PunchingReinforcementAtNoAngleIsRefused)
{
    // 450 kN need punching reinforcement at 1 d: sin 0 would divide by 0.
    m.PunchingData()->PutFloat(0.0f, GS_PUNCHING_ANGLE);
    EXPECT_DOUBLE_EQ(m.PunchingData()->GetCotAngle(), 0.0);
    m.AddLoad(450.0f);
    EXPECT_EQ(m.Calculate(), 0);
    EXPECT_EQ(Shown(), std::vector<CString>{Text(IDS_CP_PUNCHING_ANGLE)});
    EXPECT_TRUE(AllResultsFinite());
    // Under 300 kN no reinforcement is needed and the angle does not
    // matter.
    TestResponder().Reset();
    m.area->GetLoads()->RemoveAll();
    m.AddLoad(300.0f);
    EXPECT_EQ(m.Calculate(), 1);
    EXPECT_TRUE(Shown().empty());
    // At 45 degrees cot is 1.
    m.PunchingData()->PutFloat(45.0f, GS_PUNCHING_ANGLE);
    EXPECT_NEAR(m.PunchingData()->GetCotAngle(), 1.0, 1e-12);
}

TEST_F(PlateChecks, ALoadCentreInsideAnOpeningEndsTheRun)
{
    // A circle of no size at the load centre (asin(0 / 0) for its
    // shadow), and a square around it: the run names the overlap.
    for (const auto& [kind, size] : {std::pair{GF_CIRCLE, 0.0}, std::pair{GF_RECTANGLE, 100.0}}) {
        SCOPED_TRACE(kind);
        TestResponder().Reset();
        m.plate->GetOpenings()->RemoveAll();
        m.area->GetLoads()->RemoveAll();
        m.AddOpening(kind, size, size, 0.0, 0.0);
        m.AddLoad(300.0f);
        EXPECT_EQ(m.plate->CalculatePunching(), 0);
        EXPECT_EQ(Shown(), std::vector<CString>{Text(IDS_CP_LOAD_AREA_ON_OPENING)});
        EXPECT_TRUE(AllResultsFinite());
        EXPECT_EQ(m.plate->GetPerimeters(CP_LIST_PERIMETER_WORK)->GetCount(), 0);
    }
}

TEST_F(PlateChecks, ALoadAreaWithoutSectionsAtItsCentreEndsTheRun)
{
    m.AddLoad(300.0f);
    const struct {
        const char* what;
        bool moveX;
    } cases[] = {{"no X section at the centre", true}, {"no Z section at the centre", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlateModel p;
        p.AddLoad(300.0f);
        (c.moveX ? p.xBase : p.zBase)->PutFloat(5.0f, TV_POSITION);
        TestResponder().Reset();
        EXPECT_EQ(p.plate->CalculatePunching(), 0);
        EXPECT_EQ(Shown(), std::vector<CString>{Text(IDS_CP_NO_CENTRE_SECTIONS)});
        EXPECT_EQ(p.plate->GetStations()->GetCount(), 1);
    }
    // Without a statics model at all.
    m.plate->GetList(ST_LIST_COMPANION)->RemoveAll();
    TestResponder().Reset();
    EXPECT_EQ(m.plate->CalculatePunching(), 0);
    EXPECT_EQ(Shown(), std::vector<CString>{Text(IDS_CP_NO_CENTRE_SECTIONS)});
}
