/*
 * Decides, one typed character at a time, whether an edit may take it. CheckCharClass sorts the
 * character into control, digit, letter or other and tests the matching class bit. The number
 * checks go by the character's place in the text instead, and CheckFloatChar hands what follows an
 * exponent mark to CheckSignedNumberChar. They judge a keystroke, not whether the text is a
 * finished number.
 */
#include "framework/ui/QvCharFilters.h"

#include "framework/model/CQvCountrySettings.h"

#include <cstring>

namespace {

bool StartsWithSign(LPCTSTR text)
{
    return text && (text[0] == '-' || text[0] == '+');
}

bool IsSign(UINT ch)
{
    return ch == '-' || ch == '+';
}

} // namespace

bool IsControlChar(UINT ch)
{
    return static_cast<unsigned char>(ch) < 32;
}

bool IsLetterChar(UINT ch)
{
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    switch (c) {
    case 0x83: // f with hook
    case 0x8A: // S with caron
    case 0x8C: // OE
    case 0x8E: // Z with caron
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F: // Y with diaeresis
    case 0xAA: // feminine ordinal
    case 0xB5: // micro
    case 0xBA: // masculine ordinal
        return true;
    default:
        break;
    }
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented
    // letters.
    return (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool IsDigitChar(UINT ch)
{
    const unsigned char c = static_cast<unsigned char>(ch);
    return c >= '0' && c <= '9';
}

bool CheckCharClass(UINT ch, int classes)
{
    // Tested first, as a code such as Backspace (8) would otherwise count as one of the others and
    // need 0x04.
    if (IsControlChar(ch))
        return (classes & QV_CHARS_ALL) != 0;
    if (IsDigitChar(ch))
        return (classes & QV_CHARS_DIGITS) != 0;
    if (IsLetterChar(ch))
        return (classes & QV_CHARS_LETTERS) != 0;
    return (classes & QV_CHARS_OTHERS) != 0;
}

bool CheckSignedNumberChar(UINT ch, int caret, LPCTSTR text)
{
    if (IsDigitChar(ch))
        return !(caret == 0 && StartsWithSign(text));
    if (IsSign(ch))
        return caret == 0 && !StartsWithSign(text);
    return false;
}

bool CheckFloatChar(UINT ch, int caret, LPCTSTR text, char decimalSeparator)
{
    const char* safe = text ? text : "";
    const char* mark = std::strchr(safe, 'e');
    if (!mark)
        mark = std::strchr(safe, 'E');
    if (mark) {
        const int markAt = static_cast<int>(mark - safe);
        // In "1.5e-3" the mark is at 3, so caret 5 is checked as caret 1 in "-3". A caret right
        // before the mark still follows the rules for the mantissa.
        if (caret > markAt)
            return CheckSignedNumberChar(ch, caret - markAt - 1, mark + 1);
        if (ch == 'e' || ch == 'E')
            return false;
    }
    if (IsDigitChar(ch))
        return caret > 0 || !StartsWithSign(safe);
    if (IsSign(ch))
        return caret == 0 && !StartsWithSign(safe);
    if (static_cast<char>(ch) == decimalSeparator) {
        if (std::strchr(safe, decimalSeparator))
            return false;
        return caret > 0 || !StartsWithSign(safe);
    }
    if (ch == 'e' || ch == 'E') {
        // Not before a decimal separator.
        const char* separator = std::strchr(safe, decimalSeparator);
        return !(separator && separator - safe >= caret);
    }
    return false;
}

char QvDecimalSeparator()
{
    const char separator = CQvCountrySettings::Instance().GetDecimalSeparator();
    // A zero would match the text's terminator in the strchr searches of CheckFloatChar.
    return separator ? separator : '.';
}
