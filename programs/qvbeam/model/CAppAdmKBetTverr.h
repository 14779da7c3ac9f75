// The administrator of the sections of the concrete beam: it makes the
// section's concrete companion, its displacement records and the
// minimum-reinforcement record of the section's kind.
#pragma once

#include "statics/model/CAppAdmKBTverr.h"

class CAppAdmKBetTverr : public CAppAdmKBTverr {
    DECLARE_DYNCREATE(CAppAdmKBetTverr)
public:
    CAppAdmKBetTverr() = default;

    CQvRecord* CreateChild(int typeId, int kind, int fieldId) override;
    CQvRecordList* CreateList(int typeId) override;
};
