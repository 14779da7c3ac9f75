/*
 * Gathers the characters of one line with their font slots and keeps the measures by which the
 * printer places it. The printer sets a font, appends characters, asks for the break position and
 * the starting x, draws the entries and then clears the line. Clearing drops only the characters;
 * width and height stay readable until the next character is added. Moving y down the page is left
 * to the printer.
 */
#include "framework/graphics/CQvTextColInfo.h"

#include "framework/graphics/CClientDCDrawing.h"
#include "framework/graphics/CQvFontData.h"

#include <cctype>

IMPLEMENT_DYNAMIC(CQvTextColInfo, CObject)

namespace {

// A letter or digit of Windows-1252 (the accented letters are letters).
bool IsLetterOrDigit(unsigned char ch)
{
    // The library test is kept to ASCII, as its answer above that depends on the C locale.
    if (ch < 0x80)
        return std::isalnum(ch) != 0;
    // 0xD7 and 0xF7 are the multiplication and division signs in the midst of the accented
    // letters.
    return (ch >= 0xC0 && ch != 0xD7 && ch != 0xF7) || ch == 0x8A || ch == 0x8C || ch == 0x8E || ch == 0x9A ||
           ch == 0x9C || ch == 0x9E || ch == 0x9F || ch == 0x83 || ch == 0xAA || ch == 0xB5 || ch == 0xBA;
}

} // namespace

CQvTextColInfo::CQvTextColInfo(int left, int width) : m_left(left), m_width(width)
{
    Reset();
}

CQvTextColInfo::CQvTextColInfo(const CQvTextColInfo& other)
    : CObject(),
      m_left(other.m_left),
      m_width(other.m_width),
      m_leftIndent(other.m_leftIndent),
      m_rightIndent(other.m_rightIndent),
      m_xOffset(other.m_xOffset),
      m_lineWidth(other.m_lineWidth),
      m_lineHeight(other.m_lineHeight),
      m_ascent(other.m_ascent),
      m_descent(other.m_descent),
      m_y(other.m_y),
      m_lineCount(other.m_lineCount),
      m_figureFlags(other.m_figureFlags),
      m_textRight(other.m_textRight),
      m_figureMoved(other.m_figureMoved),
      m_fresh(other.m_fresh),
      m_wrapMode(other.m_wrapMode),
      m_alignment(other.m_alignment),
      m_fontSlot(other.m_fontSlot),
      m_font(other.m_font)
{
    if (other.m_figure)
        m_figure = std::make_unique<CClientDCDrawing>(*other.m_figure);
    m_chars.Copy(other.m_chars);
}

CQvTextColInfo::CQvTextColInfo(const CQvTextColInfo& other, bool copyState)
    : m_left(other.m_left), m_width(other.m_width), m_leftIndent(other.m_leftIndent), m_rightIndent(other.m_rightIndent)
{
    Reset();
    if (!copyState)
        return;
    m_xOffset = other.m_xOffset;
    m_lineWidth = other.m_lineWidth;
    m_lineHeight = other.m_lineHeight;
    m_ascent = other.m_ascent;
    m_descent = other.m_descent;
    m_y = other.m_y;
    m_lineCount = other.m_lineCount;
    m_figureFlags = other.m_figureFlags;
    m_textRight = other.m_textRight;
    m_figureMoved = other.m_figureMoved;
    m_fresh = other.m_fresh;
    m_wrapMode = other.m_wrapMode;
    m_alignment = other.m_alignment;
    m_fontSlot = other.m_fontSlot;
    m_font = other.m_font;
}

CQvTextColInfo::~CQvTextColInfo() = default;

// Geometry, indents and the characters stay as they are; ClearLine drops the characters.
void CQvTextColInfo::Reset()
{
    m_fresh = true;
    m_xOffset = m_lineWidth = m_lineHeight = m_ascent = m_descent = 0;
    m_y = m_lineCount = m_figureFlags = m_textRight = m_figureMoved = 0;
    m_wrapMode = m_alignment = m_fontSlot = 0;
    m_font = nullptr;
    m_figure.reset();
}

void CQvTextColInfo::SetFigure(std::unique_ptr<CClientDCDrawing> figure)
{
    m_figure = std::move(figure);
}

std::unique_ptr<CClientDCDrawing> CQvTextColInfo::ReleaseFigure()
{
    // The move leaves the column without a figure, so Figure() returns null from here on.
    return std::move(m_figure);
}

void CQvTextColInfo::AddChar(unsigned char ch, int width, bool newMetrics)
{
    if (m_chars.GetSize() == 0) {
        m_lineWidth = 0;
        if (m_fresh || newMetrics) {
            m_lineHeight = m_ascent = m_descent = 0;
            m_fresh = false;
        }
    }
    m_chars.Add(static_cast<WORD>((m_fontSlot << 8) | ch));
    m_lineWidth += width;
    UpdateMetrics();
}

void CQvTextColInfo::UpdateMetrics()
{
    if (!m_font)
        return;
    // Both parts grow separately: fonts of 30 + 10 and 24 + 12 on one line make it 42 high, more
    // than either alone.
    m_ascent = std::max(m_ascent, m_font->AscentPart());
    m_descent = std::max(m_descent, static_cast<int>(m_font->GetMetrics().tmDescent));
    m_lineHeight = m_ascent + m_descent;
}

int CQvTextColInfo::BreakPosition() const
{
    const int length = LineLength();
    if (m_wrapMode != 2 || length == 0)
        return length;
    // In "one two" the space at 3 gives 4: the space stays on the old line and "two" moves on. A
    // single long word is broken at its end, as without word wrap.
    for (int i = length - 1; i >= 0; --i) {
        if (!IsLetterOrDigit(static_cast<unsigned char>(m_chars[i] & 0xFF)))
            return i == length - 1 ? length : i + 1;
    }
    return length;
}

void CQvTextColInfo::TakeTail(int index, CWordArray& out) const
{
    out.RemoveAll();
    if (index == 0 || index >= LineLength())
        return;
    for (int i = index; i < LineLength(); ++i)
        out.Add(m_chars[i]);
}

int CQvTextColInfo::LineX() const
{
    switch (m_alignment) {
    case 1:
        return m_left + m_width - m_lineWidth - m_rightIndent;
    case 2:
        return m_left + m_leftIndent + (m_width - m_lineWidth - m_rightIndent - m_leftIndent) / 2;
    default:
        return m_left + m_xOffset + m_leftIndent;
    }
}
