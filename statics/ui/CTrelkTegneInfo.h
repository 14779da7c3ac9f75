// The base of the concrete-member sketches of the help pane: a cross-section
// beside (or above) a short piece of the member, drawn in fixed sketch units
// on the pane's window. A pane at least as wide as high shows the section
// left of the member, a higher one shows it above. The kinds draw their
// shapes in DrawSketch and label them in DrawLabels; both draw nothing here.
#pragma once

#include "framework/ui/CTegneInfo.h"

class CQvDrawing;

class CTrelkTegneInfo : public CTegneInfo {
    DECLARE_DYNCREATE(CTrelkTegneInfo)
public:
    CTrelkTegneInfo() = default;

    // Repaints the window and draws the sketch on its client area.
    void Draw(CWnd* window) override;
    // The figure for a client area of the size, then the sketch with the
    // corner of its section panel: (-400, 0) beside the member in a wide
    // area (figure 1000 x 500, origin 480, 80, world 800 x 400), (0, 400)
    // above it in a high one (500 x 1000, origin 80, 80, world 400 x 800).
    void DrawInPane(CQvDrawing* surface, int width, int height);

    // The shapes of the sketch with the section panel's corner at (dx, dy).
    virtual void DrawSketch(CQvDrawing* surface, float dx, float dy);
    // The labels of the sketch.
    virtual void DrawLabels(CQvDrawing* surface, float dx, float dy);
};
