// The report print file: the page decorations it writes from the run
// record's page layout, held-back figures, and record tables and groups
// with their measured tab stops.
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvSpoolReader.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CVkaloIniFile.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPrintHelpers.h"
#include "framework/model/QvSpoolOps.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/CFile.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Every record of the file after its header.
std::vector<CQvSpoolRecord> RecordsOf(CQvPrintFile& file)
{
    if (!file.IsClosed())
        file.WriteEnd();
    CFile& store = *file.GetFile();
    CQvSpoolReader reader(store);
    EXPECT_TRUE(reader.ReadHeader());
    std::vector<CQvSpoolRecord> records;
    CQvSpoolRecord record;
    while (reader.ReadRecord(record))
        records.push_back(record);
    store.SeekToBegin();
    return records;
}

// The index of the first record of the op from a place on; -1 when none.
int Find(const std::vector<CQvSpoolRecord>& records, int op, int from = 0)
{
    for (int i = std::max(from, 0); i < static_cast<int>(records.size()); ++i) {
        if (records[static_cast<std::size_t>(i)].op == op)
            return i;
    }
    return -1;
}

int CountOf(const std::vector<CQvSpoolRecord>& records, int op)
{
    return static_cast<int>(std::count_if(records.begin(), records.end(), [op](const auto& r) { return r.op == op; }));
}

// A run record with the page layout of the default store (the project
// defaults in a fresh settings folder).
struct DefaultRun {
    CKjoringRecord run;
    DefaultRun()
    {
        run.Initialize();
        run.LoadDefaultPageLayout();
    }
};

std::vector<CQvSpoolRecord> DecorationsOf(CKjoringRecord& run)
{
    CVrkPrintFile file;
    file.SetRunRecord(&run);
    EXPECT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    return RecordsOf(file);
}

} // namespace

