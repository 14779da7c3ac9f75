// The pages of the table pane: a single table, and the two report pages with
// their heading, tables and corbel pictures in their boxes.
#include "programs/rozezud/ui/ReportComposer.h"
#include "DrawingTestSupport.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The text box of the screen layout at zero scroll.
const RECT kBox{1971, -986, 11869, -16240};

// Keeps the order of drawing, so the first element is the first text drawn.
std::vector<CString> Texts(const CRecordingDC& dc)
{
    std::vector<CString> texts;
    for (const CDCCall& call : dc.GetCalls("TextOut"))
        texts.push_back(call.text);
    return texts;
}

// Matches whole strings, including the leading space that the table titles carry.
bool Has(const std::vector<CString>& texts, LPCTSTR text)
{
    return std::find(texts.begin(), texts.end(), CString(text)) != texts.end();
}

} // namespace

TEST(ReportComposer, CorbelPictureBoxes)
{
    const auto page1 = CReportComposer::CorbelPictures(kBox, 1);
    ASSERT_EQ(page1.size(), 3u);
    EXPECT_EQ(page1[0].kind, ReportPicture::Geometry);
    // The picture starts at the middle of the box: 1971 + (11869 - 1971) / 2 = 6920.
    EXPECT_EQ(page1[0].box.left, 6920);
    EXPECT_EQ(page1[0].box.right, 11869);
    // The box is 15254 high. The top lies 0.08 of that below -986, about 1220, and the bottom
    // 0.28, about 4271.
    EXPECT_EQ(page1[0].box.top, -2206);
    EXPECT_EQ(page1[0].box.bottom, -5257);
    // The fraction is taken of the right coordinate itself, not of the width: 0.7 * 11869 gives
    // 8308.
    EXPECT_EQ(page1[2].box.left, int(0.7 * 11869));
    const auto page2 = CReportComposer::CorbelPictures(kBox, 2);
    ASSERT_EQ(page2.size(), 2u);
    EXPECT_EQ(page2[0].kind, ReportPicture::SecondaryReinforcement);
    EXPECT_EQ(page2[1].kind, ReportPicture::StrutAndTie);
    EXPECT_TRUE(CReportComposer::CorbelPictures(kBox, 3).empty());
}

// Default fonts are enough for a single table, and its text also comes back through the last
// argument.
TEST(ReportComposer, SingleTableHasOnePageAndNoHeading)
{
    CDiskDoc doc;
    CRecordingDC dc;
    CString table;
    EXPECT_EQ(CReportComposer::ComposePage(&doc, 1, kBox, &dc, 1, ReportFonts(), table), 1);
    CString geometry;
    doc.GeometryTable(geometry);
    EXPECT_STREQ(table, geometry);
    const auto texts = Texts(dc);
    EXPECT_EQ(texts.front(), " Geometridata (mm)");
    // The second argument is y: with no heading above it, the table starts at the very top of the
    // box.
    EXPECT_EQ(dc.GetCalls("TextOut").front().args[1], -986);
    EXPECT_FALSE(Has(texts, "Side 1 av 1"));
    // Without a document there are no pages to print.
    EXPECT_EQ(CReportComposer::ComposePage(nullptr, 1, kBox, &dc, 1, ReportFonts(), table), 0);
}

TEST(ReportComposer, ReportPagesHoldTheirTablesAndPictures)
{
    CDiskDoc doc;
    LOGFONT title{}, line{}, heading{};
    title.lfHeight = -240;
    line.lfHeight = -200;
    heading.lfHeight = -160;
    const ReportFonts fonts{&title, &line, &heading};
    CRecordingDC dc;
    CString table;
    EXPECT_EQ(CReportComposer::ComposePage(&doc, 6, kBox, &dc, 1, fonts, table), 2);
    auto texts = Texts(dc);
    EXPECT_TRUE(Has(texts, "Side 1 av 2"));
    EXPECT_TRUE(Has(texts, " Materialdata"));
    EXPECT_TRUE(Has(texts, " Geometridata (mm)"));
    EXPECT_TRUE(Has(texts, " Primærarmering (kN, MPa, mm)"));
    EXPECT_FALSE(Has(texts, " Sekundærarmering (kN, MPa, mm)"));
    EXPECT_TRUE(Has(texts, "Geometri"));
    EXPECT_TRUE(Has(texts, "Belastning"));
    // The report text starts 0.07 of the box below its top, lowered by a line.
    for (const CDCCall& call : dc.GetCalls("TextOut")) {
        if (call.text == " Materialdata") {
            // 0.07 * 15254 is cut to 1067, and the 240 equals the title font's height, not the
            // line font's 200, giving -2293. The loop checks nothing if the title is missing,
            // which the earlier expectation rules out.
            EXPECT_EQ(call.args[1], -986 - 1067 - 240);
        }
    }
    CString material;
    doc.MaterialTable(material);
    // On page 1 of the report the returned text is the material table alone, though other tables
    // are drawn too.
    EXPECT_STREQ(table, material);

    EXPECT_EQ(CReportComposer::ComposePage(&doc, 6, kBox, &dc, 2, fonts, table), 2);
    // The recorder still holds page 1's calls, so this list covers both pages; the secondary
    // reinforcement title was shown absent before.
    texts = Texts(dc);
    EXPECT_TRUE(Has(texts, "Side 2 av 2"));
    EXPECT_TRUE(Has(texts, " Sekundærarmering (kN, MPa, mm)"));
    EXPECT_TRUE(Has(texts, " Zavuda (kN, mm)"));
    // The same string held the material table after page 1, so composing page 2 must empty it.
    EXPECT_TRUE(table.IsEmpty());

    // Clearing the recorder makes the count below that of page 3 alone. A page past the end still
    // gets its heading, but no tables or picture captions.
    dc.ClearCalls();
    CReportComposer::ComposePage(&doc, 6, kBox, &dc, 3, fonts, table);
    texts = Texts(dc);
    EXPECT_EQ(texts.size(), 5u); // the heading alone
}
