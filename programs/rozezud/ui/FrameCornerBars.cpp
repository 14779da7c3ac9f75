/*
 * Draws the reinforcement of one calculated frame corner, with its labels and dimension lines,
 * onto a drawing object. The constructor turns scale, bar diameters and cover into drawn offsets
 * that both drawing methods share. Each of those methods picks a row of node indices by the sign
 * case, asks Begin whether the results reach that far, and then builds the bars from nodes and
 * section sizes. Both may be called in turn, since each returns early for the other's sign cases.
 * Pen colour and width are state of the drawing object, so the order of pen calls and lines
 * matters.
 */
#include "programs/rozezud/ui/FrameCornerBars.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/CDrawObject.h"
#include "programs/rozezud/ui/FrameResultFields.h"
#include "programs/rozezud/ui/PointArray.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"

#include <algorithm>
#include <cmath>

using namespace FrameResult;

namespace {

const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kDarkBlue = RGB(0, 0, 128);

// The node points of an opening moment's sign case: bar start, bend start,
// bend end, the column bar's end, and the ends of the beam's and the
// column's stirrup bands.
struct NegativePoints {
    int A, B, C, E, F1, F2, G1, G2;
};

const NegativePoints kNegative[] = {
    {29, 7, 4, 32, 3, 0, 11, 8},  // 4
    {29, 7, 8, 32, 3, 0, 34, 32}, // 5
    {29, 3, 4, 35, 29, 30, 11, 8} // 6
};

// The points of a closing moment's sign case: the diagonal's end pair and
// the ends of the beam's and the column's stirrup bands.
struct PositivePoints {
    int Pa, Pb, A, B, C, Dc;
};

const PositivePoints kPositive[] = {
    {17, 18, 21, 22, 33, 34}, // 0
    {21, 22, 25, 26, 37, 38}, // 1
    {21, 22, 34, 32, 29, 30}, // 2
    {25, 26, 30, 28, 33, 34}, // 3
};

int Highest(std::initializer_list<int> points) { return std::max(points); }

} // namespace

// Object, document and results are held by reference and must outlive this instance. The pointer
// from GetRammeDoc is dereferenced at once, so the document must already have one.
FrameCornerBars::FrameCornerBars(CDrawObject& object, const CDiskDoc& doc, const CRammeRes& r, double s, double x0,
                                 double y0, bool report)
    : m_o(object), m_doc(doc), m_d(*doc.GetRammeDoc()), m_r(r), m_s(s), m_a(std::fabs(s)), m_x0(x0), m_y0(y0),
      m_sigma(report ? -1 : 1), m_bReport(report)
{
    const double E = std::max(std::trunc(doc.GetModelHeight(0)), std::trunc(doc.GetModelWidth(0)));
    // Text height is 2.5 % of the larger model dimension, times the text scale and |s|: 4000 at
    // text scale 1 and |s| = 0.1 gives 10.
    m_fh = DeviceUnits(E * doc.m_dTextScale * m_a * 0.025);
    m_u = 0.04 * m_a * BeamLength(r);
    m_d1 = doc.GetOptions().PrimaryDiameter;
    m_d2 = doc.GetOptions().SecondaryDiameter;
    m_c = doc.GetOptions().Cover;
    m_D = MandrelDiameter(r);
    m_phib = BendBarDiameter(r);
    // Distance from a primary bar's axis to the far side of the stirrup around it. Diameters 20
    // and 8 give 10 + 8 = 18 mm before scaling. m_kx uses |s| and stays positive, while m_ky uses
    // s and so follows the direction of the y axis.
    m_kx = m_a * (0.5 * m_d1 + m_d2);
    m_ky = m_s * (0.5 * m_d1 + m_d2);
    // Offset in x and in y from a bend's centre to the single bar inside it, along the 45 degree
    // line. With D = 100 and a 10 mm bar the distance is 50 - 12 = 38 mm, so each component is
    // about 26.9 mm before scaling.
    m_e = (0.5 * m_a * m_D - 1.2 * m_a * m_phib) * 0.70710678;
}

// The argument is an index, not a count: 32 needs at least 33 used points. A zero beam or column
// length fails before the font is touched. Callers must not read nodes through P until this has
// returned true.
bool FrameCornerBars::Begin(int highestPoint)
{
    if (BeamLength(m_r) == 0 || ColumnLength(m_r) == 0)
        return false;
    m_o.SetFont(m_fh, 0, 0, 0, 0, 0, "Arial");
    // Points the calculation did not draw hold nothing to draw from.
    return highestPoint < UsedStressPoints(m_r);
}

