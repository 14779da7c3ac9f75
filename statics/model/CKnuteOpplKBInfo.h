// The layout of the printed node table of the main geometry (the support
// nodes, list 115): column 0 the length of the span that starts at the node,
// 1 the support type, 2 and 3 the names of the column geometries below and
// above, 4 the support width, 5 the deviation from the support centre, 6 to
// 10 the section at the start of that span (6 its kind, 7 its name, 9 its
// second moment of area, 10 its area) and 8 the span's distance to the
// axis, 11 to 13 the span and the column geometries as pointers.
//
// It also answers as an editable support table would: a new record of the
// kind each column shows, the support table's locked cells, the last node
// that may not be removed, and a node list that is never left empty.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CStatBjelkQvRec;

class CKnuteOpplKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKnuteOpplKBInfo)
public:
    CKnuteOpplKBInfo() = default;

    // Given the run record: shows its support nodes.
    void SetMainSource(CQvDataSource* source) override;
    // Columns 6 to 10: the section at the start of the node's span, and its
    // statics companion.
    CQvRecord* GetLinkedRecord(int column, CQvRecord* rowRecord) override;
    CQvRecord* CreateRowRecord(int column) override;
    int IsCellLocked(int column, int row) override;
    bool CanRemoveRow(int index) override;
    // A node list left empty gets a new default node.
    void OnListChanged(CQvRecordList* list, int kind) override;

private:
    CStatBjelkQvRec* Run() const;
};
