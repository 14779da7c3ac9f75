/*
 * Draws the reinforcement of a corbel in elevation and, below that, in plan, with labels and
 * dimensions. The constructor fixes the layout, text height, line widths and colors from the
 * document and its results, and the drawing methods work from these. DrawPrimary branches on the
 * anchorage type, 1 to 4, or draws plain theoretical bars; DrawSecondary branches on the model
 * name. The pen is state shared through the draw object, so a step sets the color and width it
 * needs. DrawElevation must run before DrawLabels, because DrawHook records the dot to which a
 * label points.
 */
#include "programs/rozezud/ui/CorbelBars.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/CDrawObject.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/CorbelOffsetLine.h"
#include "programs/rozezud/model/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

const COLORREF kNavy = RGB(0, 0, 128);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(50, 150, 50);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kOuterHoop = RGB(0, 0, 180);

int Whole(double v) { return DeviceUnits(v); }

} // namespace

COLORREF CorbelBars::PrimaryColor(const CKonsRes& res)
{
    const double util = res.Valid == 0 ? 2.0 : res.up;
    return util > 1 ? kRed : kNavy;
}

// The document must have both its input record and its results, since both pointers are
// dereferenced here. The sign of s gives the direction of y; x is scaled by the magnitude m_u, so
// the nose lies to the right either way.
CorbelBars::CorbelBars(CDrawObject& object, const CDiskDoc& doc, double s, double x, double y, double ext, bool report)
    : m_o(object), m_doc(doc), m_k(*doc.GetKonsDoc()), m_r(*doc.GetKonsRes()), m_s(s), m_u(std::fabs(s)), m_X(x),
      m_Y(y), m_ext(ext), m_bReport(report)
{
    // The cap keeps the loops over the layers within the result arrays.
    m_n = std::min(m_r.LayerCount, CKonsRes::kMaxLayers);
    m_dP = doc.GetOptions().PrimaryDiameter;
    // The given point lies on the column face at half the corbel's height. With h = 400, s = 0.5
    // and y = 300 the top is at 200; with s = -0.5 it is at 400, which is again the upper side.
    m_yT = m_Y - m_s * m_k.h / 2;
    m_XN = m_X + m_u * m_k.l;
    m_XC = m_X - m_u * m_k.ls;
    // The plan begins 1.8 h plus the extra distance below the top and is b deep. With h = 400, ext
    // = 50 and b = 300 it spans 770 to 1070 below the top, before scaling.
    m_PT = m_yT + m_s * (1.8 * m_k.h + m_ext);
    m_PB = m_PT + m_s * m_k.b;
    m_PM = (m_PT + m_PB) / 2;
    const double size = std::max(std::fabs(m_k.l), std::fabs(m_k.h)) * doc.m_dTextScale * m_u;
    // The text follows the larger of l and h, with a lower bound that keeps it readable on a small
    // drawing.
    m_fh = report ? std::max(Whole(size * 0.1), 180) : std::max(Whole(size * 0.2), 20);
    m_tk = 0.1 * m_k.h * m_u;
    // The distance from the nose at which the bars start: half a bar for anchorage 3, whose bars
    // run out to the plate, and the cover for the others.
    m_e0 = doc.GetOptions().AnchorageType == 3 ? m_dP / 2.0 : m_r.CoverPrim2;
    m_barColor = PrimaryColor(m_r);
    m_dS = doc.GetOptions().SecondaryDiameter;
    m_wB = report ? Whole(2 * m_dS + 18) : Whole(0.2 * m_dP + 2);
    m_wS = report ? Whole(2 * m_dS + 18) : Whole(0.25 * m_dS + 2);
    m_stirrupColor = m_r.SecOk != 0 ? kNavy : kRed;
}

// Layers count from 1 here, while PlanY counts positions from 0: Depth(1) reads LayerLevel[0] and
// PlanY(0) reads BarPos[0]. Both clamp, so a number out of range repeats an end value instead of
// reading outside the array.
double CorbelBars::Depth(int layer) const { return m_r.LayerLevel[std::clamp(layer - 1, 0, CKonsRes::kMaxLayers - 1)]; }

double CorbelBars::PlanY(int position) const
{
    return m_PT + m_s * m_r.BarPos[std::clamp(position, 0, CKonsRes::kMaxLayers - 1)];
}

