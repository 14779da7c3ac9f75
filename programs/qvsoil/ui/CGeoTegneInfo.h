// The explanatory sketches of the geotechnics program: a fixed picture of
// the model (the wall, the rectangular footing or the strip footing) that
// the help pane shows beside the forms and tables, with the dimensions,
// loads, bars, load strips, pressure blocks or section forces that the
// view explains. The picture never takes the user's values. The element
// of the focused field or grid column is drawn in the highlight colour.
//
// Each model has a family: a base that draws the model's picture and six
// layers (Geom, Last, Star, BerLast, Grunn, Kapas) that draw the elements.
#pragma once

#include "framework/ui/CTegneInfo.h"
#include "platform/base/GdiTypes.h"

#include <initializer_list>

class CQvDrawing;

// What selects an element: a field's description id (sub-id -1), or a
// grid's id with a column's description id.
struct SketchKey {
    int id;
    int sub = -1;
};

// The window of a sketch in model units: x from -left over width, y from
// -bottom over height.
struct SketchFrame {
    float left, bottom, width, height;
    int deviceWidth, deviceHeight;
};

class CGeoTegneInfo : public CTegneInfo {
    DECLARE_DYNAMIC(CGeoTegneInfo)
public:
    // Clears the window to the help window's colour and draws the sketch
    // for the window's shape.
    void Draw(CWnd* window) override;
    // The whole sketch on a surface for a window of the size: the frame,
    // the model's picture and the layer; every pen, colour and brush it
    // pushes is popped again.
    void DrawSketch(CQvDrawing& drawing, int width, int height);
    // The layer's elements, on the frame of the given model extent.
    virtual void DrawLayer(CQvDrawing& drawing, float modelWidth, float modelHeight);

    // The colour of an entry of the program's colour table (its default
    // when the program has no table).
    static COLORREF Colour(int slot);

protected:
    virtual SketchFrame GetFrame(int width, int height) const = 0;
    virtual void DrawPicture(CQvDrawing& drawing, const SketchFrame& frame) = 0;

    // Starts an element that the keys select; EndElement ends its highlight.
    void BeginElement(CQvDrawing& drawing, std::initializer_list<SketchKey> keys);
    void EndElement(CQvDrawing& drawing);

    // The layer of the ground pressure under a base of the width and
    // thickness: the pressure over the effective width, the eccentricity
    // off the middle, hatched below it, with their dimensions.
    void DrawEffectiveWidth(CQvDrawing& drawing, float width, float thickness, float eccentricity);

    // Drawing helpers. A dimension shows its label (text id) for the value,
    // in the middle of its line or, for a short one among others, from its
    // first point on (DIM_TEXT_AT_FIRST) or up to its second
    // (DIM_TEXT_AT_SECOND); an arrow its label, none for text id 0.
    static void Dimension(CQvDrawing& drawing, float x1, float y1, float x2, float y2, float value, UINT label,
                          int textAt = 0);
    static void Arrow(CQvDrawing& drawing, float x1, float y1, float x2, float y2, UINT label);
    // An arrow from its outer end to the member with its label beside it,
    // on the side away from the member's middle (toLeft: left of the
    // arrow): a vertical arrow's label hangs from its outer end, a
    // horizontal one's stands on it. Labels so placed do not run into one
    // another however small the pane.
    static void SideArrow(CQvDrawing& drawing, float x1, float y1, float x2, float y2, UINT label, bool toLeft);
    // An arrow with its label at the point, placed by the text alignment
    // (TA_LEFT or TA_RIGHT with TA_TOP or TA_BOTTOM): the side and height
    // of the point the text keeps to.
    static void ArrowLabelAt(CQvDrawing& drawing, float x1, float y1, float x2, float y2, UINT label, float x, float y,
                             UINT align);
    // A quarter arc about the centre, from the point right of it
    // counter-clockwise to the one above.
    static void MomentArc(CQvDrawing& drawing, float cx, float cy, float r);
    // A bar with hooks of the given length at both ends (negative: hooks
    // downwards or to the left).
    static void Bar(CQvDrawing& drawing, float x1, float y1, float x2, float y2, float hook);
    static void Hatched(CQvDrawing& drawing, float x1, float y1, float x2, float y2, int hatch);
    static void Line(CQvDrawing& drawing, float x1, float y1, float x2, float y2);
    // A groundwater mark: a triangle on the line with its tip at the point.
    static void WaterMark(CQvDrawing& drawing, float x, float y, float size);

    // The pens of the layers: dimension lines, load arrows, bars.
    static void PushDimensionPens(CQvDrawing& drawing);
    static void PushLoadPens(CQvDrawing& drawing);
    static void PushBarPens(CQvDrawing& drawing);
    static void PopPens(CQvDrawing& drawing);
};

// Whether a window of the size gets the landscape footing sketch: when it
// is not narrower than high.
inline bool IsLandscapeSketch(int width, int height)
{
    return width >= height;
}

// A layer class of a family: it draws the layer's elements.
#define QVSOIL_SKETCH_LAYER(Family, Layer)                                                    \
    class Family##Layer : public Family {                                                     \
        DECLARE_DYNCREATE(Family##Layer)                                                      \
    public:                                                                                   \
        void DrawLayer(CQvDrawing& drawing, float modelWidth, float modelHeight) override;   \
    };

#include "programs/qvsoil/ui/CGFundamTegneInfo.h"
#include "programs/qvsoil/ui/CGStotteTegneInfo.h"
#include "programs/qvsoil/ui/CGStripeTegneInfo.h"

// The reinforcement description of the model (0 wall, 1 footing, 2 strip);
// null for another.
CTegneInfo* CreateGeoStarInfo(int model);
// The capacity description of the model; null for another.
CTegneInfo* CreateGeoKapasInfo(int model);
// The calculated-load description of the model; null for another.
CTegneInfo* CreateGeoBerLastInfo(int model);
