// Icon resources: a picture on a square of 48 units (x to the right, y
// downwards), drawn shape after shape. One description gives the icon at
// every size: on the program's windows and, as SVG, in the desktop's icon
// theme beside its desktop entry and document type. Like the other
// resources they are C++ data beside each program, registered at start-up
// under the id of the frame or document template they belong to.
#pragma once

#include "platform/base/GdiTypes.h"

#include <cstddef>
#include <initializer_list>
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
// The icon of a program's documents: a sheet of paper (x 9 to 39, y 3 to
// 45) with its upper right corner folded, and on it the shapes of the
// program's drawing, drawn after the sheet. Made when the program is
// compiled, so that it is whole whenever the resources are registered.
inline constexpr float kDocumentSheet[] = {9, 3, 30, 3, 39, 12, 39, 45, 9, 45};
inline constexpr float kDocumentFold[] = {30, 3, 30, 12, 39, 12};

class DocumentIcon {
public:
    static constexpr std::size_t kMostShapes = 16;

    constexpr DocumentIcon(std::initializer_list<IconShape> drawing)
        : m_shapes{{IconShape::Polygon, RGB(255, 255, 255), RGB(90, 90, 90), 1.5f, kDocumentSheet, 10, 0},
                   {IconShape::Polygon, RGB(215, 215, 215), RGB(90, 90, 90), 1, kDocumentFold, 6, 0}},
          m_count(2)
    {
        if (drawing.size() > kMostShapes - m_count)
            throw "a document icon of more shapes than it holds";
        for (const IconShape& shape : drawing)
            m_shapes[m_count++] = shape;
    }
    constexpr const IconShape* Shapes() const { return m_shapes; }
    constexpr std::size_t Count() const { return m_count; }

private:
    IconShape m_shapes[kMostShapes] = {};
    std::size_t m_count;
};
// The icon must live as long as the program.
inline void RegisterIconResource(UINT id, const DocumentIcon& icon)
{
    RegisterIconResource(id, icon.Shapes(), icon.Count());
}
// The icon of that id, or null.
const IconResource* FindIconResource(UINT id);

// The icon as an SVG document (UTF-8) of 48 by 48 pixels that scales.
std::string IconSvgText(const IconResource& icon);
