#include "programs/rozezud/shell/CRozezudApp.h"

#include "programs/rozezud/ui/CAboutDlg.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/CInputFrame.h"
#include "programs/rozezud/ui/CInputView.h"
#include "programs/rozezud/shell/CMainFrame.h"
#include "programs/rozezud/ui/RozezudIds.h"
#include "programs/rozezud/ui/RozezudResources.h"
#include "programs/rozezud/ui/RozezudStringTables.h"

#include "platform/app/CCmdUI.h"
#include "platform/app/CMultiDocTemplate.h"
#include "platform/base/StandardIds.h"
#include "platform/window/FrameLoading.h"

BEGIN_MESSAGE_MAP(CRozezudApp, CWinApp)
    ON_COMMAND(ID_NEW_CORBEL, OnNewCorbel)
    ON_UPDATE_COMMAND_UI(ID_NEW_CORBEL, OnUpdateNewCorbel)
    ON_COMMAND(ID_NEW_FRAME_CORNER, OnNewFrameCorner)
    ON_UPDATE_COMMAND_UI(ID_NEW_FRAME_CORNER, OnUpdateNewFrameCorner)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

namespace {

// The length of the recent-file list.
constexpr UINT kRecentFiles = 4;

// The main window's style: an overlapped window whose caption adds the
// active document's title.
constexpr DWORD kMainFrameStyle = 0xCF8000;

} // namespace

CRozezudApp::CRozezudApp()
{
    RegisterRozezudStringTables();
    RegisterRozezudResources();
}

int CRozezudApp::GetNewDocumentNumber(int elementType) const
{
    if (elementType == ELEMENT_TYPE_CORBEL)
        return m_nCorbelCount;
    return elementType == ELEMENT_TYPE_FRAME_CORNER ? m_nFrameCornerCount : 0;
}

CRozezudApp* CRozezudApp::Get()
{
    return DynamicDowncast<CRozezudApp>(AfxGetApp());
}

BOOL CRozezudApp::InitInstance()
{
    // Control containment, OLE and the 3-D look of dialogs need nothing on
    // this platform.
    SetRegistryKey(ROZEZUD_REGISTRY_KEY);
    LoadStdProfileSettings(kRecentFiles);

    m_pDocTemplate = new CMultiDocTemplate(IDR_ROZEZUD_TYPE, RUNTIME_CLASS(CInputDoc), RUNTIME_CLASS(CInputFrame),
                                           RUNTIME_CLASS(CInputView));
    AddDocTemplate(m_pDocTemplate);

    CMainFrame* mainFrame = NewMainFrame();
    if (!LoadFrameOrDelete(mainFrame, IDR_MAINFRAME, kMainFrameStyle))
        return FALSE;
    m_pMainWnd = mainFrame;

    // The desktop opens .vrz files with the program: their file type, with
    // the documents' icon, and the program's entry with its own.
    EnableShellOpen();
    RegisterShellFileTypes(FALSE);

    // A file named on the command line opens alone; without one the program
    // starts with a new frame corner. A file that cannot be opened has told
    // why (the document layer's messages), and the program goes on without
    // a document.
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    const bool fileNamed = commandLine.m_nShellCommand != CCommandLineInfo::FileNew;
    if (!fileNamed)
        commandLine.m_nShellCommand = CCommandLineInfo::FileNothing;
    ProcessShellCommand(commandLine);

    mainFrame->ShowWindow(m_nCmdShow);
    mainFrame->UpdateWindow();
    if (!fileNamed)
        OnFileNew();
    return TRUE;
}

CMainFrame* CRozezudApp::NewMainFrame()
{
    return new CMainFrame;
}

CDocument* CRozezudApp::NewDocument(int elementType)
{
    g_nNewElementType = elementType;
    return m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(nullptr) : nullptr;
}

void CRozezudApp::OnNewCorbel()
{
    ++m_nCorbelCount;
    NewDocument(ELEMENT_TYPE_CORBEL);
    m_nLastNewType = ELEMENT_TYPE_CORBEL;
}

void CRozezudApp::OnUpdateNewCorbel(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nLastNewType == ELEMENT_TYPE_CORBEL);
}

void CRozezudApp::OnNewFrameCorner()
{
    ++m_nFrameCornerCount;
    NewDocument(ELEMENT_TYPE_FRAME_CORNER);
    m_nLastNewType = ELEMENT_TYPE_FRAME_CORNER;
}

void CRozezudApp::OnUpdateNewFrameCorner(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nLastNewType == ELEMENT_TYPE_FRAME_CORNER);
}

void CRozezudApp::OnFileNew()
{
    OnNewFrameCorner();
}

void CRozezudApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}
