// The calculation options of a section document (the one record of list
// 1011): which steps the calculation runs, and whether it designs the
// reinforcement or checks the reinforcement given. Changing them leaves the
// calculation state as it is.
#pragma once

#include "framework/model/CQvRecord.h"
#include "platform/base/CalcMessages.h"

// Field ids.
enum BetBerField : int {
    BB_MINIMUM = 0,   // bool: the minimum reinforcement
    BB_REQUIRED = 1,  // bool: the required reinforcement (the run sets it from field 7)
    BB_CAPACITY = 2,  // bool: the capacity check
    BB_TORSION = 3,   // bool: the torsion check (beams)
    BB_CRACK = 4,     // bool: the crack check
    BB_NM = 5,        // bool: the N-M diagram (columns)
    BB_STIFFNESS = 6, // bool: the column stiffnesses (columns)
    BB_MODE = 7       // int: 0 design the reinforcement ("Beregne"), 1 check it ("Kontrollere")
};

class CBetBerRec : public CQvRecord {
    DECLARE_SERIAL(CBetBerRec)
    DECLARE_FIELD_MAP()
public:
    CBetBerRec() = default;

    // The calculation of the model of the document in its steps (those
    // chosen, in a fixed order) through the engines of its cross-section;
    // the calculation-state bits of the steps that completed, 0 when none
    // could be done. A step that fails ends the run with the bits before
    // it; its engine has told the user why, but for a refused material,
    // whose message goes to messages for the caller to show.
    int Calculate(CCalcMessages& messages);

    void DefineFields(CQvDataExchange& dx) override;
    // Files before data version 520 hold no field 7: once read, it becomes
    // the opposite of field 1.
    void ResetState(bool loading) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    int m_steps[7] = {};
    int m_mode = 0;
};
