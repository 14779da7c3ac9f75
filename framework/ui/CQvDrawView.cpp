/*
 * Arranges figures in one world, converts between that world and the window, and draws the result.
 * AddFigure sums the figures into m_worldSize; SetScale turns that size, the zoom and the scale
 * into scroll sizes; UpdateVisibleArea then works out m_visibleArea, the world rectangle now in
 * the window. ClientToWorld and WorldToClient read only that rectangle and the client size, so a
 * change of size, scale or scroll position must pass through UpdateVisibleArea before points are
 * converted. The views share one crosshair pen and one pointer to the view that tracks a drag.
 */
#include "framework/ui/CQvDrawView.h"

#include "framework/app/CQvWinApp.h"
#include "framework/graphics/CFigureDCDrawing.h"
#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/CQvFigure.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/app/CDocument.h"
#include "framework/model/QvHelpers.h"
#include "framework/ui/CDrawMDIChildWnd.h"
#include "framework/ui/CQvDrawTool.h"
#include "framework/ui/CQvDrawViewData.h"
#include "framework/ui/CQvLayoutWindow.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CPen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

IMPLEMENT_DYNCREATE(CQvDrawView, CScrollView)
IMPLEMENT_DYNAMIC(CQvDrawViewData, CObject)

namespace {

// Scroll sizes stay within this many logical units.
constexpr double kScrollLimit = 2147483648.0;
// The least distance an arrow of a scroll bar moves the picture: a line of
// text on the screen.
constexpr int kMinimumLineStep = 16;

// A tenth of the window, at least a line of text, at most the window.
LONG LineStepFor(LONG page)
{
    // The outer minimum wins, so a line never exceeds a page: a page of 600 gives 60, 100 gives
    // 16, and 10 gives 10.
    return std::min<LONG>(std::max<LONG>(page / 10, kMinimumLineStep), page);
}

// Not owned. The destructor clears it when the view it points to goes away, so it doesn't outlive
// that view.
CQvDrawView* g_currentDrawView = nullptr;
int g_drawViews = 0;
CPen* g_crosshairPen = nullptr;

} // namespace

// Hands back the former view so that a caller can put it back afterwards.
CQvDrawView* SetCurrentDrawView(CQvDrawView* view)
{
    CQvDrawView* previous = g_currentDrawView;
    g_currentDrawView = view;
    return previous;
}

CQvDrawView* TakeCurrentDrawView()
{
    CQvDrawView* previous = g_currentDrawView;
    g_currentDrawView = nullptr;
    return previous;
}

CQvDrawView* GetCurrentDrawView()
{
    return g_currentDrawView;
}

CQvDrawView::CQvDrawView()
{
    // The count before the increment is tested: the first view creates the pen that all views draw
    // with, and the destructor of the last one deletes it.
    if (g_drawViews++ == 0)
        g_crosshairPen = new CPen(PS_SOLID, 1, RGB(0, 0, 0));
}

CQvDrawView::~CQvDrawView()
{
    if (g_currentDrawView == this)
        g_currentDrawView = nullptr;
    DeleteFigures();
    DeleteTool();
    if (--g_drawViews == 0) {
        delete g_crosshairPen;
        g_crosshairPen = nullptr;
    }
}

// Figures.

BOOL CQvDrawView::AddFigure(CQvFigure* figure)
{
    // The view owns the figure only once TRUE is returned; after FALSE it is still the caller's. A
    // figure may be added only once, because DeleteFigures deletes every entry of the list.
    if (!figure)
        return FALSE;
    try {
        m_figures.push_back(figure);
    } catch (const std::bad_alloc&) {
        // Nothing but the list has been touched at this point, so a failed allocation leaves the
        // view as it was.
        return FALSE;
    }
    figure->SetView(this);
    if (!m_pFirstFigure)
        m_pFirstFigure = figure;
    if (!m_pCurrentFigure)
        m_pCurrentFigure = figure;
    // Figures share the width and add up in height: 800 x 300 and 1200 x 200 on the starting size
    // of 1000 x 0 give 1200 x 500. The scroll bars learn of it only at the next SetScale.
    m_worldSize.cx = std::max(m_worldSize.cx, figure->GetSize().cx);
    m_worldSize.cy += figure->GetSize().cy;
    Restack();
    return TRUE;
}

