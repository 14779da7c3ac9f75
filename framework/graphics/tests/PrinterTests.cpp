// The printer: a spool file replayed page by page on a recording context
// of 254 dots an inch (one pixel is a tenth of a millimetre): pages asked
// for in any order, the text flow at tab stops and in a column, page
// breaks, bands, repeated table heads, keep-together blocks, headings that
// start pages, and the table of contents appended at the end.
#include "framework/graphics/CQvPrinter.h"
#include "framework/graphics/CQvTextColInfo.h"
#include "framework/model/CProjectIniFile.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvPrintFile.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/base/CFile.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/window/CPrintInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr int kFont = 0;

// A report file: 5 mm margins, one region across the page, one font of
// 10 points.
struct Report {
    CQvPrintFile file;
    Report()
    {
        EXPECT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
        for (int side = 0; side < 4; ++side)
            file.SetMargin(side, 50);
        file.DefineRegion(0, -13, -12);
        file.SelectLayout(0);
        LOGFONT font;
        CProjectIniFile::InitDefaultLogFont(font);
        file.DefineFont(&font, 100, 0);
        file.SelectFont(kFont);
    }
    void Line(const char* text)
    {
        file.WriteText(text);
        file.NewLines(1);
    }
    void Lines(const char* prefix, int count, int from = 1)
    {
        for (int i = 0; i < count; ++i) {
            CString text;
            text.Format("%s %d", prefix, from + i);
            Line(text);
        }
    }
};

struct Replay {
    CRecordingDC dc;
    CPrintInfo info;
    CQvPrinter printer;
    BOOL printed = FALSE;

    explicit Replay(CQvPrintFile& file, int width = 1000, int height = 700) : dc(width, height, 254)
    {
        if (!file.IsClosed())
            file.WriteEnd();
        EXPECT_TRUE(printer.AttachPrintFile(&file));
        printer.BeginPrinting(&dc, &info);
    }
    // The texts drawn on the page, in order.
    std::vector<CString> Page(int page)
    {
        dc.ClearCalls();
        info.m_nCurPage = static_cast<UINT>(page);
        printed = printer.PrintPage(&dc, &info);
        return Texts();
    }
    std::vector<CString> Texts() const
    {
        std::vector<CString> texts;
        for (const CDCCall& call : dc.GetCalls("TextOut"))
            texts.push_back(call.text);
        return texts;
    }
    // Every page to the end, as a sequential print run does.
    std::vector<std::vector<CString>> All()
    {
        std::vector<std::vector<CString>> pages;
        for (int page = 1; page < 100; ++page) {
            std::vector<CString> texts = Page(page);
            if (!printed)
                break;
            pages.push_back(texts);
            if (page >= printer.GetLastPage())
                break;
        }
        return pages;
    }
};

// How many lines of the report's font fit on a page of the replay.
int LinesPerPage()
{
    Report report;
    report.Lines("Linje", 200);
    Replay replay(report.file);
    return static_cast<int>(replay.Page(1).size());
}

bool Contains(const std::vector<CString>& texts, const char* text)
{
    return std::find(texts.begin(), texts.end(), CString(text)) != texts.end();
}

} // namespace

// ---- The text column ----

TEST(TextColumn, BreakPositionIsBehindTheLastCharacterThatIsNoLetterOrDigit)
{
    struct Case {
        const char* line;
        int wrap;
        int expected;
    };
    const Case cases[] = {{"ab cd", 2, 3}, {"abcd", 2, 4}, {"ab cd ", 2, 6}, {"ab cd", 1, 5}, {"æø åx", 2, 3}};
    for (const Case& c : cases) {
        CQvTextColInfo column(0, 1000);
        column.SetWrapMode(c.wrap);
        for (const char* p = c.line; *p; ++p)
            column.AddChar(static_cast<unsigned char>(*p), 10, true);
        EXPECT_EQ(column.BreakPosition(), c.expected) << c.line;
    }
}

