// The form view of every program table view: its help context follows its
// template, it fills its form from the records (UpdateForm) and shows the
// bound values at its initial update; the navigation commands are disabled
// unless a list or item view enables them.
#pragma once

#include "framework/ui/CQvFormView.h"

class CQvSpreadInfo;

class CVrkAlfaFormView : public CQvFormView {
    DECLARE_DYNAMIC(CVrkAlfaFormView)
public:
    explicit CVrkAlfaFormView(UINT nIDTemplate);

    // The view's help context in the program's help file (0x20000 + the
    // template id unless set).
    void SetHelpId(UINT id) { m_nHelpContextId = id; }

    // Fills the form's controls from the records; nothing here.
    virtual void UpdateForm() {}
    // The state of the navigation commands; disabled here.
    virtual void OnUpdateNavigation(CCmdUI* pCmdUI);
    // The view's layout; none here.
    virtual CQvSpreadInfo* GetSpreadInfo() { return nullptr; }

    void OnInitialUpdate() override;
};
