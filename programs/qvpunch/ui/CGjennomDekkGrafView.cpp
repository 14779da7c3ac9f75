/*
 * Shows the plate geometry, which the document draws, and decides when it must be repainted. On
 * the first update the view builds a layout on the load area's shape and registers itself as the
 * window destination for changes in the shape, the plate model and the openings. Other changes
 * arrive as view hints or framework messages, and the handlers only invalidate the window, so the
 * drawing itself happens in OnDraw.
 */
#include "programs/qvpunch/ui/CGjennomDekkGrafView.h"

#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CQvWndDestination.h"
#include "platform/window/CWnd.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchTypes.h"

IMPLEMENT_DYNCREATE(CGjennomDekkGrafView, CQvOutputView)
IMPLEMENT_DYNCREATE(CGjennomDekkGrafSkraaView, CGjennomDekkGrafView)

BEGIN_MESSAGE_MAP(CGjennomDekkGrafView, CQvOutputView)
    ON_MESSAGE(WM_QV_COLORSCHANGED, OnRepaintNow)
    ON_MESSAGE(WM_QV_UNDONE, OnDataReplaced)
    ON_MESSAGE(WM_QV_TREEEDITED, OnDataReplaced)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnCalcStateChanged)
END_MESSAGE_MAP()

namespace {

// Every field of a source.
constexpr int kAllFields = 0x7fffffff;

// The controls whose stores change the geometry the view draws.
bool ChangesGeometry(CObject* hint)
{
    // The hint may be null or no window at all; both give id 0 and so no repaint.
    const auto* control = dynamic_cast<CWnd*>(hint);
    const int id = control && control->GetSafeHwnd() ? control->GetDlgCtrlID() : 0;
    return id == IDC_QP_OPENINGS_GRID || id == IDC_QP_SHAPE;
}

} // namespace

int CGjennomDekkGrafView::SetChangeView(CQvDataSource* source)
{
    const CQvGjennomKjor* run = CQvGjennomKjor::Of(source);
    // The flag is set anew at each call, so it also replaces the 1 that the oblique view's
    // constructor set. A source outside a run gives the straight lines.
    m_bOblique = run && source == run->GetShearReinforcement(QP_KIND_OBLIQUE) ? 1 : 0;
    return source ? 1 : 0;
}

void CGjennomDekkGrafView::OnInitialUpdate()
{
    CQvOutputView::OnInitialUpdate();
    auto* document = dynamic_cast<CQvPunchDoc*>(GetDocument());
    CQvGjennomKjor* run = document ? document->GetRun() : nullptr;
    CStatGjenPlate* model = run ? run->GetPlateModel() : nullptr;
    CQvLastflateRec* area = model ? model->GetLoadArea() : nullptr;
    // Each link of this chain may be missing; the shape is then null and its watch below is
    // skipped.
    CQvRecord* shape = area ? area->GetShape() : nullptr;
    CreateLayout(run, shape);
    if (CQvSpreadInfo* layout = GetLayout()) {
        // Openings added or removed come to the rows' handler.
        layout->SetRowHandler(new CQvWndDestination(this, -1));
        CQvDataSource* watched[] = {shape, model, run ? run->GetOpenings() : nullptr};
        for (int column = 0; column < 3; ++column) {
            // A missing source leaves its column unwatched, but the others keep their numbers: 0
            // the shape, 1 the plate model, 2 the openings.
            if (!watched[column])
                continue;
            // The shape is the layout's row, so that a shape replaced by
            // one of the other kind passes the watch on.
            if (column == 0)
                layout->SetColumn(column, kAllFields);
            else
                layout->SetColumnInSource(column, kAllFields, watched[column]);
            // The destination carries the column number, which tells the three sources apart; the
            // row handler above uses -1.
            layout->SetColumnDestination(column, new CQvWndDestination(this, column));
        }
    }
}

void CGjennomDekkGrafView::OnDraw(CDC*)
{
    if (auto* document = dynamic_cast<CQvPunchDoc*>(GetDocument()))
        document->DrawGeometryInWindow(this, m_bOblique);
}

void CGjennomDekkGrafView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Form hints end here and never reach the base class. They can come from any control, so only
    // the openings table and the shape box cause a repaint.
    const bool formHint = lHint == WM_QV_RELOAD || lHint == WM_QV_VALUESTORED || lHint == WM_QV_SETMODIFIED;
    if (formHint) {
        if (ChangesGeometry(pHint))
            Invalidate(TRUE);
        return;
    }
    CQvOutputView::OnUpdate(pSender, lHint, pHint);
    if (lHint == WM_QV_DATAREPLACED || lHint == WM_QV_VIEWHINT)
        Invalidate(TRUE);
}

LRESULT CGjennomDekkGrafView::OnRepaintNow(WPARAM, LPARAM)
{
    Invalidate(TRUE);
    // Paints at once instead of waiting for the next paint message, unlike the other handlers
    // here.
    UpdateWindow();
    return 1;
}

LRESULT CGjennomDekkGrafView::OnDataReplaced(WPARAM wParam, LPARAM)
{
    // A message with wParam 0 leaves the picture as it is.
    if (wParam != 0)
        Invalidate(TRUE);
    return 0;
}

LRESULT CGjennomDekkGrafView::OnCalcStateChanged(WPARAM, LPARAM)
{
    Invalidate(TRUE);
    return 0;
}
