/*
 * Connects the two graphic panes to the records they picture, so that a change in one repaints the
 * pane. Each OnInitialUpdate finds the run through the view's document, creates the layout and
 * then ties one layout column to each record. CreateLayout has to come before Watch, which does
 * nothing without a layout. The drawing itself is left to CQvSectDoc.
 */
#include "programs/qvsect/ui/SectOutputViews.h"

#include "framework/model/CQvRecord.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CQvWndDestination.h"
#include "programs/qvsect/ui/CQvSectDoc.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"

IMPLEMENT_DYNCREATE(CBDekkTGB1GrafView, CQvOutputView)
IMPLEMENT_DYNCREATE(CBArmTGB1GrafView, CQvOutputView)

namespace {

// A column watches every field of its source.
constexpr int kAllFields = 0x7fffffff;

// Null when the document's root is not such a run; the callers then pass null sources on.
CZavudaa1QvRec* RunOf(CView* view)
{
    return dynamic_cast<CZavudaa1QvRec*>(GetViewDocumentRoot(view));
}

// The view repaints on every change of the source.
void Watch(CQvOutputView& view, int column, CQvDataSource* source)
{
    CQvSpreadInfo* layout = view.GetLayout();
    // A record the kind does not have leaves its column unconnected, so callers need not test for
    // it.
    if (!layout || !source)
        return;
    layout->SetColumnInSource(column, kAllFields, source);
    layout->SetColumnDestination(column, new CQvWndDestination(&view, kAllFields));
}

} // namespace

void CBDekkTGB1GrafView::OnInitialUpdate()
{
    CQvOutputView::OnInitialUpdate();
    CZavudaa1QvRec* run = RunOf(this);
    CBetTGQvRec* geometry = run ? run->GetGeometry() : nullptr;
    CreateLayout(run, geometry);
    Watch(*this, 0, geometry);
}

void CBDekkTGB1GrafView::OnDraw(CDC* pDC)
{
    if (auto* document = dynamic_cast<CQvSectDoc*>(GetDocument()))
        document->DrawGeometry(this, pDC);
}

void CBArmTGB1GrafView::OnInitialUpdate()
{
    CQvOutputView::OnInitialUpdate();
    CZavudaa1QvRec* run = RunOf(this);
    const int kind = run ? run->GetKind() : 0;
    const bool ring = kind == SK_ROUND_COLUMN;
    // A round column has one ring of bars, so both types name the same list. The second pointer
    // then equals the first and is cleared below, and the list is not watched twice.
    const int firstType = ring ? static_cast<int>(CP_LIST_GIVEN_BARS) : static_cast<int>(CM_LIST_GIVEN_BOTTOM);
    const int secondType = ring ? static_cast<int>(CP_LIST_GIVEN_BARS) : static_cast<int>(CM_LIST_GIVEN_TOP);
    CQvRecordList* first = run ? run->GetSectionList(firstType) : nullptr;
    CQvRecordList* second = run && kind != SK_SINGLE_WALL ? run->GetSectionList(secondType) : nullptr;
    if (second == first)
        second = nullptr;
    CQvRecordList* flange = run ? run->GetSectionList(CM_LIST_GIVEN_FLANGE) : nullptr;
    CQvRecordList* stirrups = nullptr;
    // Slabs and walls are not asked for stirrups, so column 3 stays empty for them.
    if (run && kind != SK_SLAB && !IsWallKind(kind))
        stirrups = run->GetSectionList(CM_LIST_GIVEN_STIRRUPS);
    CBetTGQvRec* geometry = run ? run->GetGeometry() : nullptr;
    CreateLayout(run, geometry);
    Watch(*this, 0, geometry);
    Watch(*this, 1, first);
    Watch(*this, 2, second);
    Watch(*this, 3, stirrups);
    Watch(*this, 4, flange);
}

CQvDataSource* CBArmTGB1GrafView::GetWatched(int column) const
{
    const CQvSpreadInfoColData* data = GetLayout() ? GetLayout()->FindColumn(column) : nullptr;
    // Only a column with a destination counts as watched, since without one a change would not
    // reach the view.
    return data && data->m_pDestination ? data->m_pLinkedSource : nullptr;
}

void CBArmTGB1GrafView::OnDraw(CDC* pDC)
{
    if (auto* document = dynamic_cast<CQvSectDoc*>(GetDocument()))
        document->DrawCrossSection(this, pDC);
}