TEST(ReportPrintFile, OpeningWritesThePageDecorationsOfTheProjectDefaults)
{
    DefaultRun defaults;
    const std::vector<CQvSpoolRecord> r = DecorationsOf(defaults.run);
    ASSERT_GT(r.size(), 30u);
    EXPECT_EQ(r[0].op, SPOOL_COMMENT);
    // Margins top, bottom, left and right in tenths of whole millimetres.
    const int sides[4][2] = {{2, 100}, {3, 100}, {0, 200}, {1, 100}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(r[1 + i].op, SPOOL_MARGIN);
        EXPECT_EQ(r[1 + i].Int(0), sides[i][0]);
        EXPECT_EQ(r[1 + i].Int(1), sides[i][1]);
    }
    ASSERT_EQ(r[5].op, SPOOL_PAGE_FRAME);
    EXPECT_EQ(r[5].Int(0), 10);
    EXPECT_EQ(r[5].Int(1), 20);
    EXPECT_EQ(r[5].Int(2), 20);
    ASSERT_EQ(r[6].op, SPOOL_FIRST_PAGE_NUMBER);
    EXPECT_EQ(r[6].Int(0), 1);
    ASSERT_EQ(r[7].op, SPOOL_PAGE_NUMBER_PREFIX);
    EXPECT_STREQ(r[7].Text(0), "Side:  ");
    ASSERT_EQ(r[8].op, SPOOL_DEFINE_REGION);
    EXPECT_EQ(r[8].Int(0), 0);
    EXPECT_EQ(r[8].Int(1), 0);
    EXPECT_EQ(r[8].Int(2), -13);
    EXPECT_EQ(r[8].Int(3), -12);
    ASSERT_EQ(r[9].op, SPOOL_SELECT_LAYOUT);
    EXPECT_EQ(r[9].Int(0), 0);
    ASSERT_EQ(r[10].op, SPOOL_CHAPTER_PAGE_BREAK);
    EXPECT_EQ(r[10].Int(0), 0);
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(r[11 + i].op, SPOOL_DEFINE_FONT) << i;
        EXPECT_EQ(r[11 + i].Int(0), i);
    }
    // "Data" (font 10) at 9 points.
    EXPECT_EQ(r[21].Int(2), 90);
    // The header band, then the footer band, then the cover page ending in
    // a new page, then the contents request.
    const int header = Find(r, SPOOL_BEGIN_HEADER);
    const int headerEnd = Find(r, SPOOL_END_HEADER);
    const int footer = Find(r, SPOOL_BEGIN_FOOTER);
    const int footerEnd = Find(r, SPOOL_END_FOOTER);
    const int cover = Find(r, SPOOL_NEW_PAGE);
    const int contents = Find(r, SPOOL_CONTENTS);
    EXPECT_EQ(header, 23);
    EXPECT_LT(header, headerEnd);
    EXPECT_EQ(footer, headerEnd + 1);
    EXPECT_LT(footer, footerEnd);
    EXPECT_LT(footerEnd, cover);
    EXPECT_EQ(contents, cover + 1);
    EXPECT_STREQ(r[static_cast<std::size_t>(contents)].Text(0), "Innholdsfortegnelse");
    EXPECT_EQ(r[static_cast<std::size_t>(contents)].Int(1), 5);
    EXPECT_EQ(r[static_cast<std::size_t>(contents)].Int(2), 8);
    EXPECT_EQ(r[static_cast<std::size_t>(contents)].Int(3), 9);
    EXPECT_EQ(r[static_cast<std::size_t>(contents)].Int(4), 0);
    EXPECT_EQ(r.back().op, SPOOL_END);
    // The header carries the page number once, right aligned; with the page
    // frame the rule above the header is left out, the one below is there.
    EXPECT_EQ(CountOf(std::vector<CQvSpoolRecord>(r.begin() + header, r.begin() + headerEnd), SPOOL_PAGE_NUMBER), 1);
    EXPECT_EQ(CountOf(std::vector<CQvSpoolRecord>(r.begin() + header, r.begin() + headerEnd), SPOOL_RULE), 1);
    // The footer: its rule above and its text (empty: no line for it).
    EXPECT_EQ(CountOf(std::vector<CQvSpoolRecord>(r.begin() + footer, r.begin() + footerEnd), SPOOL_RULE), 1);
}

TEST(ReportPrintFile, MarginsAreWholeMillimetres)
{
    DefaultRun defaults;
    defaults.run.PutFloat(12.7f, KJ_LEFT_MARGIN);
    defaults.run.PutFloat(9.99f, KJ_TOP_MARGIN);
    const std::vector<CQvSpoolRecord> r = DecorationsOf(defaults.run);
    EXPECT_EQ(r[1].Int(1), 90);
    EXPECT_EQ(r[3].Int(0), 0);
    EXPECT_EQ(r[3].Int(1), 120);
}

TEST(ReportPrintFile, TheLayoutBitsDecideWhichDecorationsAreWritten)
{
    struct Case {
        LONG flags;
        bool header;
        bool footer;
        bool cover;
        int rules;
    };
    const Case cases[] = {
        // The document heading alone makes no cover page and no page break.
        {PL_COVER_DOCUMENT, false, false, false, 0},
        // Page number and date alone have no line to go on: no header.
        {PL_HEADER_PAGE_NUMBER | PL_HEADER_DATE, false, false, false, 0},
        // With the page frame the rule above the header and the one under
        // the footer are left out; a header of that rule alone is not written.
        {PL_PAGE_FRAME | PL_HEADER_RULE_ABOVE | PL_FOOTER_RULE_BELOW, false, false, false, 0},
        {PL_HEADER_RULE_ABOVE | PL_FOOTER_RULE_BELOW, true, true, false, 2},
        {PL_COVER_DATE, false, false, true, 0},
        {PL_FOOTER_PATH, false, true, false, 0},
    };
    for (const Case& c : cases) {
        DefaultRun defaults;
        defaults.run.PutLong(c.flags, KJ_PAGE_FLAGS);
        const std::vector<CQvSpoolRecord> r = DecorationsOf(defaults.run);
        EXPECT_EQ(Find(r, SPOOL_BEGIN_HEADER) >= 0, c.header) << c.flags;
        EXPECT_EQ(Find(r, SPOOL_BEGIN_FOOTER) >= 0, c.footer) << c.flags;
        EXPECT_EQ(Find(r, SPOOL_NEW_PAGE) >= 0, c.cover) << c.flags;
        EXPECT_EQ(CountOf(r, SPOOL_RULE), c.rules) << c.flags;
        EXPECT_EQ(Find(r, SPOOL_CONTENTS), -1) << c.flags;
    }
}

