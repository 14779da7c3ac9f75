/*
 * Shows the punching figure and keeps it in step with the forms, the undo list and the openings
 * table. The first update creates the figure, binds it to the document and records its extents and
 * zoom, on which the later centring rests. Changed values arrive as update hints or window
 * messages and end in RefreshForControl, while an undo or an edit of the record tree rebuilds the
 * whole figure. Two things tell the window's own movements from the user's: the zoom it last chose
 * and a flag set while it scrolls itself.
 */
#include "programs/qvpunch/ui/CGjenGrafiskView.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/window/CFrameWnd.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CGjennomGraphicsView, CQvDrawView)
IMPLEMENT_DYNCREATE(CGjenGrafiskView, CGjennomGraphicsView)

BEGIN_MESSAGE_MAP(CGjenGrafiskView, CGjennomGraphicsView)
    ON_WM_SIZE()
    ON_MESSAGE(WM_QV_SETMODIFIED, OnControlChanged)
    ON_MESSAGE(WM_QV_UNDONE, OnRebuild)
    ON_MESSAGE(WM_QV_TREEEDITED, OnRebuild)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

namespace {

// The ruler spacing values of the view.
constexpr float kRulerMajor = 500.0f;
constexpr float kRulerMinor = 100.0f;
// The room the window gives beyond what the plate holds.
constexpr float kContentsMargin = 1.1f;

} // namespace

CGjenGrafiskView::CGjenGrafiskView()
{
    RegisterPunchResources();
    SetViewFlags(QP_VIEW_OPTIONS);
    SetGridStep(QP_GRID_STEP);
    SetSnap(TRUE);
    ShowGrid(FALSE);
    SetCrosshair(FALSE);
    SetRulerSize(CQvSize(kRulerMajor, kRulerMinor));
    SetModeValue(QP_VIEW_MODE_VALUE);
}

CGjenGrafiskView::~CGjenGrafiskView()
{
    // The figure goes while its layouts' sources still exist.
    DeleteFigures();
}

void CGjenGrafiskView::OnInitialUpdate()
{
    // The figure is made once, so a repeated initial update does not add a second one.
    if (!m_pGjenFigure) {
        m_pGjenFigure = new CGjenFigure;
        AddFigure(m_pGjenFigure);
        m_pGjenFigure->BindToDocument();
        m_pGjenFigure->CreateObjects();
    }
    CGjennomGraphicsView::OnInitialUpdate();
    m_pGjenFigure->GrowToExtents();
    // The contents are recorded after the objects exist and the extents have grown to them; later
    // changes to the plate do not alter them.
    m_contents = m_pGjenFigure->GetExtents();
    // Both zooms start equal to the current one, so ZoomToContents takes the zoom as the window's
    // own the first time.
    m_firstZoom = m_chosenZoom = GetZoom();
    CentreOnLoadArea();
}

void CGjenGrafiskView::ZoomToContents()
{
    if (GetZoom() != m_chosenZoom)
        return; // the user's zoom
    UpdateVisibleArea();
    const CQvRect visible = m_pGjenFigure->WorldToModelRect(GetVisibleArea());
    const float halfWidth = std::fabs(visible.m_p2.x - visible.m_p1.x) / 2;
    const float halfHeight = std::fabs(visible.m_p2.y - visible.m_p1.y) / 2;
    // The origin is to stand in the middle, so the farther side decides the half width needed.
    // Contents from x = -1000 to 3000 need 1.1 * 3000 = 3300.
    const float needX = kContentsMargin * std::max(std::fabs(m_contents.m_p1.x), std::fabs(m_contents.m_p2.x));
    const float needY = kContentsMargin * std::max(std::fabs(m_contents.m_p1.y), std::fabs(m_contents.m_p2.y));
    // Empty contents or a window without size would give a division by zero or a zoom of zero, so
    // the zoom is left alone.
    if (!(halfWidth > 0 && halfHeight > 0 && needX > 0 && needY > 0))
        return;
    // The tighter direction decides. If 1650 is visible to each side where 3300 is needed, the
    // ratio is 0.5 and the zoom is halved; a ratio above 1 enlarges it, but not beyond the first
    // zoom.
    const float zoom = std::min(m_firstZoom, GetZoom() * std::min(halfWidth / needX, halfHeight / needY));
    if (zoom != GetZoom())
        SetZoom(zoom);
    // The zoom is read back from the view, so the comparison at the next call is with the value
    // the view really holds.
    m_chosenZoom = GetZoom();
}

