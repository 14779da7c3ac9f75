// QvDemo: the smallest framework program. It starts as every framework
// program does, opens the document named on its command line or else the
// most recent one, and calculates the reactions of a beam under point loads.
#pragma once

#include "framework/app/CVrkWinApp.h"

class CDemoApp : public CVrkWinApp {
public:
    CDemoApp();

    // The main window, in its placement.
    BOOL CreateMainFrame() override;
    COLORREF GetDefaultColor(int index) const override;
    // Its documents are "QvDemo-dokument" on the desktop.
    void GetAppTitle(CString& text) const override;

protected:
    // The program's registry key and its document template.
    UINT GetRegistryKeyId() const override;
    void RegisterTemplates() override;
};
