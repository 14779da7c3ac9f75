// The base of the punching program's property dialogs (the load area, a
// plate edge, an opening): modal on the run record of a document (the
// active one unless the opener names another), the
// edits store nothing while the user types, and OK stores every field
// through the dialog's layout as one undo action "Egenskaper..." (a
// refused value keeps the dialog open).
#pragma once

#include "framework/ui/CQvDialog.h"

class CQvGjennomKjor;

class CGjenPropDialog : public CQvDialog {
    DECLARE_DYNAMIC(CGjenPropDialog)
public:
    CGjenPropDialog(UINT nIDTemplate, CWnd* pParentWnd);
    // The controls let the dialog's layout go while it still exists.
    ~CGjenPropDialog() override;

    CQvGjennomKjor* GetRun() const;
    void OnOK() override;
};
