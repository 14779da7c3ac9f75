// The plate edges part of the punching figure: it draws the plate, a
// rectangle from the X1 edge to the X2 edge and from the Z1 edge to the Z2
// edge (an absent edge replaced by the border of the figure's area), and
// then its edge objects; without a window the axis cross comes first.
#pragma once

#include "framework/graphics/CQvFigureObject.h"

class CGjenFigure;

class CPlatekanterFigObj : public CQvFigureObject {
    DECLARE_DYNAMIC(CPlatekanterFigObj)
public:
    CPlatekanterFigObj() = default;

    CGjenFigure* GetGjenFigure() const;
    // The plate's extents in drawing coordinates: left and right x, the y
    // of the Z2 side (bottom) and of the Z1 side (top).
    void GetPlateExtents(float& left, float& right, float& bottom, float& top) const;

    void Draw(CQvDrawing* surface) override;

protected:
    void DrawAxisCross(CQvDrawing& drawing);
};
