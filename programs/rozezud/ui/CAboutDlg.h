// The about box: the program's icon, name and version.
#pragma once

#include "platform/dialog/CDialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
