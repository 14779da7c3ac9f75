/*
 * Holds one straight segment of a control perimeter and does the geometry and drawing that the
 * list sums up or repeats. The end points are float fields, and from them UpdateLine derives the
 * line equation that Intersect and CutByOpening need, so a change of the ends must be followed by
 * it, as in Set and ResetState. The direction from the first end to the second carries meaning: it
 * orders the shadow rays of an opening and decides to which side the value diagram points. z grows
 * downwards, so angles and drawing use y = -z.
 */
#include "concrete/plates/CBGjenLinjeRec.h"

#include "concrete/plates/CBPlateUtsparing.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvTextPlaces.h"
#include "platform/base/GdiTypes.h"
#include "platform/base/CString.h"
#include "statics/model/StaticsFileVersions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CBGjenLinjeRec, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBGjenLinjeRec)

namespace {

// The first data version whose files hold the segments' fields.
constexpr int kVersionWithSegments = 604;
// Differences of x (or slopes) below this count as none.
constexpr double kTiny = 1e-19;
// A segment whose ends lie closer in z than this is horizontal, mm.
constexpr double kHorizontal = 1.0;

// Where p lies on the way from a to b.
int PlaceAlong(double p, double a, double b)
{
    // Works in either direction and counts both ends as on. From 300 to -300, a p of 400 lies
    // before and one of -400 beyond.
    if (b >= a)
        return p < a ? GL_BEFORE : (p > b ? GL_BEYOND : GL_ON);
    return p > a ? GL_BEFORE : (p < b ? GL_BEYOND : GL_ON);
}

// Compares magnitudes but returns the value with its sign: 150 and -180 give -180. On a tie the
// first one wins.
double Larger(double a, double b)
{
    return std::fabs(b) > std::fabs(a) ? b : a;
}

double Sign(double value)
{
    return value < 0.0 ? -1.0 : 1.0;
}

} // namespace

void CBGjenLinjeRec::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefineIntField(dx, m_side, GL_SIDE);
    DefineFloatField(dx, m_x1, GL_X1, {.format = "%.0f"});
    DefineFloatField(dx, m_z1, GL_Z1, {.format = "%.0f"});
    DefineFloatField(dx, m_x2, GL_X2, {.format = "%.0f"});
    DefineFloatField(dx, m_z2, GL_Z2, {.format = "%.0f"});
    DefineFloatField(dx, m_value5, GL_VALUE_5);
    DefineFloatField(dx, m_value6, GL_VALUE_6);
    DefineIntField(dx, m_flag, GL_FLAG);
}

void CBGjenLinjeRec::ResetState(bool loading)
{
    CQvElemData::ResetState(loading);
    // The line equation is not among the defined fields, so it has to be derived again whenever
    // the base class has reset the state.
    UpdateLine();
}

int CBGjenLinjeRec::GetFileFormatFlags(int& flags)
{
    // Passes on 603, the last data version without the segments' fields.
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithSegments - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvElemData::GetFileFormatFlags(f); });
}

bool CBGjenLinjeRec::IsFieldInFile(int fieldId) const
{
    // Before data version 604 no field of the record counts as present in the file, including
    // those of the base class.
    if (GetFileDataVersion() < kVersionWithSegments)
        return false;
    return CQvElemData::IsFieldInFile(fieldId);
}

void CBGjenLinjeRec::Set(int side, double x1, double z1, double x2, double z2)
{
    // The ends are rounded to float here, so a crossing computed in double is not kept exactly.
    // UpdateLine comes last, because it reads the stored ends.
    PutInt(side, GL_SIDE);
    PutFloat(static_cast<float>(x1), GL_X1);
    PutFloat(static_cast<float>(z1), GL_Z1);
    PutFloat(static_cast<float>(x2), GL_X2);
    PutFloat(static_cast<float>(z2), GL_Z2);
    UpdateLine();
}

