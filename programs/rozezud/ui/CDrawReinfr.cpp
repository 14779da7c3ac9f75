/*
 * Draws the corbel outline centred in a box of the page and over it one set of bars, chosen by
 * m_nKind; another kind than 1 or 2 leaves the outline alone.
 */
#include "programs/rozezud/ui/CDrawReinfr.h"
#include "programs/rozezud/ui/CorbelBars.h"
#include "programs/rozezud/ui/CorbelOutline.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <algorithm>

void CDrawReinfr::Update(int left, int top, int right, int bottom, int kind)
{
    m_Box = RECT{left, top, right, bottom};
    m_nKind = kind;
}

void CDrawReinfr::Draw()
{
    SetPenColor(RGB(0, 0, 0));
    SetPenWidth(1);
    SetPenStyle(0);
    double x = (m_Box.left + m_Box.right) / 2.0;
    double y = (m_Box.top + m_Box.bottom) / 2.0;
    if (!m_pDoc || !m_pDoc->GetKonsDoc() || !m_pDoc->GetKonsRes())
        return;
    const int m = std::min(m_Box.right - m_Box.left, m_Box.bottom - m_Box.top);
    const double s = 0.9 * m / std::max(m_pDoc->GetModelHeight(0), m_pDoc->GetModelWidth(0));
    // Needs the result as well as the input, hence the check for both above. The outline and the
    // bars must get the same extension and scale, or the bars would not fit the outline.
    const double ext = ColumnExtension(*m_pDoc->GetKonsDoc(), *m_pDoc->GetKonsRes());
    DrawCorbelOutline(*this, *m_pDoc->GetKonsDoc(), s, x, y, ext);
    if (m_nKind == 1)
        CorbelBars(*this, *m_pDoc, s, x, y, ext, true).DrawPrimary(m_pDoc->GetOptions().AnchorageType);
    else if (m_nKind == 2)
        CorbelBars(*this, *m_pDoc, s, x, y, ext, true).DrawSecondary();
}
