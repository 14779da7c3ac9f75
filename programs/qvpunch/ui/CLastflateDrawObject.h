// The load area of the punching figure, centred at the origin: a circle of
// diameter d or a rectangle b by h. It is selectable and resized by the
// handles at its four side middles, symmetrically about the origin: for a
// circle every side changes d, for a rectangle the left and right sides
// change b and the top and bottom sides h; with snapping the half size
// goes to the nearest grid line, and a size of 0 or less becomes 0.
#pragma once

#include "framework/graphics/CQvDrawObject.h"

class CGjenFigure;

// The resize of a shape centred on its point: the new half sizes from the
// offsets of the dragged frame's corners (drawing coordinates, y upwards),
// the sides applied in the order left, right, top, bottom.
struct GjenResize {
    bool widthChanged = false;
    bool heightChanged = false;
    float width = 0.0f;  // b, or d of a circle
    float height = 0.0f; // h, or d of a circle
};
GjenResize ResizeSymmetric(bool circle, float h, float b, float d, const CQvSize& topLeft, const CQvSize& bottomRight,
                           const CGjenFigure* figure);

class CLastflateDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CLastflateDrawObject)
public:
    CLastflateDrawObject(int shape, float h, float b, float d);

    int GetShape() const { return m_nShape; }
    float GetH() const { return m_h; }
    float GetB() const { return m_b; }
    float GetD() const { return m_d; }
    bool IsCircle() const { return m_nShape == 1; }
    // One value by the plate layout's column (0 shape, 1 h, 2 b, 3 d).
    void SetValue(int column, float value);
    CGjenFigure* GetGjenFigure() const;

    void OnDraw(CQvDrawing* surface) override;
    void OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset) override;
    BOOL CanShowProperties() override { return TRUE; }
    void ShowProperties() override;

private:
    int m_nShape;
    float m_h;
    float m_b;
    float m_d;
};