TEST(TextColumn, LineXFollowsTheAlignment)
{
    CQvTextColInfo column(100, 101);
    for (int i = 0; i < 5; ++i)
        column.AddChar('x', 10, true);
    column.SetAlignment(2);
    EXPECT_EQ(column.LineX(), 100 + 25);
    column.SetAlignment(1);
    EXPECT_EQ(column.LineX(), 100 + 101 - 50);
    column.SetLeftIndent(7);
    column.SetAlignment(0);
    EXPECT_EQ(column.LineX(), 107);
}

TEST(TextColumn, AnEmptyLineThatIsNotFreshKeepsTheHeightOfTheLineBefore)
{
    CRecordingDC dc(100, 100, 254);
    LOGFONT font;
    CProjectIniFile::InitDefaultLogFont(font);
    font.lfHeight = -40;
    CQvFontData big(&dc, font, 0);
    CQvTextColInfo column(0, 1000);
    column.SetFont(0, &big);
    column.AddChar('A', 10, true);
    const int height = column.m_lineHeight;
    EXPECT_GT(height, 0);
    column.ClearLine();
    column.AddChar('b', 10, false);
    EXPECT_EQ(column.m_lineHeight, height);
    column.ClearLine();
    column.m_fresh = true;
    font.lfHeight = -10;
    CQvFontData small(&dc, font, 0);
    column.SetFont(0, &small);
    column.AddChar('b', 10, false);
    EXPECT_LT(column.m_lineHeight, height);
}

// ---- The file ----

TEST(Printer, AFileWithAWrongMarkOrFormatWordIsRefused)
{
    const CString folder = MakeTestFolder();
    auto write = [&](int mark, int format) {
        const CString path = folder + "/spool.bin";
        CFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        const int words[5] = {mark, format, 0, 0, 0};
        file.Write(words, sizeof words);
        const int end = SPOOL_END;
        file.Write(&end, 4);
        file.Close();
        return path;
    };
    CQvPrinter good;
    EXPECT_TRUE(good.Open(write(SPOOL_FILE_MARK, SPOOL_FORMAT_WORD)));
    CQvPrinter wrongMark;
    EXPECT_FALSE(wrongMark.Open(write(19940931, SPOOL_FORMAT_WORD)));
    CQvPrinter wrongFormat;
    EXPECT_FALSE(wrongFormat.Open(write(SPOOL_FILE_MARK, 600)));
    CQvPrinter missing;
    EXPECT_FALSE(missing.Open(folder + "/none.bin"));
    CQvPrintFile unopened;
    CQvPrinter attached;
    EXPECT_FALSE(attached.AttachPrintFile(&unopened));
}

// ---- Pages in any order ----

TEST(Printer, PagesTwoAndThreeOfThreeLayOutPageOneWithoutDrawingIt)
{
    const int perPage = LinesPerPage();
    ASSERT_GT(perPage, 3);
    Report report;
    report.Lines("Linje", perPage * 2 + 2);
    std::vector<std::vector<CString>> pages;
    {
        Report again;
        again.Lines("Linje", perPage * 2 + 2);
        Replay sequential(again.file);
        pages = sequential.All();
    }
    ASSERT_EQ(pages.size(), 3u);
    Replay replay(report.file);
    EXPECT_EQ(replay.Page(2), pages[1]);
    EXPECT_EQ(replay.printer.GetRewindCount(), 0);
    EXPECT_EQ(replay.printer.GetPagesLaidOut(), 2);
    EXPECT_EQ(replay.Page(3), pages[2]);
    EXPECT_EQ(replay.printer.GetLastPage(), 3);
    EXPECT_EQ(replay.info.GetMaxPage(), 3u);
    // Back from page 3 to 2: played again from the start, page 1 silently.
    EXPECT_EQ(replay.Page(2), pages[1]);
    EXPECT_EQ(replay.printer.GetRewindCount(), 1);
    // A page beyond the end is no page.
    replay.Page(4);
    EXPECT_FALSE(replay.printed);
}

// ---- Text at tab stops and in the column ----

