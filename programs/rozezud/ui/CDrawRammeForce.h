// The frame corner with its loads, small: on the load input page
// (CDrawRammeForce, a white framed box, y growing downward, drawn from the
// input alone) and in the report (CDrawRammeForcer, y growing upward, drawn
// on the joint region of a calculated corner only).
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDiskDoc;
class CRammeDoc;

class CDrawRammeForce : public CDrawObject {
public:
    CDrawRammeForce(const RECT& box, const CDiskDoc* doc) : CDrawRammeForce(box, doc, false) {}

    void Draw() override;

    // The L outline of the input: six points.
    int DrawCornerOutline(const CRammeDoc& d, double s, double x0, double y0, POINT* points);
    void DrawLoadsL(const CRammeDoc& d, double s, double x0, double y0, int count, const POINT* points);
    void DrawLoadsT(const CRammeDoc& d, double s, double x0, double y0, int count, const POINT* points);

protected:
    CDrawRammeForce(const RECT& box, const CDiskDoc* doc, bool report) : m_Box(box), m_pDoc(doc), m_bReport(report)
    {
    }

private:
    // The text height of the box for the factor.
    int TextHeight(double factor) const;

    RECT m_Box;
    const CDiskDoc* m_pDoc;
    bool m_bReport;
};

class CDrawRammeForcer : public CDrawRammeForce {
public:
    CDrawRammeForcer(const RECT& box, const CDiskDoc* doc) : CDrawRammeForce(box, doc, true) {}
};