FrameCornerBars::Pt FrameCornerBars::P(int k) const
{
    // std::trunc drops the fraction toward zero: origin 100, scale 0.2 and a node at 333 mm give
    // 166.6, drawn at 166.
    const POINT p = StressPoint(m_r, k);
    return {std::trunc(m_x0 + m_a * p.x), std::trunc(m_y0 + m_s * p.y)};
}

void FrameCornerBars::PrimaryPen()
{
    // The pen is as wide as the bar is thick at the drawing's scale, so a changed scale changes
    // the stroke too.
    m_o.SetPenWidth(CDrawObject::RoundToNearest(m_d1 * m_a));
    m_o.SetPenColor(kBlue);
}

void FrameCornerBars::StirrupPen()
{
    m_o.SetPenWidth(CDrawObject::RoundToNearest(m_d2 * m_a));
    m_o.SetPenColor(kBlue);
}

void FrameCornerBars::LabelPen()
{
    m_o.SetPenWidth(1);
    m_o.SetPenColor(RGB(0, 0, 0));
}

void FrameCornerBars::Line(double x1, double y1, double x2, double y2) { m_o.DrawLine(x1, y1, x2, y2); }

void FrameCornerBars::Text(double x, double y, const CString& text) { m_o.DrawTextAt(x, y, text); }

// The first four values bound the whole ellipse, and the last two pairs are the start and end
// points on it. Everything passes through DeviceUnits here, so callers can work in fractions.
void FrameCornerBars::Arc(double l, double t, double r, double b, double xs, double ys, double xe, double ye)
{
    auto i = [](double v) { return DeviceUnits(v); };
    m_o.DrawArc(i(l), i(t), i(r), i(b), i(xs), i(ys), i(xe), i(ye));
}

void FrameCornerBars::BendBar(double x, double y)
{
    // A bar inside a bend keeps a minimum dot size so that it stays visible at small scales. A 10
    // mm bar at scale 0.2 would be 2 units and is drawn with 3, or with 5 on a report page.
    const double least = m_bReport ? 5 : 3;
    const double scaled = m_a * m_phib;
    const int diameter = scaled > least ? DeviceUnits(scaled) : DeviceUnits(least);
    PointArray xs, ys;
    xs[0] = x;
    ys[0] = y;
    m_o.DrawBarDots(xs, ys, 1, 1, diameter, kDarkBlue, kDarkBlue);
}

void FrameCornerBars::BendBarLabel(const Pt& q)
{
    LabelPen();
    // A bar 40 units right of the origin puts the leader's end 20 units left of it, and the same
    // holds in y. This leaves the label pen set, so callers go back to PrimaryPen before the next
    // bar.
    const Pt L{q.x - 1.5 * (q.x - m_x0), q.y - 1.5 * (q.y - m_y0)};
    Line(q.x, q.y, L.x, L.y);
    Line(L.x, L.y, L.x - 3 * m_u, L.y);
    Text(L.x - 3 * m_u, L.y - m_sigma * m_fh, "1Ø" + DoubleToText(m_phib, 0));
}

void FrameCornerBars::Overrun(double x1, double y1, double x2, double y2)
{
    // Paints over the end of a leg already drawn, keeping the current pen width. It must therefore
    // follow the leg's own line, and it puts blue back for the strokes that come after.
    m_o.SetPenColor(kRed);
    Line(x1, y1, x2, y2);
    m_o.SetPenColor(kBlue);
}

CString FrameCornerBars::BarLabel(int count, int diameter) const
{
    return IntToText(count) + "BØ" + IntToText(diameter);
}

void FrameCornerBars::DrawDimensions(double xd, double yd)
{
    const double y = m_y0 - 3 * m_sigma * m_u;
    // The figure is the drawn distance divided by |s|, which brings it back to model millimetres:
    // 90 units at scale 0.2 read 450. The vertical one takes the magnitude, because y differences
    // are negative on a report page.
    m_o.DrawDimension(m_x0, y, xd, y, m_u, DoubleToText((xd - m_x0) / m_a, 0), -m_sigma * m_fh, 0.5 * m_fh);
    const double x = m_x0 - 3 * m_u;
    m_o.DrawDimension(x, m_y0, x, yd, m_u, DoubleToText(std::fabs(yd - m_y0) / m_a, 0), -1.5 * m_sigma * m_fh,
                      0.5 * m_fh);
}

