// The draw view's messages: the mouse and keys that go to the tool, the
// undo action of a mouse edit, and the framework messages of its document.
#include "framework/ui/CQvDrawView.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/CQvFigure.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CDrawMDIChildWnd.h"
#include "framework/ui/CQvDrawTool.h"
#include "framework/ui/CQvLayoutWindow.h"
#include "framework/ui/DrawResources.h"
#include "platform/gdi/CClientDC.h"
#include "platform/window/CMenu.h"

#include <memory>

// Some handlers serve two entries: cut runs the same OnDelete as the delete command, and a colour
// change is answered like a redraw request, so altering one of these handlers alters both.
BEGIN_MESSAGE_MAP(CQvDrawView, CScrollView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_KEYDOWN()
    ON_WM_SETCURSOR()
    ON_WM_KILLFOCUS()
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(WM_QV_MOUSEDATA, OnMouseData)
    ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
    ON_MESSAGE(WM_QV_RELOAD, OnReload)
    ON_MESSAGE(WM_QV_REDRAWVIEW, OnRedraw)
    ON_MESSAGE(WM_QV_COLORSCHANGED, OnRedraw)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnViewNotify)
    ON_MESSAGE(WM_QV_SUSPENDUPDATES, OnSuspendUpdates)
    ON_MESSAGE(WM_QV_RESUMEUPDATES, OnResumeUpdates)
    ON_MESSAGE(WM_QV_BEGINCHANGE, OnBeginChange)
    ON_MESSAGE(WM_QV_ENDCHANGE, OnEndChange)
    ON_MESSAGE(WM_QV_DATAREPLACED, OnDataReplaced)
    ON_COMMAND(ID_QV_DRAW_CROSSHAIR, OnCrosshair)
    ON_UPDATE_COMMAND_UI(ID_QV_DRAW_CROSSHAIR, OnUpdateCrosshair)
    ON_COMMAND(ID_QV_DRAW_SHOW_GRID, OnShowGrid)
    ON_UPDATE_COMMAND_UI(ID_QV_DRAW_SHOW_GRID, OnUpdateShowGrid)
    ON_COMMAND(ID_QV_DRAW_SNAP, OnSnap)
    ON_UPDATE_COMMAND_UI(ID_QV_DRAW_SNAP, OnUpdateSnap)
    ON_COMMAND(ID_QV_DRAW_ZOOM_IN, OnZoomIn)
    ON_UPDATE_COMMAND_UI(ID_QV_DRAW_ZOOM_IN, OnUpdateZoomIn)
    ON_COMMAND(ID_QV_DRAW_ZOOM_OUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(ID_QV_DRAW_ZOOM_OUT, OnUpdateZoomOut)
    ON_COMMAND(ID_QV_DRAW_OPTIONS, OnOptions)
    ON_UPDATE_COMMAND_UI(ID_QV_DRAW_OPTIONS, OnUpdateAlwaysEnabled)
    ON_COMMAND(ID_QV_DRAW_COLOURS, OnColours)
    ON_UPDATE_COMMAND_UI(ID_QV_DRAW_COLOURS, OnUpdateAlwaysEnabled)
    ON_COMMAND(ID_QV_DRAW_SELECT_TOOL, OnSelectTool)
    ON_UPDATE_COMMAND_UI(ID_QV_DRAW_SELECT_TOOL, OnUpdateSelectTool)
    ON_COMMAND(ID_QV_DRAW_DELETE, OnDelete)
    ON_UPDATE_COMMAND_UI(ID_QV_DRAW_DELETE, OnUpdateDelete)
    ON_COMMAND(ID_EDIT_CUT, OnDelete)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateDelete)
    ON_COMMAND(ID_QV_DRAW_INSERT, OnInsert)
    ON_UPDATE_COMMAND_UI(ID_QV_DRAW_INSERT, OnUpdateInsert)
    ON_COMMAND(ID_QV_DRAW_PROPERTIES, OnProperties)
    ON_UPDATE_COMMAND_UI(ID_QV_DRAW_PROPERTIES, OnUpdateProperties)
    ON_COMMAND(ID_EDIT_COPY, OnCopyOrPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateDisabled)
    ON_COMMAND(ID_EDIT_PASTE, OnCopyOrPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateDisabled)
