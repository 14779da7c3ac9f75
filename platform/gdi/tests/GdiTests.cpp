// Device contexts: mapping and rounding, objects and their selection, text
// that stays upright, mixing modes, hatches on screen and paper, recording.
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CPaintDC.h"
#include "platform/window/CWindowCanvas.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CImageDC.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Counts the pixels that are not pure white, so faint edge shades count too. The area must lie
// inside the image: GetDevicePixel answers CLR_INVALID outside, which would count as ink.
int InkPixels(const CImageDC& dc, CRect area)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += dc.GetDevicePixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
    return n;
}

CRect InkBox(const CImageDC& dc)
{
    const CSize size = dc.GetImageSize();
    // Starts inside out so that the first ink pixel sets all four sides. On a white image it stays
    // that way, with left at the width and right at 0.
    CRect box(size.cx, size.cy, 0, 0);
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (dc.GetDevicePixel(x, y) != RGB(255, 255, 255)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                // Right and bottom lie one past the last ink pixel, as in GetBoundsOtherThan.
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

} // namespace

TEST(DeviceContext, MapsLogicalUnitsToWholePixelsRoundingHalvesUpward)
{
    CImageDC dc(1000, 800, 254); // 10 pixels per millimetre
    // 1000 pixels at 254 per inch are 1000 / 254 * 25.4 = 100 mm.
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 100);
    dc.SetMapMode(MM_LOMETRIC);
    // MM_LOMETRIC has 254 units per inch, so at this resolution a unit is one pixel and only the
    // sign of y changes.
    POINT p{123, -456};
    dc.LPtoDP(&p);
    EXPECT_EQ(p.x, 123);
    EXPECT_EQ(p.y, 456);

    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(2, 2);
    dc.SetViewportExt(1, -1);
    // The scale is 1/2 across and -1/2 down, so odd values fall on halves. Logical 3 gives 1.5 and
    // -1.5, which become 2 and -1; logical -3 gives -1.5 and 1.5, which become -1 and 2. Rounding
    // halves away from zero would give -2 instead of -1.
    struct Case {
        int logical, deviceX, deviceY;
    } cases[] = {{1, 1, 0}, {-1, 0, 1}, {3, 2, -1}, {-3, -1, 2}, {4, 2, -2}};
    for (const Case& c : cases) {
        POINT q{c.logical, c.logical};
        dc.LPtoDP(&q);
        EXPECT_EQ(q.x, c.deviceX) << c.logical;
        EXPECT_EQ(q.y, c.deviceY) << c.logical;
    }
    // The way back multiplies by 2 and -2, so device (2, -2) answers logical (4, 4).
    POINT back{2, -2};
    dc.DPtoLP(&back);
    EXPECT_EQ(back.x, 4);
    EXPECT_EQ(back.y, 4);
}

TEST(DeviceContext, IsotropicModeKeepsOneScaleOnBothAxes)
{
    CImageDC dc(400, 400);
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(1000, 500);
    dc.SetViewportExt(400, -400);
    // The extents ask for 400 / 1000 = 0.4 across and 400 / 500 = 0.8 down. The smaller scale
    // holds for both, so the height shrinks to 500 * 0.4 = 200 and keeps its minus sign.
    EXPECT_EQ(dc.GetViewportExt(), CSize(400, -200));
}

TEST(DeviceContext, SelectingAnswersThePreviousObjectAndSurvivesDeletion)
{
    CImageDC dc(50, 50);
    HPEN red = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
    HGDIOBJ initial = dc.SelectObject(red);
    EXPECT_EQ(initial, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(red)); // still selected: the context keeps it
    dc.MoveTo(0, 25);
    dc.LineTo(50, 25);
    EXPECT_EQ(dc.GetDevicePixel(10, 25), RGB(255, 0, 0));
    // The context still answers the deleted handle as the previous object; once deselected, it can
    // not be selected again.
    EXPECT_EQ(dc.SelectObject(initial), red);
    EXPECT_EQ(dc.SelectObject(red), nullptr); // a deleted handle is refused
    EXPECT_FALSE(DeleteObject(red));

    CPen pen(PS_DOT, 0, RGB(0, 0, 255));
    CPen* before = dc.SelectObject(&pen);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->m_hObject, GetStockObject(BLACK_PEN));
    EXPECT_EQ(dc.GetCurrentPen(), &pen);
    LOGPEN lp{};
    EXPECT_EQ(pen.GetLogPen(&lp), static_cast<int>(sizeof(LOGPEN)));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
    // The pen is declared after the context and so destroyed before it; putting the earlier pen
    // back first means it is no longer selected by then.
    dc.SelectObject(before);
}

