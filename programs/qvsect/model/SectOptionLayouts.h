// The layouts that bind the dialogs of a section document to its records:
// the calculation options (columns 0 to 7 the fields 0 to 7 of the first
// record of list 1011) and the print contents (columns 0 to 12 and 14 the
// fields of the same numbers of the first record of list 1012).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CBetBerDekkInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBetBerDekkInfo)
public:
    void SetMainSource(CQvDataSource* source) override;
};

class CBetUtsDekkInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBetUtsDekkInfo)
public:
    void SetMainSource(CQvDataSource* source) override;
};
