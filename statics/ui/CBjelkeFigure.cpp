/*
 * Draws the continuous beam as a row of span rectangles and asks for a redraw when the span list
 * changes. AttachToRunRecord finds the list and ties it to the layout; after that the change
 * handlers only invalidate the window, and the next drawing reads the spans afresh. Derived
 * figures add their part through DrawSpan, which DrawBand calls once per span with that span's
 * rectangle. Before a run record is attached, DrawAll draws nothing.
 */
#include "statics/ui/CBjelkeFigure.h"

#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/window/CWnd.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/CRectDrawObject.h"
#include "statics/ui/StaticsColors.h"
#include "statics/ui/StaticsUiResources.h"

IMPLEMENT_DYNAMIC(CBjelkeFigure, CQvFigure)

namespace {

constexpr float kFigureHeight = 300.0f;
constexpr float kModelHeight = 3000.0f;

} // namespace

CBjelkeFigure::CBjelkeFigure(float figureWidth, float modelWidth, float originX)
{
    SetSize(CQvSize(figureWidth, kFigureHeight));
    SetModelExtent(CQvSize(modelWidth, kModelHeight));
    // Half the model height puts y = 0 on the beam axis: the band of height 100 runs from +50 to
    // -50, the help lines from +1500 to -1500.
    SetModelOrigin(CQvPoint(originX, kModelHeight / 2.0f));
}

CBjelkeFigure::~CBjelkeFigure()
{
    // The layout goes with this object, before the base looks at it.
    if (m_pLayout == &m_layout)
        m_pLayout = nullptr;
}

CStatBjelkQvRec* CBjelkeFigure::FindRunRecord() const
{
    CQvRecordDocument* document = GetRecordDocument();
    return document ? CStatBjelkQvRec::AsStatBjelkRec(document->GetRootRecord()) : nullptr;
}

void CBjelkeFigure::AttachToRunRecord()
{
    CStatBjelkQvRec* run = FindRunRecord();
    m_pSpans = run ? run->GetSpans() : nullptr;
    // Without a run record the layout gets null sources and m_pSpans stays null, which DrawBand
    // checks before it draws.
    m_layout.SetMainSource(run);
    m_layout.SetSource(m_pSpans);
    m_layout.SetColumn(0, SB_LENGTH);
    SetSpreadInfo(&m_layout);
    m_layout.SetColumnDestination(0, new CQvFigDestination(this, 0));
    CreateObjects();
}

void CBjelkeFigure::DrawSpan(CQvDrawing*, CQvRecord*, int, const CQvRect&)
{
}

void ScrollToArea(CQvFigure& figure, const CQvRect& area)
{
    const CQvPoint centre((area.m_p1.x + area.m_p2.x) / 2.0f, (area.m_p1.y + area.m_p2.y) / 2.0f);
    // The centre is averaged in world coordinates and converted afterwards, because EnsureVisible
    // is given a model point.
    figure.EnsureVisible(figure.WorldToModel(centre), QV_ANCHOR_CENTRE);
}

void CBjelkeFigure::OnZoomed(const CQvRect& oldVisibleArea)
{
    ScrollToArea(*this, oldVisibleArea);
}

void CBjelkeFigure::InvalidateView()
{
    CWnd* window = m_pView ? m_pView->GetViewWnd() : nullptr;
    // A change can arrive while the figure has no view or its window has no handle; then there is
    // nothing to redraw.
    if (window && window->GetSafeHwnd())
        window->Invalidate(FALSE);
}

void CBjelkeFigure::OnDataChanged(CQvDataCell&, CQvDataDestination*)
{
    InvalidateView();
}

void CBjelkeFigure::OnRecordInserted(CQvRecordRow&)
{
    InvalidateView();
}

void CBjelkeFigure::OnRecordsRemoved(CQvRecordRange&)
{
    InvalidateView();
}

void CBjelkeFigure::DrawAll(CQvDrawing* surface)
{
    DrawBand(surface);
    m_pSurface = nullptr;
}

void CBjelkeFigure::DrawBand(CQvDrawing* surface)
{
    if (!m_pSpans || m_pSpans->GetCount() == 0)
        return;
    const float half = m_bandHeight / 2.0f;
    const float top = GetModelExtent().cy / 2.0f;
    const COLORREF outline = BjelkeColor(BJ_COLOR_OUTLINE);
    // The four pushes with TRUE are matched by the four pops at the end, so a return added between
    // them must pop as well.
    surface->PushMapMode(MM_TEXT, TRUE);
    surface->PushViewportOrg(0, 0, TRUE);
    surface->PushBrush(BjelkeColor(BJ_COLOR_SPAN), TRUE);
    surface->PushPenStyle(PS_SOLID, 1, outline, TRUE);
    const auto helpLine = [&](float x) {
        surface->PushPenStyle(PS_DOT, 1, BjelkeColor(BJ_COLOR_HELP_LINES), FALSE);
        surface->MoveTo(x, top);
        surface->LineTo(x, -top);
        // The solid pen comes back after each dotted line, so that the next rectangle gets a solid
        // outline.
        surface->PushPenStyle(PS_SOLID, 1, outline, FALSE);
    };
    float x = 0.0f;
    const int count = m_pSpans->GetCount();
    for (int index = 0; index < count; ++index) {
        CQvRecord* span = m_pSpans->GetAt(index);
        const float length = span->GetFloat(SB_LENGTH);
        helpLine(x);
        // Spans of 4000 and 5000 give rectangles from 0 to 4000 and from 4000 to 9000, with help
        // lines at 0, 4000 and 9000.
        const CQvRect rect(x, half, x + length, -half);
        CRectDrawObject band(rect);
        band.OnDraw(surface);
        // Called after the band is drawn, so that what a derived figure adds lies on top of it.
        DrawSpan(surface, span, index, rect);
        x += length;
    }
    // The loop draws a line at the start of each span; this one closes the last span.
    helpLine(x);
    surface->PopBrush();
    surface->PopMapMode();
    surface->PopViewportOrg();
    surface->PopPen();
}