TEST(ReportPrintFile, AnEmptyCompanyNameLeavesTheStampsForTheNextHeaderLine)
{
    DefaultRun defaults;
    defaults.run.PutLong(PL_HEADER_PAGE_NUMBER | PL_HEADER_COMPANY | PL_HEADER_PROJECT, KJ_PAGE_FLAGS);
    defaults.run.PutString("Bru over Glomma", KJ_HEADER_TEXT);
    {
        CVkaloIniFile company;
        company.SetUserName("");
    }
    const std::vector<CQvSpoolRecord> r = DecorationsOf(defaults.run);
    const int text = Find(r, SPOOL_TEXT, Find(r, SPOOL_BEGIN_HEADER));
    ASSERT_GE(text, 0);
    EXPECT_EQ(r[static_cast<std::size_t>(text)].text, "Bru over Glomma");
    // The page number follows on the same line, right aligned.
    EXPECT_EQ(r[static_cast<std::size_t>(text) + 2].op, SPOOL_ALIGNMENT);
    EXPECT_EQ(r[static_cast<std::size_t>(text) + 2].Int(0), 1);
    EXPECT_EQ(r[static_cast<std::size_t>(text) + 3].op, SPOOL_PAGE_NUMBER);
}

TEST(ReportPrintFile, TheLastPageTextEndsTheReportAfterAnEmptyHeading)
{
    DefaultRun defaults;
    defaults.run.PutLong(PL_LAST_PAGE_TEXT, KJ_PAGE_FLAGS);
    defaults.run.PutString("Kontrollert av:\r\nDato:", KJ_LAST_PAGE_TEXT);
    const std::vector<CQvSpoolRecord> r = DecorationsOf(defaults.run);
    const int heading = Find(r, SPOOL_HEADING);
    ASSERT_GE(heading, 0);
    EXPECT_STREQ(r[static_cast<std::size_t>(heading)].Text(0), "");
    EXPECT_EQ(r[static_cast<std::size_t>(heading)].Text(1), nullptr);
    EXPECT_EQ(r[static_cast<std::size_t>(heading)].Int(2), -1);
    // The lines go out as two text runs with a new line between them.
    const int first = Find(r, SPOOL_TEXT, heading);
    ASSERT_GE(first, 0);
    EXPECT_EQ(r[static_cast<std::size_t>(first)].text, "Kontrollert av:");
    EXPECT_EQ(r[static_cast<std::size_t>(first) + 1].op, SPOOL_NEW_LINES);
    EXPECT_EQ(r[static_cast<std::size_t>(first) + 2].text, "Dato:");
}

