// The layouts of a combination on the clipboard: the combination's own
// row (its kind and its name) and the rows of its entries (load case,
// largest factor, criterion, smallest factor, psi, long-term share and
// crack-load coefficient). Writing and reading through them gives back the
// same field values.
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
};
