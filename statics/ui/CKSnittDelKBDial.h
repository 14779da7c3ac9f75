// "Snittinndeling": which sections the tables of the spans show (all,
// every second, or every second and more towards the supports), stored on
// OK only.
#pragma once

#include "statics/ui/CBjelkeDialog.h"
#include "statics/ui/StaticsDialogLayouts.h"

class CKSnittDelKBDial : public CBjelkeDialog {
    DECLARE_DYNAMIC(CKSnittDelKBDial)
public:
    explicit CKSnittDelKBDial(CVrkDocument* document, CWnd* parent = nullptr);
    ~CKSnittDelKBDial() override;

protected:
    void InitDialogData() override;

    CKSnittDelKBInfo m_layout;
};