// The callers take Rem as the distance by which a bar at this depth stops short of the nose, and
// Dist as its reach from the column face.
double CorbelBars::Rem(double depth) const { return CorbelOffsetLineRemainderAt(depth, m_r.CoverPrim, m_k); }

double CorbelBars::Dist(double depth) const { return CorbelOffsetLineDistanceAt(depth, m_r.CoverPrim, m_k); }

void CorbelBars::Arc(double cx, double cy, double rx, double ry, double x1, double y1, double x2, double y2)
{
    // Callers give ry the sign of m_s, so the box and the end points turn over together when y
    // runs the other way.
    m_o.DrawArc(Whole(cx - rx), Whole(cy - ry), Whole(cx + rx), Whole(cy + ry), Whole(x1), Whole(y1), Whole(x2),
                Whole(y2));
}

void CorbelBars::DrawPrimary(int anchorage)
{
    if (m_n < 1)
        return;
    m_o.SetFont(m_fh, 0, 0, 0, 0, 0, "Arial");
    m_o.SetPenColor(m_barColor);
    m_o.SetPenWidth(m_wB);
    if (m_doc.m_bTheoretical) {
        DrawTheoretical();
    } else {
        DrawElevation(anchorage);
        // Must follow the elevation, which sets m_bHasDot and the dot's place; otherwise the label
        // of the transverse bar is left out.
        DrawLabels(anchorage);
        m_o.SetPenColor(kBlack);
        const double x = m_XC - 2 * m_tk;
        const double y0 = Y(Depth(1));
        // Straight anchorage 4 has no hook to measure, so the distance between the first and last
        // layer is given: levels 40 and 100 read 60. The other types show the hook's length, taken
        // from the first bar's outer face.
        if (anchorage == 4) {
            m_o.DrawDimension(x, y0, x, Y(Depth(m_n)), m_tk, DoubleToText(Depth(m_n) - Depth(1), 0),
                              Across(-1.5 * m_fh), 0.2 * m_fh);
        } else {
            m_o.DrawDimension(x, y0 - m_s * m_dP / 2, x, y0 - m_s * m_dP / 2 + m_s * m_r.AnchorExtension, m_tk,
                              DoubleToText(m_r.AnchorExtension, 0), Across(-1.5 * m_fh), 0.2 * m_fh);
        }
        DrawPlan(anchorage);
        DrawPlanDimensions(anchorage);
    }
    m_o.SetPenWidth(1);
    m_o.DrawTextAt(m_XC, m_PB + Below(6), "Primærarmering");
}

void CorbelBars::DrawTheoretical()
{
    const double length = m_r.BarLength;
    for (int i = 1; i <= m_n; ++i) {
        const double r = Rem(Depth(i));
        const double x1 = m_X + (m_k.l - r) * m_u;
        // A bar cut at the front keeps its back end. With l = 300, length 500, m_e0 = 30 and r =
        // 50 the bar runs from 250 to 250 - 480 = -230, the same end as an uncut bar from 270 has.
        const double x2 = r > m_e0 ? x1 - m_u * (m_e0 + length - r) : x1 - m_u * length;
        m_o.DrawLine(x1, Y(Depth(i)), x2, Y(Depth(i)));
    }
    const double xn = m_XN - m_u * m_e0;
    for (int k = 0; k < m_r.BarsInLayer[0]; ++k)
        m_o.DrawLine(xn, PlanY(k), xn - m_u * (length - m_r.CoverPrim), PlanY(k));
    m_o.SetPenColor(kBlack);
    m_o.SetPenWidth(1);
    // Type 0 leaves out the transverse bar's label and gives the layers a plain count and
    // diameter.
    DrawLabels(0);
    m_o.DrawDimension(xn, m_PB + Below(2.5), xn - m_u * length, m_PB + Below(2.5), m_tk, "x", m_fh, -m_fh);
    const double half = m_k.l2 / 2 + m_r.PlateEdgeGap;
    m_o.DrawDimension(m_XC - 2 * m_tk, m_PM - m_s * half, m_XC - 2 * m_tk, m_PM + m_s * half, m_tk,
                      DoubleToText(2 * m_r.PlateEdgeGap + m_k.l2, 0), Across(-1.5 * m_fh), 0.5 * m_fh);
}

