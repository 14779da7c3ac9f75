/*
 * Supplies what the application base asks for at start-up: the template id, the document and view
 * classes, the main window and the title. The constructor registers texts and resources under the
 * ids that the overrides hand out later.
 */
#include "statics/ui/testprogram/CStatikkTestApp.h"

#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CStatBjelkeTreeControlView.h"
#include "statics/ui/testprogram/CStatikkTestMainFrame.h"
#include "statics/ui/testprogram/StatikkTestResources.h"

CStatikkTestApp::CStatikkTestApp() : CBjelkeApp(STATIKK_MODULE_ID, 1, QV_APP_STATUS_TEXTS)
{
    RegisterStatikkTestStringTables();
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
    auto* frame = new CStatikkTestMainFrame;
    // The frame is loaded by IDR_MAINFRAME, so the constructor's registrations must already be
    // done.
    if (!LoadMainFrame(frame, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    // Placement is restored only once the window exists.
    frame->RestoreWindowPlacement();
    return TRUE;
}

void CStatikkTestApp::GetAppTitle(CString& text) const
{
    text = "Statikktest-dokument";
}
