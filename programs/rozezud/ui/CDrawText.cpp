/*
 * Writes table texts line by line down a page whose y grows upward, so each step to the next line
 * subtracts from y. Draw picks the layout by mode, DrawBlock cuts a text into lines with NextLine,
 * and the two line routines draw them and leave the next position in m_dNextY. Drawn lines also
 * move m_dX and m_dY, so SetContent sets the start position for a new pass.
 */
#include "programs/rozezud/ui/CDrawText.h"
#include "programs/rozezud/ui/DeviceUnits.h"

#include <cstdlib>

CDrawText::CDrawText(int x, int y, const CString& text, int mode)
    : m_dX(x), m_dY(y), m_dNextY(y), m_nMode(mode)
{
    m_Texts[0] = text;
}

void CDrawText::SetContent(int x, int y, int mode, const CString texts[kTexts])
{
    m_dX = x;
    m_dY = y;
    m_dNextY = y;
    m_nMode = mode;
    for (int i = 0; i < kTexts; ++i)
        m_Texts[i] = texts[i];
    // Overrides the height taken from a line font, so Update has to follow SetContent for that
    // height to hold.
    m_nLineHeight = 240;
    m_strFace = "Courier";
}

void CDrawText::Update(const LOGFONT* titleFont, const LOGFONT* lineFont)
{
    // Only the pointers are kept; the fonts must outlive the drawing.
    m_pTitleFont = titleFont;
    m_pLineFont = lineFont;
    if (lineFont)
        m_nLineHeight = std::abs(static_cast<int>(lineFont->lfHeight));
}

CString CDrawText::NextLine(CString& text)
{
    if (text.IsEmpty())
        return CString();
    // A line of one space is kept; an empty line goes with the white space
    // that follows it.
    if (text[0] != ' ')
        text.TrimLeft();
    // For example, "\r\nAB\r\nC" has been trimmed to "AB\r\nC"; the answer is " AB" and "C" stays
    // in the text.
    CString line;
    const int end = text.Find("\r\n");
    if (end < 0) {
        line = text;
        text.Empty();
    } else {
        line = text.Left(end);
        text = text.Mid(end + 2);
    }
    return " " + line;
}

void CDrawText::DrawTitleLine(double x, double y, const CString& line)
{
    m_dX = x;
    m_dY = y;
    if (m_pTitleFont)
        SetFontIndirect(*m_pTitleFont);
    DrawTextAt(x, y, line);
    m_dEndX = x + GetTextSize(line).cx;
    m_dNextY = y - DeviceUnits(1.1 * m_nLineHeight);
}

void CDrawText::DrawTextLine(double x, double y, const CString& line)
{
    m_dX = x;
    m_dY = y;
    if (m_pLineFont)
        SetFontIndirect(*m_pLineFont);
    DrawTextAt(x, y, line);
    m_dEndX = x + GetTextSize(line).cx;
    m_dNextY = y - m_nLineHeight;
}

void CDrawText::DrawBlock(CString text, bool titlesBySection)
{
    const double x = m_dX;
    DrawTitleLine(x, m_dNextY, NextLine(text));
    while (!text.IsEmpty()) {
        const CString line = NextLine(text);
        // A section title is set one extra line height lower, which parts it from the table before
        // it.
        if (titlesBySection && (line.Find("Prim") >= 0 || line.Find("Sek") >= 0))
            DrawTitleLine(x, m_dNextY - m_nLineHeight, line);
        else
            DrawTextLine(x, m_dNextY, line);
    }
}

void CDrawText::Draw()
{
    switch (m_nMode) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 4:
        if (m_Texts[0].IsEmpty())
            return;
        m_dNextY = m_dY;
        DrawBlock(m_Texts[0], m_nMode == 4);
        break;
    case 6: {
        if (m_Texts[0].IsEmpty())
            return;
        const double x = m_dX;
        m_dY -= m_nLineHeight;
        m_dNextY = m_dY;
        DrawBlock(m_Texts[0], false);
        // An empty text still takes room: with a line height of 240 about 168 for the gap and 264
        // for its blank title line.
        for (int i = 1; i < kTexts; ++i) {
            m_dNextY -= DeviceUnits(0.7 * m_nLineHeight);
            m_dX = x;
            DrawBlock(m_Texts[i], false);
        }
        break;
    }
    default:
        break;
    }
}
