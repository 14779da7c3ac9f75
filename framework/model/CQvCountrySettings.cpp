/*
 * Reads the user's country settings from a source and uses them to turn numbers, dates and times
 * into text and typed numbers back into values. Reload fills the settings in one pass and compiles
 * the two date formats into lists of elements for FormatDate to walk; it runs on construction and
 * whenever a source is set. Number output is built with a plain point first, then given the local
 * decimal separator, then grouped. The number parsers return a status and write a result even on
 * failure, 0 or a limit.
 */
#include "framework/model/CQvCountrySettings.h"

#include "framework/model/CQvDateFmtElement.h"
#include "framework/model/CQvIntlSource.h"
#include "framework/model/CoreStrings.h"
#include "platform/base/CException.h"
#include "platform/base/CTime.h"
#include "platform/base/StringTable.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CQvCountrySettings, CObject)

namespace {

constexpr int kNumberBuffer = 100; // 99 characters and the terminator
constexpr int kTextLimit = 255;    // texts are read into 256 characters

CString FormatBounded(LPCTSTR format, ...)
{
    char buffer[kNumberBuffer];
    va_list args;
    va_start(args, format);
    VkaloFormatV(buffer, sizeof buffer, format, args);
    va_end(args);
    return CString(buffer);
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The text between leading and trailing blanks.
std::string Trimmed(LPCTSTR text)
{
    std::string s = text ? text : "";
    std::size_t first = 0;
    while (first < s.size() && IsBlank(s[first]))
        ++first;
    std::size_t last = s.size();
    while (last > first && IsBlank(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

bool IsRunLetter(char ch)
{
    return ch == 'D' || ch == 'd' || ch == 'M' || ch == 'm' || ch == 'Y' || ch == 'y';
}

// The caller owns the element. The codes for one to four letters must be consecutive: dd gives
// kDay + 1. A length without a code, such as yyy, gives null.
CQvDateFmtElement* MakeRunElement(char letter, int length)
{
    switch (letter) {
    case 'D':
    case 'd':
        if (length >= 1 && length <= 4)
            return new CQvDateFmtElement(static_cast<BYTE>(CQvDateFmtElement::kDay + length - 1));
        break;
    case 'M':
    case 'm':
        if (length >= 1 && length <= 4)
            return new CQvDateFmtElement(static_cast<BYTE>(CQvDateFmtElement::kMonth + length - 1));
        break;
    default: // Y, y
        if (length == 2)
            return new CQvDateFmtElement(CQvDateFmtElement::kYear2);
        if (length == 4)
            return new CQvDateFmtElement(CQvDateFmtElement::kYear4);
        break;
    }
    return nullptr;
}

} // namespace

// The source is not owned: it must outlive this object or be replaced by SetSource.
CQvCountrySettings::CQvCountrySettings(const CQvIntlSource* source) : m_source(source)
{
    Reload(nullptr);
}

CQvCountrySettings::~CQvCountrySettings()
{
    DeleteElements(m_shortDate);
    DeleteElements(m_longDate);
}

CQvCountrySettings& CQvCountrySettings::Instance()
{
    static CQvCountrySettings settings;
    return settings;
}

void CQvCountrySettings::SetSource(const CQvIntlSource* source)
{
    m_source = source;
    Reload(nullptr);
}

// Null reloads unconditionally; a name other than Intl, in any case of letters, returns false and
// leaves the settings alone.
bool CQvCountrySettings::Reload(LPCTSTR section)
{
    if (section && CString(section).CompareNoCase("Intl") != 0)
        return false;
    static const CQvProfileIntlSource profile;
    const CQvIntlSource& source = m_source ? *m_source : profile;
    const auto text = [&](LPCTSTR key) { return source.GetText(key, "", kTextLimit); };
    // A zero character stands for no separator, which the formatters test for before they insert
    // one.
    const auto firstChar = [&](LPCTSTR key) {
        const CString value = text(key);
        return value.IsEmpty() ? '\0' : value[0];
    };

    m_countryCode = source.GetInt("iCountry", 47);
    m_measureSystem = source.GetInt("iMeasure", 0);
    m_timeFormat = source.GetInt("iTime", 1);
    m_timeLeadingZero = source.GetInt("iTLZero", 1);
    m_currencyPosition = source.GetInt("iCurrency", 0);
    m_currencyDecimals = source.GetInt("iCurrDigits", 2);
    m_negativeCurrency = source.GetInt("iNegCurr", 2);
    m_decimals = source.GetInt("iDigits", 2);
    m_leadingZero = source.GetInt("iLzero", 1);
    m_listSeparator = firstChar("sList");
    m_timeSeparator = firstChar("sTime");
    m_thousandsSeparator = firstChar("sThousand");
    m_decimalSeparator = firstChar("sDecimal");
    m_countryName = text("sCountry");
    m_language = text("sLanguage");
    m_morningSuffix = text("s1159");
    m_afternoonSuffix = text("s2359");
    m_currencySymbol = text("sCurrency");
    // The old elements are deleted here, so pointers taken from the lists do not survive a reload.
    ParseDateFormat(text("sShortDate"), m_shortDate);
    ParseDateFormat(text("sLongDate"), m_longDate);
    return true;
}

void CQvCountrySettings::FormatDate(const CTime& time, CString& out, const CObList& elements) const
{
    out.Empty();
    for (POSITION pos = elements.GetHeadPosition(); pos;)
        static_cast<const CQvDateFmtElement*>(elements.GetNext(pos))->AppendTo(time, out);
}

void CQvCountrySettings::FormatTime(const CTime& time, CString& out) const
{
    const int hour24 = time.GetHour();
    int hour = hour24;
    // The hour then runs from 0 to 11. With leading zeros, a colon and the suffix PM, 15:04:09
    // becomes 03:04:09PM.
    if (m_timeFormat == 0 && hour > 11)
        hour -= 12;
    const char* numberFormat = m_timeLeadingZero ? "%02d" : "%d";
    out = FormatBounded(numberFormat, hour);
    if (m_timeSeparator)
        out += m_timeSeparator;
    out += FormatBounded(numberFormat, time.GetMinute());
    if (m_timeSeparator)
        out += m_timeSeparator;
    out += FormatBounded(numberFormat, time.GetSecond());
    const CString& suffix = hour24 > 11 ? m_afternoonSuffix : m_morningSuffix;
    if (!suffix.IsEmpty())
        out += suffix;
}

void CQvCountrySettings::FormatInt(int value, CString& out, LPCTSTR format, bool group, int decimals) const
{
    // A caller's format is used as it is, without added decimals. Otherwise 1234567 with two
    // decimals grows to 1234567.00, then 1234567,00 and, if grouped with points, 1.234.567,00.
    // Grouping must come last, as it looks for the local separator to find the end of the whole
    // part.
    if (format && *format) {
        out = FormatBounded(format, value);
    } else {
        out = FormatBounded("%d", value);
        AppendDecimals(out, kNumberBuffer, decimals);
        ToLocaleDecimal(out);
    }
    if (group)
        InsertThousandsSeparators(out, kNumberBuffer);
}

void CQvCountrySettings::FormatLong(LONG value, CString& out, LPCTSTR format, bool group, int decimals) const
{
    // The runtime's "%li" reads a 32-bit value.
    FormatInt(static_cast<int>(value), out, format, group, decimals);
}

void CQvCountrySettings::FormatReal(double value, CString& out, LPCTSTR format, LPCTSTR builtFormat, bool group,
                                    int decimals) const
{
    // Declared outside the if because format points into it afterwards.
    CString ownFormat;
    if (!format || !*format) {
        // builtFormat is a format for a format: %%.%if with decimals 2 yields %.2f.
        ownFormat = FormatBounded(builtFormat, decimals);
        format = ownFormat;
    }
    out = FormatBounded(format, value);
    ToLocaleDecimal(out);
    if (group)
        InsertThousandsSeparators(out, kNumberBuffer);
}

void CQvCountrySettings::FormatFloat(float value, CString& out, LPCTSTR format, bool group, int decimals) const
{
    FormatReal(static_cast<double>(value), out, format, "%%.%if", group, decimals);
}

void CQvCountrySettings::FormatDouble(double value, CString& out, LPCTSTR format, bool group, int decimals) const
{
    FormatReal(value, out, format, "%%.%ilf", group, decimals);
}

void CQvCountrySettings::AppendDecimals(CString& text, int bufferSize, int n)
{
    if (n < 1)
        return;
    // Room is kept for the point and the terminator: 95 characters in a buffer of 100 with n = 5
    // leave n = 3, ending at 99. At 98 only the point fits, and at 99 nothing is added.
    if (text.GetLength() + n + 2 > bufferSize) {
        n = bufferSize - text.GetLength() - 2;
        if (n < 0)
            return;
    }
    text += '.';
    if (n > 0)
        text += CString('0', n);
}

// -0.00 becomes 0.00, while -0.01 keeps its sign at the first digit from 1 to 9. A zero must have
// been seen, so -inf stays as it is.
void CQvCountrySettings::DropMinusOfZero(CString& text)
{
    if (text.GetLength() < 2 || text[0] != '-')
        return;
    bool digit = false;
    for (int i = 1; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == 'e' || c == 'E')
            break; // the exponent of a zero says nothing
        if (c >= '1' && c <= '9')
            return;
        digit = digit || c == '0';
    }
    if (digit)
        text = text.Mid(1);
}

void CQvCountrySettings::ToLocaleDecimal(CString& text) const
{
    if (!m_decimalSeparator)
        return;
    const int at = text.ReverseFind('.');
    if (at >= 0)
        text.SetAt(at, m_decimalSeparator);
}

void CQvCountrySettings::FromLocaleDecimal(CString& text) const
{
    if (!m_decimalSeparator)
        return;
    const int at = text.ReverseFind(m_decimalSeparator);
    if (at >= 0)
        text.SetAt(at, '.');
}

void CQvCountrySettings::InsertThousandsSeparators(CString& text, int bufferSize) const
{
    if (!m_thousandsSeparator || text.IsEmpty())
        return;
    const int fractionAt = text.Find(EffectiveDecimal());
    const int integerEnd = fractionAt >= 0 ? fractionAt : text.GetLength();
    int signLength = 0;
    if (!IsDigit(text[0])) {
        if (text[0] != '-' && text[0] != '+')
            return;
        signLength = 1;
    }
    const int digits = integerEnd - signLength;
    for (int i = signLength; i < integerEnd; ++i) {
        if (!IsDigit(text[i]))
            return; // not a plain number (an exponent form, "inf"): left as it is
    }
    // The first group takes the odd digits: 1234567 has leading 1 and two separators. 123456 has
    // no odd digits, so leading becomes 3 and one separator remains.
    int leading = digits % 3;
    int separators = (digits - leading) / 3;
    if (leading == 0) {
        --separators;
        leading = 3;
    }
    // A number without whole digits, such as a sign before the decimal separator, arrives here
    // with -1. When the separators and the terminator do not fit, the text stays ungrouped rather
    // than partly grouped.
    if (separators <= 0 || text.GetLength() + separators + 1 > bufferSize)
        return;
    CString result = text.Left(signLength + leading);
    for (int at = signLength + leading; at < integerEnd; at += 3) {
        result += m_thousandsSeparator;
        result += text.Mid(at, 3);
    }
    result += text.Mid(integerEnd);
    text = result;
}

namespace {

// The whole-number parse shared by ParseInt and ParseLong.
int ParseWhole(LPCTSTR text, std::int32_t& out)
{
    out = 0;
    const std::string s = Trimmed(text);
    if (s.empty())
        return QV_PARSE_EMPTY;
    std::size_t i = 0;
    const bool negative = s[0] == '-';
    if (s[0] == '-' || s[0] == '+')
        ++i;
    if (i == s.size())
        return QV_PARSE_NO_DIGITS;
    std::int64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i]))
            return QV_PARSE_BAD_CHARACTER;
        const int digit = s[i] - '0';
        // Tested before multiplying, with one more allowed below zero. For 2147483648 the last
        // step has magnitude 214748364 against limit 214748363, so the result is INT_MAX and too
        // large; with a minus the limit is 214748364 and INT_MIN is a valid result.
        const std::int64_t limit = negative ? (2147483648LL - digit) / 10 : (2147483647LL - digit) / 10;
        if (magnitude > limit) {
            out = negative ? INT_MIN : INT_MAX;
            return QV_PARSE_TOO_LARGE;
        }
        magnitude = magnitude * 10 + digit;
    }
    out = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return QV_PARSE_OK;
}

} // namespace

