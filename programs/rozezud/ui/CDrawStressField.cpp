/*
 * Draws the corbel outline centred in a box of the report page and over it the strut-and-tie model
 * that the result code selects.
 */
#include "programs/rozezud/ui/CDrawStressField.h"
#include "programs/rozezud/ui/CorbelOutline.h"
#include "programs/rozezud/ui/CorbelStrutTie.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <algorithm>

void CDrawStressField::Draw()
{
    SetPenColor(RGB(0, 0, 0));
    SetPenWidth(1);
    SetPenStyle(0);
    if (!m_pDoc || !m_pDoc->GetKonsDoc())
        return;
    double x = (m_Box.left + m_Box.right) / 2.0;
    double y = (m_Box.top + m_Box.bottom) / 2.0;
    const double size = std::min(m_Box.right - m_Box.left, m_Box.bottom - m_Box.top);
    // The larger model dimension takes nine tenths of the shorter box side: a side of 500 and a
    // model size of 900 give s = 0.5.
    const double s = size * 0.9 / std::max(m_pDoc->GetModelHeight(0), m_pDoc->GetModelWidth(0));
    DrawCorbelOutline(*this, *m_pDoc->GetKonsDoc(), s, x, y, 0);
    const int model = m_pDoc->GetKonsRes()->ResultCode;
    if (model == 2)
        CorbelStrutTie(*this, *m_pDoc, s, x, y, true).DrawVertical();
    else if (model == 3)
        CorbelStrutTie(*this, *m_pDoc, s, x, y, true).DrawHorizontal();
}
