// The layouts of a load case: the load case's own row (its name, load
// category and dominant mark) and the table of its loads: column 0 the load
// type, 1 the span (by its place in the span list, from 1), 2 x1, 3 the
// extent x2, 4 q1 and 5 q2. The clipboard carries a load case through them;
// writing and reading give back the same field values.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

// The columns of the load table.
enum EnkLastKBColumn : int {
    ELI_TYPE = 0,
    ELI_SPAN = 1,
    ELI_X1 = 2,
    ELI_EXTENT = 3,
    ELI_Q1 = 4,
    ELI_Q2 = 5,
};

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
    // A load's cells take no input where its type has no such value: x1 of
    // a uniform load, x2 and q2 of any but a trapezoid; nor the type and q1
    // while the load lies on no span.
    int IsCellLocked(int column, int row) override;
};
