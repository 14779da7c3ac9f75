// The objects of the table pane's pages: workspace, page frame, table texts
// and the heading of a report page.
#include "programs/rozezud/ui/CDrawBackground.h"
#include "programs/rozezud/ui/CDrawFrame.h"
#include "programs/rozezud/ui/CDrawText.h"
#include "programs/rozezud/ui/CHeading.h"
#include "DrawingTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

// Draws the objects of a table page onto a recording device context and compares the recorded
// calls, or the resulting pixels, with exact values. A test builds an object, gives it its texts
// or rectangles, hands it to Record and reads the outcome back through Lines, Segments or a pixel
// query. The line splitter is checked first on a plain string, without a context. Where one
// context serves several recordings, the expected calls are those of the latest object alone.
TEST(DrawText, NextLineDropsEmptyLinesAndKeepsSpaceLines)
{
    // NextLine takes each line off the front of its argument, so the order of the calls matters.
    // Text comes back behind exactly one space, whether it had none or two, while a line of one
    // space comes back as two.
    CString text = "A\r\n\r\n  B\r\n \r\nC";
    EXPECT_STREQ(CDrawText::NextLine(text), " A");
    EXPECT_STREQ(CDrawText::NextLine(text), " B");
    EXPECT_STREQ(CDrawText::NextLine(text), "  ");
    EXPECT_STREQ(CDrawText::NextLine(text), " C");
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_STREQ(CDrawText::NextLine(text), "");
}

TEST(DrawText, SingleTableLinesAndTitleAdvance)
{
    // A line of text puts the next one 1.1 line heights lower: 1000 - 242 = 758 at height 220. A
    // line holding only a space takes one height, 758 - 220 = 538, and "Forslag primærarmering:"
    // takes two, 758 - 440 = 318. Mode 7 draws nothing even with text.
    const struct {
        const char* text;
        int mode;
        std::vector<CString> lines;
    } cases[] = {
        {"A\r\n\r\nB\r\n", 1, {"TextOut 100 1000 \" A\"", "TextOut 100 758 \" B\""}},
        {"A\r\n \r\nB\r\n", 3, {"TextOut 100 1000 \" A\"", "TextOut 100 758 \"  \"", "TextOut 100 538 \" B\""}},
        {"Primærarmering\r\nForslag primærarmering:\r\nSekundærarmering (kN, MPa, mm)\r\nX\r\n",
         4,
         {"TextOut 100 1000 \" Primærarmering\"", "TextOut 100 758 \" Forslag primærarmering:\"",
          "TextOut 100 318 \" Sekundærarmering (kN, MPa, mm)\"", "TextOut 100 76 \" X\""}},
        {"A\r\nSek\r\n", 5, {"TextOut 100 1000 \" A\"", "TextOut 100 758 \" Sek\""}},
        {"A\r\n", 7, {}},
        {"", 1, {}},
    };
    CRecordingDC dc;
    for (const auto& c : cases) {
        CDrawText text(100, 1000, c.text, c.mode);
        EXPECT_EQ(text.GetLineHeight(), 220);
        Record(text, dc);
        EXPECT_EQ(Lines(dc, "TextOut"), c.lines) << c.text;
    }
}

TEST(DrawText, ReportPageAdvances)
{
    LOGFONT title{}, line{};
    title.lfHeight = -300;
    line.lfHeight = -200;
    const CString texts[CDrawText::kTexts] = {"T1\r\nL1\r\n", "T2\r\nL2\r\n", "", "", "", ""};
    CDrawText text(0, 0, "", 1);
    text.Update(&title, &line);
    EXPECT_EQ(text.GetLineHeight(), 200);
    // Six texts raise the line height from 200 to 240, and the first title stands one such height
    // below the top: 10000 - 240 = 9760.
    text.SetContent(0, 10000, 6, texts);
    EXPECT_EQ(text.GetLineHeight(), 240);
    CRecordingDC dc;
    Record(text, dc);
    // Within a text the step is 264, or 1.1 x 240; from the last line to the next title it is 408,
    // as in 9496 - 408 = 9088. Empty texts after the first still make a TextOut each, 432 apart.
    EXPECT_THAT(Lines(dc, "TextOut"),
                ElementsAre("TextOut 0 9760 \" T1\"", "TextOut 0 9496 \" L1\"", "TextOut 0 9088 \" T2\"",
                            "TextOut 0 8824 \" L2\"", "TextOut 0 8416", "TextOut 0 7984", "TextOut 0 7552",
                            "TextOut 0 7120"));
    EXPECT_EQ(text.GetNextY(), 7120 - 264);
    // Titles and lines take their own fonts.
    EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectFont"), "SelectFont -300 "));
    EXPECT_TRUE(AnyStartsWith(Lines(dc, "SelectFont"), "SelectFont -200 "));

    // With the first text empty nothing is drawn, although the second has a title.
    const CString none[CDrawText::kTexts] = {"", "T2\r\n", "", "", "", ""};
    text.SetContent(0, 10000, 6, none);
    Record(text, dc);
    EXPECT_TRUE(Lines(dc, "TextOut").empty());
}

