/*
 * Makes the corner editor's window and switches its two tools. During creation OnCreateClient
 * makes the program's view, then OnCreate adds the coordinate bars and starts the edit mode. The
 * view reports its activation back through OnViewActivated, and the mode commands reach the
 * corners through the view's figure.
 */
#include "concrete/ui/corners/CCornerEditFrame.h"

#include "concrete/ui/corners/CCornerEditView.h"
#include "concrete/ui/corners/CGrafVilkSelectTool.h"
#include "framework/graphics/CCoorFigure.h"
#include "framework/ui/CCoorDrawTool.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CCreateContext.h"
#include "platform/app/CDocument.h"

// Defined here because the tool has nothing but a header.
IMPLEMENT_DYNAMIC(CGrafVilkSelectTool, CSelectDrawTool)
IMPLEMENT_DYNAMIC(CCornerEditFrame, CCoorEditFrame)

BEGIN_MESSAGE_MAP(CCornerEditFrame, CCoorEditFrame)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CCornerEditView* CCornerEditFrame::GetCornerView() const
{
    return dynamic_cast<CCornerEditView*>(GetView());
}

CCoorFigure* CCornerEditFrame::GetEditedFigure() const
{
    // Null until the view exists and has made its figure in its initial update, so callers must
    // check.
    const CCornerEditView* view = GetCornerView();
    return view ? view->GetCornerFigure() : nullptr;
}

BOOL CCornerEditFrame::CreateInPane(CDocument* document, CWnd* parent)
{
    CCreateContext context;
    context.m_pCurrentDoc = document;
    context.m_pNewViewClass = GetCornerViewClass();
    context.m_pNewDocTemplate = document ? document->GetDocTemplate() : nullptr;
    // Without WS_VISIBLE and with an empty rectangle, the window stays unseen until its owner
    // sizes and shows it.
    return Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), parent, nullptr, 0, &context);
}

BOOL CCornerEditFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    CCreateContext context;
    if (pContext)
        context = *pContext;
    // Set after the copy, so the program's view class wins over any class the caller's context
    // names.
    context.m_pNewViewClass = GetCornerViewClass();
    auto* view = dynamic_cast<CCornerEditView*>(CreateView(&context, AFX_IDW_PANE_FIRST));
    if (!view)
        return FALSE;
    SetView(view);
    // FALSE leaves the view unnotified, as the bars and the first tool are not made yet.
    SetActiveView(view, FALSE);
    return TRUE;
}

int CCornerEditFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // A result of -1 makes the window's creation fail. The base call comes first because the view
    // is made within it.
    if (CCoorEditFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateCoordinateBars())
        return -1;
    OnEditMode();
    return 0;
}

void CCornerEditFrame::ActivateFrame(int nCmdShow)
{
    CCoorEditFrame::ActivateFrame(nCmdShow);
    if (CCornerEditView* view = GetCornerView())
        view->OnFrameActivated();
}

void CCornerEditFrame::OnViewActivated(bool active)
{
    // Mode 0 means no tool has been set. Later activations change nothing, so a user who returns
    // in mode 2 goes on inserting points.
    if (GetToolMode() == 0 && active)
        OnEditMode();
}

void CCornerEditFrame::OnEditMode()
{
    SetSelectMode(new CGrafVilkSelectTool);
}

void CCornerEditFrame::OnInsertPointMode()
{
    SetInsertMode(new CCoorDrawTool);
    CCoorFigure* figure = GetEditedFigure();
    if (figure && figure->GetSelection().size() > 1)
        figure->SelectPiece(nullptr, FALSE, FALSE);
}

void CCornerEditFrame::OnUpdateEditMode(CCmdUI* pCmdUI)
{
    // The numbers 1 here and 2 below are the modes GetMode reports.
    UpdateModeButton(pCmdUI, 1, TRUE);
}

void CCornerEditFrame::OnUpdateInsertPointMode(CCmdUI* pCmdUI)
{
    const CCornerEditView* view = GetCornerView();
    UpdateModeButton(pCmdUI, 2, view && view->IsBound() ? TRUE : FALSE);
}
