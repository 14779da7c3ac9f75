/*
 * Paints the plot pane as a plain white area and repaints it on request.
 */
#include "programs/rozezud/shell/CPlotView.h"

#include "platform/gdi/CDC.h"

IMPLEMENT_DYNCREATE(CPlotView, CView)

void CPlotView::FitToObject()
{
    Invalidate();
}

void CPlotView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
}
