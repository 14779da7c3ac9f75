// A simple minimum record (type 331): four values whose formats the
// program's run record gives; no behaviour of its own.
#pragma once

#include "framework/model/CQvRecord.h"

class CEnkMinRec : public CQvRecord {
    DECLARE_SERIAL(CEnkMinRec)
    DECLARE_FIELD_MAP()
public:
    CEnkMinRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

private:
    int m_value0 = 0;
    float m_value1 = 0.0f;
    int m_value2 = 0;
    float m_value3 = 0.0f;
};