void CorbelBars::DrawElevation(int anchorage)
{
    const double nose = m_k.l - m_r.CoverPrim2;
    for (int i = 1; i <= m_n; ++i) {
        const double depth = Depth(i);
        const double yi = Y(depth);
        if (anchorage == 3) {
            const double x1 = m_XN - m_u * m_dP / 2;
            // The hook's leg stands 3 i dP in from the end of the bar length, so deeper layers
            // bend nearer the nose and the hooks nest without crossing. With 20 mm bars the legs
            // stand 60, 120 and 180 in.
            const double xb = x1 - m_r.BarLength * m_u + (3 * i * m_dP + m_r.ColumnBendDiameter() / 2) * m_u;
            m_o.DrawLine(x1, yi, xb, yi);
            DrawHook(xb, yi, i, anchorage);
            continue;
        }
        // A layer the sloped underside cuts ends at the offset line and is
        // drawn red, and so are the layers below it.
        double xn = Dist(depth);
        if (xn < nose)
            m_o.SetPenColor(kRed);
        else
            xn = nose;
        const double x1 = m_X + xn * m_u;
        if (anchorage == 4) {
            const double r = Rem(depth);
            // Follows the rule in DrawTheoretical: shortening at the slope moves the front end and
            // leaves the back end where it was.
            const double x2 = r > m_r.CoverPrim2 ? x1 - m_u * (m_r.CoverPrim2 + m_r.BarLength - r)
                                                 : x1 - m_u * m_r.BarLength;
            m_o.DrawLine(x1, yi, x2, yi);
            continue;
        }
        if (anchorage != 1 && anchorage != 2)
            continue;
        const double r = std::max(Rem(depth) - m_r.CoverPrim2, 0.0);
        const double w = depth - Depth(1);
        // r takes off what the slope has cut beyond the cover, and w shifts the bend toward the
        // nose by the layer's depth below the first. Layers at 40 and 90 thus have legs 50 apart,
        // the same as the bars.
        const double xb = x1 - (m_r.BarLength - r) * m_u + (m_r.ColumnBendDiameter() / 2 + w) * m_u;
        m_o.DrawLine(x1, yi, xb, yi);
        DrawHook(xb, yi, i, anchorage);
    }
    if (anchorage == 3) {
        // The plate is centered on the layers: levels 40 and 100 with a plate height of 120 give a
        // line from 10 to 130.
        const double m = (Depth(1) + Depth(m_n)) / 2;
        const double x = m_X + (m_k.l - 0.4 * m_dP) * m_u;
        m_o.SetPenColor(kGreen);
        m_o.SetPenWidth(m_wB);
        m_o.DrawLine(x, Y(m - m_r.PlateHeight / 2), x, Y(m + m_r.PlateHeight / 2));
        m_o.SetPenColor(kNavy);
    }
}

void CorbelBars::DrawHook(double xb, double yi, int layer, int anchorage)
{
    const double Ds = m_r.ColumnBendDiameter();
    const double Q = Ds * m_u / 2;
    m_o.DrawArc(Whole(xb - Q), Whole(yi), Whole(xb + Q), Whole(yi + m_s * Ds), Whole(xb), Whole(yi), Whole(xb - Q),
                Whole(yi + m_s * Ds / 2));
    // The leg is measured from the bar's own line, so the bend is part of it: with Ds = 100 and a
    // leg of 400 the arc ends at 50 and the straight part goes on to 400. A short slanted tail
    // then points back up toward the nose.
    const double leg = m_r.AnchorExtension;
    m_o.DrawLine(xb - Q, yi + m_s * Ds / 2, xb - Q, yi + m_s * leg);
    m_o.DrawLine(xb - Q, yi + m_s * leg, xb - Q + m_u * m_k.ls / 8, yi + m_s * leg - m_s * m_k.ls / 8);
    // A transverse bar inside the bend.
    const bool dot = anchorage == 3 || m_dP > 14 || layer % 2 == 1 || layer == m_n;
    if (!dot)
        return;
    // 0.85355 is (1 + cos 45°) / 2, which finds the middle of the bend; subtracting dP moves the
    // dot inward from there along both axes. Ds = 100 and dP = 16 put it 19.4 behind xb and 30.6
    // below the bar.
    const double inset = 0.85355 * Ds - m_dP;
    PointArray xs, ys;
    xs[0] = xb + Q - inset * m_u;
    ys[0] = yi + m_s * Ds - m_s * inset;
    m_o.DrawBarDots(xs, ys, 1, 1, Whole(std::max(m_dP * m_u, 5.0)), kNavy, kNavy);
    // The first dot alone is kept, since one label stands for the transverse bars.
    if (!m_bHasDot) {
        m_bHasDot = true;
        m_xDot = xs[0];
        m_yDot = ys[0];
    }
}

