#include "programs/qvsect/ui/CBVBjeTGB1GrafView.h"

#include "framework/app/CVrkDocument.h"
#include "framework/graphics/CCoorFigure.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "platform/base/CRect.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CBVBjeTGB1GrafView, CCornerEditView)

BEGIN_MESSAGE_MAP(CBVBjeTGB1GrafView, CCornerEditView)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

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

CBVBjeTGB1GrafView::CBVBjeTGB1GrafView() : CCornerEditView(IDC_QS_CORNERS) {}

CBVBjeTGB1GrafView::~CBVBjeTGB1GrafView()
{
    DeleteFigures(); // while their layout still exists
}

CCoorFigure* CBVBjeTGB1GrafView::MakeCornerFigure()
{
    return new CCoorFigure(kPointSlot, kLineSlot, kTextSlot, 0, 1);
}

void CBVBjeTGB1GrafView::BindCorners(CVrkDocument* document)
{
    m_corners.SetMainSource(document ? document->GetRootRecord() : nullptr);
    GetCornerFigure()->SetSpreadInfo(&m_corners);
    GetCornerFigure()->CreateObjects();
}

void CBVBjeTGB1GrafView::PlaceFigure()
{
    CCoorFigure* figure = GetCornerFigure();
    CRect client;
    GetClientRect(&client);
    // A window still at a size of its making (its frame not laid out yet)
    // would fit the corners into a strip of a few pixels: they are fitted
    // at the first size that shows them.
    if (!figure || client.Width() < kFitSmallest || client.Height() < kFitSmallest)
        return;
    CQvRect bounds;
    if (!figure->GetPointBounds(bounds)) {
        figure->EnsureVisible(kEmptyPoint, kEmptyAnchor);
        return;
    }
    m_bFitted = true;
    // The zoom at which the corners take about 80 % of the window (within
    // the view's limits), then the corners in the middle.
    const CPoint origin = figure->ModelToClient(CQvPoint(0.0f, 0.0f));
    const CPoint unit = figure->ModelToClient(CQvPoint(kFitProbe, kFitProbe));
    const double pixelsPerUnit = std::abs(unit.x - origin.x) / static_cast<double>(kFitProbe);
    const double width = std::max(1.0f, std::abs(bounds.m_p2.x - bounds.m_p1.x));
    const double height = std::max(1.0f, std::abs(bounds.m_p2.y - bounds.m_p1.y));
    if (pixelsPerUnit > 0.0) {
        const double fit = kFitShare * std::min(client.Width() / width, client.Height() / height) / pixelsPerUnit;
        SetZoom(static_cast<float>(GetZoom() * fit));
    }
    figure->CenterOnPoints();
    m_fitClient = client.Size();
    m_fitZoom = GetZoom();
}

void CBVBjeTGB1GrafView::OnSize(UINT nType, int cx, int cy)
{
    CCornerEditView::OnSize(nType, cx, cy);
    // A window opened from a file grows to its laid-out size after the
    // first fit: the corners follow it until the zoom is changed.
    const bool grown = cx > m_fitClient.cx || cy > m_fitClient.cy;
    if (!m_bFitted || (grown && GetZoom() == m_fitZoom))
        PlaceFigure();
}

void CBVBjeTGB1GrafView::OnFrameActivated()
{
    CCoorFigure* figure = GetCornerFigure();
    if (!figure)
        return;
    const CQvRecordList* corners = figure->GetPointList();
    if (corners && corners->GetCount() > 0) {
        figure->CreateObjects();
        // Corners typed before the editor first showed them come into view.
        if (!m_bFitted)
            PlaceFigure();
    } else {
        figure->EnsureVisible(kEmptyPoint, kEmptyAnchor);
    }
}
