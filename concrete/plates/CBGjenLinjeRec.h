// One straight segment of a control perimeter (lists 310, 311, 322 and
// 323 of a plate): its side of the perimeter (0 right, 1 top, 2 left, 3
// bottom, 4 diagonal) and its two ends in plate coordinates (x to the
// right, z downwards, mm). It answers its length and moments, the values
// of a linear shear distribution at its ends, its crossing with a line, its
// cut by the shadow of an opening, and its drawing. Its fields are absent
// in files before data version 604.
#pragma once

#include "statics/model/CQvElemData.h"

class CBPlateUtsparing;
class CQvDrawing;
class CQvTextPlaces;

// Field ids.
enum BGjenLinjeField : int {
    GL_SIDE = 0, // int, 0 to 4
    GL_X1 = 1,   // float, mm
    GL_Z1 = 2,
    GL_X2 = 3,
    GL_Z2 = 4,
    GL_VALUE_5 = 5, // float, kept at 0
    GL_VALUE_6 = 6, // float, kept at 0
    GL_FLAG = 7     // int
};

// The sides of a perimeter.
enum PerimeterSide : int { GL_RIGHT = 0, GL_TOP = 1, GL_LEFT = 2, GL_BOTTOM = 3, GL_DIAGONAL = 4 };

// Where a crossing lies along a segment or a line: before its start (or
// behind the line's first point), on it (ends included), beyond its end;
// and the answer of parallel lines.
enum CrossingPlace : int { GL_BEFORE = -1, GL_ON = 0, GL_BEYOND = 1, GL_PARALLEL = 2 };

// What the cut by an opening did to a segment.
enum OpeningCut : int {
    GL_KEPT = 0,    // nothing hidden
    GL_REMOVED = 1, // the whole segment hidden: it is to be removed
    GL_SHORTENED = 2, // its start or its end moved
    GL_SPLIT = 3    // its middle hidden: it ends before the shadow; the rest is a new segment
};

class CBGjenLinjeRec : public CQvElemData {
    DECLARE_SERIAL(CBGjenLinjeRec)
    DECLARE_FIELD_MAP()
public:
    CBGjenLinjeRec() = default;

    int GetSide() const { return m_side; }
    bool IsSide(int side) const { return m_side == side; }
    double X1() const { return m_x1; }
    double Z1() const { return m_z1; }
    double X2() const { return m_x2; }
    double Z2() const { return m_z2; }

    // Stores the side and the ends, and the line's slope form.
    void Set(int side, double x1, double z1, double x2, double z2);

    double Length() const;
    double DX() const;
    double DZ() const;
    double MinX() const;
    double MaxX() const;
    double MinZ() const;
    double MaxZ() const;
    // atan2(-(z2 - z1), x2 - x1): the direction as drawn (y up); 0 for a
    // segment of no length.
    double GetAngle() const;
    // L x the midpoint.
    void FirstMoments(double& sx, double& sz) const;
    // About (xc, zc): Jz (the spread in z), Jx (in x) and Jxz.
    void SecondMoments(double xc, double zc, double& jz, double& jx, double& jxz) const;
    // v0 + a x + b z at the end where it is larger in magnitude.
    double EndValueOfLinear(double v0, double a, double b) const;
    // For each end, the mean of the value there and at the point t inside
    // that end (along x for a segment within 1 mm of horizontal, else
    // along z); the one larger in magnitude.
    double EndValueInset(double t, double v0, double a, double b) const;
    // The crossing of the segment's line with the line through A and B:
    // the answer places it along the segment, position along A to B
    // (compared by x, or by z for a vertical line); GL_PARALLEL both for
    // parallel lines.
    int Intersect(double xa, double za, double xb, double zb, double& x, double& z, int& position) const;
    // Takes off the part that the opening hides from the load centre C:
    // the rays from C through its shadow points bound the hidden part. For
    // GL_SPLIT the new segment runs from (nx1, nz1) to (nx2, nz2).
    int CutByOpening(const CBPlateUtsparing& opening, double xL, double zL, double& nx1, double& nz1, double& nx2,
                     double& nz2);

    // The segment shifted by the offset (figure y = -z).
    void Draw(CQvDrawing& drawing, double dx, double dz) const;
    // Its shear-value diagram: the end values of v0 + a x + b z (negated
    // with the flag) drawn out from the ends at the scale, to the right of
    // its direction, and written at the outer points: below and right of
    // the point, or, where a text of the figure already stands there (the
    // places given), in the first free of the point's other corners. A
    // value written at its point already is not written again.
    void DrawValues(CQvDrawing& drawing, double dx, double dz, double scale, double v0, double a, double b,
                    bool negate, CQvTextPlaces* places = nullptr) const;
    // That diagram's end values and its outer points, where the values are
    // written (figure coordinates, y = -z, unshifted).
    struct ValueDiagram {
        double v1, v2;
        double x1, y1, x2, y2;
    };
    ValueDiagram GetValueDiagram(double scale, double v0, double a, double b, bool negate) const;

    void DefineFields(CQvDataExchange& dx) override;
    // The slope form of the ends read from a file.
    void ResetState(bool loading) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    // A value written at the point, clear of the texts standing there.
    static void WriteValue(CQvDrawing& drawing, double x, double y, double value, CQvTextPlaces* places);
    void UpdateLine();

    int m_side = 0;
    float m_x1 = 0.0f;
    float m_z1 = 0.0f;
    float m_x2 = 0.0f;
    float m_z2 = 0.0f;
    float m_value5 = 0.0f;
    float m_value6 = 0.0f;
    int m_flag = 0;

    // The line z = k x + m, or x = m when vertical; not stored.
    double m_k = 0.0;
    double m_m = 0.0;
    bool m_vertical = false;
};
