#include "programs/qvsect/ui/CBVBjeTGB1GrafView.h"

#include "platform/window/CFrameWnd.h"
#include "framework/model/CQvRecord.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "framework/graphics/CCoorFigure.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvFormView.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "framework/app/CVrkDocument.h"
#include "platform/base/CRect.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CBGeomGrafB1View, CQvDrawView)
IMPLEMENT_DYNCREATE(CBVBjeTGB1GrafView, CBGeomGrafB1View)

BEGIN_MESSAGE_MAP(CBGeomGrafB1View, CQvDrawView)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CBVBjeTGB1GrafView, CBGeomGrafB1View)
    ON_WM_SIZE()
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

namespace {

// The options: grid lines and snapping in both directions, both crosshair
// lines, and the rest of the option word.
constexpr DWORD kOptions = 63;
constexpr float kGridStep = 100.0f;
// The colour slots of the corners' marks, the outline and the numbers, and
// the layout's columns of z and y.
constexpr int kPointSlot = 5;
constexpr int kLineSlot = 7;
constexpr int kTextSlot = 6;
// The point an editor without corners shows.
const CQvPoint kEmptyPoint{-100.0f, -100.0f};
constexpr int kEmptyAnchor = 2;
// Fitting the corners into the window.
constexpr float kFitProbe = 1000.0f;
constexpr double kFitShare = 0.8;
constexpr int kFitSmallest = 120; // pixels each way

} // namespace

CBVBjeTGB1GrafView::CBVBjeTGB1GrafView()
{
    SetViewFlags(kOptions);
    SetGridStep(kGridStep);
    SetSnap(TRUE);
    ShowGrid(TRUE);
    SetRulerSize(CQvSize(500.0f, 100.0f));
}

CBVBjeTGB1GrafView::~CBVBjeTGB1GrafView()
{
    DeleteFigures(); // while their layout still exists
}

void CBVBjeTGB1GrafView::OnInitialUpdate()
{
    CQvRecord* root = GetViewDocumentRoot(this);
    m_corners.SetMainSource(root);
    m_pFigure = new CCoorFigure(kPointSlot, kLineSlot, kTextSlot, 0, 1);
    AddFigure(m_pFigure);
    m_pFigure->SetDocument(dynamic_cast<CVrkDocument*>(GetDocument()));
    m_pFigure->SetSpreadInfo(&m_corners);
    m_pFigure->CreateObjects();
    CBGeomGrafB1View::OnInitialUpdate();
    PlaceFigure();
}

void CBVBjeTGB1GrafView::PlaceFigure()
{
    CRect client;
    GetClientRect(&client);
    // A window still at a size of its making (its frame not laid out yet)
    // would fit the corners into a strip of a few pixels: they are fitted
    // at the first size that shows them.
    if (!m_pFigure || client.Width() < kFitSmallest || client.Height() < kFitSmallest)
        return;
    CQvRect bounds;
    if (!m_pFigure->GetPointBounds(bounds)) {
        m_pFigure->EnsureVisible(kEmptyPoint, kEmptyAnchor);
        return;
    }
    m_bFitted = true;
    // The zoom at which the corners take about 80 % of the window (within
    // the view's limits), then the corners in the middle.
    const CPoint origin = m_pFigure->ModelToClient(CQvPoint(0.0f, 0.0f));
    const CPoint unit = m_pFigure->ModelToClient(CQvPoint(kFitProbe, kFitProbe));
    const double pixelsPerUnit = std::abs(unit.x - origin.x) / static_cast<double>(kFitProbe);
    const double width = std::max(1.0f, std::abs(bounds.m_p2.x - bounds.m_p1.x));
    const double height = std::max(1.0f, std::abs(bounds.m_p2.y - bounds.m_p1.y));
    if (pixelsPerUnit > 0.0) {
        const double fit = kFitShare * std::min(client.Width() / width, client.Height() / height) / pixelsPerUnit;
        SetZoom(static_cast<float>(GetZoom() * fit));
    }
    m_pFigure->CenterOnPoints();
    m_fitClient = client.Size();
    m_fitZoom = GetZoom();
}

void CBVBjeTGB1GrafView::OnSize(UINT nType, int cx, int cy)
{
    CBGeomGrafB1View::OnSize(nType, cx, cy);
    // A window opened from a file grows to its laid-out size after the
    // first fit: the corners follow it until the zoom is changed.
    const bool grown = cx > m_fitClient.cx || cy > m_fitClient.cy;
    if (!m_bFitted || (grown && GetZoom() == m_fitZoom))
        PlaceFigure();
}

void CBVBjeTGB1GrafView::OnFrameActivated()
{
    if (!m_pFigure)
        return;
    const CQvRecordList* corners = m_pFigure->GetPointList();
    if (corners && corners->GetCount() > 0) {
        m_pFigure->CreateObjects();
        // Corners typed before the editor first showed them come into view.
        if (!m_bFitted)
            PlaceFigure();
    } else {
        m_pFigure->EnsureVisible(kEmptyPoint, kEmptyAnchor);
    }
}

void CBVBjeTGB1GrafView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CBGeomGrafB1View::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (!bActivate || pActivateView != this)
        return;
    // The frame of the frame (the document window) takes this view as its
    // active one.
    CFrameWnd* frame = GetParentFrame();
    CFrameWnd* outer = frame ? frame->GetParentFrame() : nullptr;
    if (outer && outer->GetActiveView() != this)
        outer->SetActiveView(this, FALSE);
}

LRESULT CBVBjeTGB1GrafView::OnShowRecord(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<int>(lParam) != IDC_QS_CORNERS)
        return 1;
    auto* record = reinterpret_cast<CQvRecord*>(wParam);
    if (record && !dynamic_cast<CBTGPunktQvRec*>(record))
        return 0;
    if (!m_pFigure)
        return 0;
    if (!record) {
        m_pFigure->ResetSelection(FALSE);
        return 0;
    }
    return m_pFigure->SelectByRecord(record);
}
