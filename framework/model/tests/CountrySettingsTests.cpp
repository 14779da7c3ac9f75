// Numbers, dates and times in the user's regional settings, and the parsing
// of what the user types.
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvDateFmtElement.h"
#include "framework/model/CQvIntlSource.h"
#include "platform/base/CException.h"
#include "platform/base/CTime.h"
#include "platform/base/PrivateProfile.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Norwegian settings: decimal comma, blank as thousands separator.
class NorwegianSettings : public testing::Test {
protected:
    // The settings keep what they read from a source, so values set afterwards do not reach them
    // by themselves. The member initializer has read the source while it was still empty;
    // SetSource at the end makes the settings read it again, and must come after the last Set.
    NorwegianSettings()
    {
        source.Set("sDecimal", ",");
        source.Set("sThousand", " ");
        source.Set("sTime", ":");
        source.Set("sShortDate", "dd.MM.yyyy");
        source.Set("sLongDate", "d. MMMM yyyy");
        settings.SetSource(&source);
    }

    // Declared before the settings, which take its address when they are constructed and must not
    // outlive it.
    CQvFixedIntlSource source;
    CQvCountrySettings settings{&source};
};

// Tells the kinds of the elements a date format parses into, in order. The caller of
// ParseDateFormat owns the elements, so the kinds are copied out before DeleteElements frees them.
std::vector<int> KindsOf(LPCTSTR format)
{
    CObList elements;
    CQvCountrySettings::ParseDateFormat(format, elements);
    std::vector<int> kinds;
    for (POSITION pos = elements.GetHeadPosition(); pos;)
        kinds.push_back(static_cast<CQvDateFmtElement*>(elements.GetNext(pos))->GetKind());
    CQvCountrySettings::DeleteElements(elements);
    return kinds;
}

} // namespace

TEST_F(NorwegianSettings, FormatsNumbersWithSeparatorsAndGrouping)
{
    // The two flags after the text differ in role: the bool asks for grouping, the int gives the
    // decimals. So 1234567.891 with 2 decimals rounds to 89, and the whole number 12 gets ",00"
    // appended. A minus sign is no digit for the grouping, hence no blank in -123.
    CString text;
    settings.FormatDouble(1234567.891, text, nullptr, true, 2);
    EXPECT_EQ(text, "1 234 567,89");
    settings.FormatInt(12, text, nullptr, false, 2);
    EXPECT_EQ(text, "12,00");
    settings.FormatInt(-123, text, nullptr, true, 0);
    EXPECT_EQ(text, "-123");
    settings.FormatInt(-1234567, text, nullptr, true, 0);
    EXPECT_EQ(text, "-1 234 567");
    // A format given by the caller decides the decimals: "%.1f" shows one although 0 is passed.
    // The printed point still becomes the locale's comma.
    settings.FormatFloat(2.5f, text, "%.1f", false, 0);
    EXPECT_EQ(text, "2,5");
    // A declared integer format is used as it stands.
    settings.FormatInt(7, text, "%03i", false, 2);
    // The 2 decimals asked for are not appended here, as they were to 12 without a format.
    EXPECT_EQ(text, "007");
}

