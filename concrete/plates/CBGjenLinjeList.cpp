/*
 * Builds the segments of a control perimeter round a load area and works out how a load's shear
 * spreads along them. Build lays the segments out from the plate's load area and edges,
 * CutByOpenings shortens, splits or drops them, ComputeProperties sums the centroid and second
 * moments of what is left, and ComputeShearDistribution turns these into v0, a and b. The steps
 * must run in that order, since a cut refreshes neither the moments nor the distribution. The side
 * forces read the present distribution, while the diagrams and the file use the copy that
 * KeepGoverningDistribution puts in m_governing.
 */
#include "concrete/plates/CBGjenLinjeList.h"

#include "concrete/plates/CBGjenLinjeRec.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "concrete/plates/PlateStrings.h"
#include "platform/base/CArchive.h"
#include "statics/model/StaticsFileVersions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// Serialize decides by the file's data version, not by this schema number, whether the
// distribution is read.
IMPLEMENT_SERIAL(CBGjenLinjeList, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The first data version whose files hold the governing distribution.
constexpr int kVersionWithDistribution = 604;
// A perimeter whose segments span less than this in x or in z has no
// extent, mm.
constexpr double kLeastSpan = 1.0;
// The distance within which an opening cuts the perimeters, in d.
constexpr double kOpeningReach = 5.0;

// The sides of a load area at the distance t: a circle as the square of
// equal area for the own perimeter, as its circumscribed square beyond.
struct AreaSides {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

// The four results are used as coordinates, not as plain lengths: the builders go outwards by
// subtracting t at the left and top and adding it at the right and bottom. Without an area all
// four stay 0, so a perimeter would be built round the origin.
AreaSides SidesOf(const CQvLastflateRec* area, double t)
{
    AreaSides sides;
    if (!area)
        return sides;
    const int size = t <= 1.0 ? GF_SIZE_EQUAL_AREA : GF_SIZE_CIRCUMSCRIBED;
    sides.left = area->GetSideLength(GF_SIDE_LEFT, size);
    sides.right = area->GetSideLength(GF_SIDE_RIGHT, size);
    sides.top = area->GetSideLength(GF_SIDE_TOP, size);
    sides.bottom = area->GetSideLength(GF_SIDE_BOTTOM, size);
    return sides;
}

// The defaults stand for a plate without edges. z grows from top to bottom, which is why the top
// carries the negative value.
struct Edges {
    double left = -SP_NO_EDGE;
    double right = SP_NO_EDGE;
    double top = -SP_NO_EDGE;
    double bottom = SP_NO_EDGE;
};

Edges EdgesOf(const CBPlate* plate)
{
    Edges edges;
    const CBStatikkPlate* model = plate ? plate->GetModel() : nullptr;
    if (!model)
        return edges;
    edges.left = model->GetPlateEdge(GF_SIDE_LEFT);
    edges.right = model->GetPlateEdge(GF_SIDE_RIGHT);
    edges.top = model->GetPlateEdge(GF_SIDE_TOP);
    edges.bottom = model->GetPlateEdge(GF_SIDE_BOTTOM);
    return edges;
}

} // namespace

// Visits the records in list order and passes over those that are not segments. The visitor must
// not add or remove records, because the loop holds a position in the list. The body stands in
// this source file, so the template can only be used here.
template <class Visit>
void CBGjenLinjeList::ForEachSegment(Visit visit) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        if (const auto* segment = dynamic_cast<const CBGjenLinjeRec*>(GetNextRecord(pos)))
            visit(*segment);
    }
}

CBGjenLinjeRec* CBGjenLinjeList::GetSegment(int index) const
{
    return dynamic_cast<CBGjenLinjeRec*>(GetAt(index));
}

// Null when the owner is not a plate. The callers then go on with a zero load area, no edges and a
// load centre at the origin.
CBPlate* CBGjenLinjeList::GetPlate() const
{
    return dynamic_cast<CBPlate*>(GetOwnerRecord());
}

