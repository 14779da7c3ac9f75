// A form view with the six navigation commands of a list of records:
// previous, overview, new, edit, delete and next. The child frame asks the
// upper pane for their state (OnUpdateNavigation); the item and list views
// carry them out.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"

class CQvDataSource;

class CListOrItemView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CListOrItemView)
public:
    explicit CListOrItemView(UINT nIDTemplate);

    virtual int GetNavigationButtonCount() { return 6; }
    virtual void OnOverview() {}
    virtual void OnPrevious() {}
    virtual void OnNew() {}
    virtual void OnEdit() {}
    virtual void OnDelete() {}
    virtual void OnNext() {}

protected:
    // Selects the tree item of the record's change view at the view's
    // descriptor index, which shows the record; false without one.
    BOOL SelectInTree(CQvDataSource* source);
    void OnNavigationCommand(UINT nID);

    DECLARE_MESSAGE_MAP()
};
