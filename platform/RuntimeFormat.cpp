// printf as the original C runtime printed it. The one difference from the
// C library that the suite's texts show is the exponent: it has at least three
// digits ("1.50E-004"). Integer conversions with the 'l' modifier take a
// 32-bit value, as long is 32 bits wide there.
#include "platform/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// One conversion taken apart. Width and precision are -1 when absent, which keeps an explicit
// precision of 0 distinct from none.
struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    enum class Size { Default, Char, Short, Long64, SizeT } size = Size::Default;
    char conversion = 0;
};

// Parses one conversion after its '%'; returns the position after it.
const char* ParseSpec(const char* p, Spec& spec, va_list& args)
{
    // Flags are read first, so the 0 of "%08d" becomes a flag and the width is 8.
    while (*p && std::strchr("-+ #0", *p))
        spec.flags += *p++;
    if (*p == '*') {
        spec.width = va_arg(args, int);
        // A negative width from the arguments means left-aligned: -6 becomes the flag '-' and
        // width 6.
        if (spec.width < 0) {
            spec.flags += '-';
            spec.width = -spec.width;
        }
        ++p;
    } else {
        // The first digit replaces the -1: for "12" the width is 1, then 1 * 10 + 2 = 12.
        while (std::isdigit(static_cast<unsigned char>(*p)))
            spec.width = (spec.width < 0 ? 0 : spec.width * 10) + (*p++ - '0');
    }
    if (*p == '.') {
        ++p;
        // A point without digits means precision 0. A negative precision from '*' stays negative,
        // and SubFormat then leaves it out.
        spec.precision = 0;
        if (*p == '*') {
            spec.precision = va_arg(args, int);
            ++p;
        } else {
            while (std::isdigit(static_cast<unsigned char>(*p)))
                spec.precision = spec.precision * 10 + (*p++ - '0');
        }
    }
    // The longer modifiers are tested before the single letters, so "ll" is not taken for 'l' and
    // "hh" not for 'h'. "I32" leaves the size at Default, as an int already has 32 bits.
    if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
        spec.size = Spec::Size::Long64;
        p += 3;
    } else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') {
        p += 3;
    } else if (p[0] == 'h' && p[1] == 'h') {
        spec.size = Spec::Size::Char;
        p += 2;
    } else if (p[0] == 'l' && p[1] == 'l') {
        spec.size = Spec::Size::Long64;
        p += 2;
    } else if (*p == 'h') {
        spec.size = Spec::Size::Short;
        ++p;
    } else if (*p == 'l' || *p == 'L' || *p == 'w') {
        ++p; // long and long double have the widths of int and double there
    } else if (*p == 'z' || *p == 't' || *p == 'j') {
        spec.size = Spec::Size::SizeT;
        ++p;
    }
    // At the end of the text the pointer stays on the closing zero, so the caller's loop stops
    // there.
    spec.conversion = *p ? *p++ : 0;
    return p;
}

// Formats through the C library in two passes, the first only to measure. The measuring pass uses
// up its argument list, so it works on a copy.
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
        // The library also writes a closing zero, which needs one more character; the second
        // resize removes it.
        out.resize(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(static_cast<std::size_t>(needed));
    }
    va_end(args);
    return out;
}

// Rebuilds the format of one conversion with the length modifier the C library expects: "%-8I64d"
// comes out as "%-8lld".
std::string SubFormat(const Spec& spec, bool withWidth, const char* length)
{
    std::string f = "%" + spec.flags;
    if (withWidth && spec.width >= 0)
        f += std::to_string(spec.width);
    if (spec.precision >= 0)
        f += "." + std::to_string(spec.precision);
    f += length;
    f += spec.conversion;
    return f;
}

// Widens the exponent of a %e or %g result to three digits.
void WidenExponent(std::string& text)
{
    // In "1.50E-04" the E is at 4 and the digits start at 6; two digits are there, so one zero is
    // put in at 6, giving "1.50E-004". Text without an exponent, such as "inf", is left alone.
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos || e + 2 > text.size())
        return;
    const std::size_t digits = e + 2; // after 'e' and its sign
    const std::size_t count = text.size() - digits;
    if (count < 3)
        text.insert(digits, 3 - count, '0');
}

