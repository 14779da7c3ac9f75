// The table layouts of the loads: one load case with the values of its
// model (CLastGeoInfo and the models' layouts), the load cases of the
// problem or its calculated ones (CLasterGeoInfo), and the single loads of
// one load case (CEnkLastGeoInfo).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

#include <vector>

class CQvRecord;
class CVrkPrintFile;

// One load case as its one row; column 0 its name.
class CLastGeoInfo : public CQvSpreadInfo {
public:
    // The load case of index i of list 117 of the root's problem.
    void BindCase(CQvDataSource* root, int index);
    // The given load case.
    void BindRecord(CQvRecord* loadCase);

    // A line of the printed group: a column, its description, its symbol
    // and its unit.
    struct PrintLine {
        int column;
        UINT text;
        UINT symbol;
        UINT unit;
    };
    virtual std::vector<PrintLine> GetPrintLines() const { return {}; }

protected:
    // The columns after the name.
    virtual void BindValueColumns() {}
};

// The retaining wall: 1 N, 2 M, 3 H, 4 p.
class CLastStotteInfo : public CLastGeoInfo {
public:
    std::vector<PrintLine> GetPrintLines() const override;

protected:
    void BindValueColumns() override;
};

// The rectangular footing: 1 N, 2 Mx, 3 Mz, 4 Hx, 5 Hz.
class CLastFundInfo : public CLastGeoInfo {
public:
    std::vector<PrintLine> GetPrintLines() const override;

protected:
    void BindValueColumns() override;
};

// The strip footing: 1 N, 2 Mz, 3 Hx.
class CLastStripeInfo : public CLastGeoInfo {
public:
    std::vector<PrintLine> GetPrintLines() const override;

protected:
    void BindValueColumns() override;
};

// The layout of the load cases of the model of the document.
CLastGeoInfo* CreateLoadCaseLayout(int model);

// The rows of the user's load cases (117) or, calculated, of the
// calculated ones (1029); column 0 the name.
class CLasterGeoInfo : public CQvSpreadInfo {
public:
    explicit CLasterGeoInfo(bool calculated = false) : m_bCalculated(calculated) {}
    void SetMainSource(CQvDataSource* source) override;

private:
    bool m_bCalculated;
};

// The single loads of one load case: 0 kind, 1 member (chosen from the
// problem's members), 2 direction, 3 x1, 4 x2, 5 q1, 6 q2.
class CEnkLastGeoInfo : public CQvSpreadInfo {
public:
    // The columns are bound at the first binding; a later one changes only
    // the source of the rows. Without choice the member column shows the
    // member as the pointer field does (for printing).
    void BindCase(CQvRecord* loadCase, bool memberChoice = true);
    // The calculated load case of index i of list 1029.
    void BindCalculatedCase(CQvDataSource* root, int index);
    // The member column is as wide as its longest member name.
    bool GetColumnRangeText(int column, CString& low, CString& high, int flags, int baseId) override;

private:
    bool m_bColumnsBound = false;
};

// Columns of the single loads.
enum EnkLastGeoColumn : int {
    ELC_KIND = 0,
    ELC_MEMBER = 1,
    ELC_DIRECTION = 2,
    ELC_X1 = 3,
    ELC_X2 = 4,
    ELC_Q1 = 5,
    ELC_Q2 = 6
};
