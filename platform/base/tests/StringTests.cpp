// Strings: Windows-1252 bytes, formatting as the original runtime printed,
// and texts from the string tables.
#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "platform/base/StringTableConflicts.h"

#include <gtest/gtest.h>

TEST(CStringText, LiteralsAreWindows1252)
{
    const CString text("åØæ");
    ASSERT_EQ(text.GetLength(), 3);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 0xE5);
    EXPECT_EQ(static_cast<unsigned char>(text[1]), 0xD8);
    EXPECT_EQ(static_cast<unsigned char>(text[2]), 0xE6);
}

TEST(CStringText, CaseOfNorwegianLetters)
{
    CString text("Bærelag på Øya");
    text.MakeUpper();
    EXPECT_EQ(text, "BÆRELAG PÅ ØYA");
    text.MakeLower();
    EXPECT_EQ(text, "bærelag på øya");
    EXPECT_EQ(CString("ÆØÅ").CompareNoCase("æøå"), 0);
    EXPECT_NE(CString("ÆØÅ").Compare("æøå"), 0);
    // Byte order: 'Z' (0x5A) before 'Æ' (0xC6) before 'å' (0xE5).
    EXPECT_LT(CString("Z"), CString("Æ"));
    EXPECT_LT(CString("Æ"), CString("å"));
}

TEST(CStringText, PiecesAndSearches)
{
    const CString text("Snittkrefter felt 3");
    EXPECT_EQ(text.Left(6), "Snittk");
    EXPECT_EQ(text.Mid(13), "felt 3");
    EXPECT_EQ(text.Mid(13, 2), "fe");
    EXPECT_EQ(text.Right(1), "3");
    EXPECT_EQ(text.Mid(40), "");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Find("felt"), 13);
    EXPECT_EQ(text.Find('t', 6), 9);
    EXPECT_EQ(text.ReverseFind('t'), 16);
    EXPECT_EQ(text.Find('x'), -1);
    EXPECT_EQ(text.FindOneOf("0123456789"), 18);
    EXPECT_EQ(text.SpanExcluding(" "), "Snittkrefter");

    CString trimmed("  \tVerdi \r\n");
    trimmed.TrimLeft();
    trimmed.TrimRight();
    EXPECT_EQ(trimmed, "Verdi");

    CString replaced("a\\b\\c");
    EXPECT_EQ(replaced.Replace("\\", "/"), 2);
    EXPECT_EQ(replaced, "a/b/c");
}

TEST(CStringFormat, ExponentsHaveThreeDigits)
{
    const struct {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"%.2e", 180000.0, "1.80e+005"},
        {"%.2E", 0.00015, "1.50E-004"},
        {"%e", 1e-300, "1.000000e-300"},
        {"%g", 1e-5, "1e-005"},
        {"%G", 2.5e20, "2.5E+020"},
        {"%g", 123.5, "123.5"},
        {"%12.2e", 180000.0, "   1.80e+005"},
        {"%-12.2e|", 180000.0, "1.80e+005   |"},
        {"%012.2e", -180000.0, "-001.80e+005"},
        {"%.0f", 2.5, "3"}, // an exact tie rounds away from zero (see below)
        {"%.3f", -0.0005, "-0.001"},
        {"%lf", 1.0 / 3.0, "0.333333"},
    };
    for (const auto& c : cases) {
        CString text;
        text.Format(c.format, c.value);
        EXPECT_EQ(text, c.expected) << c.format;
    }
}

TEST(CStringFormat, ExactTiesRoundAwayFromZero)
{
    // A value exactly half-way between two results rounds away from zero, as
    // the original runtime printed it and as a report is read; a value a
    // little off the half-way point (most decimals are not exact in binary)
    // rounds to the nearer result.
    const struct {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"%.1f", 2.25, "2.3"},
        {"%.1f", -2.25, "-2.3"},
        {"%.2e", 112500.0, "1.13e+005"},
        {"%.2E", -112500.0, "-1.13E+005"},
        {"%.0f", 0.5, "1"},
        {"%.0f", 1.5, "2"},
        {"%.0f", -0.5, "-1"},
        {"%.2f", 0.125, "0.13"},
        {"%.2f", 0.375, "0.38"},
        {"%8.1f|", 2.25, "     2.3|"},
        {"%-8.1f|", 2.25, "2.3     |"},
        {"%+.1f", 2.25, "+2.3"},
        {"%f", 0.0078125, "0.007813"}, // 2 to the power of -7
        {"%.3g", 112500.0, "1.13e+005"},
        {"%.2g", 2.25, "2.3"},
        {"%.1e", 0.25, "2.5e-001"},
        {"%.0e", 2.5, "3e+000"},
        // Near ties that are not exact stay with the nearer result.
        {"%.1f", 2.35, "2.4"},  // 2.35000000000000008882
        {"%.1f", 2.45, "2.5"},  // 2.45000000000000017764
        {"%.1f", 0.15, "0.1"},  // 0.14999999999999999445
        {"%.2f", 1.005, "1.00"}, // 1.00499999999999989342
        {"%.1f", 2.2499999999999996, "2.2"},
        {"%.2e", 112499.99999999999, "1.12e+005"},
    };
    for (const auto& c : cases) {
        CString text;
        text.Format(c.format, c.value);
        EXPECT_EQ(text, c.expected) << c.format << " " << c.value;
    }
}

