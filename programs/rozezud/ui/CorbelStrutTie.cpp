/*
 * Turns the design results into a picture of the force flow in a corbel: filled nodes and struts,
 * force arrows, dimensions and a strip of zones. The constructor copies the node sizes and fixes
 * the reference levels; DrawVertical or DrawHorizontal then sets the force scale m_k before any
 * arrow is drawn, because the shared helpers read it. Shapes go through PX and PY and so scale
 * with s, while arrow lengths and text offsets go through Up and need only its sign. The document,
 * its results and the draw object are held by reference and must outlive this object.
 */
#include "programs/rozezud/ui/CorbelStrutTie.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/CDrawObject.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

const COLORREF kNode = RGB(255, 0, 0);
const COLORREF kStrut = RGB(232, 102, 0);
const COLORREF kField = RGB(191, 150, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlack = RGB(0, 0, 0);

CString Force(LPCTSTR name, double value) { return CString(name) + DoubleToText(value, 1) + " kN"; }

// The x at height y on the line through two whole-unit points.
LONG XAtHeight(const POINT& p, const POINT& q, double y)
{
    // A level line has no single crossing; its first point is taken, which also avoids dividing by
    // zero. Otherwise the line is extended beyond its two points where necessary.
    if (q.y == p.y)
        return p.x;
    return DeviceUnits(p.x + (q.x - p.x) * (y - p.y) / double(q.y - p.y));
}

} // namespace

// The results the model reads: the node widths and heights at the support
// (bottom) and under the load (top), the secondary shares of the node
// widths, and the zones of the stirrups between the nodes.
CorbelStrutTie::CorbelStrutTie(CDrawObject& object, const CDiskDoc& doc, double s, double x, double y, bool report)
    : m_o(object), m_k0(*doc.GetKonsDoc()), m_r(*doc.GetKonsRes()), m_s(s), m_u(std::fabs(s)),
      m_sigma(s < 0 ? -1 : 1), m_X(x), m_Y(y), m_bReport(report)
{
    // The node sizes are copied here, but d, z and the forces are read from the results while
    // drawing, so the results must not change in between.
    const CKonsDoc& k = m_k0;
    m_yB = m_Y + k.h * m_s / 2;
    m_fh = std::max(DeviceUnits(k.h * doc.m_dTextScale * m_u * 0.1), report ? 180 : 30);
    m_Lmax = std::max({20.0, k.h * m_u / 2, k.l * m_u / 2});
    m_Wb = m_r.u1;
    m_Wt = m_r.u0;
    m_Wb2 = m_r.ShareU1;
    m_Wt2 = m_r.ShareU0;
    m_C2b = m_r.x2;
    m_C2t = m_r.x;
    m_F2 = m_r.Fc;
    m_F1 = m_r.psi * k.F - m_F2;
    // a1 is the distance between the node centres. With Wb = 100, Wt = 80 and a1 = 300 the top
    // node runs from 210 to 290, and its centre 250 lies 300 from the bottom centre at -50.
    m_uL = m_r.a1 - m_Wb / 2 - m_Wt / 2;
    m_yC = PY(m_C2b / 2);
    // The tie level is built from z, while the top node is placed by d; the two line up when d
    // equals C2b / 2 + z.
    m_yT = PY(m_C2b / 2 + m_r.z);
    m_yTop = PY(k.h + k.t);
    m_xN = m_X - m_Wb * m_u;
}

POINT CorbelStrutTie::At(double u, double v) const
{
    return POINT{DeviceUnits(PX(u)), DeviceUnits(PY(v))};
}

void CorbelStrutTie::Polygon(const POINT* points, int count, COLORREF fill)
{
    m_o.SetBrushColor(fill);
    m_o.DrawPolygon(points, count);
}

void CorbelStrutTie::Arrow(double x1, double y1, double x2, double y2)
{
    // Without forces there is no scale for the arrows.
    if (m_k != 0)
        m_o.DrawLoadArrow(x1, y1, x2, y2, "force");
}

