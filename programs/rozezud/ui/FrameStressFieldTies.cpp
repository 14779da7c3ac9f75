// The ties and forces of a closing corner moment (sign cases 0 to 3).
#include "programs/rozezud/ui/CDrawObject.h"
#include "programs/rozezud/ui/FrameResultFields.h"
#include "programs/rozezud/ui/FrameStressField.h"

#include "programs/rozezud/model/CDiskDoc.h"

#include <algorithm>
#include <cmath>

using namespace FrameResult;

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 128, 0);
// One over the square root of two, to six decimals: a pair of components of this size gives a
// direction of length one at 45 degrees.
const double kDiagonal = 0.707107;

// Which stress points carry which element in each sign case: the x tie
// (a, a+1), the y tie (b, b+1), the start e of the y tie's line, the column
// section (d, d+1), which of the two node stresses of each side is shown,
// and the leaning of the two diagonal forces.
struct TieCase {
    int a, b, e, d;
    bool firstIsB, secondIsB;
    int deltaX, deltaY;
};

// The row is the result's SignCase, and the numbers index P. Row 0 has the x tie on points 12 and
// 13, the y tie on 4 and 5 and the column section on 17 and 18. Only in row 1 does e differ from
// b, so there the y tie's line starts at the height of point 8 instead of 4.
const TieCase kTieCases[4] = {
    {12, 4, 4, 17, false, false, +1, +1},
    {12, 4, 8, 21, false, true, -1, +1},
    {16, 8, 8, 21, true, false, +1, -1},
    {16, 8, 8, 25, true, true, -1, -1},
};


} // namespace

