/*
 * Builds two applications in which section documents are opened for window tests. SectUiProgram
 * puts the smaller one together step by step: it registers the menus, initialises the application,
 * loads the frame, adds the status bar and shows the window, and its destructor takes all this
 * down. CSectWorkspaceApp instead registers strings, menus, colours and views in its constructor
 * and leaves the templates and the main frame to its overrides. In both, the element kind of a new
 * document travels through m_nextKind and GetNextKind, so NewDocument stores it before the
 * template opens the document.
 */
#include "SectUiProgram.h"

#include "framework/app/CQvMultiDocTemplate.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinStyles.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafView.h"
#include "programs/qvsect/ui/CBetan3WaySplitter.h"
#include "programs/qvsect/ui/CBetanTreeControlView.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "programs/qvsect/ui/SectViewStrings.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT IDR_SECT_MAIN = 2;
constexpr UINT IDR_SECT_TYPE = 3;
constexpr UINT IDR_SECT_GEOMETRY_WINDOW = 13;
constexpr UINT IDW_SECT_HELP_PANE = 0xE820;
constexpr UINT IDS_SECT_REGISTRY_KEY = 1587;
const MenuTemplateItem kMenu[] = {{0, MF_POPUP, 0, "&Fil"}, {1, 0, ID_APP_EXIT, "&Avslutt"}};
const UINT kIndicators[] = {ID_SEPARATOR};
// The document window's name and file type and the key of the settings,
// as the program names them: the tests clear the settings under "KLN".
const StringTableEntry kProgramStrings[] = {{IDR_SECT_TYPE, "\nqvdok\nQvSect"},
                                            {IDS_SECT_REGISTRY_KEY, "KLN\\VKALO\\Zavuda\\QVSECT_32"}};

} // namespace

CSectUiApp::CSectUiApp() : CVrkWinApp(1, 1, QV_APP_STATUS_TEXTS)
{
    SetUserInitials("KLN");
    // Frame and view classes are null, so this template names the document class alone.
    AddDocTemplate(new CQvMultiDocTemplate(IDR_SECT_TYPE, RUNTIME_CLASS(CQvSectDoc), nullptr, nullptr));
}

SectUiProgram::SectUiProgram()
{
    RegisterMenuResource(IDR_SECT_MAIN, kMenu);
    RegisterMenuResource(IDR_SECT_TYPE, kMenu);
    m_app.InitApplication();
    m_main = new CQvMDIFrameWnd;
    m_main->LoadFrame(IDR_SECT_MAIN);
    m_main->CreateStatusBar(kIndicators, 1);
    m_app.m_pMainWnd = m_main;
    m_main->ShowWindow(SW_SHOW);
    ProcessTestEvents();
    // The reset follows the start's events, so a test begins with the responder as Reset leaves
    // it.
    TestResponder().Reset();
}

SectUiProgram::~SectUiProgram()
{
    // The documents close while the main window still exists. The window is then taken from the
    // application, since m_main is not cleared here when the window goes.
    m_app.CloseAllDocuments(FALSE);
    if (m_app.m_pMainWnd)
        m_app.m_pMainWnd->DestroyWindow();
    ProcessTestEvents();
}

CQvSectDoc* SectUiProgram::NewDocument(int kind)
{
    m_app.m_nextKind = kind;
    return dynamic_cast<CQvSectDoc*>(m_app.GetMainTemplate()->OpenDocumentFile(nullptr));
}

CString SectUiProgram::StatusText()
{
    return m_main->GetStatusBar().GetPaneText(0);
}

void DialogPicture(CWnd* dialog, const char* name)
{
    dialog->UpdateWindow();
    ProcessTestEvents();
    EXPECT_TRUE(SaveWindowPicture(dialog->m_hWnd, TestOutputFolder() + "/" + name + ".png"));
    for (CWnd* child = dialog->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        // The texts of OK and Cancel are not measured; the check covers the dialog's other direct
        // children.
        if (child->GetDlgCtrlID() == IDOK || child->GetDlgCtrlID() == IDCANCEL)
            continue;
        CString text;
        child->GetWindowText(text);
        EXPECT_TRUE(TestTextFits(child->m_hWnd)) << text.c_str();
    }
}

IMPLEMENT_DYNCREATE(CSectUiFrame, CQvMDIFrameWnd)

BEGIN_MESSAGE_MAP(CSectUiFrame, CQvMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int CSectUiFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1 || !CreateStatusBar())
        return -1;
    // Docking has to be enabled on the frame before the help pane is docked into it.
    EnableDocking(CBRS_ALIGN_ANY);
    // A help pane that cannot be created does not stop the frame: OnCreate still returns 0,
    // whereas a failure of the base class or the status bar returns -1 and cancels the window.
    if (CreateDockedHelpPane(m_wndHelpPane, IDW_SECT_HELP_PANE, "Hjelpeinfo")) {
        ShowBar(&m_wndHelpPane, TRUE);
        SetHelpPane(&m_wndHelpPane);
    }
    return 0;
}

CSectWorkspaceApp::CSectWorkspaceApp() : CVrkWinApp(1, 1, QV_APP_STATUS_TEXTS)
{
    RegisterSectUiStrings();
    CStringTableRegistry::RegisterProgram(kProgramStrings);
    SetProgramVersion(622);
    m_nColorCount = QS_COLOUR_COUNT;
    m_nColorNameId = QS_FIRST_COLOUR_NAME;
    RegisterMenuResource(IDR_SECT_MAIN, kMenu);
    RegisterMenuResource(IDR_SECT_TYPE, kMenu);
    RegisterMenuResource(IDR_SECT_GEOMETRY_WINDOW, kMenu);
    RegisterSectViews();
}

UINT CSectWorkspaceApp::GetRegistryKeyId() const
{
    return IDS_SECT_REGISTRY_KEY;
}

void CSectWorkspaceApp::RegisterTemplates()
{
    // This template is kept because NewDocument opens through it; the geometry window's template
    // goes to the application alone.
    m_main = new CQvMultiDocTemplate(IDR_SECT_TYPE, RUNTIME_CLASS(CQvSectDoc), RUNTIME_CLASS(CBetan3WaySplitter),
                                     RUNTIME_CLASS(CBetanTreeControlView));
    AddDocTemplate(m_main);
    AddDocTemplate(new CQvMultiDocTemplate(IDR_SECT_GEOMETRY_WINDOW, RUNTIME_CLASS(CQvSectDoc),
                                           RUNTIME_CLASS(CBVBjeTGB1GrafFrame), RUNTIME_CLASS(CBVBjeTGB1GrafView)));
}

BOOL CSectWorkspaceApp::CreateMainFrame()
{
    return LoadMainFrame(new CSectUiFrame, IDR_SECT_MAIN, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
}

CQvSectDoc* CSectWorkspaceApp::NewDocument(int kind)
{
    m_nextKind = kind;
    // Null until RegisterTemplates has run, and then no document comes.
    return m_main ? dynamic_cast<CQvSectDoc*>(m_main->OpenDocumentFile(nullptr)) : nullptr;
}
