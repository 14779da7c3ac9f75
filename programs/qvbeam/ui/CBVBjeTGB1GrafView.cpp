#include "programs/qvbeam/ui/CBVBjeTGB1GrafView.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvbeam/ui/CCoorFigureEx.h"

#include <cmath>

IMPLEMENT_DYNCREATE(CBVBjeTGB1GrafView, CCornerEditView)

BEGIN_MESSAGE_MAP(CBVBjeTGB1GrafView, CCornerEditView)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// The corner grid of the section's form.
constexpr int kCornerGrid = 2053;
// The point an editor without corners shows, at the lower left corner.
const CQvPoint kEmptyPoint{-100.0f, -100.0f};
constexpr int kLowerLeft = 2;

} // namespace

CBVBjeTGB1GrafView::CBVBjeTGB1GrafView() : CCornerEditView(kCornerGrid) {}

CCoorFigureEx* CBVBjeTGB1GrafView::GetCornerFigure() const
{
    return static_cast<CCoorFigureEx*>(CCornerEditView::GetCornerFigure());
}

CCoorFigure* CBVBjeTGB1GrafView::MakeCornerFigure()
{
    return new CCoorFigureEx;
}

void CBVBjeTGB1GrafView::BindCorners(CVrkDocument* document)
{
    GetCornerFigure()->BindToDocument(document);
}

void CBVBjeTGB1GrafView::OnCornersMade()
{
    GetCornerFigure()->GrowToExtents();
}

void CBVBjeTGB1GrafView::CenterView()
{
    CCoorFigureEx* figure = GetCornerFigure();
    if (!figure)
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
    const CQvRecordList* corners = figure->GetPointLayout().GetSource() ? figure->GetPointList() : nullptr;
    if (corners && corners->GetCount() > 0) {
        figure->CenterOnPoints();
        return;
    }
    // The point can only be scrolled to the window's lower left corner when
    // the model area reaches a window's width to its right and a window's
    // height above it (either way up).
    const CQvRect visible = figure->WorldToModelRect(GetVisibleArea());
    const float width = std::fabs(visible.m_p2.x - visible.m_p1.x);
    const float height = std::fabs(visible.m_p2.y - visible.m_p1.y);
    if (width <= 0.0f || height <= 0.0f) {
        figure->EnsureVisible(kEmptyPoint, kLowerLeft);
        return;
    }
    figure->SetExtents(kEmptyPoint.x, kEmptyPoint.x + width, kEmptyPoint.y - height, kEmptyPoint.y + height, FALSE);
    // The window's bottom edge lies just below its last row of pixels: the
    // point goes one pixel above it.
    const float pixel = height / static_cast<float>(window.Height());
    figure->EnsureVisible(CQvPoint(kEmptyPoint.x, kEmptyPoint.y - pixel), kLowerLeft);
}

BOOL CBVBjeTGB1GrafView::ShowChangeView(CQvChangeView* place)
{
    CQvRecord* section = place ? dynamic_cast<CQvRecord*>(place->GetSource()) : nullptr;
    if (!section || !GetCornerFigure())
        return FALSE;
    GetCornerFigure()->BindToSection(section);
    if (m_hWnd)
        Invalidate(FALSE);
    return TRUE;
}

CBVBjeTGB1GrafFrame* CBVBjeTGB1GrafView::GetFrame() const
{
    return dynamic_cast<CBVBjeTGB1GrafFrame*>(GetParentFrame());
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
    CCornerEditView::OnDraw(pDC);
    CRect window;
    GetClientRect(&window);
    if (window.IsRectEmpty())
        return;
    m_bDrawn = true;
    m_bCenterPending = false;
}

void CBVBjeTGB1GrafView::OnSize(UINT nType, int cx, int cy)
{
    CCornerEditView::OnSize(nType, cx, cy);
    if (m_bCenterPending && cx > 0 && cy > 0)
        CenterView();
}
