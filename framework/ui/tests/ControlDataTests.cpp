// What a bound control edits: the edit type a printf format asks for, the
// characters a field takes while it is typed into, parsing with its
// messages, limits of its own, and the map of a choice list.
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/testmodel/TestModel.h"
#include "framework/ui/CQvEditData.h"
#include "framework/ui/CQvMinMaxData.h"
#include "framework/ui/CQvStringMap.h"
#include "framework/ui/QvCharFilters.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(EditData, TheFormatGivesTheEditType)
{
    struct Case {
        const char* format;
        int type;
    };
    const Case cases[] = {
        {"%.0f", QV_EDIT_FLOAT}, {"%i", QV_EDIT_INT},     {"%d mm", QV_EDIT_INT}, {"%ld", QV_EDIT_LONG},
        {"%lf", QV_EDIT_DOUBLE}, {"%8.3lf", QV_EDIT_DOUBLE}, {"%g", QV_EDIT_FLOAT}, {"%hd", QV_EDIT_NONE},
        {"%s", QV_EDIT_NONE},    {"%Lf", QV_EDIT_NONE},   {"%x", QV_EDIT_NONE},   {"100 %%", QV_EDIT_NONE},
        {"%% av %i", QV_EDIT_INT}, {"", QV_EDIT_NONE},      {"%", QV_EDIT_NONE},
    };
    for (const Case& c : cases) {
        CQvEditData data;
        data.SetFormat(c.format);
        EXPECT_EQ(data.GetType(), c.type) << c.format;
        // A number type keeps the format in limits of its own.
        EXPECT_EQ(data.GetOwnLimits() != nullptr, c.type >= QV_EDIT_INT && c.type <= QV_EDIT_DOUBLE) << c.format;
    }
    // Limits made before keep their type; the format only changes.
    CQvEditData data;
    data.SetIntMin(1);
    data.SetFormat("%.2f");
    EXPECT_EQ(data.GetType(), QV_EDIT_INT);
    EXPECT_EQ(data.GetFormat(), "%.2f");
}

TEST(EditData, TypedCharactersFollowTheRulesOfTheirType)
{
    struct Case {
        char ch;
        int caret;
        const char* text;
        bool integer;
        bool real;
    };
    // The text as it stands before the character goes in; '.' is the
    // decimal separator here.
    const Case cases[] = {
        {'-', 0, "", true, true},    {'-', 0, "-", false, false}, {'-', 1, "-", false, false},
        {'+', 0, "12", true, true},  {'-', 2, "12", false, false}, {'5', 0, "-3", false, false},
        {'5', 1, "-3", true, true},  {'5', 0, "3", true, true},   {'x', 0, "", false, false},
        {'.', 1, "1", false, true},  {'.', 2, "1.5", false, false}, {'.', 0, "-1", false, false},
        {'.', 0, "1", false, true},  {'e', 2, "12", false, true}, {'e', 1, "1.5", false, false},
        {'e', 3, "1.5", false, true}, {'E', 2, "1e5", false, false}, {'-', 2, "1e", false, true},
        {'5', 3, "1e-", true, true},  {'-', 3, "1e-", false, false}, {'7', 0, "1e5", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckSignedNumberChar(static_cast<unsigned char>(c.ch), c.caret, c.text), c.integer)
            << c.ch << " at " << c.caret << " in " << c.text;
        EXPECT_EQ(CheckFloatChar(static_cast<unsigned char>(c.ch), c.caret, c.text, '.'), c.real)
            << c.ch << " at " << c.caret << " in " << c.text;
    }
    // Text fields by their classes; control characters pass whenever any
    // class is allowed.
    EXPECT_TRUE(CheckCharClass('7', QV_CHARS_DIGITS));
    EXPECT_FALSE(CheckCharClass('a', QV_CHARS_DIGITS));
    EXPECT_TRUE(CheckCharClass(static_cast<unsigned char>('\xE6'), QV_CHARS_LETTERS)); // æ
    EXPECT_TRUE(CheckCharClass(static_cast<unsigned char>('\xC5'), QV_CHARS_LETTERS)); // Å
    EXPECT_FALSE(CheckCharClass('-', QV_CHARS_DIGITS | QV_CHARS_LETTERS));
    EXPECT_TRUE(CheckCharClass('-', QV_CHARS_OTHERS));
    EXPECT_TRUE(CheckCharClass('\b', QV_CHARS_DIGITS));
    EXPECT_FALSE(CheckCharClass('\b', 0));
    EXPECT_TRUE(IsControlChar(31));
    EXPECT_FALSE(IsControlChar(static_cast<unsigned char>('\xA0')));
}

