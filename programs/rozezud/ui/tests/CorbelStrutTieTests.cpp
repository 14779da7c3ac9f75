// The corbel's strut-and-tie model on the screen (y downward) and on the
// report page (y upward): where the model's heights land, the text heights,
// the force labels and the zone strip of both models.
#include "programs/rozezud/ui/CDrawStressField.h"
#include "programs/rozezud/ui/CDrawing.h"
#include "programs/rozezud/ui/CorbelStrutTie.h"
#include "programs/rozezud/ui/IPlotWindow.h"
#include "DrawingTestSupport.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A designed corbel of the vertical model, filled by hand.
void FillModel(CDiskDoc& doc, int model)
{
    CKonsRes& r = *doc.GetKonsRes();
    r.ResultCode = model;
    r.u1 = 100;     // bottom node width
    r.u0 = 120;     // top node width
    r.ShareU1 = 40; // secondary shares of the node widths
    r.ShareU0 = 50;
    r.x2 = 80; // bottom node height
    r.x = 60;  // top node height
    r.Fc = 200;
    r.psi = 1;
    r.a1 = 300;
    r.d = 540;
    r.z = 450;
    r.C = 400;
    r.D = 450;
    r.T = 350;
    r.Ts = 100;
    r.NodeV = 40;
    r.NodeU = 30;
    r.StirrupZone = 70;
}

struct Drawn {
    std::vector<CDCCall> texts;
    std::vector<CString> segments;
};

Drawn DrawModel(CDiskDoc& doc, double s, bool report, int model, int* fh = nullptr)
{
    CRecordingDC dc(1000, 1000);
    CTestDrawing object([&](CTestDrawing& o) {
        CorbelStrutTie tie(o, doc, s, 500, 500, report);
        if (fh)
            *fh = tie.GetTextHeight();
        if (model == 2)
            tie.DrawVertical();
        else
            tie.DrawHorizontal();
    });
    Record(object, dc);
    return {dc.GetCalls("TextOut"), Segments(dc)};
}

const CDCCall* TextStarting(const Drawn& drawn, LPCTSTR prefix)
{
    const CString start(prefix);
    for (const CDCCall& call : drawn.texts)
        if (call.text.Left(start.GetLength()) == start)
            return &call;
    return nullptr;
}

std::vector<CString> Texts(const Drawn& drawn)
{
    std::vector<CString> texts;
    for (const CDCCall& call : drawn.texts)
        texts.push_back(call.text);
    return texts;
}

} // namespace

TEST(CorbelStrutTie, ModelHeightsOnScreenAndPage)
{
    CDiskDoc doc;
    FillModel(doc, 2);
    int fh = 0;
    // On the screen the underside at the column face lies at yB = 800 and
    // the compression force C at half the bottom node's height above it.
    const Drawn screen = DrawModel(doc, 1, false, 2, &fh);
    EXPECT_EQ(fh, 60);
    EXPECT_THAT(screen.segments, testing::Contains(CString("133 760 400 760")));
    const CDCCall* tie = TextStarting(screen, "T=");
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(tie->args[1], long(800 - 40 - 450 - 1.5 * fh));
    // On the page the same corbel stands upright about yB = 200.
    const Drawn page = DrawModel(doc, -1, true, 2, &fh);
    EXPECT_EQ(fh, 180);
    EXPECT_THAT(page.segments, testing::Contains(CString("133 240 400 240")));
    tie = TextStarting(page, "T=");
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(tie->args[1], long(200 + 40 + 450 + 1.5 * fh));
}

TEST(CorbelStrutTie, TextHeightHasALeastValue)
{
    CDiskDoc doc;
    FillModel(doc, 2);
    const struct {
        double s;
        bool report;
        int fh;
    } cases[] = {{0.4, false, 30}, {-0.4, true, 180}, {1, false, 60}, {-4, true, 240}};
    for (const auto& c : cases) {
        int fh = 0;
        DrawModel(doc, c.s, c.report, 2, &fh);
        EXPECT_EQ(fh, c.fh) << c.s;
    }
}

