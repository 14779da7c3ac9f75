// The choice of one span in the print contents (field 0): its section
// forces are printed.
#pragma once

#include "framework/model/CQvRecord.h"

class CFeltValgRec : public CQvRecord {
    DECLARE_SERIAL(CFeltValgRec)
    DECLARE_FIELD_MAP()
public:
    CFeltValgRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

protected:
    int m_chosen = 0;
};
