// The layout of the quantities: columns 0 to 4 show fields 0 to 4 of the
// root record's quantities record.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CKMengdeKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKMengdeKBInfo)
public:
    CKMengdeKBInfo() = default;

    // Given the root record: shows its quantities record (none when the
    // list is empty).
    void SetMainSource(CQvDataSource* source) override;
    // Columns 0 to 4, the first time.
    void BindColumns();
};