// out is written for every status: 0 for an empty or malformed text, the nearest int when the
// number is too large.
int CQvCountrySettings::ParseInt(LPCTSTR text, int& out)
{
    std::int32_t value = 0;
    const int status = ParseWhole(text, value);
    out = value;
    return SetStatus(status);
}

int CQvCountrySettings::ParseLong(LPCTSTR text, LONG& out)
{
    std::int32_t value = 0;
    const int status = ParseWhole(text, value);
    out = value;
    return SetStatus(status);
}

int CQvCountrySettings::ParseDouble(LPCTSTR text, double& out)
{
    out = 0.0;
    const std::string s = Trimmed(text);
    if (s.empty())
        return SetStatus(QV_PARSE_EMPTY);
    std::size_t i = 0;
    const bool negative = s[0] == '-';
    if (s[0] == '-' || s[0] == '+')
        ++i;
    if (i == s.size())
        return SetStatus(QV_PARSE_NO_DIGITS);

    // The number is checked character by character as the user's text, then
    // converted from a plain "C" form so that the value is the nearest
    // double to what was typed.
    const char decimal = EffectiveDecimal();
    std::string mantissa;
    bool seenDecimal = false;
    bool hasExponent = false;
    // A thousands separator is not skipped: unless it equals the decimal one it is a bad
    // character, as is a second decimal separator.
    for (; i < s.size(); ++i) {
        const char ch = s[i];
        if (IsDigit(ch)) {
            mantissa += ch;
        } else if (ch == decimal && !seenDecimal) {
            seenDecimal = true;
            mantissa += '.';
        } else if (ch == 'e' || ch == 'E') {
            hasExponent = true;
            ++i;
            break;
        } else {
            return SetStatus(QV_PARSE_BAD_CHARACTER);
        }
    }
    const bool mantissaHasDigits = mantissa.find_first_of("0123456789") != std::string::npos;
    int exponent = 0;
    if (hasExponent) {
        bool exponentNegative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
            exponentNegative = s[i] == '-';
            ++i;
        }
        if (i == s.size())
            return SetStatus(QV_PARSE_NO_DIGITS); // "1e", "1e-" and a bare "e": the exponent has no digit
        for (; i < s.size(); ++i) {
            if (!IsDigit(s[i]))
                return SetStatus(QV_PARSE_BAD_CHARACTER);
            // Stops the growth so that a long row of digits cannot overflow int; the digits are
            // still checked.
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i] - '0');
        }
        if (exponentNegative)
            exponent = -exponent;
        if (!mantissaHasDigits)
            mantissa = "1"; // "e2" is 100
    } else if (!mantissaHasDigits) {
        return SetStatus(QV_PARSE_NO_DIGITS); // a lone decimal separator
    }

    const double sign = negative ? -1.0 : 1.0;
    if (exponent >= 309) {
        out = sign * DBL_MAX;
        return SetStatus(QV_PARSE_TOO_LARGE);
    }
    if (exponent <= -308) {
        out = sign * DBL_MIN;
        return SetStatus(QV_PARSE_TOO_SMALL);
    }
    // With a comma as separator, -1,5e3 gives 1.5e3, hence 1500, and the sign is applied last.
    // strtod takes the decimal point of the C locale in force, so LC_NUMERIC must use a point.
    const std::string plain = mantissa + "e" + std::to_string(exponent);
    const double value = std::strtod(plain.c_str(), nullptr);
    // 10e308 passes the exponent test and still overflows here.
    if (std::isinf(value)) {
        out = sign * DBL_MAX;
        return SetStatus(QV_PARSE_TOO_LARGE);
    }
    out = sign * value;
    return SetStatus(QV_PARSE_OK);
}

