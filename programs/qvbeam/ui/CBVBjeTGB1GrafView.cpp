#include "programs/qvbeam/ui/CBVBjeTGB1GrafView.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "programs/qvbeam/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvbeam/ui/CCoorFigureEx.h"

#include <cmath>

namespace {

// The program messages 0x8066 and 0x8067 mean nothing to the editor.
constexpr UINT kProgramMessage = 0x8066;

} // namespace

IMPLEMENT_DYNCREATE(CBGeomGrafB1View, CBjelkeGraphicsView)
IMPLEMENT_DYNCREATE(CBVBjeTGB1GrafView, CBGeomGrafB1View)

BEGIN_MESSAGE_MAP(CBGeomGrafB1View, CBjelkeGraphicsView)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CBVBjeTGB1GrafView, CBGeomGrafB1View)
    ON_WM_SIZE()
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
    ON_MESSAGE(kProgramMessage, OnProgramMessage)
    ON_MESSAGE(kProgramMessage + 1, OnProgramMessage)
END_MESSAGE_MAP()

namespace {

// Grid lines and snapping in both directions, both crosshair lines.
constexpr DWORD kOptions = 0x3F;
constexpr float kGridStep = 100.0f;
constexpr float kRulerMajor = 500.0f;
constexpr float kRulerMinor = 100.0f;
// The corner grid of the section's form.
constexpr int kCornerGrid = 2053;
// The point an editor without corners shows, at the lower left corner.
const CQvPoint kEmptyPoint{-100.0f, -100.0f};
constexpr int kLowerLeft = 2;

} // namespace

CBVBjeTGB1GrafView::CBVBjeTGB1GrafView()
{
    SetViewFlags(kOptions);
    SetGridStep(kGridStep);
    SetSnap(TRUE);
    ShowGrid(TRUE);
    SetRulerSize(CQvSize(kRulerMajor, kRulerMinor));
}

CBVBjeTGB1GrafView::~CBVBjeTGB1GrafView()
{
    DeleteFigures(); // while their layout still exists
}

void CBVBjeTGB1GrafView::OnInitialUpdate()
{
    m_pFigure = new CCoorFigureEx;
    AddFigure(m_pFigure);
    auto* document = dynamic_cast<CVrkDocument*>(GetDocument());
    m_pFigure->SetDocument(document);
    m_pFigure->BindToDocument(document);
    CBGeomGrafB1View::OnInitialUpdate();
    m_pFigure->GrowToExtents();
}

void CBVBjeTGB1GrafView::CenterView()
{
    if (!m_pFigure)
        return;
    CRect window;
    if (m_hWnd)
        GetClientRect(&window);
    // Until the window is drawn with a size its size is provisional (a
    // pane is laid out after its frame was shown): each new size centres
    // again.
    m_bCenterPending = !m_bDrawn || window.IsRectEmpty();
    if (window.IsRectEmpty())
        return;
    const CQvRecordList* corners = m_pFigure->GetPointLayout().GetSource() ? m_pFigure->GetPointList() : nullptr;
    if (corners && corners->GetCount() > 0) {
        m_pFigure->CenterOnPoints();
        return;
    }
    // The point can only be scrolled to the window's lower left corner when
    // the model area reaches a window's width to its right and a window's
    // height above it (either way up).
    const CQvRect visible = m_pFigure->WorldToModelRect(GetVisibleArea());
    const float width = std::fabs(visible.m_p2.x - visible.m_p1.x);
    const float height = std::fabs(visible.m_p2.y - visible.m_p1.y);
    if (width <= 0.0f || height <= 0.0f) {
        m_pFigure->EnsureVisible(kEmptyPoint, kLowerLeft);
        return;
    }
    m_pFigure->SetExtents(kEmptyPoint.x, kEmptyPoint.x + width, kEmptyPoint.y - height, kEmptyPoint.y + height, FALSE);
    // The window's bottom edge lies just below its last row of pixels: the
    // point goes one pixel above it.
    const float pixel = height / static_cast<float>(window.Height());
    m_pFigure->EnsureVisible(CQvPoint(kEmptyPoint.x, kEmptyPoint.y - pixel), kLowerLeft);
}

BOOL CBVBjeTGB1GrafView::ShowChangeView(CQvChangeView* place)
{
    CQvRecord* section = place ? dynamic_cast<CQvRecord*>(place->GetSource()) : nullptr;
    if (!section || !m_pFigure)
        return FALSE;
    m_pFigure->BindToSection(section);
    if (m_hWnd)
        Invalidate(FALSE);
    return TRUE;
}

bool CBVBjeTGB1GrafView::IsBound() const
{
    return m_pFigure && m_pFigure->GetSpreadInfo() && m_pFigure->IsBound();
}

CBVBjeTGB1GrafFrame* CBVBjeTGB1GrafView::GetFrame() const
{
    return dynamic_cast<CBVBjeTGB1GrafFrame*>(GetParentFrame());
}

void CBVBjeTGB1GrafView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CBGeomGrafB1View::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (CBVBjeTGB1GrafFrame* frame = GetFrame())
        frame->OnViewActivated(bActivate != FALSE && pActivateView == this);
}

LRESULT CBVBjeTGB1GrafView::OnShowRecord(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<int>(lParam) != kCornerGrid)
        return 1;
    auto* record = reinterpret_cast<CQvRecord*>(wParam);
    if (!m_pFigure || (record && !dynamic_cast<CBTGPunktQvRec*>(record)))
        return 0;
    if (!record) {
        m_pFigure->SelectPiece(nullptr, FALSE, FALSE);
        return 0;
    }
    return m_pFigure->SelectByRecord(record);
}

void CBVBjeTGB1GrafView::OnBecameLowerPane()
{
    // The pane has its size now.
    CenterView();
    if (m_hWnd)
        Invalidate(FALSE);
}

void CBVBjeTGB1GrafView::OnDraw(CDC* pDC)
{
    CBGeomGrafB1View::OnDraw(pDC);
    CRect window;
    GetClientRect(&window);
    if (window.IsRectEmpty())
        return;
    m_bDrawn = true;
    m_bCenterPending = false;
}

void CBVBjeTGB1GrafView::OnSize(UINT nType, int cx, int cy)
{
    CBGeomGrafB1View::OnSize(nType, cx, cy);
    if (m_bCenterPending && cx > 0 && cy > 0)
        CenterView();
}

LRESULT CBVBjeTGB1GrafView::OnProgramMessage(WPARAM, LPARAM)
{
    return 0;
}
