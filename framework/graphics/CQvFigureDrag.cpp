// Dragging the figure's selection, and the grid the figure draws under its
// pieces on the screen.
#include "framework/graphics/CQvFigure.h"

#include "framework/app/CQvWinApp.h"
#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/QvHelpers.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CPen.h"
#include "platform/window/CWnd.h"

#include <cmath>
#include <memory>

namespace {

// More lines than this are no grid anyone can see; a step far too small
// for the area is not drawn rather than hanging the paint.
constexpr int kMostGridLines = 100000;

// A device context of the view's client area for the feedback rectangles,
// or none when the view has no window.
std::unique_ptr<CClientDC> FeedbackDC(IQvFigureView* view)
{
    CWnd* window = view ? view->GetViewWnd() : nullptr;
    if (!window || !window->GetSafeHwnd())
        return nullptr;
    return std::make_unique<CClientDC>(window);
}

// The offset a piece may take: a direction its flags do not allow is 0.
void FilterOffset(SIZE& offset, DWORD flags)
{
    if ((offset.cx > 0 && !(flags & QV_PIECE_MOVE_RIGHT)) || (offset.cx < 0 && !(flags & QV_PIECE_MOVE_LEFT)))
        offset.cx = 0;
    if ((offset.cy > 0 && !(flags & QV_PIECE_MOVE_DOWN)) || (offset.cy < 0 && !(flags & QV_PIECE_MOVE_UP)))
        offset.cy = 0;
}

} // namespace

void CQvFigure::BeginDrag(CQvDrawObject*, BOOL)
{
    const auto dc = FeedbackDC(m_pView);
    for (CQvDrawObject* piece : m_selection) {
        piece->SetFeedbackRect(piece->GetClientRect());
        if (!(piece->GetFlags() & QV_PIECE_LIVE) && dc)
            piece->DrawFeedback(dc.get());
    }
}

void CQvFigure::DragBy(CQvDrawObject*, SIZE offset)
{
    const auto dc = FeedbackDC(m_pView);
    SIZE allowed = offset;
    for (CQvDrawObject* piece : std::vector<CQvDrawObject*>(m_selection)) {
        if (!IsSelected(piece))
            continue;
        const bool live = (piece->GetFlags() & QV_PIECE_LIVE) != 0;
        if (!live && dc)
            piece->DrawFeedback(dc.get());
        FilterOffset(allowed, piece->GetFlags());
        CRect feedback = piece->GetFeedbackRect();
        feedback.OffsetRect(allowed.cx, allowed.cy);
        piece->SetFeedbackRect(feedback);
        if (live) {
            piece->MoveTo(feedback.TopLeft());
            piece->SetFeedbackRect(piece->GetClientRect());
        } else if (dc) {
            piece->DrawFeedback(dc.get());
        }
    }
}

void CQvFigure::EndDrag(CQvDrawObject*, SIZE)
{
    auto dc = FeedbackDC(m_pView);
    const std::vector<CQvDrawObject*> dragged(m_selection);
    for (CQvDrawObject* piece : dragged) {
        if (IsSelected(piece) && !(piece->GetFlags() & QV_PIECE_LIVE) && dc)
            piece->DrawFeedback(dc.get());
    }
    // The feedback is gone before the moves change the records (which may
    // repaint the view).
    dc.reset();
    for (CQvDrawObject* piece : dragged) {
        // A move may rebuild the figure: a piece that went is not moved.
        if (IsSelected(piece) && !(piece->GetFlags() & QV_PIECE_LIVE))
            piece->MoveTo(piece->GetFeedbackRect().TopLeft());
    }
}

// The grid.

void CQvFigure::DrawGrid(CDC* dc)
{
    if (!m_pView || !dc)
        return;
    const double step = m_pView->GetGridStep();
    const CSize client = m_pView->GetViewClientSize();
    if (step <= 0 || client.cx <= 0 || client.cy <= 0)
        return;
    const CQvRect area = WorldToModelRect(m_pView->GetVisibleArea());
    const double left = area.m_p1.x, top = area.m_p1.y, right = area.m_p2.x, bottom = area.m_p2.y;
    const CQvWinApp* app = QvGetApp();
    CPen pen;
    if (!pen.CreatePen(PS_DOT, 1, app ? app->GetUiColor2() : RGB(0, 0, 0)))
        return;
    const int mode = dc->SetMapMode(MM_TEXT);
    const CPoint origin = dc->SetViewportOrg(0, 0);
    CPen* oldPen = dc->SelectObject(&pen);
    const DWORD flags = m_pView->GetViewFlags();
    if ((flags & QV_VIEW_VERT_GRID) && right != left) {
        const double perUnit = client.cx / std::fabs(right - left);
        const double last = std::floor(right / step) * step + 0.1 * step;
        int lines = 0;
        for (double m = std::ceil(left / step) * step; m <= last && lines < kMostGridLines; m += step, ++lines) {
            const int x = static_cast<int>(RoundNearest((m - left) * perUnit));
            dc->MoveTo(x, 0);
            dc->LineTo(x, client.cy);
        }
    }
    if ((flags & QV_VIEW_HORZ_GRID) && bottom != top) {
        const double perUnit = client.cy / std::fabs(bottom - top);
        const double last = std::floor(bottom / step) * step - 0.1 * step;
        int lines = 0;
        for (double m = std::ceil(top / step) * step; m >= last && lines < kMostGridLines; m -= step, ++lines) {
            const int y = static_cast<int>(RoundNearest((top - m) * perUnit));
            dc->MoveTo(0, y);
            dc->LineTo(client.cx, y);
        }
    }
    dc->SelectObject(oldPen);
    dc->SetViewportOrg(origin);
    dc->SetMapMode(mode);
}