void CQvDrawView::Restack()
{
    // World y grows upwards, so the offsets are summed from the last figure, which stands at 0.
    // With heights 300 (first) and 200 (last), the first figure gets offset 200. The x offsets are
    // kept.
    float below = 0.0f;
    for (auto it = m_figures.rbegin(); it != m_figures.rend(); ++it) {
        (*it)->SetOffset(CQvPoint((*it)->GetOffset().x, below));
        below += (*it)->GetSize().cy;
    }
}

void CQvDrawView::DeleteFigures()
{
    for (CQvFigure* figure : m_figures)
        delete figure;
    m_figures.clear();
    m_pFirstFigure = nullptr;
    m_pCurrentFigure = nullptr;
    m_worldSize = CQvSize(0.0f, 0.0f);
}

CQvFigure* CQvDrawView::GetFigure(int index) const
{
    return index >= 0 && index < GetFigureCount() ? m_figures[static_cast<std::size_t>(index)] : nullptr;
}

CQvFigure* CQvDrawView::GetFigureAt(CPoint point)
{
    if (m_figures.empty())
        return nullptr;
    // A lone figure is the answer wherever the point lies; only a stack is searched by height.
    if (m_figures.size() == 1)
        return m_pCurrentFigure;
    const CQvPoint world = ClientToWorld(point);
    float total = 0.0f;
    // Climbs from the bottom until the summed heights reach the point. With heights 300 above 200,
    // y = 250 passes the lower figure (200) and stops at the upper one (500). A y below 0 gives
    // the lowest figure, a y above the whole stack gives null.
    for (auto it = m_figures.rbegin(); it != m_figures.rend(); ++it) {
        total += (*it)->GetSize().cy;
        if (total >= world.y)
            return *it;
    }
    return nullptr;
}

void CQvDrawView::SetCurrentFigureAt(CPoint point)
{
    // A point that hits no figure leaves the current one in place.
    if (CQvFigure* figure = GetFigureAt(point))
        m_pCurrentFigure = figure;
}

CQvDrawObject* CQvDrawView::FindPieceAt(CPoint point)
{
    for (CQvFigure* figure : m_figures) {
        if (CQvDrawObject* piece = figure->FindPiecesAt(point))
            return piece;
    }
    return nullptr;
}

CQvFigure* CQvDrawView::FindSelectingFigure() const
{
    // Searched from the bottom up, so if several figures have a current piece the lowest one wins.
    for (auto it = m_figures.rbegin(); it != m_figures.rend(); ++it) {
        if ((*it)->GetCurrentPiece())
            return *it;
    }
    return nullptr;
}

CQvDrawObject* CQvDrawView::SelectNextPiece()
{
    if (!m_pCurrentFigure)
        return nullptr;
    // SetCurrentFigure accepts any pointer, so the current figure may not be in the list; then
    // nothing is selected.
    const auto start = std::find(m_figures.begin(), m_figures.end(), m_pCurrentFigure);
    if (start == m_figures.end())
        return nullptr;
    CQvDrawObject* after = m_pCurrentFigure->GetCurrentPiece();
    CQvDrawObject* found = nullptr;
    CQvFigure* owner = nullptr;
    // Asks the current figure first, then those after it, and then wraps round from the first
    // figure back to the current one. With figures A, B, C and B current the order is B, C, A, B.
    // The owner is the figure asked last, hence the one that answered.
    for (auto it = start; it != m_figures.end() && !found; ++it) {
        found = (*it)->SelectNextPiece(after, nullptr, FALSE);
        owner = *it;
    }
    for (auto it = m_figures.begin(); !found && it != m_figures.end(); ++it) {
        found = (*it)->SelectNextPiece(after, nullptr, FALSE);
        owner = *it;
        if (it == start)
            break;
    }
    // The selection moved to another figure, so the old figure's selection is dropped before the
    // current figure changes. When nothing was found both stay as they are.
    if (found && owner != m_pCurrentFigure) {
        if (!m_pCurrentFigure->GetSelection().empty())
            m_pCurrentFigure->ResetSelection(FALSE);
        m_pCurrentFigure = owner;
    }
    return found;
}

