// The plane shape of an area in a plate (the shape record of a load area or
// an opening, type 156): a rectangle or a circle about a centre. Plate
// coordinates: x to the right, z downwards, mm, so "top" is the smaller z.
// The shape answers the coordinates of the sides of its bounding square,
// its clear distance to another shape and the two points that bound it as
// seen from a point.
#pragma once

#include "statics/model/CQvElemData.h"

// Field ids.
enum QvGeoFlateField : int {
    GF_KIND = 0,     // int, 0 rectangle, 1 circle; selects the record's kind
    GF_LENGTH = 1,   // float, extent in z, mm (rectangle)
    GF_WIDTH = 2,    // float, extent in x, mm (rectangle)
    GF_DIAMETER = 3, // float, mm (circle)
    GF_X = 4,        // float, x of the centre, mm
    GF_Z = 5         // float, z of the centre, mm
};

// The kinds of shape, and the sides of a shape.
enum ShapeKind : int { GF_RECTANGLE = 0, GF_CIRCLE = 1 };
enum ShapeSide : int { GF_SIDE_RIGHT = 0, GF_SIDE_TOP = 1, GF_SIDE_LEFT = 2, GF_SIDE_BOTTOM = 3 };
// How a circle counts in a side query: 0 its centre, 1 the square of equal
// area, 2 the circumscribed square.
enum ShapeSizeKind : int { GF_SIZE_CENTRE = 0, GF_SIZE_EQUAL_AREA = 1, GF_SIZE_CIRCUMSCRIBED = 2 };

// The gap of two shapes that overlap in both directions, before radii.
constexpr double GF_OVERLAP_GAP = -1000.0;

class CQvGeoFlate : public CQvElemData {
    DECLARE_SERIAL(CQvGeoFlate)
    DECLARE_FIELD_MAP()
public:
    CQvGeoFlate() = default;

    int GetShapeKind() const { return m_kind; }
    void GetPosition(double& x, double& z) const;
    // The coordinate of the side (right, top, left, bottom) of the square of
    // the size kind about the centre; the centre here.
    virtual double GetSideLength(int side, int sizeKind) const;
    // The clear distance to the other shape, negative when they overlap.
    double Gap(const CQvGeoFlate& other) const;
    // The two points that bound the shape as seen from (x0, z0), in
    // counterclockwise order as drawn; 0 when the point lies inside (the
    // base shape has none).
    virtual int GetShadowPoints(double x0, double z0, double& x1, double& z1, double& x2, double& z2) const;
    // The radius that a gap takes off; 0 but for a circle.
    virtual double GapRadius() const { return 0.0; }

    void DefineFields(CQvDataExchange& dx) override;
    // A new shape takes the kind of its class.
    void ResetState(bool loading) override;

protected:
    // The distance within which the sides of a rectangle count as apart.
    virtual double GapAllowance() const { return 0.0; }

    int m_nKindCode = GF_RECTANGLE; // the kind of the class

    int m_kind = 0;
    float m_length = 0.0f;
    float m_width = 0.0f;
    float m_diameter = 0.0f;
    float m_x = 0.0f;
    float m_z = 0.0f;
};