// Fills up to the width as printf would, with '-' taking precedence over '0'.
void Pad(std::string& text, const Spec& spec)
{
    if (spec.width < 0 || static_cast<int>(text.size()) >= spec.width)
        return;
    const std::size_t fill = static_cast<std::size_t>(spec.width) - text.size();
    if (spec.flags.find('-') != std::string::npos) {
        text.append(fill, ' ');
    } else if (spec.flags.find('0') != std::string::npos && !text.empty()
               && std::isdigit(static_cast<unsigned char>(text.back()))) {
        // Zeros go after the sign: "-1.5E-004" at width 10 becomes "-01.5E-004". Text not ending
        // in a digit, such as "inf", gets blanks instead.
        const std::size_t signs = (text[0] == '-' || text[0] == '+' || text[0] == ' ') ? 1 : 0;
        text.insert(signs, fill, '0');
    } else {
        text.insert(0, fill, ' ');
    }
}

// The width must count the widened exponent, so the C library formats without width, '-' and '0',
// and Pad applies them from the original spec last.
std::string FormatFloating(const Spec& spec, double value)
{
    Spec bare = spec;
    bare.flags.erase(std::remove(bare.flags.begin(), bare.flags.end(), '-'), bare.flags.end());
    bare.flags.erase(std::remove(bare.flags.begin(), bare.flags.end(), '0'), bare.flags.end());
    std::string text = CFormat(SubFormat(bare, false, "").c_str(), value);
    WidenExponent(text);
    Pad(text, spec);
    return text;
}

// Takes the arguments of one conversion from the caller's list. The list is passed by reference
// because each conversion must go on where the one before stopped, and the type read must match
// the size modifier.
std::string FormatOne(const Spec& spec, va_list& args)
{
    switch (spec.conversion) {
    case 'd':
    case 'i':
        switch (spec.size) {
        case Spec::Size::Long64: return CFormat(SubFormat(spec, true, "ll").c_str(), va_arg(args, long long));
        case Spec::Size::SizeT: return CFormat(SubFormat(spec, true, "zd").c_str(), va_arg(args, std::ptrdiff_t));
        // Short and char arguments arrive promoted to int and are cut back first: 70000 with "%hd"
        // prints 4464.
        case Spec::Size::Short: return CFormat(SubFormat(spec, true, "").c_str(), static_cast<short>(va_arg(args, int)));
        case Spec::Size::Char: return CFormat(SubFormat(spec, true, "").c_str(), static_cast<signed char>(va_arg(args, int)));
        default: return CFormat(SubFormat(spec, true, "").c_str(), va_arg(args, int));
        }
    case 'u':
    case 'x':
    case 'X':
    case 'o':
        switch (spec.size) {
        case Spec::Size::Long64: return CFormat(SubFormat(spec, true, "ll").c_str(), va_arg(args, unsigned long long));
        case Spec::Size::SizeT: return CFormat(SubFormat(spec, true, "z").c_str(), va_arg(args, std::size_t));
        case Spec::Size::Short: return CFormat(SubFormat(spec, true, "").c_str(), static_cast<unsigned short>(va_arg(args, unsigned)));
        case Spec::Size::Char: return CFormat(SubFormat(spec, true, "").c_str(), static_cast<unsigned char>(va_arg(args, unsigned)));
        default: return CFormat(SubFormat(spec, true, "").c_str(), va_arg(args, unsigned));
        }
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        return FormatFloating(spec, va_arg(args, double));
    // These have no decimal exponent to widen, so the C library can apply the width itself.
    case 'f':
    case 'F':
    case 'a':
    case 'A':
        return CFormat(SubFormat(spec, true, "").c_str(), va_arg(args, double));
    case 'c':
        return CFormat(SubFormat(spec, true, "").c_str(), va_arg(args, int));
    case 's': {
        const char* text = va_arg(args, const char*);
        return CFormat(SubFormat(spec, true, "").c_str(), text ? text : "(null)");
    }
    case 'p':
        return CFormat(SubFormat(spec, true, "").c_str(), va_arg(args, void*));
    // The pointer is still taken from the list, so that later conversions read their own
    // arguments.
    case 'n':
        (void)va_arg(args, int*); // writing through a pointer from a format is never done
        return {};
    case '%':
        return "%";
    // An unknown letter, or a text ending inside a conversion, prints nothing and takes no value
    // from the list.
    default:
        return {};
    }
}

} // namespace

// Copies plain characters and passes each conversion through ParseSpec and FormatOne, which share
// one argument list. It works on a copy, so the caller's list is not advanced. A null format gives
// an empty string.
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
        Spec spec;
        p = ParseSpec(p + 1, spec, ap);
        out += FormatOne(spec, ap);
    }
    va_end(ap);
    return out;
}

int VkaloFormatV(char* buffer, std::size_t size, LPCTSTR format, va_list args)
{
    if (!buffer || size == 0)
        return 0;
    const std::string text = VkaloFormatToString(format, args);
    // Cuts the text to leave room for the closing zero, and answers the count stored rather than
    // the full length: "abcdef" with size 4 stores "abc" and answers 3.
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