int CQvCountrySettings::ParseFloat(LPCTSTR text, float& out)
{
    double value = 0.0;
    const int status = ParseDouble(text, value);
    // Handled before the cast, which would turn DBL_MIN into 0 and lose the smallest value.
    if (status == QV_PARSE_TOO_SMALL) {
        out = std::copysign(FLT_MIN, static_cast<float>(value));
        return SetStatus(QV_PARSE_TOO_SMALL);
    }
    // 1e39 is a valid double, so ParseDouble reported success; the status is set again for the
    // narrower type. A double beyond float's range must not be cast.
    if (value > FLT_MAX) {
        out = FLT_MAX;
        return SetStatus(QV_PARSE_TOO_LARGE);
    }
    if (value < -FLT_MAX) {
        out = -FLT_MAX;
        return SetStatus(QV_PARSE_TOO_LARGE);
    }
    out = static_cast<float>(value);
    return SetStatus(status);
}

void CQvCountrySettings::ParseDateTime(LPCTSTR, CTime&)
{
    AfxThrowNotSupportedException();
}

CString CQvCountrySettings::GetStatusText(int status)
{
    // The string table must hold the texts in the order of the status codes, starting at this id.
    return LoadStringText(IDS_QV_PARSE_STATUS + static_cast<UINT>(status));
}

