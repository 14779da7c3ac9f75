// The layout of one combination: column 0 its kind, column 1 its name. The
// combination's form binds it, and a combination on the clipboard is its
// row followed by the rows of its terms.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CKombGeoRec;

class CKombGeoInfo : public CQvSpreadInfo {
public:
    // Binds the layout to the combination (none: no rows); the columns are
    // made at the first binding. The column count.
    int BindRecord(CQvDataSource* root, CKombGeoRec* combination);
    // The combination at the index of the root's problem, or none.
    int BindRecordAt(CQvDataSource* root, int index);
    // Whether the combination still has the default name.
    bool HasDefaultName() const;
    CQvRecord* CreateRowRecord(int column) override;
};
