// The input sketches of the punching program: fixed pictures that the help
// pane shows beside a form or dialog: the plan of a plate with its axes and
// load area (circular when the document's load area is), plus the
// dimensions, forces or bars the form asks for. The element of the focused
// field or grid column is drawn in the highlight colour. A window at least
// as wide as high gets the wide layout (1000 by 500), else the tall one.
#pragma once

#include "framework/ui/CTegneInfo.h"

class CQvDrawing;

class CGjenTegneInfo : public CTegneInfo {
    DECLARE_DYNCREATE(CGjenTegneInfo)
public:
    CGjenTegneInfo() = default;

    // Erases the window's client area to the help window's colour and
    // draws the sketch on it.
    void Draw(CWnd* window) override;
    // Whether a window of the size gets the wide layout: when it is at
    // least as wide as high.
    static bool IsWide(int width, int height) { return width >= height; }
    // The sketch on a surface, in the wide or the tall layout.
    void DrawSketch(CQvDrawing& drawing, bool wide);
    // The elements of the subclass; the two extents of the figure.
    virtual void DrawElements(CQvDrawing& drawing, int extentX, int extentY);

    // Whether the document's load area is circular.
    bool IsLoadAreaCircular() const;

protected:
    // A dimension line that shows its label, highlighted with the control
    // (and grid column) given.
    void DrawLabelledDimension(CQvDrawing& drawing, float x1, float y1, float x2, float y2, UINT label, int control,
                               int subId);
    // Pushes the thin solid pen and the text colour of the dimension lines.
    static void PushDimensionPens(CQvDrawing& drawing);
    static void PopPens(CQvDrawing& drawing);
    void EndHighlight(CQvDrawing& drawing) { HighlightSelected(&drawing, -1, -1, FALSE); }
};

// The geometry form, the load area and plate edge dialogs: the edge
// distances and the sizes of the load area.
class CGjenTegneInfoGeom : public CGjenTegneInfo {
    DECLARE_DYNCREATE(CGjenTegneInfoGeom)
public:
    void DrawElements(CQvDrawing& drawing, int extentX, int extentY) override;
};

// The forces form: the moments, the normal force and the distributed load
// on a side view beside the plan (to the right in a wide window, below it
// in a tall one).
class CGjenTegneInfoKraf : public CGjenTegneInfo {
    DECLARE_DYNCREATE(CGjenTegneInfoKraf)
public:
    void DrawElements(CQvDrawing& drawing, int extentX, int extentY) override;
    // The offset of the side view for the figure's extents.
    static void SideViewOffset(int extentX, int extentY, float& x0, float& y0);
};

// The shear reinforcement and minimum reinforcement forms: a bent bar in
// each direction; with the mode flag the bar along x belongs to the grids,
// else the one along z.
class CGjenTegneInfoSkjarm : public CGjenTegneInfo {
    DECLARE_DYNCREATE(CGjenTegneInfoSkjarm)
public:
    void DrawElements(CQvDrawing& drawing, int extentX, int extentY) override;
    bool GetModeFlag() const { return m_bMode; }
    void SetModeFlag(bool on) { m_bMode = on; }

private:
    bool m_bMode = true;
};

// The tension reinforcement form: a straight bar in each direction.
class CGjenTegneInfoStarm : public CGjenTegneInfo {
    DECLARE_DYNCREATE(CGjenTegneInfoStarm)
public:
    void DrawElements(CQvDrawing& drawing, int extentX, int extentY) override;
};

// The openings table: a rectangular and a circular opening with their
// sizes and positions.
class CGjenTegneInfoUtsp : public CGjenTegneInfo {
    DECLARE_DYNCREATE(CGjenTegneInfoUtsp)
public:
    void DrawElements(CQvDrawing& drawing, int extentX, int extentY) override;
};