TEST(EditData, ATextThatIsNoNumberTellsWhy)
{
    CQvEditData data;
    data.SetFormat("%i");
    int whole = 7;
    EXPECT_FALSE(data.ParseInt("", whole));
    EXPECT_EQ(whole, 7);
    float real = 0.0f;
    EXPECT_FALSE(data.ParseFloat("1x", real));
    EXPECT_FALSE(data.ParseInt("99999999999", whole));
    EXPECT_TRUE(data.ParseInt(" 42 ", whole));
    EXPECT_EQ(whole, 42);
    EXPECT_EQ(TestResponder().Texts(),
              (std::vector<CString>{"Kan ikke konvertere \"\" til heltall.\nTom tekst.",
                                    "Kan ikke konvertere \"1x\" til flyttall.\nUlovlig tegn.",
                                    "Kan ikke konvertere \"99999999999\" til heltall.\nFor stor tallverdi."}));
    EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, MB_ICONERROR);
}

TEST(EditData, ATypedMinusZeroIsTheNumberZero)
{
    // Stored as typed, -0 would change the file's bytes while the value
    // compares equal, so that no undo action records it.
    CQvEditData data;
    data.SetFormat("%.1f");
    for (const char* typed : {"-0", "-0,0", "0", "-0,00001"}) {
        SCOPED_TRACE(typed);
        float real = 1.0f;
        double precise = 1.0;
        ASSERT_TRUE(data.ParseFloat(typed, real));
        ASSERT_TRUE(data.ParseDouble(typed, precise));
        if (real == 0.0f) {
            EXPECT_FALSE(std::signbit(real));
        }
        if (precise == 0.0) {
            EXPECT_FALSE(std::signbit(precise));
        }
    }
    EXPECT_TRUE(TestResponder().Texts().empty());
}

TEST(EditData, OwnLimitsCheckValuesAndFormatInTheLocale)
{
    CQvEditData data;
    data.SetFormat("%.1f");
    data.SetFloatMin(0.5f);
    data.SetFloatMax(2.5f);
    data.GetOwnLimits()->SetFlags(QV_LIMIT_LOWER | QV_LIMIT_UPPER);
    EXPECT_TRUE(data.IsFloatValid(0.5f));
    EXPECT_TRUE(data.IsFloatValid(2.5f));
    EXPECT_FALSE(data.IsFloatValid(2.6f));
    EXPECT_FALSE(data.IsFloatValid(std::nanf(""))); // not at least the lower limit
    const char separator = CQvCountrySettings::Instance().GetDecimalSeparator();
    // 1.25 lies exactly half-way: it rounds away from zero.
    EXPECT_EQ(data.FormatFloat(1.25f), CString("1") + (separator ? separator : '.') + "3");

    // Outside: the limits in a plain error box, and the value refused.
    CQvDataCell none;
    EXPECT_EQ(data.CheckFloat(3.0f, none), 1);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, CString("Grensene for gyldige verdier er 0") + separator + "5 og 2" +
                                                   separator + "5.");
    EXPECT_EQ(TestResponder().Shown()[0].type, MB_OK | MB_ICONERROR);
    // No limits at all: refused without a word.
    CQvEditData bare;
    EXPECT_EQ(bare.CheckInt(5, none), 1);
    EXPECT_EQ(TestResponder().Shown().size(), 1u);

    // Reset lets the limits go.
    data.Reset();
    EXPECT_EQ(data.GetType(), QV_EDIT_TEXT);
    EXPECT_EQ(data.GetCharClasses(), QV_CHARS_ALL);
    EXPECT_EQ(data.GetOwnLimits(), nullptr);
}

TEST(MinMaxData, ADefaultIsValidOutsideTheLimitsAndTheInitialValueKeepsThem)
{
    CQvIntMinMaxData limits;
    EXPECT_EQ(limits.GetIntUpper(), INT_MAX);
    EXPECT_EQ(limits.GetIntLower(), INT_MIN);
    EXPECT_TRUE(limits.IsIntValid(INT_MIN)); // no flag, no limit
    limits.SetIntLower(2);
    limits.SetIntUpper(9);
    limits.SetIntDefault(-1);
    limits.SetFlags(QV_LIMIT_LOWER | QV_LIMIT_UPPER);
    EXPECT_FALSE(limits.IsIntValid(-1));
    EXPECT_EQ(limits.GetIntInitialValue(), 2);
    limits.SetFlags(QV_LIMIT_LOWER | QV_LIMIT_UPPER | QV_LIMIT_DEFAULT);
    EXPECT_TRUE(limits.IsIntValid(-1));
    EXPECT_EQ(limits.GetIntInitialValue(), -1);
    // One limit: the initial value is the limit when 0 lies beyond it.
    CQvDoubleMinMaxData upper;
    upper.SetDoubleUpper(-4.0);
    upper.SetFlags(QV_LIMIT_UPPER);
    EXPECT_DOUBLE_EQ(upper.GetDoubleInitialValue(), -4.0);
    upper.SetDoubleUpper(4.0);
    EXPECT_DOUBLE_EQ(upper.GetDoubleInitialValue(), 0.0);
    // The other types' operations answer 0.
    EXPECT_EQ(upper.GetIntUpper(), 0);
    EXPECT_FALSE(upper.IsFloatValid(1.0f));
}

