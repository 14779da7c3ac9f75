// The framework's bound tool bar: the controls a program places on the bar
// (a combo box, an edit, a grid) are wrapped and bound to record fields as
// a dialog's are. The bar owns the form data that wraps them and answers
// the framework messages the controls send as the dialog base does; a
// focused control shows its status text (the bar has no drawing
// description for the help pane).
#pragma once

#include "framework/ui/CQvFormData.h"
#include "platform/window/CToolBar.h"

class CQvToolBar : public CToolBar {
    DECLARE_DYNAMIC(CQvToolBar)
public:
    CQvToolBar();
    ~CQvToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);

    // Wraps the controls the program has placed on the bar (once, until
    // the bar's window goes); answers 1.
    BOOL BindControls() { return m_formData.BindControls(this); }
    CQvFormData& GetFormData() { return m_formData; }

    // An event of a grid control on the bar goes to the grid first.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    void OnDestroy();
    LRESULT OnRebind(WPARAM wParam, LPARAM lParam);
    LRESULT OnReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubclassControl(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommitQuery(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsCommitting(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeep(WPARAM wParam, LPARAM lParam);
    LRESULT OnControlFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalcStateChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnRegisterCalcMask(WPARAM wParam, LPARAM lParam);
    LRESULT OnLayoutNotice(WPARAM wParam, LPARAM lParam);

    CQvFormData m_formData;

    DECLARE_MESSAGE_MAP()
};
