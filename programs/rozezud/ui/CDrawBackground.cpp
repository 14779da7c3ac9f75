#include "programs/rozezud/ui/CDrawBackground.h"

#include "platform/gdi/CRgn.h"

CDrawBackground::CDrawBackground(const RECT& client, const RECT& page, COLORREF color)
    : m_Client(client), m_Page1(page), m_Page2(page), m_bTwoPages(0), m_Color(color)
{
}

CDrawBackground::CDrawBackground(const RECT& client, const RECT& page1, const RECT& page2, COLORREF color)
    : m_Client(client), m_Page1(page1), m_Page2(page2), m_bTwoPages(1), m_Color(color)
{
}

namespace {

// A region of a rectangle in the logical units of the context, as a region
// is filled in.
void MakeRegion(CRgn& region, const RECT& rect)
{
    region.CreateRectRgnIndirect(&rect);
}

} // namespace

void CDrawBackground::Draw()
{
    SetBrushColor(m_Color);
    CRgn area, page1, page2;
    MakeRegion(area, m_Client);
    MakeRegion(page1, m_Page1);
    area.CombineRgn(&area, &page1, RGN_DIFF);
    if (m_bTwoPages) {
        MakeRegion(page2, m_Page2);
        area.CombineRgn(&area, &page2, RGN_DIFF);
    }
    FillRegion(&area);
}
