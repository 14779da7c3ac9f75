/*
 * Implements the string operations on one std::string member, m_text, which holds one byte for
 * each character. Null text pointers are read as empty text, and positions are either clamped or
 * answered with a neutral result, so most calls need no check beforehand. Searches turn the
 * library's npos into -1. Formatting and string-table patterns build their result apart and assign
 * it last. Code that writes through GetBuffer must call ReleaseBuffer afterwards to bring the
 * length back in step with the text.
 */
#include "platform/base/CString.h"

#include "platform/base/StringTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool IsSpace(char ch)
{
    // Compared byte by byte, with no locale involved: bytes from 0x80 up, such as the no-break
    // space 0xA0, do not count as space.
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

int ClampIndex(int value, int length)
{
    return std::clamp(value, 0, length);
}

} // namespace

char Cp1252ToUpper(char ch)
{
    // Plain char may be signed, and then 0xE6 would be negative and miss the ranges below; the
    // unsigned value avoids that.
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 32);
    // Upper and lower case lie 32 apart here: æ (0xE6) becomes Æ (0xC6). 0xF7 is the division sign
    // and must stay, as must its counterpart 0xD7, the multiplication sign, in Cp1252ToLower.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<char>(c - 32);
    // These letters lie outside the regular block and have no common distance to their capitals,
    // so each pair is listed.
    switch (c) {
    case 0x9A: return static_cast<char>(0x8A); // š
    case 0x9C: return static_cast<char>(0x8C); // œ
    case 0x9E: return static_cast<char>(0x8E); // ž
    case 0xFF: return static_cast<char>(0x9F); // ÿ
    default: return ch;
    }
}

char Cp1252ToLower(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c + 32);
    // Stops at 0xDE because 0xDF is ß, already a small letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<char>(c + 32);
    switch (c) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return ch;
    }
}

CString::CString(LPCTSTR text) : m_text(text ? text : "") {}

CString::CString(LPCTSTR text, int length)
{
    // Copies exactly length bytes, zeros included, so the caller must have that many readable.
    if (text && length > 0)
        m_text.assign(text, static_cast<std::size_t>(length));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<std::size_t>(repeat), ch);
}

