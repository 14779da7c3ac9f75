/*
 * Ties the statics program's string tables, resources, document, view and main frame to the shared
 * application base. Registration happens in the constructor, so it is done before any start-up
 * call on the object. CreateMainFrame leaves loading to LoadMainFrame, which goes on only with a
 * frame that loaded.
 */
#include "programs/qvstat/shell/CQvStatApp.h"

#include "programs/qvstat/shell/CMainFrame.h"
#include "programs/qvstat/shell/StatResources.h"
#include "programs/qvstat/ui/StatStringTables.h"
#include "programs/qvstat/ui/CQvStatBjelkeTreeCView.h"
#include "programs/qvstat/ui/CQvStatDoc.h"

IMPLEMENT_DYNAMIC(CQvStatApp, CBjelkeApp)

CQvStatApp::CQvStatApp() : CBjelkeApp(QST_MODULE_ID, QST_NORM_ID, QST_APP_FLAGS)
{
    RegisterQvStatStringTables();
    SetProgramVersion(QST_PROGRAM_VERSION);
    RegisterQvStatResources();
}

UINT CQvStatApp::GetSplashBitmap() const
{
    return IDB_SPLASH;
}

UINT CQvStatApp::GetMainTemplateId() const
{
    return IDR_QVSTATTYPE;
}

CRuntimeClass* CQvStatApp::GetDocumentClass() const
{
    return RUNTIME_CLASS(CQvStatDoc);
}

CRuntimeClass* CQvStatApp::GetViewClass() const
{
    return RUNTIME_CLASS(CQvStatBjelkeTreeCView);
}

BOOL CQvStatApp::CreateMainFrame()
{
    return LoadMainFrame(new CMainFrame);
}

BOOL CQvStatApp::LoadMainFrame(CMainFrame* frame)
{
    // The qualified name is needed: this class's one-argument LoadMainFrame hides the base's.
    if (!CVrkWinApp::LoadMainFrame(frame, IDR_MAINFRAME, QST_MAIN_FRAME_STYLE))
        return FALSE;
    frame->RestoreWindowPlacement();
    return TRUE;
}
