// The administrator of the members of a geotechnical model: it gives every
// member its statics member (once) and its end-force records by the model
// and the member's kind, and a result slot for every calculated load case
// and every combination's own calculated case.
#pragma once

#include "statics/model/CAppAdministrator.h"

class CAAStavGeo : public CAppAdministrator {
    DECLARE_DYNCREATE(CAAStavGeo)
public:
    CAAStavGeo() = default;

    // A new member gets its statics member and the result slots of the
    // calculated load cases.
    void OnInitialize(CQvRecord* record, bool loading) override;
    // End forces (132): six columns for the footing's columns, else four;
    // the statics member (146): a column's, the punching plate's or a slab
    // strip's.
    CQvRecord* CreateChild(int typeId, int kind, int fieldId) override;
    // 113, 132 and 146 plain lists; 302 and 303 the tension-bar lists.
    CQvRecordList* CreateList(int typeId) override;
};
