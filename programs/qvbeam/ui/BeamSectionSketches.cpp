/*
 * Adds dimension lines and labels to the help sketches of the rectangular, T-shaped, arbitrary and
 * slab sections. Each DrawLabels sets the pen and text colour, then names the control or grid
 * column an element belongs to just before drawing it, so that the element lights with that
 * control's focus. The helpers BeginLabels and EndLabels frame this sequence and must be paired,
 * since one pushes the drawing states that the other pops. The measures are fixed sketch units,
 * not values of the document.
 */
#include "programs/qvbeam/ui/BeamSectionSketches.h"

#include "framework/model/CQvDrawing.h"
#include "platform/base/CString.h"
#include "platform/base/StringTable.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/ui/HelpSketch.h"

IMPLEMENT_DYNCREATE(CTrelkTegneInfoRBGeom, CTrelkTegneInfoRB)
IMPLEMENT_DYNCREATE(CTrelkTegneInfoTBGeom, CTrelkTegneInfoTB)
IMPLEMENT_DYNCREATE(CTrelkTegneInfoVBGeom, CTrelkTegneInfoVB)
IMPLEMENT_DYNCREATE(CTrelkTegneInfoDekGeom, CTrelkTegneInfoDek)

namespace {

// The sketch's colours: dimension lines and their texts, the axes and
// their names.
constexpr int kLineSlot = 2;
constexpr int kTextSlot = 3;
constexpr int kAxisLineSlot = 4;
constexpr int kAxisTextSlot = 5;

// Arrow flags of the axes: the name at the arrow's tip.
constexpr int kAxisArrow = 256;

// The loaded text is a temporary that lives until the end of the call, which keeps the pointer
// from c_str valid while the dimension is drawn.
void Dimension(CQvDrawing* s, float x1, float y1, float x2, float y2, float value, UINT label)
{
    SketchDimension(s, x1, y1, x2, y2, value, LoadStringText(label).c_str());
}

// The texts have to be registered before the first label is loaded, so this comes ahead of any
// drawing.
void BeginLabels(CQvDrawing* s)
{
    RegisterBeamUiResources();
    PushSlotPen(s, kLineSlot);
    PushSlotText(s, kTextSlot);
}

// The highlight is closed first, while the pen and text colour from BeginLabels are still in
// place.
void EndLabels(CTegneInfo& info, CQvDrawing* s)
{
    EndLight(info, s);
    s->PopPen();
    s->PopTextColor();
}

} // namespace

void CTrelkTegneInfoRBGeom::DrawLabels(CQvDrawing* s, float x, float y)
{
    BeginLabels(s);
    LightElement(*this, s, {{IDC_QB_BEAM_HEIGHT}});
    Dimension(s, x - 40, y, x - 40, y + 200, 200, IDS_QB_LABEL_H);
    LightElement(*this, s, {{IDC_QB_BEAM_HEIGHT}});
    // Uses fixed coordinates, so unlike the dimension before it this one does not move with x and
    // y.
    Dimension(s, -40, 0, -40, 200, 200, IDS_QB_LABEL_H);
    LightElement(*this, s, {{IDC_QB_BEAM_WIDTH}});
    Dimension(s, x, y - 40, x + 100, y - 40, 100, IDS_QB_LABEL_B);
    EndLabels(*this, s);
}

