/*
 * Draws the tool bar's button pictures in code and registers them as one bitmap under a resource
 * id. RegisterSoilToolBarImages hands DrawCommand to ToolBarStripFile, which uses it to draw the
 * picture of a command. DrawCommand tries the standard pictures, then the input commands, then the
 * results, and the first function that knows the id returns true and ends the search. The
 * functions share only the palette and the picture they are given, so a shape drawn later covers
 * an earlier one.
 */
#include "programs/qvsoil/ui/SoilToolBarImages.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/BitmapFile.h"
#include "framework/ui/StandardPictures.h"
#include "framework/ui/ToolBarStrip.h"
#include "platform/base/StandardIds.h"
#include "programs/qvsoil/ui/SoilShellIds.h"

#include <cstdint>
#include <vector>

namespace {

using Colour = std::uint32_t; // 0xRRGGBB

// The greys of the drawings, kConcrete and kGrey, differ from this value; a pixel of exactly this
// colour would vanish on the bar.
constexpr Colour kClear = 0xC0C0C0; // the tool bar leaves it transparent
constexpr Colour kInk = 0x202830;
constexpr Colour kPaper = 0xFFFFFF;
constexpr Colour kConcrete = 0xB0B0A8;
constexpr Colour kSoil = 0x96693C;
constexpr Colour kSoilDark = 0x64411E;
constexpr Colour kSteel = 0xC03C28;
constexpr Colour kLoad = 0x80208A;
constexpr Colour kBlue = 0x1E5AB4;
constexpr Colour kYellow = 0xF0C830;
constexpr Colour kGreen = 0x208020;
constexpr Colour kRed = 0xD02020;
constexpr Colour kGrey = 0x8C8C8C;

// A footing under its column, the ground around it; the soil fills the
// rows below the ground line.
void Footing(PixelPicture& p, bool soil)
{
    // The soil goes first because it fills rows 7 to 14 across the whole width; drawn last it
    // would hide the slab in rows 9 to 12.
    if (soil)
        p.Fill(0, 7, 15, 14, kSoil);
    p.Box(2, 9, 13, 12, kConcrete);
    // The column ends on row 9, the slab's top edge, so the two join without a gap.
    p.Box(6, 2, 9, 9, kConcrete);
}

// A footing seen from above, its bars across (x) or along (z).
void FootingPlan(PixelPicture& p, bool across)
{
    p.Box(1, 1, 14, 13, kConcrete);
    // Either way gives five bars inside the outline: at y 3, 5, 7, 9 and 11, or at the same values
    // of x, since 13 is past the limit of 12.
    if (across)
        for (int y = 3; y <= 11; y += 2)
            p.Line(2, y, 13, y, kSteel);
    else
        for (int x = 3; x <= 12; x += 2)
            p.Line(x, 2, x, 12, kSteel);
}

// A cross-section with its bars and a check mark of the given colour.
void CheckedSection(PixelPicture& p, Colour mark)
{
    p.Box(1, 4, 11, 13, kConcrete);
    for (int x = 3; x <= 9; x += 3)
        p.Dot(x, 11, kSteel);
    // The two strokes meet at (11, 5), and the long one runs out to column 15, past the section's
    // right edge.
    p.Line(9, 3, 11, 5, mark);
    p.Line(11, 5, 15, 0, mark);
}

bool DrawStandard(PixelPicture& p, UINT id)
{
    // The framework's pictures win: an id they draw does not reach the switch below.
    if (DrawStandardCommandPicture(p, id))
        return true;
    switch (id) {
    case ID_QV_HELP_PANE:
        p.Box(1, 1, 14, 13, kPaper);
        p.Fill(10, 2, 13, 12, kYellow);
        p.Line(9, 2, 9, 12, kInk);
        for (int y = 4; y <= 10; y += 3)
            p.Line(3, y, 7, y, kGrey);
        return true;
    case ID_APP_ABOUT:
        p.Box(3, 1, 12, 13, kYellow);
        p.Fill(7, 3, 8, 4, kInk);
        p.Fill(7, 6, 8, 11, kInk);
        p.Line(6, 6, 6, 6, kInk);
        p.Line(6, 11, 9, 11, kInk);
        return true;
    default: return false;
    }
}

// The input of the model.
bool DrawInput(PixelPicture& p, UINT id)
{
    switch (id) {
    case ID_GT_MATERIAL:
        p.Box(2, 2, 13, 12, kConcrete);
        p.Dot(5, 5, kInk);
        p.Dot(9, 8, kInk);
        p.Dot(6, 10, kInk);
        p.Dot(11, 4, kInk);
        return true;
    case ID_GT_GEOMETRY:
        Footing(p, false);
        p.Line(2, 14, 13, 14, kBlue);
        p.Line(2, 13, 2, 14, kBlue);
        p.Line(13, 13, 13, 14, kBlue);
        return true;
    case ID_GT_SOIL:
        p.Fill(0, 4, 15, 14, kSoil);
        p.Line(0, 4, 15, 4, kSoilDark);
        // The row's parity staggers the dots: rows 7 and 13 start at x 3, row 10 at x 1, with four
        // columns between dots.
        for (int y = 7; y <= 13; y += 3)
            for (int x = 1 + (y % 2) * 2; x <= 14; x += 4)
                p.Dot(x, y, kSoilDark);
        return true;
    case ID_GT_GENERAL_BARS:
        p.Box(2, 2, 13, 12, kPaper);
        p.Line(4, 5, 11, 5, kSteel);
        p.Line(4, 9, 11, 9, kSteel);
        return true;
    case ID_GT_TENSION_ACROSS: FootingPlan(p, true); return true;
    case ID_GT_TENSION_ALONG: FootingPlan(p, false); return true;
    case ID_GT_EXTRA_BARS:
        Footing(p, false);
        p.Line(7, 3, 7, 11, kSteel);
        p.Line(8, 3, 8, 11, kSteel);
        return true;
    case ID_GT_LOAD_CASES:
        Footing(p, false);
        p.ArrowDown(7, 0, 7, kLoad);
        p.ArrowDown(12, 2, 8, kLoad);
        return true;
    case ID_GT_COMBINATIONS: DrawTablePicture(p, kLoad); return true;
    default: return false;
    }
}

// The results of the calculation.
bool DrawResult(PixelPicture& p, UINT id)
{
    switch (id) {
    case ID_GT_MINIMUM:
        p.Box(1, 3, 14, 11, kConcrete);
        p.Line(2, 9, 13, 9, kSteel);
        p.Line(3, 13, 12, 13, kInk);
        p.Line(3, 12, 3, 14, kInk);
        return true;
    case ID_GT_STABILITY:
        Footing(p, true);
        p.Line(1, 1, 4, 1, kRed);
        p.Line(4, 1, 2, 3, kRed);
        p.Line(14, 1, 11, 1, kRed);
        p.Line(11, 1, 13, 3, kRed);
        return true;
    case ID_GT_BEARING:
        Footing(p, true);
        // One dot per column: y is 12 for x 1 to 3 and 12 to 14, and 14 for x 4 to 11, so the
        // curve dips below the slab.
        for (int x = 1; x <= 14; ++x)
            p.Dot(x, 13 + (x < 4 || x > 11 ? -1 : 1), kRed);
        return true;
    case ID_GT_CAPACITY: CheckedSection(p, kGreen); return true;
    case ID_GT_CRACKS:
        p.Box(1, 2, 14, 12, kConcrete);
        p.Line(5, 12, 6, 7, kInk);
        p.Line(6, 7, 5, 5, kInk);
        p.Line(10, 12, 9, 8, kInk);
        return true;
    case ID_GT_COLUMN:
        p.Box(5, 0, 10, 14, kConcrete);
        p.Line(6, 1, 6, 13, kSteel);
        p.Line(9, 1, 9, 13, kSteel);
        p.ArrowDown(13, 0, 6, kLoad);
        return true;
    case ID_GT_PUNCHING:
        p.Box(1, 1, 14, 13, kConcrete);
        p.Box(6, 5, 9, 9, kGrey);
        // An outline only, since it is drawn last and a filled shape would cover the column in the
        // middle.
        p.Frame(3, 3, 12, 11, kRed);
        return true;
    default: return false;
    }
}

// The answer of DrawResult is dropped: an id that no function knows leaves the picture as it came.
void DrawCommand(PixelPicture& p, UINT id)
{
    if (!DrawStandard(p, id) && !DrawInput(p, id))
        DrawResult(p, id);
}

} // namespace

void RegisterSoilToolBarImages(UINT bitmapId, const UINT* buttons, int count)
{
    RegisterBitmapFile(bitmapId, ToolBarStripFile(buttons, count, kClear, kInk, DrawCommand));
}
