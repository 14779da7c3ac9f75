/*
 * Ties a child window to a document and a frame. OnCreate joins the document named in the create
 * context, the destructor leaves it, and PostNcDestroy deletes the object after its window is
 * gone, so a view must be made with new. A click makes the view its frame's active view, and
 * OnDestroy gives that role up. Painting and printing both end in OnDraw, while commands the view
 * does not handle go on to its document.
 */
#include "platform/window/CView.h"

#include "platform/app/CCmdUI.h"
#include "platform/app/CCreateContext.h"
#include "platform/app/CDocument.h"
#include "platform/base/StandardIds.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CPrintInfo.h"
#include "platform/window/CSplitterWnd.h"
#include "platform/window/ViewPaint.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
    ON_COMMAND_EX(ID_NEXT_PANE, OnNextPaneCmd)
    ON_COMMAND_EX(ID_PREV_PANE, OnNextPaneCmd)
    ON_UPDATE_COMMAND_UI(ID_NEXT_PANE, OnUpdateNextPaneMenu)
    ON_UPDATE_COMMAND_UI(ID_PREV_PANE, OnUpdateNextPaneMenu)
END_MESSAGE_MAP()

namespace {

// Looks at the direct parent only; null when the view stands in a frame without a splitter.
CSplitterWnd* ParentSplitter(const CWnd* view)
{
    return DynamicDowncast<CSplitterWnd>(view->GetParent());
}

} // namespace

CView::~CView()
{
    // The document must forget the view before the object is gone.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::IsInFrame(const CFrameWnd* pFrame) const
{
    // Climbs from the nearest frame outwards, so a view in a frame nested in another is in both.
    for (const CFrameWnd* frame = GetParentFrame(); frame; frame = frame->GetParentFrame()) {
        if (frame == pFrame)
            return TRUE;
    }
    return FALSE;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A class chosen by a derived view, such as the tree control's, is kept.
    if (!cs.lpszClass || !*cs.lpszClass)
        cs.lpszClass = "AfxWnd";
    return TRUE;
}

void CView::PostNcDestroy()
{
    delete this;
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // A failed creation stops before the document learns of the view.
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The cast is unchecked: the create parameter must be a CCreateContext or null.
    CCreateContext* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* frame = GetParentFrame();
    // Done while the view can still find its frame, so the frame keeps no pointer to a view about
    // to be deleted.
    if (frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr);
    CWnd::OnDestroy();
}

BOOL CView::OnNextPaneCmd(UINT nID)
{
    CSplitterWnd* splitter = ParentSplitter(this);
    // FALSE leaves the command unhandled, so routing can go on.
    if (!splitter)
        return FALSE;
    splitter->ActivateNext(nID == ID_PREV_PANE);
    return TRUE;
}

void CView::OnUpdateNextPaneMenu(CCmdUI* pCmdUI)
{
    CSplitterWnd* splitter = ParentSplitter(this);
    pCmdUI->Enable(splitter && splitter->CanActivateNext(pCmdUI->m_nID == ID_PREV_PANE));
}

void CView::OnPaint()
{
    PaintView(this);
}

void CView::PaintOn(CDC* pDC)
{
    OnPrepareDC(pDC, nullptr);
    OnDraw(pDC);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int result = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    // When activation is refused, the active view stays as it is.
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
        return result;
    // A click makes the view the active view of its frame.
    if (CFrameWnd* frame = GetParentFrame()) {
        if (frame->GetActiveView() != this)
            frame->SetActiveView(this);
    }
    return result;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

BOOL CView::IsSelected(const CObject*) const
{
    return FALSE;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    // The view takes the focus, unless it is already inside it: a click on
    // one of its controls gave that control the focus before the click
    // activated the view, and the control keeps it.
    if (!bActivate || !IsWindow(m_hWnd) || !IsWindowVisible())
        return;
    const HWND focus = ::GetFocus();
    if (focus && (focus == m_hWnd || ::IsChild(m_hWnd, focus)))
        return;
    SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*)
{
}

// Without a known last page, page 1 goes on and page 2 ends the printing; painting passes a null
// pInfo and skips this.
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // A view that does not know its pages prints one.
    if (pInfo && pInfo->GetMaxPage() == 0xFFFF)
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

void CView::OnDraw(CDC*)
{
}

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    // Unlike PaintOn, this does not call OnPrepareDC; the context must come prepared.
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    // The hint is ignored and the whole client area is repainted; a view that can redraw less
    // overrides this.
    Invalidate(TRUE);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
