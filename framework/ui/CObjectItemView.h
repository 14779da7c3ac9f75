// One record of a list at a time: the navigation moves to the record before
// or after it (through the project tree, which shows the record), adds a
// record to the list and removes this one.
#pragma once

#include "framework/ui/CListOrItemView.h"

class CQvRecord;
class CQvRecordList;

class CObjectItemView : public CListOrItemView {
    DECLARE_DYNAMIC(CObjectItemView)
public:
    explicit CObjectItemView(UINT nIDTemplate);

    void OnUpdateNavigation(CCmdUI* pCmdUI) override;
    void OnPrevious() override;
    void OnNext() override;
    void OnNew() override;
    void OnDelete() override;

protected:
    // The layout's bound record, null without one or without columns.
    CQvRecord* GetBoundRecord();
    // Selects the record at the index of the record's list, when there.
    void SelectRecordAt(int index);
};
