// The plot of a corbel: by the plot pane's mode the outline in elevation and
// plan with its dimensions (1), with the loads (2), the two outlines of the
// reinforcement (3) or the outline of the strut-and-tie model (4).
//
// The plot lives in 1000 x 1000 logical units with y growing downward; a
// scale s (units per mm) and a reference point place the corbel in them.
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDiskDoc;
class CKonsDoc;

class CDrawing : public CDrawObject {
public:
    explicit CDrawing(const CDiskDoc* doc);

    void Draw() override;

    // The outline, centred on (x, y), which become the column face and the
    // mid-height of h at the face. ext lengthens the column downward (mm).
    void DrawGeometry(const CKonsDoc& k, double s, double& x, double& y, bool dimensions, double ext);
    // The loads on an outline drawn with the same scale and reference point.
    void DrawLoads(const CKonsDoc& k, double s, double x, double y);

    // Blue through green to red over -1..1.
    static COLORREF ScaleColor(double value);

private:
    int PlotMode() const;
    int TextHeight(const CKonsDoc& k, double s) const;

    const CDiskDoc* m_pDoc;
};
