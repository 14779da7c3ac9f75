// A rectangular shape: width along x (field 2), length along z (field 1).
#pragma once

#include "concrete/plates/CQvGeoFlate.h"

class CQvGeoflateRekt : public CQvGeoFlate {
    DECLARE_SERIAL(CQvGeoflateRekt)
public:
    CQvGeoflateRekt() { m_nKindCode = GF_RECTANGLE; }

    // Half the width or length from the centre, whatever the size kind.
    double GetSideLength(int side, int sizeKind) const override;
    // The corners that bound it as seen from the point, by where the point
    // lies beside, above or below it.
    int GetShadowPoints(double x0, double z0, double& x1, double& z1, double& x2, double& z2) const override;

protected:
    double GapAllowance() const override { return 0.001; }
};