TEST(Printer, ADecimalTabSplitsTheTextAtTheSeparatorAndAStarredTextGoesWhole)
{
    const char separator = CQvCountrySettings::Instance().GetDecimalSeparator();
    CString number;
    number.Format("12%c50", separator);
    Report report;
    const int tab = report.file.DefineDecimalTab(500, -7, kFont, 0, 2);
    report.file.WriteCell(number, tab, 0);
    report.file.NewLines(1);
    report.file.WriteCell("*" + number, tab, 0);
    report.file.NewLines(1);
    Replay replay(report.file);
    replay.Page(1);
    const std::vector<CDCCall> calls = replay.dc.GetCalls("TextOut");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].text, "12");
    EXPECT_EQ(calls[1].text, CString(number.Mid(2)));
    EXPECT_EQ(calls[2].text, "*" + number);
    // The stop: 50 mm from the column's left edge, less the separator and
    // two digits of the font.
    LOGFONT font;
    CProjectIniFile::InitDefaultLogFont(font);
    font.lfHeight = -MulDiv(100, 254, 720);
    CQvFontData metrics(&replay.dc, font, 0);
    const int stop = 50 + 500 - metrics.CharWidth(static_cast<unsigned char>(separator)) - 2 * metrics.CharWidth('0');
    EXPECT_EQ(calls[0].args[0] + metrics.TextWidth("12"), stop);
    EXPECT_EQ(calls[1].args[0], stop);
    EXPECT_EQ(calls[2].args[0], stop);
}

TEST(Printer, ACharacterBeyondTheColumnIsDroppedWithoutWrapping)
{
    Report report;
    report.Line(CString('W', 300));
    report.Line("Neste");
    Replay replay(report.file);
    const std::vector<CString> texts = replay.Page(1);
    ASSERT_EQ(texts.size(), 2u);
    LOGFONT font;
    CProjectIniFile::InitDefaultLogFont(font);
    font.lfHeight = -MulDiv(100, 254, 720);
    CQvFontData metrics(&replay.dc, font, 0);
    const int room = 1000 - 50 - 50;
    const int fits = room / metrics.CharWidth('W');
    EXPECT_EQ(texts[0], CString('W', fits));
    EXPECT_EQ(texts[1], "Neste");
}

TEST(Printer, ARunWithLineFeedsAcrossThePageBottomGoesOnOnTheNextPage)
{
    const int perPage = LinesPerPage();
    Report report;
    report.Lines("A", perPage - 2);
    report.file.WriteText("L1\nL2\nL3\nL4");
    report.file.NewLines(1);
    report.Line("Slutt");
    Replay replay(report.file);
    const std::vector<std::vector<CString>> pages = replay.All();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].back(), "L2");
    EXPECT_EQ(pages[1], (std::vector<CString>{"L3", "L4", "Slutt"}));
    // Played again after a rewind, the second page is the same.
    EXPECT_EQ(replay.Page(2), pages[1]);
}

TEST(Printer, AFontPrintsAtItsPointSizeWhateverItsStoredHeight)
{
    // Size 90 (tenths of a point) prints at 9 points: on 254 dots an inch
    // a height of 9 / 72 x 254 = 31.75, that is 32 dots, not the 40 stored.
    Report report;
    LOGFONT font;
    CProjectIniFile::InitDefaultLogFont(font);
    font.lfHeight = -40;
    const int nine = report.file.DefineFont(&font, 90, 0);
    report.file.SelectFont(nine);
    report.Line("Ni punkter");
    Replay replay(report.file);
    ASSERT_TRUE(Contains(replay.Page(1), "Ni punkter"));
    std::vector<long> heights;
    for (const CDCCall& call : replay.dc.GetCalls("SelectFont"))
        heights.push_back(call.args[0]);
    EXPECT_NE(std::find(heights.begin(), heights.end(), -32L), heights.end());
    EXPECT_EQ(std::find(heights.begin(), heights.end(), -40L), heights.end());
}

