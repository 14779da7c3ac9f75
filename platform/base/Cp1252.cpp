/*
 * Converts between Windows-1252 bytes and Unicode text in UTF-8, with one table of 32 entries
 * serving both directions. Towards UTF-8, a byte is looked up and its code point encoded. On the
 * way back, one code point at a time is decoded and the table is searched for its byte. Both
 * conversions back share that path and part over text with no place in the code page: one goes on,
 * the other gives up.
 */
#include "platform/base/Cp1252.h"

#include <utility>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest equal their byte.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence; a malformed byte stands for itself as Latin-1
// and, when asked, is reported through malformed.
char32_t NextCodePoint(std::string_view text, std::size_t& i, bool* malformed = nullptr)
{
    // The index moves past the lead byte before the checks, so a malformed sequence uses up one
    // byte and the callers' loops still advance.
    const auto lead = static_cast<unsigned char>(text[i++]);
    int extra = 0;
    char32_t cp = lead;
    auto bad = [&] {
        if (malformed)
            *malformed = true;
        return static_cast<char32_t>(lead);
    };
    if (lead < 0x80)
        return lead;
    // Bytes 0x80 to 0xBF can only continue a sequence, and none begins with 0xF8 or above.
    if (lead >= 0xF8 || lead < 0xC0)
        return bad();
    if (lead >= 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else {
        extra = 1;
        cp = lead & 0x1F;
    }
    if (i + static_cast<std::size_t>(extra) > text.size())
        return bad();
    for (int k = 0; k < extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80)
            return bad();
        // For E2 82 AC, cp goes from 0x02 to 0x82 to 0x20AC, the euro sign.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms and surrogates are no characters.
    static constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    // C0 80 would decode to 0, below the least value 0x80 for two bytes, and is refused.
    if (cp < kLeast[extra] || (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF)
        return bad();
    i += static_cast<std::size_t>(extra);
    return cp;
}

} // namespace

char32_t Cp1252ToCodePoint(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

int CodePointToCp1252(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == codePoint)
            return 0x80 + i;
    }
    // Zero is also the right answer for code point 0, so callers must check the code point to tell
    // the two apart.
    return 0;
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text)
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(ch)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        const int byte = CodePointToCp1252(cp);
        // A stray 0xE9 stays 0xE9, while a stray 0x93 becomes '?', since U+0093 is not in the
        // table.
        out += byte || cp == 0 ? static_cast<char>(byte) : '?';
    }
    return out;
}

bool Utf8ToCp1252Exact(std::string_view text, std::string& out)
{
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool malformed = false;
        const char32_t cp = NextCodePoint(text, i, &malformed);
        const int byte = CodePointToCp1252(cp);
        if (malformed || (byte == 0 && cp != 0))
            return false;
        converted += static_cast<char>(byte);
    }
    // The result is handed over after the last character has passed, which keeps out unchanged on
    // failure.
    out = std::move(converted);
    return true;
}
