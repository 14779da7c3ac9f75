// The stress field of the frame node as drawing data: polygons of four
// points in whole millimetres, a further point list, the stress values with
// their shares of the stress range, and the two frame extents.
#include "programs/rozezud/model/CStatikk.h"

#include <climits>
#include <cmath>

namespace {

// Metres to whole millimetres, truncated towards zero; a value beyond the
// range of the drawing's integers is held at its end, and one that is not
// a number is 0.
int Millimetres(double metres)
{
    const double mm = std::trunc(metres * 1000);
    if (std::isnan(mm))
        return 0;
    if (mm >= INT_MAX)
        return INT_MAX;
    if (mm <= INT_MIN)
        return INT_MIN;
    return static_cast<int>(mm);
}

} // namespace

void CStatikk::WritePolygons(int first, const CStressPolygon* polygons, int count)
{
    for (int i = 0; i < count; ++i) {
        const int polygon = first + i;
        if (polygon < 0 || polygon >= CItres::kPolygons || 4 * polygon + 3 >= CItres::kStressPoints)
            break;
        for (int k = 0; k < 4; ++k)
            WritePoint(4 * polygon + k, polygons[i].p[k]);
        m_Res.PolyCounts[polygon] = 4;
    }
}

void CStatikk::WritePoint(int index, CNodePoint p)
{
    if (index < 0 || index >= CItres::kStressPoints)
        return;
    m_Res.StressPoints[index][0] = Millimetres(p.x);
    m_Res.StressPoints[index][1] = Millimetres(p.y);
}

void CStatikk::WriteStressField(const CStressPolygon* polygons, int count, const CNodePoint* fan, int fanCount)
{
    WritePolygons(0, polygons, count);
    m_Res.PolygonCount = count;
    for (int i = 0; i < fanCount && i < CItres::kFanPoints; ++i) {
        m_Res.FanPoints[i][0] = Millimetres(fan[i].x);
        m_Res.FanPoints[i][1] = Millimetres(fan[i].y);
    }
}

// The polygons of a side with a moment that is not negative: two stress
// values each, in polygon order, which are both the list and what the
// shares are taken of.
void CStatikk::WriteStressFieldWithShares(const CStressPolygon* polygons, int count, const CNodePoint* fan,
                                          int fanCount)
{
    WriteStressField(polygons, count, fan, fanCount);
    double values[2 * CItres::kPolygons] = {};
    for (int i = 0; i < count && i < CItres::kPolygons; ++i) {
        values[2 * i] = polygons[i].first;
        values[2 * i + 1] = polygons[i].second;
    }
    WriteShares(values, 2 * count, values, 2 * count);
    WriteExtents(K(), X0());
}

void CStatikk::WriteShares(const double* list, int listCount, const double* shareValues, int count)
{
    for (int k = 0; k < count && k < CItres::kStressShares; ++k)
        m_Res.StressShares[k] = ScaleValue(shareValues[k], list, listCount, scaleLow, scaleHigh);
}

// The extents of the drawn node in millimetres; none for a failed analysis.
void CStatikk::WriteExtents(double extent1, double extent2)
{
    m_Res.NodeValues[CItres::kExtent1] = Failed() ? 0 : extent1 * 1000;
    m_Res.NodeValues[CItres::kExtent2] = Failed() ? 0 : extent2 * 1000;
}

// The beam section lies at K from the outer face of the column, the column
// section at X0 from the outer face of the beam.
double CStatikk::K() const
{
    return hy / 2 + ax;
}

double CStatikk::X0() const
{
    return hx / 2 + ay;
}

// The axis of the primary bars from the faces.
double CStatikk::E0() const
{
    return c + phis + phip / 2;
}

// A point of the beam side, in the side's own coordinates from the beam
// section and the tie, drawn in the node's coordinates.
CNodePoint CStatikk::B(CNodePoint local) const
{
    return {K() - local.x, m_x.d - local.y};
}

CNodePoint CStatikk::C(CNodePoint local) const
{
    return {m_y.d - local.y, X0() - local.x};
}

// The ends of the shear truss of a beam side solved by the node method: it
// meets the beam section below the tie, or reaches the tie beyond it.
CNodePoint CStatikk::BeamTruss(int which, bool branch) const
{
    const double S = m_x.S();
    if (branch) {
        if (which == 3)
            return {K(), m_x.d};
        return {K() - (S - m_x.u) / std::tan(m_x.beta), m_x.d};
    }
    if (which == 1)
        return {K(), m_x.d};
    return {K(), m_x.d - (m_x.u - S)};
}

CNodePoint CStatikk::ColumnTruss(int which) const
{
    const double S = m_y.S();
    if (S > m_y.u) {
        if (which == 3)
            return {m_y.d, X0()};
        return {m_y.d, X0() - (S - m_y.u) / std::tan(m_y.beta)};
    }
    if (which == 1)
        return {m_y.d, X0()};
    return {m_y.d - (m_y.u - S), X0()};
}
