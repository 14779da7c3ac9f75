// The administrator of the stations of the beam statics: a new station
// gets its statics companion; it makes the station's result lists and
// records.
#pragma once

#include "statics/model/CAppAdministrator.h"

class CAppAdmKBTverr : public CAppAdministrator {
    DECLARE_DYNCREATE(CAppAdmKBTverr)
public:
    CAppAdmKBTverr() = default;

    void OnInitialize(CQvRecord* record, bool loading) override;
    CQvRecord* CreateChild(int typeId, int kind, int fieldId) override;
    CQvRecordList* CreateList(int typeId) override;
};
