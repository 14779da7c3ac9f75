/*
 * Draws the loads of a beam as symbols and turns drags of these symbols into new values of the
 * load records. Create picks the class by the record's type; OnDraw finds the span through the
 * figure and hands its start and length to the class's DrawLoad. Positions in a record count from
 * the start of its span, while drawing and dragging work along the whole beam, so the code
 * converts between the two. The drag handlers change no member values of the load themselves: they
 * write span, x1 and extent through the figure, by the piece's row.
 */
#include "statics/ui/CLoadDrawObject.h"

#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvDrawing.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLastKBInfo.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/SpanPositions.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/StaticsColors.h"
#include "statics/ui/StaticsUiResources.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CLoadDrawObject, CQvDrawObject)
IMPLEMENT_DYNAMIC(CPunktLastDrawObject, CLoadDrawObject)
IMPLEMENT_DYNAMIC(CMomentLastDrawObject, CLoadDrawObject)
IMPLEMENT_DYNAMIC(CTrapesLastDrawObject, CLoadDrawObject)
IMPLEMENT_DYNAMIC(CJevnLastDrawObject, CTrapesLastDrawObject)

namespace {

// Indexed directly by the load type, so the order has to follow the LT_ values.
constexpr int kColorSlots[] = {BJ_COLOR_UNIFORM_LOAD, BJ_COLOR_POINT_LOAD, BJ_COLOR_MOMENT_LOAD,
                               BJ_COLOR_TRAPEZOID_LOAD};
// A width above this gets arrows between its ends, one per 250 mm.
constexpr float kArrowSpacingFrom = 500.0f;
constexpr float kArrowsPerMm = 0.004f;
// The heads of the load arrows are filled: an open head of thin strokes at
// the base line hardly shows, printed least of all.
constexpr int kLoadArrow = ARROW_CLOSED | ARROW_FILLED;
// The width of the symbols' lines, in tenths of a millimetre on the output:
// a pixel of a screen of 96 dots an inch (0.26 mm), and on paper as wide,
// where a pen of one dot of the printer is a hairline.
constexpr int kLineWidth = 3;
// The half ellipse of a moment load in as many strokes.
constexpr int kArcStrokes = 16;

// The height of a symbol of intensity q: at least the smallest height, 0
// for nothing.
float SymbolHeight(float q, float scale)
{
    // The sign is dropped here, so callers choose the direction of the symbol themselves: q = -3
    // at a scale of 50 gives 150, or the smallest height if that is more.
    const float h = std::fabs(q) * scale;
    return h > 0.0f ? std::max(CLoadFigure::kMinimumHeight, h) : 0.0f;
}

} // namespace

CLoadDrawObject* CLoadDrawObject::Create(CQvRecord* load)
{
    // A null record gives no piece, like an unknown type, so callers have to expect null. A
    // uniform load takes only its intensity, since it fills its span.
    if (!load)
        return nullptr;
    const float x1 = load->GetFloat(EL_X1);
    const float q1 = load->GetFloat(EL_Q1);
    switch (load->GetInt(EL_TYPE)) {
    case LT_UNIFORM: return new CJevnLastDrawObject(q1);
    case LT_POINT: return new CPunktLastDrawObject(x1, q1);
    case LT_MOMENT: return new CMomentLastDrawObject(x1, q1);
    case LT_TRAPEZOID: return new CTrapesLastDrawObject(x1, load->GetFloat(EL_LENGTH), q1, load->GetFloat(EL_Q2));
    default: return nullptr;
    }
}

CLoadDrawObject::CLoadDrawObject(int type, float x1, float extent, float q1, float q2)
    : CQvDrawObject(kFlags, 0), m_type(type), m_x1(x1), m_extent(extent), m_q1(q1), m_q2(q2)
{
}

int CLoadDrawObject::GetColorSlot() const
{
    return m_type >= 0 && m_type < 4 ? kColorSlots[m_type] : BJ_COLOR_UNIFORM_LOAD;
}

void CLoadDrawObject::ReadFrom(const CQvRecord* load)
{
    // The type is not read again: it decided the class in Create, so a load of another type needs
    // another piece.
    m_x1 = load->GetFloat(EL_X1);
    m_extent = load->GetFloat(EL_LENGTH);
    m_q1 = load->GetFloat(EL_Q1);
    m_q2 = load->GetFloat(EL_Q2);
}

CLoadFigure* CLoadDrawObject::GetLoadFigure() const
{
    return dynamic_cast<CLoadFigure*>(GetFigure());
}