CQvDrawObject* CQvDrawView::SelectPreviousPiece()
{
    if (!m_pCurrentFigure)
        return nullptr;
    // The mirror of SelectNextPiece, walking the list backwards: with B current among A, B, C the
    // order is B, A, C, B.
    const auto start = std::find(m_figures.rbegin(), m_figures.rend(), m_pCurrentFigure);
    if (start == m_figures.rend())
        return nullptr;
    CQvDrawObject* after = m_pCurrentFigure->GetCurrentPiece();
    CQvDrawObject* found = nullptr;
    CQvFigure* owner = nullptr;
    for (auto it = start; it != m_figures.rend() && !found; ++it) {
        found = (*it)->SelectPreviousPiece(after, nullptr, FALSE);
        owner = *it;
    }
    for (auto it = m_figures.rbegin(); !found && it != m_figures.rend(); ++it) {
        found = (*it)->SelectPreviousPiece(after, nullptr, FALSE);
        owner = *it;
        if (it == start)
            break;
    }
    if (found && owner != m_pCurrentFigure) {
        if (!m_pCurrentFigure->GetSelection().empty())
            m_pCurrentFigure->ResetSelection(FALSE);
        m_pCurrentFigure = owner;
    }
    return found;
}

// The tool.

void CQvDrawView::SetTool(CQvDrawTool* tool, BOOL owned)
{
    // Setting the same tool again changes only who owns it. Going on to DeleteTool would delete an
    // owned tool that is about to be used.
    if (tool == m_pTool) {
        m_bToolOwned = owned;
        return;
    }
    DeleteTool();
    m_pTool = tool;
    m_bToolOwned = owned;
    if (tool)
        tool->SetView(this);
}

void CQvDrawView::DeleteTool()
{
    // A tool that isn't owned is merely let go. Clearing the pointer and the flag makes a second
    // call harmless.
    if (m_bToolOwned)
        delete m_pTool;
    m_pTool = nullptr;
    m_bToolOwned = FALSE;
}

// Scale, zoom and the visible area.

void CQvDrawView::SetScale(float width, float height, float scale, int mapMode)
{
    // A height of zero means a square world, so the starting size of 1000 x 0 becomes 1000 x 1000.
    if (height == 0.0f)
        height = width;
    m_worldSize = CQvSize(width, height);
    m_scale = scale;
    m_mapMode = mapMode;
    // Logical units per world unit: a world of 1000 x 500 at zoom 1.5 and scale 1 scrolls over
    // 1500 x 750.
    double factor = scale != 0.0f ? static_cast<double>(m_zoom) / scale : 1.0;
    const double w = std::fabs(width);
    const double h = std::fabs(height);
    if (factor * w > kScrollLimit || factor * h > kScrollLimit) {
        // Takes the smaller of the factors that fit, and uses it for both directions so that the
        // picture keeps its proportions in the scroll range.
        double limited = std::numeric_limits<double>::max();
        if (factor * w > kScrollLimit)
            limited = std::min(limited, kScrollLimit / w);
        if (factor * h > kScrollLimit)
            limited = std::min(limited, kScrollLimit / h);
        factor = limited;
    }
    SetScrollSizes(mapMode, CSize(RoundNearest(factor * w), RoundNearest(factor * h)));
    UpdateScrollSteps();
    // Comes last because it reads the scroll position, which new scroll sizes can change.
    UpdateVisibleArea();
}

void CQvDrawView::UpdateScrollSteps()
{
    if (!m_hWnd)
        return;
    // The steps follow the window, not the picture: a page is what the
    // window shows, and the steps of a small picture still move visibly.
    CRect client;
    GetClientRect(&client);
    // At least one pixel each way, so that a window without a client area still gets steps above
    // zero.
    m_pageDev = CSize(std::max<LONG>(client.Width(), 1), std::max<LONG>(client.Height(), 1));
    m_lineDev = CSize(LineStepFor(m_pageDev.cx), LineStepFor(m_pageDev.cy));
}