TEST(Printer, RecordsThatReferToNothingDefinedDoNotStopThePrint)
{
    // Text before any region, an unknown region and font, and drawing
    // outside a figure: the writers never do this, a damaged file may.
    CQvPrintFile file;
    ASSERT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    file.WriteText("Uten område");
    file.NewLines(1);
    file.SelectLayout(7);
    file.SelectFont(5);
    file.WriteText("Ukjent");
    file.NewLines(1);
    file.MoveTo(0.0f, 0.0f);
    file.LineTo(10.0f, 10.0f);
    file.DefineRegion(0, -13, -12);
    file.SelectLayout(0);
    LOGFONT font;
    CProjectIniFile::InitDefaultLogFont(font);
    file.DefineFont(&font, 100, 0);
    file.SelectFont(0);
    file.WriteText("Etter");
    file.NewLines(1);
    Replay replay(file);
    const std::vector<CString> texts = replay.Page(1);
    EXPECT_TRUE(replay.printed);
    EXPECT_TRUE(Contains(texts, "Etter"));
}

// ---- Bands and page breaks ----

TEST(Printer, AFormFeedAtThePageStartGivesAPageOfFrameHeaderAndFooterOnly)
{
    Report report;
    report.file.SetPageNumberPrefix("Side: ");
    report.file.SetPageFrame(10, 20, 20);
    report.file.BeginPageHeader();
    report.file.SelectLayout(0);
    report.file.SelectFont(kFont);
    report.file.WriteText("Topp");
    report.file.SetAlignment(1);
    report.file.WritePageNumber();
    report.file.SetAlignment(0);
    report.file.NewLines(1);
    report.file.EndPageHeader();
    report.file.BeginPageFooter();
    report.file.SelectLayout(0);
    report.file.SelectFont(kFont);
    report.file.WriteText("Bunn");
    report.file.NewLines(1);
    report.file.EndPageFooter();
    report.Line("Først");
    report.file.NewPage();
    report.file.WriteChar('\f');
    report.Line("Sist");
    Replay replay(report.file);
    EXPECT_EQ(replay.Page(1), (std::vector<CString>{"Topp", "Side: 1", "Først", "Bunn"}));
    EXPECT_EQ(replay.Page(2), (std::vector<CString>{"Topp", "Side: 2", "Bunn"}));
    // The frame: one move and four lines.
    EXPECT_EQ(replay.dc.GetCalls("LineTo").size(), 4u);
    EXPECT_EQ(replay.Page(3), (std::vector<CString>{"Topp", "Side: 3", "Sist", "Bunn"}));
}

TEST(Printer, AHeaderDefinedOnALaterPageIsInForceFromTheNextPage)
{
    const int perPage = LinesPerPage();
    Report report;
    report.Lines("A", perPage + 1);
    report.file.BeginPageHeader();
    report.file.SelectLayout(0);
    report.file.SelectFont(kFont);
    report.Line("Ny topp");
    report.file.EndPageHeader();
    report.Lines("B", perPage * 2);
    Replay replay(report.file);
    EXPECT_FALSE(Contains(replay.Page(1), "Ny topp"));
    EXPECT_FALSE(Contains(replay.Page(2), "Ny topp"));
    EXPECT_EQ(replay.Page(3).front(), "Ny topp");
}

TEST(Printer, AKeepTogetherBlockWithThreeLinesStaysWhenThreeLinesFit)
{
    const int perPage = LinesPerPage();
    for (const int count : {3, 0}) {
        Report report;
        report.Lines("A", perPage - 3);
        report.file.BeginKeepTogether(1, count);
        report.Lines("K", 5);
        report.file.EndKeepTogether();
        report.Lines("C", 3);
        Replay replay(report.file);
        const std::vector<CString> first = replay.Page(1);
        const std::vector<CString> second = replay.Page(2);
        if (count == 3) {
            EXPECT_EQ(first.back(), "K 3");
            EXPECT_EQ(second.front(), "K 4");
        } else {
            EXPECT_EQ(first.back(), CString("A ") + std::to_string(perPage - 3).c_str());
            EXPECT_EQ(second.front(), "K 1");
        }
    }
}