int CLoadDrawObject::GetRow() const
{
    // The piece's index among the figure's pieces serves as the row of its load, so pieces and
    // loads have to stay in the same order.
    return GetIndex();
}

CQvRecord* CLoadDrawObject::GetSourceRecord()
{
    CLoadFigure* figure = GetLoadFigure();
    return figure ? figure->GetLoadRecord(GetRow()) : nullptr;
}

CQvRecord* CLoadDrawObject::GetSpan() const
{
    CLoadFigure* figure = GetLoadFigure();
    CQvRecord* load = figure ? figure->GetLoadRecord(GetRow()) : nullptr;
    return load ? load->GetRecordPtr(EL_SPAN) : nullptr;
}

void CLoadDrawObject::ShowProperties()
{
    if (CLoadFigure* figure = GetLoadFigure())
        figure->ShowProperties();
}

void CLoadDrawObject::OnDraw(CQvDrawing* surface)
{
    CQvRecord* span = GetSpan();
    if (!span)
        return;
    // DrawLoad gets positions along the beam: a span from 4000 to 9000 is passed as start 4000 and
    // length 5000.
    const float start = StartNodePosition(span);
    surface->PushPenStyle(PS_SOLID, 1, BjelkeColor(GetColorSlot()), TRUE);
    DrawLoad(surface, start, EndPositionByLength(span) - start);
    surface->PopPen();
}

void CLoadDrawObject::DrawLabel(CQvDrawing* surface, float x, float y, float value)
{
    CString text;
    CQvCountrySettings::Instance().FormatFloat(value, text, "%.1f", false, 1);
    surface->PushTextColor(BjelkeColor(BJ_COLOR_TEXT), TRUE);
    surface->PushTextAlign(TA_CENTER | TA_BOTTOM, TRUE);
    surface->PushBkMode(TRANSPARENT, TRUE);
    surface->TextOut(x, y, text);
    surface->PopTextColor();
    surface->PopTextAlign();
    surface->PopBkMode();
}

void CLoadDrawObject::DrawLine(CQvDrawing* surface, float x1, float y1, float x2, float y2) const
{
    surface->DrawPenLine(x1, y1, x2, y2, BjelkeColor(GetColorSlot()), kLineWidth);
}

void CLoadDrawObject::DrawLoadArrow(CQvDrawing* surface, float x, float from, float to) const
{
    DrawLine(surface, x, from, x, to);
    surface->DrawArrow(x, from, x, to, ARROW_NO_SHAFT | kLoadArrow);
}

// Crosses at most one span boundary per call. With spans of 4000 and 5000 and no change by
// snapping, a load at 3500 in the first span moved by 1000 comes to 4500, which is 500 in the
// second. Moved back by 800 from there, it comes to -300, which is 3700 in the first. Without a
// figure or a span nothing is written.
void CLoadDrawObject::MoveAlongBeam(float dx, bool clampAtZero)
{
    CLoadFigure* figure = GetLoadFigure();
    CQvRecord* span = GetSpan();
    if (!figure || !span)
        return;
    int index = span->GetIndexInList();
    float x = figure->SnapX(m_x1 + dx);
    const float length = figure->GetSpanLength(index);
    // In the first span a negative x also comes this way, since there is no span before it, and is
    // clamped to 0 below.
    if (x >= 0.0f || index == 0) {
        if (x > length && index + 1 < figure->CountSpans()) {
            ++index;
            x -= length;
        } else if (clampAtZero) {
            // With clampAtZero x has no upper limit here; the trapezoid, which uses it, checks its
            // place on the whole beam before the call.
            x = std::max(x, 0.0f);
        } else {
            x = std::clamp(x, 0.0f, length);
        }
    } else if (index > 0) {
        --index;
        x += figure->GetSpanLength(index);
        if (clampAtZero)
            x = std::max(x, 0.0f);
    }
    const int row = GetRow();
    // Span and x1 belong together: x was converted to the new span, so writing only one of them
    // would put the load elsewhere on the beam.
    figure->WriteSpan(row, figure->GetSpan(index));
    figure->WriteValue(row, ELI_X1, x);
}

// Point loads.

CPunktLastDrawObject::CPunktLastDrawObject(float x1, float p) : CLoadDrawObject(LT_POINT, x1, 0.0f, p, 0.0f)
{
}