TEST(ReportPrintFile, AFigureHeldBackStartsAtItsFirstDrawingWithTheFrameOfTheLayout)
{
    DefaultRun defaults;
    defaults.run.PutLong(PL_FIGURE_FRAME, KJ_PAGE_FLAGS);
    CVrkPrintFile file;
    file.SetRunRecord(&defaults.run);
    ASSERT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    file.WriteComment("start");
    file.BeginFigure(800, 400, 10, 10, 5.0f, 6.0f, 100.0f, 50.0f, 0x10 | 0x04);
    CQvPoint origin;
    EXPECT_TRUE(file.GetOrigin(origin));
    EXPECT_EQ(origin, CQvPoint(5.0f, 6.0f));
    file.WriteComment("nothing yet");
    file.LineTo(1.0f, 2.0f);
    file.EndFigure();
    const std::vector<CQvSpoolRecord> r = RecordsOf(file);
    const int start = Find(r, SPOOL_COMMENT, 1);
    ASSERT_GE(start, 0);
    EXPECT_EQ(r[static_cast<std::size_t>(start) + 1].op, SPOOL_COMMENT);
    ASSERT_EQ(r[static_cast<std::size_t>(start) + 2].op, SPOOL_BEGIN_FIGURE);
    EXPECT_EQ(r[static_cast<std::size_t>(start) + 2].Int(8), 0x04 | 0x01);
    EXPECT_EQ(r[static_cast<std::size_t>(start) + 3].op, SPOOL_LINE_TO);
    EXPECT_EQ(r[static_cast<std::size_t>(start) + 4].op, SPOOL_END_FIGURE);
}

TEST(ReportPrintFile, AFigureHeldBackThatDrawsNothingLeavesNoFigureInTheFile)
{
    DefaultRun defaults;
    CVrkPrintFile file;
    file.SetRunRecord(&defaults.run);
    ASSERT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
    file.WriteComment("start");
    file.BeginFigure(800, 400, 10, 10, 0.0f, 0.0f, 100.0f, 50.0f, 0x10);
    file.EndFigure();
    // Neither the text nor a drawing after it opens the dropped figure.
    file.WriteText("Etter");
    file.NewLines(1);
    file.BeginFigure(800, 400, 10, 10, 0.0f, 0.0f, 100.0f, 50.0f, 0);
    file.LineTo(1.0f, 2.0f);
    file.EndFigure();
    const std::vector<CQvSpoolRecord> r = RecordsOf(file);
    const std::vector<CQvSpoolRecord> after(r.begin() + Find(r, SPOOL_COMMENT, 1), r.end());
    EXPECT_EQ(CountOf(after, SPOOL_BEGIN_FIGURE), 1);
    EXPECT_EQ(CountOf(after, SPOOL_END_FIGURE), 1);
    EXPECT_LT(Find(after, SPOOL_TEXT), Find(after, SPOOL_BEGIN_FIGURE));
    EXPECT_LT(Find(after, SPOOL_BEGIN_FIGURE), Find(after, SPOOL_END_FIGURE));
}

TEST(ReportPrintFile, AShortFontListIsCompletedWithTheDefaultsOfTheMissingKinds)
{
    DefaultRun defaults;
    CQvRecordList& fonts = defaults.run.GetFontList();
    while (fonts.GetCount() > 7)
        fonts.RemoveAtIndex(fonts.GetCount() - 1);
    const std::vector<CQvSpoolRecord> r = DecorationsOf(defaults.run);
    EXPECT_EQ(CountOf(r, SPOOL_DEFINE_FONT), 12);
}

// ---- Tables and groups ----

namespace {

enum : UINT {
    kTitle = 51000,
    kTitle2 = 51001,
    kRowLabel = 51002,
    kHeadName = 51010,
    kHeadValue = 51011,
    kHeadUtil = 51012,
    kExplainName = 51020,
    kExplainUtil = 51021,
    kUnitText = 51030,
};

const StringTableEntry kTableStrings[] = {
    {kTitle, "Utnyttelse"},          {kTitle2, "Kontroll"},         {kRowLabel, "Nr"},
    {kHeadName, "Navn"},             {kHeadValue, "Verdi"},         {kHeadUtil, "Utn."},
    {kExplainName, "snittets navn"}, {kExplainUtil, "utnyttelse av kapasitet"}, {kUnitText, "kN"},
};

struct TableFixture {
    TestModel model;
    CQvSpreadInfo layout;
    DefaultRun defaults;
    CVrkPrintFile file;