END_MESSAGE_MAP()

// Life of the window.

int CQvDrawView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    RegisterDrawUiResources();
    if (CDrawMDIChildWnd* frame = GetDrawFrame())
        frame->SetView(this);
    return CScrollView::OnCreate(lpCreateStruct);
}

void CQvDrawView::OnDestroy()
{
    // The test keeps one closing window from disturbing another view that is current;
    // OnCaptureChanged and OnKillFocus make it too.
    if (GetCurrentDrawView() == this)
        TakeCurrentDrawView();
    CScrollView::OnDestroy();
}

void CQvDrawView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    UpdateScrollSteps();
    UpdateVisibleArea();
}

BOOL CQvDrawView::OnEraseBkgnd(CDC*)
{
    // The off-screen picture covers the whole client area.
    return TRUE;
}

void CQvDrawView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    m_bActive = bActivate;
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

// The mouse.

namespace {

// What a posted WM_QV_MOUSEDATA carries.
constexpr WPARAM kPress = 0;
constexpr WPARAM kRelease = 1;
constexpr WPARAM kDoubleClick = 2;

} // namespace

// The event is copied to the heap because the posted message outlives this call; OnMouseData takes
// ownership and frees it. The count tells the other handlers that a button is waiting. In a quick
// click it goes to 1 with the press, to 2 with the release queued behind it, then to 1 and 0 as
// OnMouseData works them off.
void CQvDrawView::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Handled once the messages already queued (the focus change of the
    // click that activates the window) are done.
    ++m_nQueuedButtons;
    PostMessage(WM_QV_MOUSEDATA, kPress, reinterpret_cast<LPARAM>(new CQvMouseData(nFlags, point.x, point.y)));
}

LRESULT CQvDrawView::OnMouseData(WPARAM wParam, LPARAM lParam)
{
    const std::unique_ptr<CQvMouseData> data(reinterpret_cast<CQvMouseData*>(lParam));
    // Lowered before the event runs, so the last queued event runs with a count of 0 and messages
    // arriving meanwhile are handled directly.
    if (m_nQueuedButtons > 0)
        --m_nQueuedButtons;
    if (!data)
        return 0;
    const CPoint point(data->m_x, data->m_y);
    switch (wParam) {
    case kRelease:
        ReleaseNow(data->m_nFlags, point);
        break;
    case kDoubleClick:
        DoubleClickNow(data->m_nFlags, point);
        break;
    default:
        PressNow(data->m_nFlags, point);
        break;
    }
    return 0;
}

// Opens a mouse edit: first the undo action, then the begin-change notice, which EndChange closes
// in reverse order. The tool gets the press last, so whatever it changes falls inside the undo
// action.
void CQvDrawView::PressNow(UINT nFlags, CPoint point)
{
    m_lastMouse = point;
    m_bChanging = TRUE;
    SetCurrentFigureAt(point);
    SetCapture();
    if (CQvRecordDocument* document = GetRecordDocument(); document && document->GetUndoList())
        document->GetUndoList()->BeginAction(IDS_QV_GRAPHIC_CHANGE);
    NotifyDocument(WM_QV_BEGINCHANGE, 0, QV_CHANGE_KIND_TREE, FALSE);
    for (CQvFigure* figure : m_figures) {
        if (figure != m_pCurrentFigure && !figure->GetSelection().empty())
            figure->ResetSelection(FALSE);
    }
    if (CDrawMDIChildWnd* frame = GetDrawFrame())
        frame->OnViewButtonDown(nFlags, point.x, point.y);
    if (m_pTool)
        m_pTool->OnButtonDown(nFlags, point);
}

// Ends a press and keeps its changes. The order matters: ReleaseCapture makes Windows send
// WM_CAPTURECHANGED, whose handler calls EndChange(TRUE), and with m_bChanging still set the edit
// would be rolled back.
void CQvDrawView::EndPress()
{
    EndChange(FALSE);
    if (GetCapture() == this)
        ReleaseCapture();
}

