// A form view with the six navigation commands of a list of records:
// previous, overview, new, edit, delete and next. The child frame asks the
// upper pane for their state (OnUpdateNavigation); the item and list views
// carry them out. The commands have a tool bar of their own in the view,
// where the template's group box 23234 marks its place.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "platform/window/CToolBar.h"

class CQvDataSource;

// The group box that marks the navigation bar's place, and the bar.
constexpr int IDC_QV_NAVIGATION_PLACE = 23234;
constexpr UINT IDW_QV_NAVIGATION_BAR = 0xE809;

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

    // The base initial update, then the navigation bar in the place of the
    // group box (none without the box or when the bar cannot be made).
    void OnInitialUpdate() override;
    CToolBar& GetNavigationBar() { return m_wndNavigationBar; }

protected:
    // Selects the tree item of the record's change view at the view's
    // descriptor index, which shows the record; false without one.
    BOOL SelectInTree(CQvDataSource* source);
    void OnNavigationCommand(UINT nID);
    BOOL CreateNavigationBar();
    // The bar's tool-tip notifications go to the main window, whose answer
    // is the view's.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CToolBar m_wndNavigationBar;

    DECLARE_MESSAGE_MAP()
};
