// The stress field of a designed frame corner: the joint's outline with its
// length dimensions, the regions of the field shaded by their stress ratio,
// the colour legend, and by the sign of the corner moment either the ties,
// section forces and lever arms of a closing moment (sign cases 0 to 3) or
// the loop of an opening moment with the column and beam parts drawn once
// more as detached pieces (sign cases 4 to 6).
//
// One picture, two forms. On the screen (plot pane) y grows downward and the
// scale s is positive; on the report page y grows upward and s is negative.
// A model point P (mm) is drawn at (trunc(x0 + |s| P.x), trunc(y0 + s P.y)).
// Offsets that are no model lengths (text distances, arrow lengths) are
// multiplied by sigma, +1 on the screen and -1 on the page, so y - sigma L
// lies L above a point on both. The page's form also has its own pens, arrow
// heads and legend.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"

class CDiskDoc;
class CDrawObject;
class CRammeDoc;
class CRammeRes;

class FrameStressField {
public:
    static constexpr int kPoints = 100;

    FrameStressField(CDrawObject& object, const CDiskDoc& doc, bool report);

    // Whether the document holds a frame corner with a drawable result.
    static bool HasPicture(const CDiskDoc& doc);
    // The plot pane's stress-field mode in its 1000 x 1000 units: black pen
    // of width 1, then the picture at s = 800 / model size from (400, 300).
    static void DrawPlot(CDrawObject& object, const CDiskDoc& doc);

    // The picture with the outer corner of the joint at (x0, y0): outline,
    // regions, legend, and for an opening moment the loop and the pieces.
    void DrawPicture(double s, double x0, double y0);

    // The L of the joint as a grey polygon, its corners J0..J5 given back
    // (count 6), then the beam and column lengths as dimensions unless the
    // caller leaves them out (the reinforcement mode of the plot). On the
    // screen a degenerate joint draws nothing and leaves count and corners.
    void DrawStressOutline(const CRammeDoc& input, const CRammeRes& result, double s, double x0, double y0,
                           int& count, POINT J[6], bool dimensions = true);
    // Each region shaded from its first to its second stress ratio, then
    // the bend node (opening moment) or the ties and forces (closing).
    void DrawStressRegions(const CRammeRes& result, double s, double x0, double y0);
    // The rounded inner face of the bend of the loop, in region 1's colour.
    void DrawBendNode(const CRammeRes& result, double s, double x0, double y0);
    // Sign cases 0 to 3: the two ties, the diagonal tie and the shear ties
    // with their forces, the section forces of beam and column as arrows,
    // the lever arms and two node stresses.
    void DrawStrutTieForces(const CRammeRes& result, double s, double x0, double y0);
    // Sign cases 4 to 6: the loop of the primary bars (bar, quarter arc, bar),
    // the shear ties with their forces and the stresses at the bend.
    void DrawLoopReinforcement(const CRammeRes& result, double s, double x0, double y0);
    // Piece 1 the column part beyond the column's end, piece 2 the beam part
    // beyond the beam's end: a grey rectangle with the member's regions, its
    // primary tie and its section forces.
    void DrawMemberPiece(const CRammeRes& result, double s, double x0, double y0, const POINT J[6], int piece,
                         int signCase);
    // The section forces of a detached piece on its shifted points Q.
    void DrawPieceForces(const CRammeRes& result, double s, const POINT Q[kPoints], int piece);

    // The label height and distance, and the clearance unit, at scale s.
    int TextHeight(double s) const;
    static double Clearance(const CRammeRes& result, double s);

private:
    // The six section forces in kN (Fcx, Fsx, Fcy, Fsy, Fdx, Fdy), the
    // largest of them, and their signed arrow lengths at the reference
    // length: a force below 0.4 of the largest is drawn at 0.4 of it.
    struct Forces {
        enum { cx, sx, cy, sy, dx, dy };
        Forces(const CRammeRes& result, double lref);
        double F[6];
        double A[6];
        double Fmax = 0;
    };
    // All stress points drawn at scale s from (x0, y0).
    void Transform(const CRammeRes& result, double s, double x0, double y0, POINT P[kPoints]) const;
    void Font(double height);
    void Arrow(double x1, double y1, double x2, double y2);
    // The arrow of a force of raised length A from its anchor in direction
    // (dx, dy), as compression (points at the anchor when positive) or tie
    // (points away); a force of 0 draws nothing. Answers whether it drew.
    bool ForceArrow(double F, double A, double ax, double ay, double dx, double dy, bool compression);
    int TiePen(int diameter) const;
    // The labels: a force in N shown in kN, a force already in kN with its
    // unit, a node stress in N/m2 shown in MPa, a lever arm in m shown in mm.
    static CString Force(LPCTSTR name, double newton);
    static CString Kilonewton(LPCTSTR name, double kN);
    static CString Stress(double pascal);
    static CString Millimetres(LPCTSTR name, double metres);
    double ModelSize() const;
    double Sigma() const { return m_bReport ? -1 : 1; }

    CDrawObject& m_o;
    const CDiskDoc& m_doc;
    bool m_bReport;
};
