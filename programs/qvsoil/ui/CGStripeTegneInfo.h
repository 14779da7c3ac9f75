// The sketch of the strip footing: a section through a footing 2000 wide
// and 500 thick with a 300 thick wall from x 600 to 900 up to y 2250, the
// ground at 1500 and the groundwater at 1000 on both sides of the wall.
// One layout for every window.
#pragma once

#include "programs/qvsoil/ui/CGeoTegneInfo.h"

class CGStripeTegneInfo : public CGeoTegneInfo {
    DECLARE_DYNCREATE(CGStripeTegneInfo)
protected:
    SketchFrame GetFrame(int width, int height) const override;
    void DrawPicture(CQvDrawing& drawing, const SketchFrame& frame) override;
};

QVSOIL_SKETCH_LAYER(CGStripeTegneInfo, Geom)
QVSOIL_SKETCH_LAYER(CGStripeTegneInfo, Last)
QVSOIL_SKETCH_LAYER(CGStripeTegneInfo, Star)
QVSOIL_SKETCH_LAYER(CGStripeTegneInfo, BerLast)
QVSOIL_SKETCH_LAYER(CGStripeTegneInfo, Grunn)
QVSOIL_SKETCH_LAYER(CGStripeTegneInfo, Kapas)