TEST(Printer, AKeepTogetherBlockAtTheTopOfAPageIsNotTried)
{
    const int perPage = LinesPerPage();
    Report report;
    report.file.BeginKeepTogether(1, 0);
    report.Lines("K", perPage + 2);
    report.file.EndKeepTogether();
    Replay replay(report.file);
    EXPECT_EQ(replay.Page(1).size(), static_cast<std::size_t>(perPage));
    EXPECT_EQ(replay.Page(2).size(), 2u);
}

TEST(Printer, ARepeatBlockMarkedOnPageTwoRepeatsOnTheFollowingPagesOnly)
{
    const int perPage = LinesPerPage();
    Report report;
    report.Lines("A", perPage);
    report.file.WriteMark();
    report.Line("Hode");
    report.file.WriteEndOfRepeat();
    report.Lines("R", perPage * 3);
    report.file.WriteEndOfRepeat();
    report.file.ClearMark();
    Replay replay(report.file);
    const std::vector<std::vector<CString>> pages = replay.All();
    ASSERT_GE(pages.size(), 5u);
    EXPECT_FALSE(Contains(pages[0], "Hode"));
    EXPECT_EQ(std::count(pages[1].begin(), pages[1].end(), CString("Hode")), 1);
    EXPECT_EQ(pages[1].front(), "Hode");
    for (std::size_t page = 2; page < pages.size(); ++page) {
        EXPECT_EQ(pages[page].front(), "Hode") << page;
        EXPECT_EQ(std::count(pages[page].begin(), pages[page].end(), CString("Hode")), 1) << page;
    }
    // Every row is printed once.
    int rows = 0;
    for (const auto& texts : pages)
        rows += static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const CString& t) { return t.Find("R ") == 0; }));
    EXPECT_EQ(rows, perPage * 3);
}

TEST(Printer, APolyPolygonOfNoPolygonsKeepsTheStreamInStep)
{
    Report report;
    report.Line("Før");
    report.file.BeginFigure(400, 200, 0, 0, 0.0f, 0.0f, 100.0f, 50.0f, 0x04);
    report.file.PolyPolygon(nullptr, nullptr, 0);
    report.file.MoveTo(0.0f, 0.0f);
    report.file.LineTo(100.0f, 50.0f);
    report.file.EndFigure();
    report.Line("Etter");
    Replay replay(report.file);
    EXPECT_EQ(replay.Page(1), (std::vector<CString>{"Før", "Etter"}));
    EXPECT_TRUE(replay.printed);
    EXPECT_EQ(replay.dc.GetCalls("LineTo").size(), 1u);
}

TEST(Printer, AFiguresSolidLinesAreAsWideOnThePaperAsOnAScreen)
{
    // A hairline and the widths of a screen's pixels grow with the paper's
    // resolution (254 dots an inch: 2.65 dots a pixel of 96 dpi), so that
    // a figure reads as on the screen; a dotted line keeps its dots.
    Report report;
    report.file.BeginFigure(400, 200, 0, 0, 0.0f, 0.0f, 100.0f, 50.0f, 0x04);
    const struct {
        int style;
        int width;
        COLORREF colour;
        long printed;
    } pens[] = {{PS_SOLID, 0, RGB(1, 0, 0), 3}, {PS_SOLID, 1, RGB(2, 0, 0), 3}, {PS_SOLID, 2, RGB(3, 0, 0), 5},
                {PS_DOT, 0, RGB(4, 0, 0), 0}};
    for (const auto& pen : pens) {
        report.file.PushPenStyle(pen.style, pen.width, pen.colour, TRUE);
        report.file.MoveTo(0.0f, 0.0f);
        report.file.LineTo(100.0f, 50.0f);
        report.file.PopPen();
    }
    report.file.EndFigure();
    Replay replay(report.file);
    replay.Page(1);
    for (const auto& pen : pens) {
        SCOPED_TRACE(static_cast<int>(pen.colour));
        long width = -1;
        for (const CDCCall& call : replay.dc.GetCalls("SelectPen")) {
            if (call.args.at(2) == static_cast<long>(pen.colour))
                width = call.args.at(1);
        }
        EXPECT_EQ(width, pen.printed);
    }
}

// ---- Headings and the table of contents ----

