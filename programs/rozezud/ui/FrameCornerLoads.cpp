/*
 * Draws the forces and moments of a frame corner as blue arrows with labels, placed on outline
 * points the caller has already computed. Both entry points derive three anchors from those
 * points, find the largest force, and hand scale and forces to one LoadSymbols object. That object
 * fixes arrow lengths and the moment symbol's size once, so the symbols at the three anchors
 * match. The entry points then decide only direction, label and whether a symbol appears. The
 * point order must be that of the L or T outline, starting at the top left corner.
 */
#include "programs/rozezud/ui/FrameCornerLoads.h"
#include "programs/rozezud/ui/CDrawObject.h"

#include "programs/rozezud/model/CRammeDoc.h"

#include <algorithm>
#include <cmath>

namespace {

// Forces and moments at or below this magnitude count as zero and get no arrow.
constexpr double kZero = 0.00001;

// Zero yields -1, so callers first make sure the force is not zero.
double Sign(double v) { return v > 0 ? 1 : -1; }

// A force under 40 % of the largest one is drawn as 40 % of it.
double AtLeastFortyPercent(double force, double largest)
{
    // The raised value keeps its sign: with a largest force of 100, -20 becomes -40. Values within
    // kZero of zero pass unchanged, so an absent force does not gain an arrow.
    if (force > kZero && force < 0.4 * largest)
        return 0.4 * largest;
    if (force < -kZero && force > -0.4 * largest)
        return -0.4 * largest;
    return force;
}

struct Anchor {
    double x, y;
};

// What the load routines share: the scale of the arrows and the symbols.
class LoadSymbols {
public:
    // The form is kept by reference and must outlive this object. Font, brush and pen are set
    // here, so the symbols rely on no other drawing changing them in between.
    LoadSymbols(CDrawObject& o, const CRammeDoc& d, double s, const FrameLoadForm& form, double Fmax)
        : m_o(o), m_form(form), m_fh(form.fh), m_Fmax(Fmax)
    {
        const double a = std::fabs(s);
        // The longest reach never falls below 20 units, which keeps arrows readable on small
        // sections.
        const double Lmax = std::max({20.0, form.k * a * d.hx, form.k * a * d.hy});
        m_R = std::max(0.3 * a * d.hx, 0.2 * a * d.hy);
        // Guards the divisions below; without any force all lengths stay 0. Forces 100 and -20
        // with Lmax = 50 give reaches of 50 and 20.
        if (Fmax > 0) {
            m_N = AtLeastFortyPercent(d.N1, Fmax);
            m_V = AtLeastFortyPercent(d.V1, Fmax);
            m_n = std::fabs(m_N) / Fmax * Lmax;
            m_v = std::fabs(m_V) / Fmax * Lmax;
        }
        o.SetFont(m_fh, 0, 0, 0, 0, 0, "Arial");
        o.SetBrushColor(RGB(0, 0, 255));
        o.SetPenColor(RGB(0, 0, 255));
    }

    void Arrow(double x1, double y1, double x2, double y2, LPCTSTR kind)
    {
        m_o.DrawFrameLoadArrow(x1, y1, x2, y2, kind, m_form.report);
    }
    void Text(double x, double y, LPCTSTR text) { m_o.DrawTextAt(x, y, text); }
    // A horizontal force arrow through the anchor's x at the height y, labelled at its left end.
    void NArrow(double x, double y, double from, LPCTSTR label)
    {
        // The length is a reach to either side of x, so the arrow spans twice m_n. A from of 1
        // starts it on the right, -1 on the left.
        Arrow(x + from * m_n, y, x - from * m_n, y, "force");
        Text(x - m_n + 0.2 * m_fh, y, label);
    }
    // A vertical force arrow through the anchor, labelled above it.
    void VArrow(const Anchor& p, double from, LPCTSTR label)
    {
        Arrow(p.x, p.y + from * m_v, p.x, p.y - from * m_v, "force");
        Text(p.x + 0.2 * m_fh, p.y - m_v - 0.7 * m_fh, label);
    }
    // The moment symbol over the square about the anchor: clockwise from the
    // top-left corner, or from the bottom-right one.
    void Moment(const Anchor& p, LPCTSTR kind, bool fromTopLeft)
    {
        // A negative R swaps the two corners handed over while the square itself stays the same.
        const double R = fromTopLeft ? m_R : -m_R;
        Arrow(p.x - R, p.y - R, p.x + R, p.y + R, kind);
    }
    void MomentLabel(const Anchor& p, LPCTSTR label) { Text(p.x + 0.2 * m_fh, p.y - 0.7 * m_fh, label); }

    bool HasN() const { return m_Fmax > 0 && std::fabs(m_N) > kZero; }
    bool HasV() const { return m_Fmax > 0 && std::fabs(m_V) > kZero; }
    double N() const { return m_N; }
    double V() const { return m_V; }

private:
    CDrawObject& m_o;
    const FrameLoadForm& m_form;
    int m_fh;
    double m_Fmax;
    double m_R = 0;
    double m_N = 0, m_V = 0, m_n = 0, m_v = 0;
};

bool TooSmall(const CRammeDoc& d) { return d.hy < 0.2 || d.hx < 0.2 || d.b < 0.2; }

} // namespace

