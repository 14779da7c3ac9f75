// The section forces of one load case at one section of a geotechnical
// member (list 133 of the section, linked to the load case): axial force,
// moment and shear in the member's plane and the reduced shear near the
// supports (CLastSnittGeoRec); in the footing's columns also the moment and
// the shear of the other plane (CLastSnitt2GeoRec). A section starts from
// the member's start end forces and every load adds its own part.
#pragma once

#include "statics/model/CTLastSnittRec.h"

class CQvMatrise;

// Field ids.
enum LastSnittGeoField : int {
    LS_AXIAL = 1,          // float
    LS_MOMENT = 2,         // float, in the member's plane
    LS_SHEAR = 3,          // float, in the member's plane
    LS_REDUCED_SHEAR = 4,  // float
    LS_OTHER_MOMENT = 5,   // float (CLastSnitt2GeoRec)
    LS_OTHER_SHEAR = 6     // float (CLastSnitt2GeoRec)
};

class CLastSnittGeoRec : public CTLastSnittRec {
    DECLARE_SERIAL(CLastSnittGeoRec)
    DECLARE_FIELD_MAP()
public:
    CLastSnittGeoRec() = default;

    // The number of values (4, or 6 with the other plane).
    virtual int GetValueCount() const { return 4; }
    // The value of field id (1 to the number of values), 0 beyond them.
    float GetValue(int fieldId) const { return fieldId >= 1 && fieldId <= GetValueCount() ? m_values[fieldId - 1] : 0.0f; }
    // From row 0 (the start) of the end forces at the distance x: the axial
    // force, the start moment less the start shear times x, the start shear.
    virtual void AddFromEndForces(const CQvMatrise& endForces, double x);
    // Fields 1 to 4 (and 5 to 6) to 0.
    void Clear();
    // Adds the first n values of a section vector (n 4 or 6).
    void Add(int n, const double* values);
    // Each value may only be relieved: a field at 0 takes the value; a
    // value of the field's sign (or 0) leaves it; a value of the other sign
    // reduces it, but never past 0.
    void AddRelieving(int n, const double* values);

    // The statics' operations under their own names.
    void StartFromEndForces(CQvEndKreftRec* endForces, float x) override;
    void Reset() override { Clear(); }

    void DefineFields(CQvDataExchange& dx) override;
    void CopyFrom(CQvRecord* other) override;

protected:
    float m_values[6] = {}; // fields 1 to 6; the last two declared by CLastSnitt2GeoRec
};

class CLastSnitt2GeoRec : public CLastSnittGeoRec {
    DECLARE_SERIAL(CLastSnitt2GeoRec)
    DECLARE_FIELD_MAP()
public:
    CLastSnitt2GeoRec() = default;

    int GetValueCount() const override { return 6; }
    // Also the other plane: its moment plus x times its shear, its shear.
    void AddFromEndForces(const CQvMatrise& endForces, double x) override;

    void DefineFields(CQvDataExchange& dx) override;
};
