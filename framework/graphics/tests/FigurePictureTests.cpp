// One sample page drawn on the screen's image and on a PDF page: text and
// hatching in MM_LOMETRIC with y upwards, and a placed figure with a
// dimensioned, hatched rectangle, arrows, a scale and node marks. The
// pictures are saved in the test output folder to be looked at; the test
// checks what can be measured on the image.
#include "framework/graphics/CClientDCDrawing.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CImageDC.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void DrawLometricPart(CDC& dc)
{
    dc.SetMapMode(MM_LOMETRIC); // tenths of a millimetre, y upwards from the top left corner
    CBrush hatch(HS_FDIAGONAL, RGB(0, 0, 160));
    CPen pen(PS_SOLID, 5, RGB(0, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&hatch);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.Rectangle(200, -200, 800, -500);
    CBrush cross(HS_CROSS, RGB(160, 0, 0));
    dc.SelectObject(&cross);
    dc.Ellipse(900, -200, 1200, -500);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);

    LOGFONT lf{};
    lf.lfHeight = -50; // 5 mm
    std::strcpy(lf.lfFaceName, "Arial");
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    dc.TextOut(200, -650, "MM_LOMETRIC, y opp: Tekst står æøå ÆØÅ");
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(1050, -520, "Sentrert");
    lf.lfEscapement = 900;
    CFont turned;
    turned.CreateFontIndirect(&lf);
    dc.SelectObject(&turned);
    dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
    dc.TextOut(150, -500, "Loddrett");
    dc.SelectObject(oldFont);
    dc.MoveTo(200, -700);
    dc.LineTo(1200, -700);
    dc.SetMapMode(MM_TEXT);
}

void DrawPlacedFigure(CDC& dc)
{
    // A figure placed on the page as the printer places one: an area of
    // 160 by 100 mm at 20 mm from the left and 80 mm from the top, with a
    // world of 7000 by 4000 (millimetres of a beam) y upwards.
    CClientDCDrawing figure;
    figure.AttachDC(&dc, FALSE);
    figure.SetPosition(200, 800, TRUE);
    figure.SetArea(1600, 1000, TRUE);
    figure.BeginFigure(1600, 1000, 100, 100, 500, 1000, 7000, 4000, 0);
    figure.FitAspectShrunk();

    figure.PushPenStyle(PS_SOLID, 3, RGB(0, 0, 0), TRUE);
    figure.SetBrush(HS_BDIAGONAL, RGB(0, 110, 0), TRUE);
    figure.Rectangle(0, 0, 5000, 1500);
    figure.PopBrush();
    figure.PopPen();

    figure.DrawDimension(0, -400, 5000, -400, 5000, nullptr, DIM_VALUE);
    figure.DrawDimension(-300, 0, -300, 1500, 1500, nullptr, DIM_VALUE);
    figure.DrawDimension(0, 1800, 2500, 1800, 2500.5f, "%.1f", DIM_VALUE | DIM_TEXT_AT_FIRST | DIM_DOUBLE_TICKS);

    figure.DrawArrow(1000, 2800, 1000, 1500, ARROW_CLOSED | ARROW_FILLED);
    figure.DrawArrow(2500, 2800, 2500, 1500, 0);
    figure.DrawArrow(4000, 2800, 4000, 1500, ARROW_CLOSED | ARROW_TWO_HEADS | ARROW_DOUBLE_SIZE);
    figure.DrawArrowLabel(1000, 2800, 4000, 2800, "q = 25 kN/m", ARROW_NO_HEAD | ARROW_NO_SHAFT);
    figure.DrawArrowLabel(5500, 500, 5500, 1500, "N", ARROW_CLOSED | ARROW_LABEL_AT_TIP);

    figure.DrawScale(0, -800, 5000, -800, 0, 5000, nullptr,
                     SCALE_MAJOR | SCALE_MINOR | SCALE_LABEL_MAJOR | SCALE_TICK_TO);
    figure.DrawScale(6000, 0, 6000, 1500, 0, 15, "%.0f", SCALE_MAJOR | SCALE_LABEL_MAJOR);

    figure.DrawNodeMark(0, 0, RGB(200, 0, 0), RGB(200, 0, 0), -1, 1, NODE_OUTLINE | NODE_FILLED | NODE_NUMBER | NODE_NUMBER_FONT);
    figure.DrawNodeMark(5000, 0, RGB(200, 0, 0), RGB(200, 0, 0), -1, 2, NODE_OUTLINE | NODE_NUMBER | NODE_NUMBER_FONT);
    figure.DrawQuarterCircle(5000, 1500, 400, 1, TRUE);
    figure.PushTextAlign(TA_LEFT | TA_BOTTOM, TRUE);
    figure.TextOut(0, 3200, "Bjelke 250 x 500, B30 (Arial)");
    figure.PopTextAlign();
    figure.EndFigure();
}

