/*
 * Hosts the corner editor's drawing view in a child window and switches it between selecting
 * corners and placing new ones. OnCreate builds the status bar and rulers, then starts the select
 * tool. Both tool commands record their choice in m_nToolMode, which the update handlers read to
 * check the matching command. Cursor positions come in through UpdateRulers, where the view's
 * corner figure converts them to model coordinates for the status bar.
 */
#include "programs/qvsect/CBVBjeTGB1GrafFrame.h"

#include "framework/graphics/CCoorFigure.h"
#include "framework/ui/CCoorDrawTool.h"
#include "framework/ui/CQvStatusBar.h"
#include "framework/ui/CSelectDrawTool.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CCreateContext.h"
#include "programs/qvsect/CBVBjeTGB1GrafView.h"

IMPLEMENT_DYNCREATE(CBVBjeTGB1GrafFrame, CDrawMDIChildWnd)

BEGIN_MESSAGE_MAP(CBVBjeTGB1GrafFrame, CDrawMDIChildWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_QS_EDIT_CORNERS, OnEditCorners)
    ON_COMMAND(ID_QS_NEW_CORNERS, OnNewCorners)
    ON_UPDATE_COMMAND_UI(ID_QS_EDIT_CORNERS, OnUpdateEditCorners)
    ON_UPDATE_COMMAND_UI(ID_QS_NEW_CORNERS, OnUpdateNewCorners)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QS_Z_LABEL, ID_QS_Y_VALUE, OnUpdatePane)
END_MESSAGE_MAP()

namespace {

// The order fixes the pane indices: labels at 0 and 2, values at 1 and 3. OnCreate and
// UpdateRulers address the panes by these numbers.
const UINT kIndicators[] = {ID_QS_Z_LABEL, ID_QS_Z_VALUE, ID_QS_Y_LABEL, ID_QS_Y_VALUE};
// The label panes have no border.
constexpr UINT kNoBorders = 0x100;

} // namespace

CBVBjeTGB1GrafView* CBVBjeTGB1GrafFrame::GetCornerView() const
{
    return dynamic_cast<CBVBjeTGB1GrafView*>(GetView());
}

BOOL CBVBjeTGB1GrafFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A local copy lets the view class be set without changing the caller's context, and also
    // serves when none was passed.
    CCreateContext context;
    if (pContext)
        context = *pContext;
    context.m_pNewViewClass = RUNTIME_CLASS(CBVBjeTGB1GrafView);
    auto* view = dynamic_cast<CBVBjeTGB1GrafView*>(CreateView(&context, AFX_IDW_PANE_FIRST));
    if (!view)
        return FALSE;
    SetView(view);
    SetActiveView(view, FALSE);
    return TRUE;
}

int CBVBjeTGB1GrafFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDrawMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The first bar or ruler that fails stops the chain, and -1 makes the window creation fail.
    if (!CreateStatusBar() || !CreateHorzRuler() || !CreateVertRuler())
        return -1;
    CQvStatusBar* status = GetStatusBar();
    status->SetIndicators(kIndicators, 4);
    // The flag is added to the existing style so that the label panes keep their other style bits.
    for (const int pane : {0, 2})
        status->SetPaneStyle(pane, status->GetPaneStyle(pane) | kNoBorders);
    // Moves the mode from its initial 0 to 1, so one tool command is checked from the start.
    OnEditCorners();
    return 0;
}

void CBVBjeTGB1GrafFrame::OnEditCorners()
{
    if (CQvDrawView* view = GetView())
        view->SetTool(new CSelectDrawTool, TRUE);
    m_nToolMode = 1;
}

void CBVBjeTGB1GrafFrame::OnNewCorners()
{
    CBVBjeTGB1GrafView* view = GetCornerView();
    if (view)
        view->SetTool(new CCoorDrawTool, TRUE);
    m_nToolMode = 2;
    // Only a figure of more than one part has its selection reset; a missing or single-part figure
    // is left alone.
    CCoorFigure* figure = view ? view->GetCornerFigure() : nullptr;
    if (figure && figure->GetPartCount() > 1)
        figure->ResetSelection(FALSE);
}

void CBVBjeTGB1GrafFrame::OnUpdateEditCorners(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_nToolMode == 1 ? 1 : 0);
}

void CBVBjeTGB1GrafFrame::OnUpdateNewCorners(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_nToolMode == 2 ? 1 : 0);
}

void CBVBjeTGB1GrafFrame::OnUpdatePane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CBVBjeTGB1GrafFrame::UpdateRulers(UINT flags, int x, int y)
{
    CDrawMDIChildWnd::UpdateRulers(flags, x, y);
    CQvStatusBar* status = GetStatusBar();
    CBVBjeTGB1GrafView* view = GetCornerView();
    CCoorFigure* figure = view ? view->GetCornerFigure() : nullptr;
    // The rulers are already updated by now; only the coordinate text is skipped when the bar is
    // hidden or there is no figure.
    if (!status || !status->GetSafeHwnd() || !(status->GetStyle() & WS_VISIBLE) || !figure)
        return;
    const CQvPoint model = figure->ClientToModel(CPoint(x, y));
    CString z;
    CString yText;
    // The section's z is the model point's x. The format rounds to whole numbers, so -0.3 gives
    // "-0", which is why both texts pass through FixNegativeZero.
    z.Format("%.0f", static_cast<double>(model.x));
    yText.Format("%.0f", static_cast<double>(model.y));
    FixNegativeZero(z);
    FixNegativeZero(yText);
    status->SetPaneText(1, z);
    status->SetPaneText(3, yText);
}

void CBVBjeTGB1GrafFrame::ActivateFrame(int nCmdShow)
{
    CDrawMDIChildWnd::ActivateFrame(nCmdShow);
    if (CBVBjeTGB1GrafView* view = GetCornerView())
        view->OnFrameActivated();
}