void CBGjenLinjeRec::UpdateLine()
{
    const double dx = static_cast<double>(m_x2) - m_x1;
    m_vertical = std::fabs(dx) < kTiny;
    // A vertical segment has no slope, so m_m holds its x instead of the intercept, and m_vertical
    // must be tested before m_k or m_m is used. Otherwise z = m_k * x + m_m: the ends (100, 300)
    // and (300, 700) give a slope of 2 and an intercept of 100.
    if (m_vertical) {
        m_k = 0.0;
        m_m = m_x1;
        return;
    }
    m_k = (static_cast<double>(m_z2) - m_z1) / dx;
    m_m = m_z1 - m_k * m_x1;
}

// Measures.

double CBGjenLinjeRec::Length() const
{
    return std::hypot(static_cast<double>(m_x2) - m_x1, static_cast<double>(m_z2) - m_z1);
}

double CBGjenLinjeRec::DX() const
{
    return std::fabs(static_cast<double>(m_x2) - m_x1);
}

double CBGjenLinjeRec::DZ() const
{
    return std::fabs(static_cast<double>(m_z2) - m_z1);
}

double CBGjenLinjeRec::MinX() const
{
    return std::min(m_x1, m_x2);
}

double CBGjenLinjeRec::MaxX() const
{
    return std::max(m_x1, m_x2);
}

double CBGjenLinjeRec::MinZ() const
{
    return std::min(m_z1, m_z2);
}

double CBGjenLinjeRec::MaxZ() const
{
    return std::max(m_z1, m_z2);
}

double CBGjenLinjeRec::GetAngle() const
{
    const double dx = static_cast<double>(m_x2) - m_x1;
    const double dz = static_cast<double>(m_z2) - m_z1;
    if (dx == 0.0 && dz == 0.0)
        return 0.0;
    // dz is negated to give the angle as seen in the figure. A right side, running from bottom to
    // top, has 90 degrees, and a left side -90.
    return std::atan2(-dz, dx);
}

void CBGjenLinjeRec::FirstMoments(double& sx, double& sz) const
{
    const double length = Length();
    sx = length * (static_cast<double>(m_x1) + m_x2) / 2.0;
    sz = length * (static_cast<double>(m_z1) + m_z2) / 2.0;
}

void CBGjenLinjeRec::SecondMoments(double xc, double zc, double& jz, double& jx, double& jxz) const
{
    const double length = Length();
    const double x1 = m_x1;
    const double z1 = m_z1;
    const double x2 = m_x2;
    const double z2 = m_z2;
    const double xm = (x1 + x2) / 2.0;
    const double zm = (z1 + z2) / 2.0;
    // jz is the integral of (z - zc) squared along the segment, its own part plus the shift of its
    // middle. A vertical segment of 600 mm centred on zc gives 600 * 600 * 600 / 12 = 18,000,000.
    // jx does the same with x.
    jz = length * ((z1 - z2) * (z1 - z2) / 12.0 + (zm - zc) * (zm - zc));
    jx = length * ((x2 - x1) * (x2 - x1) / 12.0 + (xm - xc) * (xm - xc));
    // Simpson's rule over the ends and the middle, which is exact here because the product of two
    // linear functions is quadratic.
    jxz = length * ((z1 - zc) * (x1 - xc) + (x2 - xc) * (z2 - zc) + 4.0 * (xm - xc) * (zm - zc)) / 6.0;
}

double CBGjenLinjeRec::EndValueOfLinear(double v0, double a, double b) const
{
    return Larger(v0 + a * m_x1 + b * m_z1, v0 + a * m_x2 + b * m_z2);
}

double CBGjenLinjeRec::EndValueInset(double t, double v0, double a, double b) const
{
    // For a linear v the mean of the values at an end and at t inside it equals the mean over that
    // stretch.
    const auto value = [&](double x, double z) { return v0 + a * x + b * z; };
    const double x1 = m_x1;
    const double z1 = m_z1;
    const double x2 = m_x2;
    const double z2 = m_z2;
    double first = 0.0;
    double second = 0.0;
    // The step goes along x for a horizontal segment and along z for the others, a diagonal
    // included. From x = 300 to -300 with t = 100 the step is -100: the first mean takes x = 300
    // and 200, the second -300 and -200.
    if (std::fabs(z1 - z2) < kHorizontal) {
        const double step = t * Sign(x2 - x1);
        first = (value(x1, z1) + value(x1 + step, z1)) / 2.0;
        second = (value(x2, z2) + value(x2 - step, z2)) / 2.0;
    } else {
        const double step = t * Sign(z2 - z1);
        first = (value(x1, z1) + value(x1, z1 + step)) / 2.0;
        second = (value(x2, z2) + value(x2, z2 - step)) / 2.0;
    }
    return Larger(first, second);
}

