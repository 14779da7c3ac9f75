// printf as the original C runtime printed it. The differences from the C
// library that the suite's texts show: the exponent has at least three
// digits ("1.50E-004"), and a value exactly half-way between two results
// rounds away from zero (2.25 with one decimal is "2.3", where the C library
// gives the even "2.2"). Integer conversions with the 'l' modifier take a
// 32-bit value, as long is 32 bits wide there.
#include "platform/base/CString.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Conversion {
    std::string flags;
    int width = -1;
    int precision = -1;
    enum class Size { Default, Char, Short, Long64, SizeT } size = Size::Default;
    char conversion = 0;
};

// Parses one conversion after its '%'; returns the position after it.
const char* ParseConversion(const char* p, Conversion& conv, va_list& args)
{
    while (*p && std::strchr("-+ #0", *p))
        conv.flags += *p++;
    if (*p == '*') {
        conv.width = va_arg(args, int);
        if (conv.width < 0) {
            conv.flags += '-';
            conv.width = -conv.width;
        }
        ++p;
    } else {
        while (std::isdigit(static_cast<unsigned char>(*p)))
            conv.width = (conv.width < 0 ? 0 : conv.width * 10) + (*p++ - '0');
    }
    if (*p == '.') {
        ++p;
        conv.precision = 0;
        if (*p == '*') {
            conv.precision = va_arg(args, int);
            ++p;
        } else {
            while (std::isdigit(static_cast<unsigned char>(*p)))
                conv.precision = conv.precision * 10 + (*p++ - '0');
        }
    }
    if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
        conv.size = Conversion::Size::Long64;
        p += 3;
    } else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') {
        p += 3;
    } else if (p[0] == 'h' && p[1] == 'h') {
        conv.size = Conversion::Size::Char;
        p += 2;
    } else if (p[0] == 'l' && p[1] == 'l') {
        conv.size = Conversion::Size::Long64;
        p += 2;
    } else if (*p == 'h') {
        conv.size = Conversion::Size::Short;
        ++p;
    } else if (*p == 'l' || *p == 'L' || *p == 'w') {
        ++p; // long and long double have the widths of int and double there
    } else if (*p == 'z' || *p == 't' || *p == 'j') {
        conv.size = Conversion::Size::SizeT;
        ++p;
    }
    conv.conversion = *p ? *p++ : 0;
    return p;
}

std::string CFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (needed > 0) {
        out.resize(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<std::size_t>(needed));
    }
    va_end(args);
    return out;
}

std::string SubFormat(const Conversion& conv, bool withWidth, const char* length)
{
    std::string f = "%" + conv.flags;
    if (withWidth && conv.width >= 0)
        f += std::to_string(conv.width);
    if (conv.precision >= 0)
        f += "." + std::to_string(conv.precision);
    f += length;
    f += conv.conversion;
    return f;
}

// Widens the exponent of a %e or %g result to three digits.
void WidenExponent(std::string& text)
{
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos || e + 2 > text.size())
        return;
    const std::size_t digits = e + 2; // after 'e' and its sign
    const std::size_t count = text.size() - digits;
    if (count < 3)
        text.insert(digits, 3 - count, '0');
}

void Pad(std::string& text, const Conversion& conv)
{
    if (conv.width < 0 || static_cast<int>(text.size()) >= conv.width)
        return;
    const std::size_t fill = static_cast<std::size_t>(conv.width) - text.size();
    if (conv.flags.find('-') != std::string::npos) {
        text.append(fill, ' ');
    } else if (conv.flags.find('0') != std::string::npos && !text.empty()
               && std::isdigit(static_cast<unsigned char>(text.back()))) {
        const std::size_t signs = (text[0] == '-' || text[0] == '+' || text[0] == ' ') ? 1 : 0;
        text.insert(signs, fill, '0');
    } else {
        text.insert(0, fill, ' ');
    }
}

// Whether the value lies exactly half-way between the two results of the
// conversion: its exact decimal digits (a double has at most 767 significant
// ones) go on after the last digit shown as a 5 and zeros only.
bool IsExactTie(const Conversion& conv, double value)
{
    const int precision = conv.precision < 0 ? 6 : conv.precision;
    std::string digits;
    std::size_t last = 0; // digits shown after the first significant one, or after the point
    if (conv.conversion == 'f' || conv.conversion == 'F') {
        digits = CFormat("%.1100f", std::fabs(value));
        last = digits.find('.') + static_cast<std::size_t>(precision);
    } else {
        // %e shows precision digits after the first; %g precision digits in all.
        const int shown = (conv.conversion == 'g' || conv.conversion == 'G') ? std::max(precision, 1) - 1 : precision;
        digits = CFormat("%.800e", std::fabs(value));
        digits.resize(digits.find('e'));
        last = 1 + static_cast<std::size_t>(shown); // "d." before the decimals
    }
    if (last + 1 >= digits.size() || digits[last + 1] != '5')
        return false;
    return digits.find_first_not_of('0', last + 2) == std::string::npos;
}