TEST(DeviceContext, XorDrawnTwiceLeavesNothing)
{
    CImageDC dc(60, 60);
    // A white pen flips every colour bit: white becomes black, and a second pass turns it white
    // again.
    dc.SetROP2(R2_XORPEN);
    CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
    dc.SelectObject(&pen);
    dc.MoveTo(5, 30);
    dc.LineTo(55, 30);
    EXPECT_EQ(dc.GetDevicePixel(20, 30), RGB(0, 0, 0));
    // LineTo left the current position at the line's end, so the start is set again to cover the
    // same pixels.
    dc.MoveTo(5, 30);
    dc.LineTo(55, 30);
    EXPECT_EQ(InkPixels(dc, CRect(0, 0, 60, 60)), 0);
    const RECT focus{10, 10, 40, 40};
    dc.DrawFocusRect(&focus);
    EXPECT_GT(InkPixels(dc, CRect(0, 0, 60, 60)), 0);
    dc.DrawFocusRect(&focus);
    EXPECT_EQ(InkPixels(dc, CRect(0, 0, 60, 60)), 0);
}

TEST(DeviceContext, TextStaysUprightWhenTheLogicalYAxisPointsUp)
{
    LOGFONT lf{};
    // A negative height asks for the height of the characters without the internal leading; a
    // positive one would ask for that of the whole cell.
    lf.lfHeight = -40;
    std::strcpy(lf.lfFaceName, "Arial");
    CImageDC screen(300, 200, 254);
    CFont pixels;
    pixels.CreateFontIndirect(&lf);
    screen.SelectObject(&pixels);
    screen.SetTextAlign(TA_LEFT | TA_TOP);
    screen.TextOut(50, 60, "Typ");

    CImageDC paper(300, 200, 254);
    paper.SetMapMode(MM_LOMETRIC); // one unit is one pixel here, y up
    CFont tenths;
    tenths.CreateFontIndirect(&lf);
    paper.SelectObject(&tenths);
    paper.SetTextAlign(TA_LEFT | TA_TOP);
    // With y pointing up, -60 is pixel row 60, the same point as on the screen context.
    paper.TextOut(50, -60, "Typ");

    const CRect ink = InkBox(screen);
    EXPECT_GE(ink.top, 60); // hangs below its top-aligned point
    EXPECT_EQ(InkBox(paper), ink);
    // Equal ink boxes would not prove the text upright, as a mirrored text can fill the same box;
    // hence the comparison pixel by pixel. The assertion stops at the first difference.
    for (int y = ink.top; y < ink.bottom; ++y)
        for (int x = ink.left; x < ink.right; ++x)
            ASSERT_EQ(paper.GetDevicePixel(x, y), screen.GetDevicePixel(x, y)) << x << "," << y;

    const CSize extent = paper.GetTextExtent("Typ");
    EXPECT_EQ(extent, screen.GetTextExtent("Typ"));
    TEXTMETRIC tm{};
    ASSERT_TRUE(paper.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GT(tm.tmInternalLeading, 0);
}

TEST(DeviceContext, HatchesKeepTheirSizeAtEveryResolution)
{
    // Rows of a horizontal hatch down one column: 8 pixels apart at 96 dpi,
    // twice that at 192 dpi.
    auto spacing = [](int dpi) {
        CImageDC dc(200, 200, dpi);
        CBrush hatch(HS_HORIZONTAL, RGB(0, 0, 0));
        dc.SelectObject(&hatch);
        // Without an outline the black pixels in the column come from the hatch alone.
        dc.SelectStockObject(NULL_PEN);
        dc.Rectangle(0, 0, 200, 200);
        std::vector<int> rows;
        // Notes the first row of each hatch line: a black row directly below the one last noted is
        // passed over, so a line two pixels thick counts once.
        for (int y = 0; y < 200; ++y)
            if (dc.GetDevicePixel(100, y) == RGB(0, 0, 0) &&
                (rows.empty() || rows.back() != y - 1))
                rows.push_back(y);
        // The distance is taken between the second and third lines, away from the rectangle's
        // edge. With fewer than three lines the answer is 0, which fails the expectations instead
        // of reading past the end.
        return rows.size() >= 3 ? rows[2] - rows[1] : 0;
    };
    EXPECT_EQ(spacing(96), 8);
    EXPECT_EQ(spacing(192), 16);
}

TEST(DeviceContext, AStyledHairlineKeepsItsWidthAndItsDashesAtEveryResolution)
{
    // A dotted line of no width across the image: one pixel thick at 96
    // dpi, two at 192 dpi (a printer's page in the preview reads as the
    // screen does), its dots and gaps twice as long there too.
    auto measure = [](int dpi) {
        CImageDC dc(200, 200, dpi);
        CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
        dc.SelectObject(&dotted);
        dc.MoveTo(0, 100);
        dc.LineTo(200, 100);
        int thickness = 0;
        // Looks for the first column with ink, since the line may begin with a gap, and counts the
        // black pixels there in a band of 20 rows around the line.
        for (int x = 0; x < 200 && thickness == 0; ++x) {
            for (int y = 90; y < 110; ++y)
                thickness += dc.GetDevicePixel(x, y) == RGB(0, 0, 0) ? 1 : 0;
        }
        int dot = 0;
        int x = 0;
        // Skips a leading gap, then counts the black run along row 100, which is the length of the
        // first dot.
        while (x < 200 && dc.GetDevicePixel(x, 100) != RGB(0, 0, 0))
            ++x;
        while (x < 200 && dc.GetDevicePixel(x++, 100) == RGB(0, 0, 0))
            ++dot;
        return std::pair{thickness, dot};
    };
    const auto [thin, dot] = measure(96);
    EXPECT_EQ(thin, 1);
    const auto [thick, longDot] = measure(192);
    EXPECT_EQ(thick, 2);
    EXPECT_EQ(longDot, 2 * dot);
}

TEST(DeviceContext, RecordsEveryCallInLogicalUnits)
{
    CRecordingDC dc;
    dc.SetMapMode(MM_LOMETRIC);
    // Creating the pen records nothing; selecting it does, with its style, width and colour.
    CPen pen(PS_SOLID, 5, RGB(1, 2, 3));
    dc.SelectObject(&pen);
    dc.MoveTo(10, -20);
    dc.LineTo(300, -400);
    dc.TextOut(7, -8, "Tekst æøå");
    const std::vector<CString> lines = dc.GetLines();
    // Mapping mode 2 is MM_LOMETRIC, and the colour is 1 + 2 * 256 + 3 * 65536 = 197121. The
    // coordinates appear as passed, not as pixels.
    const std::vector<CString> expected = {"SetMapMode 2", "SelectPen 0 5 197121", "MoveTo 10 -20", "LineTo 300 -400",
                                           "TextOut 7 -8 \"Tekst æøå\""};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(dc.GetCalls("LineTo").size(), 1u);
}

TEST(DeviceContext, PrintsPagesToAPdfFile)
{
    const CString path = MakeTestFolder() + "/pages.pdf";
    {
        // The inner block destroys the context before the file is read back.
        CPrinterDC dc(path);
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 210);
        EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), 297);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 1200);
        // 210 mm at 1200 dpi are 9921.3 pixels. A page of 595 whole points of 1/72 inch has about
        // 9917, which the tolerance of 5 admits.
        EXPECT_NEAR(dc.GetDeviceCaps(HORZRES), 9921, 5); // whole PDF points
        // Starts at -1 so that an offset left unwritten does not pass for 0.
        POINT offset{-1, -1};
        EXPECT_GT(dc.Escape(GETPRINTINGOFFSET, 0, nullptr, &offset), 0);
        EXPECT_EQ(offset.x, 0);
        ASSERT_GT(dc.StartDoc("Test"), 0);
        for (int page = 0; page < 2; ++page) {
            ASSERT_GT(dc.StartPage(), 0);
            dc.SetMapMode(MM_LOMETRIC);
            dc.Rectangle(100, -100, 1000, -500);
            dc.TextOut(100, -600, "Side");
            dc.EndPage();
        }
        EXPECT_GT(dc.EndDoc(), 0);
    }
    const auto bytes = ReadFileBytes(path);
    // Also guards the read of the first four bytes below.
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "%PDF");
}

