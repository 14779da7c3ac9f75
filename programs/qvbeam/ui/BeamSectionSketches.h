// The help-pane sketches of the section forms: the section kind's shape
// with the dimensions the form asks for, each lit while its field (or the
// column of the corner grid) has the focus.
#pragma once

#include "statics/ui/CTrelkTegneInfoDB.h"

// A rectangular beam: its height h and width b.
class CTrelkTegneInfoRBGeom : public CTrelkTegneInfoRB {
    DECLARE_DYNCREATE(CTrelkTegneInfoRBGeom)
public:
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;
};

// A T-beam: its height h, the flange's thickness t, the flange's widths
// left and right of the web and the web's width.
class CTrelkTegneInfoTBGeom : public CTrelkTegneInfoTB {
    DECLARE_DYNCREATE(CTrelkTegneInfoTBGeom)
public:
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;
};

// A beam of arbitrary section: the web's width, a corner with its z and y,
// and the axes they are measured along.
class CTrelkTegneInfoVBGeom : public CTrelkTegneInfoVB {
    DECLARE_DYNCREATE(CTrelkTegneInfoVBGeom)
public:
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;
};

// A slab: its thickness t.
class CTrelkTegneInfoDekGeom : public CTrelkTegneInfoDek {
    DECLARE_DYNCREATE(CTrelkTegneInfoDekGeom)
public:
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;
};
