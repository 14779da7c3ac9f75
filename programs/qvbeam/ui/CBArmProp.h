// "Bøylearmering egenskaper": the diameter, legs, cover, spacing and range
// of a stirrup zone. Opened for several selected zones the range cannot be
// edited; the stirrup figure copies diameter, legs and spacing to the other
// zones inside the dialog's undo action.
#pragma once

#include "statics/ui/CBjelkePropertyPage.h"

class CBArmProp : public CBjelkePropertyPage {
    DECLARE_DYNAMIC(CBArmProp)
public:
    CBArmProp(CQvRecord* stirrups, BOOL multiEdit, CWnd* parent = nullptr);

protected:
    void InitDialogData() override;
    // The controls store inside the action "Egenskaper..."; with several
    // zones and every value accepted the action stays open for the figure.
    void OnOK() override;
};
