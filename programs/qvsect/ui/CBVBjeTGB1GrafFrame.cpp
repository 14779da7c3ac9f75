#include "programs/qvsect/ui/CBVBjeTGB1GrafFrame.h"

#include "framework/graphics/CCoorFigure.h"
#include "framework/ui/CCoorDrawTool.h"
#include "framework/ui/CSelectDrawTool.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CCreateContext.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafView.h"

IMPLEMENT_DYNCREATE(CBVBjeTGB1GrafFrame, CCoorEditFrame)

BEGIN_MESSAGE_MAP(CBVBjeTGB1GrafFrame, CCoorEditFrame)
    ON_WM_CREATE()
    ON_COMMAND(ID_QS_EDIT_CORNERS, OnEditCorners)
    ON_COMMAND(ID_QS_NEW_CORNERS, OnNewCorners)
    ON_UPDATE_COMMAND_UI(ID_QS_EDIT_CORNERS, OnUpdateEditCorners)
    ON_UPDATE_COMMAND_UI(ID_QS_NEW_CORNERS, OnUpdateNewCorners)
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
    OnEditCorners();
    return 0;
}

void CBVBjeTGB1GrafFrame::OnEditCorners()
{
    SetSelectMode(new CSelectDrawTool);
}

void CBVBjeTGB1GrafFrame::OnNewCorners()
{
    SetInsertMode(new CCoorDrawTool);
    CCoorFigure* figure = GetEditedFigure();
    if (figure && figure->GetPartCount() > 1)
        figure->ResetSelection(FALSE);
}

void CBVBjeTGB1GrafFrame::OnUpdateEditCorners(CCmdUI* pCmdUI)
{
    UpdateModeButton(pCmdUI, 1, TRUE);
}

void CBVBjeTGB1GrafFrame::OnUpdateNewCorners(CCmdUI* pCmdUI)
{
    UpdateModeButton(pCmdUI, 2, TRUE);
}

void CBVBjeTGB1GrafFrame::ActivateFrame(int nCmdShow)
{
    CCoorEditFrame::ActivateFrame(nCmdShow);
    if (CBVBjeTGB1GrafView* view = GetCornerView())
        view->OnFrameActivated();
}
