/*
 * Converts between numbers and their texts. Both readers turn the decimal comma into a point and
 * leave the conversion to strtod. ReadTypedNumber first walks the whole text itself, because
 * strtod would stop quietly at trailing letters and accept "inf" or hexadecimal.
 */
#include "programs/rozezud/model/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal comma as TextToDouble reads it.
CString WithDecimalPoint(CString text)
{
    const int comma = text.Find(',');
    // A comma at index 0 stays, so ",5" is no number to ReadTypedNumber and 0 to TextToDouble.
    if (comma > 0)
        text.SetAt(comma, '.');
    return text;
}

} // namespace

TypedNumber ReadTypedNumber(const CString& typed, double& value)
{
    const CString text = WithDecimalPoint(typed);
    const char* p = text.c_str();
    while (IsBlank(*p))
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    bool digits = false;
    while (IsDigit(*p)) {
        ++p;
        digits = true;
    }
    if (*p == '.') {
        ++p;
        while (IsDigit(*p)) {
            ++p;
            digits = true;
        }
    }
    // A lone sign or point may still grow into a number; "-a" cannot.
    if (!digits)
        return *p == '\0' ? TypedNumber::unfinished : TypedNumber::notANumber;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        if (*p == '\0')
            return TypedNumber::unfinished;
        if (!IsDigit(*p))
            return TypedNumber::notANumber;
        while (IsDigit(*p))
            ++p;
    }
    while (IsBlank(*p))
        ++p;
    if (*p != '\0')
        return TypedNumber::notANumber;
    value = std::strtod(text.c_str(), nullptr);
    return TypedNumber::number;
}

double TextToDouble(CString text)
{
    return std::strtod(WithDecimalPoint(text).c_str(), nullptr);
}

CString DoubleToText(double value, int decimals)
{
    CString text;
    const double magnitude = std::fabs(value);
    // With three decimals 0.00015 would show as 0.000. Magnitudes up to 1e-9, zero among them,
    // keep the fixed form.
    if (magnitude > 1e-9 && magnitude < 0.001) {
        text.Format("%.2E", value);
    } else {
        CString format;
        format.Format("%%.%df", decimals);
        text.Format(format, value);
    }
    return text;
}

CString IntToText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}
