// The application of the statics program: the statics application with
// module 2 (documents ".qv2"), design code 1, flags 4 and program version
// 622, registered under "KLN\VKALO\Zavuda\QVSTAT_32". Its main template
// binds its document, the statics workspace and its project tree; its main
// window is its own main frame of resource 2. It registers no clipboard
// format beyond the ten of the statics.
#pragma once

#include "statics/ui/CBjelkeApp.h"

class CMainFrame;

class CQvStatApp : public CBjelkeApp {
    DECLARE_DYNAMIC(CQvStatApp)
public:
    CQvStatApp();

    UINT GetSplashBitmap() const override;

    UINT GetMainTemplateId() const override;
    CRuntimeClass* GetDocumentClass() const override;
    CRuntimeClass* GetViewClass() const override;
    // The main frame of resource 2 with its frame style; FALSE when it
    // cannot be made.
    BOOL CreateMainFrame() override;

protected:
    // Loads the frame as the main window in its placement; FALSE (and the
    // frame gone) when its creation fails.
    BOOL LoadMainFrame(CMainFrame* frame);
};
