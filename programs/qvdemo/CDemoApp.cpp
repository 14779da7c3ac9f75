#include "programs/qvdemo/CDemoApp.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "programs/qvdemo/CDemoDoc.h"
#include "programs/qvdemo/CDemoForms.h"
#include "programs/qvdemo/CDemoFrame.h"
#include "programs/qvdemo/CDemoMainFrame.h"
#include "programs/qvdemo/CDemoView.h"
#include "programs/qvdemo/DemoResources.h"
#include "programs/qvdemo/DemoStringTables.h"

namespace {

// The program's colours: drawing background and lines.
const COLORREF kDefaultColors[] = {RGB(255, 255, 255), RGB(0, 0, 0)};

} // namespace

CDemoApp::CDemoApp() : CVrkWinApp(DEMO_MODULE_ID, 1, 4)
{
    RegisterDemoStringTables();
    RegisterDemoResources();
    RegisterDemoForms();
    SetProgramVersion(622);
    m_nColorCount = 2;
}

COLORREF CDemoApp::GetDefaultColor(int index) const
{
    return index >= 0 && index < m_nColorCount ? kDefaultColors[index] : 0;
}

void CDemoApp::GetAppTitle(CString& text) const
{
    text = "QvDemo-dokument";
}

UINT CDemoApp::GetRegistryKeyId() const
{
    // The program's own settings.
    return IDS_DEMO_REGISTRY_KEY;
}

void CDemoApp::RegisterTemplates()
{
    // A beam opens in three panes: the tree, the form of its selected item
    // and the beam's loads and reactions.
    AddDocTemplate(new CQvMultiDocTemplate(IDR_DEMOTYPE, RUNTIME_CLASS(CDemoDoc), RUNTIME_CLASS(CDemoFrame),
                                           RUNTIME_CLASS(CDemoTreeView)));
}

BOOL CDemoApp::CreateMainFrame()
{
    auto* frame = new CDemoMainFrame;
    if (!LoadMainFrame(frame, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    frame->RestoreWindowPlacement();
    return TRUE;
}
