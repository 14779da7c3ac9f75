// The table pane's pages on paper: a single table prints on one page and the
// report on two, each inside its frame; and the corbel plot in each mode as
// a picture. The files land in the test output folder to be looked at.
#include "programs/rozezud/ui/CDrawFrame.h"
#include "programs/rozezud/ui/CDrawing.h"
#include "programs/rozezud/ui/IPlotWindow.h"
#include "programs/rozezud/ui/ReportComposer.h"
#include "DrawingTestSupport.h"

#include "programs/rozezud/model/CBeregnRozezud.h"
#include "programs/rozezud/model/CDiskDoc.h"

#include "platform/gdi/CImageDC.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// An A4 page in twips, y upward from its top edge, and the text box inside
// its margins.
const RECT kPage{0, 0, 11906, -16838};
// The margins come to 1134 twips left, 851 top, 850 right and 838 bottom. Going down the page
// makes y more negative, so the bottom is the smaller number.
const RECT kTextBox{1134, -851, 11056, -16000};

// Leaves the corbel's design results in the caller's document. The element type must be set before
// the design runs.
void DesignedCorbel(CDiskDoc& doc)
{
    doc.m_nElementType = ELEMENT_CORBEL;
    doc.m_strProject = "Kaibru Ålesund";
    doc.m_strDoneBy = "Ærlig Øyvind";
    TestResponder().Reset();
    CBeregnRozezud design(&doc);
    design.Design();
}

// A negative height is a character height in logical units; under MM_TWIPS, -200 is 10 points and
// -160 is 8.
LOGFONT Font(int height, int weight)
{
    LOGFONT font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    std::snprintf(font.lfFaceName, LF_FACESIZE, "%s", "Courier New");
    return font;
}

// Prints the pages of the mode; answers the pages printed.
int PrintPages(const CDiskDoc& doc, int mode, CDC& dc)
{
    const LOGFONT title = Font(-200, 700), line = Font(-180, 400), heading = Font(-160, 400);
    // The struct keeps pointers to the three local fonts, so they must live until the last page is
    // composed.
    const ReportFonts fonts{&title, &line, &heading};
    dc.StartDoc("rozezud");
    // A guess of one gets the loop started; ComposePage then answers the real total. In mode 6 the
    // first pass raises it to 2, so page 2 follows and page 3 does not.
    int pages = 1;
    for (int page = 1; page <= pages; ++page) {
        dc.StartPage();
        // The frame and the text box are given in twips, so the mapping has to be in place before
        // either is drawn.
        dc.SetMapMode(MM_TWIPS);
        CDrawFrame frame(kPage);
        frame.DrawOn(&dc);
        CString table;
        pages = CReportComposer::ComposePage(&doc, mode, kTextBox, &dc, page, fonts, table);
        dc.EndPage();
    }
    dc.EndDoc();
    return pages;
}

// Counts page objects by searching the raw bytes. The page tree's "/Type /Pages" also matches the
// search and is left out, so a two-page file gives three hits and a count of 2. A file that cannot
// be opened counts 0.
int PdfPageCount(const CString& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    int count = 0;
    for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
        count += bytes.compare(at, 12, "/Type /Pages") != 0 ? 1 : 0;
    return count;
}

// Hands a drawing its plot mode without a real window; the other calls do nothing.
class PlotMode : public IPlotWindow {
public:
    explicit PlotMode(int mode) : m_mode(mode) {}
    void SetDrawObject(CDrawObject*) override {}
    void FitToObject() override {}
    int GetPlotMode() const override { return m_mode; }

private:
    int m_mode;
};

} // namespace

TEST(PrintedPages, OneTableOnOnePageTheReportOnTwo)
{
    CDiskDoc doc;
    DesignedCorbel(doc);
    const struct {
        int mode;
        int pages;
        const char* file;
    } cases[] = {{4, 1, "rozezud-table.pdf"}, {6, 2, "rozezud-report.pdf"}};
    for (const auto& c : cases) {
        const CString path = TestOutputFolder() + "/" + c.file;
        // A file left by an earlier run must not satisfy the page count below.
        std::remove(path.c_str());
        {
            // The block ends the printer's life before the file is read back.
            CPrinterDC printer(path, 210, 297, 300);
            EXPECT_EQ(PrintPages(doc, c.mode, printer), c.pages) << c.mode;
        }
        EXPECT_EQ(PdfPageCount(path), c.pages) << c.file;
    }
}

TEST(PrintedPages, ReportPagesAndPlotModesAsPictures)
{
    CDiskDoc doc;
    DesignedCorbel(doc);
    const LOGFONT title = Font(-200, 700), line = Font(-180, 400), heading = Font(-160, 400);
    const ReportFonts fonts{&title, &line, &heading};
    for (int page = 1; page <= 2; ++page) {
        // A4 at 100 dots per inch: 11906 twips / 1440 * 100 is about 827 pixels.
        CImageDC dc(827, 1169, 100);
        dc.SetMapMode(MM_TWIPS);
        CDrawFrame frame(kPage);
        frame.DrawOn(&dc);
        CString table;
        CReportComposer::ComposePage(&doc, 6, kTextBox, &dc, page, fonts, table);
        CString path;
        path.Format("%s/rozezud-report-page%d.png", TestOutputFolder().c_str(), page);
        EXPECT_TRUE(dc.SaveAsPng(path));
    }
    for (int mode = 1; mode <= 4; ++mode) {
        CImageDC dc(800, 800);
        // The extents take effect only in a scalable mode, so the mode comes first, and an
        // isotropic mode wants the window extent before the viewport's. Each logical unit becomes
        // 0.8 pixel.
        dc.SetMapMode(MM_ISOTROPIC);
        dc.SetWindowExt(1000, 1000);
        dc.SetViewportExt(800, 800);
        CDrawing drawing(&doc);
        PlotMode view(mode);
        drawing.AttachToView(&view);
        drawing.DrawOn(&dc);
        CString path;
        path.Format("%s/rozezud-plot-mode%d.png", TestOutputFolder().c_str(), mode);
        EXPECT_TRUE(dc.SaveAsPng(path));
    }
}