// Release, capture loss and focus loss may all follow one press; m_bChanging lets the first of
// them decide whether the edit is kept. It is cleared before the notices go out, so a nested call
// returns at once.
void CQvDrawView::EndChange(BOOL rollBack)
{
    if (!m_bChanging)
        return;
    m_bChanging = FALSE;
    NotifyDocument(WM_QV_ENDCHANGE, 0, QV_CHANGE_KIND_TREE, FALSE);
    CQvRecordDocument* document = GetRecordDocument();
    if (CQvUndoList* undo = document ? document->GetUndoList() : nullptr) {
        if (rollBack)
            undo->CancelAction();
        else
            undo->EndAction();
    }
}

void CQvDrawView::OnLButtonUp(UINT nFlags, CPoint point)
{
    // A release must not overtake its press. While anything is queued it joins the end of the
    // queue, otherwise the tool would get the release first and the press would then start an edit
    // that no release ends.
    if (m_nQueuedButtons > 0) {
        ++m_nQueuedButtons;
        PostMessage(WM_QV_MOUSEDATA, kRelease, reinterpret_cast<LPARAM>(new CQvMouseData(nFlags, point.x, point.y)));
        return;
    }
    ReleaseNow(nFlags, point);
}

void CQvDrawView::ReleaseNow(UINT nFlags, CPoint point)
{
    m_lastMouse = point;
    // The tool finishes while the undo action is still open, so its last changes belong to it. The
    // capture goes last, as in EndPress.
    if (m_pTool)
        m_pTool->OnButtonUp(nFlags, point);
    EndChange(FALSE);
    if (GetCapture() == this)
        ReleaseCapture();
}

void CQvDrawView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_nQueuedButtons > 0) {
        ++m_nQueuedButtons;
        PostMessage(WM_QV_MOUSEDATA, kDoubleClick,
                    reinterpret_cast<LPARAM>(new CQvMouseData(nFlags, point.x, point.y)));
        return;
    }
    DoubleClickNow(nFlags, point);
}

void CQvDrawView::DoubleClickNow(UINT nFlags, CPoint point)
{
    m_lastMouse = point;
    // The second press has opened an edit of its own, which is cancelled here rather than ended.
    EndChange(TRUE);
    // The toolkit sends the second press of a double click before the
    // double click; the mouse that press took is let go here, as its
    // release may never reach the view (a dialog the double click opens
    // takes it), and the next click elsewhere would come here.
    if (GetCapture() == this)
        ReleaseCapture();
    if (m_pTool)
        m_pTool->OnLButtonDblClk(nFlags, point);
}

void CQvDrawView::OnMouseMove(UINT nFlags, CPoint point)
{
    m_lastMouse = point;
    SetCurrentFigureAt(point);
    // R2_NOT inverts the pixels under the lines, and inverting the same pixels again restores
    // them.
    if (m_bCrosshair) {
        CClientDC dc(this);
        DrawCrosshair(&dc, point, FALSE, R2_NOT);
    }
    if (CDrawMDIChildWnd* frame = GetDrawFrame())
        frame->UpdateRulers(nFlags, point.x, point.y);
    // While a button waits in the queue the tool would see the mouse before
    // the button: it sees the moves after it.
    if (m_pTool && m_nQueuedButtons == 0)
        m_pTool->OnMouseMove(nFlags, point);
}

void CQvDrawView::OnMouseLeave()
{
    if (CDrawMDIChildWnd* frame = GetDrawFrame())
        frame->EraseTrackingMarks();
}

// Runs at once, without the queue of the left button. The figure and the rulers take client
// coordinates, the menu takes a copy converted to screen coordinates. The view owns the menu, so a
// chosen command arrives through its message map.
void CQvDrawView::OnRButtonDown(UINT, CPoint point)
{
    m_lastMouse = point;
    SetCurrentFigureAt(point);
    if (CDrawMDIChildWnd* frame = GetDrawFrame())
        frame->UpdateRulers(0, point.x, point.y);
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    BuildContextMenu(menu);
    CPoint onScreen = point;
    ClientToScreen(&onScreen);
    menu.TrackPopupMenu(TPM_LEFTALIGN, onScreen.x, onScreen.y, this);
}

