// The schematics of the section program's help pane: a cross-section of the
// element kind beside (or above) a short piece of the member in elevation,
// in a nominal size, with the layer of the form shown labelled on it: the
// reinforcement, the dimensions or the section forces. The element that
// belongs to the focused control (or to the focused column of a grid) is
// drawn highlighted. A kind class draws the section, the elevation and the
// member's axis; a leaf (kind and layer) draws its layer.
//
// Sketch units: the section panel's lower-left corner is (x0, y0); the
// elevation lies at the origin (x 0 to about 300, y -40 to 280).
#pragma once

#include "platform/base/GdiTypes.h"
#include "statics/ui/CTrelkTegneInfo.h"

#include <initializer_list>

class CQvDrawing;

// The colours of the program's table that the schematics use.
enum SketchColour : int {
    SC_DIMENSION_LINE = 1,
    SC_DIMENSION_TEXT = 2,
    SC_AXIS_LINE = 3,
    SC_AXIS_TEXT = 4,
    SC_OUTLINE = 7,
    SC_SECTION = 8,
    SC_ELEVATION = 9,
    SC_FORCES = 10,
    SC_BARS = 12
};

// One element's id for the highlight: a control, and for a grid the
// help-text id of one of its columns (-1: any column).
struct SketchId {
    int control;
    int column = -1;
};

// A line of the sketch from (x1, y1) to (x2, y2).
struct SketchLine {
    float x1, y1, x2, y2;
};

class CBetanTegneInfo : public CTrelkTegneInfo {
    DECLARE_DYNCREATE(CBetanTegneInfo)
public:
    CBetanTegneInfo() = default;

    // The sketch is the section drawing, its labels the layer.
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override { DrawSection(surface, dx, dy); }
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override { DrawLayer(surface, dx, dy); }

    // The section, the elevation and the axis, then the layer; nothing here.
    virtual void DrawSection(CQvDrawing* surface, float x0, float y0);
    // The layer; nothing here.
    virtual void DrawLayer(CQvDrawing* surface, float x0, float y0);

    // Colour k of the application's table (black without the table).
    static COLORREF Colour(int k);

protected:
    // Before the elements of one group: a highlight that is on ends; the
    // group's ids are tested, and the first that is the focused control's
    // turns it on.
    void Highlight(CQvDrawing* surface, std::initializer_list<SketchId> group);
    // After the last group.
    void EndHighlight(CQvDrawing* surface);

    // The steps every kind shares: the outline pen with the section's fill,
    // then the elevation's fill, the dashed cut line, the axis with its two
    // arrows, the layer, and the pen and brush popped.
    void BeginSection(CQvDrawing* surface);
    void BeginElevation(CQvDrawing* surface);
    void DrawDashed(CQvDrawing* surface, float x1, float y1, float x2, float y2);
    void DrawAxis(CQvDrawing* surface, const SketchLine& axis, const SketchLine& first, const SketchLine& second);
    void EndSection(CQvDrawing* surface, float x0, float y0);
    static void Line(CQvDrawing* surface, const SketchLine& line);
    // A closed polygon, or an open line through the points (x, y pairs).
    static void Polygon(CQvDrawing* surface, std::initializer_list<float> coordinates);
    static void Polyline(CQvDrawing* surface, std::initializer_list<float> coordinates);
};

// The beam-like kinds: their section forces.
class CBetanTegneInfoDB : public CBetanTegneInfo {
    DECLARE_DYNCREATE(CBetanTegneInfoDB)
protected:
    // Shear, moment and (with torsion) the torsion moment, with the section
    // panel's corner at (x0, y0).
    void DrawBeamForces(CQvDrawing* surface, float x0, float y0, bool torsion);
};

// The column-like kinds: their section forces.
class CBetanTegneInfoS : public CBetanTegneInfo {
    DECLARE_DYNCREATE(CBetanTegneInfoS)
protected:
    // Normal force and moment; a wall's are moved 50 to the left.
    void DrawColumnForces(CQvDrawing* surface, float x0, float y0, bool wall);
};