TEST(Heading, BandPageNumberAndDate)
{
    CHeading heading(0, 15000, 10000, 0, 2);
    // The constructor's last argument is the page count and this one the page number, giving "Side
    // 1 av 2".
    heading.Update(0, 15000, 10000, 0, 1);
    heading.SetTexts("Bru over elva", "ÆØÅ");
    std::tm time{};
    time.tm_mday = 5;
    // Months count from 0 and years from 1900, so 2 and 101 print as 3 and 2001.
    time.tm_mon = 2;
    time.tm_year = 101;
    time.tm_hour = 9;
    time.tm_min = 7;
    time.tm_sec = 3;
    heading.SetTime(time);
    CRecordingDC dc;
    Record(heading, dc);
    EXPECT_THAT(Segments(dc), ElementsAre("0 15000 10000 15000", "0 13950 10000 13950", "0 15000 0 13950",
                                          "10000 15000 10000 13950"));
    const auto texts = Lines(dc, "TextOut");
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1], "TextOut 240 14760 \"Programmodul: Design versjon 1.0.1 \"");
    EXPECT_EQ(texts[2], "TextOut 240 14520 \"Prosjekt: Bru over elva   Utført av: ÆØÅ\"");
    EXPECT_EQ(texts[3], "TextOut 8560 15000 \"Side 1 av 2\"");
    EXPECT_EQ(texts[4], "TextOut 4040 15000 \"5.3.2001 9:7:3\"");
}

TEST(PageObjects, FrameIsWhiteAndOutlined)
{
    CRecordingDC dc;
    CDrawFrame frame(RECT{10, 20, 110, 220});
    Record(frame, dc);
    // The recorded numbers are the four edges, not a width and height; 16777215 is white.
    EXPECT_THAT(Lines(dc, "FillSolidRect"), ElementsAre("FillSolidRect 10 20 110 220 16777215"));
    EXPECT_THAT(Segments(dc), ElementsAre("10 20 110 20", "10 220 110 220", "10 20 10 220", "110 20 110 220"));
}

TEST(PageObjects, BackgroundLeavesThePagesUnpainted)
{
    const COLORREF grey = RGB(128, 128, 128);
    CRecordingDC dc(400, 300);
    dc.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
    CDrawBackground twoPages(RECT{0, 0, 400, 300}, RECT{10, 10, 100, 100}, RECT{200, 10, 300, 100}, grey);
    Record(twoPages, dc);
    EXPECT_EQ(dc.GetPixel(50, 50), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(250, 50), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(150, 50), grey);
    EXPECT_EQ(dc.GetPixel(350, 250), grey);

    CDrawBackground onePage(RECT{0, 0, 400, 300}, RECT{10, 10, 100, 100}, grey);
    Record(onePage, dc);
    EXPECT_EQ(dc.GetPixel(250, 50), grey);
    EXPECT_EQ(dc.GetPixel(50, 50), RGB(255, 255, 255));

    // In the table pane's twips, y upward: the workspace above and beside a
    // page is painted, whatever stood there before.
    CRecordingDC twips(400, 300);
    // Filled before the mapping mode changes, while coordinates are still pixels with y downward.
    twips.FillSolidRect(0, 0, 400, 300, RGB(255, 255, 255));
    twips.SetMapMode(MM_TWIPS);
    CRect client(0, 0, 400, 300);
    twips.DPtoLP(&client);
    // At 96 pixels per inch a twip is 1/15 pixel, so this page would cover about x 67 to 267 and y
    // 27 to 200.
    CDrawBackground workspace(client, RECT{1000, -400, 4000, -3000}, grey);
    Record(workspace, twips);
    EXPECT_EQ(twips.GetDevicePixel(100, 100), RGB(255, 255, 255)); // inside the page
    EXPECT_EQ(twips.GetDevicePixel(100, 10), grey);                 // above it
    EXPECT_EQ(twips.GetDevicePixel(350, 100), grey);                // right of it
    EXPECT_EQ(twips.GetDevicePixel(20, 100), grey);                 // left of it
}
