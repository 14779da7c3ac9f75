// The loop and the detached member pieces of an opening corner moment
// (sign cases 4 to 6).
#include "programs/rozezud/ui/CDrawObject.h"
#include "programs/rozezud/ui/DeviceUnits.h"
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
const COLORREF kConcrete = RGB(192, 192, 192);
const double kDiagonal = 0.707107;

// The stress points of each sign case: the loop's first bar L1-L2, the end
// of its bend L3 and the end of its second bar L4; of the column piece the
// reference r whose y is moved onto the piece's edge and q that gives its
// length, the same of the beam piece in x; the regions drawn cut short
// (region 2 on the column, region 0 on the beam), and where the joint
// region 5 is drawn.
struct LoopCase {
    int L1, L2, L3, L4;
    int columnR, columnQ, beamR, beamQ;
    bool cutColumn, cutBeam;
    bool jointOnColumn, jointOnBeam;
};

const LoopCase& LoopCaseOf(int signCase)
{
    static const LoopCase cases[3] = {
        {29, 7, 4, 32, 21, 8, 20, 3, false, false, true, true},
        {29, 7, 8, 32, 14, 15, 20, 3, true, false, false, true},
        {29, 3, 4, 35, 10, 15, 18, 19, false, true, true, false},
    };
    return cases[std::clamp(signCase, 4, 6) - 4];
}


POINT At(double x, double y) { return DevicePoint(x, y); }

} // namespace

void FrameStressField::DrawLoopReinforcement(const CRammeRes& r, double s, double x0, double y0)
{
    Font(TextHeight(s));
    POINT P[kPoints];
    Transform(r, s, x0, y0, P);
    const LoopCase& c = LoopCaseOf(r.SignCase);
    const double sigma = Sigma();
    const double u = Clearance(r, s);
    const CArmOptions& options = m_doc.GetOptions();
    const POINT L1 = P[c.L1], L2 = P[c.L2], L3 = P[c.L3], L4 = P[c.L4];

    m_o.SetPenWidth(TiePen(options.PrimaryDiameter));
    m_o.SetPenColor(kBlue);
    m_o.DrawLine(L1.x, L1.y, L2.x, L2.y);
    // A quarter of the ellipse centred at (L2.x, L3.y) through L2 and L3.
    m_o.DrawArc(L3.x, L2.y, 2 * L2.x - L3.x, 2 * L3.y - L2.y, L2.x, L2.y, L3.x, L3.y);
    m_o.DrawLine(L3.x, L3.y, L4.x, L4.y);

    // The page draws the shear ties with the stirrups' pen; the screen keeps
    // the loop's.
    if (m_bReport)
        m_o.SetPenWidth(TiePen(options.SecondaryDiameter));
    const double y1415 = (P[14].y + P[15].y) / 2.0;
    const double x1415 = (P[14].x + P[15].x) / 2.0;
    m_o.DrawLine(x1415, y1415, L4.x, y1415);
    m_o.DrawTextAt((L4.x + x1415) / 2, y1415 - sigma * u, Force("Fsvy=", Fsvy(r)));
    const double x1617 = (P[16].x + P[17].x) / 2.0;
    const double y1617 = (P[16].y + P[17].y) / 2.0;
    m_o.DrawLine(x1617, y1617, x1617, P[29].y);
    m_o.DrawTextAt(x1617 - u, (y1617 + P[29].y) / 2, Force("Fsvx=", Fsvx(r)));

    m_o.SetPenWidth(1);
    m_o.SetPenColor(kBlack);
    m_o.DrawTextAt((P[4].x + P[7].x) / 2.0, (P[4].y + P[7].y) / 2.0, Stress(LoopNodeStressA(r)));
    m_o.DrawTextAt((P[5].x + P[6].x) / 2.0, (P[5].y + P[6].y) / 2.0, Stress(LoopNodeStressB(r)));
}

