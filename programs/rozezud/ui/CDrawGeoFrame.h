// The frame corner with its cross-sections and their measures named by
// symbol: on the geometry input page (CDrawGeoFrame, a white framed box, y
// growing downward) and in the report (CDrawGeoFramer, y growing upward).
// Neither needs a calculation.
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDiskDoc;
class CRammeDoc;

class CDrawGeoFrame : public CDrawObject {
public:
    CDrawGeoFrame(const RECT& box, const CDiskDoc* doc) : CDrawGeoFrame(box, doc, false) {}

    void Draw() override;
    void DrawGeometryL(const CRammeDoc& d, double s, double x0, double y0);
    void DrawGeometryT(const CRammeDoc& d, double s, double x0, double y0);

protected:
    CDrawGeoFrame(const RECT& box, const CDiskDoc* doc, bool report) : m_Box(box), m_pDoc(doc), m_bReport(report) {}

private:
    int TextHeight() const;

    RECT m_Box;
    const CDiskDoc* m_pDoc;
    bool m_bReport;
};

class CDrawGeoFramer : public CDrawGeoFrame {
public:
    CDrawGeoFramer(const RECT& box, const CDiskDoc* doc) : CDrawGeoFrame(box, doc, true) {}
};