void CorbelBars::DrawLabels(int anchorage)
{
    m_o.SetPenColor(kBlack);
    m_o.SetPenWidth(1);
    const double textY = m_bReport ? m_fh : -m_fh;
    if (anchorage >= 1 && anchorage <= 3 && m_bHasDot) {
        const double q = std::max(m_k.ls / 2, 100.0);
        const double x1 = m_xDot - 0.707 * q * m_u, y1 = m_yDot - 0.707 * q * m_s;
        const double x2 = x1 - std::max(0.3 * m_k.ls, 50.0) * m_u;
        m_o.DrawLine(m_xDot, m_yDot, x1, y1);
        m_o.DrawLine(x1, y1, x2, y1);
        m_o.DrawTextAt(x2 - m_fh, y1 + textY, IntToText(1) + "Ø" + IntToText(m_dP));
    }
    for (int i = 1; i <= m_n; ++i) {
        // Types 1 and 2 count bent bars, which take up two places each. Six places of 16 mm read
        // "3BØ16" there, "6SnittØ16" for type 4 and "6Ø16" otherwise.
        const int bars = m_r.BarsInLayer[i - 1];
        CString text;
        if (anchorage == 1 || anchorage == 2)
            text = IntToText(bars / 2) + "BØ";
        else if (anchorage == 4)
            text = IntToText(bars) + "SnittØ";
        else
            text = IntToText(bars) + "Ø";
        text += IntToText(m_dP);
        const double q = std::max(m_k.l / 2, 100.0);
        const double yi = Y(Depth(i));
        // Each label drops one more text height than its layer does, so the labels of closely
        // spaced layers do not overprint. The sign changes with the direction of y.
        const double stack = (i - 1) * m_fh;
        const double x1 = m_X + 0.707 * q * m_u, y1 = yi - 0.707 * q * m_s + (m_bReport ? -stack : stack);
        const double x2 = x1 + std::max(0.3 * m_k.l, 50.0) * m_u;
        m_o.DrawLine(m_X, yi, x1, y1);
        m_o.DrawLine(x1, y1, x2, y1);
        m_o.DrawTextAt(x2 - m_fh, y1 + textY, text);
    }
}

void CorbelBars::DrawPlan(int anchorage)
{
    // The labels and dimensions leave a thin black pen, so the bar's color and width are set
    // again.
    m_o.SetPenColor(m_barColor);
    m_o.SetPenWidth(m_wB);
    switch (anchorage) {
    case 1:
        DrawLoopsInPlan();
        break;
    case 2:
        DrawHoopsInPlan();
        break;
    case 3: {
        const double xn = m_XN - m_u * m_e0;
        for (int k = 0; k < m_r.BarsInLayer[0]; ++k)
            m_o.DrawLine(xn, PlanY(k), xn - m_u * m_r.BarLength, PlanY(k));
        m_o.SetPenWidth(6);
        m_o.SetPenColor(kGreen);
        m_o.DrawLine(m_XN, m_PB, m_XN, m_PT);
        m_o.SetPenWidth(m_wB);
        break;
    }
    case 4:
        DrawSHoopsInPlan();
        break;
    default:
        break;
    }
}

