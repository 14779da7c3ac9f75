// A circular shape of diameter field 3. In side queries it counts as its
// centre, as the square of equal area or as its circumscribed square.
#pragma once

#include "concrete/plates/CQvGeoFlate.h"

class CQvGeoflateSirk : public CQvGeoFlate {
    DECLARE_SERIAL(CQvGeoflateSirk)
public:
    CQvGeoflateSirk() { m_nKindCode = GF_CIRCLE; }

    double GetSideLength(int side, int sizeKind) const override;
    // The two tangent points from the point; 0 when the point lies inside
    // the circle, or at the centre of a circle of no size (no direction to
    // it).
    int GetShadowPoints(double x0, double z0, double& x1, double& z1, double& x2, double& z2) const override;
    double GapRadius() const override { return m_diameter / 2.0; }
};