namespace {

// A report whose chapters start new pages, with a header that prints the
// page number and a table of contents.
void ChapterReport(Report& report, int perPage)
{
    report.file.WriteContents("Innholdsfortegnelse", kFont, kFont, kFont, 0);
    report.file.SetPageNumberPrefix("Side: ");
    report.file.BeginPageHeader();
    report.file.SelectLayout(0);
    report.file.SelectFont(kFont);
    report.file.WritePageNumber();
    report.file.NewLines(1);
    report.file.EndPageHeader();
    report.file.SetChapterPageBreak(1);
    report.file.WriteHeadingRecord("Innledning", 0, -1, 0);
    report.file.NewLines(1);
    report.Lines("Tekst", 2);
    report.file.WriteHeadingRecord("Laster", 0, -1, 0);
    report.file.NewLines(1);
    report.file.WriteHeadingRecord("Egenlast", 1, -1, 0);
    report.file.NewLines(1);
    report.Lines("Last", perPage);
    report.file.WriteHeadingRecord("Resultater", 0, -1, 0);
    report.file.NewLines(1);
    report.Lines("Resultat", 2);
}

} // namespace

TEST(Printer, AChapterAfterTextStartsTheNextPageAndTheContentsFollowTheLastPage)
{
    const int perPage = LinesPerPage();
    Report report;
    ChapterReport(report, perPage - 4);
    Replay replay(report.file);
    const std::vector<std::vector<CString>> pages = replay.All();
    ASSERT_EQ(pages.size(), 4u);
    // The first chapter is the first thing on its page: no break.
    EXPECT_EQ(pages[0], (std::vector<CString>{"Side: 1", "1.  Innledning", "Tekst 1", "Tekst 2"}));
    EXPECT_EQ(pages[1][1], "2.  Laster");
    EXPECT_EQ(pages[1][2], "2.1  Egenlast");
    EXPECT_EQ(pages[2][1], "3.  Resultater");
    // The contents page: numbered from 1 with "i-", entries with their pages.
    const std::vector<CString>& contents = pages[3];
    EXPECT_EQ(contents[0], "Side: i-1");
    EXPECT_EQ(contents[1], "Innholdsfortegnelse");
    EXPECT_EQ(contents, (std::vector<CString>{"Side: i-1", "Innholdsfortegnelse", "1.", "Innledning", "1", "2.",
                                               "Laster", "2", "2.1", "Egenlast", "2", "3.", "Resultater", "3"}));

    // Back and forth in the preview: the contents are collected once.
    EXPECT_EQ(replay.Page(2), pages[1]);
    EXPECT_EQ(replay.Page(4), contents);
    // A second run of the same file plays the contents as ordinary pages.
    Replay second(report.file);
    EXPECT_EQ(second.All(), pages);
}

namespace {

// A report whose page number is printed in the header or in the footer,
// with or without a table of contents.
void NumberedReport(Report& report, bool contents, bool footer)
{
    if (contents)
        report.file.WriteContents("Innholdsfortegnelse", kFont, kFont, kFont, 0);
    report.file.SetPageNumberPrefix("Side: ");
    if (footer)
        report.file.BeginPageFooter();
    else
        report.file.BeginPageHeader();
    report.file.SelectLayout(0);
    report.file.SelectFont(kFont);
    report.file.WritePageNumber();
    report.file.NewLines(1);
    if (footer)
        report.file.EndPageFooter();
    else
        report.file.EndPageHeader();
}

} // namespace

