// The administrator of the sections of a geotechnical model: it gives every
// section its section-load records by the model and the section's kind, its
// bar groups and its minimum reinforcement by the section's kind, a result
// slot for every calculated load case and every combination's own
// calculated case, and tells which lists an older file holds.
#pragma once

#include "statics/model/CAppAdministrator.h"

class CAATverrGeo : public CAppAdministrator {
    DECLARE_DYNCREATE(CAATverrGeo)
public:
    CAATverrGeo() = default;

    void OnInitialize(CQvRecord* record, bool loading) override;
    // Section loads (133) and the combinations' envelopes (134): with the
    // second axis in the rectangular footing's columns. Bar groups (251,
    // 252, 254, 255): a plate's (kind 11) or a slab's. The minimum (261):
    // by the kind (3 slab, 9 and 10 columns, 11 plate, any other the plain
    // record).
    CQvRecord* CreateChild(int typeId, int kind, int fieldId) override;
    // 133 and 134 plain lists.
    CQvRecordList* CreateList(int typeId) override;
    // Files before data version 604 are asked list by list (flag 0x10) and
    // hold none of the lists 136, 276 and 274; newer files than the program
    // are refused.
    bool GetFileFormatFlags(CQvRecord* record, int& flags) override;
    bool IsMemberInFile(const CQvRecord* record, CObject* member) const override;
};