#define QS_DECLARE_SKETCH(name, base)                                                                              \
    class name : public base {                                                                                     \
        DECLARE_DYNCREATE(name)                                                                                    \
    public:                                                                                                        \
        void DrawSection(CQvDrawing* surface, float x0, float y0) override;                                       \
    };

QS_DECLARE_SKETCH(CBetanTegneInfoRB, CBetanTegneInfoDB)   // rectangular beam
QS_DECLARE_SKETCH(CBetanTegneInfoTB, CBetanTegneInfoDB)   // T-beam
QS_DECLARE_SKETCH(CBetanTegneInfoVB, CBetanTegneInfoDB)   // arbitrary beam
QS_DECLARE_SKETCH(CBetanTegneInfoDek, CBetanTegneInfoDB)  // slab
QS_DECLARE_SKETCH(CBetanTegneInfoRS, CBetanTegneInfoS)    // rectangular column
QS_DECLARE_SKETCH(CBetanTegneInfoSS, CBetanTegneInfoS)    // circular column
QS_DECLARE_SKETCH(CBetanTegneInfoVegg, CBetanTegneInfoS)  // wall

#undef QS_DECLARE_SKETCH

#define QS_DECLARE_LAYER(name, base)                                                                               \
    class name : public base {                                                                                     \
        DECLARE_DYNCREATE(name)                                                                                    \
    public:                                                                                                        \
        void DrawLayer(CQvDrawing* surface, float x0, float y0) override;                                         \
    };

// Reinforcement.
QS_DECLARE_LAYER(CBetanTegneInfoRBArmer, CBetanTegneInfoRB)
QS_DECLARE_LAYER(CBetanTegneInfoTBArmer, CBetanTegneInfoTB)
QS_DECLARE_LAYER(CBetanTegneInfoVBArmer, CBetanTegneInfoVB)
QS_DECLARE_LAYER(CBetanTegneInfoDekArmer, CBetanTegneInfoDek)
QS_DECLARE_LAYER(CBetanTegneInfoRSArmer, CBetanTegneInfoRS)
QS_DECLARE_LAYER(CBetanTegneInfoSSArmer, CBetanTegneInfoSS)
QS_DECLARE_LAYER(CBetanTegneInfoDVeggArmer, CBetanTegneInfoVegg)
// Dimensions.
QS_DECLARE_LAYER(CBetanTegneInfoRBGeom, CBetanTegneInfoRB)
QS_DECLARE_LAYER(CBetanTegneInfoTBGeom, CBetanTegneInfoTB)
QS_DECLARE_LAYER(CBetanTegneInfoVBGeom, CBetanTegneInfoVB)
QS_DECLARE_LAYER(CBetanTegneInfoDekGeom, CBetanTegneInfoDek)
QS_DECLARE_LAYER(CBetanTegneInfoRSGeom, CBetanTegneInfoRS)
QS_DECLARE_LAYER(CBetanTegneInfoSSGeom, CBetanTegneInfoSS)
QS_DECLARE_LAYER(CBetanTegneInfoVeggGeom, CBetanTegneInfoVegg)
// Section forces.
QS_DECLARE_LAYER(CBetanTegneInfoRBKrefter, CBetanTegneInfoRB)
QS_DECLARE_LAYER(CBetanTegneInfoTBKrefter, CBetanTegneInfoTB)
QS_DECLARE_LAYER(CBetanTegneInfoVBKrefter, CBetanTegneInfoVB)
QS_DECLARE_LAYER(CBetanTegneInfoDekKrefter, CBetanTegneInfoDek)
QS_DECLARE_LAYER(CBetanTegneInfoRSKrefter, CBetanTegneInfoRS)
QS_DECLARE_LAYER(CBetanTegneInfoSSKrefter, CBetanTegneInfoSS)
QS_DECLARE_LAYER(CBetanTegneInfoVeggKrefter, CBetanTegneInfoVegg)

#undef QS_DECLARE_LAYER
