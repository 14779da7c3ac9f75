/*
 * Fills the page white first, then draws its four edges in black, since the fill would cover them.
 */
#include "programs/rozezud/ui/CDrawFrame.h"

void CDrawFrame::Draw()
{
    SetPenColor(0);
    SetPenWidth(1);
    SetPenStyle(0);
    FillRect(m_Page, RGB(255, 255, 255));
    const RECT& p = m_Page;
    DrawLine(p.left, p.top, p.right, p.top);
    DrawLine(p.left, p.bottom, p.right, p.bottom);
    DrawLine(p.left, p.top, p.left, p.bottom);
    DrawLine(p.right, p.top, p.right, p.bottom);
}
