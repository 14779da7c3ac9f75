// The base of the beam-statics sketches of the help pane: a schematic
// drawing in the world square from -100 to 1000 (y upwards) that fills the
// pane's window with equal scale and 10-pixel margins. A drawing draws its
// symbols in DrawSketch and then its labelled dimensions in DrawLabels;
// both draw nothing here.
#pragma once

#include "framework/ui/CTegneInfo.h"

class CQvDrawing;

class CHovedTegneInfo : public CTegneInfo {
    DECLARE_DYNCREATE(CHovedTegneInfo)
public:
    CHovedTegneInfo() = default;

    // Paints the window and draws the sketch on its client area.
    void Draw(CWnd* window) override;
    // The figure of the world square, then the sketch at (0, 0).
    void DrawInPane(CQvDrawing* surface);

    // The symbols, then the labels.
    virtual void DrawSketch(CQvDrawing* surface, float dx, float dy);
    // The labelled dimensions, each lit for its columns.
    virtual void DrawLabels(CQvDrawing* surface, float dx, float dy);
};
