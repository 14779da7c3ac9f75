// The statics member of the rectangular footing's column (the one record
// of the column member's list 146). Its design cases are those of a column:
// per section and combination a moment case (index 0), which reproduces
// each moment extreme with its own axial force, and an axial-force case
// (index 1), which reproduces the governing axial-force extreme with its
// moment; each split into the permanent state (Mg, Ng) and the increment
// to the total state (Mp, Np). A rectangular column has two sections, the
// moments about Z and about X; a circular one a single section that takes
// the resultants of both directions.
#pragma once

#include "programs/qvsoil/model/CStatikkStavGeo.h"

class CKombSnittGeoRec;

// A design case of a column section: permanent moment and axial force, and
// the increments of the variable load.
struct ColumnDesignCase {
    double mg = 0.0;
    double ng = 0.0;
    double mp = 0.0;
    double np = 0.0;
};

// The extremes of one direction of a column section in one combination,
// axial forces with the program's sign (compression negative).
struct ColumnExtremes {
    double mMax = 0.0;  // largest moment
    double nAtMax = 0.0; // its axial force
    double mMin = 0.0;  // smallest moment
    double nAtMin = 0.0;
    double n1 = 0.0; // the first axial-force extreme
    double m1 = 0.0; // its moment
    double n2 = 0.0; // the second
    double m2 = 0.0;
};

class CStatikkSoyleGeo : public CStatikkStavGeo {
    DECLARE_SERIAL(CStatikkSoyleGeo)
public:
    CStatikkSoyleGeo() = default;

    // Both write the column cases into list 135 of every section; 1.
    int AddCapacityCases(CKombQvRec* combination) override;
    int AddCrackCases(CKombQvRec* combination) override;

    // The extremes of section number (from 1) of a column with the given
    // number of sections: the first section the main direction (with one
    // section the resultants of both), any further the second direction.
    static ColumnExtremes ReadExtremes(const CKombSnittGeoRec& envelope, int number, int sectionCount);
    // The moment case and the axial-force case of the extremes, before the
    // moment pair is normalised.
    static ColumnDesignCase MomentCase(const ColumnExtremes& e);
    static ColumnDesignCase AxialCase(const ColumnExtremes& e);
    // Brings a pair of values of different signs towards one sign; 1 when
    // it changed nothing, 0 when it changed the pair.
    static int NormalizePair(double& a, double& b);
};
