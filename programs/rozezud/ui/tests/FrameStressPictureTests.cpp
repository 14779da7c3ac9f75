// The stress field of frame corners designed by the calculation, closing
// and opening moments, in the plot pane and in a box of a report page. The
// pictures land in the test output folder to be looked at.
#include "programs/rozezud/ui/CDrawStressFRamme.h"
#include "programs/rozezud/ui/FrameResultFields.h"
#include "programs/rozezud/ui/FrameStressField.h"
#include "DrawingTestSupport.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include "platform/gdi/CImageDC.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

namespace {

void DesignedFrameCorner(CDiskDoc& doc, double M1, double V1, double N1)
{
    doc.m_nElementType = ELEMENT_FRAME_CORNER;
    CRammeDoc& input = *doc.GetRammeDoc();
    input.M1 = M1;
    input.V1 = V1;
    input.N1 = N1;
    TestResponder().Reset();
    CCalcMessages messages;
    doc.Calculate(messages);
}

} // namespace

TEST(FrameStressPictures, DesignedCornersOfBothSignGroups)
{
    const struct {
        double M1, V1, N1;
        const char* name;
    } cases[] = {
        {220, 70, 80, "closing"},     {220, 70, -80, "closing-n"}, {220, -70, 80, "closing-v"},
        {-220, 70, -80, "opening"},   {-220, 70, 80, "opening-n"}, {-220, -70, -80, "opening-v"},
    };
    for (const auto& c : cases) {
        CDiskDoc doc;
        DesignedFrameCorner(doc, c.M1, c.V1, c.N1);
        const int signCase = doc.GetRammeRes()->SignCase;
        EXPECT_EQ(signCase >= 4, c.M1 < 0) << c.name;
        ASSERT_TRUE(FrameStressField::HasPicture(doc)) << c.name << " " << signCase;
        if (signCase < 4) {
            // The forces drawn at a section balance its forces: the beam's
            // normal force is the tie less the compression and the shear
            // diagonal's horizontal part, and the column's normal force is
            // the beam's shear in the same way.
            using namespace FrameResult;
            const CRammeRes& r = *doc.GetRammeRes();
            EXPECT_NEAR(Fsx(r) - Fcx(r) - 0.707107 * Fdx(r), c.N1 * 1000, 1) << c.name;
            EXPECT_NEAR(Fsy(r) - Fcy(r) - 0.707107 * Fdy(r), c.V1 * 1000, 1) << c.name;
        }

        // The plot's 1000 units and the room of the detached pieces beyond.
        CImageDC screen(900, 900);
        screen.SetMapMode(MM_ISOTROPIC);
        screen.SetWindowExt(1500, 1500);
        screen.SetViewportExt(900, 900);
        CTestDrawing plot([&](CTestDrawing& o) { FrameStressField::DrawPlot(o, doc); });
        plot.DrawOn(&screen);
        CString path;
        path.Format("%s/rozezud-frame-stress-%s-case%d.png", TestOutputFolder().c_str(), c.name, signCase);
        EXPECT_TRUE(screen.SaveAsPng(path));

        // A report box of 6000 x 5000 twips on a page drawn at 100 dpi.
        CImageDC page(600, 500, 100);
        page.SetMapMode(MM_TWIPS);
        CDrawStressFRamme report(0, 0, 8640, -7200, &doc);
        report.DrawOn(&page);
        path.Format("%s/rozezud-frame-stress-%s-case%d-page.png", TestOutputFolder().c_str(), c.name, signCase);
        EXPECT_TRUE(page.SaveAsPng(path));
    }
}
