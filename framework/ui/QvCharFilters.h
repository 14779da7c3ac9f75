// The rules by which an edit takes or refuses a typed character: by the
// character classes of a text field, or by where a sign, a digit, the
// decimal separator and an exponent may stand in a number. The number rules
// get the text as it will be before the character goes in (the control's
// text without its selection) and the caret (the selection's start).
#pragma once

#include "platform/base/WinTypes.h"

// Character classes of a text field.
constexpr int QV_CHARS_DIGITS = 0x01;
constexpr int QV_CHARS_LETTERS = 0x02;
constexpr int QV_CHARS_OTHERS = 0x04;
constexpr int QV_CHARS_ALL = 0x07;

// A code below 32 (bytes read as unsigned).
bool IsControlChar(UINT ch);
// A letter of the user's alphabet (Windows-1252, with æ ø å).
bool IsLetterChar(UINT ch);
// A digit: alphanumeric and not a letter.
bool IsDigitChar(UINT ch);
// Control characters pass when any class is allowed; digits need 0x01,
// letters 0x02, everything else 0x04.
bool CheckCharClass(UINT ch, int classes);
// A digit anywhere but before a leading sign; a sign only first, and only
// when the text has none.
bool CheckSignedNumberChar(UINT ch, int caret, LPCTSTR text);
// A real number: sign first, digits, one decimal separator, an exponent
// mark ("e" or "E") followed by a signed integer.
bool CheckFloatChar(UINT ch, int caret, LPCTSTR text, char decimalSeparator);
// The decimal separator of the user's regional settings; '.' when they
// name none.
char QvDecimalSeparator();