void FrameCornerBars::DrawNegativeMoment()
{
    const int sign = m_r.SignCase;
    if (sign >= 0 && sign <= 3)
        return;
    const bool drawn = sign >= 4 && sign <= 6;
    // Row 0 only stands in for a sign case outside the table, keeping the index valid until the
    // test below returns.
    const NegativePoints& n = kNegative[drawn ? sign - 4 : 0];
    // Nodes 13 and 18 are not in the table, but the stirrup strokes further down are measured to
    // them, so they count toward the highest index as well.
    if (!Begin(Highest({n.A, n.B, n.C, n.E, n.F1, n.F2, n.G1, n.G2, 13, 18})) || !drawn)
        return;
    const double a = m_a, s = m_s, sg = m_sigma, fh = m_fh;
    const Pt A = P(n.A), B = P(n.B), C = P(n.C), E = P(n.E);
    const Pt F1 = P(n.F1), F2 = P(n.F2), G1 = P(n.G1), G2 = P(n.G2);
    const double hx = m_d.hx, hy = m_d.hy, c = m_c, D = m_D;

    LabelPen();
    Line(A.x, A.y, A.x + 0.5 * a * hx, A.y);
    Text(A.x + 0.25 * a * hx, A.y - sg * fh, BarLabel(m_r.Itres.Nx, m_d1));

    PrimaryPen();
    Line(A, B);
    // A quarter bend centred at (B.x, C.y), with B on its top and C on its left. B = (140, 110)
    // and C = (110, 140) give a box from 110 to 170 both ways and a radius of 30.
    Arc(C.x, B.y, 2 * B.x - C.x, 2 * C.y - B.y, B.x, B.y, C.x, C.y);
    const Pt q{B.x - m_e, C.y - sg * m_e};
    BendBar(q.x, q.y);
    BendBarLabel(q);

    // The label before this switched to the thin black pen, so the bar's own pen is set again.
    PrimaryPen();
    Line(C, E);
    LabelPen();
    const double yLabel = E.y + 0.5 * s * hy;
    Line(E.x, E.y, E.x, yLabel);
    Line(E.x, yLabel, E.x + 0.5 * a * hy, yLabel);
    Text(E.x + 0.25 * a * hy, yLabel - sg * fh, BarLabel(m_r.Itres.Ny, m_d1));

    // The bend at the column bar's end turns into the beam.
    PrimaryPen();
    // Axis of the bar along the beam's inner side, measured from the outer face: hx = 350, cover
    // 25, d1 = 20 and d2 = 8 give 350 - 25 - 10 - 8 = 307 mm.
    const double yb = m_y0 + s * (hx - c - 0.5 * m_d1 - m_d2);
    Arc(E.x, yb - s * D, E.x + a * D, yb, E.x, yb - 0.5 * s * D, E.x + 0.5 * a * D, yb);
    BendBar(E.x + 0.5 * a * D - m_e, yb - 0.5 * s * D + sg * m_e);
    // The straight leg is counted from the end of the arc, half a mandrel diameter past the column
    // bar.
    const double xe = E.x + 0.5 * a * D + a * StraightLegX(m_r);
    Line(E.x + 0.5 * a * D, yb, xe, yb);
    const double xi = m_x0 + a * hy;
    if (xe > xi)
        Overrun(xi, yb, xe, yb);

    // The bend at the beam bar's start turns down into the column.
    const double xa = m_x0 + a * (hy - c - 0.5 * m_d1 - m_d2) - a * D;
    Arc(xa, A.y, xa + a * D, A.y + s * D, xa + a * D, A.y + 0.5 * s * D, xa + 0.5 * a * D, A.y);
    BendBar(xa + 0.5 * a * D + m_e, A.y + 0.5 * s * D - sg * m_e);
    const double ye = A.y + 0.5 * s * D + s * StraightLegY(m_r);
    Line(xa + a * D, A.y + 0.5 * s * D, xa + a * D, ye);
    const double yi = m_y0 + s * hx;
    // Distances from the origin are compared by magnitude because both run negative when s is
    // negative.
    if (std::fabs(ye - m_y0) > std::fabs(yi - m_y0))
        Overrun(xa + a * D, yi, xa + a * D, ye);

    StirrupPen();
    // Integer halves: 7 stirrups give 3 strokes, and the labels show the halved number.
    const int nx = m_r.Itres.Nsx / 2, ny = m_r.Itres.Nsy / 2;
    const double hsx = 0.5 * a * SecondarySpacingX(m_r), hsy = 0.5 * s * SecondarySpacingY(m_r);
    // Strokes start at F1.y - m_ky. Adding this length cancels the bar and stirrup terms and ends
    // them at the level of node 18 less the cover.
    const double Lx = (P(18).y - F1.y) + s * (0.5 * m_d1 + m_d2 - c);
    // With several strokes the outer ones stand half a spacing inside the band: a band from 0 to
    // 600 mm at spacing 200 is handed over as 500 to 100. A single stroke gets the full band.
    if (nx > 1)
        m_o.DrawTicks(F1.x - hsx, F1.y - m_ky, F2.x + hsx, F2.y - m_ky, nx, Lx);
    else
        m_o.DrawTicks(F1.x, F1.y - m_ky, F2.x, F2.y - m_ky, nx, Lx);
    // The same cancelling in x: the strokes end one cover short of node 13. The sign of the length
    // is reversed on a report page, where the band runs the other way along y.
    const double Ly = (P(13).x - G1.x) + a * (0.5 * m_d1 + m_d2 - c);
    if (ny > 1)
        m_o.DrawTicks(G1.x - m_kx, G1.y + hsy, G2.x - m_kx, G2.y - hsy, ny, sg * Ly);
    else
        m_o.DrawTicks(G1.x - m_kx, G1.y, G2.x - m_kx, G2.y, ny, sg * Ly);

    LabelPen();
    // The dimension ends at the stroke nearest the outer corner, at the band's middle for a single
    // stroke, and at the band's end when there is none.
    const double xd = nx > 1 ? F2.x + hsx : nx == 1 ? (F1.x + F2.x) / 2 : F2.x;
    const double yd = ny > 1 ? G1.y + hsy : ny == 1 ? (G1.y + G2.y) / 2 : G1.y;
    DrawDimensions(xd, yd);
    if (nx >= 1) {
        const double xf = nx > 1 ? F1.x - hsx : F1.x;
        const double yl = F1.y - m_ky + 0.5 * Lx;
        Line(xd, yl, xf + 0.5 * a * hx, yl);
        Text(xf + 0.25 * a * hx, yl - sg * fh, BarLabel(nx, m_d2));
    }
    if (ny >= 1) {
        const double xl = G1.x - m_kx + 0.5 * Ly;
        const double yg = (ny > 1 ? G2.y - hsy : G2.y) + 0.3 * s * hy;
        Line(xl, yd, xl, yg);
        Line(xl, yg, xl + 0.5 * a * hy, yg);
        Text(xl + 0.25 * a * hy, yg - sg * fh, BarLabel(ny, m_d2));
    }

    if (sign != 4)
        return;
    // The subsidiary stirrups: a column of strokes near the column's outer
    // face on the beam side, or else a row near the beam's outer face.
    StirrupPen();
    // The x group takes precedence; the y group is drawn only when the x group halves to zero.
    const int mx = m_r.Itres.NsSubsX / 2, my = m_r.Itres.NsSubsY / 2;
    if (mx > 0) {
        const double xs = m_x0 + a * (c + m_d2);
        const double half = 0.5 * SubsidiarySpacingX(m_r);
        // With cover 25, d1 = 20, d2 = 8, hx = 350 and spacing 60, the band runs from 25 + 20 + 8
        // + 30 = 83 mm to 350 - 25 - 30 = 295 mm below the outer face.
        const double y1 = m_y0 + s * (mx > 1 ? c + m_d1 + m_d2 + half : c + m_d1);
        const double y2 = m_y0 + s * (mx > 1 ? hx - c - half : hx - c);
        const double length = a * (hy - 2 * c - m_d2);
        if (m_bReport)
            m_o.DrawTicks(xs, y2, xs, y1, mx, length);
        else
            m_o.DrawTicks(xs, y1, xs, y2, mx, length);
        LabelPen();
        const double xm = m_x0 + 0.5 * a * hy;
        Line(xm, y2, xm, m_y0 - sg * fh);
        Line(xm, m_y0 - sg * fh, m_x0 + a * hy, m_y0 - sg * fh);
        Text(m_x0 + 0.75 * a * hy, m_y0 - 2 * sg * fh, BarLabel(mx, m_d2));
    } else if (my > 0) {
        const double ys = m_y0 + s * (c + m_d2);
        const double half = 0.5 * SubsidiarySpacingY(m_r);
        const double x1 = m_x0 + a * (my > 1 ? hy - c - half : hy - c);
        const double x2 = m_x0 + a * (my > 1 ? c + m_d1 + m_d2 + half : c + m_d1);
        m_o.DrawTicks(x1, ys, x2, ys, my, sg * a * (hx - 2 * c - m_d2));
        LabelPen();
        const double yl = m_y0 + 0.5 * s * hx;
        Line(x1, yl, m_x0 - 0.5 * a * hx, yl);
        Text(m_x0 - 0.5 * a * hx, yl - sg * fh, BarLabel(my, m_d2));
    }
}

