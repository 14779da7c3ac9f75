// The layouts of the beam's print contents: columns 0 to 14 show fields 18
// to 32 of the print-contents record, and the span choices (list 1314) one
// row per span with columns 0 to 4 on their fields 0 to 4.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CBetBjeUtsInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBetBjeUtsInfo)
public:
    CBetBjeUtsInfo() = default;

    // Given the root record: shows its print contents (none for a statics
    // model).
    void SetMainSource(CQvDataSource* source) override;
    void BindColumns();
};

class CDimFeltValgInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CDimFeltValgInfo)
public:
    CDimFeltValgInfo() = default;

    // Given the root record: shows the span choices of its print contents.
    void SetMainSource(CQvDataSource* source) override;
    void BindColumns();
};
