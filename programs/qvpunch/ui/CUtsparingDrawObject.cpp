/*
 * Draws an opening and turns the user's dragging into new values for its row. OnResized and
 * OnMoved leave the members alone: they hand the new value and the row to the figure, then refresh
 * the piece numbered QP_PIECE_OPENING_BASE plus the column, with the same columns as SetValue.
 * Members are in model coordinates, while drawing uses y = -z, so the sign changes wherever the
 * two meet.
 */
#include "programs/qvpunch/ui/CUtsparingDrawObject.h"

#include "framework/model/CQvDrawing.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/CLastflateDrawObject.h"
#include "programs/qvpunch/ui/PunchLayers.h"
#include "programs/qvpunch/ui/GjenFigureDrawing.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CUtsparingDrawObject, CQvDrawObject)

namespace {

// Selectable, movable in all four directions, the handles at the four
// side middles.
constexpr DWORD kFlags = 0x1FAA;

} // namespace

CUtsparingDrawObject::CUtsparingDrawObject(int row, int shape, float h, float b, float d, float x, float z)
    : CQvDrawObject(kFlags, 0), m_nRow(row), m_nShape(shape), m_h(h), m_b(b), m_d(d), m_x(x), m_z(z)
{
}

CGjenFigure* CUtsparingDrawObject::GetGjenFigure() const
{
    return dynamic_cast<CGjenFigure*>(GetFigure());
}

void CUtsparingDrawObject::SetValue(int column, float value)
{
    // The shape arrives as a float like the other values and is cut to a whole number, so 1.0
    // makes a circle. An unknown column changes nothing, and nothing is redrawn here.
    switch (column) {
    case 0: m_nShape = static_cast<int>(value); break;
    case 1: m_h = value; break;
    case 2: m_b = value; break;
    case 3: m_d = value; break;
    case 4: m_x = value; break;
    case 5: m_z = value; break;
    default: break;
    }
}

float CUtsparingDrawObject::Reach() const
{
    // The full measure, not half of it: a circle with d 200 gives 200, a rectangle with h 100 and
    // b 300 gives 300.
    return IsCircle() ? m_d : std::max(m_h, m_b);
}

void CUtsparingDrawObject::OnDraw(CQvDrawing* surface)
{
    if (!surface)
        return;
    const float x = m_x;
    const float y = -m_z;
    PushLayerPen(*surface, PS_SOLID, QP_LAYER_OUTLINE);
    PushLayerBrush(*surface, QP_LAYER_OPENINGS);
    if (IsCircle()) {
        const float r = m_d / 2;
        surface->Ellipse(x - r, y + r, x + r, y - r);
        // The cross ends on the circle itself, at 45 degrees: r = 50 gives half = 50 * 0.7071,
        // about 35.4.
        const float half = r * static_cast<float>(std::sin(M_PI / 4.0));
        surface->MoveTo(x - half, y - half);
        surface->LineTo(x + half, y + half);
        surface->MoveTo(x - half, y + half);
        surface->LineTo(x + half, y - half);
    } else {
        const float left = x - m_b / 2, right = x + m_b / 2, top = y + m_h / 2, bottom = y - m_h / 2;
        surface->Rectangle(left, top, right, bottom);
        surface->MoveTo(left, top);
        surface->LineTo(right, bottom);
        surface->MoveTo(left, bottom);
        surface->LineTo(right, top);
    }
    // Popped in the reverse order of pushing, and before the returns below, so that no path leaves
    // a pen or brush on the surface.
    surface->PopBrush();
    surface->PopPen();
    CGjenFigure* figure = GetGjenFigure();
    if (!figure)
        return;
    // With a window the figure gets the opening's extents, and ticks and dimensions are left out.
    // The extents are in model coordinates with z not negated: b 100 at x 500 gives 450 to 550.
    if (figure->HasWindow()) {
        const float halfWidth = (IsCircle() ? m_d : m_b) / 2;
        const float halfHeight = (IsCircle() ? m_d : m_h) / 2;
        figure->SetExtents(m_x - halfWidth, m_x + halfWidth, m_z - halfHeight, m_z + halfHeight, FALSE);
        return;
    }
    surface->PushTextColor(PunchLayerColour(QP_LAYER_DIMENSION_TEXT), TRUE);
    const CQvPoint axis = figure->GetAxisPoint();
    DrawXTick(*surface, axis, x, y, figure->GetTextPlaces());
    DrawZTick(*surface, axis, x, y, figure->GetTextPlaces());
    // The dimension lines stand off from the opening by 5 percent of the figure's larger extent:
    // 2000 gives 100.
    DrawSizeDimensions(*surface, IsCircle(), x, y, m_h, m_b, m_d, 0.05f * figure->GetLargerExtent(),
                       figure->GetTextPlaces());
    surface->PopTextColor();
}

void CUtsparingDrawObject::OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset)
{
    CGjenFigure* figure = GetGjenFigure();
    if (!figure)
        return;
    const GjenResize size = ResizeSymmetric(IsCircle(), m_h, m_b, m_d, topLeftOffset, bottomRightOffset, figure);
    const int row = m_nRow;
    if (IsCircle()) {
        // A circle has one measure, so a drag in either direction sets d; the width wins if both
        // have changed.
        if (size.widthChanged || size.heightChanged) {
            figure->SetOpeningD(row, size.widthChanged ? size.width : size.height);
            figure->RefreshPiece(QP_PIECE_OPENING_BASE + 3, row);
        }
        return;
    }
    if (size.widthChanged) {
        figure->SetOpeningB(row, size.width);
        figure->RefreshPiece(QP_PIECE_OPENING_BASE + 2, row);
    }
    if (size.heightChanged) {
        figure->SetOpeningH(row, size.height);
        figure->RefreshPiece(QP_PIECE_OPENING_BASE + 1, row);
    }
}

void CUtsparingDrawObject::OnMoved(const CQvSize& modelOffset)
{
    CGjenFigure* figure = GetGjenFigure();
    if (!figure)
        return;
    const int row = m_nRow;
    // An offset of exactly 0 leaves this coordinate alone, so a purely vertical move does not snap
    // x to the grid.
    if (modelOffset.cx != 0.0f) {
        float x = m_x + modelOffset.cx;
        if (figure->IsSnapping())
            x = figure->Snap(x);
        figure->SetOpeningX(row, x);
        figure->RefreshPiece(QP_PIECE_OPENING_BASE + 4, row);
    }
    if (modelOffset.cy != 0.0f) {
        // Subtracted because y = -z: an offset of 100 takes z from 300 to 200. Snapping then
        // applies to the new position, not to the offset.
        float z = m_z - modelOffset.cy;
        if (figure->IsSnapping())
            z = figure->Snap(z);
        figure->SetOpeningZ(row, z);
        figure->RefreshPiece(QP_PIECE_OPENING_BASE + 5, row);
    }
}

void CUtsparingDrawObject::ShowProperties()
{
    if (CGjenFigure* figure = GetGjenFigure())
        figure->ShowOpeningProperties(m_nRow);
}
