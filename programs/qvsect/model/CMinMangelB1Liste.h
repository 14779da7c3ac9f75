// The unmet minimum requirements of a section document (list 331 of its
// run record): one row per requirement that the given reinforcement does
// not meet, written by the check of the calculation. Its rows never lower
// the calculation state; the list counts as valid while it holds no row.
#pragma once

#include "programs/qvsect/model/SectCheckLists.h"

// Field ids of a row (a simple minimum record).
enum UnmetMinimumField : int {
    UM_SPAN = 0,        // int, the span; the section program has none
    UM_DISTANCE = 1,    // float, the section's distance, mm; the section program has none
    UM_REQUIREMENT = 2, // int, string id of the requirement
    UM_VALUE = 3        // float, the value compared with
};

class CMinMangelB1Liste : public CSectCheckList {
    DECLARE_SERIAL(CMinMangelB1Liste)
public:
    CMinMangelB1Liste() = default;

    // Appends a row (with undo): span, distance and requirement stored
    // without notification, then the value through its setter with the
    // post hook. 1, or 0 when no row could be made.
    int AddShortfall(UINT textId, int span, float distance, float value);

    // Valid (1) while the list holds no row.
    int GetCalcStateVirtual() const override;

    std::unique_ptr<CSectResultInfo> CreateLayout() const override;
    const char* GetViewName() const override;
    UINT GetTitle() const override;
};