CBGjenLinjeRec* CBGjenLinjeList::AddSegment(int side, double x1, double z1, double x2, double z2)
{
    // The record is fetched back from the new position and filled there; if none of the right
    // class is found, nothing is set and the result is null.
    const POSITION at = AddTail(nullptr);
    auto* segment = at ? dynamic_cast<CBGjenLinjeRec*>(GetRecordAt(at)) : nullptr;
    if (segment)
        segment->Set(side, x1, z1, x2, z2);
    return segment;
}

// Building.

double CBGjenLinjeList::Build(double t, double limit, bool diagonal, bool freeLeft, bool freeRight, bool freeTop,
                              bool freeBottom)
{
    // Emptying comes first, so a variant that does not exist leaves no segments behind. The
    // extents m_xl to m_zb are not reset: after a failed build they still hold those of the last
    // perimeter that succeeded.
    RemoveAll();
    // The four free flags have no effect on the diagonal, which finds its own corner from the
    // edges.
    return diagonal ? BuildDiagonal(t, limit) : BuildRectangle(t, limit, freeLeft, freeRight, freeTop, freeBottom);
}

double CBGjenLinjeList::BuildRectangle(double t, double limit, bool freeLeft, bool freeRight, bool freeTop,
                                       bool freeBottom)
{
    const CBPlate* plate = GetPlate();
    const AreaSides area = SidesOf(plate ? plate->GetLoadArea() : nullptr, t);
    const Edges e = EdgesOf(plate);
    double xl = 0.0, xr = 0.0, zt = 0.0, zb = 0.0;
    if (freeLeft) {
        // A free side runs out to the plate edge and needs that edge near enough. With a limit of
        // 500, an edge at -300 gives xl = -300, while one at -700 ends the build. The negated
        // comparison also turns away a NaN.
        if (!(e.left >= -limit))
            return 0.0;
        xl = e.left;
    } else {
        // A closed side needs its clearance to the edge. With area.left = -200 and t = 100, xl is
        // -300, and the plate must reach at least to -360; an edge at exactly -360 still passes.
        xl = area.left - t;
        if (xl - GL_EDGE_CLEARANCE < e.left)
            return 0.0;
    }
    if (freeRight) {
        if (!(e.right <= limit))
            return 0.0;
        xr = e.right;
    } else {
        xr = area.right + t;
        if (xr + GL_EDGE_CLEARANCE > e.right)
            return 0.0;
    }
    if (freeTop) {
        if (!(e.top >= -limit))
            return 0.0;
        zt = e.top;
    } else {
        zt = area.top - t;
        if (zt - GL_EDGE_CLEARANCE < e.top)
            return 0.0;
    }
    if (freeBottom) {
        if (!(e.bottom <= limit))
            return 0.0;
        zb = e.bottom;
    } else {
        zb = area.bottom + t;
        if (zb + GL_EDGE_CLEARANCE > e.bottom)
            return 0.0;
    }
    // The extents are stored only after all four sides have passed, so they never mix two
    // perimeters. A free side contributes the plate edge here although it gets no segment below.
    m_xl = xl;
    m_xr = xr;
    m_zt = zt;
    m_zb = zb;
    // The segments follow one another right, top, left, bottom, each starting where the full
    // rectangle's previous side ends. This direction matters: CutByOpening orders the two shadow
    // rays by it, and GetValueDiagram takes the outward side from it.
    if (!freeRight)
        AddSegment(GL_RIGHT, xr, zb, xr, zt);
    if (!freeTop)
        AddSegment(GL_TOP, xr, zt, xl, zt);
    if (!freeLeft)
        AddSegment(GL_LEFT, xl, zt, xl, zb);
    if (!freeBottom)
        AddSegment(GL_BOTTOM, xl, zb, xr, zb);
    // With all four sides free no segment is added and the length is 0, the same answer as for a
    // variant that does not exist.
    return TotalLength();
}

