/*
 * Draws the support symbols of the beam figure in model units, with y growing upwards from the
 * underside of the beam. Create picks the class and size for a support type; OnDraw then sets the
 * brush and leaves the shape to the class's DrawSymbol. Where a shape depends on the surroundings,
 * it asks the support part for its neighbouring spans or the figure for the support's index at
 * each drawing, so nothing of this is stored in the piece. The two column helpers are shared by
 * the three column classes, which differ only in the arguments they pass.
 */
#include "statics/ui/CSupportDrawObject.h"

#include "framework/model/CQvDrawing.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CBeamFigureParts.h"
#include "statics/ui/StaticsColors.h"
#include "statics/ui/StaticsUiResources.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSupportDrawObject, CQvDrawObject)
IMPLEMENT_DYNAMIC(CNoSupportDrawObject, CSupportDrawObject)
IMPLEMENT_DYNAMIC(CSimpleSupportDrawObject, CSupportDrawObject)
IMPLEMENT_DYNAMIC(CFixedSupportDrawObject, CSupportDrawObject)
IMPLEMENT_DYNAMIC(CColumnSupportDrawObject, CSupportDrawObject)
IMPLEMENT_DYNAMIC(CColumnUSupportDrawObject, CColumnSupportDrawObject)
IMPLEMENT_DYNAMIC(CColumnOSupportDrawObject, CColumnSupportDrawObject)
IMPLEMENT_DYNAMIC(CColumnOUSupportDrawObject, CColumnSupportDrawObject)

namespace {

// The height of the beam's band: a column above starts on its top.
constexpr float kBeamHeight = 150.0f;

} // namespace

// The factor f scales the width only, while the heights are fixed: with f = 0.5 the triangle of
// ST_FREE becomes 100 wide and stays 200 high. The result can be null, so a caller has to test it.
CSupportDrawObject* CSupportDrawObject::Create(int type, float x, float y, float f)
{
    switch (type) {
    case ST_CANTILEVER_END: return new CNoSupportDrawObject(x, y, 200.0f * f, 200.0f, BJ_COLOR_OUTLINE);
    case ST_FREE: return new CSimpleSupportDrawObject(x, y, 200.0f * f, 200.0f, BJ_COLOR_SUPPORT);
    case ST_COLUMN_BELOW: return new CColumnUSupportDrawObject(x, y, 150.0f * f, 400.0f, BJ_COLOR_SUPPORT);
    case ST_COLUMN_ABOVE: return new CColumnOSupportDrawObject(x, y, 150.0f * f, 400.0f, BJ_COLOR_SUPPORT);
    case ST_COLUMN_BOTH: return new CColumnOUSupportDrawObject(x, y, 150.0f * f, 400.0f, BJ_COLOR_SUPPORT);
    case ST_FIXED: return new CFixedSupportDrawObject(x, y, 100.0f * f, 150.0f, BJ_COLOR_SUPPORT);
    default: return nullptr;
    }
}

CSupportDrawObject::CSupportDrawObject(float x, float y, float width, float height, int colorSlot)
    : CQvDrawObject(kFlags, 0), m_x(x), m_y(y), m_width(width), m_height(height), m_colorSlot(colorSlot)
{
}

CSupportFigObj* CSupportDrawObject::GetSupport() const
{
    return dynamic_cast<CSupportFigObj*>(GetPart());
}

bool CSupportDrawObject::HasSpanLeft() const
{
    const CSupportFigObj* support = GetSupport();
    return support && support->GetLeftSpan();
}

bool CSupportDrawObject::HasSpanRight() const
{
    const CSupportFigObj* support = GetSupport();
    return support && support->GetRightSpan();
}

// Gives false as well when the support or the figure can't be found; the fixed symbol then puts
// its hatching on the right.
bool CSupportDrawObject::IsFirstSupport() const
{
    const CSupportFigObj* support = GetSupport();
    auto* figure = dynamic_cast<CBeamFigure*>(GetFigure());
    return support && figure && figure->IndexOfSupportObject(support) == 0;
}

// The brush pushed here must be popped after the symbol, or it would stay in force for whatever is
// drawn next on the surface.
void CSupportDrawObject::OnDraw(CQvDrawing* surface)
{
    surface->PushBrush(BjelkeColor(m_colorSlot), TRUE);
    DrawSymbol(surface);
    surface->PopBrush();
}

CQvRecord* CSupportDrawObject::GetSourceRecord()
{
    auto* figure = dynamic_cast<CBeamFigure*>(GetFigure());
    return figure ? figure->GetSupportRecordOf(this) : nullptr;
}

// The vertical part of the move is dropped, which keeps the symbol at the level of the beam's
// underside.
void CSupportDrawObject::MoveBy(const CQvSize& modelSize)
{
    m_x += modelSize.cx;
}