void CQvCountrySettings::DeleteElements(CObList& elements)
{
    // GetNext moves pos on before the element is deleted; RemoveAll then drops the dangling
    // pointers.
    for (POSITION pos = elements.GetHeadPosition(); pos;)
        delete elements.GetNext(pos);
    elements.RemoveAll();
}

// Turns runs of one letter and the text between them into elements: dd.MM.yyyy gives kDay + 1, a
// point, kMonth + 1, a point and kYear4. Between two runs there is one literal at most, and quoted
// text takes the place of unquoted text.
void CQvCountrySettings::ParseDateFormat(LPCTSTR format, CObList& elements)
{
    DeleteElements(elements);
    CString quoted;
    CString unquoted;
    bool quotedEnded = false; // a quoted literal ended since the last run
    char quote = 0;           // the quote that opened the literal, 0 outside quotes
    char runLetter = 0;       // 0 when no run is open
    int runLength = 0;
    char previous = 0;

    const auto endRun = [&] {
        if (CQvDateFmtElement* element = MakeRunElement(runLetter, runLength))
            elements.AddTail(element);
        runLetter = 0;
        runLength = 0;
    };
    const auto emitLiteral = [&] {
        const CString& literal = !quoted.IsEmpty() ? quoted : unquoted;
        if (!literal.IsEmpty())
            elements.AddTail(new CQvDateFmtElement(CQvDateFmtElement::kLiteral, literal));
        quoted.Empty();
        unquoted.Empty();
    };

    for (const char* p = format ? format : ""; *p; ++p) {
        const char ch = *p;
        // Closed before ch is handled, so ddMM splits into two runs; letters compare by case, so
        // dD does too.
        if (runLetter && ch != previous)
            endRun();
        if (quote) {
            const bool isQuote = ch == '\'' || ch == '"';
            if (isQuote && ch == quote && previous != '\'' && previous != '"') {
                quote = 0;
                quotedEnded = true;
            } else {
                quoted += ch;
            }
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
        } else if (IsRunLetter(ch)) {
            if (!runLetter) {
                // Pending text goes out before the run opens, which keeps the elements in the
                // order of the format.
                emitLiteral();
                quotedEnded = false;
                runLetter = ch;
            }
            ++runLength;
        } else if (!quotedEnded) {
            unquoted += ch;
        }
        previous = ch;
    }
    // An open run means its preceding literal is already out, so only one of the two can be
    // pending. A quote left open still yields its text.
    if (runLetter)
        endRun();
    else
        emitLiteral();
}
