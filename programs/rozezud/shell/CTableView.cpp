/*
 * Fills the whole client area of the table pane with the system's workspace colour.
 */
#include "programs/rozezud/shell/CTableView.h"

#include "platform/base/SysColor.h"
#include "platform/gdi/CDC.h"

IMPLEMENT_DYNCREATE(CTableView, CView)

void CTableView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_APPWORKSPACE));
}