void CorbelBars::DrawLoopsInPlan()
{
    const double XS = m_XN - (m_r.CoverPrim2 + m_r.BarLength) * m_u;
    // The legs stop half a bend short of the cover line, so that the arc's outermost point reaches
    // it: a bend of 100 with cover 30 stops them 80 from the nose, and the arc comes back to 30.
    const double xd = m_XN - (m_r.SupportBendDiameter() / 2 + m_r.CoverPrim2) * m_u;
    const double Q = m_u * m_r.SupportBendDiameter() / 2;
    for (int j = 0; j < m_r.BarsInLayer[0] / 2; ++j) {
        const double ya = PlanY(j), yb = PlanY(j + 1);
        m_o.DrawLine(XS, ya, xd, ya);
        m_o.DrawLine(XS, yb, xd, yb);
        m_o.DrawArc(Whole(xd - Q), Whole(ya), Whole(xd + Q), Whole(yb), Whole(xd), Whole(yb), Whole(xd), Whole(ya));
    }
}

void CorbelBars::DrawHoopsInPlan()
{
    const int N0 = m_r.BarsInLayer[0];
    const double XS = m_XN - (m_r.CoverPrim2 + m_r.BarLength) * m_u;
    const double x0 = m_XN - m_u * m_r.CoverPrim2;
    const double hb = m_u * m_dP / 2;
    for (int j = 0; j < N0 / 2; ++j) {
        // The first hoop goes around the outermost places and the others join neighbors inside it:
        // with six bars the pairs are 0-5, 1-2 and 3-4.
        const double D = j == 0 ? 4.0 * m_dP : m_r.SupportBendDiameter();
        const double ya = PlanY(j == 0 ? 0 : 2 * j - 1);
        const double yb = PlanY(j == 0 ? N0 - 1 : 2 * j);
        // Half a bar more than the cover, because the line drawn is the bar's center.
        const double xb = x0 - m_u * D / 2 - hb;
        const double Q = m_u * D / 2;
        const double sD = m_s * D;
        m_o.DrawLine(XS, ya, xb, ya);
        m_o.DrawArc(Whole(xb - Q), Whole(ya), Whole(xb + Q), Whole(ya + sD), Whole(xb + Q), Whole(ya + sD / 2),
                    Whole(xb), Whole(ya));
        m_o.DrawLine(xb + Q, ya + sD / 2, xb + Q, yb - sD / 2);
        m_o.DrawArc(Whole(xb - Q), Whole(yb - sD), Whole(xb + Q), Whole(yb), Whole(xb), Whole(yb), Whole(xb + Q),
                    Whole(yb - sD / 2));
        m_o.DrawLine(XS, yb, xb, yb);
    }
}

