// The fixed-end forces of all loads of one load case on a member of a
// geotechnical model (list 132 of the member, linked to the load case): a
// matrix of two rows, the start and the end, written to the document right
// after the record. The slab strips and wall parts keep four columns
// (axial force, moment and shear in the member's plane, and a fourth
// value); the footing's columns six (the moment and the shear of the other
// plane besides).
#pragma once

#include "statics/model/CQvEndKreftRec.h"
#include "statics/model/CQvMatrise.h"

// The columns of the fixed-end force matrix.
enum EndForceColumn : int {
    EF_AXIAL = 0,
    EF_MOMENT = 1,
    EF_SHEAR = 2,
    EF_FOURTH = 3,
    EF_OTHER_MOMENT = 4,
    EF_OTHER_SHEAR = 5
};

class CGeoEndKreftRec : public CQvEndKreftRec {
    DECLARE_SERIAL(CGeoEndKreftRec)
public:
    CGeoEndKreftRec() = default;

    // The fields, then the matrix.
    void Serialize(CArchive& ar) override;
    // Every element 0.
    void Reset() override;
    // Adds a matrix of n columns (n its column count): four or six columns
    // are taken as far as this record keeps them; other counts are left out.
    void Add(int columns, const CQvMatrise& matrix) override;
    CQvMatrise* GetMatrix() override { return &m_matrix; }
    void CopyFrom(CQvRecord* other) override;

protected:
    explicit CGeoEndKreftRec(int columns) : m_matrix(2, columns) {}

    CQvMatrise m_matrix;
};

class CGeoEndKreft1Rec : public CGeoEndKreftRec {
    DECLARE_SERIAL(CGeoEndKreft1Rec)
public:
    CGeoEndKreft1Rec() : CGeoEndKreftRec(4) {}
};

class CGeoEndKreft2Rec : public CGeoEndKreftRec {
    DECLARE_SERIAL(CGeoEndKreft2Rec)
public:
    CGeoEndKreft2Rec() : CGeoEndKreftRec(6) {}
};
