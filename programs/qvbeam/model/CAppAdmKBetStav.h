// The administrator of the spans of the concrete beam: besides what the
// statics administrator does, a new span gets its flange-width record; it
// makes the span's concrete companion, displacement and flange records and
// its bar lists, and gives the span's result places their views.
#pragma once

#include "statics/model/CAppAdmKBStav.h"

class CAppAdmKBetStav : public CAppAdmKBStav {
    DECLARE_DYNCREATE(CAppAdmKBetStav)
public:
    CAppAdmKBetStav() = default;

    // The calculation-state bits a result place of the relation depends
    // on, as the document holds them.
    int QueryForSource(int relation) const;

    void OnInitialize(CQvRecord* record, bool loading) override;
    CQvRecord* CreateChild(int typeId, int kind, int fieldId) override;
    CQvRecordList* CreateList(int typeId) override;
    void SetupChangeView(CQvRecord* record, CQvChangeView* view, int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvRecord* record, CQvChangeView* view) override;
};