void CTrelkTegneInfoTBGeom::DrawLabels(CQvDrawing* s, float x, float y)
{
    BeginLabels(s);
    LightElement(*this, s, {{IDC_QB_BEAM_HEIGHT}});
    Dimension(s, x - 80, y, x - 80, y + 200, 200, IDS_QB_LABEL_H);
    LightElement(*this, s, {{IDC_QB_BEAM_HEIGHT}});
    Dimension(s, -80, 0, -80, 200, 200, IDS_QB_LABEL_H);
    LightElement(*this, s, {{IDC_QB_FLANGE_THICKNESS}});
    // The flange is the top 50 of the 200 high section, hence 150 to 200. The three widths below
    // join end to end: 100 each for left flange, web and right flange, 300 in all.
    Dimension(s, x - 40, y + 150, x - 40, y + 200, 50, IDS_QB_LABEL_T);
    LightElement(*this, s, {{IDC_QB_FLANGE_THICKNESS}});
    Dimension(s, -40, 150, -40, 200, 50, IDS_QB_LABEL_T);
    LightElement(*this, s, {{IDC_QB_FLANGE_LEFT}});
    Dimension(s, x, y - 40, x + 100, y - 40, 100, IDS_QB_LABEL_BFV);
    LightElement(*this, s, {{IDC_QB_BEAM_WIDTH}});
    Dimension(s, x + 100, y - 40, x + 200, y - 40, 100, IDS_QB_LABEL_B);
    LightElement(*this, s, {{IDC_QB_FLANGE_RIGHT}});
    Dimension(s, x + 200, y - 40, x + 300, y - 40, 100, IDS_QB_LABEL_BFH);
    EndLabels(*this, s);
}

void CTrelkTegneInfoDekGeom::DrawLabels(CQvDrawing* s, float x, float y)
{
    BeginLabels(s);
    LightElement(*this, s, {{IDC_QB_SLAB_THICKNESS}});
    // The slab lies between 50 and 150, so its thickness is drawn as 100.
    Dimension(s, x - 40, y + 50, x - 40, y + 150, 100, IDS_QB_LABEL_T);
    LightElement(*this, s, {{IDC_QB_SLAB_THICKNESS}});
    Dimension(s, -40, 50, -40, 150, 100, IDS_QB_LABEL_T);
    EndLabels(*this, s);
}

void CTrelkTegneInfoVBGeom::DrawLabels(CQvDrawing* s, float x, float y)
{
    BeginLabels(s);
    // The corner whose coordinates the grid gives, lit by either column.
    LightElement(*this, s, {{IDC_QB_CORNER_GRID, IDS_QB_HELP_CORNER_Z}, {IDC_QB_CORNER_GRID, IDS_QB_HELP_CORNER_Y}});
    // A circle of radius 5 about the corner at (x + 150, y + 200).
    s->Ellipse(x + 145, y + 205, x + 155, y + 195);
    LightElement(*this, s, {{IDC_QB_BEAM_WIDTH}});
    Dimension(s, x, y - 40, x + 125, y - 40, 125, IDS_QB_LABEL_BW);
    LightElement(*this, s, {{IDC_QB_CORNER_GRID, IDS_QB_HELP_CORNER_Z}});
    // Both coordinates are measured from the axes' origin at (x + 40, y + 40): the corner is 150 -
    // 40 = 110 along z and 200 - 40 = 160 along y.
    Dimension(s, x + 40, y - 80, x + 150, y - 80, 110, IDS_QB_LABEL_Z);
    LightElement(*this, s, {{IDC_QB_CORNER_GRID, IDS_QB_HELP_CORNER_Y}});
    Dimension(s, x - 40, y + 40, x - 40, y + 200, 160, IDS_QB_LABEL_Y);
    // Ends the highlight before the axes, which belong to no control and keep their own colours.
    EndLight(*this, s);
    // The axes, named by the first letters of the coordinates' labels.
    PushSlotPen(s, kAxisLineSlot);
    PushSlotText(s, kAxisTextSlot);
    // Only the letter is wanted: "z (mm)" becomes "z". The strings are kept in locals so that
    // their pointers stay valid for the calls below.
    const CString z = LoadStringText(IDS_QB_LABEL_Z).Left(1);
    const CString yName = LoadStringText(IDS_QB_LABEL_Y).Left(1);
    s->DrawArrowLabel(x + 40, y + 40, x + 80, y + 40, z.c_str(), kAxisArrow);
    s->DrawArrowLabel(x + 40, y + 40, x + 40, y + 80, yName.c_str(), kAxisArrow);
    // Removes the axes' pen and text colour; the pair pushed by BeginLabels lies beneath and is
    // left to EndLabels.
    s->PopPen();
    s->PopTextColor();
    EndLabels(*this, s);
}