    explicit TableFixture(std::initializer_list<float> utilisations)
    {
        CStringTableRegistry::Register(kTableStrings);
        int value = 10;
        for (const float util : utilisations) {
            CTestItem* item = model.AddItem();
            item->m_value = value++;
            item->m_util = util;
            item->m_name = "Snitt å";
        }
        // The results are valid (adding rows made them invalid).
        model.doc.SetCalcState(0x2);
        layout.SetSource(&model.Items());
        layout.SetColumn(0, kName);
        layout.SetColumn(1, kValue);
        layout.SetColumn(2, kUtil);
        file.SetRunRecord(&defaults.run);
        EXPECT_TRUE(file.Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE));
        file.WriteComment("tables");
    }
    ~TableFixture() { layout.SetSource(nullptr); }

    int AddTable(int flags = TABLE_ROW_NUMBERS | TABLE_NUMBERED_TITLE)
    {
        const int table = file.AddTable(&layout, kTitle, 1, kRowLabel, 0, 0, flags);
        file.AddTableColumn(table, 0, kExplainName, kHeadName, 0, 0, 0, 0, 0);
        file.AddTableColumn(table, 1, 0, kHeadValue, 0, 0, 0, 0, 0);
        file.AddTableColumn(table, 2, kExplainUtil, kHeadUtil, 0, 0, 0, 0, 0);
        return table;
    }

    // The records after the comment the fixture wrote.
    std::vector<CQvSpoolRecord> Written()
    {
        std::vector<CQvSpoolRecord> all = RecordsOf(file);
        int start = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].op == SPOOL_COMMENT && all[i].Text(0) && CString(all[i].Text(0)) == "tables")
                start = static_cast<int>(i) + 1;
        }
        return std::vector<CQvSpoolRecord>(all.begin() + start, all.end() - 1);
    }
};

// The texts of the cell records, in order.
std::vector<CString> CellTexts(const std::vector<CQvSpoolRecord>& r)
{
    std::vector<CString> texts;
    for (const CQvSpoolRecord& record : r) {
        if (record.op == SPOOL_CELL || record.op == SPOOL_HEADING)
            texts.push_back(record.op == SPOOL_CELL ? CString(record.Text(0)) : CString(record.Text(1)));
    }
    return texts;
}

} // namespace