void CorbelStrutTie::Text(double x, double y, const CString& text) { m_o.DrawTextAt(x, y, text); }

void CorbelStrutTie::DrawBottomNode()
{
    // The sloping side from (0, 0) to (-Wb, C2b) is the face on which the struts end; DrawVertical
    // computes points on it, so the shapes must agree.
    const POINT node[3] = {At(-m_Wb, 0), At(0, 0), At(-m_Wb, m_C2b)};
    Polygon(node, 3, kNode);
}

void CorbelStrutTie::DrawTopNode()
{
    const double d = m_r.d;
    const POINT node[3] = {At(m_uL, d + m_C2t / 2), At(m_uL + m_Wt, d + m_C2t / 2), At(m_uL + m_Wt, d - m_C2t / 2)};
    Polygon(node, 3, kNode);
}

void CorbelStrutTie::DrawMainForces()
{
    const CKonsDoc& k = m_k0;
    const double fh = m_fh;
    m_o.SetFont(m_fh, 0, 0, 0, 0, 0, "Arial");
    m_o.SetPenColor(kRed);
    m_o.SetBrushColor(kRed);
    // C runs toward the node from the column side and T away from it, both starting or ending at
    // the node's outer edge m_xN.
    Arrow(m_xN - m_r.C * m_k, m_yC, m_xN, m_yC);
    Text(m_xN - m_r.C * m_k - fh, m_yC, Force("C=", m_r.C));
    m_o.SetPenColor(kBlue);
    m_o.SetBrushColor(kBlue);
    Arrow(m_xN, m_yT, m_xN - m_r.T * m_k, m_yT);
    Text(m_xN - m_r.T * m_k - fh, Up(m_yT, 1.5 * fh), Force("T=", m_r.T));
    m_o.SetPenColor(kBlack);
    const double xz = m_xN - m_r.T * m_k / 2;
    m_o.DrawDimension(xz, m_yT, xz, m_yC, (m_yC - m_yT) * 0.05, "z=" + DoubleToText(m_r.z, 0), -3 * m_sigma * fh, 0);
    const double ab = 0.15 * std::fabs(m_C2b * m_s);
    const double xb = m_X - k.ls * m_u - 2 * ab;
    m_o.DrawDimension(xb, m_yB, xb, PY(m_C2b), ab, "C2b=" + DoubleToText(m_C2b, 0), 4 * m_sigma * fh, -fh / 2);
    const double at = 0.15 * std::fabs(m_C2t * m_s);
    const double xt = m_X + k.l * m_u + 2 * at;
    m_o.DrawDimension(xt, PY(m_r.d + m_C2t / 2), xt, PY(m_r.d - m_C2t / 2), at, "C2t=" + DoubleToText(m_C2t, 0),
                      m_bReport ? -0.8 * fh : 0.2 * fh, 0.2 * fh);
}

void CorbelStrutTie::DrawStrutForce(double pbU, double pbV, double ptU, double ptV)
{
    m_o.SetBrushColor(kRed);
    m_o.SetPenColor(kBlack);
    const double pbx = PX(pbU), pby = PY(pbV), ptx = PX(ptU), pty = PY(ptV);
    // dy is taken as bottom minus top, so a point at distance m along the strut is x + ux m, y -
    // uy m for either sign of s. With dx = 300, dy = 400 and m = 100 the lower arrow starts 60
    // across and 80 up from its node.
    const double dx = ptx - pbx, dy = pby - pty;
    const double L = std::sqrt(dx * dx + dy * dy);
    // Coinciding end points give a zero direction instead of a division by zero.
    const double ux = L > 0 ? dx / L : 0, uy = L > 0 ? dy / L : 0;
    const double m = m_r.D * m_k;
    Arrow(pbx + ux * m, pby - uy * m, pbx, pby);
    Text(pbx + ux * m, Up(pby - uy * m, m_fh), Force("D=", m_r.D));
    Arrow(ptx - ux * m, pty + uy * m, ptx, pty);
}