TEST(CorbelStrutTie, ForceLabelsAndZonesOfBothModels)
{
    CDiskDoc doc;
    FillModel(doc, 2);
    auto vertical = Texts(DrawModel(doc, 1, false, 2));
    EXPECT_THAT(vertical, testing::IsSupersetOf({CString("C=400.0 kN"), CString("T=350.0 kN"), CString("z=450"),
                                                 CString("C2b=80"), CString("C2t=60"), CString("h=100.0 kN"),
                                                 CString("F1"), CString("F1=300.0 kN"), CString("F2=200.0 kN"),
                                                 CString("D=450.0 kN")}));
    // The zone strip: bottom node, to the stirrups, the stirrups, to the
    // top node, top node.
    EXPECT_THAT(std::vector<CString>(vertical.end() - 5, vertical.end()),
                testing::ElementsAre("100", "40", "av=70", "30", "120"));

    auto horizontal = Texts(DrawModel(doc, 1, false, 3));
    EXPECT_THAT(horizontal, testing::IsSupersetOf({CString("T1=50.0 kN"), CString("f=500.0 kN"),
                                                   CString("h=100.0 kN"), CString("D=450.0 kN")}));
    EXPECT_THAT(std::vector<CString>(horizontal.end() - 3, horizontal.end()),
                testing::ElementsAre("100", "190", "120"));
}

TEST(CorbelStrutTie, LargestForceGetsTheLongestArrow)
{
    // Lmax = the largest of 20, h |s| / 2 and l |s| / 2; the largest force
    // is D = 450, whose arrow is Lmax long.
    const struct {
        double s;
        double length; // l
        double lmax;
    } cases[] = {
        {1, 500, 300},     // h / 2 = 300, l / 2 = 250
        {0.05, 480, 20},   // 15 and 12: the least length
        {0.05, 6000, 150}, // 15 and 150
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillModel(doc, 2);
        doc.GetKonsDoc()->l = c.length;
        CRecordingDC dc(1000, 1000);
        double k = 0;
        CTestDrawing object([&](CTestDrawing& o) {
            CorbelStrutTie tie(o, doc, c.s, 500, 500, false);
            tie.DrawVertical();
            k = tie.GetForceScale();
        });
        Record(object, dc);
        EXPECT_DOUBLE_EQ(k, c.lmax / 450.0) << c.s << " " << c.length;
    }
}

TEST(CorbelStrutTie, LoadShareLabelsKeepClearOfEachOther)
{
    // On the screen (s = 1, h 600, t 20) the top of the plate lies at
    // yTop = 800 - 620 = 180 and fh = 60. "F1=" stands fh above the point
    // L1 above yTop, "F2=" 1.1 fh above the point L2 above it. F1 = psi F -
    // F2 = 500 - Fc.
    const struct {
        double fc;    // F2
        double scale; // k = 300 / Fmax
        double f1Top; // y of "F1="
        double f2Top; // y of "F2="
    } cases[] = {
        // 2 F1 > F2: L2 = 1.4 F2 k; L1 = F1 k.
        {200, 300.0 / 450, 180 - 300 * 300.0 / 450 - 60, 180 - 1.4 * 200 * 300.0 / 450 - 66},
        // 8 F1 < F2: L1 = F2 k / 2, halfway up the F2 arrow; L2 = F2 k.
        {460, 300.0 / 460, 180 - 460 * 300.0 / 460 / 2 - 60, 180 - 460 * 300.0 / 460 - 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fc);
        CDiskDoc doc;
        FillModel(doc, 2);
        doc.GetKonsRes()->Fc = c.fc;
        const Drawn drawn = DrawModel(doc, 1, false, 2);
        const CDCCall* f1 = TextStarting(drawn, "F1=");
        const CDCCall* f2 = TextStarting(drawn, "F2=");
        ASSERT_TRUE(f1 && f2);
        EXPECT_NEAR(f1->args[1], c.f1Top, 1.0);
        EXPECT_NEAR(f2->args[1], c.f2Top, 1.0);
    }
}

TEST(CorbelStrutTie, PlotAndReportDrawTheModelOfTheDesign)
{
    class ModeFour : public IPlotWindow {
    public:
        void SetDrawObject(CDrawObject*) override {}
        void FitToObject() override {}
        int GetPlotMode() const override { return 4; }
    } view;
    const struct {
        int model;
        bool drawn;
    } cases[] = {{0, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        CDiskDoc doc;
        FillModel(doc, c.model);
        CDrawing drawing(&doc);
        drawing.AttachToView(&view);
        CRecordingDC dc(1000, 1000);
        Record(drawing, dc);
        // The outline has five polygons; the model adds its nodes and fields.
        EXPECT_EQ(dc.GetCalls("Polygon").size() > 5, c.drawn) << c.model;
        CDrawStressField report(RECT{1000, -9000, 7000, -14000}, &doc);
        Record(report, dc);
        EXPECT_EQ(!dc.GetCalls("TextOut").empty(), c.drawn) << c.model;
    }
}
