// A single load of a geotechnical load case (list 118) on a member of the
// bar model: its kind (uniform, point load, concentrated moment,
// trapezoidal part load), the member, the direction, whether it is given
// in global axes or the member's, the position x1 and the extent x2, and
// the intensities q1 and q2. It supplies what the statics of the members
// needs of it: its fixed-end forces, its part of the section forces and of
// the reduced shear near the supports, its moments about nodes and its
// resultant with its point of application.
#pragma once

#include "programs/qvsoil/model/GeoLoadFormulas.h"
#include "statics/model/CEnkLastQvRec.h"

class CKnuteQvElem;
class CLastSnittGeoRec;

// The point of application of a load, its resultant (kN) and direction.
struct LoadGeometry {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double resultant = 0.0;
    int direction = 0;
};

class CEnkLastGeoRec : public CEnkLastQvRec {
    DECLARE_SERIAL(CEnkLastGeoRec)
public:
    CEnkLastGeoRec() = default;

    int GetKind() const { return m_type; }
    int GetDirection() const { return m_value2; }
    int GetAxes() const { return m_value3; }

    // The width factors of the load (1 unless the model sets them): the
    // first for the other plane, the second for the member's plane.
    double GetFirstFactor() const { return m_firstFactor; }
    double GetSecondFactor() const { return m_secondFactor; }
    void SetFirstFactor(double factor) { m_firstFactor = factor; }
    void SetSecondFactor(double factor) { m_secondFactor = factor; }

    // Field 6 (q1) or 7 (q2) as a vector in the member's axes; false, and
    // the vector 0, when a load in global axes meets a member that has no
    // rotation.
    bool GetLoadVector(int fieldId, LoadVector& vector);

    // The statics' operations (fixed-end forces, section forces, reduced
    // shear); each answers 0 when the load could not be put into the
    // member's axes, and then adds nothing.
    int FixedEndForces(int endCodes, float L, CQvEndKreftRec* endForces) override;
    int SectionForcesAt(int endCodes, float L, float x, CTLastSnittRec* record) override;
    int ShearReductionAt(int endCodes, float L, float x, CTLastSnittRec* record) override;
    // The moment in the member's plane about the node (kNm), and in the
    // other plane.
    virtual double MomentAbout(CKnuteQvElem* node);
    virtual double MomentAboutOther(CKnuteQvElem* node);
    // The point of application and the resultant; false when the member's
    // end points are not known (and for a moment, which has none).
    virtual bool GetGeometry(LoadGeometry& geometry);

    // The coverage of the load case that owns the load.
    bool CalcStateCovers(int fieldId, int mask, int state) const override;
    // The kind and the direction as their texts, the member by its name.
    void FormatField(CString& text, int fieldId, int flags, int baseId) const override;

protected:
    // The kind's contributions with the load's vectors in the member's axes.
    virtual CQvMatrise EndForces(const LoadVector& q1, const LoadVector& q2, double L, GeoEnds ends);
    virtual SectionVector SectionForces(const LoadVector& q1, const LoadVector& q2, double x);
    virtual double ReducedShear(const LoadVector& q1, const LoadVector& q2, double x, const ShearFaces& faces);
    // The share of the load's length at which its resultant acts, and the
    // resultant; false without one.
    virtual bool Resultant(double L, double& share, double& resultant);
    // The faces and depth of the zones of reduced shear at the section
    // that owns the record.
    ShearFaces FacesAt(CTLastSnittRec* record, int endCodes, float L);

    double m_firstFactor = 1.0;  // not stored
    double m_secondFactor = 1.0; // not stored
};

// The single load of the kind: 1 point load, 2 moment, 3 trapezoid, any
// other uniform.
CEnkLastGeoRec* CreateSingleLoad(int kind);