// Draws in two stages over the same transformed points: first the tie lines with their forces,
// then the section forces as arrows with their lever arms and the node stresses. Pen and brush
// colours carry over from one call to the next, so moving a step also changes its colour.
void FrameStressField::DrawStrutTieForces(const CRammeRes& r, double s, double x0, double y0)
{
    const double fh = TextHeight(s);
    Font(fh);
    // Keeps the index inside the four rows of kTieCases; for any other case nothing is drawn.
    if (r.SignCase < 0 || r.SignCase > 3)
        return;
    const TieCase& c = kTieCases[r.SignCase];
    const double sigma = Sigma();
    const double u = Clearance(r, s);
    // Widths are scaled by the absolute value and heights by s itself, so a negative s turns the
    // picture over in y but does not mirror it in x.
    const double as = std::fabs(s);
    const CArmOptions& options = m_doc.GetOptions();
    POINT P[kPoints];
    Transform(r, s, x0, y0, P);
    const int a = c.a, b = c.b, d = c.d;
    // Each tie is represented by the middle of its two points. These middles also fix where the
    // tension arrows and the lever arm dimensions below are placed.
    const double ymx = (P[a].y + P[a + 1].y) / 2.0;
    const double xmy = (P[b].x + P[b + 1].x) / 2.0;
    const double ym03 = (P[0].y + P[3].y) / 2.0;
    const double xmd = (P[d].x + P[d + 1].x) / 2.0;
    const double Yd = P[d].y;

    m_o.SetPenWidth(TiePen(options.PrimaryDiameter));
    m_o.SetPenColor(kBlue);
    m_o.DrawLine(P[a].x, P[a].y, P[a + 1].x, P[a + 1].y);
    m_o.DrawLine(P[a].x, ymx, P[0].x, ymx);
    m_o.DrawLine(P[b].x, P[b].y, P[b + 1].x, P[b + 1].y);
    m_o.DrawLine(xmy, P[c.e].y, xmy, Yd);
    m_o.DrawTextAt((P[a].x + xmy) / 2 - 2 * u, ymx - sigma * u, Force("Fsdx=", Fsdx(r)));
    m_o.DrawTextAt(xmy - 2 * u, (P[b].y + ymx) / 2, Force("Fsdy=", Fsdy(r)));
    // The diagonal tie from the beam's compression to the column section.
    const double m03x = (P[0].x + P[3].x) / 2.0;
    const double mdx = xmd, mdy = (P[d].y + P[d + 1].y) / 2.0;
    m_o.DrawLine(m03x, ym03, mdx, mdy);
    m_o.DrawTextAt((m03x + mdx) / 2, (ym03 + mdy) / 2 - 3 * sigma * u, Force("T45=", T45(r)));

    m_o.SetPenWidth(TiePen(options.SecondaryDiameter));
    // Tie points come in the model's own coordinates, so they need the scale and the origin here,
    // unlike P, which Transform has already filled.
    auto tie = [&](int k) {
        const POINT E = TiePoint(r, k);
        return std::pair<double, double>(x0 + as * E.x, y0 + s * E.y);
    };
    const auto [e0x, e0y] = tie(0);
    const auto [e1x, e1y] = tie(1);
    m_o.DrawLine(e0x, e0y, e1x, e1y);
    m_o.DrawTextAt((e0x + e1x) / 2 - u, (e0y + e1y) / 2, Force("Fsvx=", Fsvx(r)));
    const auto [e2x, e2y] = tie(2);
    const auto [e3x, e3y] = tie(3);
    m_o.DrawLine(e2x, e2y, e3x, e3y);
    m_o.DrawTextAt((e2x + e3x) / 2, (e2y + e3y) / 2 - sigma * u, Force("Fsvy=", Fsvy(r)));

    // The reference length for the arrows is at least 20, so a tiny drawing still gets a usable
    // one. With s = 0.1, a beam of 1000 and a column of 2000, the candidates are 20, 25 and 50,
    // and 50 is used.
    const double lref = std::max({20.0, 0.25 * as * BeamLength(r), 0.25 * s * ColumnLength(r)});
    const Forces f(r, lref);
    m_o.SetBrushColor(kRed);
    m_o.SetPenColor(kRed);
    // Without a positive largest force the drawing ends here: the ties stay, but arrows,
    // dimensions and node stresses are left out.
    if (f.Fmax <= 0)
        return;
    const double* F = f.F;
    const double* A = f.A;

    const double x = P[0].x;
    // The label is written only when ForceArrow answers true, as for each arrow below.
    if (ForceArrow(F[Forces::cx], A[Forces::cx], x, ym03, 1, 0, true))
        m_o.DrawTextAt(x + fh, ym03 - sigma * fh, Kilonewton("Fcx=", F[Forces::cx]));

    m_o.SetBrushColor(kBlue);
    m_o.SetPenColor(kBlack);
    // Puts both dimensions beyond the longer of the two horizontal arrows: with lengths 50 and 30
    // and u = 4 they stand 62 from the section.
    const double xz = x + std::max(A[Forces::cx], A[Forces::sx]) + 3 * u;
    m_o.DrawDimension(xz, ym03, xz, ym03 + s * zx(r) * 1000, u, Millimetres("zx=", zx(r)), 0.3 * sigma * fh,
                      0.5 * fh);
    m_o.DrawDimension(xz, ymx - s * zvx(r) * 1000, xz, ymx, u, Millimetres("zvx=", zvx(r)), 0.3 * sigma * fh,
                      0.5 * fh);
    m_o.SetPenColor(kBlue);
    if (ForceArrow(F[Forces::sx], A[Forces::sx], x, ymx, 1, 0, false))
        m_o.DrawTextAt(x + fh, ymx + sigma * fh / 2, Kilonewton("Fsx=", F[Forces::sx]));

    m_o.SetBrushColor(kRed);
    m_o.SetPenColor(kRed);
    if (ForceArrow(F[Forces::cy], A[Forces::cy], xmd, Yd, 0, sigma, true))
        m_o.DrawTextAt(xmd - 3 * fh, Yd + sigma * A[Forces::cy], Kilonewton("Fcy=", F[Forces::cy]));

    m_o.SetBrushColor(kBlue);
    m_o.SetPenColor(kBlack);
    // A negative arrow length counts as zero, so the dimension line keeps at least 3u from the
    // section.
    const double yz = Yd + sigma * (std::max(0.0, A[Forces::sy]) + 3 * u);
    m_o.DrawDimension(xmd, yz, xmd + as * zy(r) * 1000, yz, u, Millimetres("zy=", zy(r)), 0.3 * sigma * fh,
                      0.5 * fh);
    m_o.DrawDimension(xmy - as * zvy(r) * 1000, yz, xmy, yz, u, Millimetres("zvy=", zvy(r)), 0.3 * sigma * fh,
                      0.5 * fh);
    m_o.SetPenColor(kBlue);
    if (ForceArrow(F[Forces::sy], A[Forces::sy], xmy, Yd, 0, sigma, false))
        m_o.DrawTextAt(xmy - fh, Yd + sigma * A[Forces::sy], Kilonewton("Fsy=", F[Forces::sy]));

    m_o.SetBrushColor(kGreen);
    m_o.SetPenColor(kGreen);
    // The diagonal force acts at the far end of the zvy dimension, measured back from the y tie;
    // ydx below does the same with zvx from the x tie.
    const double xdy = xmy - as * zvy(r) * 1000;
    if (ForceArrow(F[Forces::dy], A[Forces::dy], xdy, Yd, kDiagonal * c.deltaX, kDiagonal * sigma, true))
        m_o.DrawTextAt(xdy - fh, Yd + kDiagonal * sigma * A[Forces::dy], Kilonewton("Fdy=", F[Forces::dy]));
    const double ydx = ymx - s * zvx(r) * 1000;
    if (ForceArrow(F[Forces::dx], A[Forces::dx], x, ydx, kDiagonal, kDiagonal * sigma * c.deltaY, true))
        m_o.DrawTextAt(x + fh / 2, ydx - sigma * fh, Kilonewton("Fdx=", F[Forces::dx]));

    // Picks one stress for each node by the sign case: case 2 shows 1b at point 9 and 2a at point
    // 16.
    const double first = c.firstIsB ? NodeStress1b(r) : NodeStress1a(r);
    const double second = c.secondIsB ? NodeStress2b(r) : NodeStress2a(r);
    m_o.DrawTextAt(P[b + 1].x - 4 * u, P[b + 1].y, Stress(first));
    m_o.DrawTextAt(P[a].x, P[a].y - 2 * sigma * u, Stress(second));
}