void CPunktLastDrawObject::DrawLoad(CQvDrawing* surface, float spanStart, float)
{
    CLoadFigure* figure = GetLoadFigure();
    if (!figure || m_q1 == 0.0f)
        return;
    const float x = spanStart + m_x1;
    const float b = figure->GetPointBase();
    const float d = SymbolHeight(m_q1, figure->GetIntensityScale());
    // The tip is the second height given: a positive load points down to the base, a negative one
    // up from it. Both fill the same band from b to b + d, so the label sits on top either way.
    if (m_q1 > 0.0f)
        DrawLoadArrow(surface, x, b + d, b);
    else
        DrawLoadArrow(surface, x, b, b + d);
    DrawLabel(surface, x, b + d, m_q1);
}

void CPunktLastDrawObject::OnMoved(const CQvSize& modelOffset)
{
    MoveAlongBeam(modelOffset.cx, false);
}

// Moment loads.

CMomentLastDrawObject::CMomentLastDrawObject(float x1, float m) : CLoadDrawObject(LT_MOMENT, x1, 0.0f, m, 0.0f)
{
}

void CMomentLastDrawObject::Draw(CQvDrawing* surface)
{
    // The base call has to come first, as the rectangle cut here is the one left after drawing.
    // One from 100 to 140 then starts at 120; an empty one stays as it is.
    CLoadDrawObject::Draw(surface);
    if (!m_rect.IsRectEmpty())
        m_rect.left = (m_rect.left + m_rect.right) / 2;
}

void CMomentLastDrawObject::DrawLoad(CQvDrawing* surface, float spanStart, float)
{
    CLoadFigure* figure = GetLoadFigure();
    if (!figure || m_q1 == 0.0f)
        return;
    const float a = std::fabs(m_q1) * figure->GetIntensityScale();
    if (a <= 0.0f)
        return;
    const float x = spanStart + m_x1;
    const float b = figure->GetMomentBase();
    // Only the height is raised to the smallest height; the radius keeps following the intensity,
    // so a small moment gives a narrow but still tall arc.
    const float h = std::max(CLoadFigure::kMinimumHeight, a);
    const float r = a / 2.0f;
    // The right half of the ellipse in the box from x - r to x + r and
    // from b to b + h, from its foot to its top.
    const float pi = std::acos(-1.0f);
    float lastX = x;
    float lastY = b;
    for (int i = 1; i <= kArcStrokes; ++i) {
        // The angle runs from just above -90 to 90 degrees: stroke 8 of 16 ends at 0 degrees, at x
        // + r and half the height, and stroke 16 at the top, at x and b + h.
        const float angle = pi * (static_cast<float>(i) / kArcStrokes - 0.5f);
        const float nextX = x + r * std::cos(angle);
        const float nextY = b + 0.5f * h * (1.0f + std::sin(angle));
        DrawLine(surface, lastX, lastY, nextX, nextY);
        lastX = nextX;
        lastY = nextY;
    }
    // The sign shows only in the arrowhead: at the top of the arc for a positive moment, at its
    // foot for a negative one, each pointing back towards x.
    if (m_q1 > 0.0f)
        surface->DrawArrow(x + r, b + 0.875f * h, x, b + h, ARROW_NO_SHAFT | kLoadArrow);
    else
        surface->DrawArrow(x + r, b + 0.125f * h, x, b, ARROW_NO_SHAFT | kLoadArrow);
    DrawLabel(surface, x, b + h, m_q1);
}

void CMomentLastDrawObject::OnMoved(const CQvSize& modelOffset)
{
    MoveAlongBeam(modelOffset.cx, false);
}

// Trapezoidal loads.

CTrapesLastDrawObject::CTrapesLastDrawObject(float x1, float extent, float q1, float q2)
    : CTrapesLastDrawObject(LT_TRAPEZOID, x1, extent, q1, q2)
{
}

CTrapesLastDrawObject::CTrapesLastDrawObject(int type, float x1, float extent, float q1, float q2)
    : CLoadDrawObject(type, x1, extent, q1, q2)
{
    // Set here because both public constructors, the trapezoid's and the uniform load's, pass
    // through this one.
    m_dwFlags |= kHandles;
}

void CTrapesLastDrawObject::DrawArrows(CQvDrawing* surface, float left, float base, float width, float leftHeight,
                                       float rightHeight) const
{
    const auto arrow = [&](float x, float height) {
        // A height of 0 has no arrow, as at the pointed end of a triangular load. A negative
        // height starts below the base, and the tip still lies on the base.
        if (height != 0.0f)
            DrawLoadArrow(surface, x, base + height, base);
    };
    arrow(left, leftHeight);
    arrow(left + width, rightHeight);
    if (width <= kArrowSpacingFrom)
        return;
    // A width of 600 gives n = 2 and so one inner arrow at 300. The ends are left out of the loop,
    // as they are drawn above.
    const int n = static_cast<int>(std::floor(kArrowsPerMm * width));
    for (int i = 1; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        arrow(left + t * width, leftHeight + t * (rightHeight - leftHeight));
    }
}

