// The layout of the support table of the main geometry (the support nodes,
// list 115): column 0 the distance from the beam start, 1 the support type,
// 2 and 3 the column geometries below and above (chosen by their place in
// the column list, shown by name), 4 the support width, 5 the deviation
// from the support centre, 6 the span to the right, 7 and 8 the column
// geometries below and above as pointers.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CQvDataSource;

// The layout's columns.
enum KnuteOpplVKBColumn : int {
    KOV_POSITION = 0,
    KOV_TYPE = 1,
    KOV_COLUMN_BELOW = 2,
    KOV_COLUMN_ABOVE = 3,
    KOV_WIDTH = 4,
    KOV_OFFSET = 5,
};

// Whether the cell of a support table (support nodes as rows; columns 1 to
// 5 as above) takes no input: the position always (the spans give it), the
// column below unless the support has a column below, the column above
// unless it has one above, the width at a cantilever end, and the deviation
// except at the first or last support when that is a support.
int IsSupportCellLocked(const CQvDataSource* nodes, int column, int row);

class CKnuteOpplVKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKnuteOpplVKBInfo)
public:
    CKnuteOpplVKBInfo() = default;

    // Given the run record: shows its support nodes.
    void SetMainSource(CQvDataSource* source) override;
    int IsCellLocked(int column, int row) override;
    // A support inserted in front of support r: the new node goes in after
    // it (r + 1), and the two nodes exchange their support data, so that row
    // r shows the new default support and the existing support moves on to
    // row r + 1; each node keeps its span to the right. Rows past the end
    // append.
    int InsertRow(UINT flags, int row, CQvRecord* record, CObject* sender) override;
};