double CBGjenLinjeList::BuildDiagonal(double t, double limit)
{
    const CBPlate* plate = GetPlate();
    const AreaSides area = SidesOf(plate ? plate->GetLoadArea() : nullptr, t);
    const Edges e = EdgesOf(plate);
    // One edge across x and one across z must lie within the limit, otherwise there is no corner
    // to cut off.
    if (!(e.left >= -limit || e.right <= limit) || !(e.top >= -limit || e.bottom <= limit))
        return 0.0;
    // The corner of the nearer edges (the right and the top one on a tie).
    const bool left = std::fabs(e.left) < std::fabs(e.right);
    const bool bottom = std::fabs(e.bottom) < std::fabs(e.top);
    // dx and dz run from the plate corner's edges to the far sides of the load area and give the
    // slope of the cut. A parallel shift by t moves it t / sin(theta) along x and t / cos(theta)
    // along z. With an area of ±200, edges at right 300 and top -300 and t = 100, dx = dz = 500,
    // theta is 45 degrees and xi = zi = 641.4. The line then runs from (-841.4, -300) to (300,
    // 841.4), exactly 100 from the area's corner (-200, 200).
    const double dx = left ? area.right - e.left : e.right - area.left;
    const double dz = bottom ? e.bottom - area.top : area.bottom - e.top;
    const double theta = std::atan2(dz, dx);
    const double xi = dx + t / std::sin(theta);
    const double zi = dz + t / std::cos(theta);
    double x1 = 0.0, z1 = 0.0, x2 = 0.0, z2 = 0.0;
    // In each branch the ends must meet the two near edges before the line passes the opposite
    // ones. The order of the ends differs by corner, so that the segment runs round the load in
    // the same sense as the rectangle's sides; ComputeShearDistribution reads the corner back from
    // the resulting angle.
    if (left && !bottom) {
        if (area.bottom + zi > e.bottom || area.right + xi > e.right)
            return 0.0;
        x1 = e.left;
        z1 = area.bottom + zi;
        x2 = area.right + xi;
        z2 = e.top;
    } else if (left) {
        if (area.top - zi < e.top || area.right + xi > e.right)
            return 0.0;
        x1 = area.right + xi;
        z1 = e.bottom;
        x2 = e.left;
        z2 = area.top - zi;
    } else if (bottom) {
        if (area.top - zi < e.top || area.left - xi < e.left)
            return 0.0;
        x1 = e.right;
        z1 = area.top - zi;
        x2 = area.left - xi;
        z2 = e.bottom;
    } else {
        if (area.bottom + zi > e.bottom || area.left - xi < e.left)
            return 0.0;
        x1 = area.left - xi;
        z1 = e.top;
        x2 = e.right;
        z2 = area.bottom + zi;
    }
    AddSegment(GL_DIAGONAL, x1, z1, x2, z2);
    // The extents are the box round the segment, whose corner at the plate corner is the right
    // angle of the cut-off triangle.
    m_xl = std::min(x1, x2);
    m_xr = std::max(x1, x2);
    m_zt = std::min(z1, z2);
    m_zb = std::max(z1, z2);
    return TotalLength();
}

