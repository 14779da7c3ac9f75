/*
 * Makes a font and, given a device context, measures it there once, so that text widths can later
 * be summed without a context.
 */
#include "framework/graphics/CQvFontData.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"

IMPLEMENT_DYNAMIC(CQvFontData, CObject)

CQvFontData::CQvFontData(CDC* dc, const LOGFONT& font, COLORREF color)
    : m_font(std::make_unique<CFont>()), m_color(color)
{
    m_font->CreateFontIndirect(&font);
    // Without a context the metrics and widths stay zero.
    if (!dc)
        return;
    CFont* previous = dc->SelectObject(m_font.get());
    dc->GetTextMetrics(&m_metrics);
    dc->GetCharWidth(0, 255, m_widths.data());
    dc->SelectObject(previous);
}

CQvFontData::~CQvFontData() = default;

int CQvFontData::TextWidth(const char* text) const
{
    int width = 0;
    // The cast keeps characters from 128 up from becoming negative indexes.
    for (const char* p = text; p && *p; ++p)
        width += CharWidth(static_cast<unsigned char>(*p));
    return width;
}

int CQvFontData::AscentPart() const
{
    return m_metrics.tmExternalLeading + m_metrics.tmInternalLeading + m_metrics.tmAscent;
}
