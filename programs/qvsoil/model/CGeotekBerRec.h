// The calculation choices of a geotechnics document (the one record of the
// run record's list 1011): which steps a calculation runs and whether the
// reinforcement is computed, checked as given, or left out. Changing a
// choice keeps the calculation state.
#pragma once

#include "framework/model/CQvRecord.h"

class CGeotekProblem;

// The message of a run whose column or punching check was switched off.
constexpr UINT IDS_GB_COLUMN_NEEDS_CAPACITY = 3378;

// A calculation run between its two parts (the design steps and the
// checks).
struct CGeotekRun {
    CGeotekProblem* problem = nullptr; // none: nothing ran
    int state = 0;                     // the calculation state the steps take as valid
    int bits = 0;                      // the bits reached so far
    bool built = false;                // the statics model was built in this run
    bool ended = false;                // a step failed: no checks follow
};

// Field ids.
enum GeotekBerField : int {
    GB_STABILITY = 0,         // bool
    GB_BEARING = 1,           // bool (files from data version 604)
    GB_REINFORCEMENT = 2,     // bool, compute the reinforcement (set from field 7)
    GB_CAPACITY = 3,          // bool
    GB_CRACKS = 4,            // bool (files from data version 604)
    GB_COLUMN = 5,            // bool
    GB_PUNCHING = 6,          // bool
    GB_REINFORCEMENT_MODE = 7 // int: 0 compute, 1 check the given, 2 statics only (files from 520)
};

class CGeotekBerRec : public CQvRecord {
    DECLARE_SERIAL(CGeotekBerRec)
    DECLARE_FIELD_MAP()
public:
    CGeotekBerRec() = default;

    // Runs the chosen steps of the problem in their order, skipping what
    // the document's calculation state still holds valid; answers the
    // calculation-state bits valid afterwards (the document leaves out
    // those of steps whose results are not finite numbers; 0 when nothing
    // could run: a number of the input that typing would refuse runs
    // nothing). What the run tells the user it tells through the
    // document's calculation messages, in the order the steps raise it,
    // and shows before a question and when the run ends.
    int Calculate();

    void DefineFields(CQvDataExchange& dx) override;
    // Files up to data version 603 are read field by field; newer files
    // than the program are refused.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;
    // A file without field 7 derives it from field 2.
    void ResetState(bool loading) override;

private:
    // The run in two parts: the steps up to the minimum reinforcement,
    // then the checks.
    CGeotekRun Begin();
    int Finish(CGeotekRun& run);
    // The steps of the two parts; false when a step failed.
    bool RunDesignSteps(CGeotekRun& run);
    void RunCheckSteps(CGeotekRun& run);
    // Whether any of the bool fields first to last is set.
    bool AnySet(int first, int last) const;
    // The checks chosen that the problem cannot make, one line each, in
    // one warning before the run: a check that has no combination of its
    // kind, and the bearing check of a wall on rock. The column and
    // punching checks are left to their own message when the run switches
    // them off for want of a valid capacity check.
    void SayWhatCannotRun(const CGeotekProblem& problem, int state) const;

    int m_stability = 1;
    int m_bearing = 1;
    int m_reinforcement = 1;
    int m_capacity = 1;
    int m_cracks = 1;
    int m_column = 1;
    int m_punching = 1;
    int m_mode = 0;
};
