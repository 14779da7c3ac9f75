// The layout of the print contents of a geotechnics document: bound to the
// root record, it shows the first record of its list 1012, column i the
// choice of field i, 0 to 16. The print-contents dialog binds its check
// marks through it.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CGeotekUtsInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CGeotekUtsInfo)
public:
    CGeotekUtsInfo() = default;

    // Given the root record: shows its print contents (none without).
    void SetMainSource(CQvDataSource* source) override;
};
