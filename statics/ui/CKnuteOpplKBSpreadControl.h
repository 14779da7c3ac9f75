// The grids of the main geometry: the supports (grid 2000) and the spans
// (grid 2001).
//
// The span grid shows each span's section by name and takes a typed name:
// when a section geometry has that name the span takes it (and the views
// hear that the spans' sections changed), else nothing changes. A span
// that has no section yet takes one in its own row, which is not the blank
// row of a new span for that. Moving to
// another row selects the same span in the workspace's graphic window.
#pragma once

#include "framework/ui/CSpreadControl.h"

class CKnuteOpplKBSpreadControl : public CSpreadControl {
    DECLARE_DYNAMIC(CKnuteOpplKBSpreadControl)
public:
    CKnuteOpplKBSpreadControl() = default;
};

class CStavKBSpreadControl : public CSpreadControl {
    DECLARE_DYNAMIC(CStavKBSpreadControl)
public:
    CStavKBSpreadControl() = default;

    // The grid column of the sections' names.
    static constexpr int kSectionColumn = 3;

    BOOL StoreCellValue(CQvDataCell& cell, int column, int row, UINT flags, CObject* destination) override;
    BOOL HasRecordCell(int column, int row) override;
    void ShowCellValue(CString& text, int column, int row, CQvDataCell& cell, BOOL& aboveOne) override;
    void OnActiveRowEntered(long oldRow, long newRow) override;

private:
    BOOL m_bShowingSpan = FALSE;
};
