// The run record of a new document takes the user's default page layout:
// the page values, a print font per text kind the layout lists (at least
// seven, at most one per kind) and seven blank-line counts; the font and
// blank-line records themselves.
#include "framework/app/testprogram/FileProgram.h"

#include "framework/model/CBlankeRecord.h"
#include "framework/model/CProjectIniFile.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CSkriftRecord.h"
#include "platform/base/Registry.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A font as the layout stores it and the record gives it back, zeroed at the start so that two of
// them can be compared byte by byte.
struct PrintFont {
    LOGFONT font{};
    int pointSize = 0;
    LONG color = 0;
};

// The memcmp also covers the bytes after the end of the face name, so two fonts with the same name
// but different leftovers there count as different.
bool SameFont(const PrintFont& a, const PrintFont& b)
{
    return a.pointSize == b.pointSize && a.color == b.color && std::memcmp(&a.font, &b.font, sizeof(LOGFONT)) == 0;
}

// The layout hands out the colour as a COLORREF while the record uses a LONG, so it goes through a
// local variable before the two can be compared.
PrintFont DefaultFont(int kind)
{
    PrintFont font;
    COLORREF color = 0;
    CProjectIniFile::GetDefaultFont(kind, font.font, font.pointSize, color);
    font.color = static_cast<LONG>(color);
    return font;
}

// The index is the place in the run's font list, which the tests below take to be the text kind as
// well. The cast is unchecked: the list must hold font records.
PrintFont FontOf(CQvRecordList& fonts, int index)
{
    PrintFont font;
    static_cast<CSkriftRecord*>(fonts.GetAt(index))->GetFontSpec(font.font, font.pointSize, font.color);
    return font;
}

class RunRecord : public testing::Test {
protected:
    // The stored settings are deleted before and after each test, so a layout written by one test
    // does not reach the next. m_app is a member and already exists when this body runs.
    RunRecord() { RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN"); }
    ~RunRecord() override
    {
        m_app.CloseAllDocuments(FALSE);
        RegDeleteKey(HKEY_CURRENT_USER, "Software\\KLN");
    }

    CFileApp m_app;
};

} // namespace

// Fills a stored layout with values that are easy to tell apart and checks that each lands in its
// field of the run record.
TEST_F(RunRecord, NewDocumentTakesThePageValuesOfTheDefaultLayout)
{
    {
        // The inner block ends the layout object before the document is made, so the document has
        // to find the values in the store and not in this object.
        CProjectIniFile layout;
        layout.SetTopMargin(12.5f);
        layout.SetLeftMargin(25.0f);
        layout.SetPenWidth(0.35f);
        layout.SetPagenoStart(3);
        layout.SetPagenoPrefix("Blad ");
        layout.SetHeaderText("Prosjekt Ålesund");
        layout.SetFooterText("Bunn");
        layout.SetFirstPageText("Første linje\r\nAndre linje");
        layout.SetLastPageText("Slutt");
        layout.SetInitials("XYZ");
        layout.SetFlag(0x1234);
    }
    CFileDoc* doc = m_app.NewDocument();
    ASSERT_NE(doc, nullptr);
    CFileRun* run = doc->Run();
    EXPECT_EQ(run->GetLong(KJ_PAGE_FLAGS), 0x1234);
    EXPECT_EQ(run->GetFloat(KJ_TOP_MARGIN), 12.5f);
    // The bottom margin was not set above; 10.0 is what the layout gives for it.
    EXPECT_EQ(run->GetFloat(KJ_BOTTOM_MARGIN), 10.0f);
    EXPECT_EQ(run->GetFloat(KJ_LEFT_MARGIN), 25.0f);
    // The layout has one pen width, and it goes into both pen fields of the run.
    EXPECT_EQ(run->GetFloat(KJ_PEN_WIDTH_1), 0.35f);
    EXPECT_EQ(run->GetFloat(KJ_PEN_WIDTH_2), 0.35f);
    EXPECT_EQ(run->GetInt(KJ_FIRST_PAGE_NUMBER), 3);
    EXPECT_EQ(run->GetString(KJ_PAGE_NUMBER_PREFIX), "Blad ");
    EXPECT_EQ(run->GetString(KJ_HEADER_TEXT), "Prosjekt Ålesund");
    EXPECT_EQ(run->GetString(KJ_FOOTER), "Bunn");
    EXPECT_EQ(run->GetString(KJ_FIRST_PAGE_TEXT), "Første linje\r\nAndre linje");
    EXPECT_EQ(run->GetString(KJ_LAST_PAGE_TEXT), "Slutt");
    EXPECT_EQ(run->GetString(KJ_SIGNATURE), "KLN"); // the user's initials come first
    EXPECT_TRUE(run->GetString(KJ_HEADING).IsEmpty());
    // No font count was stored here, which gives a font for every kind. A stored count of 0 gives
    // seven instead, as the test of bounded counts shows.
    EXPECT_EQ(run->GetFontList().GetCount(), CProjectIniFile::FONT_KIND_COUNT);
    EXPECT_EQ(run->GetBlankLineList().GetCount(), CProjectIniFile::BLANK_KIND_COUNT);
    // Taking the layout is no change of the new document.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetUndoList()->GetUndoCount(), 0);

    // Without initials of the user, the layout's own sign the document.
    m_app.SetUserInitials("");
    EXPECT_EQ(m_app.NewDocument()->Run()->GetString(KJ_SIGNATURE), "XYZ");
}