TEST(DeviceContext, ArcsRunInTheArcDirectionAsSeenOnTheDevice)
{
    // From three o'clock to twelve o'clock: a quarter counter-clockwise,
    // three quarters clockwise; the same on a page whose y axis points up.
    auto draw = [](int mapMode, int direction) {
        auto dc = std::make_unique<CImageDC>(100, 100, 254);
        dc->SetMapMode(mapMode);
        // Mirrors the y coordinates for the mode whose y axis points up, so both modes describe
        // the same arc on the device. At 254 dpi a unit is one pixel in either.
        const int s = mapMode == MM_TEXT ? 1 : -1;
        dc->SetArcDirection(direction);
        // The circle has its centre at (50, 50) and a radius of 40; the arc starts at (90, 50) and
        // ends at (50, 10).
        dc->Arc(10, 10 * s, 90, 90 * s, 90, 50 * s, 50, 10 * s);
        return dc;
    };
    for (const int mode : {MM_TEXT, MM_LOMETRIC}) {
        const auto ccw = draw(mode, AD_COUNTERCLOCKWISE);
        // The middle of the upper right quarter lies near (78, 22), inside this square. The other
        // square holds the opposite point near (22, 78), which only the long way round passes.
        EXPECT_GT(InkPixels(*ccw, CRect(70, 15, 85, 30)), 0) << mode;
        EXPECT_EQ(InkPixels(*ccw, CRect(15, 70, 30, 85)), 0) << mode;
        const auto cw = draw(mode, AD_CLOCKWISE);
        EXPECT_EQ(InkPixels(*cw, CRect(70, 15, 85, 30)), 0) << mode;
        EXPECT_GT(InkPixels(*cw, CRect(15, 70, 30, 85)), 0) << mode;
    }
}

