#include "statics/ui/StaticsGraphicWindows.h"

#include "platform/app/CCreateContext.h"

IMPLEMENT_DYNCREATE(CStaticsGraphicView, CView)
IMPLEMENT_DYNCREATE(CKnuteOpplKBGrafView, CStaticsGraphicView)
IMPLEMENT_DYNCREATE(CTKombKBSnittGrafView, CStaticsGraphicView)
IMPLEMENT_DYNCREATE(CStaticsGraphicFrame, CFrameWnd)
IMPLEMENT_DYNCREATE(CKnuteOpplKBGrafFrame, CStaticsGraphicFrame)
IMPLEMENT_DYNCREATE(CTKombKBSnittGrafFrame, CStaticsGraphicFrame)

void CStaticsGraphicView::OnDraw(CDC*) {}

BOOL CStaticsGraphicFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    CCreateContext context = pContext ? *pContext : CCreateContext{};
    context.m_pNewViewClass = GetViewClass();
    CWnd* view = CreateView(&context);
    if (auto* created = DynamicDowncast<CView>(view))
        SetActiveView(created, FALSE);
    return view != nullptr;
}

void RegisterStaticsGraphicWindows()
{
    for (const CRuntimeClass* windowClass :
         {RUNTIME_CLASS(CKnuteOpplKBGrafFrame), RUNTIME_CLASS(CTKombKBSnittGrafFrame),
          RUNTIME_CLASS(CKnuteOpplKBGrafView), RUNTIME_CLASS(CTKombKBSnittGrafView)})
        (void)CRuntimeClass::FromName(windowClass->m_lpszClassName);
}
