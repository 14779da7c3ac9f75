// The four kinds of single load of a geotechnical load case: uniform over
// the whole member (0), point load (1), concentrated moment (2) and
// trapezoidal part load (3). A load that changes its kind keeps every value
// and clears those the new kind does not use.
#pragma once

#include "programs/qvsoil/model/CEnkLastGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"

class CJevnLastGeoRec : public CEnkLastGeoRec {
    DECLARE_SERIAL(CJevnLastGeoRec)
public:
    CJevnLastGeoRec() { m_nTypeCode = GT_LOAD_UNIFORM; }
    // Clears x1, x2 and q2.
    void CopyFrom(CQvRecord* other) override;

protected:
    CQvMatrise EndForces(const LoadVector& q1, const LoadVector& q2, double L, GeoEnds ends) override;
    SectionVector SectionForces(const LoadVector& q1, const LoadVector& q2, double x) override;
    double ReducedShear(const LoadVector& q1, const LoadVector& q2, double x, const ShearFaces& faces) override;
    // The middle of the member; q1 L / 1000.
    bool Resultant(double L, double& share, double& resultant) override;
};

class CPunktLastGeoRec : public CEnkLastGeoRec {
    DECLARE_SERIAL(CPunktLastGeoRec)
public:
    CPunktLastGeoRec() { m_nTypeCode = GT_LOAD_POINT; }
    // Clears x2 and q2.
    void CopyFrom(CQvRecord* other) override;

protected:
    CQvMatrise EndForces(const LoadVector& q1, const LoadVector& q2, double L, GeoEnds ends) override;
    SectionVector SectionForces(const LoadVector& q1, const LoadVector& q2, double x) override;
    double ReducedShear(const LoadVector& q1, const LoadVector& q2, double x, const ShearFaces& faces) override;
    // At x1 (the start of a member without length); q1.
    bool Resultant(double L, double& share, double& resultant) override;
};

class CMomLastGeoRec : public CEnkLastGeoRec {
    DECLARE_SERIAL(CMomLastGeoRec)
public:
    CMomLastGeoRec() { m_nTypeCode = GT_LOAD_MOMENT; }
    // Clears x2 and q2.
    void CopyFrom(CQvRecord* other) override;
    // The moment itself about its axis: 3 in the member's plane, 1 in the
    // other plane.
    double MomentAbout(CKnuteQvElem* node) override;
    double MomentAboutOther(CKnuteQvElem* node) override;
    // A moment has no point of application.
    bool GetGeometry(LoadGeometry& geometry) override;

protected:
    CQvMatrise EndForces(const LoadVector& q1, const LoadVector& q2, double L, GeoEnds ends) override;
    SectionVector SectionForces(const LoadVector& q1, const LoadVector& q2, double x) override;
};

class CTrapLastGeoRec : public CEnkLastGeoRec {
    DECLARE_SERIAL(CTrapLastGeoRec)
public:
    CTrapLastGeoRec() { m_nTypeCode = GT_LOAD_TRAPEZOID; }
    void CopyFrom(CQvRecord* other) override;

protected:
    CQvMatrise EndForces(const LoadVector& q1, const LoadVector& q2, double L, GeoEnds ends) override;
    SectionVector SectionForces(const LoadVector& q1, const LoadVector& q2, double x) override;
    double ReducedShear(const LoadVector& q1, const LoadVector& q2, double x, const ShearFaces& faces) override;
    // At the centroid; q1 c / 1000 + (q2 - q1) c / 2000.
    bool Resultant(double L, double& share, double& resultant) override;
};