void CBGjenLinjeList::CutByOpenings(CBPlateUtsparing& opening)
{
    const CBPlate* plate = GetPlate();
    const CQvLastflateRec* area = plate ? plate->GetLoadArea() : nullptr;
    if (!area)
        return;
    if (area->Gap(opening) > kOpeningReach * plate->GetEffectiveDepth())
        return;
    double xL = 0.0, zL = 0.0;
    area->GetPosition(xL, zL);
    std::vector<CBGjenLinjeRec*> removed;
    for (POSITION pos = GetHeadPosition(); pos;) {
        // The segment's own position is kept for InsertAfter, because GetNextRecord moves pos on.
        // As pos is already past the segment, a rest inserted behind it is not cut again by the
        // same opening.
        const POSITION at = pos;
        auto* segment = dynamic_cast<CBGjenLinjeRec*>(GetNextRecord(pos));
        if (!segment)
            continue;
        double nx1 = 0.0, nz1 = 0.0, nx2 = 0.0, nz2 = 0.0;
        // The four n values are filled in only for GL_SPLIT. A shortened segment has already been
        // changed in place and needs nothing more here.
        switch (segment->CutByOpening(opening, xL, zL, nx1, nz1, nx2, nz2)) {
        case GL_REMOVED:
            removed.push_back(segment);
            break;
        case GL_SPLIT: {
            // The rest, beyond the shadow, follows the segment.
            const POSITION inserted = InsertAfter(at, nullptr);
            if (auto* rest = inserted ? dynamic_cast<CBGjenLinjeRec*>(GetRecordAt(inserted)) : nullptr)
                rest->Set(segment->GetSide(), nx1, nz1, nx2, nz2);
            break;
        }
        default:
            break;
        }
    }
    // Removal waits until the walk is over, so that the loop's positions stay valid. The index is
    // looked up afresh for each segment, since every removal moves the later ones forward.
    for (CBGjenLinjeRec* segment : removed)
        RemoveAtIndex(IndexOf(segment));
}

// Properties and the distribution.

void CBGjenLinjeList::ComputeProperties()
{
    double length = 0.0, sx = 0.0, sz = 0.0;
    ForEachSegment([&](const CBGjenLinjeRec& segment) {
        double x = 0.0, z = 0.0;
        segment.FirstMoments(x, z);
        sx += x;
        sz += z;
        length += segment.Length();
    });
    // An empty perimeter gets its centroid at 0 instead of a division by zero.
    m_xc = length > 0.0 ? sx / length : 0.0;
    m_zc = length > 0.0 ? sz / length : 0.0;
    double xL = 0.0, zL = 0.0;
    if (const CBPlate* plate = GetPlate(); plate && plate->GetLoadArea())
        plate->GetLoadArea()->GetPosition(xL, zL);
    m_jz = m_jx = m_jxz = 0.0;
    // This needs a second pass, because the second moments are taken about the centroid that the
    // first pass has just found.
    ForEachSegment([&](const CBGjenLinjeRec& segment) {
        double jz = 0.0, jx = 0.0, jxz = 0.0;
        segment.SecondMoments(xL + m_xc, zL + m_zc, jz, jx, jxz);
        m_jz += jz;
        m_jx += jx;
        m_jxz += jxz;
    });
}