void FrameCornerBars::DrawPositiveMoment()
{
    const int sign = m_r.SignCase;
    if (sign >= 4 && sign <= 6)
        return;
    const bool drawn = sign >= 0 && sign <= 3;
    const PositivePoints& n = kPositive[drawn ? sign : 0];
    if (!Begin(Highest({n.Pa, n.Pb, n.A, n.B, n.C, n.Dc, 3})) || !drawn)
        return;
    const double a = m_a, s = m_s, sg = m_sigma, fh = m_fh;
    const double hx = m_d.hx, hy = m_d.hy, c = m_c, D = m_D, d1 = m_d1, d2 = m_d2;
    const double beam = BeamLength(m_r), column = ColumnLength(m_r);
    const Pt P0 = P(0), P3 = P(3);
    const double yB = P0.y + s * (hx - c - d2 - 0.5 * d1);
    // Centre of the bends at the outer side, found by going back from node 0 by the drawn beam
    // length and then in by cover, stirrup, half a bar and half the mandrel diameter.
    const double xB = P0.x - a * beam + a * (0.5 * D + 0.5 * d1 + d2 + c);
    const double yR = P0.y + s * (0.5 * d1 + d2 + 0.5 * D + c);
    const double xC = m_x0 + a * (hy - c - d2 - 0.5 * d1);
    const double yC = m_y0 + s * (0.5 * d1 + d2 + 0.5 * D + c);
    const double yT = m_y0 + s * (0.5 * d1 + d2 + c);
    const double hD = 0.5 * a * D, vD = 0.5 * s * D;

    // The beam bar, bent up at the outer side and back into the beam.
    PrimaryPen();
    Line(P0.x, yB, xB, yB);
    LabelPen();
    const double xEnd = m_x0 + a * beam;
    Line(xEnd, yB, xEnd + 0.5 * a * hx, yB);
    Text(xEnd + 0.25 * a * hx, yB - sg * fh, BarLabel(m_r.Itres.Nx, m_d1));
    PrimaryPen();
    // Lower bend, riser, upper bend and top leg share their end points and form one continuous
    // bar; moving xB, yB or yR moves all of them together.
    Arc(xB - hD, yB, xB + hD, yB - s * D, xB - hD, yB - vD, xB, yB);
    BendBar(xB - m_e, yB - vD + sg * m_e);
    Line(xB - hD, yB - vD, xB - hD, yR);
    Arc(xB - hD, yR - vD, xB + hD, yR + vD, xB, yR - vD, xB - hD, yR);
    const Pt q{xB - m_e, yR - sg * m_e};
    BendBar(q.x, q.y);
    BendBarLabel(q);
    PrimaryPen();
    const double xe = xB + a * StraightLegX(m_r);
    Line(xB, yR - vD, xe, yR - vD);
    const double xi = m_x0 + a * hy;
    if (xe > xi)
        Overrun(xi, yR - vD, xe, yR - vD);

    // The column bar, bent over into the top bar.
    const double yEnd = m_y0 + s * column;
    Line(xC, yEnd, xC, yC);
    LabelPen();
    Line(xC, yEnd, xC + 0.5 * a * hx, yEnd);
    Text(xC + 0.25 * a * hx, yEnd - sg * fh, BarLabel(m_r.Itres.Ny, m_d1));
    PrimaryPen();
    Arc(xC, yC - vD, xC - a * D, yC + vD, xC, yC, xC - hD, yT);
    BendBar(xC - hD + m_e, yC - sg * m_e);
    Line(xC - hD, yT, xB, yT);
    // This leg's length counts from the centre height of the column bar's bend, although its line
    // starts lower, at the end of the beam bar's lower bend.
    const double ye = yC + s * StraightLegY(m_r);
    Line(xB - hD, yB - vD, xB - hD, ye);
    const double yi = m_y0 + s * hx;
    if (std::fabs(ye - m_y0) > std::fabs(yi - m_y0))
        Overrun(xB - hD, yi, xB - hD, ye);

    // The diagonal, kept clear of the faces it would otherwise run along.
    const Pt Pa = P(n.Pa), Pb = P(n.Pb);
    const Pt M{(P0.x + P3.x) / 2, (P0.y + P3.y) / 2};
    const Pt N{(Pa.x + Pb.x) / 2, (Pa.y + Pb.y) / 2};
    // A diagonal end too close to a face is shifted by cover plus stirrup along 45 degrees: 25 + 8
    // = 33 mm becomes about 23.3 mm in x and in y.
    const double q2 = 0.707106781 * a * (d2 + c);
    const double across = P3.y - P0.y, along = Pb.x - Pa.x;
    // The report compares magnitudes, since a negative s would turn the limit itself negative.
    const bool startShort = m_bReport ? std::fabs(across) < a * (d2 + c) : across < s * (d2 + c);
    const bool endShort = m_bReport ? std::fabs(along) < a * (d2 + c) : along < s * (d2 + c);
    const Pt S = startShort ? Pt{M.x - q2, M.y + sg * q2} : M;
    const Pt Z = endShort ? Pt{N.x + q2, N.y - sg * q2} : N;
    Line(S, Z);
    LabelPen();
    Line(S.x, S.y, S.x + 0.5 * a * hx, S.y);
    Text(S.x + 0.25 * a * hx, S.y - sg * fh, IntToText(m_r.Itres.Ns45) + "Ø" + DoubleToText(d1, 0));

    StirrupPen();
    const Pt A = P(n.A), B = P(n.B), Cc = P(n.C), Dc = P(n.Dc);
    const int nx = m_r.Itres.Nsx / 2, ny = m_r.Itres.Nsy / 2;
    const double hsx = 0.5 * a * SecondarySpacingX(m_r), hsy = 0.5 * s * SecondarySpacingY(m_r);
    // Strokes begin on the stirrup's far side of the bar and run back to one cover from the outer
    // face. The band goes from the corner outward here, opposite to the opening moment's.
    const double Lx = (A.y + m_ky - m_y0) - s * c;
    if (nx > 1)
        m_o.DrawTicks(A.x + hsx, A.y + m_ky, B.x - hsx, B.y + m_ky, nx, Lx);
    else
        m_o.DrawTicks(A.x, A.y + m_ky, B.x, B.y + m_ky, nx, Lx);
    const double Ly = (Dc.x + m_kx - m_x0) - a * c;
    if (ny > 1)
        m_o.DrawTicks(Cc.x + m_kx, Cc.y - hsy, Dc.x + m_kx, Dc.y + hsy, ny, sg * Ly);
    else
        m_o.DrawTicks(Cc.x + m_kx, Cc.y, Dc.x + m_kx, Dc.y, ny, sg * Ly);

    LabelPen();
    const double xd = nx > 1 ? A.x + hsx : nx == 1 ? (A.x + B.x) / 2 : A.x;
    const double yd = ny > 1 ? Dc.y + hsy : ny == 1 ? (Cc.y + Dc.y) / 2 : Dc.y;
    DrawDimensions(xd, yd);
    if (nx >= 1) {
        const double xf = nx > 1 ? B.x - hsx : B.x;
        // Half the stroke length back from its start, so the label line crosses the strokes at
        // their middle.
        const double yl = A.y + m_ky - 0.5 * Lx;
        Line(xd, yl, xf + 0.5 * a * hx, yl);
        Text(xf + 0.25 * a * hx, yl - sg * fh, BarLabel(nx, m_d2));
    }
    if (ny >= 1) {
        const double xl = Dc.x + m_kx - 0.5 * Ly;
        const double yg = (ny > 1 ? Cc.y - hsy : Cc.y) + 0.4 * s * hy;
        Line(xl, yd, xl, yg);
        Line(xl, yg, xl + 0.5 * a * hy, yg);
        Text(xl + 0.25 * a * hy, yg - sg * fh, BarLabel(ny, m_d2));
    }
    m_o.SetPenWidth(1);
    m_o.SetPenColor(RGB(0, 0, 0));
}
