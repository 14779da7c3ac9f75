// The corbel with its loads, small: on the load input page (CDrawForce, a
// white framed box, y growing downward) and in the report (CDrawForcer, y
// growing upward, titled "Belastning"). The loads are arrows marked "F" and
// "H"; a load under 40 % of the larger one still gets 40 % of the arrow.
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDiskDoc;
class CKonsDoc;

class CDrawForce : public CDrawObject {
public:
    CDrawForce(const RECT& box, const CDiskDoc* doc) : CDrawForce(box, doc, false) {}

    void Draw() override;

    // The outline with the dimensions "a" and "e"; moves the reference point
    // to the column face at the mid-height of h.
    void DrawOutline(const CKonsDoc& k, double s, double* x0, double* y0);
    // The outline, then the loads and the load point in plan.
    void DrawLoads(const CKonsDoc& k, double s, double x0, double y0);

protected:
    CDrawForce(const RECT& box, const CDiskDoc* doc, bool report) : m_Box(box), m_pDoc(doc), m_bReport(report) {}

private:
    int TextHeight() const;

    RECT m_Box;
    const CDiskDoc* m_pDoc;
    bool m_bReport;
};

class CDrawForcer : public CDrawForce {
public:
    CDrawForcer(const RECT& box, const CDiskDoc* doc) : CDrawForce(box, doc, true) {}
};