int CBGjenLinjeList::ComputeShearDistribution(CQvRecord* load, double k, bool noMoments)
{
    // The load is noted even when the perimeter is refused below, in which case v0, a and b keep
    // their earlier values.
    m_load = load;
    double sumDX = 0.0, sumDZ = 0.0, length = 0.0;
    double minX = 0.0, maxX = 0.0, minZ = 0.0, maxZ = 0.0;
    bool first = true;
    bool diagonal = false;
    ForEachSegment([&](const CBGjenLinjeRec& segment) {
        sumDX += segment.DX();
        sumDZ += segment.DZ();
        length += segment.Length();
        diagonal = diagonal || segment.IsSide(GL_DIAGONAL);
        if (first) {
            minX = segment.MinX();
            maxX = segment.MaxX();
            minZ = segment.MinZ();
            maxZ = segment.MaxZ();
            first = false;
        } else {
            minX = std::min(minX, segment.MinX());
            maxX = std::max(maxX, segment.MaxX());
            minZ = std::min(minZ, segment.MinZ());
            maxZ = std::max(maxZ, segment.MaxZ());
        }
    });
    // This also guards the divisions further down: once both sums reach the least span, the length
    // and the spans x and z are above zero. An empty list, or one straight side along an axis,
    // ends here.
    if (sumDX < kLeastSpan || sumDZ < kLeastSpan)
        return IDS_CP_NO_PUNCHING;

    // The centre of the distributed load inside the perimeter: the middle
    // of the control rectangle, or the centroid of the triangle that a
    // diagonal cuts off at the corner its angle tells.
    const double f = diagonal ? 2.0 : 1.0;
    double x0 = (m_xl + m_xr) / 2.0;
    double z0 = (m_zt + m_zb) / 2.0;
    if (diagonal) {
        const CBGjenLinjeRec* segment = GetSegment(0);
        const double angle = segment ? segment->GetAngle() : 0.0;
        const double half = std::numbers::pi / 2.0;
        // The direction given by BuildDiagonal tells the corner: 0 to 90 degrees is top left, 90
        // to 180 bottom left, 0 to -90 top right and beyond that bottom right. Parts left by an
        // opening keep the angle, so the first segment is enough.
        const bool leftCorner = angle >= 0.0;
        const bool topCorner = (angle >= 0.0 && angle < half) || (angle < 0.0 && angle >= -half);
        // The centroid of a right triangle lies a third of each leg from the right angle. For a
        // top right corner with x from -841.4 to 300, x0 = (-841.4 + 600) / 3 = -80.5.
        x0 = leftCorner ? (2.0 * m_xl + m_xr) / 3.0 : (m_xl + 2.0 * m_xr) / 3.0;
        z0 = topCorner ? (2.0 * m_zt + m_zb) / 3.0 : (2.0 * m_zb + m_zt) / 3.0;
    }

    const double force = load ? load->GetFloat(PL_FORCE) * 1000.0 : 0.0;
    const double x = maxX - minX;
    const double z = maxZ - minZ;
    // The distributed load acts on the box round the remaining segments, and f halves it for the
    // triangle. A value of 10 over 1000 by 1000 mm gives 10000 N, or 5000 N with a diagonal.
    double q = load ? load->GetFloat(PL_DISTRIBUTED) * x * z / (1000.0 * f) : 0.0;
    const double reduced = force + q;
    if (force * (force + q) < 0.0)
        q = -force;

    double cm = 0.0, dm = 0.0;
    if (!noMoments && load) {
        // Both moments are moved to the centroid of the perimeter: the force acts at the origin
        // and q at (x0, z0), so each adds its lever arm to m_zc or m_xc. The divisors x / z + k
        // and z / x + k reduce them by the shape; a square perimeter with k = 0.5 keeps 1 / 1.5,
        // or two thirds.
        cm = (-(load->GetFloat(PL_MOMENT_X) * 1e6) - force * m_zc - (m_zc - z0) * q) / (x / z + k);
        dm = (load->GetFloat(PL_MOMENT_Z) * 1e6 - force * m_xc - (m_xc - x0) * q) / (z / x + k);
    }
    m_v0 = reduced / length;
    m_a = 0.0;
    m_b = 0.0;
    if (!noMoments) {
        // Solves a * jxz + b * jz = cm and a * jx + b * jxz = dm, the moments of v about the
        // centroid. When all segments lie on one line, as with a lone diagonal, the determinant
        // vanishes apart from rounding, so such a perimeter needs noMoments.
        const double det = m_jxz * m_jxz - m_jz * m_jx;
        m_a = (cm * m_jxz - dm * m_jz) / det;
        m_b = (dm * m_jxz - cm * m_jx) / det;
    }
    double xL = 0.0, zL = 0.0;
    if (const CBPlate* plate = GetPlate(); plate && plate->GetLoadArea())
        plate->GetLoadArea()->GetPosition(xL, zL);
    // So far v0 is the value at the centroid. Taking off the slopes' part there lets callers put
    // segment coordinates straight into v0 + a x + b z.
    m_v0 -= (xL + m_xc) * m_a + (zL + m_zc) * m_b;
    return 0;
}

// The sides.

