// The reinforcement data of a span (list 1323): two counts whose meaning
// the reinforcement generation gives.
#pragma once

#include "framework/model/CQvRecord.h"

class CKArmFeltKBRec : public CQvRecord {
    DECLARE_SERIAL(CKArmFeltKBRec)
    DECLARE_FIELD_MAP()
public:
    CKArmFeltKBRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

private:
    int m_first = 0;
    int m_second = 0;
};
