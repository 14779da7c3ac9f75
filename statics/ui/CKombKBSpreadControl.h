// The grid of a combination's entries (grid 2002). The load case of an
// entry is chosen by name; the cells of that column in the rows of entries
// are cells of the entries' records although they show the load case's name.
#pragma once

#include "framework/ui/CSpreadControl.h"

class CKombKBSpreadControl : public CSpreadControl {
    DECLARE_DYNAMIC(CKombKBSpreadControl)
public:
    CKombKBSpreadControl() = default;

    // The grid column of the load cases' names.
    static constexpr int kLoadCaseColumn = 1;

    BOOL HasRecordCell(int column, int row) override;
};
