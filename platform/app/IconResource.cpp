/*
 * Keeps one process-wide table of icons by resource id and turns an icon into SVG text.
 * Registering stores just the pointer to the shapes and their count, so the array must outlive
 * each later lookup. An icon found in the table goes to IconSvgText, which writes the shapes in
 * array order, so later ones are painted over earlier ones.
 */
#include "platform/app/IconResource.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace {

std::map<UINT, IconResource>& Icons()
{
    // Built on the first call, so icons can be registered from static initialisers of other source
    // files, whatever order those run in.
    static std::map<UINT, IconResource> icons;
    return icons;
}

std::string Colour(COLORREF colour)
{
    if (colour == CLR_INVALID)
        return "none";
    // Room for "#", six hex digits and the closing null: RGB(90, 90, 90) gives "#5a5a5a".
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string Paint(const IconShape& shape)
{
    std::string text = " fill=\"" + Colour(shape.fill) + "\" stroke=\"" + Colour(shape.stroke) + "\"";
    if (shape.stroke != CLR_INVALID)
        text += " stroke-width=\"" + Number(shape.strokeWidth) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    return text;
}

std::string Points(const IconShape& shape)
{
    std::string text;
    // A last number without a partner is dropped, and a count of 0 gives an empty list. The
    // numbers 9, 3, 30, 3 become "9,3 30,3".
    for (std::size_t i = 0; i + 1 < shape.count; i += 2)
        text += (i ? " " : "") + Number(shape.points[i]) + "," + Number(shape.points[i + 1]);
    return text;
}

} // namespace

void RegisterIconResource(UINT id, const IconShape* shapes, std::size_t count)
{
    Icons()[id] = IconResource{shapes, count};
}

const IconResource* FindIconResource(UINT id)
{
    // Looking up with find adds no empty entry for an unknown id. The pointer handed out stays
    // valid as the map grows, since map nodes do not move.
    const auto it = Icons().find(id);
    return it == Icons().end() ? nullptr : &it->second;
}

std::string IconSvgText(const IconResource& icon)
{
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n";
    for (std::size_t i = 0; i < icon.count; ++i) {
        const IconShape& shape = icon.shapes[i];
        // A rectangle or ellipse with fewer than four numbers is left out, as its corners could
        // not be read.
        const bool box = shape.count >= 4;
        switch (shape.kind) {
        case IconShape::Polygon:
            svg << "  <polygon points=\"" << Points(shape) << "\"" << Paint(shape) << "/>\n";
            break;
        case IconShape::Polyline:
            svg << "  <polyline points=\"" << Points(shape) << "\"" << Paint(shape) << "/>\n";
            break;
        case IconShape::Rectangle:
            if (box)
                svg << "  <rect x=\"" << Number(shape.points[0]) << "\" y=\"" << Number(shape.points[1])
                    << "\" width=\"" << Number(shape.points[2] - shape.points[0]) << "\" height=\""
                    << Number(shape.points[3] - shape.points[1]) << "\" rx=\"" << Number(shape.cornerRadius) << "\""
                    << Paint(shape) << "/>\n";
            break;
        case IconShape::Ellipse:
            // Corners become centre and radii: left 10 and right 30 give cx 20 and rx 10.
            if (box)
                svg << "  <ellipse cx=\"" << Number((shape.points[0] + shape.points[2]) / 2) << "\" cy=\""
                    << Number((shape.points[1] + shape.points[3]) / 2) << "\" rx=\""
                    << Number((shape.points[2] - shape.points[0]) / 2) << "\" ry=\""
                    << Number((shape.points[3] - shape.points[1]) / 2) << "\"" << Paint(shape) << "/>\n";
            break;
        }
    }
    svg << "</svg>\n";
    return svg.str();
}
