// The calculation options of the beam design program (the one record of
// the root record's list 1211 in a concrete model) and the calculation
// driver: statics, flange widths, the reinforcement steps, the checks, the
// quantities and the summary in one fixed order. Changing an option keeps
// the calculation state.
#pragma once

#include "statics/model/CStaBjeBerRec.h"

class CBetBjelkeQvRec;

// Field ids (besides those of CStaBjeBerRec).
enum BetBjeBerField : int {
    BB_CRACKS = 1,      // bool: cracks and deflections (the base's displacements)
    BB_MINIMUM = 2,     // bool: minimum reinforcement
    BB_REQUIRED = 3,    // bool: required reinforcement
    BB_GENERATE = 4,    // bool: generate the reinforcement, kept the negation of field 7
    BB_CAPACITY = 5,    // bool: ultimate capacity check
    BB_QUANTITIES = 6,  // bool: quantities
    BB_MODE = 7         // int: 0 design ("Beregne"), 1 check the given reinforcement ("Kontrollere")
};

constexpr int BB_MODE_DESIGN = 0;
constexpr int BB_MODE_CHECK = 1;

class CBetBjeBerRec : public CStaBjeBerRec {
    DECLARE_SERIAL(CBetBjeBerRec)
    DECLARE_FIELD_MAP()
public:
    CBetBjeBerRec() = default;

    // The run; the calculation-state bits it made valid (the document
    // leaves out those of steps whose results are not finite numbers); 0
    // when the preconditions or the statics failed. What the run only
    // tells the user is shown before each of its questions and when it
    // ends, in the order it was told.
    int Calculate() override;

    void DefineFields(CQvDataExchange& dx) override;
    // Files before data version 602 lack the mode: read from such a file,
    // the mode follows the generation choice ("Beregne" when it is set).
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;
    void Serialize(CArchive& ar) override;

private:
    // The steps of the run in their order; the bits they reached.
    int RunSteps(CBetBjelkeQvRec* root);

    int m_minimum = 1;
    int m_required = 1;
    int m_generate = 1;
    int m_capacity = 1;
    int m_quantities = 1;
    int m_mode = 0;
    // The file being read lacks the mode (not a field).
    mutable bool m_modeAbsent = false;
};