void FrameStressField::DrawMemberPiece(const CRammeRes& r, double s, double x0, double y0, const POINT J[6],
                                       int piece, int signCase)
{
    if ((piece != 1 && piece != 2) || RegionCount(r) < 1)
        return;
    const LoopCase& c = LoopCaseOf(signCase);
    const double sigma = Sigma();
    const double u = Clearance(r, s);
    const double as = std::fabs(s);
    m_o.SetBrushColor(kConcrete);
    const bool subsidiary = NsubX(r) > 0 || NsubY(r) > 0;
    const double gap =
        std::min(std::abs(J[4].x - J[5].x), std::abs(J[2].y - J[1].y)) + (subsidiary ? 4 * u : 0);

    POINT Q[kPoints];
    POINT box[4];
    double x0p = x0, y0p = y0, length = 0;
    if (piece == 1) {
        // The column part, gap beyond the column's end.
        const POINT R = StressPoint(r, c.columnR), q = StressPoint(r, c.columnQ);
        y0p = y0 + (J[5].y - J[0].y) + sigma * gap;
        length = s * (q.y - R.y);
        const double width = J[4].x - J[5].x;
        box[0] = At(x0, y0p);
        box[1] = At(x0 + width, y0p);
        box[2] = At(x0 + width, y0p + length);
        box[3] = At(x0, y0p + length);
        for (int k = 0; k < kPoints; ++k) {
            const POINT p = StressPoint(r, k);
            Q[k] = At(x0 + as * p.x, y0p + s * p.y - s * R.y);
        }
    } else {
        // The beam part, gap beyond the beam's end.
        const POINT R = StressPoint(r, c.beamR), q = StressPoint(r, c.beamQ);
        x0p = x0 + (J[1].x - J[0].x) + gap;
        length = as * (q.x - R.x);
        const double depth = J[2].y - J[1].y;
        box[0] = At(x0p, y0);
        box[1] = At(x0p + length, y0);
        box[2] = At(x0p + length, y0 + depth);
        box[3] = At(x0p, y0 + depth);
        for (int k = 0; k < kPoints; ++k) {
            const POINT p = StressPoint(r, k);
            Q[k] = At(x0p + as * p.x - as * R.x, y0 + s * p.y);
        }
    }
    m_o.DrawPolygon(box, 4);
    const double size = std::max(std::trunc(m_doc.GetModelHeight(0)), std::trunc(m_doc.GetModelWidth(0)));
    Font(size * m_doc.m_dTextScale * s * 0.05);

    auto shade = [&](const POINT corners[4], int region, double first) {
        m_o.DrawShadedQuad(corners, 33, first, RegionStressSecond(r, region));
    };
    auto middle = [&](int region) { return (RegionStressFirst(r, region) + RegionStressSecond(r, region)) / 2; };
    const int regions[3] = {piece == 1 ? 2 : 0, piece == 1 ? 3 : 4, piece == 1 ? 8 : 7};
    for (int region : regions) {
        if (piece == 1 && region == 2 && c.cutColumn) {
            // Only the part of the region beyond Q10's level: from the
            // point of the edge Q8-Q9 at that level.
            const POINT &Q8 = Q[8], &Q9 = Q[9], &Q10 = Q[10];
            const LONG xi = Q9.y != Q8.y
                                ? DeviceUnits(Q8.x + (Q10.y - Q8.y) * double(Q9.x - Q8.x) / (Q9.y - Q8.y))
                                : Q8.x;
            const POINT cut[4] = {{xi, Q10.y}, Q9, Q10, {xi, Q10.y}};
            shade(cut, 2, middle(2));
        } else if (piece == 2 && region == 0 && c.cutBeam) {
            // Only the part of the region on the beam piece, from the edge
            // Q2-Q3 at the piece's end: a triangle fanning from that point.
            const POINT &Q0 = Q[0], &Q1 = Q[1], &Q2 = Q[2], &Q3 = Q[3];
            const LONG yi = Q2.x != Q3.x ? DeviceUnits(Q1.y - ((Q2.y - Q3.y) - (Q1.x - Q0.x) *
                                                                                          double(Q2.y - Q3.y) /
                                                                                          (Q2.x - Q3.x)))
                                         : Q1.y;
            const POINT cut[4] = {{Q1.x, yi}, Q2, Q1, {Q1.x, yi}};
            shade(cut, 0, middle(0));
        } else {
            shade(&Q[4 * region], region, RegionStressFirst(r, region));
        }
    }
    if (piece == 1 && c.jointOnColumn) {
        const POINT joint[4] = {Q[10], Q[9], Q[13], {Q[13].x, Q[10].y}};
        shade(joint, 5, RegionStressFirst(r, 5));
    } else if (piece == 2 && c.jointOnBeam) {
        const POINT joint[4] = {Q[1], {Q[1].x, Q[18].y}, Q[18], Q[2]};
        shade(joint, 5, RegionStressFirst(r, 5));
    }

    // The primary tie at the bars' axis; both forms keep the screen's pen.
    const CArmOptions& options = m_doc.GetOptions();
    m_o.SetPenWidth(DeviceUnits(0.2 * options.PrimaryDiameter + 2));
    m_o.SetPenColor(kBlue);
    const double e = options.Cover + options.PrimaryDiameter / 2.0 + options.SecondaryDiameter;
    if (piece == 1) {
        const double x = std::trunc(x0) + as * e;
        m_o.DrawLine(x, std::trunc(y0p), x, std::trunc(y0p + length));
    } else {
        const double y = std::trunc(y0) + s * e;
        m_o.DrawLine(std::trunc(x0p), y, std::trunc(x0p + length), y);
    }
    m_o.SetPenWidth(1);
    m_o.SetPenColor(kBlack);
    DrawPieceForces(r, s, Q, piece);
}

