// The table texts of the table pane and the report, written line by line in
// a fixed-pitch font: each text's first line as a title, the rest as lines.
// Empty lines of a table ("\r\n" alone) are dropped, lines of one space stay
// as blank lines; every drawn line is indented by one space.
//
// Layout modes are those of the table view: 1, 2, 3 and 5 one table, 4 the
// primary and secondary reinforcement in one text (the secondary title set
// apart), 6 a report page of up to six texts.
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDrawText : public CDrawObject {
public:
    static constexpr int kTexts = 6;

    CDrawText(int x, int y, const CString& text, int mode);

    void SetContent(int x, int y, int mode, const CString texts[kTexts]);
    // The fonts of the title lines and the other lines; the line height
    // becomes the line font's height.
    void Update(const LOGFONT* titleFont, const LOGFONT* lineFont);

    // Takes the first line off the text and answers it indented by a space.
    static CString NextLine(CString& text);
    void DrawTitleLine(double x, double y, const CString& line);
    void DrawTextLine(double x, double y, const CString& line);

    void Draw() override;

    int GetLineHeight() const { return m_nLineHeight; }
    double GetNextY() const { return m_dNextY; }
    double GetEndX() const { return m_dEndX; }

private:
    void DrawBlock(CString text, bool titlesBySection);

    double m_dX;
    double m_dY;
    double m_dEndX = 0;
    double m_dNextY;
    int m_nLineHeight = 220;
    int m_nMode;
    CString m_Texts[kTexts];
    CString m_strFace = "Courier";
    const LOGFONT* m_pLineFont = nullptr;
    const LOGFONT* m_pTitleFont = nullptr;
};