void CQvDrawView::EnsureWorldSize(float width, float height)
{
    // Only ever enlarges the world; smaller arguments keep the present size.
    SetScale(std::max(width, m_worldSize.cx), std::max(height, m_worldSize.cy), m_scale, m_mapMode);
}

void CQvDrawView::SetZoomLimits(float minimum, float maximum)
{
    // The present zoom isn't adjusted here; the limits are applied by the next SetZoom.
    m_minZoom = minimum;
    m_maxZoom = maximum;
}

void CQvDrawView::SetZoom(float zoom)
{
    // With limits 0.25 and 4, a zoom of 6 becomes 4 and 0.1 becomes 0.25. Should the limits be
    // crossed, the minimum wins.
    m_zoom = std::max(m_minZoom, std::min(zoom, m_maxZoom));
    // Copied first, because SetScale overwrites m_visibleArea and the figures are told the area
    // seen before the zoom.
    const CQvRect before = m_visibleArea;
    SetScale(m_worldSize.cx, m_worldSize.cy, m_scale, m_mapMode);
    for (CQvFigure* figure : m_figures)
        figure->OnZoomed(before);
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->Invalidate(TRUE);
        frame->UpdateWindow();
    }
    if (m_hWnd) {
        Invalidate(FALSE);
        UpdateWindow();
    }
}

CSize CQvDrawView::GetViewClientSize()
{
    CRect client;
    if (m_hWnd)
        GetClientRect(&client);
    return client.Size();
}

void CQvDrawView::UpdateVisibleArea()
{
    CRect area;
    if (m_hWnd)
        GetClientRect(&area);
    const CPoint scrolled = GetDeviceScrollPosition();
    area.OffsetRect(scrolled.x, scrolled.y);
    // A context for the whole screen, so that the conversion works even before the view has a
    // window.
    CClientDC screen(nullptr);
    screen.SetMapMode(m_mapMode);
    screen.DPtoLP(&area);
    // The inverse of the factor in SetScale, turning logical units back into world units.
    const float k = m_zoom != 0.0f ? m_scale / m_zoom : 1.0f;
    CQvRect visible(area.left * k - m_worldOrigin.x, area.top * k - m_worldOrigin.y, area.right * k - m_worldOrigin.x,
                    area.bottom * k - m_worldOrigin.y);
    // In the metric modes logical y is 0 at the top and negative below, so the world's height is
    // added. With a height of 500, zoom 2, no scrolling and a window 400 logical units high, the
    // top is 500 and the bottom -400 * 0.5 + 500 = 300.
    if (m_mapMode != MM_TEXT) {
        visible.m_p1.y += m_worldSize.cy;
        visible.m_p2.y += m_worldSize.cy;
    }
    m_visibleArea = visible;
    if (CDrawMDIChildWnd* frame = GetDrawFrame()) {
        frame->RedrawHorzRuler(0);
        frame->RedrawVertRuler(0);
    }
}

CQvPoint CQvDrawView::ClientToWorld(POINT point)
{
    const CSize client = GetViewClientSize();
    // At least 1, so that a view without a window doesn't divide by zero.
    const float width = static_cast<float>(std::max<LONG>(client.cx, 1));
    const float height = static_cast<float>(std::max<LONG>(client.cy, 1));
    const CQvRect& v = m_visibleArea;
    // Client y runs down and world y up, hence the minus. With x 0 to 800 and y 500 to 300 visible
    // in a client of 400 x 100, the point (100, 25) becomes (200, 450).
    return CQvPoint(v.m_p1.x + std::fabs(v.m_p2.x - v.m_p1.x) * point.x / width,
                    v.m_p1.y - std::fabs(v.m_p2.y - v.m_p1.y) * point.y / height);
}

CPoint CQvDrawView::WorldToClient(const CQvPoint& point)
{
    const CSize client = GetViewClientSize();
    const CQvRect& v = m_visibleArea;
    double w = std::fabs(static_cast<double>(v.m_p2.x) - v.m_p1.x);
    double h = std::fabs(static_cast<double>(v.m_p2.y) - v.m_p1.y);
    // A visible extent below one unit counts as one, which keeps the division defined for an empty
    // area.
    if (w <= 1.0)
        w = 1.0;
    if (h <= 1.0)
        h = 1.0;
    return CPoint(RoundNearest((point.x - v.m_p1.x) / w * client.cx),
                  RoundNearest((v.m_p1.y - point.y) / h * client.cy));
}

