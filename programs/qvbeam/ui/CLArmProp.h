// "Hovedarmering egenskaper": the diameter, the count (beam) or the spacing
// (slab), the distance to the axis, the start, the length and the two
// anchorage factors of a main bar group. Opened for several selected bars
// only the diameter and the count or spacing can be edited; the main-bar
// figure copies them to the other bars inside the dialog's undo action.
#pragma once

#include "statics/ui/CBjelkePropertyPage.h"

class CLArmProp : public CBjelkePropertyPage {
    DECLARE_DYNAMIC(CLArmProp)
public:
    CLArmProp(CQvRecord* bars, BOOL multiEdit, CWnd* parent = nullptr);

    BOOL IsSlab() const { return m_bSlab; }

protected:
    void InitDialogData() override;
    void OnOK() override;
    // The count's edit tells the status line and the help pane of the
    // count, not of the spacing its label stands for in the template.
    LRESULT OnControlFocusChanged(WPARAM wParam, LPARAM lParam);

    BOOL m_bSlab = FALSE;

    DECLARE_MESSAGE_MAP()
};