void CTrapesLastDrawObject::DrawOutline(CQvDrawing* surface, float left, float width, float base, bool labels)
{
    CLoadFigure* figure = GetLoadFigure();
    if (!figure || (m_q1 == 0.0f && m_q2 == 0.0f))
        return;
    const float s = figure->GetIntensityScale();
    float h1 = s * m_q1;
    float h2 = s * m_q2;
    // True only for two intensities of opposite sign; with a 0 at one end the outline touches the
    // base line but does not cross it.
    const bool crossing = m_q1 != 0.0f && m_q2 != 0.0f && (m_q1 < 0.0f) != (m_q2 < 0.0f);
    float xc = 0.0f;
    if (crossing) {
        // The distance from the left end to the point where the intensity is 0: for q1 = -10, q2 =
        // 30 and a width of 4000 it is 10 / 40 x 4000 = 1000.
        xc = std::fabs(m_q1 / (m_q2 - m_q1)) * width;
        const float span = std::fabs(h1 - h2);
        // Both heights are stretched by one factor, which keeps their ratio and so the crossing at
        // xc. With a smallest height M, heights of -0.1 M and 0.3 M span 0.4 M and become -0.25 M
        // and 0.75 M.
        const float stretch = std::max(span, CLoadFigure::kMinimumHeight) / span;
        h1 *= stretch;
        h2 *= stretch;
    } else {
        // Each end is raised by itself and keeps its sign; an end of 0 stays 0, so a triangle
        // remains a triangle.
        const auto raise = [](float& h) {
            if (h != 0.0f && std::fabs(h) < CLoadFigure::kMinimumHeight)
                h = std::copysign(CLoadFigure::kMinimumHeight, h);
        };
        raise(h1);
        raise(h2);
    }
    float b = base;
    // Heights of -100 and 300 move the base line up by 100, so that the lowest point of the
    // outline lies on the given base and not in the band below.
    if (h1 < 0.0f || h2 < 0.0f)
        b -= std::min(h1, h2);
    DrawLine(surface, left, b, left + width, b);
    DrawLine(surface, left, b + h1, left + width, b + h2);
    if (crossing) {
        // Drawn in two parts that meet at height 0, so the arrows on each side point to the base
        // line from their own side and none stands at the crossing.
        DrawArrows(surface, left, b, xc, h1, 0.0f);
        DrawArrows(surface, left + xc, b, width - xc, 0.0f, h2);
    } else {
        DrawArrows(surface, left, b, width, h1, h2);
    }
    if (labels) {
        DrawLabel(surface, left, b + h1, m_q1);
        DrawLabel(surface, left + width, b + h2, m_q2);
    } else {
        DrawLabel(surface, (left + left + width) / 2.0f, b + h1, m_q1);
    }
}

void CTrapesLastDrawObject::DrawLoad(CQvDrawing* surface, float spanStart, float)
{
    if (CLoadFigure* figure = GetLoadFigure())
        DrawOutline(surface, spanStart + m_x1, m_extent, figure->GetTrapezoidBase(), true);
}

void CTrapesLastDrawObject::OnMoved(const CQvSize& modelOffset)
{
    CLoadFigure* figure = GetLoadFigure();
    CQvRecord* span = GetSpan();
    if (!figure || !span)
        return;
    const float left = StartNodePosition(span) + m_x1 + modelOffset.cx;
    // The whole load has to stay on the beam, or the move is dropped: on a beam of 9000 a load
    // 2000 long may start at 7000 at most. It may reach over several spans, so the beam's length
    // counts and not the span's.
    if (left < 0.0f || left > figure->GetBeamLength() - m_extent)
        return;
    MoveAlongBeam(modelOffset.cx, true);
}

