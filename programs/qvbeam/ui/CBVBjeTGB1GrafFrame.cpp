#include "programs/qvbeam/ui/CBVBjeTGB1GrafFrame.h"

#include "framework/ui/CCoorDrawTool.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CCreateContext.h"
#include "platform/app/CDocument.h"
#include "programs/qvbeam/ui/CBVBjeTGB1GrafView.h"
#include "programs/qvbeam/ui/CCoorFigureEx.h"
#include "programs/qvbeam/ui/CGrafVilkSelectTool.h"

IMPLEMENT_DYNAMIC(CGrafVilkSelectTool, CSelectDrawTool)
IMPLEMENT_DYNCREATE(CBVBjeTGB1GrafFrame, CCoorEditFrame)

BEGIN_MESSAGE_MAP(CBVBjeTGB1GrafFrame, CCoorEditFrame)
    ON_WM_CREATE()
    ON_COMMAND(ID_QB_EDIT_MODE, OnEditMode)
    ON_COMMAND(ID_QB_NEW_POINT_MODE, OnInsertPointMode)
    ON_UPDATE_COMMAND_UI(ID_QB_EDIT_MODE, OnUpdateEditMode)
    ON_UPDATE_COMMAND_UI(ID_QB_NEW_POINT_MODE, OnUpdateInsertPointMode)
END_MESSAGE_MAP()

CBVBjeTGB1GrafView* CBVBjeTGB1GrafFrame::GetCornerView() const
{
    return dynamic_cast<CBVBjeTGB1GrafView*>(GetView());
}

CCoorFigure* CBVBjeTGB1GrafFrame::GetEditedFigure() const
{
    const CBVBjeTGB1GrafView* view = GetCornerView();
    return view ? view->GetCornerFigure() : nullptr;
}

BOOL CBVBjeTGB1GrafFrame::CreateInPane(CDocument* document, CWnd* parent)
{
    CCreateContext context;
    context.m_pCurrentDoc = document;
    context.m_pNewViewClass = RUNTIME_CLASS(CBVBjeTGB1GrafView);
    context.m_pNewDocTemplate = document ? document->GetDocTemplate() : nullptr;
    return Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), parent, nullptr, 0, &context);
}

BOOL CBVBjeTGB1GrafFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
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
    if (CCoorEditFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateCoordinateBars())
        return -1;
    OnEditMode();
    return 0;
}

void CBVBjeTGB1GrafFrame::ActivateFrame(int nCmdShow)
{
    CCoorEditFrame::ActivateFrame(nCmdShow);
    if (CBVBjeTGB1GrafView* view = GetCornerView())
        view->CenterView();
}

void CBVBjeTGB1GrafFrame::OnViewActivated(bool active)
{
    if (GetToolMode() == 0 && active)
        OnEditMode();
}

void CBVBjeTGB1GrafFrame::OnEditMode()
{
    SetSelectMode(new CGrafVilkSelectTool);
}

void CBVBjeTGB1GrafFrame::OnInsertPointMode()
{
    SetInsertMode(new CCoorDrawTool);
    CCoorFigure* figure = GetEditedFigure();
    if (figure && figure->GetSelection().size() > 1)
        figure->SelectPiece(nullptr, FALSE, FALSE);
}

void CBVBjeTGB1GrafFrame::OnUpdateEditMode(CCmdUI* pCmdUI)
{
    UpdateModeButton(pCmdUI, 1, TRUE);
}

void CBVBjeTGB1GrafFrame::OnUpdateInsertPointMode(CCmdUI* pCmdUI)
{
    const CBVBjeTGB1GrafView* view = GetCornerView();
    UpdateModeButton(pCmdUI, 2, view && view->IsBound() ? TRUE : FALSE);
}
