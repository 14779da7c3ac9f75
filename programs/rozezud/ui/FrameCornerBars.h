// The reinforcement of a calculated frame corner drawn into its joint
// region: the primary bars of beam and column with their bends at the
// mandrel diameter and a single bar inside each bend, the straight legs after
// the bends (their part beyond the inner face of the other member in red),
// the diagonal bar of a closing moment, the stirrups as rows of strokes, the
// subsidiary stirrups of sign case 4, a label for each bar group and two
// dimension lines from the outer faces to the first stirrups.
//
// A node point P of the results (mm, from the outer corner) is drawn at
// (trunc(x0 + |s| P.x), trunc(y0 + s P.y)). On a report page s is negative
// and sigma -1, so that offsets that are no model lengths keep their side.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"

class CDiskDoc;
class CDrawObject;
class CRammeDoc;
class CRammeRes;
class PointArray;

class FrameCornerBars {
public:
    FrameCornerBars(CDrawObject& object, const CDiskDoc& doc, const CRammeRes& r, double s, double x0, double y0,
                    bool report);

    // Sign cases 4 to 6 (an opening moment): the bar loops round the outer corner.
    void DrawNegativeMoment();
    // Sign cases 0 to 3 (a closing moment): the bars bent round the inner corner and the diagonal.
    void DrawPositiveMoment();

    int GetTextHeight() const { return m_fh; }

private:
    struct Pt {
        double x, y;
    };
    // Sets the font and answers whether the points up to the index were drawn by the calculation.
    bool Begin(int highestPoint);
    Pt P(int k) const;
    void PrimaryPen();
    void StirrupPen();
    void LabelPen();
    void Line(double x1, double y1, double x2, double y2);
    void Line(const Pt& a, const Pt& b) { Line(a.x, a.y, b.x, b.y); }
    void Text(double x, double y, const CString& text);
    void Arc(double l, double t, double r, double b, double xs, double ys, double xe, double ye);
    void BendBar(double x, double y);
    // The bend bar's label on a leader through the origin and half as far beyond.
    void BendBarLabel(const Pt& q);
    // The red part of a straight leg beyond the inner face of the other member.
    void Overrun(double x1, double y1, double x2, double y2);
    CString BarLabel(int count, int diameter) const;
    void DrawDimensions(double xd, double yd);

    CDrawObject& m_o;
    const CDiskDoc& m_doc;
    const CRammeDoc& m_d;
    const CRammeRes& m_r;
    double m_s, m_a, m_x0, m_y0, m_sigma;
    bool m_bReport;
    int m_fh;
    double m_u;
    int m_d1, m_d2;
    double m_c, m_D, m_phib, m_kx, m_ky, m_e;
};