void DrawSamplePage(CDC& dc)
{
    DrawLometricPart(dc);
    DrawPlacedFigure(dc);
}

// Rows with ink in a column of the image, each run counted once.
std::vector<int> InkRuns(const CImageDC& image, int x, int top, int bottom)
{
    std::vector<int> runs;
    bool inside = false;
    for (int y = top; y < bottom; ++y) {
        const bool ink = image.GetDevicePixel(x, y) != RGB(255, 255, 255);
        if (ink && !inside)
            runs.push_back(y);
        inside = ink;
    }
    return runs;
}

} // namespace

TEST(FigurePicture, SamplePageOnScreenAndOnPaper)
{
    // A4 at the screen's 96 dpi.
    CImageDC screen(794, 1123, 96);
    DrawSamplePage(screen);
    EXPECT_TRUE(screen.SaveAsPng(TestOutputFolder() + "/figure-screen.png"));

    // Text in MM_LOMETRIC stands upright: its ink hangs below the line
    // drawn under its base line by no more than the descent.
    const int baseline = MulDiv(650, 96, 254);
    const int rule = MulDiv(700, 96, 254);
    const std::vector<int> column = InkRuns(screen, MulDiv(215, 96, 254), baseline - 30, rule + 2);
    ASSERT_FALSE(column.empty());
    EXPECT_LT(column.front(), baseline);

    // The hatch keeps 8 pixels between its lines on the screen.
    const std::vector<int> hatch = InkRuns(screen, MulDiv(500, 96, 254), MulDiv(220, 96, 254), MulDiv(480, 96, 254));
    ASSERT_GE(hatch.size(), 3u);
    EXPECT_EQ(hatch[2] - hatch[1], 8);

    const CString pdf = TestOutputFolder() + "/figure-paper.pdf";
    {
        CPrinterDC paper(pdf);
        ASSERT_GT(paper.StartDoc("Figur"), 0);
        ASSERT_GT(paper.StartPage(), 0);
        DrawSamplePage(paper);
        paper.EndPage();
        paper.EndDoc();
    }
    const auto bytes = ReadFileBytes(pdf);
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "%PDF");
}

TEST(FigurePicture, AFilledArrowHeadIsFilledWithThePensColour)
{
    // Arrows of 60 mm on a page at 96 dpi, heads of 8 mm; the context's
    // own brush is white, as on a new page.
    CImageDC image(400, 400, 96);
    CClientDCDrawing figure;
    figure.AttachDC(&image, FALSE);
    figure.SetPosition(0, 0, TRUE);
    figure.SetArea(1000, 1000, TRUE);
    figure.BeginFigure(1000, 1000, 0, 0, 0, 0, 1000, 1000, 0);
    figure.SetArrowSize(80);
    figure.PushPenStyle(PS_SOLID, 1, RGB(200, 0, 0), TRUE);
    figure.DrawArrow(200, 900, 200, 300, ARROW_CLOSED | ARROW_FILLED);
    figure.DrawArrow(600, 900, 600, 300, ARROW_CLOSED);
    figure.DrawArrow(800, 900, 800, 300, ARROW_ROUND_HEAD | ARROW_FILLED);
    figure.PopPen();
    figure.EndFigure();
    EXPECT_TRUE(image.SaveAsPng(TestOutputFolder() + "/filled-arrows.png"));

    // Inside each head, a little behind its tip (the round head's middle).
    // Beside the shaft, which runs to the tip.
    const int y = figure.ToDeviceY(300 + 50);
    EXPECT_EQ(image.GetDevicePixel(figure.ToDeviceX(200) + 3, y), RGB(200, 0, 0));
    EXPECT_EQ(image.GetDevicePixel(figure.ToDeviceX(600) + 3, y), RGB(255, 255, 255)); // closed, not filled
    EXPECT_EQ(image.GetDevicePixel(figure.ToDeviceX(800) + 3, figure.ToDeviceY(300 + 40)), RGB(200, 0, 0));
}
