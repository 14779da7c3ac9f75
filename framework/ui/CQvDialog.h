// The dialog base of the framework's user interface: a dialog from a
// template of the program or of the framework.
#pragma once

#include "platform/dialog/CDialog.h"

class CQvDialog : public CDialog {
    DECLARE_DYNAMIC(CQvDialog)
public:
    CQvDialog() = default;
    explicit CQvDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}
};
