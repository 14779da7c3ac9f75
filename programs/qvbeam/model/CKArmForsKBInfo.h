// The layout of one option of the reinforcement proposal: column 0 shows
// whether the option is used (field 1 of the option record of the kind in
// the general reinforcement data).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CKArmForsKBRec;

class CKArmForsKBInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKArmForsKBInfo)
public:
    CKArmForsKBInfo() = default;

    // The option of the kind (1 to 6) of the root record's general
    // reinforcement data; no source when there is none.
    void Bind(CQvDataSource* root, int kind);
    int GetKind() const { return m_kind; }

    // The option record of the kind in the root record's general data.
    static CKArmForsKBRec* FindOption(CQvDataSource* root, int kind);

private:
    int m_kind = 0;
};