// Crossings and cuts.

int CBGjenLinjeRec::Intersect(double xa, double za, double xb, double zb, double& x, double& z, int& position) const
{
    const bool lineVertical = std::fabs(xa - xb) < kTiny;
    const double k = lineVertical ? 0.0 : (zb - za) / (xb - xa);
    const double m = za - k * xa;
    // Parallel lines must be sorted out before the division by the difference of the slopes. x and
    // z are then left untouched, and lines that coincide count as parallel too.
    if ((m_vertical && lineVertical) || (!m_vertical && !lineVertical && std::fabs(k - m_k) < kTiny)) {
        position = GL_PARALLEL;
        return GL_PARALLEL;
    }
    if (m_vertical) {
        x = m_m;
        z = k * x + m;
    } else if (lineVertical) {
        x = xa;
        z = m_k * x + m_m;
    } else {
        x = (m - m_m) / (m_k - k);
        z = m_k * x + m_m;
    }
    // Two places are told: position is the crossing's place on the given line, the return value
    // its place on this segment. Each is measured along x, except on a vertical line, where x does
    // not change and z has to serve.
    position = lineVertical ? PlaceAlong(z, za, zb) : PlaceAlong(x, xa, xb);
    return m_vertical ? PlaceAlong(z, m_z1, m_z2) : PlaceAlong(x, m_x1, m_x2);
}

int CBGjenLinjeRec::CutByOpening(const CBPlateUtsparing& opening, double xL, double zL, double& nx1, double& nz1,
                                 double& nx2, double& nz2)
{
    double px1 = 0.0, pz1 = 0.0, px2 = 0.0, pz2 = 0.0;
    opening.GetShadow(px1, pz1, px2, pz2);

    // Ray 1: the shadow begins before the segment, on it, or after it.
    double cx1 = 0.0, cz1 = 0.0;
    int pos1 = 0;
    int r1 = Intersect(xL, zL, px1, pz1, cx1, cz1, pos1);
    // A ray that is parallel or points away from the segment cannot mark where the shadow begins,
    // so the shadow is taken to cover the first end. A crossing nearer or farther than the shadow
    // point counts alike: the rays act as half-lines from the load centre.
    if (r1 == GL_PARALLEL || pos1 == GL_BEFORE)
        r1 = GL_BEFORE;
    else if (r1 == GL_BEYOND)
        return GL_KEPT;

    // Ray 2: the shadow ends before the segment, on it, or beyond it.
    double cx2 = 0.0, cz2 = 0.0;
    int pos2 = 0;
    int r2 = Intersect(xL, zL, px2, pz2, cx2, cz2, pos2);
    if ((pos1 == GL_BEFORE && (pos2 == GL_BEFORE || pos2 == GL_PARALLEL)) ||
        (pos1 == GL_PARALLEL && pos2 == GL_BEFORE))
        return GL_KEPT; // both rays point away from the segment
    // The counterpart for the second ray: without a usable crossing, the shadow is taken to reach
    // past the second end.
    if (r2 == GL_PARALLEL || pos2 == GL_BEFORE)
        r2 = GL_BEYOND;
    else if (r2 == GL_BEFORE)
        return GL_KEPT;

    const double x1 = m_x1;
    const double z1 = m_z1;
    const double x2 = m_x2;
    const double z2 = m_z2;
    // The record itself is left unchanged; taking it out of the list is up to the caller.
    if (r1 == GL_BEFORE && r2 == GL_BEYOND)
        return GL_REMOVED;
    if (r1 == GL_BEFORE) {
        Set(m_side, cx2, cz2, x2, z2);
        return GL_SHORTENED;
    }
    if (r2 == GL_BEYOND) {
        Set(m_side, x1, z1, cx1, cz1);
        return GL_SHORTENED;
    }
    // The shadow lies inside the segment, which keeps the first part while the rest goes back to
    // the caller. For a side from (300, 300) to (300, -300), rays from the origin through (600,
    // 100) and (600, -100) cross it at z = 50 and -50. The first part then ends at z = 50 and the
    // rest runs from -50 to -300.
    nx1 = cx2;
    nz1 = cz2;
    nx2 = x2;
    nz2 = z2;
    Set(m_side, x1, z1, cx1, cz1);
    return GL_SPLIT;
}