void CorbelBars::DrawSHoopsInPlan()
{
    const int NP = std::min(m_r.BendCount, CKonsRes::kMaxLayers);
    const double dP = m_dP;
    const double XS = m_XN - (m_r.CoverPrim2 + m_r.BarLength) * m_u;
    const double nose = m_XN - m_u * m_r.CoverPrim2;
    // The same rule as in PrimaryColor, worked out again because the outer hoop has a blue of its
    // own when it passes.
    const double util = m_r.Valid == 0 ? 2.0 : m_r.up;
    // With eight positions, j = 0 takes 0 and 7, j = 1 takes 1 and 6, and j = 2 to 4 link the
    // neighbors from 2 to 5. Fewer than four positions draw nothing.
    for (int j = 0; j <= NP - 4; ++j) {
        if (j == 0) {
            // The outer hoop around the positions 0 and NP - 1, a rounded
            // rectangle with bends of 4 dP.
            m_o.SetPenColor(util > 1 ? kRed : kOuterHoop);
            const double r = 2 * dP * m_u, ry = m_s * 2 * dP;
            // The straight sides stop 2.5 dP from the ends and the corners add 2 dP, which leaves
            // half a bar to the cover line: with 20 mm bars, 50 - 40 = 10.
            const double xp = XS + 2.5 * dP * m_u, xq = nose - 2.5 * dP * m_u;
            const double y0 = PlanY(0), yN = PlanY(NP - 1);
            m_o.DrawLine(xp, y0, xq, y0);
            Arc(xp, y0 + ry, r, ry, xp, y0, xp - r, y0 + ry);
            Arc(xp, yN - ry, r, ry, xp - r, yN - ry, xp, yN);
            Arc(xq, yN - ry, r, ry, xq, yN, xq + r, yN - ry);
            Arc(xq, y0 + ry, r, ry, xq + r, y0 + ry, xq, y0);
            m_o.DrawLine(xp - r, y0 + ry, xp - r, yN - ry);
            m_o.DrawLine(xp, yN, xq, yN);
            m_o.DrawLine(xq + r, yN - ry, xq + r, y0 + ry);
        } else if (j == 1) {
            // Two S-bars at the positions 1 and NP - 2, mirror images.
            m_o.SetPenColor(util > 1 ? kRed : kNavy);
            const double r = 2 * dP * m_u, ry = m_s * 2 * dP;
            const double xm = nose - 2 * dP * m_u - dP * m_u;
            const double xc = XS + 3 * dP * m_u;
            const double y1 = PlanY(1);
            m_o.DrawLine(xm - 5.5 * dP * m_u, y1, xm, y1);
            // A half circle turns the bar back 4 dP to the side, 80 for a 20 mm bar, where the
            // long part runs; the free ends stay at the position's own line. The second bar uses
            // the opposite sign, so both turn toward the middle.
            Arc(xm, y1 + ry, r, ry, xm, y1 + 2 * ry, xm, y1);
            m_o.DrawLine(xc, y1, xc + 6.5 * dP * m_u, y1);
            Arc(xc, y1 + ry, r, ry, xc, y1, xc, y1 + 2 * ry);
            m_o.DrawLine(xc, y1 + 2 * ry, xm, y1 + 2 * ry);
            const double y2 = PlanY(std::max(NP - 2, 0));
            m_o.DrawLine(xm - 6.5 * dP * m_u, y2, xm, y2);
            Arc(xm, y2 - ry, r, ry, xm, y2, xm, y2 - 2 * ry);
            m_o.DrawLine(xc, y2, xc + 6.5 * dP * m_u, y2);
            Arc(xc, y2 - ry, r, ry, xc, y2 - 2 * ry, xc, y2);
            m_o.DrawLine(xc, y2 - 2 * ry, xm, y2 - 2 * ry);
        } else {
            // A closed link from position j to position j + 1.
            const double D = dP + m_r.SupportBendDiameter();
            const double R = m_u * D / 2, ry = m_s * D / 2;
            const double xq2 = nose - R - dP * m_u, xp2 = XS + R + dP * m_u;
            const double ya = PlanY(j);
            m_o.DrawLine(xp2, ya, xq2, ya);
            Arc(xq2, ya + ry, R, ry, xq2, ya + 2 * ry, xq2, ya);
            Arc(xp2, ya + ry, R, ry, xp2, ya, xp2, ya + 2 * ry);
            m_o.DrawLine(xp2, PlanY(j + 1), xq2, PlanY(j + 1));
        }
    }
}

void CorbelBars::DrawPlanDimensions(int anchorage)
{
    m_o.SetPenWidth(1);
    m_o.SetPenColor(kBlack);
    const double xn = m_XN - m_u * m_e0;
    m_o.DrawDimension(xn, m_PB + Below(2.5), xn - m_u * m_r.BarLength, m_PB + Below(2.5), m_tk,
                      DoubleToText(m_r.BarLength, 0), m_fh, -m_fh);
    // Type 4 counts its positions in BendCount, the others in the first layer's bars. The clamp
    // keeps the index valid for a count of zero, which gives a dimension of 0.
    const int last = std::clamp(anchorage == 4 ? m_r.BendCount - 1 : m_r.BarsInLayer[0] - 1, 0,
                                CKonsRes::kMaxLayers - 1);
    m_o.DrawDimension(m_XC - 2 * m_tk, PlanY(0), m_XC - 2 * m_tk, PlanY(last), m_tk,
                      DoubleToText(m_r.BarPos[last] - m_r.BarPos[0], 0), Across(-1.5 * m_fh), 0.5 * m_fh);
}

// The stirrups: the vertical ones stand from the first after the support
// node (NodeV from the column face) at their spacing; the horizontal ones lie
// from the first level down at their spacing, reaching back into the column.
void CorbelBars::DrawSecondary()
{
    if (m_r.Stirrups < 1)
        return;
    m_o.SetFont(m_fh, 0, 0, 0, 0, 0, "Arial");
    m_o.SetPenWidth(m_wS);
    m_o.SetPenColor(m_stirrupColor);
    // A model name with neither part leaves just the caption, which stands where DrawPrimary puts
    // its own, so the two would overprint in one drawing.
    const bool vertical = m_r.ModelName.Find("ver") >= 0;
    const bool horizontal = !vertical && m_r.ModelName.Find("hor") >= 0;
    if (vertical)
        DrawVerticalStirrups();
    else if (horizontal)
        DrawHorizontalStirrups();
    m_o.SetPenWidth(1);
    m_o.SetPenColor(kBlack);
    m_o.DrawTextAt(m_XC, m_PB + Below(6), "Sekundærarmering");
}

