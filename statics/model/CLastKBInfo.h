// The layouts of a load case on the clipboard: the load case's own row (its
// name, load category and dominant mark) and the rows of its loads (span,
// load type, x1, q1, length, q2). Writing and reading through them gives
// back the same field values.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CLastKBInfo : public CQvSpreadInfo {
public:
    // Binds the columns to the load case.
    void SetMainSource(CQvDataSource* source) override;
    CQvRecord* CreateRowRecord(int column) override;
};

class CEnkLastKBInfo : public CQvSpreadInfo {
public:
    // Binds the columns to the loads of the load case.
    void SetMainSource(CQvDataSource* source) override;
    CQvRecord* CreateRowRecord(int column) override;
};
