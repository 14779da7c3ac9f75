/*
 * Draws a frame corner's stress field through a borrowed drawing object, the screen and the page
 * differing only in the sign of s and the report flag. DrawPlot checks the document and derives
 * the scale, then DrawPicture runs the steps in painting order: grey outline, shaded regions on
 * top of it, legend, and the loop with its pieces for an opening moment. The outline step must
 * come first, because the corners J it fills place the legend and the detached pieces. Pen, brush
 * and font are state of the drawing object that carries over from one step to the next, so a step
 * sets what it depends on.
 */
#include "programs/rozezud/ui/FrameStressField.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/CDrawObject.h"
#include "programs/rozezud/ui/FrameResultFields.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"

#include <algorithm>
#include <cmath>

using namespace FrameResult;

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kConcrete = RGB(192, 192, 192);

// Splits the sign cases in two: 4 to 6 lead to the bend node, the loop and the pieces, while other
// values lead to the ties and section forces.
bool IsOpeningMoment(int signCase) { return signCase >= 4 && signCase <= 6; }

// Each region's first point: the points of the regions before it.
int FirstPointOf(const CRammeRes& r, int region)
{
    // A running sum rather than 4 * region, so the counts stored in the result decide: with counts
    // 4, 4, 4 region 2 starts at point 8, and region 0 starts at 0.
    int first = 0;
    for (int j = 0; j < region; ++j)
        first += RegionPointCount(r, j);
    return first;
}

} // namespace

FrameStressField::FrameStressField(CDrawObject& object, const CDiskDoc& doc, bool report)
    : m_o(object), m_doc(doc), m_bReport(report)
{
}

// DrawPicture dereferences both the input and the result, so this test has to hold before it is
// called. The 0.2 limits match those in DrawStressOutline, and HasJoint also rejects a null
// result.
bool FrameStressField::HasPicture(const CDiskDoc& doc)
{
    const CRammeDoc* input = doc.GetRammeDoc();
    const CRammeRes* result = doc.GetRammeRes();
    return doc.m_nElementType == ELEMENT_FRAME_CORNER && input && input->hy >= 0.2 && input->hx >= 0.2 &&
           input->b >= 0.2 && HasJoint(result);
}

void FrameStressField::DrawPlot(CDrawObject& object, const CDiskDoc& doc)
{
    // The pen is set before the test, so the drawing object is left with it even when there is no
    // picture.
    object.SetPenColor(kBlack);
    object.SetPenWidth(1);
    object.SetPenStyle(0);
    if (!HasPicture(doc))
        return;
    FrameStressField field(object, doc, false);
    field.DrawPicture(800 / field.ModelSize(), 400, 300);
}

void FrameStressField::DrawPicture(double s, double x0, double y0)
{
    const CRammeDoc& input = *m_doc.GetRammeDoc();
    const CRammeRes& result = *m_doc.GetRammeRes();
    int count = 0;
    // Zeroed because DrawStressOutline can return early on the screen without writing the corners,
    // which are read below.
    POINT J[6] = {};
    DrawStressOutline(input, result, s, x0, y0, count, J);
    DrawStressRegions(result, s, x0, y0);
    // The legend stands below the column, as long as 1.3 times the column
    // part beyond the beam.
    const double column = J[4].y - J[2].y;
    // The column length keeps the sign of s, so the legend continues away from the beam on both
    // forms without Sigma. With J[2].y = 400 and J[4].y = 500 it starts at 600 and is 130 long.
    // The factor 1e-6 turns N/m2 into MPa.
    m_o.DrawColorLegend(J[2].x, J[4].y + column, 1.3 * column, StressMin(result) * 1e-6, StressMax(result) * 1e-6,
                        m_bReport);
    // A closing moment needs nothing more here, as DrawStressRegions has already drawn its ties
    // and forces.
    if (IsOpeningMoment(result.SignCase)) {
        DrawLoopReinforcement(result, s, x0, y0);
        DrawMemberPiece(result, s, x0, y0, J, 1, result.SignCase);
        DrawMemberPiece(result, s, x0, y0, J, 2, result.SignCase);
    }
}

double FrameStressField::ModelSize() const
{
    return std::max(m_doc.GetModelHeight(0), m_doc.GetModelWidth(0));
}

int FrameStressField::TextHeight(double s) const
{
    // Uses the magnitude of s, so the height is positive on the page too: an extent of 1000 mm,
    // text scale 1 and s = -0.8 give 20.
    const double size = std::max(std::trunc(m_doc.GetModelHeight(0)), std::trunc(m_doc.GetModelWidth(0)));
    return DeviceUnits(size * m_doc.m_dTextScale * std::fabs(s) * 0.025);
}