TEST(ReportTables, ATableIsMeasuredRepeatedKeptTogetherAndExplained)
{
    TableFixture f({0.5f, 1.02f, 1.0f});
    f.AddTable();
    f.file.WriteTables();
    const std::vector<CQvSpoolRecord> r = f.Written();

    // The left tab, the row-number column measured on its label, the
    // columns measured on their values and headings, the decimal tab of the
    // utilisation (format "%.2f"), the explanation tab.
    ASSERT_EQ(r[0].op, SPOOL_DEFINE_TAB);
    EXPECT_EQ(r[0].Int(1), 0);
    EXPECT_EQ(r[0].Int(2), -5);
    EXPECT_GE(CountOf(r, SPOOL_RESET_WIDTH), 5);
    EXPECT_GE(CountOf(r, SPOOL_MEASURE_TEXT), 10);
    const int decimal = Find(r, SPOOL_DEFINE_DECIMAL_TAB);
    ASSERT_GE(decimal, 0);
    EXPECT_EQ(r[static_cast<std::size_t>(decimal)].Int(1), -21);
    EXPECT_EQ(r[static_cast<std::size_t>(decimal)].Int(5), 2);

    // Keep-together from the title to the first row; the heading rows
    // between the repeat mark and its end.
    const int keep = Find(r, SPOOL_BEGIN_KEEP);
    const int mark = Find(r, SPOOL_MARK);
    const int repeatEnd = Find(r, SPOOL_END_REPEAT);
    const int firstKeepEnd = Find(r, SPOOL_END_KEEP);
    ASSERT_GE(keep, 0);
    EXPECT_EQ(r[static_cast<std::size_t>(keep)].Int(0), 1);
    EXPECT_EQ(r[static_cast<std::size_t>(keep)].Int(1), 0);
    EXPECT_LT(keep, Find(r, SPOOL_HEADING));
    EXPECT_LT(Find(r, SPOOL_HEADING), mark);
    EXPECT_LT(mark, repeatEnd);
    EXPECT_LT(repeatEnd, firstKeepEnd);
    EXPECT_EQ(Find(r, SPOOL_CELL, repeatEnd) < firstKeepEnd, true);
    // The repeat ends twice at the end of the table and its mark is cleared.
    EXPECT_EQ(CountOf(r, SPOOL_END_REPEAT), 3);
    EXPECT_EQ(CountOf(r, SPOOL_CLEAR_MARK), 2);
    EXPECT_EQ(CountOf(r, SPOOL_END_KEEP), 2);

    // Heading, row label, headings, three rows (number, name, value,
    // utilisation), then the explanations of the first table.
    const std::vector<CString> cells = CellTexts(r);
    ASSERT_EQ(cells.size(), 22u);
    EXPECT_EQ(cells[0], "Utnyttelse");
    EXPECT_EQ(cells[1], "Nr");
    EXPECT_EQ(cells[2], "Navn");
    EXPECT_EQ(cells[3], "Verdi");
    EXPECT_EQ(cells[4], "Utn.");
    EXPECT_EQ(cells[5], "1");
    EXPECT_EQ(cells[6], "Snitt å");
    EXPECT_EQ(cells[7], "10");
    EXPECT_EQ(cells[9], "2");
    EXPECT_EQ(cells[13], "3");
    const std::vector<CString> explained(cells.end() - 5, cells.end());
    EXPECT_EQ(explained, (std::vector<CString>{"Navn", ": snittets navn", "Verdi", "Utn.", ": utnyttelse av kapasitet"}));

    // Only the value above 1 is printed on the highlight colour.
    std::vector<int> shades;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i].op == SPOOL_PUSH_BK_COLOR) {
            shades.push_back(r[i].Int(0));
            EXPECT_EQ(r[i].Int(1), 0);
        }
    }
    ASSERT_EQ(shades.size(), 2u);
    EXPECT_EQ(shades[0], static_cast<int>(RGB(255, 127, 255)));
    EXPECT_EQ(shades[1], static_cast<int>(RGB(255, 255, 255)));
    const int shaded = Find(r, SPOOL_PUSH_BK_COLOR);
    EXPECT_EQ(r[static_cast<std::size_t>(shaded) + 1].op, SPOOL_CELL);
    EXPECT_EQ(r[static_cast<std::size_t>(shaded) + 1].Int(1), r[static_cast<std::size_t>(decimal)].Int(0));
    EXPECT_EQ(r[static_cast<std::size_t>(shaded) + 2].op, SPOOL_PUSH_BK_COLOR);

    // Every tab stop made is deleted again.
    EXPECT_EQ(CountOf(r, SPOOL_DELETE_TAB), CountOf(r, SPOOL_DEFINE_TAB) + CountOf(r, SPOOL_DEFINE_DECIMAL_TAB));
}

TEST(ReportTables, ATableOverAnEmptyListPrintsNothingNotEvenItsTitle)
{
    TableFixture f({});
    f.AddTable();
    f.file.WriteTables();
    EXPECT_TRUE(f.Written().empty());
    // The registration is consumed all the same.
    f.file.WriteTables();
    EXPECT_TRUE(f.Written().empty());
}