// The value that the C library rounds as the original runtime rounded this
// one: at an exact tie the next double away from zero, which lies between
// the tie and the next result and so rounds away from zero.
double TiesAwayFromZero(const Conversion& conv, double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    const double next = std::nextafter(value, value > 0 ? HUGE_VAL : -HUGE_VAL);
    const std::string format = SubFormat(conv, false, "");
    if (CFormat(format.c_str(), value) == CFormat(format.c_str(), next))
        return value; // no result lies between them: no tie to settle
    return IsExactTie(conv, value) ? next : value;
}

std::string FormatFloating(const Conversion& conv, double value)
{
    value = TiesAwayFromZero(conv, value);
    Conversion bare = conv;
    bare.flags.erase(std::remove(bare.flags.begin(), bare.flags.end(), '-'), bare.flags.end());
    bare.flags.erase(std::remove(bare.flags.begin(), bare.flags.end(), '0'), bare.flags.end());
    std::string text = CFormat(SubFormat(bare, false, "").c_str(), value);
    WidenExponent(text);
    Pad(text, conv);
    return text;
}

std::string FormatOne(const Conversion& conv, va_list& args)
{
    switch (conv.conversion) {
    case 'd':
    case 'i':
        switch (conv.size) {
        case Conversion::Size::Long64: return CFormat(SubFormat(conv, true, "ll").c_str(), va_arg(args, long long));
        case Conversion::Size::SizeT: return CFormat(SubFormat(conv, true, "zd").c_str(), va_arg(args, std::ptrdiff_t));
        case Conversion::Size::Short: return CFormat(SubFormat(conv, true, "").c_str(), static_cast<short>(va_arg(args, int)));
        case Conversion::Size::Char: return CFormat(SubFormat(conv, true, "").c_str(), static_cast<signed char>(va_arg(args, int)));
        default: return CFormat(SubFormat(conv, true, "").c_str(), va_arg(args, int));
        }
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        switch (conv.size) {
        case Conversion::Size::Long64: return CFormat(SubFormat(conv, true, "ll").c_str(), va_arg(args, unsigned long long));
        case Conversion::Size::SizeT: return CFormat(SubFormat(conv, true, "z").c_str(), va_arg(args, std::size_t));
        case Conversion::Size::Short: return CFormat(SubFormat(conv, true, "").c_str(), static_cast<unsigned short>(va_arg(args, unsigned)));
        case Conversion::Size::Char: return CFormat(SubFormat(conv, true, "").c_str(), static_cast<unsigned char>(va_arg(args, unsigned)));
        default: return CFormat(SubFormat(conv, true, "").c_str(), va_arg(args, unsigned));
        }
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        return FormatFloating(conv, va_arg(args, double));
    case 'f':
    case 'F':
        return CFormat(SubFormat(conv, true, "").c_str(), TiesAwayFromZero(conv, va_arg(args, double)));
    case 'a':
    case 'A':
        return CFormat(SubFormat(conv, true, "").c_str(), va_arg(args, double));
    case 'c':
        return CFormat(SubFormat(conv, true, "").c_str(), va_arg(args, int));
    case 's': {
        const char* text = va_arg(args, const char*);
        return CFormat(SubFormat(conv, true, "").c_str(), text ? text : "(null)");
    }
    case 'p':
        return CFormat(SubFormat(conv, true, "").c_str(), va_arg(args, void*));
    case 'n':
        (void)va_arg(args, int*); // writing through a pointer from a format is never done
        return {};
    case '%':
        return "%";
    default:
        return {};
    }
}

} // namespace

std::string VkaloFormatToString(LPCTSTR format, va_list args)
{
    std::string out;
    va_list ap;
    va_copy(ap, args);
    for (const char* p = format ? format : ""; *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        Conversion conv;
        p = ParseConversion(p + 1, conv, ap);
        out += FormatOne(conv, ap);
    }
    va_end(ap);
    return out;
}

int VkaloFormatV(char* buffer, std::size_t size, LPCTSTR format, va_list args)
{
    if (!buffer || size == 0)
        return 0;
    const std::string text = VkaloFormatToString(format, args);
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
