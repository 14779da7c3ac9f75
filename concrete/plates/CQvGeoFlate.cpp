/*
 * Holds the fields shared by rectangle and circle and computes the clear distance between two
 * shapes. Gap works for any pair, because it asks both shapes only for side coordinates and a
 * radius through virtual calls. The base class itself behaves as a point at its centre.
 */
#include "concrete/plates/CQvGeoFlate.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/PlateListTypes.h"

#include <cmath>

IMPLEMENT_SERIAL(CQvGeoFlate, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CQvGeoFlate)

void CQvGeoFlate::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefineIntField(dx, m_kind, GF_KIND, {.flags = QV_FIELD_KIND});
    DefineFloatField(dx, m_length, GF_LENGTH, {.format = "%.0f"});
    DefineFloatField(dx, m_width, GF_WIDTH, {.format = "%.0f"});
    DefineFloatField(dx, m_diameter, GF_DIAMETER, {.format = "%.0f"});
    DefineFloatField(dx, m_x, GF_X, {.format = "%.0f"});
    DefineFloatField(dx, m_z, GF_Z, {.format = "%.0f"});
    AdjustFieldsForType(dx, *this, CP_TYPE_SHAPE);
}

void CQvGeoFlate::ResetState(bool loading)
{
    // m_nKindCode is set by the constructor of the derived class, so a new circle stores 1 in
    // field 0; a loading shape does not have its kind overwritten.
    if (!loading)
        PutInt(m_nKindCode, GF_KIND);
    CQvElemData::ResetState(loading);
}

void CQvGeoFlate::GetPosition(double& x, double& z) const
{
    x = m_x;
    z = m_z;
}

double CQvGeoFlate::GetSideLength(int side, int) const
{
    // Right and left are sides in x; any other value of side gives z.
    return side == GF_SIDE_RIGHT || side == GF_SIDE_LEFT ? m_x : m_z;
}

// Distances apart in x and z combine by Pythagoras: 300 mm and 400 mm give 500 mm. A circle enters
// as its centre and its radius comes off at the end, so a centre 500 mm beside a rectangle with a
// diameter of 400 mm leaves 300 mm.
double CQvGeoFlate::Gap(const CQvGeoFlate& other) const
{
    // The sides of this shape (a circle: its centre) against those of the
    // other (a circle: its centre), per direction.
    const double allowance = GapAllowance();
    double sum = 0.0;
    // Kept apart from sum, since shapes that touch add a distance of 0 and must still not count as
    // overlapping.
    bool apart = false;
    const auto add = [&](double distance) {
        sum += distance * distance;
        apart = true;
    };
    const double left = GetSideLength(GF_SIDE_LEFT, GF_SIZE_CENTRE);
    const double right = GetSideLength(GF_SIDE_RIGHT, GF_SIZE_CENTRE);
    const double top = GetSideLength(GF_SIDE_TOP, GF_SIZE_CENTRE);
    const double bottom = GetSideLength(GF_SIDE_BOTTOM, GF_SIZE_CENTRE);
    const double otherLeft = other.GetSideLength(GF_SIDE_LEFT, GF_SIZE_CENTRE);
    const double otherRight = other.GetSideLength(GF_SIDE_RIGHT, GF_SIZE_CENTRE);
    const double otherTop = other.GetSideLength(GF_SIDE_TOP, GF_SIZE_CENTRE);
    const double otherBottom = other.GetSideLength(GF_SIDE_BOTTOM, GF_SIZE_CENTRE);
    // With the allowance of 0.001 of a rectangle, an other side at exactly the same coordinate
    // counts as apart and gives a gap of 0 instead of GF_OVERLAP_GAP.
    if (otherLeft > right - allowance)
        add(otherLeft - right);
    else if (otherRight < left + allowance)
        add(left - otherRight);
    if (otherTop > bottom - allowance)
        add(otherTop - bottom);
    else if (otherBottom < top + allowance)
        add(top - otherBottom);
    // With an overlap in both directions the result is a marker, not a measured depth, and the
    // radii still come off it.
    const double gap = apart ? std::sqrt(sum) : GF_OVERLAP_GAP;
    return gap - GapRadius() - other.GapRadius();
}

int CQvGeoFlate::GetShadowPoints(double, double, double&, double&, double&, double&) const
{
    // The four output values are left untouched.
    return 0;
}
