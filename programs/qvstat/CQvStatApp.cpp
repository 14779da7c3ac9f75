/*
 * Supplies the statics application with its ids, its document and view classes and its main
 * window. The constructor gives the base its settings and registers the resources, and the
 * overrides answer with ids and run-time classes. CreateMainFrame passes a new frame to
 * LoadMainFrame, which takes it over: it ends as m_pMainWnd or is gone.
 */
#include "programs/qvstat/CQvStatApp.h"

#include "programs/qvstat/CMainFrame.h"
#include "programs/qvstat/CQvStatBjelkeTreeCView.h"
#include "programs/qvstat/CQvStatDoc.h"
#include "programs/qvstat/StatResources.h"

IMPLEMENT_DYNAMIC(CQvStatApp, CBjelkeApp)

CQvStatApp::CQvStatApp() : CBjelkeApp(QST_MODULE_ID, QST_NORM_ID, QST_APP_FLAGS)
{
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
    // A creation that fails in a step of the frame destroys its window, and
    // the frame deletes itself with it: it must not be touched then.
    bool deleted = false;
    frame->WatchDeletion(&deleted);
    if (!frame->LoadFrame(IDR_MAINFRAME, QST_MAIN_FRAME_STYLE)) {
        if (!deleted) {
            // The flag is a local of this call, so the frame must drop its address before it
            // outlives it.
            frame->WatchDeletion(nullptr);
            // With a window, destroying it takes the frame along; delete is only for a frame that
            // has none.
            if (frame->GetSafeHwnd())
                frame->DestroyWindow();
            else
                delete frame;
        }
        return FALSE;
    }
    frame->WatchDeletion(nullptr);
    m_pMainWnd = frame;
    frame->RestoreWindowPlacement();
    return TRUE;
}