TEST(DeviceContext, TextInRectanglesAndAtTheCurrentPosition)
{
    CImageDC dc(400, 200);
    LOGFONT lf{};
    lf.lfHeight = -20;
    std::strcpy(lf.lfFaceName, "Arial");
    CFont font;
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    const CSize extent = dc.GetTextExtent("Bjelke");
    EXPECT_GT(extent.cx, 40);
    EXPECT_GE(extent.cy, 20);

    RECT calc{10, 10, 10, 10};
    // DT_CALCRECT measures and sets the rectangle without drawing, so the image is still white for
    // the ink box of the centred text below.
    const int height = dc.DrawText("Bjelke", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(height, extent.cy);
    EXPECT_EQ(CRect(calc), CRect(10, 10, 10 + extent.cx, 10 + extent.cy));

    RECT box{0, 0, 400, 100};
    dc.DrawText("Midt", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const CRect ink = InkBox(dc);
    EXPECT_NEAR((ink.left + ink.right) / 2, 200, 2);
    // The line's cell is centred, not its ink, hence the wider tolerance downwards.
    EXPECT_NEAR((ink.top + ink.bottom) / 2, 50, 4);

    RECT narrow{0, 0, 40, 200};
    // At a width of 40 each of the four words is expected on a line of its own.
    EXPECT_NEAR(dc.DrawText("en to tre fire", -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 4 * extent.cy, 2);

    // With TA_UPDATECP TextOut starts at the current position instead of the point passed, and
    // then moves that position on by the text's width.
    dc.SetTextAlign(TA_LEFT | TA_BASELINE | TA_UPDATECP);
    dc.MoveTo(20, 150);
    dc.TextOut(0, 0, "Bjelke");
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(20 + extent.cx, 150));
}

// One context that changes font and mapping between its texts measures
// each text as a fresh context with only that font and mapping does: the
// font it made for an earlier text is not taken for a later one.
TEST(DeviceContext, TextFollowsEachChangeOfFontAndMapping)
{
    struct Setting {
        LONG height, width, weight;
        const char* face;
        int mapMode, viewport;
    };
    // The last setting repeats the first, so going back to an earlier font is covered too. The
    // anisotropic viewports of 200 and 300 over a window of 100 differ in scale alone: a height of
    // 20 units becomes 40 or 60 pixels.
    const Setting settings[] = {
        {-20, 0, 0, "Arial", MM_TEXT, 0},          {-20, 0, 0, "Arial", MM_LOMETRIC, 0},
        {20, 0, 0, "Arial", MM_TEXT, 0},           {-20, 30, 0, "Arial", MM_TEXT, 0},
        {-20, 0, FW_BOLD, "Arial", MM_TEXT, 0},    {0, 0, 0, "Arial", MM_TEXT, 0},
        {-20, 0, 0, "Courier New", MM_TEXT, 0},    {-20, 0, 0, "Arial", MM_ANISOTROPIC, 200},
        {-20, 0, 0, "Arial", MM_ANISOTROPIC, 300}, {20, 10, 0, "Arial", MM_ANISOTROPIC, 300},
        {-20, 0, 0, "Arial", MM_TEXT, 0},
    };
    const auto apply = [](CDC& dc, CFont& font, const Setting& s) {
        LOGFONT lf{};
        lf.lfHeight = s.height;
        lf.lfWidth = s.width;
        lf.lfWeight = s.weight;
        std::strcpy(lf.lfFaceName, s.face);
        font.DeleteObject();
        font.CreateFontIndirect(&lf);
        // The font is selected before the mapping changes, so its size in pixels has to follow the
        // mapping in force when the text is measured.
        dc.SelectObject(&font);
        dc.SetMapMode(s.mapMode);
        if (s.mapMode == MM_ANISOTROPIC) {
            dc.SetWindowExt(100, 100);
            dc.SetViewportExt(s.viewport, s.viewport);
        }
    };
    CImageDC changing(300, 200);
    CFont changingFont;
    for (const Setting& s : settings) {
        apply(changing, changingFont, s);
        CImageDC fresh(300, 200);
        CFont freshFont;
        apply(fresh, freshFont, s);
        TEXTMETRIC a{}, b{};
        ASSERT_TRUE(changing.GetTextMetrics(&a));
        ASSERT_TRUE(fresh.GetTextMetrics(&b));
        EXPECT_EQ(changing.GetTextExtent("Søyle W"), fresh.GetTextExtent("Søyle W")) << s.face << " " << s.height;
        EXPECT_EQ(a.tmHeight, b.tmHeight) << s.face << " " << s.height;
        EXPECT_EQ(a.tmAveCharWidth, b.tmAveCharWidth) << s.face << " " << s.height;
    }
}

TEST(DeviceContext, WindowsPaintTheirInvalidAreaAndDrawAtOnceOutsidePainting)
{
    CWindowCanvas canvas;
    std::vector<CRect> shown;
    canvas.SetOnChanged([&](const CRect& area) { shown.push_back(area); });
    canvas.Resize(200, 100);
    EXPECT_EQ(canvas.GetUpdateRect(), CRect(0, 0, 200, 100));
    // Resizing made the whole canvas invalid; validating first leaves just the left strip for the
    // painting below.
    canvas.Validate();
    const RECT dirty{0, 0, 50, 100};
    canvas.Invalidate(&dirty);
    {
        // Painting ends when the context is destroyed at the end of the block; the canvas is then
        // valid and has reported one change, that of the painted strip.
        CPaintDC dc(&canvas);
        EXPECT_EQ(CRect(dc.m_ps.rcPaint), CRect(0, 0, 50, 100));
        // A window's context has the screen's metrics, not the window's size.
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), CClientDC(nullptr).GetDeviceCaps(HORZRES));
        CBrush black(RGB(0, 0, 0));
        const RECT all{0, 0, 200, 100};
        dc.FillRect(&all, &black); // clipped to what was invalid
    }
    EXPECT_FALSE(canvas.IsInvalid());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back(), CRect(0, 0, 50, 100));
    {
        // Draws on a canvas with nothing invalid, so the line is not clipped to an update area. It
        // is reported as the second change.
        CClientDC dc(&canvas);
        // R2_NOT ignores the pen's colour and inverts what is there: the line turns white over the
        // black strip and black over the white rest.
        dc.SetROP2(R2_NOT);
        dc.MoveTo(0, 50);
        dc.LineTo(200, 50);
    }
    ASSERT_EQ(shown.size(), 2u);
    CClientDC reader(&canvas);
    EXPECT_EQ(reader.GetPixel(10, 10), RGB(0, 0, 0));
    EXPECT_EQ(reader.GetPixel(100, 10), RGB(255, 255, 255));
    EXPECT_EQ(reader.GetPixel(10, 50), RGB(255, 255, 255)); // inverted
    EXPECT_EQ(reader.GetPixel(100, 50), RGB(0, 0, 0));
}