double FrameStressField::Clearance(const CRammeRes& result, double s)
{
    // Four percent of the drawn beam length, never signed by s; a 500 mm beam at |s| = 0.8 gives
    // 16. Vertical offsets built from it need Sigma to point the right way.
    return 0.04 * std::fabs(s) * BeamLength(result);
}

void FrameStressField::Font(double height)
{
    m_o.SetFont(DeviceUnits(height), 0, 0, 0, 0, 0, "Arial");
}

void FrameStressField::Transform(const CRammeRes& result, double s, double x0, double y0, POINT P[kPoints]) const
{
    // Converts the whole array, not just the points in use, so callers can index it by fixed point
    // numbers. An index beyond the stored points comes back from StressPoint as (0, 0) and lands
    // on the outer corner.
    for (int k = 0; k < kPoints; ++k) {
        const POINT p = StressPoint(result, k);
        P[k] = POINT{DeviceUnits(x0 + std::fabs(s) * p.x), DeviceUnits(y0 + s * p.y)};
    }
}

int FrameStressField::TiePen(int diameter) const
{
    // A 20 mm bar gives 2 * 20 + 18 = 58 on the page and 0.2 * 20 + 2 = 6 on the screen.
    return m_bReport ? DeviceUnits(2.0 * diameter + 18) : DeviceUnits(0.2 * diameter + 2);
}

void FrameStressField::Arrow(double x1, double y1, double x2, double y2)
{
    if (m_bReport)
        m_o.DrawLoadArrow(x1, y1, x2, y2, "force");
    else
        m_o.DrawFrameLoadArrow(x1, y1, x2, y2, "force");
}

void FrameStressField::DrawStressOutline(const CRammeDoc& input, const CRammeRes& result, double s, double x0,
                                         double y0, int& count, POINT J[6], bool dimensions)
{
    const double beam = std::fabs(s) * BeamLength(result);
    const double column = s * ColumnLength(result);
    const bool degenerate = beam == 0 || column == 0;
    // Only the screen stops here; the page goes on, fills the corners and draws the polygon even
    // for a degenerate joint, but leaves out its dimensions.
    if (!m_bReport && (degenerate || input.hy < 0.2 || input.hx < 0.2 || input.b < 0.2))
        return;
    // Signed on purpose: on the page a negative height asks for the
    // character height.
    const double size = std::max(std::trunc(m_doc.GetModelHeight(0)), std::trunc(m_doc.GetModelWidth(0)));
    const int fo = DeviceUnits(size * m_doc.m_dTextScale * s * 0.025);
    Font(fo);
    auto at = [](double x, double y) { return DevicePoint(x, y); };
    // The corners run from the outer corner along the beam's top, down its end, back to the inner
    // corner J[3] and down the column. Later corners reuse converted coordinates of earlier ones,
    // so the edges stay exactly horizontal and vertical. The beam's depth hx is measured along y
    // and the column's width hy along x.
    J[0] = at(x0, y0);
    J[1] = at(x0 + beam, y0);
    J[2] = at(J[1].x, y0 + s * input.hx);
    J[3] = at(x0 + std::fabs(s) * input.hy, J[2].y);
    J[4] = at(J[3].x, y0 + column);
    J[5] = at(x0, J[4].y);
    count = 6;
    m_o.SetBrushColor(kConcrete);
    m_o.DrawPolygon(J, 6);
    if (!dimensions || degenerate)
        return;
    const double u = Clearance(result, s);
    // Sigma keeps this dimension above the beam on both forms; the column's dimension below needs
    // none, because x runs to the right on both.
    const double y = J[0].y - 3 * Sigma() * u;
    m_o.DrawDimension(J[0].x, y, J[0].x + beam, y, u, DoubleToText(BeamLength(result), 0), -fo, 0.5 * fo);
    const double x = J[0].x - 3 * u;
    m_o.DrawDimension(x, J[0].y, x, J[0].y + column, u, DoubleToText(ColumnLength(result), 0), -1.5 * fo, 0.5 * fo);
}

void FrameStressField::DrawStressRegions(const CRammeRes& result, double s, double x0, double y0)
{
    const int regions = std::min(RegionCount(result), static_cast<int>(CItres::kPolygons));
    if (regions < 1)
        return;
    const double size = std::max(std::trunc(m_doc.GetModelHeight(0)), std::trunc(m_doc.GetModelWidth(0)));
    Font(size * m_doc.m_dTextScale * s * 0.005);
    POINT P[kPoints];
    Transform(result, s, x0, y0, P);
    for (int j = 0; j < regions; ++j) {
        const int first = FirstPointOf(result, j);
        // A quad reads four consecutive points, so the last usable start is kPoints - 4 = 96; a
        // region starting later ends the loop instead of reading past P.
        if (first < 0 || first + 3 >= kPoints)
            break;
        m_o.DrawShadedQuad(&P[first], 33, RegionStressFirst(result, j), RegionStressSecond(result, j));
    }
    if (IsOpeningMoment(result.SignCase))
        DrawBendNode(result, s, x0, y0);
    else
        DrawStrutTieForces(result, s, x0, y0);
}

