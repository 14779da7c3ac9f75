// The number texts of rozezud: every number the program shows goes through
// DoubleToText or IntToText, and every number the user types is read back
// with TextToDouble, which takes the decimal comma.
#pragma once

#include "platform/base/CString.h"

// What a typed text is: a whole number, the start of one still being typed
// (empty, a lone sign, a number whose exponent has no digits yet), or no
// number at all.
enum class TypedNumber { number, unfinished, notANumber };

// Reads a typed text as TextToDouble does (the first comma, unless it opens
// the text, is the decimal point), but only when the whole text is the
// number: digits with at most one decimal point and an optional exponent,
// blanks around it. Anything else after the number (letters, units, a second
// comma, "inf", hexadecimal) makes it no number. value is set for a number
// only; a number too large for a double reads as infinite.
TypedNumber ReadTypedNumber(const CString& text, double& value);

// The text as a number: the first comma, unless it opens the text, counts as
// the decimal point; leading blanks are skipped and the longest number at
// the start is read; a text without one reads as 0.
double TextToDouble(CString text);

// "%.2E" (1.50E-004) when 1e-9 < |value| < 0.001, else fixed notation with the
// given number of decimals.
CString DoubleToText(double value, int decimals);

// The decimal text of the value.
CString IntToText(int value);
