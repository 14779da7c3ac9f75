// The concrete-member sketches of columns: the section beside (or above) a
// piece of the column lying on its side, the column's axis dashed and the
// section cut marked across it. The Geom kinds label the dimensions the
// column's form asks for.
#pragma once

#include "statics/ui/CTrelkTegneInfo.h"

class CTrelkTegneInfoS : public CTrelkTegneInfo {
    DECLARE_DYNCREATE(CTrelkTegneInfoS)

protected:
    // The piece of the column, its dashed axis and the cut across it.
    static void DrawColumnPiece(CQvDrawing* surface);
};

// A rectangular column.
class CTrelkTegneInfoRS : public CTrelkTegneInfoS {
    DECLARE_DYNCREATE(CTrelkTegneInfoRS)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
};

// A circular column, hollow or not.
class CTrelkTegneInfoSS : public CTrelkTegneInfoS {
    DECLARE_DYNCREATE(CTrelkTegneInfoSS)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
};

// A rectangular column with its width b and height h.
class CTrelkTegneInfoRSGeom : public CTrelkTegneInfoRS {
    DECLARE_DYNCREATE(CTrelkTegneInfoRSGeom)
public:
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;
};

// A circular column with its outer and inner diameter.
class CTrelkTegneInfoSSGeom : public CTrelkTegneInfoSS {
    DECLARE_DYNCREATE(CTrelkTegneInfoSSGeom)
public:
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;
};
