#include "programs/qvdemo/CDemoApp.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "programs/qvdemo/CDemoDoc.h"
#include "programs/qvdemo/CDemoForms.h"
#include "programs/qvdemo/CDemoFrame.h"
#include "programs/qvdemo/CDemoMainFrame.h"
#include "programs/qvdemo/CDemoView.h"
#include "programs/qvdemo/DemoResources.h"
#include "platform/base/MessageBox.h"

namespace {

// The program's colours: drawing background and lines.
const COLORREF kDefaultColors[] = {RGB(255, 255, 255), RGB(0, 0, 0)};

} // namespace

CDemoApp::CDemoApp() : CVrkWinApp(DEMO_MODULE_ID, 1, 4)
{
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

BOOL CDemoApp::InitInstance()
{
    // The program's own settings, with four recent files.
    SetRegistryKey(IDS_DEMO_REGISTRY_KEY);
    LoadStdProfileSettings(4);
    if (!m_pRecentFileList) {
        AfxMessageBox("no recentfilelist");
        return FALSE;
    }
    if (!CVrkWinApp::InitInstance())
        return FALSE;
    if (!MakeTemplatesAndMainFrame())
        return FALSE;
    InitHelpAndDirectories();
    // Double-clicking a document of this module starts this program.
    EnableShellOpen();
    RegisterShellFileTypes(FALSE);
    OnStarted();
    OpenStartDocument();
    m_pMainWnd->DragAcceptFiles();
    m_pMainWnd->ShowWindow(m_nCmdShow);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

BOOL CDemoApp::MakeTemplatesAndMainFrame()
{
    // A beam opens in three panes: the tree, the form of its selected item
    // and the beam's loads and reactions.
    AddDocTemplate(new CQvMultiDocTemplate(IDR_DEMOTYPE, RUNTIME_CLASS(CDemoDoc), RUNTIME_CLASS(CDemoFrame),
                                           RUNTIME_CLASS(CDemoTreeView)));
    auto* mainFrame = new CDemoMainFrame;
    // A frame whose creation fails has deleted itself.
    if (!mainFrame->LoadFrame(IDR_MAINFRAME)) {
        return FALSE;
    }
    m_pMainWnd = mainFrame;
    mainFrame->RestoreWindowPlacement();
    return TRUE;
}
