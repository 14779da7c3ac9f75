// The About box: which program, version, module, language and design code
// the user runs. Its caption "Om %s" is completed with the program's title.
#pragma once

#include "framework/ui/CQvDialog.h"

class CAboutDialog : public CQvDialog {
    DECLARE_DYNCREATE(CAboutDialog)
public:
    explicit CAboutDialog(CWnd* pParentWnd = nullptr);

protected:
    BOOL OnInitDialog() override;
};