// Drawing.

void CBGjenLinjeRec::Draw(CQvDrawing& drawing, double dx, double dz) const
{
    drawing.MoveTo(static_cast<float>(m_x1 + dx), static_cast<float>(-(m_z1 + dz)));
    drawing.LineTo(static_cast<float>(m_x2 + dx), static_cast<float>(-(m_z2 + dz)));
}

CBGjenLinjeRec::ValueDiagram CBGjenLinjeRec::GetValueDiagram(double scale, double v0, double a, double b,
                                                             bool negate) const
{
    ValueDiagram diagram{};
    diagram.v1 = v0 + a * m_x1 + b * m_z1;
    diagram.v2 = v0 + a * m_x2 + b * m_z2;
    if (negate) {
        diagram.v1 = -diagram.v1;
        diagram.v2 = -diagram.v2;
    }
    // A quarter turn from the running direction points away from the load for segments laid out by
    // the list. A right side has an angle of 90 degrees, so the direction is 0 and a positive
    // value is drawn to the right; negate turns it inwards.
    const double direction = GetAngle() - std::numbers::pi / 2.0;
    const double ux = std::cos(direction);
    const double uy = std::sin(direction);
    diagram.x1 = m_x1 + scale * diagram.v1 * ux;
    diagram.y1 = -m_z1 + scale * diagram.v1 * uy;
    diagram.x2 = m_x2 + scale * diagram.v2 * ux;
    diagram.y2 = -m_z2 + scale * diagram.v2 * uy;
    return diagram;
}

void CBGjenLinjeRec::DrawValues(CQvDrawing& drawing, double dx, double dz, double scale, double v0, double a,
                                double b, bool negate, CQvTextPlaces* places) const
{
    const ValueDiagram d = GetValueDiagram(scale, v0, a, b, negate);
    const double x1 = m_x1 + dx;
    const double y1 = -(m_z1 + dz);
    const double x2 = m_x2 + dx;
    const double y2 = -(m_z2 + dz);
    const double ox1 = d.x1 + dx;
    // The diagram is already in figure coordinates, where a shift of dz in z lowers y by dz.
    const double oy1 = d.y1 - dz;
    const double ox2 = d.x2 + dx;
    const double oy2 = d.y2 - dz;
    // The outline leaves out the segment itself, which Draw provides.
    drawing.MoveTo(static_cast<float>(x1), static_cast<float>(y1));
    drawing.LineTo(static_cast<float>(ox1), static_cast<float>(oy1));
    drawing.LineTo(static_cast<float>(ox2), static_cast<float>(oy2));
    drawing.LineTo(static_cast<float>(x2), static_cast<float>(y2));
    WriteValue(drawing, ox1, oy1, d.v1, places);
    WriteValue(drawing, ox2, oy2, d.v2, places);
}

void CBGjenLinjeRec::WriteValue(CQvDrawing& drawing, double x, double y, double value, CQvTextPlaces* places)
{
    CString text;
    text.Format("%.0f", value);
    if (!places) {
        drawing.TextOut(static_cast<float>(x), static_cast<float>(y), text);
        return;
    }
    // The end of one segment is the start of the next: its value stands
    // there once.
    if (!places->Remember(x, y, text))
        return;
    const CQvTextPlaces::Placement place = places->Place(
        drawing, x, y, text, {TA_LEFT | TA_TOP, TA_RIGHT | TA_TOP, TA_LEFT | TA_BOTTOM, TA_RIGHT | TA_BOTTOM});
    // The chosen alignment holds for this text only and is taken back right after it.
    drawing.PushTextAlign(place.align, TRUE);
    drawing.TextOut(static_cast<float>(place.x), static_cast<float>(place.y), text);
    drawing.PopTextAlign();
}