TEST(Printer, AKeptBlockMovedToTheLastPageAndFillingItEndsTheReportThere)
{
    const int perPage = LinesPerPage();
    const int body = perPage - 1; // below the header's line
    ASSERT_GT(body, 8);
    for (const bool contents : {false, true}) {
        SCOPED_TRACE(contents ? "with contents" : "without contents");
        Report report;
        NumberedReport(report, contents, false);
        // Three lines left on the first page; the block of a heading and
        // its lines does not fit there and fills the second page exactly.
        report.Lines("A", body - 3);
        report.file.BeginKeepTogether(1, 10);
        report.file.WriteHeadingRecord("Slutt", 0, -1, 0);
        report.file.NewLines(1);
        report.Lines("K", body - 1);
        Replay replay(report.file);
        const std::vector<std::vector<CString>> pages = replay.All();
        ASSERT_EQ(pages.size(), contents ? 3u : 2u);
        EXPECT_EQ(pages[0].back(), CString("A ") + std::to_string(body - 3).c_str());
        EXPECT_EQ(pages[1].front(), "Side: 2");
        EXPECT_EQ(pages[1][1], "Slutt");
        EXPECT_EQ(pages[1].back(), CString("K ") + std::to_string(body - 1).c_str());
        if (contents) {
            EXPECT_EQ(pages[2], (std::vector<CString>{"Side: i-1", "Innholdsfortegnelse", "Slutt", "2"}));
            EXPECT_EQ(replay.printer.GetLastPage(), 3);
        } else {
            // Known as the last page once it is printed: a print run stops there.
            EXPECT_EQ(replay.printer.GetLastPage(), 2);
            EXPECT_EQ(replay.info.GetMaxPage(), 2u);
            replay.Page(3);
            EXPECT_FALSE(replay.printed);
        }
        // Played again from the start, page by page or straight to a page.
        EXPECT_EQ(replay.Page(2), pages[1]);
        Replay second(report.file);
        EXPECT_EQ(second.All(), pages);
        Replay jump(report.file);
        EXPECT_EQ(jump.Page(static_cast<int>(pages.size())), pages.back());
        jump.Page(static_cast<int>(pages.size()) + 1);
        EXPECT_FALSE(jump.printed);
    }
}

TEST(Printer, TheLastPageBeforeTheContentsKeepsItsNumberInTheFooter)
{
    Report report;
    NumberedReport(report, true, true);
    report.file.WriteHeadingRecord("Innledning", 0, -1, 0);
    report.file.NewLines(1);
    report.Lines("Tekst", 2);
    Replay replay(report.file);
    const std::vector<std::vector<CString>> pages = replay.All();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], (std::vector<CString>{"Innledning", "Tekst 1", "Tekst 2", "Side: 1"}));
    EXPECT_EQ(pages[1].back(), "Side: i-1");
}

namespace {

// The texts of a page, one blank between them.
std::string Joined(const std::vector<CString>& texts)
{
    std::string line;
    for (const CString& text : texts)
        line += (line.empty() ? "" : " ") + std::string(static_cast<LPCTSTR>(text));
    return line;
}

} // namespace

TEST(Printer, TheContentsPagesCarryNoChapterHeadingOfTheBody)
{
    // The current chapter heading in the header and in the footer.
    Report report;
    report.file.WriteContents("Innholdsfortegnelse", kFont, kFont, kFont, 0);
    const auto band = [&report](bool footer, const char* label) {
        footer ? report.file.BeginPageFooter() : report.file.BeginPageHeader();
        report.file.SelectLayout(0);
        report.file.SelectFont(kFont);
        report.file.WriteText(label);
        report.file.WriteHeadingAtTab(-1, 0);
        report.file.NewLines(1);
        footer ? report.file.EndPageFooter() : report.file.EndPageHeader();
    };
    band(false, "Topp ");
    band(true, "Bunn ");
    report.file.WriteHeadingRecord("Innledning", 0, -1, 0);
    report.file.NewLines(1);
    report.file.WriteHeadingRecord("Kapasitet", 1, -1, 0);
    report.file.NewLines(1);
    report.Lines("Tekst", 2);
    Replay replay(report.file);
    const std::vector<std::vector<CString>> pages = replay.All();
    ASSERT_EQ(pages.size(), 2u);
    // The body's last page keeps its chapter in the footer.
    const std::string body = Joined(pages[0]);
    EXPECT_EQ(body.rfind("Topp  Innledning", 0), 0u) << body;
    EXPECT_NE(body.find("Bunn  Kapasitet"), std::string::npos) << body;
    // The contents page: no chapter of the body above or below it.
    const std::string contents = Joined(pages[1]);
    ASSERT_GE(pages[1].size(), 3u) << contents;
    EXPECT_EQ(pages[1][0], "Topp ") << contents;
    EXPECT_EQ(pages[1][1], "Innholdsfortegnelse") << contents;
    EXPECT_EQ(pages[1].back(), "Bunn ") << contents;
    // Played again, the contents pages are the same.
    Replay second(report.file);
    EXPECT_EQ(second.All(), pages);
}

