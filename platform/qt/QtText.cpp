/*
 * Converts text between Windows-1252 bytes and Qt's Unicode strings, one character at a time
 * through the code page functions. Towards bytes there are two ways: one puts a question mark for
 * what does not fit, the other refuses the whole text.
 */
#include "platform/qt/QtText.h"

#include "platform/base/Cp1252.h"

#include <QList>

namespace vkalo::qt {

// A null pointer gives an empty string.
QString ToQString(const char* text)
{
    QString out;
    for (const char* p = text ? text : ""; *p; ++p)
        out += QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(*p))));
    return out;
}

CString FromQString(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // Whole code points are read, so a character outside the basic plane becomes one question mark
    // and not two.
    for (const char32_t cp : text.toUcs4()) {
        const int byte = CodePointToCp1252(cp);
        out += byte || cp == 0 ? static_cast<char>(byte) : '?';
    }
    return CString(std::move(out));
}

bool FromQStringExact(const QString& text, CString& out)
{
    std::string converted;
    converted.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t cp : text.toUcs4()) {
        const int byte = CodePointToCp1252(cp);
        // A byte of 0 means no match, except for the null character itself.
        if (byte == 0 && cp != 0)
            return false;
        converted += static_cast<char>(byte);
    }
    out = CString(std::move(converted));
    return true;
}

} // namespace vkalo::qt