CSize CQvDrawView::GetTotalLogicalSize()
{
    return CSize(std::abs(m_totalLog.cx), std::abs(m_totalLog.cy));
}

CSize CQvDrawView::GetClientSizeLogical()
{
    const CSize client = GetViewClientSize();
    if (m_mapMode == MM_TEXT)
        return client;
    CRect area(0, 0, client.cx, client.cy);
    CClientDC screen(nullptr);
    screen.SetMapMode(m_mapMode);
    screen.DPtoLP(&area);
    // Heights come out negative in modes where y points up; only the size is wanted.
    return CSize(std::abs(area.Width()), std::abs(area.Height()));
}

void CQvDrawView::ScrollToLogical(POINT position)
{
    ScrollToPosition(position);
}

BOOL CQvDrawView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const BOOL scrolled = CScrollView::OnScrollBy(sizeScroll, bDoScroll);
    // With bDoScroll false the base class only tests whether it could scroll, so nothing is
    // refreshed then.
    if (scrolled && bDoScroll) {
        UpdateVisibleArea();
        Invalidate(FALSE);
    }
    return scrolled;
}

// Snapping.

float CQvDrawView::SnapValue(float value) const
{
    const double g = m_gridStep;
    if (g <= 0)
        return value;
    // The neighbouring grid lines on both sides, also for negative values. With a step of 100, 149
    // goes to 100; a tie takes the higher line, so 150 goes to 200 and -150 to -100.
    const double low = std::floor(value / g) * g;
    const double high = std::ceil(value / g) * g;
    return static_cast<float>(std::fabs(value - high) <= std::fabs(value - low) ? high : low);
}

CQvPoint CQvDrawView::SnapPoint(const CQvPoint& point) const
{
    CQvPoint snapped = point;
    // Vertical grid lines stand at fixed x, so they govern x, and the horizontal ones govern y. An
    // axis without its grid flag is left unsnapped.
    if (m_bSnap && (m_dwFlags & QV_VIEW_VERT_GRID))
        snapped.x = SnapValue(point.x);
    if (m_bSnap && (m_dwFlags & QV_VIEW_HORZ_GRID))
        snapped.y = SnapValue(point.y);
    return snapped;
}

// Updates and painting.

void CQvDrawView::BeginUpdate()
{
    ++m_nUpdateLock;
}

void CQvDrawView::EndUpdate()
{
    if (m_nUpdateLock > 0)
        --m_nUpdateLock;
    // OnDraw paints nothing while the lock is held, so the whole window is redrawn when the last
    // update closes. Calls nest, and a surplus call leaves the count at 0.
    if (m_nUpdateLock == 0 && m_hWnd) {
        Invalidate(FALSE);
        UpdateWindow();
    }
}

void CQvDrawView::InvalidatePiece(CQvDrawObject* piece)
{
    if (CQvFigure* figure = piece ? piece->GetFigure() : nullptr)
        figure->InvalidatePiece(piece);
}

BOOL CQvDrawView::IsSelected(const CObject* pDocItem) const
{
    const auto* piece = dynamic_cast<const CQvDrawObject*>(pDocItem);
    CQvFigure* figure = piece ? piece->GetFigure() : nullptr;
    return figure && figure->IsSelected(piece);
}

void CQvDrawView::NotifyDocument(UINT message, WPARAM wParam, LPARAM lParam, BOOL includeSelf)
{
    if (CQvRecordDocument* document = GetRecordDocument())
        document->SendToViews(message, wParam, lParam, includeSelf ? nullptr : this);
}

void CQvDrawView::PaintFigures(CDC* dc, const CRect& client)
{
    const CQvWinApp* app = QvGetApp();
    dc->FillSolidRect(&client, app ? app->GetUiColor1() : RGB(255, 255, 255));
    CFigureDCDrawing surface;
    surface.AttachDC(dc, FALSE);
    for (CQvFigure* figure : m_figures) {
        surface.SetFigure(figure);
        figure->PrepareDraw(&surface);
        figure->DrawAll(&surface);
        // Trackers are drawn after the figure's own pieces so that they lie on top of them.
        for (CQvDrawObject* piece : figure->GetSelection())
            piece->DrawTracker(dc);
    }
    surface.AttachDC(nullptr, FALSE);
}

