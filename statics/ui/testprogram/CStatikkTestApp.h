// The statics test program: the statics application with its document, its
// workspace (the statics tree) and its main window.
#pragma once

#include "statics/ui/CBjelkeApp.h"

class CStatikkTestApp : public CBjelkeApp {
public:
    CStatikkTestApp();

    UINT GetMainTemplateId() const override;
    CRuntimeClass* GetDocumentClass() const override;
    CRuntimeClass* GetViewClass() const override;
    BOOL CreateMainFrame() override;
    // Its documents are "Statikktest-dokument" on the desktop.
    void GetAppTitle(CString& text) const override;
};
