// The concrete-member sketches of beams and slabs: the section beside a
// short piece of the member in elevation, the member's end dashed and the
// section cut marked across it. They label nothing; the programs that
// design the members add the labels of their forms.
#pragma once

#include "statics/ui/CTrelkTegneInfo.h"

class CTrelkTegneInfoDB : public CTrelkTegneInfo {
    DECLARE_DYNCREATE(CTrelkTegneInfoDB)

protected:
    // The cut across a beam at x = 20 from y0 to y1, its arrows pointing
    // right.
    static void DrawBeamCut(CQvDrawing* surface, float y0, float y1);
};

// A rectangular beam.
class CTrelkTegneInfoRB : public CTrelkTegneInfoDB {
    DECLARE_DYNCREATE(CTrelkTegneInfoRB)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
};

// A T-beam: the flange over the web.
class CTrelkTegneInfoTB : public CTrelkTegneInfoDB {
    DECLARE_DYNCREATE(CTrelkTegneInfoTB)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
};

// A beam of an arbitrary section.
class CTrelkTegneInfoVB : public CTrelkTegneInfoDB {
    DECLARE_DYNCREATE(CTrelkTegneInfoVB)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
};

// A strip of a slab, going on at both its edges.
class CTrelkTegneInfoDek : public CTrelkTegneInfoDB {
    DECLARE_DYNCREATE(CTrelkTegneInfoDek)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
};
