// A text column of the printer: the area of a region across the page, its
// indents, and the line being laid out in it (its characters with their
// fonts, its width and height) with the y of that line from the top of the
// body. A figure placed in the column has its drawing surface here.
#pragma once

#include "platform/base/CArray.h"
#include "platform/base/CObject.h"

#include <memory>

class CClientDCDrawing;
class CQvFontData;

class CQvTextColInfo : public CObject {
    DECLARE_DYNAMIC(CQvTextColInfo)
public:
    CQvTextColInfo(int left, int width);
    // A copy with the line, its state and the figure surface.
    CQvTextColInfo(const CQvTextColInfo& other);
    // The geometry of the other column; its line state as well when asked,
    // else a reset state; no characters.
    CQvTextColInfo(const CQvTextColInfo& other, bool copyState);
    ~CQvTextColInfo() override;
    CQvTextColInfo& operator=(const CQvTextColInfo&) = delete;

    // A fresh line at the top: every state 0, no font, no figure.
    void Reset();
    // Appends the character in the current font slot. On an empty line
    // the width starts anew, and the height too when the line is fresh or
    // new metrics are asked for.
    void AddChar(unsigned char ch, int width, bool newMetrics);
    // The line's ascent and descent parts grow to those of the current font.
    void UpdateMetrics();
    // Where a wrapped line breaks: without word wrap its length; with it,
    // just behind the last character that is not a letter or digit (its
    // length when there is none or it is the last character).
    int BreakPosition() const;
    // The entries from the index to the end, unless the index is 0 or the
    // length.
    void TakeTail(int index, CWordArray& out) const;
    // The x at which the current line starts, by the alignment.
    int LineX() const;

    void SetLeftIndent(int indent) { m_leftIndent = indent; }
    void SetRightIndent(int indent) { m_rightIndent = indent; }
    void SetWrapMode(int mode) { m_wrapMode = static_cast<unsigned char>(mode); }
    void SetAlignment(int alignment) { m_alignment = static_cast<unsigned char>(alignment); }
    void SetFont(int slot, CQvFontData* font)
    {
        m_fontSlot = static_cast<unsigned char>(slot);
        m_font = font;
    }
    void SetFigure(std::unique_ptr<CClientDCDrawing> figure);

    int Left() const { return m_left; }
    int Width() const { return m_width; }
    int Right() const { return m_left + m_width; }
    // The room for a line between the indents.
    int InnerWidth() const { return m_width - m_leftIndent - m_rightIndent; }
    int LineLength() const { return static_cast<int>(m_chars.GetSize()); }
    bool IsLineEmpty() const { return m_chars.GetSize() == 0; }
    void ClearLine() { m_chars.RemoveAll(); }
    WORD CharAt(int index) const { return m_chars[index]; }
    const CWordArray& Chars() const { return m_chars; }
    CClientDCDrawing* Figure() const { return m_figure.get(); }
    std::unique_ptr<CClientDCDrawing> ReleaseFigure();

    // The geometry and line state.
    int m_left = 0;
    int m_width = 0;
    int m_leftIndent = 0;
    int m_rightIndent = 0;
    int m_xOffset = 0;      // of the current text from the left indent
    int m_lineWidth = 0;
    int m_lineHeight = 0;
    int m_ascent = 0;       // the highest ascent part of the line
    int m_descent = 0;      // the deepest descent of the line
    int m_y = 0;            // of the current line from the body top
    int m_lineCount = 0;    // lines laid out on this page
    int m_figureFlags = 0;
    int m_textRight = 0;    // rightmost x of text printed beside the figure
    int m_figureMoved = 0;  // the figure was moved clear of the text
    bool m_fresh = true;    // the next character starts the line's metrics anew
    unsigned char m_wrapMode = 0;  // 0 clip, 1 at the character, 2 at a word
    unsigned char m_alignment = 0; // 0 left, 1 right, 2 centre
    unsigned char m_fontSlot = 0;
    CQvFontData* m_font = nullptr; // not owned

private:
    std::unique_ptr<CClientDCDrawing> m_figure;
    CWordArray m_chars; // the character in the low byte, its font slot in the high byte
};
