// The summary rows of the concrete checks of walls and footings, one per
// design section: the capacity (CGeoKapBDResult, list 1025) and the crack
// control (CGeoRissBDResult, list 1032) of slab and wall sections, and the
// capacity of the footing's column (CGeoKapSResult, list 1028). Field 0
// names the part or direction, the others are values; their formats and
// calculation masks are the program's (record types 1025, 1032, 1028).
//
// Each collects the design cases of one section after the checks (list 135
// or 136 of the section, each case linked to the result the section's check
// computed for it): the part's name, the section's position and the values
// of the governing cases.
#pragma once

#include "framework/model/CQvRecord.h"

class CQvTverrElem;

// A summary: a text and float fields 1 to the last.
class CGeoSummaryRec : public CQvRecord {
    DECLARE_SERIAL(CGeoSummaryRec)
public:
    CGeoSummaryRec() = default;

protected:
    // Field 0: the name of the geometry the section links; field 1: its
    // position plus the offset.
    void CollectPlace(const CQvTverrElem& section, float offset);
    // The name and the values, then the program's formats of the type.
    void DefineSummaryFields(CQvDataExchange& dx, int valueCount, int typeId);

    CString m_name;
    float m_values[10] = {};
};

// Field ids of the capacity of a slab or wall section.
enum GeoKapBDResultField : int {
    GKB_PART = 0,            // string, the part's name
    GKB_POSITION = 1,        // mm
    GKB_MOMENT_PLUS = 2,     // kNm/m: the smallest signed moment, shown negated
    GKB_SHEAR = 3,           // kN/m: the shear of the largest magnitude
    GKB_REDUCED_SHEAR = 4,   // kN/m: the reduced shear of the largest magnitude
    GKB_BOTTOM_USE = 5,      // utilisation, bottom face
    GKB_BOTTOM_AREA = 6,     // mm2/m
    GKB_TOP_USE = 7,         // utilisation, top face
    GKB_TOP_AREA = 8,        // mm2/m
    GKB_SHEAR_USE = 9,       // utilisation for shear
    GKB_MOMENT_MINUS = 10    // kNm/m: the largest signed moment, shown negated (from data version 604)
};

// Field ids of the crack control of a slab or wall section.
enum GeoRissBDResultField : int {
    GRB_PART = 0,
    GRB_POSITION = 1,     // mm
    GRB_PERMANENT = 2,    // kNm/m, Mg
    GRB_VARIABLE = 3,     // kNm/m, Mp
    GRB_SPACING = 4,      // mm, srk
    GRB_WIDTH_W0K = 5,    // mm
    GRB_USE = 6,          // wk/wd; -1 without a case
    GRB_WIDTH_W1K = 7,    // mm (from data version 607 on, as 8 to 10)
    GRB_ALLOWED = 8,      // mm, wd
    GRB_SHRINKAGE = 9,    // Eps.cs
    GRB_COVER_RATIO = 10  // c1/c2
};

// Field ids of the capacity of a column section.
enum GeoKapSResultField : int {
    GKS_DIRECTION = 0,
    GKS_POSITION = 1,     // mm
    GKS_PERMANENT_M = 2,  // kNm, Mg
    GKS_PERMANENT_N = 3,  // kN, Ng
    GKS_VARIABLE_M = 4,   // kNm, Mp
    GKS_VARIABLE_N = 5,   // kN, Np
    GKS_ECCENTRICITY = 6, // kNm, Me
    GKS_ADDED_M = 7,      // kNm, Mt
    GKS_USE = 8           // utilisation; -1 without a case
};

class CGeoKapBDResult : public CGeoSummaryRec {
    DECLARE_SERIAL(CGeoKapBDResult)
    DECLARE_FIELD_MAP()
public:
    CGeoKapBDResult() = default;

    // The moment extremes, the shear and reduced shear of the largest
    // magnitude, the utilisations of the faces (taken from the case that
    // sets a new moment extreme of the face's sign) and for shear (from the
    // case of the largest reduced shear), and the bar areas of the faces;
    // the first case wins among equals. 1.
    int CollectSectionForces(const CQvTverrElem& section, float offset);

    void DefineFields(CQvDataExchange& dx) override;
    // Files before data version 604 lack field 10.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;
};

class CGeoRissBDResult : public CGeoSummaryRec {
    DECLARE_SERIAL(CGeoRissBDResult)
    DECLARE_FIELD_MAP()
public:
    CGeoRissBDResult() = default;

    // The case of the greatest utilisation wk/wd governs. 1.
    int CollectSectionForces(const CQvTverrElem& section, float offset);

    void DefineFields(CQvDataExchange& dx) override;
    // Files before data version 607 lack fields 7 to 10.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;
};

class CGeoKapSResult : public CGeoSummaryRec {
    DECLARE_SERIAL(CGeoKapSResult)
    DECLARE_FIELD_MAP()
public:
    CGeoKapSResult() = default;

    // The case of the greatest utilisation governs. 1.
    int CollectSectionForces(const CQvTverrElem& section, float offset);

    void DefineFields(CQvDataExchange& dx) override;
};