void CorbelStrutTie::DrawZones(const double* edges, const COLORREF* fills, const CString* texts,
                               const double* shifts, const double* depths, int zones)
{
    const CKonsDoc& k = m_k0;
    m_o.SetPenColor(kBlack);
    // 0.8 h below the underside is 1.3 h below the mid-height, so the strip covers the plan of the
    // outline when that was drawn with ext = 0.
    const double y1 = PY(-0.8 * k.h), y2 = PY(-(0.8 * k.h + k.b));
    const double ds = 0.2 * m_Wb * m_u;
    for (int i = 0; i < zones; ++i) {
        // edges needs one entry more than zones.
        const double left = PX(edges[i]), right = PX(edges[i + 1]);
        const POINT zone[4] = {{LONG(left), LONG(y2)}, {LONG(left), LONG(y1)}, {LONG(right), LONG(y1)},
                               {LONG(right), LONG(y2)}};
        Polygon(zone, 4, fills[i]);
        // depths counts steps of a fifth of the bottom node width, measured from the strip's lower
        // edge away from the elevation.
        const double y = y2 + m_sigma * depths[i] * ds;
        m_o.DrawDimension(left, y, right, y, ds, texts[i], 0, shifts[i]);
    }
}

void CorbelStrutTie::DrawVertical()
{
    const CKonsDoc& k = m_k0;
    const CKonsRes& r = m_r;
    const double fh = m_fh;
    const double Fmax = std::max({std::fabs(r.C), std::fabs(r.D), std::fabs(r.T), std::fabs(m_F2),
                                  std::fabs(m_F1), std::fabs(k.H)});
    // The largest force gets the length m_Lmax: 500 kN on 200 units gives 0.4, so 250 kN is drawn
    // 100 long. A scale of 0 makes Arrow draw nothing.
    m_k = Fmax > 0 ? m_Lmax / Fmax : 0;
    m_o.SetBrushColor(kBlue);
    m_o.SetPenColor(kBlack);
    DrawBottomNode();

    const double d = r.d;
    // Height of the node's sloping face where the direct strut's share ends. Wb = 100, Wb2 = 40
    // and C2b = 50 put B at u = -60 and height 30; the remaining 40 belong to the path through the
    // stirrups.
    const double qB = m_Wb > 0 ? (m_Wb - m_Wb2) * m_C2b / m_Wb : 0;
    const double qT = m_Wt > 0 ? (m_Wt - m_Wt2) * m_C2t / m_Wt : qB;
    const POINT A = At(0, 0), B = At(-(m_Wb - m_Wb2), qB), P = At(m_uL, d + m_C2t / 2),
                Q = At(m_uL + m_Wt - m_Wt2, d + m_C2t / 2 - qT);
    const POINT strut[4] = {A, B, P, Q};
    Polygon(strut, 4, kStrut);
    DrawTopNode();

    // The lower fan fills the space between the direct strut's upper edge and the stirrup zone; G
    // is where that edge meets the tie level.
    const POINT G{XAtHeight(B, P, m_yT), DeviceUnits(m_yT)};
    const POINT lower[4] = {B, At(-m_Wb, m_C2b), At(r.NodeV, m_C2b / 2 + r.z), G};
    Polygon(lower, 4, kField);
    const double yK = DeviceUnits(m_yB) - DeviceUnits(m_C2b * m_s / 2);
    // K is the crossing of the strut's lower edge with the mid-height of the bottom node; the
    // upper fan starts there and is as wide as the stirrup zone.
    const POINT K{XAtHeight(A, Q, yK), DeviceUnits(yK)};
    const POINT K2{K.x + DeviceUnits(r.StirrupZone * m_u), K.y};
    const POINT upper[4] = {K, Q, At(m_uL + m_Wt, d - m_C2t / 2), K2};
    Polygon(upper, 4, kField);

    DrawMainForces();

    m_o.SetPenColor(kBlue);
    m_o.SetBrushColor(kBlue);
    const double xF = PX(r.a1 - m_Wb / 2);
    Arrow(xF, m_yTop, xF + k.H * m_k, m_yTop);
    Text(xF + k.H * m_k, Up(m_yTop, fh), Force("h=", k.H));

    const double f1 = m_F1 * m_k, f2 = m_F2 * m_k;
    // The stirrup force acts in the middle of its zone, shown as one arrow rising from the level
    // of C and one falling from the tie.
    const double xM = PX(r.NodeV + r.StirrupZone / 2);
    Arrow(xM, m_yC, xM, Up(m_yC, f1));
    Text(xM, Up(m_yC, fh), "F1");
    Arrow(xM, m_yT, xM, Up(m_yT, -f1));
    // Each share of the load stands over the centre of its part of the top node: F1 over the outer
    // Wt2, F2 over the rest. The reactions below are placed likewise, at -80 and -30 for Wb = 100
    // and Wb2 = 40.
    const double x1 = PX(r.a1 - m_Wb / 2 + (m_Wt - m_Wt2) / 2);
    Arrow(x1, Up(m_yTop, f1), x1, m_yTop);
    // A short F1 arrow would put its label low beside the F2 arrow, so below an eighth of F2 it is
    // lifted to half that arrow's length.
    Text(x1, Up(Up(m_yTop, 8 * m_F1 < m_F2 ? f2 / 2 : f1), fh), Force("F1=", m_F1));
    const double x2 = m_X - (m_Wb - m_Wb2 / 2) * m_u;
    Arrow(x2, Up(m_yB, -f1), x2, m_yB);

    m_o.SetPenColor(kRed);
    m_o.SetBrushColor(kRed);
    const double x3 = PX(r.a1 - m_Wb / 2 - m_Wt2 / 2);
    Arrow(x3, Up(m_yTop, f2), x3, m_yTop);
    // When F1 exceeds half of F2 the arrow tips come close in height, so this label goes to 1.4
    // times its arrow: for 60 and 100, to 140.
    Text(x3, Up(Up(m_yTop, 2 * m_F1 > m_F2 ? 1.4 * f2 : f2), 1.1 * fh), Force("F2=", m_F2));
    const double x4 = m_X - ((m_Wb - m_Wb2) / 2) * m_u;
    Arrow(x4, Up(m_yB, -f2), x4, m_yB);

    const double q = m_Wt > 0 ? (m_Wt - m_Wt2) * m_C2t / m_Wt : qB;
    // The end points are the midpoints of the strut's sides A-B and P-Q, so the arrows lie on its
    // axis.
    DrawStrutForce(-(m_Wb - m_Wb2) / 2, qB / 2, r.a1 - m_Wb / 2 - m_Wt2 / 2, d + m_C2t / 2 - q / 2);

    const double start = r.NodeV, zone = r.StirrupZone, toNode = r.NodeU;
    // The last zone falls under the drawn top node only if NodeV, the stirrup zone and NodeU add
    // up to m_uL.
    const double edges[6] = {-m_Wb, 0, start, start + zone, start + zone + toNode, start + zone + toNode + m_Wt};
    const COLORREF fills[5] = {kNode, kStrut, kField, kStrut, kNode};
    const CString texts[5] = {DoubleToText(m_Wb, 0), DoubleToText(start, 0), "av=" + DoubleToText(zone, 0),
                              DoubleToText(toNode, 0), DoubleToText(m_Wt, 0)};
    const double shifts[5] = {fh, 0.4 * fh, fh, m_bReport ? 0.2 * fh : 0.4 * fh, 0.2 * fh};
    const double depths[5] = {2, 2, 5, 2, 2};
    DrawZones(edges, fills, texts, shifts, depths, 5);
}

