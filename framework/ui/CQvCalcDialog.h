// The progress dialog of a running calculation: modeless, owned by the main
// window, it says that the calculation runs and lets the user stop it. With
// Cancel allowed its button stops the calculation at once; without, the
// button is hidden and Escape asks first, since a calculation stopped half
// way leaves its results half written. Stopping asks the calculation to end
// at its next field store and closes the dialog; the calculation command
// registers the dialog as its document's calculation progress.
#pragma once

#include "framework/model/CQvCalcProgress.h"
#include "framework/ui/CQvDialog.h"

class CQvCalcDialog : public CQvDialog, public CQvCalcProgress {
    DECLARE_DYNCREATE(CQvCalcDialog)
public:
    // Cancel allowed as the user's cancel mode says (2 or more); the
    // calculation command makes the dialog this way, by its class.
    CQvCalcDialog();
    explicit CQvCalcDialog(BOOL cancelAllowed);

    BOOL IsCancelAllowed() const { return m_bCancelAllowed; }

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    BOOL m_bCancelAllowed;
    bool m_bAsking = false; // the question is up
};
