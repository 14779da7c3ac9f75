/*
 * Draws the N/M diagram of a column section and repaints it when its data change. The points are
 * fetched from the document at each drawing, so no pointer to them is kept in the view. Changed
 * rows reach the window through a layout column, and two messages ask for a repaint as well.
 */
#include "programs/qvsect/ui/CBNMGrafB1ResView.h"

#include "framework/model/CQvRecord.h"

#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CQvWndDestination.h"
#include "framework/model/CQvSpreadInfo.h"
#include "platform/base/CRect.h"
#include "programs/qvsect/model/CBNMB1ResultList.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"

IMPLEMENT_DYNCREATE(CBNMGrafB1ResView, CQvOutputView)

BEGIN_MESSAGE_MAP(CBNMGrafB1ResView, CQvOutputView)
    ON_MESSAGE(WM_QV_RESUMEUPDATES, OnRedraw)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnRedraw)
END_MESSAGE_MAP()

namespace {

// Null for a document root of another type, for a kind that is not a column, and for a list of
// another type; callers must test for it.
CBNMB1ResultList* PointsOf(CView* view)
{
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(GetViewDocumentRoot(view));
    if (!run || !IsColumnKind(run->GetKind()))
        return nullptr;
    return dynamic_cast<CBNMB1ResultList*>(run->GetNMList());
}

} // namespace

void CBNMGrafB1ResView::OnInitialUpdate()
{
    CQvOutputView::OnInitialUpdate();
    // Rows the calculation writes repaint the diagram.
    CBNMB1ResultList* points = PointsOf(this);
    // The layout is created even without points; only its column needs them.
    CreateLayout(GetViewDocumentRoot(this), nullptr);
    if (points && GetLayout()) {
        GetLayout()->SetColumnInSource(0, 0x7fffffff, points);
        GetLayout()->SetColumnDestination(0, new CQvWndDestination(this, 0x7fffffff));
    }
}

void CBNMGrafB1ResView::OnDraw(CDC* pDC)
{
    CBNMB1ResultList* points = PointsOf(this);
    if (!points || !pDC)
        return;
    CRect client;
    GetClientRect(&client);
    CClientDCDrawing drawing(pDC, FALSE, client.Width(), client.Height());
    points->DrawFigure(drawing);
}

// Only marks the window for painting; OnDraw then reads the current points.
LRESULT CBNMGrafB1ResView::OnRedraw(WPARAM, LPARAM)
{
    Invalidate();
    return 0;
}
