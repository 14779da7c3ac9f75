/*
 * Shows one figure of the document's model in an output pane. The document does the drawing; a
 * view supplies only its figure kind and the record returned by GetFigureRecord. OnInitialUpdate
 * puts a layout over the run record and names the view as its destination. The derived views keep
 * a choice of direction or record, set by SetChangeView or by a message, and OnDraw reads that
 * choice back at the next paint.
 */
#include "programs/qvsoil/ui/CGeoBasGrafView.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvWndDestination.h"
#include "programs/qvsoil/ui/CQvSoilDoc.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/ResultLists.h"

IMPLEMENT_DYNCREATE(CGeoBasGrafView, CQvOutputView)
IMPLEMENT_DYNCREATE(CGeotekGrafView, CGeoBasGrafView)
IMPLEMENT_DYNCREATE(CGeotekGjennomGrafView, CGeoBasGrafView)
IMPLEMENT_DYNCREATE(CGeotekResultGrafView, CGeoBasGrafView)
IMPLEMENT_DYNCREATE(CGeotekResultRissGrafView, CGeoBasGrafView)
IMPLEMENT_DYNCREATE(CGeotekStabilResultGrafView, CGeoBasGrafView)

BEGIN_MESSAGE_MAP(CGeoBasGrafView, CQvOutputView)
    ON_MESSAGE(WM_QV_COLORSCHANGED, OnColorsChanged)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CGeotekStabilResultGrafView, CGeoBasGrafView)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

namespace {

// Every field of a source.
constexpr int kAllFields = 0x7fffffff;
// The calculated ground-pressure case of a combination.
constexpr int kGroundPressureCase = 3369;

} // namespace

void CGeoBasGrafView::OnInitialUpdate()
{
    CQvOutputView::OnInitialUpdate();
    auto* document = dynamic_cast<CQvSoilDoc*>(GetDocument());
    CQvGeotekKjor* run = document ? document->GetRunRecord() : nullptr;
    // Without a soil document both arguments are null, so the layout is asked for afterwards and
    // bound only if there is one.
    CreateLayout(run, document ? document->GetProblem() : nullptr);
    if (CQvSpreadInfo* layout = GetLayout()) {
        layout->SetRowHandler(new CQvWndDestination(this, kAllFields));
        layout->SetColumn(0, kAllFields);
        layout->SetColumnDestination(0, new CQvWndDestination(this, kAllFields));
    }
}

void CGeoBasGrafView::OnDraw(CDC*)
{
    if (auto* document = dynamic_cast<CQvSoilDoc*>(GetDocument()))
        document->DrawFigure(this, m_nFigureKind, GetFigureRecord());
}

// Invalidate only marks the pane; UpdateWindow has it painted in the new colours before the
// message returns.
LRESULT CGeoBasGrafView::OnColorsChanged(WPARAM, LPARAM)
{
    Invalidate(TRUE);
    UpdateWindow();
    return 1;
}

// A punching table is known by the identity of its list, not by its type. The source is compared
// with both lists of direction 0 and of direction 3, so the list GetFootingList(3, 1) gives kind
// 3. A source that matches none leaves -1, and the direction shown before stays.
int CGeotekGjennomGrafView::SetChangeView(CQvChangeView* place)
{
    auto* document = dynamic_cast<CQvSoilDoc*>(GetDocument());
    const CQvGeotekKjor* run = document ? document->GetRunRecord() : nullptr;
    const CQvDataSource* source = place ? place->GetSource() : nullptr;
    if (!run || !source)
        return 0;
    int kind = -1;
    for (const int direction : {0, 3}) {
        if (source == run->GetFootingList(direction, 0) || source == run->GetFootingList(direction, 1))
            kind = direction;
    }
    if (kind < 0)
        return 0;
    // Before the window exists there is nothing to repaint; the first paint reads the direction
    // stored below.
    if (kind != m_nSectionKind && GetSafeHwnd())
        Invalidate(TRUE);
    m_nSectionKind = kind;
    return 1;
}

// The first record of the direction's list 1 stands for the direction; with no run or an empty
// list the figure gets null.
CQvRecord* CGeotekGjennomGrafView::GetFigureRecord() const
{
    auto* document = dynamic_cast<CQvSoilDoc*>(GetDocument());
    const CQvGeotekKjor* run = document ? document->GetRunRecord() : nullptr;
    const CQvRecordList* common = run ? run->GetFootingList(m_nSectionKind, 1) : nullptr;
    return common && common->GetCount() > 0 ? common->GetAt(0) : nullptr;
}

int CGeotekStabilResultGrafView::SetChangeView(CQvChangeView* place)
{
    // Dropped before any return, since GetFigureRecord prefers this case and one from an earlier
    // place would hide the picked result.
    m_pGroundPressureCase = nullptr;
    CQvDataSource* source = place ? place->GetSource() : nullptr;
    // A table of stability or bearing results opens with its first row's
    // area, not the one picked in another table.
    if (auto* results = dynamic_cast<CStabilGeoList*>(source)) {
        // An empty table clears the pick, so no area from another table stays in the figure.
        m_pPicked = results->GetCount() > 0 ? dynamic_cast<CStabilEnveisRec*>(results->GetAt(0)) : nullptr;
        if (GetSafeHwnd())
            Invalidate(TRUE);
        return 0;
    }
    auto* record = dynamic_cast<CQvRecord*>(source);
    if (!record)
        return 0;
    // Any other record still returns 1 but leaves the case null, and the figure falls back to the
    // picked result.
    if (auto* loadCase = dynamic_cast<CLastGeoRec*>(record); loadCase && loadCase->GetTextId() == kGroundPressureCase)
        m_pGroundPressureCase = loadCase;
    return 1;
}

CQvRecord* CGeotekStabilResultGrafView::GetFigureRecord() const
{
    return m_pGroundPressureCase ? m_pGroundPressureCase : m_pPicked;
}

LRESULT CGeotekStabilResultGrafView::OnShowRecord(WPARAM wParam, LPARAM)
{
    auto* record = reinterpret_cast<CQvRecord*>(wParam);
    if (!record)
        return 1;
    // The type of the record decides: a stability result is picked itself, while a combination
    // stands for the result it holds.
    if (dynamic_cast<CStabilEnveisRec*>(record))
        m_pPicked = record;
    else if (auto* combination = dynamic_cast<CKombGeoRec*>(record))
        m_pPicked = combination->GetStabilityResult();
    else
        m_pPicked = nullptr;
    Invalidate(TRUE);
    UpdateWindow();
    return 1;
}