void CTrapesLastDrawObject::OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset)
{
    CLoadFigure* figure = GetLoadFigure();
    CQvRecord* span = GetSpan();
    if (!figure || !span)
        return;
    const int row = GetRow();
    const float left = StartNodePosition(span) + m_x1;
    const float right = left + m_extent;
    // The left handle keeps the right end in place: a load from 1000 to 3000 pulled left by 500
    // starts at 500 and becomes 2500 long. As the new start may lie in another span, span and x1
    // are written along with the extent.
    if (topLeftOffset.cx != 0.0f) {
        const float newLeft = figure->SnapX(left + topLeftOffset.cx);
        float local = 0.0f;
        const int index = figure->LocateOnBeam(newLeft, local);
        // A start off the beam or at or past the right end is refused before anything is written,
        // so the record is not left half changed.
        if (newLeft < 0.0f || newLeft >= right || index < 0)
            return;
        figure->WriteSpan(row, figure->GetSpan(index));
        figure->WriteValue(row, ELI_X1, local);
        const float extent = std::max(right - newLeft, 0.0f);
        figure->WriteValue(row, ELI_EXTENT, extent);
        figure->ShowExtent(extent);
    } else if (bottomRightOffset.cx != 0.0f) {
        // The right handle changes only the extent. The end stops at the end of the beam, and
        // pulled past the left end the extent becomes 0, not negative.
        const float newRight = std::min(right + bottomRightOffset.cx, figure->GetBeamLength());
        const float extent = std::max(newRight - left, 0.0f);
        figure->WriteValue(row, ELI_EXTENT, extent);
        figure->ShowExtent(extent);
    }
}

// Uniform loads.

CJevnLastDrawObject::CJevnLastDrawObject(float q) : CTrapesLastDrawObject(LT_UNIFORM, 0.0f, 0.0f, q, q)
{
}

void CJevnLastDrawObject::ReadFrom(const CQvRecord* load)
{
    // The record's x1 and extent are ignored, as the load covers its whole span, and q2 follows q1
    // so that the outline is a rectangle.
    m_x1 = 0.0f;
    m_extent = 0.0f;
    m_q1 = m_q2 = load->GetFloat(EL_Q1);
}

void CJevnLastDrawObject::DrawLoad(CQvDrawing* surface, float spanStart, float spanLength)
{
    if (CLoadFigure* figure = GetLoadFigure())
        DrawOutline(surface, spanStart, spanLength, figure->GetUniformBase(), false);
}

void CJevnLastDrawObject::PrepareResize()
{
    // Has to run before OnResized, which compares the span under the mouse with the one kept here.
    CQvRecord* span = GetSpan();
    m_nResizeSpan = span ? span->GetIndexInList() : -1;
}

void CJevnLastDrawObject::OnMoved(const CQvSize&)
{
    CLoadFigure* figure = GetLoadFigure();
    IQvFigureView* view = figure ? figure->GetView() : nullptr;
    CQvRecord* span = GetSpan();
    if (!view || !span)
        return;
    float local = 0.0f;
    // The offset is not used: the load goes to the span under the mouse, and a drag that ends in
    // its own span writes nothing.
    const int index = figure->LocateOnBeam(figure->ClientToModel(view->GetLastMousePoint()).x, local);
    if (index >= 0 && index != span->GetIndexInList())
        figure->WriteSpan(GetRow(), figure->GetSpan(index));
}

void CJevnLastDrawObject::OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset)
{
    CLoadFigure* figure = GetLoadFigure();
    IQvFigureView* view = figure ? figure->GetView() : nullptr;
    CQvRecord* span = GetSpan();
    // Only pulling an edge outwards counts; there is nothing to shorten in a load that fills its
    // span.
    if (!view || !span || topLeftOffset.cx > 0.0f || bottomRightOffset.cx < 0.0f)
        return;
    const float cursor = figure->ClientToModel(view->GetLastMousePoint()).x;
    float local = 0.0f;
    const int b = figure->LocateOnBeam(cursor, local);
    if (b == -1 || b == m_nResizeSpan)
        return;
    const int own = span->GetIndexInList();
    // The mouse has to pass the middle of the span it is in. In a span from 4000 to 9000 the
    // middle is 6500, so a pull to the right copies the load at 7000 but not at 6000; a pull to
    // the left needs a point below 6500.
    const float middle = cursor - local + figure->GetSpanLength(b) / 2.0f;
    const bool leftward = topLeftOffset.cx < 0.0f && own > 0 && cursor < middle;
    const bool rightward = bottomRightOffset.cx > 0.0f && own < figure->CountSpans() - 1 && cursor > middle;
    if (leftward || rightward) {
        figure->AddLoad(b, LT_UNIFORM, 0.0f, 0.0f, m_q1, 0.0f);
        // Without this each further mouse move within the same span would add another copy.
        m_nResizeSpan = b;
    }
}