void FrameStressField::DrawPieceForces(const CRammeRes& r, double s, const POINT Q[kPoints], int piece)
{
    const double fh = TextHeight(s);
    Font(fh);
    const double sigma = Sigma();
    const double u = Clearance(r, s);
    const double as = std::fabs(s);
    const double lref = std::max({20.0, 0.2 * as * BeamLength(r), 0.2 * s * ColumnLength(r)});
    const Forces f(r, lref);
    const double* F = f.F;
    const double* A = f.A;
    m_o.SetBrushColor(kRed);
    m_o.SetPenColor(kRed);
    if (f.Fmax <= 0) {
        m_o.SetPenColor(kBlack);
        return;
    }
    const int signCase = r.SignCase;
    if (piece == 2) {
        // The section face is the piece's left end; the forces point to -x.
        const double x = Q[1].x;
        const double yc = (Q[17].y + Q[18].y) / 2.0;
        if (ForceArrow(F[Forces::cx], A[Forces::cx], x, yc, -1, 0, true))
            m_o.DrawTextAt(std::min(x, x - A[Forces::cx]) - fh, yc + sigma * fh, Kilonewton("Fcx=", F[Forces::cx]));
        m_o.SetBrushColor(kBlue);
        m_o.SetPenColor(kBlack);
        const double xd = std::min(x - A[Forces::cx], x - A[Forces::sx]) - 2 * u;
        m_o.DrawDimension(xd, yc, xd, yc - s * zx(r) * 1000, u, Millimetres("zx=", zx(r)), 0.3 * fh, -0.5 * fh);
        const double yz = signCase == 6 ? Q[3].y : Q[0].y;
        m_o.DrawDimension(xd, yz + s * zvx(r) * 1000, xd, yz, u, Millimetres("zvx=", zvx(r)), 0.3 * fh, 0.5 * fh);
        m_o.SetPenColor(kBlue);
        const double ys = Q[29].y;
        if (ForceArrow(F[Forces::sx], A[Forces::sx], x, ys, -1, 0, false))
            m_o.DrawTextAt(std::min(x, x - A[Forces::sx]) - fh, ys - sigma * fh, Kilonewton("Fsx=", F[Forces::sx]));
        m_o.SetBrushColor(kGreen);
        m_o.SetPenColor(kGreen);
        const double yd = Q[0].y + s * zvx(r) * 1000;
        const double delta = signCase == 6 ? -1 : 1;
        if (ForceArrow(F[Forces::dx], A[Forces::dx], x, yd, -kDiagonal, kDiagonal * sigma * delta, true))
            m_o.DrawTextAt(x + fh / 2, yd - sigma * fh, Kilonewton("Fdx=", F[Forces::dx]));
    } else if (piece == 1) {
        // The section face is the piece's top; the forces point away from it.
        const double y = Q[10].y;
        const double xc = (Q[13].x + Q[14].x) / 2.0;
        if (ForceArrow(F[Forces::cy], A[Forces::cy], xc, y, 0, -sigma, true))
            m_o.DrawTextAt(xc + fh, y - sigma * A[Forces::cy], Kilonewton("Fcy=", F[Forces::cy]));
        m_o.SetBrushColor(kBlue);
        m_o.SetPenColor(kBlack);
        const double yd = y - sigma * (std::max(0.0, A[Forces::sy]) + 2 * u);
        m_o.DrawDimension(xc, yd, xc - as * zy(r) * 1000, yd, u, Millimetres("zy=", zy(r)), sigma * fh, -fh);
        const double xv = Q[8].x + as * zvy(r) * 1000;
        m_o.DrawDimension(xv, yd, Q[8].x, yd, u, Millimetres("zvy=", zvy(r)), sigma * fh, -fh);
        m_o.SetPenColor(kBlue);
        if (ForceArrow(F[Forces::sy], A[Forces::sy], Q[8].x, y, 0, -sigma, false))
            m_o.DrawTextAt(Q[8].x - 6 * fh, y - sigma * A[Forces::sy], Kilonewton("Fsy=", F[Forces::sy]));
        m_o.SetBrushColor(kGreen);
        m_o.SetPenColor(kGreen);
        const double delta = signCase == 5 ? -1 : 1;
        if (ForceArrow(F[Forces::dy], A[Forces::dy], xv, y, kDiagonal * delta, -kDiagonal * sigma, true))
            m_o.DrawTextAt(xv - fh, y - kDiagonal * sigma * A[Forces::dy], Kilonewton("Fdy=", F[Forces::dy]));
    }
    m_o.SetPenColor(kBlack);
}