TEST(CStringFormat, IntegersStringsAndNorwegianFormats)
{
    CString text;
    text.Format("%u,%i,%li,%i", 6u, -2147483647 - 1, 25L, 1);
    EXPECT_EQ(text, "6,-2147483648,25,1");
    text.Format("%iØ%.0f", 12, 150.0);
    EXPECT_EQ(text, "12Ø150");
    text.Format("BØ%.0fcc%.0f", 12.0, 200.0);
    EXPECT_EQ(text, "BØ12cc200");
    text.Format("%s: %5s|%-4d|%%", "Felt", "ab", 7);
    EXPECT_EQ(text, "Felt:    ab|7   |%");
    text.Format("%%.%if", 3);
    EXPECT_EQ(text, "%.3f");
}

TEST(StringTables, LaterTablesWinAndMissingIdsAreEmpty)
{
    static const StringTableEntry framework[] = {{27459, "Dette navnet er allerede i bruk"},
                                                 {5073, "Statikk for kontinuerlig bjelke"},
                                                 {27012, "1043\nNorsk"}};
    static const StringTableEntry program[] = {{5073, "Felter med resultater"}, {61699, "Lagre endringer i %1?"}};
    CStringTableRegistry::Register(framework);
    CStringTableRegistry::Register(program);

    CString text;
    EXPECT_TRUE(text.LoadString(27459));
    EXPECT_EQ(text, "Dette navnet er allerede i bruk");
    EXPECT_EQ(LoadStringText(5073), "Felter med resultater");
    EXPECT_FALSE(text.LoadString(1));
    EXPECT_EQ(text, "");
    EXPECT_EQ(LoadStringLine(27012, 0), "1043");
    EXPECT_EQ(LoadStringLine(27012, 1), "Norsk");
    EXPECT_EQ(LoadStringLine(27012, 2), "");

    AfxFormatString1(text, 61699, "bjelke.qv3");
    EXPECT_EQ(text, "Lagre endringer i bjelke.qv3?");

    CStringTableRegistry::Unregister(program);
    CStringTableRegistry::Unregister(framework);
    EXPECT_EQ(LoadStringText(5073), "");
}

// A library registers its table the first time one of its texts is needed,
// which may be long after the program registered its own: the program's text
// of a shared id still wins, and the library's other texts still answer.
TEST(StringTables, AProgramsTextWinsOverALibraryTableRegisteredLater)
{
    static const StringTableEntry program[] = {{1802, "AShV"}};
    static const StringTableEntry library[] = {{1802, "Det er ikke gitt inn noen opplegg eller felt."},
                                               {1803, "Bjelken mangler tverrsnitt."}};
    CStringTableRegistry::RegisterProgram(program);
    CStringTableRegistry::Register(library);

    EXPECT_EQ(LoadStringText(1802), "AShV");
    EXPECT_EQ(LoadStringText(1803), "Bjelken mangler tverrsnitt.");

    CStringTableRegistry::Unregister(library);
    CStringTableRegistry::Unregister(program);
}

// Two tables may both hold an id as long as they give it the same text;
// only an id given two texts is a conflict, once for each later table that
// differs from the first.
TEST(StringTables, ConflictsAreTheIdsTwoTablesGiveDifferentTexts)
{
    static const StringTableEntry core[] = {{1852, "mm"}, {1853, "kN"}, {1854, "Last"}};
    static const StringTableEntry program[] = {{1852, "Noen staver mangler geometridata."}, {1853, "kN"}};
    static const StringTableEntry view[] = {{1854, "Lastens størrelse"}, {1855, "m"}};
    CStringTableRegistry::Register(core);
    EXPECT_TRUE(StringTableConflicts().empty());
    CStringTableRegistry::RegisterProgram(program);
    CStringTableRegistry::Register(view);

    const auto conflicts = StringTableConflicts();
    ASSERT_EQ(conflicts.size(), 2u);
    EXPECT_EQ(conflicts[0].id, 1852u);
    EXPECT_STREQ(conflicts[0].first, "mm");
    EXPECT_STREQ(conflicts[0].second, "Noen staver mangler geometridata.");
    EXPECT_EQ(conflicts[1].id, 1854u);
    EXPECT_STREQ(conflicts[1].first, "Last");
    EXPECT_STREQ(conflicts[1].second, "Lastens størrelse");

    CStringTableRegistry::Unregister(view);
    CStringTableRegistry::Unregister(program);
    CStringTableRegistry::Unregister(core);
    EXPECT_TRUE(StringTableConflicts().empty());
}

// The count of registered tables grows with each new table only: registering
// a table again adds nothing.
TEST(StringTables, TheCountGrowsWithEachNewTableOnly)
{
    static const StringTableEntry first[] = {{1852, "mm"}};
    static const StringTableEntry second[] = {{1853, "kN"}};
    const std::size_t before = RegisteredStringTableCount();
    CStringTableRegistry::Register(first);
    CStringTableRegistry::Register(first);
    EXPECT_EQ(RegisteredStringTableCount(), before + 1);
    CStringTableRegistry::RegisterProgram(second);
    EXPECT_EQ(RegisteredStringTableCount(), before + 2);

    CStringTableRegistry::Unregister(second);
    CStringTableRegistry::Unregister(first);
    EXPECT_EQ(RegisteredStringTableCount(), before);
}
