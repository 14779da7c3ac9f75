// The number texts of rozezud: every number the program shows goes through
// DoubleToText or IntToText, and every number the user types is read back
// with TextToDouble, which takes the decimal comma.
#pragma once

#include "platform/base/CString.h"

// The text as a number: the first comma, unless it opens the text, counts as
// the decimal point; leading blanks are skipped and the longest number at
// the start is read; a text without one reads as 0.
double TextToDouble(CString text);

// "%.2E" (1.50E-004) when 1e-9 < |value| < 0.001, else fixed notation with the
// given number of decimals.
CString DoubleToText(double value, int decimals);

// The decimal text of the value.
CString IntToText(int value);