double CBGjenLinjeList::SideShear(CQvRecord*, int side) const
{
    // v is linear, so its largest magnitude on a segment stands at an end. End values of -180 and
    // 150 N/mm on a side of 600 mm give 180 * 600 = 108000 N. The load argument is not read: the
    // result belongs to whichever load was computed last.
    double largest = 0.0;
    ForEachSegment([&](const CBGjenLinjeRec& segment) {
        if (segment.IsSide(side))
            largest = std::max(largest, std::fabs(segment.EndValueOfLinear(m_v0, m_a, m_b)));
    });
    return largest * SideLength(side);
}

double CBGjenLinjeList::SideShearInset(CQvRecord*, double t, int side) const
{
    double largest = 0.0;
    ForEachSegment([&](const CBGjenLinjeRec& segment) {
        if (segment.IsSide(side))
            largest = std::max(largest, std::fabs(segment.EndValueInset(t, m_v0, m_a, m_b)));
    });
    return largest * SideLength(side);
}

double CBGjenLinjeList::SideLength(int side) const
{
    // The parts of a side split by an opening are added up, and the gap between them does not
    // count.
    double length = 0.0;
    ForEachSegment([&](const CBGjenLinjeRec& segment) {
        if (segment.IsSide(side))
            length += segment.Length();
    });
    return length;
}

double CBGjenLinjeList::TotalLength() const
{
    double length = 0.0;
    ForEachSegment([&](const CBGjenLinjeRec& segment) { length += segment.Length(); });
    return length;
}

void CBGjenLinjeList::SideExtent(int side, double& lower, double& upper) const
{
    bool first = true;
    // Both stay 0 when the side has no segment. For a split side the result spans the gap as well,
    // unlike SideLength.
    lower = upper = 0.0;
    const bool alongZ = side == GL_RIGHT || side == GL_LEFT;
    ForEachSegment([&](const CBGjenLinjeRec& segment) {
        if (!segment.IsSide(side))
            return;
        const double low = alongZ ? segment.MinZ() : segment.MinX();
        const double high = alongZ ? segment.MaxZ() : segment.MaxX();
        lower = first ? low : std::min(lower, low);
        upper = first ? high : std::max(upper, high);
        first = false;
    });
}

double CBGjenLinjeList::SidePosition(int side) const
{
    // The first segment of the side is enough, since parts cut by openings stay on the same line.
    // Without one the answer is 0.
    for (POSITION pos = GetHeadPosition(); pos;) {
        const auto* segment = dynamic_cast<const CBGjenLinjeRec*>(GetNextRecord(pos));
        if (!segment || !segment->IsSide(side))
            continue;
        switch (side) {
        case GL_RIGHT:
        case GL_LEFT:
            return segment->X1();
        case GL_TOP:
        case GL_BOTTOM:
            return segment->Z1();
        default: {
            // The intercepts of the line on the axes.
            const double dx = segment->X2() - segment->X1();
            const double dz = segment->Z2() - segment->Z1();
            if (dx == 0.0 || dz == 0.0)
                return 0.0;
            const double slope = dz / dx;
            const double zIntercept = segment->Z1() - slope * segment->X1();
            const double xIntercept = -zIntercept / slope;
            // The distance from the origin to a line, from its two intercepts. The line z = x +
            // 541.4 has intercepts 541.4 and -541.4, giving 541.4 * 541.4 / 765.7 = 382.8.
            return std::fabs(xIntercept * zIntercept) / std::hypot(xIntercept, zIntercept);
        }
        }
    }
    return 0.0;
}

double CBGjenLinjeList::SideAngle(int side) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const auto* segment = dynamic_cast<const CBGjenLinjeRec*>(GetNextRecord(pos));
        if (segment && segment->IsSide(side))
            return segment->GetAngle();
    }
    // A side without segments also answers 0, which cannot be told from a segment that runs along
    // positive x.
    return 0.0;
}