// Losing the mouse in the middle of a press cancels the edit. After a normal release m_bChanging
// is already clear and nothing is rolled back.
void CQvDrawView::OnCaptureChanged(CWnd*)
{
    EndChange(TRUE);
    if (GetCurrentDrawView() == this)
        TakeCurrentDrawView();
}

// Cancels an open edit as well. A press still waiting in the queue has opened none yet, so the
// focus change of an activating click does not harm it.
void CQvDrawView::OnKillFocus(CWnd* pNewWnd)
{
    EndChange(TRUE);
    if (GetCurrentDrawView() == this)
        TakeCurrentDrawView();
    CScrollView::OnKillFocus(pNewWnd);
}

// Keys and the cursor.

void CQvDrawView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // With a tool set, the base class does not see the key, so its own key handling is lost unless
    // the tool provides it.
    if (m_pTool)
        m_pTool->OnKeyDown(nChar, nRepCnt, nFlags);
    else
        CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CQvDrawView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The message carries no position, so the last one noted by the mouse handlers stands in for
    // it.
    if (nHitTest == HTCLIENT && m_pTool && m_pTool->SetCursor(m_lastMouse))
        return TRUE;
    return CScrollView::OnSetCursor(pWnd, nHitTest, message);
}

// Framework messages.

LRESULT CQvDrawView::OnHelpHitTest(WPARAM, LPARAM)
{
    return m_nHelpContext;
}

LRESULT CQvDrawView::OnReload(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CQvDrawView::OnRedraw(WPARAM, LPARAM)
{
    Invalidate(FALSE);
    UpdateWindow();
    return 1;
}

LRESULT CQvDrawView::OnViewNotify(WPARAM wParam, LPARAM)
{
    for (CQvFigure* figure : m_figures)
        figure->OnViewNotify(wParam);
    return 0;
}

LRESULT CQvDrawView::OnSuspendUpdates(WPARAM, LPARAM)
{
    BeginUpdate();
    return 0;
}

LRESULT CQvDrawView::OnResumeUpdates(WPARAM, LPARAM)
{
    EndUpdate();
    return 0;
}

// The kind in lParam is a set of bits, and 0 counts as touching the drawing too. OnEndChange has
// to use the very same test, or BeginUpdate and EndUpdate would no longer come in pairs.
LRESULT CQvDrawView::OnBeginChange(WPARAM, LPARAM lParam)
{
    if (lParam == 0 || (lParam & QV_CHANGE_KIND_DRAW))
        BeginUpdate();
    return 0;
}

LRESULT CQvDrawView::OnEndChange(WPARAM, LPARAM lParam)
{
    if (lParam == 0 || (lParam & QV_CHANGE_KIND_DRAW))
        EndUpdate();
    return 0;
}

LRESULT CQvDrawView::OnDataReplaced(WPARAM, LPARAM)
{
    for (CQvFigure* figure : m_figures)
        figure->CreateObjects();
    Invalidate(TRUE);
    return 0;
}

// A hint is either a small code or a message number. Message numbers are sent on to the view
// itself with pHint as lParam, so WM_QV_DATAREPLACED ends in OnDataReplaced. Unlisted hints are
// ignored.
void CQvDrawView::OnUpdate(CView*, LPARAM lHint, CObject* pHint)
{
    switch (lHint) {
    case 0:
        Invalidate(FALSE);
        break;
    case 1:
        InvalidatePiece(dynamic_cast<CQvDrawObject*>(pHint));
        break;
    case 2:
        BeginUpdate();
        EndUpdate();
        break;
    case WM_QV_SETMODIFIED:
    case WM_QV_DATAREPLACED:
    case WM_QV_VIEWHINT:
    case WM_QV_UNDONE:
    case WM_QV_TREEEDITED:
        SendMessage(static_cast<UINT>(lHint), 1, reinterpret_cast<LPARAM>(pHint));
        break;
    default:
        break;
    }
}