TEST(DeviceContext, MemoryContextsDrawOnBitmapsThatBlockTransfersCopy)
{
    CImageDC screen(100, 100);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 40, 30));
    EXPECT_EQ(bitmap.GetSize(), CSize(40, 30));
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, 40, 30, RGB(0, 128, 0));
    // FillSolidRect leaves its colour behind as the background colour, as in MFC.
    EXPECT_EQ(memory.GetBkColor(), RGB(0, 128, 0));
    memory.SetPixel(5, 5, RGB(255, 0, 0));
    EXPECT_TRUE(screen.BitBlt(10, 20, 40, 30, &memory, 0, 0, SRCCOPY));
    // The bitmap's origin lands at (10, 20), so its red pixel (5, 5) appears at (15, 25). The copy
    // ends before column 50, which leaves (60, 30) white.
    EXPECT_EQ(screen.GetDevicePixel(15, 25), RGB(255, 0, 0));
    EXPECT_EQ(screen.GetDevicePixel(30, 30), RGB(0, 128, 0));
    EXPECT_EQ(screen.GetDevicePixel(60, 30), RGB(255, 255, 255));
    EXPECT_TRUE(screen.BitBlt(10, 20, 40, 30, &memory, 0, 0, SRCINVERT)); // drawn twice with XOR: black
    EXPECT_EQ(screen.GetDevicePixel(30, 30), RGB(0, 0, 0));
    // Takes the bitmap out of the memory context before it is destroyed, which happens ahead of
    // the context's own end.
    memory.SelectObject(old);
}

