// The sketch of the retaining wall: a section through wall and base with
// the front to the left and the backfill to the right; the base 3000 wide
// and 500 thick, the stem 500 thick at the base and 300 at the top (y
// 3000), the ground in front at 1000, the backfill rising 1 in 5 and the
// groundwater behind the wall at 1500. One layout for every window.
#pragma once

#include "programs/qvsoil/ui/CGeoTegneInfo.h"

class CGStotteTegneInfo : public CGeoTegneInfo {
    DECLARE_DYNCREATE(CGStotteTegneInfo)
protected:
    SketchFrame GetFrame(int width, int height) const override;
    void DrawPicture(CQvDrawing& drawing, const SketchFrame& frame) override;
};

QVSOIL_SKETCH_LAYER(CGStotteTegneInfo, Geom)
QVSOIL_SKETCH_LAYER(CGStotteTegneInfo, Last)
QVSOIL_SKETCH_LAYER(CGStotteTegneInfo, Star)
QVSOIL_SKETCH_LAYER(CGStotteTegneInfo, BerLast)
QVSOIL_SKETCH_LAYER(CGStotteTegneInfo, Grunn)
QVSOIL_SKETCH_LAYER(CGStotteTegneInfo, Kapas)