TEST(StringMap, KeepsTheOrderOfFirstAdditionAndMarksOnlyChanges)
{
    CQvStringMap map;
    map.Add(30, "Bruksgrense");
    map.Add(10, "Bruddgrense");
    map.Add(-1, "Ingen");
    EXPECT_TRUE(map.IsChanged());
    map.SetChanged(FALSE);
    map.Add(10, "Bruddgrense"); // the same text again
    EXPECT_FALSE(map.IsChanged());
    map.Add(10, "Bruddgrensetilstand");
    EXPECT_TRUE(map.IsChanged());
    ASSERT_EQ(map.GetCount(), 3);
    EXPECT_EQ(map.TextAt(0), "Bruksgrense");
    EXPECT_EQ(map.TextAt(1), "Bruddgrensetilstand");
    EXPECT_EQ(map.ValueAt(2), -1);
    EXPECT_EQ(map.IndexOfValue(10), 1);
    EXPECT_EQ(map.IndexOfValue(20), QV_NO_CHOICE);
    EXPECT_EQ(map.ValueOfText("Ingen"), -1);
    EXPECT_EQ(map.ValueOfText("Ulykke"), QV_NO_CHOICE);
    EXPECT_EQ(map.ValueOfText(nullptr), QV_NO_CHOICE);
    EXPECT_EQ(map.TextOfValue(30), "Bruksgrense");
    EXPECT_EQ(map.TextOfValue(31), "");
    map.SetChanged(FALSE);
    map.RemoveAll();
    EXPECT_TRUE(map.IsChanged());
    EXPECT_EQ(map.GetCount(), 0);
}

TEST(EditData, BindingTakesTheTypeAndLimitsOfTheField)
{
    TestModel model;
    CTestItem* item = model.AddItem();
    struct Case {
        int field;
        int type;
        bool columnInfo;
    };
    const Case cases[] = {
        {kValue, QV_EDIT_INT, true},    {kLength, QV_EDIT_FLOAT, true}, {kName, QV_EDIT_TEXT, true},
        {kAmount, QV_EDIT_DOUBLE, true}, {kActive, QV_EDIT_INT, true},  {kLink, QV_EDIT_INT, false},
        {kCount, QV_EDIT_TEXT, true}, // a byte leaves the type as it was
    };
    for (const Case& c : cases) {
        CQvEditData data;
        CQvDataCell cell(item, c.field);
        data.BindToCell(cell);
        EXPECT_EQ(data.GetType(), c.type) << c.field;
        EXPECT_EQ(data.GetColInfo() != nullptr, c.columnInfo) << c.field;
    }
    // A pointer is a position in a choice list: from 1 up.
    CQvEditData pointer;
    CQvDataCell link(item, kLink);
    pointer.BindToCell(link);
    EXPECT_FALSE(pointer.IsIntValid(0));
    EXPECT_TRUE(pointer.IsIntValid(1));
    EXPECT_TRUE(pointer.IsIntValid(INT_MAX));
    EXPECT_EQ(pointer.GetFormat(), "%i");
    // A yes/no field shown as a number takes 0 and 1.
    CQvEditData yesNo;
    CQvDataCell active(item, kActive);
    yesNo.BindToCell(active);
    EXPECT_TRUE(yesNo.IsIntValid(0));
    EXPECT_TRUE(yesNo.IsIntValid(1));
    EXPECT_FALSE(yesNo.IsIntValid(2));
    // The float field's limits (0 .. 1e6) are its column info's.
    CQvEditData length;
    CQvDataCell lengthCell(item, kLength);
    length.BindToCell(lengthCell);
    EXPECT_TRUE(length.HasLowerLimit());
    EXPECT_FALSE(length.IsFloatValid(-1.0f));
    EXPECT_FLOAT_EQ(length.GetFloatUpper(), 1e6f);
}