TEST_F(NorwegianSettings, InsertsThousandsSeparatorsOnlyWhereTheyFit)
{
    struct Case {
        LPCTSTR text;
        // The size of the buffer in characters, terminator included. "1234567" needs 7 digits, 2
        // separators and the terminator, 10 in all, so 10 is just enough and with 8 the text stays
        // ungrouped.
        int size;
        LPCTSTR expected;
    } cases[] = {
        {"123456", 100, "123 456"},
        {"+1234", 100, "+1 234"},
        {"123", 100, "123"},
        {"1234,5678", 100, "1 234,5678"},
        {"1234567", 8, "1234567"}, // two separators and the terminator would not fit
        {"1234567", 10, "1 234 567"},
        {"x1234", 100, "x1234"},
        {"1.50E+005", 100, "1.50E+005"},
    };
    // Only the whole digits at the start, after a sign, are grouped. Digits after the decimal
    // comma or in an exponent stay as they are, and a text that starts with a letter is left
    // alone.
    for (const Case& c : cases) {
        CString text(c.text);
        settings.InsertThousandsSeparators(text, c.size);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(CountrySettings, ANumberThatShowsZeroLosesItsMinusSign)
{
    // The digits before the exponent decide: "-0,01e-005" has a 1 there and keeps its sign, and
    // the zeros in the exponent of "-1,00e+000" do not count. A text without digits, such as "-"
    // or "-****", is no zero and keeps its minus too.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"-0,0", "0,0"},           {"-0", "0"},           {"-0.000", "0.000"},   {"-0,00e+000", "0,00e+000"},
        {"-0 000,0", "0 000,0"},   {"-0,1", "-0,1"},      {"-10,0", "-10,0"},    {"-0,01e-005", "-0,01e-005"},
        {"-1,00e+000", "-1,00e+000"}, {"0,0", "0,0"},     {"-", "-"},            {"", ""},
        {"-****", "-****"},
    };
    for (const auto& c : cases) {
        CString text = c.text;
        CQvCountrySettings::DropMinusOfZero(text);
        EXPECT_EQ(text, c.shown) << c.text;
    }
}

TEST(CountrySettings, AppendDecimalsStaysInsideTheBuffer)
{
    // The method is static and knows no locale, so it writes a point. The size includes the
    // terminator: with 5, "123" has room for the point but no zero, and "1234" for nothing more.
    // With 0 decimals no point is added either.
    CString text("12");
    CQvCountrySettings::AppendDecimals(text, 100, 3);
    EXPECT_EQ(text, "12.000");
    text = "12";
    CQvCountrySettings::AppendDecimals(text, 5, 3); // room for "12." and the terminator... and one zero
    EXPECT_EQ(text, "12.0");
    text = "123";
    CQvCountrySettings::AppendDecimals(text, 5, 3);
    EXPECT_EQ(text, "123.");
    text = "1234";
    CQvCountrySettings::AppendDecimals(text, 5, 3);
    EXPECT_EQ(text, "1234");
    CQvCountrySettings::AppendDecimals(text, 100, 0);
    EXPECT_EQ(text, "1234");
}

TEST(CountrySettings, ParsesWholeNumbersWithStatus)
{
    CQvFixedIntlSource source;
    CQvCountrySettings settings(&source);
    // Blanks around the number are skipped, one inside it is refused. Beyond the range the value
    // is clamped to the limit on its own side; the limits themselves are still valid, so
    // -2147483648 is accepted and -2147483649 is not.
    struct Case {
        LPCTSTR text;
        int value;
        int status;
    } cases[] = {
        {"  -42  ", -42, QV_PARSE_OK},
        {"-", 0, QV_PARSE_NO_DIGITS},
        {"4 2", 0, QV_PARSE_BAD_CHARACTER},
        {"   ", 0, QV_PARSE_EMPTY},
        {"99999999999", INT_MAX, QV_PARSE_TOO_LARGE},
        {"2147483647", INT_MAX, QV_PARSE_OK},
        {"2147483648", INT_MAX, QV_PARSE_TOO_LARGE},
        {"-10", -10, QV_PARSE_OK},
        {"-2147483648", INT_MIN, QV_PARSE_OK},
        {"-2147483649", INT_MIN, QV_PARSE_TOO_LARGE},
        {"+7", 7, QV_PARSE_OK},
        {"1,5", 0, QV_PARSE_BAD_CHARACTER},
    };
    for (const Case& c : cases) {
        // A start value that no case expects, so that a failed parse is seen to write the value as
        // well: 0, or the limit when too large.
        int value = 12345;
        EXPECT_EQ(settings.ParseInt(c.text, value), c.status) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(settings.GetStatus(), c.status);
        LONG longValue = 0;
        EXPECT_EQ(settings.ParseLong(c.text, longValue), c.status) << c.text;
        EXPECT_EQ(longValue, c.value) << c.text;
    }
}

TEST_F(NorwegianSettings, ParsesRealsWithTheLocaleDecimalSeparator)
{
    double value = 0.0;
    EXPECT_EQ(settings.ParseDouble("1,5e3", value), QV_PARSE_OK);
    EXPECT_EQ(value, 1500.0);
    EXPECT_EQ(settings.ParseDouble("1.5", value), QV_PARSE_BAD_CHARACTER);
    // An exponent without a number before it counts as 1 times the power, so "e2" is 100. An "e"
    // without digits after it is refused.
    EXPECT_EQ(settings.ParseDouble("e2", value), QV_PARSE_OK);
    EXPECT_EQ(value, 100.0);
    EXPECT_EQ(settings.ParseDouble(" -0,3 ", value), QV_PARSE_OK);
    EXPECT_EQ(value, -0.3); // the nearest double to what was typed
    EXPECT_EQ(settings.ParseDouble("2,5E-2", value), QV_PARSE_OK);
    EXPECT_EQ(value, 0.025);
    EXPECT_EQ(settings.ParseDouble("1e", value), QV_PARSE_NO_DIGITS);
    EXPECT_EQ(settings.ParseDouble("e", value), QV_PARSE_NO_DIGITS);
    EXPECT_EQ(settings.ParseDouble(",", value), QV_PARSE_NO_DIGITS);
    EXPECT_EQ(settings.ParseDouble("1e-", value), QV_PARSE_NO_DIGITS);
    EXPECT_EQ(settings.ParseDouble("1e2x", value), QV_PARSE_BAD_CHARACTER);
    EXPECT_EQ(settings.ParseDouble("1,2,3", value), QV_PARSE_BAD_CHARACTER);
    EXPECT_EQ(settings.ParseDouble("", value), QV_PARSE_EMPTY);
    EXPECT_EQ(settings.ParseDouble("+", value), QV_PARSE_NO_DIGITS);
    EXPECT_EQ(settings.ParseDouble("2e309", value), QV_PARSE_TOO_LARGE);
    EXPECT_EQ(value, DBL_MAX);
    // DBL_MIN is about 2.2e-308, so this number lies just below the smallest normal double. It is
    // refused and set to that limit with its sign kept.
    EXPECT_EQ(settings.ParseDouble("-2e-308", value), QV_PARSE_TOO_SMALL);
    EXPECT_EQ(value, -DBL_MIN);
    // DBL_MAX is about 1.8e308: the exponent alone would fit, only the digits before it make the
    // number too large.
    EXPECT_EQ(settings.ParseDouble("9e308", value), QV_PARSE_TOO_LARGE);
    EXPECT_EQ(value, DBL_MAX);
    EXPECT_EQ(settings.GetStatus(), QV_PARSE_TOO_LARGE);
}

TEST(CountrySettings, ParsesFloatsInsideTheFloatRange)
{
    CQvFixedIntlSource source;
    CQvCountrySettings settings(&source);
    float value = 0.0f;
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the float limits
    // have to be checked separately.
    EXPECT_EQ(settings.ParseFloat("1e39", value), QV_PARSE_TOO_LARGE);
    EXPECT_EQ(value, FLT_MAX);
    EXPECT_EQ(settings.ParseFloat("-1e39", value), QV_PARSE_TOO_LARGE);
    EXPECT_EQ(value, -FLT_MAX);
    EXPECT_EQ(settings.ParseFloat("1e-320", value), QV_PARSE_TOO_SMALL);
    EXPECT_EQ(value, FLT_MIN);
    EXPECT_EQ(settings.ParseFloat("12.25", value), QV_PARSE_OK);
    EXPECT_EQ(value, 12.25f);
}

TEST_F(NorwegianSettings, ParsesDateFormatsIntoElements)
{
    using E = CQvDateFmtElement;
    EXPECT_EQ(KindsOf("dd.MM.yyyy"), (std::vector<int>{E::kDay2, E::kLiteral, E::kMonth2, E::kLiteral, E::kYear4}));
    EXPECT_EQ(KindsOf("dddd d. MMM yy"),
              (std::vector<int>{E::kWeekday, E::kLiteral, E::kDay, E::kLiteral, E::kMonthShort, E::kLiteral, E::kYear2}));
    // Letters inside quotes are text; a year of three letters makes nothing.
    EXPECT_EQ(KindsOf("'dag' d yyy"), (std::vector<int>{E::kLiteral, E::kDay, E::kLiteral}));
    // The text holds neither the quotes nor the blank that follows them.
    CObList elements;
    CQvCountrySettings::ParseDateFormat("'dag' d", elements);
    EXPECT_EQ(static_cast<CQvDateFmtElement*>(elements.GetHead())->GetText(), "dag");
    CQvCountrySettings::DeleteElements(elements);
}

TEST_F(NorwegianSettings, FormatsDatesInTheShortAndLongFormats)
{
    // A day and month of one digit tell "d" from "dd": the long format shows 5, the short one 05.
    const CTime day(2009, 3, 5, 14, 7, 9);
    CString text;
    settings.FormatDate(day, text, settings.GetLongDateFormat());
    EXPECT_EQ(text, "5. mars  2009");
    settings.FormatDate(day, text, settings.GetShortDateFormat());
    EXPECT_EQ(text, "05.03.2009");
    CObList weekday;
    CQvCountrySettings::ParseDateFormat("ddd dddd MMM yy", weekday);
    settings.FormatDate(day, text, weekday);
    EXPECT_EQ(text, "to  torsdag  mar  09"); // each name with its own blank, then the literal blank
    CQvCountrySettings::DeleteElements(weekday);
}

TEST(CountrySettings, FormatsTimesOnTheTwelveAndTwentyFourHourClock)
{
    CQvFixedIntlSource source;
    source.Set("sTime", ":");
    source.Set("iTime", "0");
    source.Set("iTLZero", "0");
    source.Set("s1159", "AM");
    source.Set("s2359", "PM");
    CQvCountrySettings settings(&source);
    // On the twelve-hour clock the hour is taken modulo 12, so noon shows as 0, with the PM text
    // straight after the seconds. The leading zero setting governs hours, minutes and seconds
    // alike.
    const CTime noon(2009, 3, 5, 12, 5, 9);
    CString text;
    settings.FormatTime(noon, text);
    EXPECT_EQ(text, "0:5:9PM");
    source.Set("iTLZero", "1");
    settings.Reload("intl");
    settings.FormatTime(noon, text);
    EXPECT_EQ(text, "00:05:09PM");
    source.Set("iTime", "1");
    source.Set("s2359", "");
    // A null section name reloads too; otherwise the hour would still show as 11.
    settings.Reload(nullptr);
    settings.FormatTime(CTime(2009, 3, 5, 23, 59, 1), text);
    EXPECT_EQ(text, "23:59:01");
}

TEST(CountrySettings, ReloadsOnlyForTheIntlSection)
{
    CQvFixedIntlSource source;
    CQvCountrySettings settings(&source);
    // What an empty source leaves out differs: country and time format fall back to 47 and 1, the
    // decimal separator stays a null character.
    EXPECT_EQ(settings.GetCountryCode(), 47);
    EXPECT_EQ(settings.GetTimeFormat(), 1);
    EXPECT_EQ(settings.GetDecimalSeparator(), '\0');
    source.Set("iCountry", "46");
    // Another section's change is ignored and the old code remains, though the source already
    // holds 46. The section name is compared without regard to case.
    EXPECT_FALSE(settings.Reload("Windows"));
    EXPECT_EQ(settings.GetCountryCode(), 47);
    EXPECT_TRUE(settings.Reload("INTL"));
    EXPECT_EQ(settings.GetCountryCode(), 46);
}

TEST(CountrySettings, ReadsTheIntlSectionOfTheProfileByDefault)
{
    ASSERT_TRUE(WritePrivateProfileString("Intl", "sDecimal", ",", "WIN.INI"));
    ASSERT_TRUE(WritePrivateProfileString("Intl", "sThousand", ".", "WIN.INI"));
    // Constructed after the writes, as it reads the profile at once.
    CQvCountrySettings settings;
    CString text;
    settings.FormatDouble(1234.5, text, nullptr, true, 1);
    EXPECT_EQ(text, "1.234,5");
    // A null key removes the whole section. The next test expects the defaults and would otherwise
    // find these separators.
    WritePrivateProfileString("Intl", nullptr, nullptr, "WIN.INI");
}

TEST(CountrySettings, WithoutAProfileTheSettingsAreThoseOfANorwegianSystem)
{
    CQvCountrySettings settings;
    EXPECT_EQ(settings.GetDecimalSeparator(), ',');
    EXPECT_EQ(settings.GetThousandsSeparator(), ' ');
    CString text;
    settings.FormatDouble(1234567.891, text, nullptr, true, 2);
    EXPECT_EQ(text, "1 234 567,89");
    settings.FormatDate(CTime(2009, 3, 5, 12, 0, 0), text, settings.GetShortDateFormat());
    EXPECT_EQ(text, "05.03.2009");
}

TEST(CountrySettings, StatusTextsAndUnsupportedDateParsing)
{
    EXPECT_EQ(CQvCountrySettings::GetStatusText(QV_PARSE_OK), "Ok.");
    EXPECT_EQ(CQvCountrySettings::GetStatusText(QV_PARSE_TOO_LARGE), "For stor tallverdi.");
    CQvFixedIntlSource source;
    CQvCountrySettings settings(&source);
    CTime time;
    // Parsing a date throws instead of returning a status. The exception is matched by its type,
    // not as a pointer.
    EXPECT_THROW(settings.ParseDateTime("5.3.2009", time), CNotSupportedException);
}