// The symbols.

void CNoSupportDrawObject::DrawSymbol(CQvDrawing* surface)
{
    const float half = m_width / 2.0f;
    const CQvPoint outline[] = {
        {m_x - half, m_y}, {m_x + half, m_y}, {m_x + half, m_y - m_height}, {m_x - half, m_y - m_height}};
    // A null pen leaves no visible line, yet the outline still passes through the surface.
    surface->PushPenStyle(PS_NULL, 1, RGB(255, 255, 255), TRUE);
    surface->Polyline(outline, 4);
    surface->PopPen();
}

void CSimpleSupportDrawObject::DrawSymbol(CQvDrawing* surface)
{
    const float half = m_width / 2.0f;
    const CQvPoint triangle[] = {{m_x, m_y}, {m_x + half, m_y - m_height}, {m_x - half, m_y - m_height}};
    surface->Polygon(triangle, 3);
}

void CFixedSupportDrawObject::DrawSymbol(CQvDrawing* surface)
{
    // The wall runs from m_height below the beam's underside to m_height above its top. With a
    // height of 150 that is from m_y - 150 to m_y + 300, 450 in all.
    const float top = m_y + m_height + kBeamHeight;
    surface->MoveTo(m_x, m_y - m_height);
    surface->LineTo(m_x, top);
    const float e = IsFirstSupport() ? m_x - m_width : m_x + m_width;
    // A sixth of the wall's length is the spacing of the strokes and also their drop: 450 / 6 =
    // 75. The strokes meet the wall at m_y + 262.5, 187.5, 112.5, 37.5 and -37.5, and the last one
    // ends at m_y - 112.5, still above the wall's foot.
    const float c = (kBeamHeight + 2.0f * m_height) / 6.0f;
    float t = top - c / 2.0f;
    for (int stroke = 0; stroke < 5; ++stroke) {
        surface->MoveTo(e, t - c);
        surface->LineTo(m_x, t);
        t -= c;
    }
}

void CColumnSupportDrawObject::DrawColumnBelow(CQvDrawing* surface, float a, float b)
{
    const float half = m_width / 2.0f;
    // The top edge has a step at the axis when a and b differ; with both 0 the column is a plain
    // rectangle below m_y.
    const CQvPoint column[] = {{m_x, m_y},
                               {m_x, m_y + a},
                               {m_x + half, m_y + a},
                               {m_x + half, m_y - m_height},
                               {m_x - half, m_y - m_height},
                               {m_x - half, m_y + b},
                               {m_x, m_y + b}};
    surface->Polygon(column, 7);
}

void CColumnSupportDrawObject::DrawColumnAbove(CQvDrawing* surface, float share)
{
    float c = HasSpanLeft() ? kBeamHeight : 0.0f;
    float d = HasSpanRight() ? kBeamHeight : 0.0f;
    // At most one of these two steps changes a value: with a span on one side only, the missing
    // side gets its share of 150, and with no span at all both stay 0 and the column stands on
    // m_y.
    if (!HasSpanLeft())
        c = share * d;
    if (!HasSpanRight())
        d = share * c;
    const float half = m_width / 2.0f;
    // Measured from the higher of the two feet, so the column rises its full height above the
    // beam: 150 + 400 puts the top at m_y + 550.
    const float g = m_y + m_height + std::max(c, d);
    const CQvPoint column[] = {{m_x, m_y + d},     {m_x + half, m_y + d}, {m_x + half, g},
                               {m_x - half, g},    {m_x - half, m_y + c}, {m_x, m_y + c}};
    surface->Polygon(column, 6);
}

void CColumnUSupportDrawObject::DrawSymbol(CQvDrawing* surface)
{
    DrawColumnBelow(surface, 0.0f, 0.0f);
}

void CColumnOSupportDrawObject::DrawSymbol(CQvDrawing* surface)
{
    // A share of 1 gives the foot one level at m_y + 150, also at a beam end where one side has no
    // span.
    DrawColumnAbove(surface, 1.0f);
}

void CColumnOUSupportDrawObject::DrawSymbol(CQvDrawing* surface)
{
    const float half = kBeamHeight / 2.0f;
    // At a beam end the two columns meet at half the beam's height on the side without a span.
    // With a span on the left only, the lower column's right half rises to m_y + 75, and the share
    // of 0.5 brings the upper column's right half down to the same level.
    if (HasSpanLeft())
        DrawColumnBelow(surface, half, 0.0f);
    else
        DrawColumnBelow(surface, 0.0f, HasSpanRight() ? half : 0.0f);
    DrawColumnAbove(surface, 0.5f);
}
