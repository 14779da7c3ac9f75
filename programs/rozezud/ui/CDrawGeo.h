// The corbel's outline with its measures named by letter ("h", "h1", "l",
// "ls", "b", "l2", "l1", "t"): on the geometry input page (CDrawGeo, a white
// framed box, y growing downward) and in the report (CDrawGeor, y growing
// upward, titled "Geometri").
#pragma once

#include "programs/rozezud/ui/CDrawObject.h"

class CDiskDoc;
class CKonsDoc;

class CDrawGeo : public CDrawObject {
public:
    CDrawGeo(const RECT& box, const CDiskDoc* doc) : CDrawGeo(box, doc, false) {}

    void Draw() override;
    void DrawGeometry(const CKonsDoc& k, double s, double x, double y);

protected:
    CDrawGeo(const RECT& box, const CDiskDoc* doc, bool report) : m_Box(box), m_pDoc(doc), m_bReport(report) {}

private:
    void DrawPageDimensions(const CKonsDoc& k, double s, double X, double Y, int fh);
    void DrawReportDimensions(const CKonsDoc& k, double s, double X, double Y, int fh);

    RECT m_Box;
    const CDiskDoc* m_pDoc;
    bool m_bReport;
};

class CDrawGeor : public CDrawGeo {
public:
    CDrawGeor(const RECT& box, const CDiskDoc* doc) : CDrawGeo(box, doc, true) {}
};