void CGjenGrafiskView::CentreOnLoadArea()
{
    if (!m_pGjenFigure)
        return;
    // The scrolling below passes through OnScrollBy, which would otherwise take it for the user's
    // and end the centring on resize.
    m_bCentring = true;
    ZoomToContents();
    UpdateVisibleArea();
    // A window wider or taller than the plan: the plan grows to it, so that
    // the load area's centre can come into its middle.
    const CQvRect visible = m_pGjenFigure->WorldToModelRect(GetVisibleArea());
    // The visible area is measured again here, because ZoomToContents may have changed the zoom.
    const float halfWidth = std::fabs(visible.m_p2.x - visible.m_p1.x) / 2;
    const float halfHeight = std::fabs(visible.m_p2.y - visible.m_p1.y) / 2;
    if (halfWidth > 0 && halfHeight > 0)
        m_pGjenFigure->SetExtents(-halfWidth, halfWidth, -halfHeight, halfHeight, FALSE);
    m_pGjenFigure->EnsureVisible(CQvPoint(0, 0), QV_ANCHOR_CENTRE);
    m_bCentring = false;
}

void CGjenGrafiskView::OnSize(UINT nType, int cx, int cy)
{
    CGjennomGraphicsView::OnSize(nType, cx, cy);
    // A minimized window reports a size of zero, which gives nothing to centre in.
    if (!m_bMovedByUser && cx > 0 && cy > 0)
        CentreOnLoadArea();
}

BOOL CGjenGrafiskView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const BOOL scrolled = CGjennomGraphicsView::OnScrollBy(sizeScroll, bDoScroll);
    // With bDoScroll false the call only asks whether scrolling is possible, so it does not count
    // as a movement.
    if (scrolled && bDoScroll && !m_bCentring)
        m_bMovedByUser = true;
    return scrolled;
}

void CGjenGrafiskView::RefreshForControl(CWnd* control)
{
    if (!control || !m_pGjenFigure || !control->GetSafeHwnd())
        return;
    // The control's id selects the piece to read again: 0 to 3 are the load area's shape, h, b and
    // d, with row 0.
    switch (control->GetDlgCtrlID()) {
    case IDC_QP_SHAPE:
        m_pGjenFigure->RefreshPiece(0, 0);
        break;
    case IDC_QP_H:
        m_pGjenFigure->RefreshPiece(1, 0);
        break;
    case IDC_QP_B:
        m_pGjenFigure->RefreshPiece(2, 0);
        break;
    case IDC_QP_D:
        m_pGjenFigure->RefreshPiece(3, 0);
        break;
    case IDC_QP_OPENINGS_GRID:
        if (auto* grid = dynamic_cast<CSpreadControl*>(control)) {
            // The table counts rows and columns from 1, the figure from 0. A change in column 3 of
            // row 2 refreshes piece QP_PIECE_OPENING_BASE + 2 of row 1, the width b of the second
            // opening.
            const long column = grid->GetActiveColNumber();
            if (column >= 1 && column <= 6)
                m_pGjenFigure->RefreshPiece(QP_PIECE_OPENING_BASE + static_cast<int>(column) - 1,
                                            static_cast<int>(grid->GetActiveRowNumber()) - 1);
        }
        break;
    default:
        break;
    }
}

void CGjenGrafiskView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CGjennomGraphicsView::OnUpdate(pSender, lHint, pHint);
    // For these hints the object is the control that changed. The cast gives null for anything
    // else, and RefreshForControl then returns at once.
    if (lHint == WM_QV_RELOAD || lHint == WM_QV_VALUESTORED)
        RefreshForControl(dynamic_cast<CWnd*>(pHint));
}

LRESULT CGjenGrafiskView::OnControlChanged(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 0)
        RefreshForControl(reinterpret_cast<CWnd*>(lParam));
    return 0;
}

LRESULT CGjenGrafiskView::OnRebuild(WPARAM wParam, LPARAM)
{
    if (wParam != 0 && m_pGjenFigure) {
        m_pGjenFigure->RebuildAll();
        Invalidate(FALSE);
    }
    return 0;
}

LRESULT CGjenGrafiskView::OnShowRecord(WPARAM wParam, LPARAM lParam)
{
    const auto* sender = reinterpret_cast<CWnd*>(lParam);
    auto* record = reinterpret_cast<CQvRecord*>(wParam);
    const bool fromOpenings = sender && sender->GetSafeHwnd() && sender->GetDlgCtrlID() == IDC_QP_OPENINGS_GRID;
    if (!fromOpenings || !m_pGjenFigure)
        return 1;
    // A record without an object in the figure leaves the selection as it is, whereas a null
    // record is passed on to SelectByRecord.
    if (record && !m_pGjenFigure->GetDrawObjectFor(record))
        return 1;
    m_pGjenFigure->SelectByRecord(record);
    return 1;
}

void CGjenGrafiskView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CGjennomGraphicsView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (!bActivate || pActivateView != this)
        return;
    // The frame that holds the graphic window (the workspace when it is
    // embedded) makes this view its active one.
    CFrameWnd* own = GetParentFrame();
    CFrameWnd* outer = own ? own->GetParentFrame() : nullptr;
    // SetActiveView calls back into this method. The outer frame already holds this view by then,
    // so the test ends the recursion.
    if (outer && outer->GetActiveView() != this)
        outer->SetActiveView(this, TRUE);
}
