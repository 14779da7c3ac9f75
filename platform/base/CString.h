// A string of Windows-1252 bytes with the class library's operations.
//
// Lengths, truncations, comparisons and sort orders are byte-wise, as in the
// documents and settings the suite exchanges; conversion to the screen's
// Unicode happens only inside the platform (Cp1252.h).
#pragma once

#include "platform/base/WinTypes.h"

#include <cstdarg>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCTSTR text);
    CString(LPCTSTR text, int length);
    CString(char ch, int repeat = 1);
    explicit CString(std::string text) : m_text(std::move(text)) {}
    explicit CString(std::string_view text) : m_text(text) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCTSTR text);
    CString& operator=(char ch);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    operator LPCTSTR() const { return m_text.c_str(); }
    LPCTSTR c_str() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    CString& operator+=(const CString& other);
    CString& operator+=(LPCTSTR text);
    CString& operator+=(char ch);

    // Comparisons: Compare is byte-wise (as unsigned bytes); CompareNoCase
    // folds the Windows-1252 letters, æ and Æ among them.
    int Compare(LPCTSTR other) const;
    int CompareNoCase(LPCTSTR other) const;
    int Collate(LPCTSTR other) const { return Compare(other); }

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR charSet) const;
    CString SpanExcluding(LPCTSTR charSet) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    int Replace(char oldCh, char newCh);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    void TrimLeft();
    void TrimLeft(char target);
    void TrimLeft(LPCTSTR targets);
    void TrimRight();
    void TrimRight(char target);
    void TrimRight(LPCTSTR targets);

    int Find(char ch) const { return Find(ch, 0); }
    int Find(char ch, int start) const;
    int Find(LPCTSTR sub) const { return Find(sub, 0); }
    int Find(LPCTSTR sub, int start) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCTSTR charSet) const;

    // printf-style formatting as the original runtime printed: exponents of
    // %e, %E, %g and %G have at least three digits ("1.80e+005").
    void Format(LPCTSTR format, ...);
    void FormatV(LPCTSTR format, va_list args);
    void Format(UINT formatId, ...);

    // Loads the text of a string-table id; false (and empty) when no table
    // holds it.
    bool LoadString(UINT id);

    // Direct access to the characters, for code that fills a buffer.
    LPTSTR GetBuffer(int minLength);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void FreeExtra() { m_text.shrink_to_fit(); }

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, LPCTSTR b);
    friend CString operator+(LPCTSTR a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

private:
    std::string m_text;
};

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCTSTR b);
bool operator==(LPCTSTR a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCTSTR b);
bool operator!=(LPCTSTR a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, LPCTSTR b);
bool operator>(const CString& a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);

// Windows-1252 letter case, for the comparisons and conversions above.
char Cp1252ToUpper(char ch);
char Cp1252ToLower(char ch);

// The class library's text helpers: "%1" in the text of an id replaced.
void AfxFormatString1(CString& out, UINT id, LPCTSTR arg1);
void AfxFormatString2(CString& out, UINT id, LPCTSTR arg1, LPCTSTR arg2);
// The same with the pattern given as text: "%1" to "%9" replaced.
CString AfxFormatStrings(LPCTSTR pattern, const LPCTSTR* args, int count);

// printf into a bounded buffer the way the original runtime formats,
// truncating (never overflowing) when the buffer is too small.
int VkaloFormatV(char* buffer, std::size_t size, LPCTSTR format, va_list args);
std::string VkaloFormatToString(LPCTSTR format, va_list args);