void CorbelBars::StirrupLabel(double x1, double y1, double x2, double y2)
{
    const int m = m_r.Stirrups;
    // Two legs make one hoop, and there is at least one per stirrup: five stirrups with four legs
    // of 10 mm read "10BØ10".
    const int k = std::max(m_r.StirrupLegs / 2, 1);
    m_o.DrawLine(x1, y1, x2, y2);
    m_o.DrawTextAt(x2 - m_fh, y2 + (m_bReport ? m_fh : -m_fh), IntToText(k * m) + "BØ" + IntToText(m_dS));
}

void CorbelBars::DrawVerticalStirrups()
{
    const int m = m_r.Stirrups;
    const double cover = m_r.CoverPrim;
    auto at = [&](int i) { return m_r.NodeV + i * m_r.SecSpacing; };
    // The depth of the offset line at u is where a stirrup ends, so the stirrups follow the
    // underside along the corbel.
    auto height = [&](double u) { return CorbelOffsetLineHeightAt(u, cover, m_k); };
    for (int i = 0; i < m; ++i)
        m_o.DrawLine(m_X + at(i) * m_u, Y(cover), m_X + at(i) * m_u, Y(height(at(i))));

    m_o.SetPenColor(kBlack);
    m_o.SetPenWidth(1);
    const double xf = m_X + at(0) * m_u, xl = m_X + at(m - 1) * m_u;
    // The leader runs at half the height of the last stirrup, so that it crosses the others, and
    // goes on past the first by the width of the group: stirrups from 60 to 160 end it at -40.
    const double ym = (Y(cover) + Y(height(at(m - 1)))) / 2;
    StirrupLabel(xl, ym, xf - (xl - xf), ym);
    const double zone = height(m_r.NodeV) - cover;
    m_o.DrawDimension(m_XN + 2 * m_tk, Y(cover), m_XN + 2 * m_tk, Y(cover) + m_s * zone, m_tk,
                      DoubleToText(zone, 0), Across(0.7 * m_fh), 0.2 * m_fh);

    m_o.SetPenWidth(m_wS);
    m_o.SetPenColor(m_stirrupColor);
    const int k = std::max(m_r.StirrupLegs / 2, 1);
    // Half the distance between the outermost legs' centers; twice this is the figure written at
    // the dimension below.
    const double W = (m_dP + m_dS + m_k.l2) / 2 + m_r.PlateEdgeGap;
    for (int p = 0; p < k; ++p) {
        PointArray xs, ys;
        for (int i = 0; i < m; ++i) {
            // The pairs divide the half width evenly: with two pairs and W = 150 the legs stand 75
            // and 150 to either side of the middle.
            const double offset = m_s * (p + 1) * W / k;
            xs[2 * i] = xs[2 * i + 1] = m_X + m_u * at(i);
            ys[2 * i] = m_PM - offset;
            ys[2 * i + 1] = m_PM + offset;
        }
        m_o.DrawBarDots(xs, ys, 2 * m, 1, Whole(std::max(m_dS * m_u, m_bReport ? 50.0 : 5.0)), kNavy, kNavy);
    }

    m_o.SetPenColor(kBlack);
    m_o.SetPenWidth(1);
    const double y = m_PB + Below(2);
    m_o.DrawDimension(m_X + m_u * m_r.NodeV, y, m_X + m_u * (m_r.NodeV + m_r.StirrupZone), y, m_tk,
                      DoubleToText(m_r.StirrupZone, 0), -m_fh, 0.3 * m_fh);
    m_o.DrawDimension(m_XN + 2 * m_tk, m_PM - m_s * W, m_XN + 2 * m_tk, m_PM + m_s * W, m_tk,
                      DoubleToText(2 * m_r.PlateEdgeGap + m_dP + m_dS + m_k.l2, 0), Across(0.7 * m_fh),
                      0.2 * m_fh);
}