void CQvDrawView::OnDraw(CDC* pDC)
{
    if (m_nUpdateLock > 0)
        return;
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, client.Width(), client.Height()))
        return;
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    PaintFigures(&memory, client);
    // The bitmap is in client pixels, so the mapping mode and scroll origin are set aside for the
    // copy and put back below.
    const int mode = pDC->SetMapMode(MM_TEXT);
    const CPoint origin = pDC->SetViewportOrg(0, 0);
    pDC->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // The crosshair stays where it was: drawn again on the fresh picture.
    if (m_crosshair != CPoint(-1, -1)) {
        const CPoint at = m_crosshair;
        // The fresh picture holds no lines, so the old position is forgotten first. Otherwise
        // DrawCrosshair would invert the same line twice and leave nothing.
        m_crosshair = CPoint(-1, -1);
        DrawCrosshair(pDC, at, TRUE, R2_NOT);
    }
    pDC->SetViewportOrg(origin);
    pDC->SetMapMode(mode);
    // The bitmap must be out of the context before it is destroyed, since GDI doesn't delete a
    // selected bitmap.
    memory.SelectObject(oldBitmap);
}

void CQvDrawView::DrawCrosshair(CDC* dc, CPoint position, BOOL force, int rasterOperation)
{
    if (!g_crosshairPen || !dc)
        return;
    const CSize client = GetViewClientSize();
    const int mode = dc->SetMapMode(MM_TEXT);
    const CPoint origin = dc->SetViewportOrg(0, 0);
    const int oldRop = dc->SetROP2(rasterOperation);
    CPen* oldPen = dc->SelectObject(g_crosshairPen);
    // Each axis is handled alone, and -1 means that it has no line. Moving x from 40 to 55 with
    // R2_NOT inverts 40 again, which restores the picture, and then inverts 55. An unchanged axis
    // is skipped unless forced.
    if ((m_dwFlags & QV_VIEW_VERT_CROSS) && (force || position.x != m_crosshair.x)) {
        if (m_crosshair.x != -1) {
            dc->MoveTo(m_crosshair.x, 0);
            dc->LineTo(m_crosshair.x, client.cy);
        }
        m_crosshair.x = position.x;
        if (position.x != -1) {
            dc->MoveTo(position.x, 0);
            dc->LineTo(position.x, client.cy);
        }
    }
    if ((m_dwFlags & QV_VIEW_HORZ_CROSS) && (force || position.y != m_crosshair.y)) {
        if (m_crosshair.y != -1) {
            dc->MoveTo(0, m_crosshair.y);
            dc->LineTo(client.cx, m_crosshair.y);
        }
        m_crosshair.y = position.y;
        if (position.y != -1) {
            dc->MoveTo(0, position.y);
            dc->LineTo(client.cx, position.y);
        }
    }
    dc->SelectObject(oldPen);
    dc->SetROP2(oldRop);
    dc->SetViewportOrg(origin);
    dc->SetMapMode(mode);
}

void CQvDrawView::HideCrosshair()
{
    if (!m_bCrosshair || m_crosshair == CPoint(-1, -1) || !m_hWnd)
        return;
    CClientDC dc(this);
    // A target of -1 erases the old lines and draws no new ones.
    DrawCrosshair(&dc, CPoint(-1, -1), TRUE, R2_NOT);
}

// What the figures ask.

CWnd* CQvDrawView::GetViewWnd()
{
    return m_hWnd ? this : nullptr;
}

CQvRecordDocument* CQvDrawView::GetRecordDocument()
{
    return dynamic_cast<CQvRecordDocument*>(GetDocument());
}

IQvLayoutWindow* CQvDrawView::GetLayoutWindow()
{
    return m_hWnd ? CQvLayoutWindow::OfWindow(this) : nullptr;
}

CDrawMDIChildWnd* CQvDrawView::GetDrawFrame() const
{
    return DynamicDowncast<CDrawMDIChildWnd>(GetParentFrame());
}