void FrameStressField::DrawBendNode(const CRammeRes& result, double s, double x0, double y0)
{
    if (RegionCount(result) < 1)
        return;
    POINT P[kPoints];
    Transform(result, s, x0, y0, P);
    // The end of the bend (A) and the inner corner of the loop (C).
    POINT A = P[7], C = P[4];
    // Case 4 keeps the points set above; cases 5 and 6 each exchange one of them, matching the
    // bend points that LoopCaseOf uses for the same case.
    if (result.SignCase == 6) {
        A = P[3];
        C = P[4];
    } else if (result.SignCase == 5) {
        A = P[7];
        C = P[8];
    }
    m_o.SetBrushColor(CDrawObject::StressColor(RegionStressFirst(result, 1)));
    m_o.SetPenColor(kBlack);
    const double dx = A.x - C.x;
    const double dy = A.y - C.y;
    // The distance from A to C is taken as the chord of a quarter circle, which is r times the
    // square root of 2. For dx = dy = 20 the chord is 28.28 and r is 20.
    const double r = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0);
    // The circular segment between the chord from C to the top of the
    // quarter circle about (C.x + r, C.y) and that quarter circle.
    POINT segment[12];
    segment[0] = C;
    for (int i = 0; i <= 10; ++i) {
        // The step is a twentieth of pi, so i = 10 reaches the quarter turn at (C.x + r, C.y -
        // Sigma() * r). At i = 0 the point equals C again, which is harmless to the polygon; its
        // closing edge is the chord.
        const double phi = i * 0.15707963270000003;
        segment[i + 1] = POINT{C.x + CDrawObject::RoundToNearest((1 - std::cos(phi)) * r),
                               DeviceUnits(C.y - Sigma() * CDrawObject::RoundToNearest(std::sin(phi) * r))};
    }
    m_o.DrawPolygon(segment, 12);
}

FrameStressField::Forces::Forces(const CRammeRes& r, double lref)
{
    // The order must match the enum in Forces, since F and A are indexed by it.
    const double fields[6] = {Fcx(r), Fsx(r), Fcy(r), Fsy(r), Fdx(r), Fdy(r)};
    for (int i = 0; i < 6; ++i) {
        F[i] = fields[i] * 0.001;
        Fmax = std::max(Fmax, std::fabs(F[i]));
    }
    // Needs a second pass because the threshold depends on the final Fmax. With a largest force of
    // 100 kN, a force of 10 gets an arrow of 0.4 * lref and one of -10 gets -0.4 * lref, while F
    // keeps the true value for the label. Forces within 0.00001 of zero are not raised, and if
    // Fmax is 0 the lengths are 0 instead of a division by zero.
    for (int i = 0; i < 6; ++i) {
        double raised = F[i];
        if (F[i] > 0.00001 && F[i] < 0.4 * Fmax)
            raised = 0.4 * Fmax;
        else if (F[i] < -0.00001 && F[i] > -0.4 * Fmax)
            raised = -0.4 * Fmax;
        A[i] = Fmax > 0 ? raised / Fmax * lref : 0;
    }
}

bool FrameStressField::ForceArrow(double F, double A, double ax, double ay, double dx, double dy, bool compression)
{
    // Tests the true force, not the arrow length; the false result lets the caller leave out the
    // label as well.
    if (F == 0)
        return false;
    const double fx = ax + A * dx;
    const double fy = ay + A * dy;
    // A compression force points at its anchor, a tie away from it; the
    // sign of A turns both.
    if ((A > 0) == compression)
        Arrow(fx, fy, ax, ay);
    else
        Arrow(ax, ay, fx, fy);
    return true;
}

CString FrameStressField::Force(LPCTSTR name, double newton)
{
    return CString(name) + DoubleToText(newton * 0.001, 1);
}

// Expects kN, as held in Forces::F, whereas Force above takes the newtons of the result; swapping
// them would put the label off by a factor of 1000.
CString FrameStressField::Kilonewton(LPCTSTR name, double kN) { return CString(name) + DoubleToText(kN, 1) + "kN"; }

CString FrameStressField::Stress(double pascal) { return "Sc=" + DoubleToText(pascal * 1e-6, 1); }

CString FrameStressField::Millimetres(LPCTSTR name, double metres)
{
    return CString(name) + DoubleToText(metres * 1000, 0);
}
