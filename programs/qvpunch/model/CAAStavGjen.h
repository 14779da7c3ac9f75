// The administrator of the plate of a punching document (list 111): a
// plate it takes over gets the run's material and its one plate model
// object; the plate's sections (113) and its plate model object (146) are
// the only lists of a bar it keeps.
#pragma once

#include "statics/model/CAppAdministrator.h"

class CAAStavGjen : public CAppAdministrator {
    DECLARE_DYNCREATE(CAAStavGjen)
public:
    CAAStavGjen() = default;

    // A new plate (not one being read or brought back by undo): the first
    // material of the run into its field 0, a plate model object into its
    // empty list 146.
    void OnInitialize(CQvRecord* record, bool loading) override;
    // A CStatGjenPlate for list 146.
    CQvRecord* CreateChild(int typeId, int kind, int fieldId) override;
    // Plain lists for 113 and 146, none for the other lists of a bar.
    CQvRecordList* CreateList(int typeId) override;
};
