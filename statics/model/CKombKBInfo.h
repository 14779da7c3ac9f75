// The layouts of a combination: the combination's own row (its kind and its
// name) and the table of its entries: column 0 the load case (by its place
// in the load-case list, from 1; shown by name), 1 the largest factor, 2 the
// criterion, 3 the smallest factor, 4 psi, 5 the long-term share and 6 the
// crack-load coefficient. The clipboard carries a combination through them;
// writing and reading give back the same field values.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CKombKBInfo : public CQvSpreadInfo {
public:
    // Binds the columns to the combination.
    void SetMainSource(CQvDataSource* source) override;
    CQvRecord* CreateRowRecord(int column) override;
};

class CEnkKombKBInfo : public CQvSpreadInfo {
public:
    // Binds the columns to the entries of the combination.
    void SetMainSource(CQvDataSource* source) override;
    CQvRecord* CreateRowRecord(int column) override;
    // A permanent entry takes no smallest factor, psi, long-term share or
    // crack-load coefficient; the last two only in a serviceability
    // combination (kinds 1, 7 and 8).
    int IsCellLocked(int column, int row) override;
};
