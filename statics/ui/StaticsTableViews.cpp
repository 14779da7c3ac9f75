#include "statics/ui/StaticsTableViews.h"

#include "platform/gdi/CDC.h"

IMPLEMENT_DYNCREATE(CStaticsTableView, CView)
IMPLEMENT_DYNCREATE(CKnuteOpplKBAlfaView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CLasterKBListView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CLastKBAlfaView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CGenMatKBAlfaView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CGenGeomListView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CGenGeomView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CSoylGeomListView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CSoylOpplQvView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CKombinasjonerKBListView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CKombKBAlfaView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CKombResultKBListView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CFeltKreftKBAlfaView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CForskyFeltKBAlfaView, CStaticsTableView)
IMPLEMENT_DYNCREATE(CTKombKBSnittAlfaView, CStaticsTableView)
IMPLEMENT_DYNCREATE(COpplKKreftKBAlfaView, CStaticsTableView)

void CStaticsTableView::OnDraw(CDC*) {}

void RegisterStaticsTableViews()
{
    for (const CRuntimeClass* viewClass :
         {RUNTIME_CLASS(CKnuteOpplKBAlfaView), RUNTIME_CLASS(CLasterKBListView), RUNTIME_CLASS(CLastKBAlfaView),
          RUNTIME_CLASS(CGenMatKBAlfaView), RUNTIME_CLASS(CGenGeomListView), RUNTIME_CLASS(CGenGeomView),
          RUNTIME_CLASS(CSoylGeomListView), RUNTIME_CLASS(CSoylOpplQvView), RUNTIME_CLASS(CKombinasjonerKBListView),
          RUNTIME_CLASS(CKombKBAlfaView), RUNTIME_CLASS(CKombResultKBListView), RUNTIME_CLASS(CFeltKreftKBAlfaView),
          RUNTIME_CLASS(CForskyFeltKBAlfaView), RUNTIME_CLASS(CTKombKBSnittAlfaView),
          RUNTIME_CLASS(COpplKKreftKBAlfaView)})
        (void)CRuntimeClass::FromName(viewClass->m_lpszClassName);
}