void DrawFrameLoadsL(CDrawObject& o, const CRammeDoc& d, double s, const POINT* P, int count,
                     const FrameLoadForm& form)
{
    if (TooSmall(d) || count < 6)
        return;
    // Free-end symbols stand a tenth of the beam's drawn length beyond the outline.
    const double e = 0.1 * (P[1].x - P[0].x);
    const Anchor C{(P[0].x + P[3].x) / 2.0, (P[0].y + P[3].y) / 2.0};
    const Anchor B{P[1].x + e, (P[1].y + P[2].y) / 2.0};
    const Anchor K{(P[4].x + P[5].x) / 2.0, P[5].y + e};
    const double Fmax = std::max(std::fabs(d.N1), std::fabs(d.V1));
    LoadSymbols loads(o, d, s, form, Fmax);
    if (loads.HasN()) {
        const double rho = Sign(loads.N());
        loads.NArrow(C.x, C.y, rho, "N1");
        // The beam-end arrow opposes the one at the joint, and it takes the joint's height so that
        // both lie on one axis.
        loads.NArrow(B.x, C.y, -rho, "N(x)");
        loads.NArrow(K.x, K.y, rho, "N(y)");
    }
    if (loads.HasV()) {
        // A closing moment turns the shear arrows the other way round.
        const double sigma = d.M1 >= 0 ? Sign(loads.V()) : -Sign(loads.V());
        loads.VArrow(C, -sigma, "V1");
        loads.VArrow(B, sigma, "V(x)");
        loads.VArrow(K, -sigma, "V(y)");
    }
    if (d.M1 != 0) {
        // A tiny but nonzero moment still gets its labels, only without the turning arrow.
        const bool symbol = std::fabs(d.M1) > kZero;
        const bool positive = d.M1 > 0;
        const struct {
            Anchor at;
            bool minusOnPositive;
            LPCTSTR label;
        } moments[] = {{C, true, "M1"}, {B, false, "M(x)"}, {K, true, "M(y)"}};
        for (const auto& m : moments) {
            if (symbol) {
                // A positive M1 gives "-T" at the joint and the column end and "T" at the beam
                // end; a negative one swaps all three.
                const bool minus = m.minusOnPositive == positive;
                loads.Moment(m.at, minus ? "-T" : "T", minus);
            }
            loads.MomentLabel(m.at, m.label);
        }
    }
    o.SetPenColor(RGB(0, 0, 0));
}

void DrawFrameLoadsT(CDrawObject& o, const CRammeDoc& d, double s, const POINT* P, int count,
                     const FrameLoadForm& form)
{
    if (TooSmall(d) || count < 8)
        return;
    const double e = 0.1 * (P[1].x - P[0].x);
    const Anchor A{P[0].x - e, (P[0].y + P[7].y) / 2.0};
    const Anchor B{P[1].x + e, (P[1].y + P[2].y) / 2.0};
    const Anchor K{(P[4].x + P[5].x) / 2.0, P[5].y + e};
    // The second set's forces enter the maximum although the arrows are sized from the first: N1 =
    // 30 beside N1s = 100 is raised to 40 and drawn at 40 % of the full reach.
    const double Fmax = std::max({std::fabs(d.N1), std::fabs(d.V1), std::fabs(d.N1s), std::fabs(d.V1s)});
    LoadSymbols loads(o, d, s, form, Fmax);
    if (!(Fmax > 0))
        return;
    // The right beam end shows the second load set's forces only where they
    // are not zero, with the length and sense of the first set.
    if (loads.HasN()) {
        const double rho = Sign(loads.N());
        loads.NArrow(A.x, A.y, -rho, "N1");
        if (std::fabs(d.N1s) > kZero)
            loads.NArrow(B.x, A.y, rho, "N(x)");
        loads.NArrow(K.x, K.y, -rho, "N(y)");
    }
    if (loads.HasV()) {
        const double tau = Sign(loads.V());
        loads.VArrow(A, -tau, "V1");
        if (std::fabs(d.V1s) > kZero)
            loads.VArrow(B, tau, "V(x)");
        loads.VArrow(K, -tau, "V(y)");
    }
    // The column end takes the first set's moment. Here the sign picks only the corner order,
    // while the kind stays "T", and the labels appear even for a zero moment.
    const struct {
        Anchor at;
        double moment;
        LPCTSTR label;
    } moments[] = {{A, d.M1, "M1"}, {B, d.M1s, "M(x)"}, {K, d.M1, "M(y)"}};
    for (const auto& m : moments) {
        if (std::fabs(m.moment) > kZero)
            loads.Moment(m.at, "T", m.moment > 0);
        loads.MomentLabel(m.at, m.label);
    }
    o.SetPenColor(RGB(0, 0, 0));
}
