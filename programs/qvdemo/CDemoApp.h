// QvDemo: the smallest framework program. It starts as every framework
// program does, opens the document named on its command line or else the
// most recent one, and calculates the reactions of a beam under point loads.
#pragma once

#include "framework/app/CVrkWinApp.h"

class CDemoApp : public CVrkWinApp {
public:
    CDemoApp();

    BOOL InitInstance() override;
    COLORREF GetDefaultColor(int index) const override;
    // Its documents are "QvDemo-dokument" on the desktop.
    void GetAppTitle(CString& text) const override;

private:
    // The document template and the main window.
    BOOL MakeTemplatesAndMainFrame();
};
