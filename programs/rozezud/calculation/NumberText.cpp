/*
 * Converts numbers to and from text with strtod and printf-style formats.
 */
#include "programs/rozezud/calculation/NumberText.h"

#include <cmath>
#include <cstdlib>

double TextToDouble(CString text)
{
    const int comma = text.Find(',');
    // "2,5" becomes "2.5", while ",5" keeps its comma and reads as 0.
    if (comma > 0)
        text.SetAt(comma, '.');
    return std::strtod(text.c_str(), nullptr);
}

CString DoubleToText(double value, int decimals)
{
    CString text;
    const double magnitude = std::fabs(value);
    if (magnitude > 1e-9 && magnitude < 0.001) {
        text.Format("%.2E", value);
    } else {
        CString format;
        // The doubled percent sign yields a literal one, so decimals = 2 builds "%.2f".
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
