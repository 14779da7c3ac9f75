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
    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, QST_MAIN_FRAME_STYLE)) {
        if (!frame->GetSafeHwnd())
            delete frame;
        return FALSE;
    }
    m_pMainWnd = frame;
    frame->RestoreWindowPlacement();
    return TRUE;
}
