// The drawing rules the pieces of the punching geometry share: the pens
// and brushes of the colour layers, and, for a figure drawn without a
// window (printed or in a result window), the coordinate ticks on the axes
// through the figure's axis point, the dashed projection lines to them and
// the dimension lines of a shape's sizes. Coordinates are those of the
// drawing: x to the right, y = -z upwards.
#pragma once

#include "framework/model/CQvPoint.h"

class CQvDrawing;
class CQvTextPlaces;

// Pushes a pen (style 0 solid, 1 dashed, 5 none) in the colour of a layer;
// a brush of a layer.
void PushLayerPen(CQvDrawing& drawing, int style, int layer);
void PushLayerBrush(CQvDrawing& drawing, int layer);

// The labelled tick of x on the horizontal axis through the axis point,
// and of z on the vertical one, with the dashed projection line from the
// point (x, y) to the axis. The places of the labels are noted in places
// (when given), so that the values written later keep clear of them.
void DrawXTick(CQvDrawing& drawing, const CQvPoint& axis, float x, float y, CQvTextPlaces* places);
void DrawZTick(CQvDrawing& drawing, const CQvPoint& axis, float x, float y, CQvTextPlaces* places);

// The sizes of a shape centred at (x, y) as dimension lines at the
// distance u: below it the diameter of a circle or the width b, and for a
// rectangle also h to the right of it; their measures' places noted too.
void DrawSizeDimensions(CQvDrawing& drawing, bool circle, float x, float y, float h, float b, float d, float u,
                        CQvTextPlaces* places);