void CorbelStrutTie::DrawHorizontal()
{
    const CKonsDoc& k = m_k0;
    const CKonsRes& r = m_r;
    const double fh = m_fh;
    const double load = r.psi * k.F;
    // The horizontal tie force is shown at two levels, half of it at each.
    const double T1 = r.Ts / 2;
    const double Fmax = std::max({std::fabs(r.C), std::fabs(r.D), std::fabs(r.T), std::fabs(load), std::fabs(T1),
                                  std::fabs(k.H)});
    m_k = Fmax > 0 ? m_Lmax / Fmax : 0;
    m_o.SetBrushColor(kBlue);
    m_o.SetPenColor(kBlack);
    DrawBottomNode();
    const double d = r.d;
    // Halfway between the levels of C and T: with z = 400 and C2b = 60 these are 30 and 430, and
    // mid is 230.
    const double mid = (r.z + m_C2b) / 2;
    const POINT field[6] = {At(0, 0),  At(-m_Wb, m_C2b), At(-m_Wb, mid), At(m_uL, d + m_C2t / 2),
                            At(m_uL + m_Wt, d - m_C2t / 2), At(m_uL + m_Wt, mid)};
    Polygon(field, 6, kStrut);
    const POINT inner[4] = {At(-m_Wb / 2, m_C2b / 2), At(-m_Wb, mid), At(r.a1 - m_Wb / 2, d), At(m_uL + m_Wt, mid)};
    Polygon(inner, 4, kField);
    DrawTopNode();

    DrawMainForces();

    m_o.SetPenColor(kBlue);
    m_o.SetBrushColor(kBlue);
    const double t1 = T1 * m_k;
    // Each of the four arrows starts at the middle of one side of the inner field, at a quarter
    // and three quarters of z. They pull inward in pairs, so changing the field's corners means
    // changing these positions too.
    const double y5 = PY(m_C2b / 2 + r.z / 4), y6 = PY(mid + r.z / 4);
    const double xa = m_X - 0.75 * m_Wb * m_u;
    Arrow(xa, y5, xa + t1, y5);
    const double xb = PX(r.a1 / 2 + m_Wt / 4 - m_Wb / 2);
    Arrow(xb, y5, xb - t1, y5);
    Text(xb, y5, Force("T1=", T1));
    const double xc = PX(r.a1 / 2 - 0.75 * m_Wb);
    Arrow(xc, y6, xc + t1, y6);
    const double xd = PX(r.a1 - m_Wb / 2 + m_Wt / 4);
    Arrow(xd, y6, xd - t1, y6);

    // The undivided load stands at the plate's centre a, whereas the strut force below ends at the
    // node centre a1 - Wb / 2.
    const double xf = PX(k.a);
    const double yStart = Up(m_yTop, load * m_k);
    Arrow(xf, yStart, xf, m_yTop);
    Text(xf, Up(yStart, fh), Force("f=", load));
    Arrow(xf, m_yTop, xf + k.H * m_k, m_yTop);
    Text(xf + k.H * m_k, Up(m_yTop, fh), Force("h=", k.H));

    DrawStrutForce(-m_Wb / 2, m_C2b / 2, r.a1 - m_Wb / 2, d);

    // No stirrup zone is marked off here: the whole stretch between the nodes is one field.
    const double edges[4] = {-m_Wb, 0, m_uL, m_uL + m_Wt};
    const COLORREF fills[3] = {kNode, kField, kNode};
    const CString texts[3] = {DoubleToText(m_Wb, 0), DoubleToText(m_uL, 0), DoubleToText(m_Wt, 0)};
    const double shifts[3] = {fh, fh, 0.2 * fh};
    const double depths[3] = {2, 2, 2};
    DrawZones(edges, fills, texts, shifts, depths, 3);
}