TEST(ReportTables, ARecordTableIsNumberedWhenItsRowsHaveALabel)
{
    struct Case {
        UINT rowLabel;
        bool numbered;
    };
    for (const Case c : {Case{kRowLabel, true}, Case{0, false}}) {
        SCOPED_TRACE(c.rowLabel);
        TableFixture f({0.5f, 0.7f});
        QvPrintRecordTable(f.file, f.layout, kTitle, c.rowLabel, {{0, kExplainName, kHeadName}, {2, 0, kHeadUtil}});
        const std::vector<CString> cells = CellTexts(f.Written());
        ASSERT_GE(cells.size(), 4u);
        EXPECT_EQ(cells[0], "Utnyttelse");
        EXPECT_EQ(std::count(cells.begin(), cells.end(), CString("Nr")), c.numbered ? 1 : 0);
        // After the heads, each row: its number (with a label), the name and
        // the utilisation.
        const std::size_t first = c.numbered ? 4 : 3;
        ASSERT_GT(cells.size(), first + 4);
        if (c.numbered) {
            EXPECT_EQ(cells[first], "1");
            EXPECT_EQ(cells[first + 3], "2");
        }
        EXPECT_EQ(cells[first + (c.numbered ? 1 : 0)], "Snitt å");
    }
}

TEST(ReportTables, ARecordBlockWritesItsFieldsAtOnce)
{
    TableFixture f({0.5f});
    CQvSpreadInfo block;
    block.SetSource(f.model.Items().GetAt(0));
    block.SetColumn(0, kName);
    block.SetColumn(1, kValue);
    QvPrintRecordBlock(f.file, block, kTitle, {{0, kExplainName, 0, 0}, {1, kHeadValue, 0, kUnitText}});
    const std::vector<CString> cells = CellTexts(f.Written());
    block.SetSource(nullptr);
    EXPECT_NE(std::find(cells.begin(), cells.end(), CString("Utnyttelse")), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), CString("Snitt å")), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), CString("10")), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), CString("kN")), cells.end());
}

TEST(ReportTables, TwoTablesStandSideBySideAndOnlyTheFirstIsExplained)
{
    TableFixture f({0.5f, 0.7f});
    f.AddTable();
    const int second = f.file.AddTable(&f.layout, kTitle2, 1, 0, 0, 0, 0);
    f.file.AddTableColumn(second, 1, kExplainName, kHeadValue, 0, 0, 0, 0, 0);
    f.file.WriteTables();
    const std::vector<CQvSpoolRecord> r = f.Written();
    // The second table's left tab lies behind the first one's span and
    // title, measured with op 54 and op 53.
    EXPECT_GE(CountOf(r, SPOOL_MEASURE_TAB_SPAN), 1);
    const int span = Find(r, SPOOL_MEASURE_TAB_SPAN);
    const int secondLeft = Find(r, SPOOL_DEFINE_TAB, span);
    ASSERT_GE(secondLeft, 0);
    EXPECT_EQ(r[static_cast<std::size_t>(secondLeft)].Int(1), -19);
    EXPECT_EQ(r[static_cast<std::size_t>(secondLeft)].Int(2), r[0].Int(0));
    // Both titles on one line; the second is a plain title.
    const std::vector<CString> cells = CellTexts(r);
    EXPECT_EQ(cells[0], "Utnyttelse");
    EXPECT_EQ(cells[1], "Kontroll");
    // The explanations list the first table's columns only.
    int explanations = 0;
    for (const CString& text : cells)
        explanations += text.Find(": ") == 0 ? 1 : 0;
    EXPECT_EQ(explanations, 2);
}

TEST(ReportTables, AValueThatRoundsToZeroPrintsWithoutSign)
{
    // "%.2f": -0.001 shows as zero, -0.006 as -0.01.
    TableFixture f({-0.001f, -0.006f, 0.0f, -0.004f});
    const int table = f.file.AddTable(&f.layout, 0, 1, 0, 0, 0, TABLE_NO_EXPLANATIONS);
    f.file.AddTableColumn(table, 2, 0, kHeadUtil, 0, 0, 0, 0, 0);
    f.file.WriteTables();
    CString zero;
    CString small;
    CQvCountrySettings::Instance().FormatFloat(0.0f, zero, "%.2f", false, 0);
    CQvCountrySettings::Instance().FormatFloat(-0.006f, small, "%.2f", false, 0);
    const std::vector<CString> cells = CellTexts(f.Written());
    EXPECT_EQ(cells, (std::vector<CString>{"Utn.", zero, small, zero, zero}));
}