// The layout lists three fonts, so fonts 0 to 2 come from it and 3 to 6 are filled up with the
// defaults of their kinds.
TEST_F(RunRecord, ALayoutOfThreeFontsGivesSevenFontsAndSevenBlankLineCounts)
{
    PrintFont stored[3];
    {
        CProjectIniFile layout;
        layout.SetFontCount(3);
        for (int i = 0; i < 3; ++i) {
            stored[i] = DefaultFont(9);
            // Size and colour differ per font, so fonts in the wrong order are noticed: sizes 100,
            // 101, 102 and colours 0x0000FF, 0x0001FE, 0x0002FD.
            stored[i].pointSize = 100 + i;
            stored[i].color = 0x0000FF * (i + 1);
            std::strcpy(stored[i].font.lfFaceName, "Courier New");
            layout.WriteFontSpec(i, stored[i].font, stored[i].pointSize, static_cast<COLORREF>(stored[i].color));
        }
        layout.SetBlanks(0, 4);
        layout.SetBlanks(6, 2);
    }
    CFileRun* run = m_app.NewDocument()->Run();
    CQvRecordList& fonts = run->GetFontList();
    ASSERT_EQ(fonts.GetCount(), 7);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SameFont(FontOf(fonts, i), stored[i])) << "font " << i;
    for (int kind = 3; kind < 7; ++kind)
        EXPECT_TRUE(SameFont(FontOf(fonts, kind), DefaultFont(kind))) << "font " << kind;

    CQvRecordList& blanks = run->GetBlankLineList();
    ASSERT_EQ(blanks.GetCount(), 7);
    // Only kinds 0 and 6 were stored, as 4 and 2; a kind without a stored count gets 1.
    const int expected[] = {4, 1, 1, 1, 1, 1, 2};
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(static_cast<CBlankeRecord*>(blanks.GetAt(kind))->GetBlankLines(), expected[kind]);

    // The kinds the document holds no font of print with their defaults.
    PrintFont table;
    // The list ends at index 6, so kind 7 falls back to its default font, while kind 1 is answered
    // from the list. Blank lines have no such default: kind 7 answers 0.
    run->GetFontOfKind(7, table.font, table.pointSize, table.color);
    EXPECT_TRUE(SameFont(table, DefaultFont(7)));
    run->GetFontOfKind(1, table.font, table.pointSize, table.color);
    EXPECT_TRUE(SameFont(table, stored[1]));
    EXPECT_EQ(run->GetBlankLinesOfKind(6), 2);
    EXPECT_EQ(run->GetBlankLinesOfKind(7), 0);
}

// Counts below seven are raised to seven and counts above twelve are cut to twelve, so -5 gives 7,
// 9 stays 9 and 5000 gives 12. The number of blank-line counts does not follow the font count.
TEST_F(RunRecord, FontCountsOutsideTheTextKindsAreBounded)
{
    const struct {
        int count;
        int fonts;
    } cases[] = {{-5, 7}, {0, 7}, {9, 9}, {12, 12}, {5000, 12}};
    for (const auto& c : cases) {
        // The temporary layout is gone at the end of this statement, before the new document reads
        // the count.
        CProjectIniFile().SetFontCount(c.count);
        CFileRun* run = m_app.NewDocument()->Run();
        EXPECT_EQ(run->GetFontList().GetCount(), c.fonts) << "count " << c.count;
        EXPECT_EQ(run->GetBlankLineList().GetCount(), 7) << "count " << c.count;
    }
}

// The record keeps all 32 characters of the name, but LOGFONT has room for only 31 and a
// terminator, so the cut happens when the font is read back.
TEST(PrintFontRecord, KeepsTheFontAndCutsALongFaceName)
{
    LOGFONT font{};
    font.lfHeight = -15;
    font.lfWeight = 700;
    font.lfItalic = 1;
    font.lfPitchAndFamily = 34;
    std::memset(font.lfFaceName, 'F', sizeof font.lfFaceName); // 32 characters, no terminator
    CSkriftRecord record;
    record.SetFontSpec(font, 110, 0x00FF00);
    EXPECT_EQ(record.GetString(SK_FACE_NAME).GetLength(), 32);
    EXPECT_EQ(record.GetInt(SK_POINT_SIZE), 110);
    EXPECT_EQ(record.GetInt(SK_WEIGHT), 700);
    EXPECT_EQ(record.GetByte(SK_ITALIC), 1);

    LOGFONT back;
    // The fill pattern has no zero byte, so a missing terminator or a field that GetFontSpec
    // leaves unwritten shows up in the checks below.
    std::memset(&back, 0x55, sizeof back);
    int pointSize = 0;
    LONG color = 0;
    record.GetFontSpec(back, pointSize, color);
    EXPECT_EQ(std::strlen(back.lfFaceName), 31u);
    EXPECT_EQ(back.lfHeight, -15);
    EXPECT_EQ(back.lfPitchAndFamily, 34);
    EXPECT_EQ(pointSize, 110);
    EXPECT_EQ(color, 0x00FF00);
}

// Changes one font, one blank-line count and one field of the run itself. The document must count
// as modified, yet its calculation state must stay at the value set here.
TEST_F(RunRecord, ChangingAFontOrABlankLineCountKeepsTheCalculationState)
{
    CFileDoc* doc = m_app.NewDocument();
    doc->SetCalcState(0x6);
    CFileRun* run = doc->Run();
    static_cast<CSkriftRecord*>(run->GetFontList().GetAt(0))->SetInt(120, 0, nullptr, SK_POINT_SIZE);
    static_cast<CBlankeRecord*>(run->GetBlankLineList().GetAt(2))->SetInt(3, 0, nullptr, BL_COUNT);
    run->SetFloat(15.0f, 0, nullptr, KJ_TOP_MARGIN);
    EXPECT_EQ(doc->GetCalcState(), 0x6);
    EXPECT_TRUE(doc->IsModified());
}
