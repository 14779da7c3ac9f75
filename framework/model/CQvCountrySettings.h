// The user's regional settings: decimal and thousands separators, the clock,
// and the short and long date formats. Every number, date and time that the
// framework shows or prints is formatted here, and every number the user
// types is parsed here, with a status code for the message shown on failure.
#pragma once

#include "platform/base/CList.h"
#include "platform/base/CObject.h"
#include "platform/base/CString.h"

class CQvIntlSource;
class CTime;

// Parse status codes; the user's text for each is string IDS_QV_PARSE_STATUS + code.
enum QvParseStatus : int {
    QV_PARSE_OK = 0,
    QV_PARSE_EMPTY = 1,
    QV_PARSE_NO_DIGITS = 2,
    QV_PARSE_BAD_CHARACTER = 3,
    QV_PARSE_BAD_DAY_NAME = 4,
    QV_PARSE_BAD_DAY = 5,
    QV_PARSE_BAD_MONTH_NAME = 6,
    QV_PARSE_BAD_MONTH = 7,
    QV_PARSE_BAD_CURRENCY = 8,
    QV_PARSE_TOO_LARGE = 9,
    QV_PARSE_TOO_SMALL = 10
};

class CQvCountrySettings : public CObject {
    DECLARE_DYNAMIC(CQvCountrySettings)
public:
    // Settings read from the source (not owned; null: the system profile).
    explicit CQvCountrySettings(const CQvIntlSource* source = nullptr);
    ~CQvCountrySettings() override;
    CQvCountrySettings(const CQvCountrySettings&) = delete;
    CQvCountrySettings& operator=(const CQvCountrySettings&) = delete;

    // The settings of the process.
    static CQvCountrySettings& Instance();

    // Reads the settings from another source (null: the system profile).
    void SetSource(const CQvIntlSource* source);
    // Reads all values again when the section is null or "Intl" (any case);
    // answers whether it did.
    bool Reload(LPCTSTR section);

    // Formatting. The text of a number is at most 99 characters; group asks
    // for thousands separators.
    void FormatDate(const CTime& time, CString& out, const CObList& elements) const;
    void FormatTime(const CTime& time, CString& out) const;
    void FormatInt(int value, CString& out, LPCTSTR format, bool group, int decimals) const;
    void FormatLong(LONG value, CString& out, LPCTSTR format, bool group, int decimals) const;
    void FormatFloat(float value, CString& out, LPCTSTR format, bool group, int decimals) const;
    void FormatDouble(double value, CString& out, LPCTSTR format, bool group, int decimals) const;

    // A point and n zeros, within a buffer of the size (with its terminator).
    static void AppendDecimals(CString& text, int bufferSize, int n);
    // A number's text that shows zero loses its minus sign ("-0,0" is
    // "0,0", "-0,00e+000" is "0,00e+000"); any other text stays.
    static void DropMinusOfZero(CString& text);
    void ToLocaleDecimal(CString& text) const;
    void FromLocaleDecimal(CString& text) const;
    void InsertThousandsSeparators(CString& text, int bufferSize) const;

    // Parsing: the status is returned and kept.
    int ParseInt(LPCTSTR text, int& out);
    int ParseLong(LPCTSTR text, LONG& out);
    int ParseFloat(LPCTSTR text, float& out);
    int ParseDouble(LPCTSTR text, double& out);
    // Dates and times are not parsed: throws the not-supported exception.
    [[noreturn]] void ParseDateTime(LPCTSTR text, CTime& out);
    int GetStatus() const { return m_status; }
    static CString GetStatusText(int status);

    // Fills the list with the elements of a date format text ("dd.MM.yyyy").
    static void ParseDateFormat(LPCTSTR format, CObList& elements);
    static void DeleteElements(CObList& elements);

    const CObList& GetShortDateFormat() const { return m_shortDate; }
    const CObList& GetLongDateFormat() const { return m_longDate; }
    char GetDecimalSeparator() const { return m_decimalSeparator; }
    char GetThousandsSeparator() const { return m_thousandsSeparator; }
    char GetListSeparator() const { return m_listSeparator; }
    char GetTimeSeparator() const { return m_timeSeparator; }
    int GetCountryCode() const { return m_countryCode; }
    int GetMeasureSystem() const { return m_measureSystem; }
    int GetTimeFormat() const { return m_timeFormat; }
    int GetTimeLeadingZero() const { return m_timeLeadingZero; }
    int GetCurrencyPosition() const { return m_currencyPosition; }
    int GetCurrencyDecimals() const { return m_currencyDecimals; }
    int GetNegativeCurrency() const { return m_negativeCurrency; }
    int GetDecimals() const { return m_decimals; }
    int GetLeadingZero() const { return m_leadingZero; }
    const CString& GetCountryName() const { return m_countryName; }
    const CString& GetLanguage() const { return m_language; }
    const CString& GetMorningSuffix() const { return m_morningSuffix; }
    const CString& GetAfternoonSuffix() const { return m_afternoonSuffix; }
    const CString& GetCurrencySymbol() const { return m_currencySymbol; }

private:
    char EffectiveDecimal() const { return m_decimalSeparator ? m_decimalSeparator : '.'; }
    int SetStatus(int status) { m_status = status; return status; }
    void FormatReal(double value, CString& out, LPCTSTR format, LPCTSTR builtFormat, bool group,
                    int decimals) const;

    const CQvIntlSource* m_source = nullptr;
    int m_status = QV_PARSE_OK;
    int m_countryCode = 47;
    int m_measureSystem = 0;
    int m_timeFormat = 1;
    int m_timeLeadingZero = 1;
    int m_currencyPosition = 0;
    int m_currencyDecimals = 2;
    int m_negativeCurrency = 2;
    int m_decimals = 2;
    int m_leadingZero = 1;
    char m_listSeparator = 0;
    char m_timeSeparator = 0;
    char m_thousandsSeparator = 0;
    char m_decimalSeparator = 0;
    CString m_countryName;
    CString m_language;
    CString m_morningSuffix;
    CString m_afternoonSuffix;
    CString m_currencySymbol;
    CObList m_shortDate;
    CObList m_longDate;
};
