// The layout of the statics' print contents in its dialog: its one row is
// the print-contents record; columns 0 to 17 show its fields 0 to 17, and
// column 18 + i the choice (field 0) of span choice i.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

constexpr int PU_FIRST_SPAN_COLUMN = 18;

class CStaBjeUtsInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CStaBjeUtsInfo)
public:
    CStaBjeUtsInfo() = default;

    // Given the root record: shows its print contents, with one column per
    // span choice there is.
    void SetMainSource(CQvDataSource* source) override;
};
