#include "framework/ui/CListOrItemView.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/C3WaySplitterFrame.h"

IMPLEMENT_DYNAMIC(CListOrItemView, CVrkAlfaFormView)

BEGIN_MESSAGE_MAP(CListOrItemView, CVrkAlfaFormView)
    ON_COMMAND_RANGE(ID_QV_NAV_PREVIOUS, ID_QV_NAV_NEXT, OnNavigationCommand)
END_MESSAGE_MAP()

CListOrItemView::CListOrItemView(UINT nIDTemplate) : CVrkAlfaFormView(nIDTemplate) {}

void CListOrItemView::OnNavigationCommand(UINT nID)
{
    switch (nID) {
    case ID_QV_NAV_PREVIOUS: OnPrevious(); break;
    case ID_QV_NAV_OVERVIEW: OnOverview(); break;
    case ID_QV_NAV_NEW: OnNew(); break;
    case ID_QV_NAV_EDIT: OnEdit(); break;
    case ID_QV_NAV_DELETE: OnDelete(); break;
    case ID_QV_NAV_NEXT: OnNext(); break;
    default: break;
    }
}

BOOL CListOrItemView::SelectInTree(CQvDataSource* source)
{
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame());
    return frame && source ? frame->SelectSourceInTree(source, GetChangeViewIndex()) : FALSE;
}
