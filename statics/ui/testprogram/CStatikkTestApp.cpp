#include "statics/ui/testprogram/CStatikkTestApp.h"

#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CStatBjelkeTreeControlView.h"
#include "statics/ui/testprogram/CStatikkTestMainFrame.h"
#include "statics/ui/testprogram/StatikkTestResources.h"

CStatikkTestApp::CStatikkTestApp() : CBjelkeApp(STATIKK_MODULE_ID, 1, QV_APP_STATUS_TEXTS)
{
    RegisterStatikkTestResources();
    SetProgramVersion(622);
}

UINT CStatikkTestApp::GetMainTemplateId() const
{
    return IDR_STATIKKTYPE;
}

CRuntimeClass* CStatikkTestApp::GetDocumentClass() const
{
    return RUNTIME_CLASS(CBjelkeDocument);
}

CRuntimeClass* CStatikkTestApp::GetViewClass() const
{
    return RUNTIME_CLASS(CStatBjelkeTreeControlView);
}

BOOL CStatikkTestApp::CreateMainFrame()
{
    auto* mainFrame = new CStatikkTestMainFrame;
    // A frame whose creation fails has deleted itself.
    if (!mainFrame->LoadFrame(IDR_MAINFRAME)) {
        return FALSE;
    }
    m_pMainWnd = mainFrame;
    mainFrame->RestoreWindowPlacement();
    return TRUE;
}

void CStatikkTestApp::GetAppTitle(CString& text) const
{
    text = "Statikktest-dokument";
}
