// The project-tree node of the spans: one child item per span, labelled
// "Feltnummer: " and the span's number. Spans inserted or removed relabel
// the items behind them at once. Under a combination's span forces the
// child items show the span's record of that combination.
#pragma once

#include "framework/ui/CVrkListNode.h"

class CVrkFeltNode : public CVrkListNode {
    DECLARE_DYNCREATE(CVrkFeltNode)
public:
    CVrkFeltNode() = default;

    // "Feltnummer: %i" with the row's number (from 1).
    void GetLabelText(CString& text, int column, int row) override;
    int OnRecordInserted(CQvRecordRow& row) override;
    int OnRecordsRemoved(CQvRecordRange& range) override;
    // For a negative index the place (index 0) of the span's record of the
    // combination this node's item shows; else the span's own place.
    CQvChangeView* GetRecordChangeView(CQvRecord* record, int index, BOOL lookupOnly) override;

private:
    // Every child item reads the number of its row again.
    void RelabelChildren();
};
