// Icon resources: a picture on a square of 48 units (x to the right, y
// downwards), drawn shape after shape. One description gives the icon at
// every size: on the program's windows and, as SVG, in the desktop's icon
// theme beside its desktop entry and document type. Like the other
// resources they are C++ data beside each program, registered at start-up
// under the id of the frame or document template they belong to.
#pragma once

#include "platform/base/GdiTypes.h"

#include <cstddef>
#include <string>

struct IconShape {
    enum Kind { Polygon, Polyline, Rectangle, Ellipse };
    Kind kind;
    COLORREF fill;      // CLR_INVALID: not filled
    COLORREF stroke;    // CLR_INVALID: no outline
    float strokeWidth;  // in units of the 48
    const float* points; // x, y pairs; a rectangle or an ellipse: left, top, right, bottom
    std::size_t count;   // the numbers in points
    float cornerRadius;  // of a rectangle
};

struct IconResource {
    const IconShape* shapes;
    std::size_t count;
};

void RegisterIconResource(UINT id, const IconShape* shapes, std::size_t count);
template <std::size_t N>
void RegisterIconResource(UINT id, const IconShape (&shapes)[N])
{
    RegisterIconResource(id, shapes, N);
}
// The icon of that id, or null.
const IconResource* FindIconResource(UINT id);

// The icon as an SVG document (UTF-8) of 48 by 48 pixels that scales.
std::string IconSvgText(const IconResource& icon);