TEST(DeviceContext, PathsAreFilledAndStrokedOnceEnded)
{
    CImageDC dc(100, 100);
    CBrush red(RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.BeginPath();
    dc.MoveTo(10, 10);
    dc.LineTo(90, 10);
    dc.LineTo(50, 90);
    // Adds the edge from (50, 90) back to (10, 10), which no LineTo has drawn.
    dc.CloseFigure();
    EXPECT_EQ(InkPixels(dc, CRect(0, 0, 100, 100)), 0); // nothing drawn while the path is made
    dc.EndPath();
    EXPECT_TRUE(dc.StrokeAndFillPath());
    EXPECT_EQ(dc.GetDevicePixel(50, 30), RGB(255, 0, 0));
    // The top edge is stroked with the context's initial black pen, over the red fill.
    EXPECT_EQ(dc.GetDevicePixel(50, 10), RGB(0, 0, 0));
    EXPECT_FALSE(dc.FillPath()); // the path is used up
}

// Passes when the calls return: no pixel is checked. The differences matter here, as INT32_MAX -
// INT32_MIN is 4294967295 and does not fit 32 bits.
TEST(DeviceContext, CoordinatesAtTheEndsOfTheIntegerRangeDrawWithoutHarm)
{
    CImageDC dc(50, 50);
    CBrush hatch(HS_DIAGCROSS, RGB(0, 0, 0));
    dc.SelectObject(&hatch);
    dc.Ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    dc.Rectangle(-2000000000, -2000000000, 2000000000, 2000000000);
    dc.MoveTo(INT32_MIN, INT32_MIN);
    dc.LineTo(INT32_MAX, INT32_MAX);
    dc.Arc(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0, 1, 1);
    const POINT far[] = {{INT32_MIN, 0}, {INT32_MAX, 0}, {0, INT32_MAX}};
    dc.Polygon(far, 3);
    dc.TextOut(INT32_MAX, INT32_MIN, "x");
    // Now y points up as well, and INT32_MIN negated is 2147483648, one more than an int holds.
    dc.SetMapMode(MM_TWIPS);
    dc.LineTo(INT32_MAX, INT32_MIN);
    SUCCEED();
}

TEST(ImageContext, TheBoundsOfWhatWasDrawnOnItsBackground)
{
    CImageDC dc(200, 100);
    EXPECT_TRUE(dc.GetBoundsOtherThan(RGB(255, 255, 255)).IsRectEmpty());
    dc.FillSolidRect(20, 10, 30, 5, RGB(0, 0, 255));
    dc.SetPixel(150, 80, RGB(1, 1, 1));
    // The filled area reaches from (20, 10) to (50, 15) and the pixel covers (150, 80), so right
    // and bottom, lying one past it, are 151 and 81. A colour as near to black as RGB(1, 1, 1)
    // counts like any other.
    EXPECT_EQ(dc.GetBoundsOtherThan(RGB(255, 255, 255)), CRect(20, 10, 151, 81));
    EXPECT_EQ(dc.GetBoundsOtherThan(RGB(255, 255, 255)), InkBox(dc));
    // On a blue background only the rest counts.
    CImageDC blue(40, 40);
    blue.FillSolidRect(0, 0, 40, 40, RGB(0, 0, 255));
    blue.FillSolidRect(5, 6, 2, 3, RGB(255, 0, 0));
    // The red area starts at (5, 6) and is 2 wide and 3 high, which ends it at (7, 9).
    EXPECT_EQ(blue.GetBoundsOtherThan(RGB(0, 0, 255)), CRect(5, 6, 7, 9));
}
