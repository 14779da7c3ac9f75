#include "programs/qvsoil/ui/CLastListView.h"

#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/InputViewResources.h"

IMPLEMENT_DYNCREATE(CLastListView, CGeoListView)
IMPLEMENT_DYNCREATE(CBerLastListView, CLastListView)

CLastListView::CLastListView() : CLastListView(false, IDS_GT_LOAD_LIST_HELP) {}

// A row opens its case's form, also where the view stands for the loads as
// a whole.
CLastListView::CLastListView(bool calculated, UINT helpId)
    : CGeoListView(helpId, IDS_GT_LOAD_CASE_NAME, 0), m_layout(calculated)
{
}

CBerLastListView::CBerLastListView() : CLastListView(true, IDS_GT_CALCULATED_LOAD_HELP) {}