TEST(Printer, ACellThatWouldPassTheRightEdgeIsCutIfTextAndPrintedWholeAtItsStopIfNumber)
{
    const char separator = CQvCountrySettings::Instance().GetDecimalSeparator();
    CString decimal;
    decimal.Format("12345%c678", separator);
    Report report;
    // Stops from the column's left edge (50): the column ends at 950.
    const int nearEdge = report.file.DefineTab(800, -7, kFont, 0);
    const int pastEdge = report.file.DefineTab(950, -7, kFont, 0);
    const int decimalStop = report.file.DefineDecimalTab(940, -7, kFont, 0, 3);
    const int beforeEdge = report.file.DefineTab(750, -7, kFont, 0);
    const struct {
        const char* text;
        int tab;
        int alignment;
    } cells[] = {
        {"Kort", nearEdge, 0},
        {"Et langt navn uten plass til alt", nearEdge, 0},
        {"123456789", pastEdge, 1},
        {"Midt", pastEdge, 2},
        {decimal, decimalStop, 0},
    };
    for (const auto& cell : cells) {
        report.file.WriteCell(cell.text, cell.tab, cell.alignment);
        report.file.NewLines(1);
    }
    // Two numbers of one line, both at stops near the edge.
    report.file.WriteCell("5,40e+009", beforeEdge, 1);
    report.file.WriteCell("1,80e+005", pastEdge, 1);
    report.file.NewLines(1);
    Replay replay(report.file);
    replay.Page(1);
    const std::vector<CDCCall> calls = replay.dc.GetCalls("TextOut");
    ASSERT_EQ(calls.size(), std::size(cells) + 3); // the decimal number in its two parts
    LOGFONT font;
    CProjectIniFile::InitDefaultLogFont(font);
    font.lfHeight = -MulDiv(100, 254, 720);
    CQvFontData metrics(&replay.dc, font, 0);
    // A text that fits stays where it was; a long one is cut at the edge
    // and ends in an ellipsis.
    EXPECT_EQ(calls[0].text, "Kort");
    EXPECT_EQ(calls[0].args[0], 850);
    const CString cut = calls[1].text;
    ASSERT_GT(cut.GetLength(), 1);
    EXPECT_EQ(cut[cut.GetLength() - 1], '\x85');
    EXPECT_EQ(CString(cells[1].text).Left(cut.GetLength() - 1), cut.Left(cut.GetLength() - 1));
    EXPECT_LE(calls[1].args[0] + metrics.TextWidth(cut), 950);
    const auto next = static_cast<unsigned char>(cells[1].text[cut.GetLength() - 1]);
    EXPECT_GT(calls[1].args[0] + metrics.TextWidth(cut) + metrics.CharWidth(next), 950) << "no more would fit";
    // Numbers print whole where their stops put them, past the edge if need
    // be: neither cut nor moved over their neighbours.
    EXPECT_EQ(calls[2].text, "123456789");
    EXPECT_EQ(calls[2].args[0] + metrics.TextWidth("123456789"), 1000);
    EXPECT_EQ(calls[3].text, "Midt");
    CString printedDecimal = CString(calls[4].text.c_str()) + CString(calls[5].text.c_str());
    EXPECT_EQ(printedDecimal, decimal);
    EXPECT_EQ(calls[4].args[0] + metrics.TextWidth(calls[4].text), calls[5].args[0]);
    EXPECT_EQ(calls[6].text, "5,40e+009");
    EXPECT_EQ(calls[7].text, "1,80e+005");
    EXPECT_EQ(calls[6].args[0] + metrics.TextWidth("5,40e+009"), 800);
    EXPECT_LE(calls[6].args[0] + metrics.TextWidth("5,40e+009"), calls[7].args[0]);
}
