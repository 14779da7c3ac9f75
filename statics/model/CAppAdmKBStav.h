// The administrator of the spans of the beam statics. A new span gets one
// segment with the standard section, the first material, its statics
// companion and its station subdivision, the print contents hear of it, and
// the run record links it into the chain of spans and nodes; a span that
// goes is unlinked. It makes the span's lists and records, and a changed
// span length moves the nodes that follow.
#pragma once

#include "statics/model/CAppAdministrator.h"

class CStavQvElem;

class CAppAdmKBStav : public CAppAdministrator {
    DECLARE_DYNCREATE(CAppAdmKBStav)
public:
    CAppAdmKBStav() = default;

    void OnInitialize(CQvRecord* record, bool loading) override;
    void OnClose(CQvRecord* record, bool quiet) override;
    // Field 2 (length) "%.0f", limits 0 to 100000; field 3 "%.0f", default 1.
    void DefineFields(CQvRecord* record, CQvDataExchange& dx) override;
    CQvRecord* CreateChild(int typeId, int kind, int fieldId) override;
    CQvRecordList* CreateList(int typeId) override;
    // A length changed by the user or a calculation moves the later nodes;
    // answers 1. A length of 0 typed or pasted is refused with a message
    // (answer -1).
    int OnFieldChanged(CQvRecord* record, void* value, UINT flags, CObject* sender, int fieldId) override;
    // A span's place under the extremes' span forces (index 0) and the
    // node of its item.
    void SetupChangeView(CQvRecord* record, CQvChangeView* view, int index, bool lookupOnly) override;
    CObject* CreateTreeNode(CQvRecord* record, CQvChangeView* view) override;

private:
    void TakeSection(CStavQvElem* span);
    void TakeSubdivision(CStavQvElem* span);
};
