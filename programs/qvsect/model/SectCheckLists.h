// The lists of the checks and results of a section that the run record's
// factory makes by element kind: the capacity and crack sections, the
// section's minimum reinforcement, the points of the N-M diagram and of
// the column stiffnesses. Each keeps, when one of its records is edited,
// the calculation steps whose results that edit does not touch.
#pragma once

#include "framework/model/CQvRecordList.h"

// Capacity sections of slabs and beams: an edit leaves the minimum, the
// required reinforcement and the crack check valid.
class CTKapBDB1SnittList : public CQvRecordList {
    DECLARE_SERIAL(CTKapBDB1SnittList)
public:
    int GetKeptCalcState(int fieldId) const override;
};

// Capacity sections of columns: the N-M diagram and the stiffnesses stay
// valid too.
class CTKapSB1SnittList : public CQvRecordList {
    DECLARE_SERIAL(CTKapSB1SnittList)
public:
    int GetKeptCalcState(int fieldId) const override;
};

// Capacity sections of walls.
class CTKapVB1SnittList : public CQvRecordList {
    DECLARE_SERIAL(CTKapVB1SnittList)
public:
    int GetKeptCalcState(int fieldId) const override;
};

// Crack sections of slabs and beams: everything but the crack check stays.
class CTRisBDB1SnittList : public CQvRecordList {
    DECLARE_SERIAL(CTRisBDB1SnittList)
public:
    int GetKeptCalcState(int fieldId) const override;
};

// Crack sections of columns and walls.
class CTRisSB1SnittList : public CQvRecordList {
    DECLARE_SERIAL(CTRisSB1SnittList)
public:
    int GetKeptCalcState(int fieldId) const override;
};

// The section's calculated minimum reinforcement (list 261).
class CBTMinArmB1List : public CQvRecordList {
    DECLARE_SERIAL(CBTMinArmB1List)
};

// The points of the N-M diagram (list 271), valid with the N-M step.
class CBNMB1ResultList : public CQvRecordList {
    DECLARE_SERIAL(CBNMB1ResultList)
public:
    int GetCalcStateVirtual() const override;
};

// The column stiffnesses (list 272), valid with the stiffness step.
class CBStiB1ResultList : public CQvRecordList {
    DECLARE_SERIAL(CBStiB1ResultList)
public:
    int GetCalcStateVirtual() const override;
};