bool CBGjenLinjeList::HasDiagonal() const
{
    bool found = false;
    ForEachSegment([&](const CBGjenLinjeRec& segment) { found = found || segment.IsSide(GL_DIAGONAL); });
    return found;
}

void CBGjenLinjeList::KeepGoverningDistribution()
{
    // The copy is narrowed to float, the type that Serialize writes. Later calls of
    // ComputeShearDistribution leave it alone, so the caller can try several loads and keep the
    // worst.
    m_governing[0] = static_cast<float>(m_v0);
    m_governing[1] = static_cast<float>(m_a);
    m_governing[2] = static_cast<float>(m_b);
    m_governingLoad = m_load;
}

void CBGjenLinjeList::GetGoverningDistribution(double& v0, double& a, double& b) const
{
    v0 = m_governing[0];
    a = m_governing[1];
    b = m_governing[2];
}

void CBGjenLinjeList::GetCentroid(double& xc, double& zc) const
{
    xc = m_xc;
    zc = m_zc;
}

void CBGjenLinjeList::GetSecondMoments(double& jz, double& jx, double& jxz) const
{
    jz = m_jz;
    jx = m_jx;
    jxz = m_jxz;
}

void CBGjenLinjeList::GetExtents(double& xl, double& xr, double& zt, double& zb) const
{
    xl = m_xl;
    xr = m_xr;
    zt = m_zt;
    zb = m_zb;
}

// Drawing.

void CBGjenLinjeList::Draw(CQvDrawing& drawing, double dx, double dz) const
{
    ForEachSegment([&](const CBGjenLinjeRec& segment) { segment.Draw(drawing, dx, dz); });
}

double CBGjenLinjeList::LargestGoverningValue() const
{
    double largest = 0.0;
    ForEachSegment([&](const CBGjenLinjeRec& segment) {
        for (const auto& [x, z] : {std::pair{segment.X1(), segment.Z1()}, std::pair{segment.X2(), segment.Z2()}})
            largest = std::max(largest, std::fabs(m_governing[0] + m_governing[1] * x + m_governing[2] * z));
    });
    return largest;
}

void CBGjenLinjeList::WidenBox(double scale, bool negate, double& xMin, double& yMin, double& xMax,
                               double& yMax) const
{
    // The box is only ever widened, so the caller must start it with sensible values; an empty
    // perimeter leaves it as it was. No drawing offset is included.
    const auto take = [&](double x, double y) {
        xMin = std::min(xMin, x);
        yMin = std::min(yMin, y);
        xMax = std::max(xMax, x);
        yMax = std::max(yMax, y);
    };
    ForEachSegment([&](const CBGjenLinjeRec& segment) {
        const CBGjenLinjeRec::ValueDiagram d =
            segment.GetValueDiagram(scale, m_governing[0], m_governing[1], m_governing[2], negate);
        take(segment.X1(), -segment.Z1());
        take(segment.X2(), -segment.Z2());
        take(d.x1, d.y1);
        take(d.x2, d.y2);
    });
}

void CBGjenLinjeList::DrawValues(CQvDrawing& drawing, double dx, double dz, double scale, bool negate,
                                 CQvTextPlaces* places) const
{
    ForEachSegment([&](const CBGjenLinjeRec& segment) {
        segment.DrawValues(drawing, dx, dz, scale, m_governing[0], m_governing[1], m_governing[2], negate, places);
    });
}

// The file.

void CBGjenLinjeList::Serialize(CArchive& ar)
{
    CQvRecordList::Serialize(ar);
    if (ar.IsStoring()) {
        // Three floats in this order are the file layout; the type and the order must match the
        // reading below. The pointer to the governing load is not written.
        ar << m_governing[0] << m_governing[1] << m_governing[2];
        return;
    }
    // Reading three values from an older file would consume the data that follows, so m_governing
    // then keeps what it held.
    if (GetFileDataVersion() >= kVersionWithDistribution)
        ar >> m_governing[0] >> m_governing[1] >> m_governing[2];
}
