// The layout of one option's entries (list 1323 of the option record of
// the kind): column 0 the span or support number, the first of a range;
// for the options of ranges (kinds 1 and 5) column 1 the last.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CKArmFeltKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKArmFeltKBInfo)
public:
    CKArmFeltKBInfo() = default;

    // The entries of the option of the kind (1 to 6) of the root record's
    // general reinforcement data; no source when there is none.
    void Bind(CQvDataSource* root, int kind);
    int GetKind() const { return m_kind; }

private:
    int m_kind = 0;
};
