/*
 * Maps a command id to a small picture drawn with lines, fills, triangles and arrows on a
 * PixelPicture. DrawStaticsToolBarPicture tries four drawers in turn. The three local ones switch
 * on the id: they draw and return true for an id they know, and return false with the picture
 * untouched otherwise. Motifs that several commands share, such as the beam on two supports and
 * the result curve, have functions of their own.
 */
#include "statics/ui/StaticsToolBarPictures.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/StandardPictures.h"
#include "platform/base/StandardIds.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsUiResources.h"

namespace statics_tool_bar_pictures {

using Colour = PixelPicture::Colour;

constexpr Colour kBeam = 0x5A6E82;
constexpr Colour kConcrete = 0xB0B0A8;
constexpr Colour kSupport = 0x8C8C8C;
constexpr Colour kLoad = 0x80208A;
constexpr Colour kResult = 0x1E5AB4;
constexpr Colour kGreen = 0x208020;
constexpr Colour kRed = 0xD02020;

// The supports stand at x = 2 and x = 13. The red strokes for the support forces are drawn in the
// same two columns, so the two places have to move together.
void BeamOnSupports(PixelPicture& p)
{
    p.Fill(1, 6, 14, 7, kBeam);
    p.Triangle(2, 8, kSupport);
    p.Triangle(13, 8, kSupport);
}

// The magnifier with its minus sign, and the plus for zooming in.
void Magnifier(PixelPicture& p, bool plus)
{
    DrawMagnifierPicture(p);
    p.Line(4, 6, 8, 6, p.Ink());
    if (plus)
        p.Line(6, 4, 6, 8, p.Ink());
}

bool DrawInputOrResult(PixelPicture& p, UINT command)
{
    switch (command) {
    case ID_BJ_MATERIAL:
        p.Box(2, 2, 13, 12, kConcrete);
        p.Dot(5, 5, p.Ink());
        p.Dot(9, 8, p.Ink());
        p.Dot(6, 10, p.Ink());
        return true;
    case ID_BJ_SECTIONS:
        p.Box(2, 1, 13, 4, kConcrete);
        p.Box(6, 4, 9, 13, kConcrete);
        return true;
    case ID_BJ_MAIN_GEOMETRY: BeamOnSupports(p); return true;
    case ID_BJ_COMBINATIONS: DrawTablePicture(p, kLoad); return true;
    case ID_BJ_SPAN_FORCES: DrawTablePicture(p, kResult); return true;
    case ID_BJ_DISPLACEMENTS: DrawStaticsCurvePicture(p, kGreen); return true;
    case ID_BJ_SUPPORT_FORCES:
        BeamOnSupports(p);
        p.Line(2, 12, 2, 14, kRed);
        p.Line(13, 12, 13, 14, kRed);
        return true;
    case ID_BJ_MOMENT_SHEAR: DrawStaticsCurvePicture(p, kRed); return true;
    case ID_BJ_LOAD_CASES:
        BeamOnSupports(p);
        for (int x = 3; x <= 12; x += 3)
            p.ArrowDown(x, 0, 5, kLoad);
        return true;
    default: return false;
    }
}

// The tools that draw the beam, its supports and columns and its loads.
bool DrawBeamTool(PixelPicture& p, UINT command)
{
    switch (command) {
    case ID_BJ_TOOL_COLUMN_BELOW:
    case ID_BJ_TOOL_COLUMN_ABOVE:
    case ID_BJ_TOOL_COLUMN_BOTH:
        p.Fill(1, 6, 14, 7, kBeam);
        // The two tests exclude the opposite command instead of naming their own, so the command
        // for both columns passes both and gets the part below the beam (rows 8 to 14) as well as
        // the part above it (rows 0 to 5).
        if (command != ID_BJ_TOOL_COLUMN_ABOVE)
            p.Fill(6, 8, 9, 14, kSupport);
        if (command != ID_BJ_TOOL_COLUMN_BELOW)
            p.Fill(6, 0, 9, 5, kSupport);
        return true;
    case ID_BJ_TOOL_CANTILEVER:
        p.Fill(1, 6, 14, 7, kBeam);
        p.Triangle(4, 8, kSupport);
        return true;
    case ID_BJ_TOOL_SIMPLE:
        p.Fill(2, 5, 13, 6, kBeam);
        p.Triangle(7, 7, kSupport);
        return true;
    case ID_BJ_TOOL_FIXED:
        p.Fill(4, 6, 14, 7, kBeam);
        p.Fill(2, 2, 3, 12, kSupport);
        return true;
    case ID_BJ_TOOL_POINT_LOAD:
        p.Fill(1, 11, 14, 12, kBeam);
        p.ArrowDown(7, 1, 10, kLoad);
        return true;
    case ID_BJ_TOOL_MOMENT_LOAD:
        p.Fill(1, 11, 14, 12, kBeam);
        p.Line(3, 6, 5, 3, kLoad);
        p.Line(5, 3, 10, 3, kLoad);
        p.Line(10, 3, 12, 6, kLoad);
        return true;
    case ID_BJ_TOOL_UNIFORM_LOAD:
        p.Fill(1, 11, 14, 12, kBeam);
        p.Line(1, 2, 14, 2, kLoad);
        for (int x = 2; x <= 13; x += 4)
            p.ArrowDown(x, 2, 9, kLoad);
        return true;
    case ID_BJ_TOOL_TRAPEZOID_LOAD:
        p.Fill(1, 11, 14, 12, kBeam);
        p.Line(1, 7, 14, 1, kLoad);
        // The arrows start on the sloping load line in whole pixels: x = 2 gives 7 - 1 / 2 = 7, x
        // = 6 gives 7 - 5 / 2 = 5 and x = 10 gives 7 - 9 / 2 = 3.
        for (int x = 2; x <= 13; x += 4)
            p.ArrowDown(x, 7 - (x - 1) / 2, 9, kLoad);
        return true;
    default: return false;
    }
}

bool DrawViewTool(PixelPicture& p, UINT command)
{
    switch (command) {
    case ID_QV_DRAW_ZOOM_IN:
    case ID_QV_DRAW_ZOOM_OUT: Magnifier(p, command == ID_QV_DRAW_ZOOM_IN); return true;
    case ID_BJ_TOOL_SELECT:
        p.Line(4, 1, 4, 12, p.Ink());
        p.Line(4, 1, 12, 9, p.Ink());
        p.Line(12, 9, 4, 12, p.Ink());
        return true;
    case ID_QV_DRAW_OPTIONS:
        for (int x = 2; x <= 13; x += 3)
            for (int y = 2; y <= 13; y += 3)
                p.Dot(x, y, p.Ink());
        return true;
    default: return false;
    }
}

} // namespace statics_tool_bar_pictures

bool DrawStaticsToolBarPicture(PixelPicture& p, UINT command)
{
    using namespace statics_tool_bar_pictures;
    // The || stops at the first drawer that knows the command, so the standard picture wins over
    // one drawn here for the same id.
    return DrawStandardCommandPicture(p, command) || DrawInputOrResult(p, command) || DrawBeamTool(p, command) ||
           DrawViewTool(p, command);
}

void DrawStaticsCurvePicture(PixelPicture& p, PixelPicture::Colour colour)
{
    p.Line(1, 7, 14, 7, p.Ink());
    // Fifteen heights around the axis at row 7, starting and ending on it. Each segment joins two
    // neighbours, so the loop runs one short of the count: the last pass, x = 13, reads ys[14] and
    // ends at column 15, the last of a picture 16 wide.
    const int ys[] = {7, 9, 11, 12, 11, 9, 6, 3, 6, 9, 11, 12, 11, 9, 7};
    for (int x = 0; x < 14; ++x)
        p.Line(x + 1, ys[x], x + 2, ys[x + 1], colour);
}
