// The sketch of the rectangular footing: a footing 2000 wide (B) and 3000
// long (L) with a 300 by 300 column 750 from the left edge and 1000 from
// the far edge, 500 thick, 1500 below the ground and 1000 below the
// groundwater. The plan lies at y 0 to 3000; the elevation above it (y
// 4000 to 6000) in a tall window, to its right (x 2400 to 4400) in a wide
// or square one.
#pragma once

#include "programs/qvsoil/ui/CGeoTegneInfo.h"

class CGFundamTegneInfo : public CGeoTegneInfo {
    DECLARE_DYNCREATE(CGFundamTegneInfo)
public:
    // The origin of the elevation in the orientation of the model extent.
    static float ElevationX(float modelWidth, float modelHeight);
    static float ElevationY(float modelWidth, float modelHeight);

protected:
    SketchFrame GetFrame(int width, int height) const override;
    void DrawPicture(CQvDrawing& drawing, const SketchFrame& frame) override;
};

QVSOIL_SKETCH_LAYER(CGFundamTegneInfo, Geom)
QVSOIL_SKETCH_LAYER(CGFundamTegneInfo, Last)
QVSOIL_SKETCH_LAYER(CGFundamTegneInfo, Star)
QVSOIL_SKETCH_LAYER(CGFundamTegneInfo, BerLast)
QVSOIL_SKETCH_LAYER(CGFundamTegneInfo, Grunn)
QVSOIL_SKETCH_LAYER(CGFundamTegneInfo, Kapas)