void CorbelBars::DrawHorizontalStirrups()
{
    const int m = m_r.Stirrups;
    auto level = [&](int i) { return m_r.SecFirstLevel + i * m_r.SecSpacing; };
    // A stirrup ends at the sloped offset line or at the nose's cover, whichever comes first. With
    // l = 300 and cover 30, a distance of 320 is held at 270 and one of 200 stands.
    auto reach = [&](double d) { return std::min(Dist(d), m_k.l - m_r.CoverPrim2); };
    const double back = m_X - m_u * (m_k.ls - m_r.CoverSec + m_dS / 2.0);
    for (int i = 0; i < m; ++i)
        m_o.DrawLine(m_X + reach(level(i)) * m_u, Y(level(i)), back, Y(level(i)));

    m_o.SetPenColor(kBlack);
    m_o.SetPenWidth(1);
    const double xa = m_X + m_u * m_r.CoverPrim;
    const double yTop = m_yT - 0.25 * m_s * m_k.h;
    m_o.DrawLine(xa, Y(level(m - 1)), xa, yTop);
    StirrupLabel(xa, yTop, xa + std::max(0.3 * m_k.l, 50.0) * m_u, yTop);
    // Spaces between stirrups number one fewer than the stirrups: four at 60 span 180, a single
    // one 0.
    const double span = (m - 1) * m_r.SecSpacing;
    m_o.DrawDimension(m_XN + 2 * m_tk, Y(level(0)), m_XN + 2 * m_tk, Y(level(0)) + m_s * span, m_tk,
                      DoubleToText(span, 0), Across(0.7 * m_fh), 0.2 * m_fh);

    m_o.SetPenWidth(m_wS);
    m_o.SetPenColor(m_stirrupColor);
    const double bend = m_r.SecMinSpacing;
    const double xs = m_XC + m_u * (m_r.CoverSec + (m_dS + bend) / 2);
    // The straight part stops so that the corner, half a bend farther out, ends half a bar inside
    // the cover. With dS = 10, a bend of 40 and cover 30 it stops 55 from the nose and the corner
    // reaches 35.
    const double xe = m_XN - m_u * (m_r.CoverPrim2 + (m_dS + bend) / 2);
    const double R = m_u * bend / 2, ry = m_s * bend / 2;
    for (int j = 0; j < m_r.StirrupLegs / 2; ++j) {
        // The first hoop is the widest and the next ones lie SecSpacingB farther in on both sides:
        // l2 = 200, a gap of 30 and a spacing of 60 give half widths of 130 and 70. Their column
        // ends are left open.
        const double w = m_k.l2 / 2 + m_r.PlateEdgeGap - j * m_r.SecSpacingB;
        const double yNear = m_PM - m_s * w, yFar = m_PM + m_s * w;
        m_o.DrawLine(xs, yNear, xe, yNear);
        m_o.DrawLine(xs, yFar, xe, yFar);
        Arc(xe, yNear + ry, R, ry, xe + R, yNear + ry, xe, yNear);
        Arc(xe, yFar - ry, R, ry, xe, yFar, xe + R, yFar - ry);
        m_o.DrawLine(xe + R, yNear + ry, xe + R, yFar - ry);
    }

    m_o.SetPenColor(kBlack);
    m_o.SetPenWidth(1);
    // The stirrups' length from the column's back to the first one's end,
    // drawn toward the column whichever way the page's y runs.
    const double Ls = reach(level(0)) + m_k.ls - m_r.CoverSec;
    const double xn = m_XN - m_u * m_r.CoverPrim;
    const double y = m_PB + Below(2.5);
    m_o.DrawDimension(xn, y, xn - m_u * Ls, y, m_tk, DoubleToText(Ls, 0), m_fh, -m_fh);
    // The same half width as the outermost hoop's, so the dimension spans its two sides.
    const double half = m_k.l2 / 2 + m_r.PlateEdgeGap;
    m_o.DrawDimension(m_XN + 2 * m_tk, m_PM - m_s * half, m_XN + 2 * m_tk, m_PM + m_s * half, m_tk,
                      DoubleToText(2 * m_r.PlateEdgeGap + m_k.l2, 0), Across(0.7 * m_fh), 0.2 * m_fh);
}
