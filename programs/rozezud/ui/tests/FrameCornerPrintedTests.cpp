// A designed frame corner of each sign group on paper and as pictures: the
// two report pages to PDF and PNG, and the plot in each mode. The files land
// in the test output folder to be looked at.
#include "programs/rozezud/ui/CDrawFrame.h"
#include "programs/rozezud/ui/CDrawingRamme.h"
#include "programs/rozezud/ui/ReportComposer.h"
#include "FrameCornerTestSupport.h"

#include "programs/rozezud/model/CBeregnRamme.h"

#include "platform/gdi/CImageDC.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Designs a frame corner with CBeregnRamme for a positive and a negative moment M1, then writes
// its two report pages to a PDF and to PNGs, and its plot in modes 1 to 4 to further PNGs.
// ComposeReportPage draws the frame and the page's content the same way on the printer and the
// image context. The tests check the design's sign group and that each PNG is saved; the look of
// the pages is left to the eye.
const RECT kPage{0, 0, 11906, -16838};
// Both boxes are in twips, 1440 to the inch, so the page of 11906 by 16838 is A4. In MM_TWIPS y
// grows upwards, which makes everything below the top edge negative.
const RECT kTextBox{1134, -851, 11056, -16000};

void DesignedFrameCorner(CDiskDoc& doc, double M1)
{
    MakeFrameCorner(doc);
    doc.m_strProject = "Rammehjørne Ørsta";
    doc.m_strDoneBy = "Åse";
    doc.GetRammeDoc()->M1 = M1;
    TestResponder().Reset();
    CBeregnRamme design(&doc);
    design.Design();
}

LOGFONT Font(int height, int weight)
{
    LOGFONT font{};
    // A negative height asks for the character height without internal leading; -200 twips is 10
    // points.
    font.lfHeight = height;
    font.lfWeight = weight;
    std::snprintf(font.lfFaceName, LF_FACESIZE, "%s", "Courier New");
    return font;
}

void ComposeReportPage(const CDiskDoc& doc, int page, CDC& dc)
{
    const LOGFONT title = Font(-200, 700), line = Font(-180, 400), heading = Font(-160, 400);
    // ReportFonts is given the addresses of these locals, so they must live until ComposePage
    // returns.
    const ReportFonts fonts{&title, &line, &heading};
    dc.SetMapMode(MM_TWIPS);
    CDrawFrame frame(kPage);
    frame.DrawOn(&dc);
    CString table;
    CReportComposer::ComposePage(&doc, CReportComposer::kReportMode, kTextBox, &dc, page, fonts, table);
}

} // namespace

TEST(FrameCornerPrinted, ReportAndPlotOfEachSignGroup)
{
    for (double M1 : {220.0, -220.0}) {
        CDiskDoc doc;
        DesignedFrameCorner(doc, M1);
        const CRammeRes& r = *doc.GetRammeRes();
        // Stops before any file is written if the design left no joint to draw.
        ASSERT_GE(r.Itres.NodeValues[CItres::kExtent1], 0.1) << M1;
        EXPECT_EQ(r.SignCase >= 4, M1 < 0) << r.SignCase;
        const char* group = M1 > 0 ? "positiv" : "negativ";

        CString pdf;
        pdf.Format("%s/rozezud-rammeknute-rapport-%s.pdf", TestOutputFolder().c_str(), group);
        // Removes the PDF of an earlier run, so that an old file cannot pass for this one's
        // output.
        std::remove(pdf.c_str());
        {
            CPrinterDC printer(pdf, 210, 297, 300);
            printer.StartDoc("rozezud");
            for (int page = 1; page <= 2; ++page) {
                printer.StartPage();
                ComposeReportPage(doc, page, printer);
                printer.EndPage();
            }
            printer.EndDoc();
        }
        for (int page = 1; page <= 2; ++page) {
            // A4 at 150 dpi: 210 / 25.4 * 150 = 1240 pixels wide and 1754 high.
            CImageDC dc(1240, 1754, 150);
            ComposeReportPage(doc, page, dc);
            CString path;
            path.Format("%s/rozezud-rammeknute-rapport-%s-side%d.png", TestOutputFolder().c_str(), group, page);
            EXPECT_TRUE(dc.SaveAsPng(path));
        }
        for (int mode = 1; mode <= 4; ++mode) {
            CImageDC dc(1200, 1200);
            dc.SetMapMode(MM_ISOTROPIC);
            // The extents take effect only after MM_ISOTROPIC is set, and the window's must come
            // before the viewport's. Equal extents make one unit one pixel.
            dc.SetWindowExt(1200, 1200);
            dc.SetViewportExt(1200, 1200);
            CDrawingRamme drawing(&doc);
            FramePlotWindow view(mode);
            drawing.AttachToView(&view);
            drawing.DrawOn(&dc);
            drawing.AttachToView(nullptr);
            CString path;
            path.Format("%s/rozezud-rammeknute-plot%d-%s.png", TestOutputFolder().c_str(), mode, group);
            EXPECT_TRUE(dc.SaveAsPng(path));
        }
    }
    TestResponder().Reset();
}
