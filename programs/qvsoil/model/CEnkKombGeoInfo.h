// The term tables of a combination: its terms (list 120) with the load case
// of each, chosen from the problem's load cases or shown by name, the
// largest factor, the criterion, the smallest factor and psi
// (CEnkKombGeoInfo); and its calculated terms (list 1031), the load case
// shown by its name (CEnkKombResultInfo). The factors of a load case the
// combination leaves out of its calculation, and psi of a permanent term,
// cannot be typed.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CKombGeoRec;

enum EnkKombGeoColumn : int {
    EKC_LOAD_CASE = 0,
    EKC_MAX_FACTOR = 1,
    EKC_CRITERION = 2,
    EKC_MIN_FACTOR = 3,
    EKC_PSI = 4
};

class CEnkKombGeoInfo : public CQvSpreadInfo {
public:
    // The terms of combination number index of the root's problem; with
    // choice the load case is chosen from the load cases (the grid), else
    // shown by its name (copying).
    void BindCombination(CQvDataSource* root, int index, bool choice);
    void BindRecord(CKombGeoRec* combination, bool choice);
    CKombGeoRec* GetCombination() const { return m_pCombination; }

    // 1 for the factors of a new row or of a load case the combination does
    // not take into its calculation, and for psi of a new row or of a
    // permanent term; 0 else.
    int IsCellLocked(int column, int row) override;
    // Column 0 takes a load case by its name; an empty or unknown name
    // changes nothing.
    int SetStringCell(LPCTSTR value, UINT flags, CObject* sender, int column, int row) override;
    // Column 0: the name of the term's load case, empty without one.
    bool GetStringCell(CString& value, int column, int row) override;

protected:
    // The list of the terms shown.
    virtual CQvRecordList* TermsOf(CKombGeoRec* combination) const;

    CKombGeoRec* m_pCombination = nullptr;
};

class CEnkKombResultInfo : public CEnkKombGeoInfo {
protected:
    CQvRecordList* TermsOf(CKombGeoRec* combination) const override;
};
