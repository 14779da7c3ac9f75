// The plot of a frame corner: by the plot pane's mode its outline with the
// two cross-sections and their measures (1), the loads (2), the
// reinforcement (3) or the stress field (4). The loads of an L-shaped
// corner, the reinforcement and the stress field are drawn on the joint
// region of a calculation, so they wait for its results.
//
// The plot lives in 1000 x 1000 logical units with y growing downward; the
// outer top-left corner of the frame corner stands at (400, 300).
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDiskDoc;
class CRammeDoc;
class CRammeRes;

class CDrawingRamme : public CDrawObject {
public:
    explicit CDrawingRamme(const CDiskDoc* doc);

    void Draw() override;

    void DrawGeometryL(const CRammeDoc& d, double s, double x0, double y0);
    void DrawGeometryT(const CRammeDoc& d, double s, double x0, double y0);
    void DrawLoadsL(const CRammeDoc& d, double s, double x0, double y0, int count, const POINT* points);
    void DrawLoadsT(const CRammeDoc& d, double s, double x0, double y0, int count, const POINT* points);
    void DrawReinforcementNegativeMoment(const CRammeRes& r, double s, double x0, double y0);
    void DrawReinforcementPositiveMoment(const CRammeRes& r, double s, double x0, double y0);

    // The reference point of every picture of the plot.
    static constexpr double kX0 = 400;
    static constexpr double kY0 = 300;

private:
    int PlotMode() const;
    // The text height of the plot's geometry and loads.
    int TextHeight(double s) const;
    // The joint region of the results, with its lengths as dimensions or
    // without; answers the six points of its outline.
    int DrawStressOutline(const CRammeDoc& d, const CRammeRes& r, double s, bool dimensions, POINT* points);

    const CDiskDoc* m_pDoc;
};