TEST(ReportTables, AColumnChoosingFromAListPrintsTheNamesOfTheChosenRecords)
{
    TableFixture f({0.5f, 0.7f, 0.9f});
    f.model.Item(0)->m_name = "G";
    f.model.Item(1)->m_name = "Nyttelast på tak";
    f.model.Item(2)->m_name = "P";
    f.model.Item(0)->PutRecordPtr(f.model.Item(2), kLink);
    f.model.Item(1)->PutRecordPtr(f.model.Item(1), kLink);
    f.layout.SetColumn(3, kLink, QV_LIST_CHOICE, &f.model.Items());
    f.layout.SetChoiceNameField(3, kName);
    const int table = f.file.AddTable(&f.layout, 0, 1, 0, 0, 0, TABLE_NO_EXPLANATIONS);
    f.file.AddTableColumn(table, 3, 0, kHeadName, 0, 0, 0, 0, 0);
    f.file.WriteTables();
    const std::vector<CQvSpoolRecord> r = f.Written();
    // The names, none for a row that chooses nothing, and not the places.
    std::vector<CString> cells = CellTexts(r);
    EXPECT_EQ(cells, (std::vector<CString>{"Navn", "P", "Nyttelast på tak", ""}));
    // Measured on the longest name, and set like a text: one character in
    // from the column's start.
    bool measured = false;
    for (const CQvSpoolRecord& record : r)
        measured = measured || (record.op == SPOOL_MEASURE_TEXT && record.Text(2) &&
                                CString(record.Text(2)) == "Nyttelast på tak");
    EXPECT_TRUE(measured);
    const int cell = Find(r, SPOOL_CELL, Find(r, SPOOL_CELL) + 1);
    ASSERT_GE(cell, 0);
    EXPECT_EQ(r[static_cast<std::size_t>(cell)].Int(2), 0) << "left aligned";
}

TEST(ReportTables, ColumnsOfATableThatIsNotRegisteredAreIgnored)
{
    TableFixture f({0.5f});
    f.file.AddTableColumn(42, 0, 0, kHeadName, 0, 0, 0, 0, 0);
    f.file.WriteTables();
    EXPECT_TRUE(f.Written().empty());
}

TEST(ReportGroups, AGroupPrintsLabelSymbolValueAndUnitLines)
{
    TableFixture f({1.5f});
    CQvSpreadInfo single;
    single.SetSource(f.model.Item(0));
    single.SetColumn(0, kValue);
    single.SetColumn(1, kUtil);
    const int group = f.file.AddGroup(&single, kTitle, 1, 0, 0, 0, 0, GROUP_NUMBERED_TITLE);
    f.file.AddGroupField(group, 0, kHeadValue, 0, kUnitText, 0);
    f.file.AddGroupField(group, 1, kHeadUtil, 0, 0, 0);
    f.file.WriteGroups();
    const std::vector<CQvSpoolRecord> r = f.Written();
    const std::vector<CString> cells = CellTexts(r);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0], "Utnyttelse");
    EXPECT_EQ(cells[1], "Verdi");
    EXPECT_EQ(cells[2], "kN");
    EXPECT_EQ(cells[3], "10");
    EXPECT_EQ(cells[4], "Utn.");
    // Numbers go right aligned to the value tab, a decimal tab of two decimals.
    const int decimal = Find(r, SPOOL_DEFINE_DECIMAL_TAB);
    ASSERT_GE(decimal, 0);
    EXPECT_EQ(r[static_cast<std::size_t>(decimal)].Int(5), 2);
    EXPECT_EQ(r[static_cast<std::size_t>(decimal)].Int(4), -2);
    // The utilisation above 1 is highlighted.
    EXPECT_EQ(CountOf(r, SPOOL_PUSH_BK_COLOR), 2);
    EXPECT_EQ(CountOf(r, SPOOL_BEGIN_KEEP), 1);
    single.SetSource(nullptr);
}