CString& CString::operator=(LPCTSTR text)
{
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator=(char ch)
{
    m_text.assign(1, ch);
    return *this;
}

char CString::GetAt(int index) const
{
    // The position just after the last character also answers zero, so a loop that reads until
    // zero ends properly.
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_text[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    // Overwrites existing characters only; the string never grows here.
    if (index >= 0 && index < GetLength())
        m_text[static_cast<std::size_t>(index)] = ch;
}

CString& CString::operator+=(const CString& other)
{
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(LPCTSTR text)
{
    if (text)
        m_text += text;
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_text += ch;
    return *this;
}

int CString::Compare(LPCTSTR other) const
{
    // Stops at the first zero byte and brings the result to -1, 0 or 1, whatever size strcmp
    // returns.
    const int result = std::strcmp(m_text.c_str(), other ? other : "");
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int CString::CompareNoCase(LPCTSTR other) const
{
    const char* a = m_text.c_str();
    const char* b = other ? other : "";
    for (;; ++a, ++b) {
        // Both sides are folded to small letters, which also decides the order: "Z" sorts before
        // "_" in Compare (0x5A, 0x5F) but after it here (0x7A, 0x5F).
        const auto ca = static_cast<unsigned char>(Cp1252ToLower(*a));
        const auto cb = static_cast<unsigned char>(Cp1252ToLower(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // The bytes are equal at this point, so one zero means both strings have ended. A shorter
        // string left earlier, its zero being the smaller byte.
        if (ca == 0)
            return 0;
    }
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // The start is clamped first because the room left for count depends on it. For "abcdef",
    // Mid(4, 10) gives "ef"; a negative start becomes 0 without shortening count.
    first = ClampIndex(first, GetLength());
    count = ClampIndex(count, GetLength() - first);
    return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    // Clamped before the subtraction, so the start passed to Mid cannot be negative.
    count = ClampIndex(count, GetLength());
    return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(LPCTSTR charSet) const
{
    // A null set matches nothing and gives an empty result; in SpanExcluding a null set stops
    // nothing and gives the text up to its first zero.
    const std::size_t n = std::strspn(m_text.c_str(), charSet ? charSet : "");
    return Left(static_cast<int>(n));
}

CString CString::SpanExcluding(LPCTSTR charSet) const
{
    const std::size_t n = std::strcspn(m_text.c_str(), charSet ? charSet : "");
    return Left(static_cast<int>(n));
}

void CString::MakeUpper()
{
    for (char& ch : m_text)
        ch = Cp1252ToUpper(ch);
}

void CString::MakeLower()
{
    for (char& ch : m_text)
        ch = Cp1252ToLower(ch);
}

void CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& ch : m_text) {
        if (ch == oldCh) {
            ch = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText)
{
    const std::string from = oldText ? oldText : "";
    const std::string to = newText ? newText : "";
    // Empty text would be found at every position without moving pos on, and the loop would not
    // end.
    if (from.empty())
        return 0;
    int count = 0;
    std::string result;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = m_text.find(from, pos);
        if (hit == std::string::npos)
            break;
        result.append(m_text, pos, hit - pos);
        result += to;
        // Goes on behind the match and never searches inserted text, so replacing "a" by "aa"
        // ends. "aaa" with "aa" replaced by "b" becomes "ba", one hit.
        pos = hit + from.size();
        ++count;
    }
    // Copies what follows the last hit, or the whole string when there was none.
    result.append(m_text, pos, std::string::npos);
    m_text = std::move(result);
    return count;
}

int CString::Remove(char ch)
{
    const auto before = m_text.size();
    // std::remove only moves the kept characters forward; erase then cuts off the leftover tail.
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, char ch)
{
    // A negative index inserts at the front, one past the end appends.
    index = ClampIndex(index, GetLength());
    m_text.insert(static_cast<std::size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text)
{
    index = ClampIndex(index, GetLength());
    m_text.insert(static_cast<std::size_t>(index), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // Unlike Insert, an index out of range changes nothing. Too large a count is cut to the rest:
    // Delete(4, 10) on "abcdef" leaves "abcd".
    if (index >= 0 && index < GetLength() && count > 0) {
        count = std::min(count, GetLength() - index);
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    }
    return GetLength();
}

void CString::TrimLeft()
{
    std::size_t n = 0;
    while (n < m_text.size() && IsSpace(m_text[n]))
        ++n;
    m_text.erase(0, n);
}

void CString::TrimLeft(char target)
{
    std::size_t n = 0;
    while (n < m_text.size() && m_text[n] == target)
        ++n;
    m_text.erase(0, n);
}

void CString::TrimLeft(LPCTSTR targets)
{
    const std::size_t n = m_text.find_first_not_of(targets ? targets : "");
    // npos means that nothing but targets was found, so everything goes.
    m_text.erase(0, n == std::string::npos ? m_text.size() : n);
}

void CString::TrimRight()
{
    while (!m_text.empty() && IsSpace(m_text.back()))
        m_text.pop_back();
}

void CString::TrimRight(char target)
{
    while (!m_text.empty() && m_text.back() == target)
        m_text.pop_back();
}

void CString::TrimRight(LPCTSTR targets)
{
    const std::size_t n = m_text.find_last_not_of(targets ? targets : "");
    // Keeps the text through the last character that is no target: "ab--" trimmed of "-" finds
    // position 1 and erases from 2.
    m_text.erase(n == std::string::npos ? 0 : n + 1);
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const std::size_t hit = m_text.find(ch, static_cast<std::size_t>(start));
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::Find(LPCTSTR sub, int start) const
{
    // Start may equal the length, unlike in the search for a character, so empty text is found at
    // the very end.
    if (start < 0 || start > GetLength())
        return -1;
    const std::size_t hit = m_text.find(sub ? sub : "", static_cast<std::size_t>(start));
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::ReverseFind(char ch) const
{
    const std::size_t hit = m_text.rfind(ch);
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

int CString::FindOneOf(LPCTSTR charSet) const
{
    const std::size_t hit = m_text.find_first_of(charSet ? charSet : "");
    return hit == std::string::npos ? -1 : static_cast<int>(hit);
}

void CString::Format(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(LPCTSTR format, va_list args)
{
    // The text is complete before m_text is replaced, so an argument may point into this same
    // string.
    m_text = VkaloFormatToString(format, args);
}

void CString::Format(UINT formatId, ...)
{
    CString format;
    format.LoadString(formatId);
    va_list args;
    va_start(args, formatId);
    FormatV(format, args);
    va_end(args);
}

bool CString::LoadString(UINT id)
{
    return AfxLoadString(id, *this);
}

LPTSTR CString::GetBuffer(int minLength)
{
    // Raises the length itself, filling with zeros, so GetLength counts the padding until
    // ReleaseBuffer is called. The pointer holds only until the string changes next.
    if (minLength > GetLength())
        m_text.resize(static_cast<std::size_t>(minLength));
    return m_text.data();
}

LPTSTR CString::GetBufferSetLength(int length)
{
    m_text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means the text ends at its first zero; after GetBuffer(100) and writing
    // "abc" the length becomes 3.
    if (newLength < 0)
        newLength = static_cast<int>(std::strlen(m_text.c_str()));
    // Can only shorten: a length beyond the buffer is cut to it.
    m_text.resize(static_cast<std::size_t>(std::min(newLength, GetLength())));
}

CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
CString operator+(const CString& a, LPCTSTR b) { return CString(a.m_text + (b ? b : "")); }
CString operator+(LPCTSTR a, const CString& b) { return CString((a ? a : "") + b.m_text); }
CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
CString operator+(char a, const CString& b) { return CString(a + b.m_text); }

// Compares all stored bytes, even those after an embedded zero; the overloads that go through
// Compare stop at the first zero.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
bool operator==(LPCTSTR a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, LPCTSTR b) { return !(a == b); }
bool operator!=(LPCTSTR a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
bool operator<(const CString& a, LPCTSTR b) { return a.Compare(b) < 0; }
bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

CString AfxFormatStrings(LPCTSTR pattern, const LPCTSTR* args, int count)
{
    CString result;
    for (const char* p = pattern ? pattern : ""; *p; ++p) {
        // Only one digit is read, so "%12" is the first argument followed by "2".
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') {
            const int index = p[1] - '1';
            // A number without an argument stays in the text as written: "%3" with two arguments
            // remains "%3".
            if (index < count) {
                result += args[index];
                // Skips the percent sign; the loop's own step skips the digit. Inserted text is
                // not searched for further marks.
                ++p;
                continue;
            }
        }
        result += *p;
    }
    return result;
}

void AfxFormatString1(CString& out, UINT id, LPCTSTR arg1)
{
    CString pattern;
    pattern.LoadString(id);
    // Assigned last, so arg1 may point into out.
    out = AfxFormatStrings(pattern, &arg1, 1);
}

void AfxFormatString2(CString& out, UINT id, LPCTSTR arg1, LPCTSTR arg2)
{
    CString pattern;
    pattern.LoadString(id);
    const LPCTSTR args[] = {arg1, arg2};
    out = AfxFormatStrings(pattern, args, 2);
}
