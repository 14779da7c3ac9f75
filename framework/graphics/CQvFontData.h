// A print font of the printer: the font made on the printer's device
// context at the size the report asks for, its text colour, its metrics
// and the widths of its 256 characters.
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/GdiTypes.h"

#include <array>
#include <memory>

class CDC;
class CFont;

class CQvFontData : public CObject {
    DECLARE_DYNAMIC(CQvFontData)
public:
    // Makes the font, selects it into the context, reads its metrics and
    // character widths, and selects the previous font back.
    CQvFontData(CDC* dc, const LOGFONT& font, COLORREF color);
    ~CQvFontData() override;
    CQvFontData(const CQvFontData&) = delete;
    CQvFontData& operator=(const CQvFontData&) = delete;

    CFont* GetFont() const { return m_font.get(); }
    COLORREF GetColor() const { return m_color; }
    const TEXTMETRIC& GetMetrics() const { return m_metrics; }
    // The advance of one character in device pixels.
    int CharWidth(unsigned char ch) const { return m_widths[ch]; }
    // The sum of the advances of the characters.
    int TextWidth(const char* text) const;
    // External and internal leading and the ascent: the part of a line
    // above the baseline.
    int AscentPart() const;
    int AverageCharWidth() const { return m_metrics.tmAveCharWidth; }

private:
    std::unique_ptr<CFont> m_font;
    COLORREF m_color = 0;
    TEXTMETRIC m_metrics{};
    std::array<int, 256> m_widths{};
};
