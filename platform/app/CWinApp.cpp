/*
 * Ties the program together: it registers itself as the one application object, prepares names and
 * settings, and passes document work to a document manager that is made when first needed. The
 * command line goes through SetCommandLine, then ParseCommandLine, then ProcessShellCommand, which
 * opens or creates the first document. Names are held in string members with plain pointers beside
 * them, so a pointer must be set again whenever its string changes. Recent files are read from the
 * profile at start, changed as documents open, and written back by ExitInstance.
 */
#include "platform/app/CWinApp.h"

#include "platform/app/AppMessageLoop.h"
#include "platform/base/AppProfile.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CDocManager.h"
#include "platform/app/CDocTemplate.h"
#include "platform/base/CFile.h"
#include "platform/app/CRecentFileList.h"
#include "platform/window/CWaitCursor.h"
#include "platform/window/CWnd.h"
#include "platform/base/MessageBox.h"
#include "platform/base/MessagePump.h"
#include "platform/base/PrivateProfile.h"
#include "platform/base/ProgramStarter.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"

#include <unistd.h>

// The update handler is mapped for the first recent-file command only, because it builds the items
// for all the entries; the open handler takes the whole range and works out the entry from the
// command number.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, OnOpenRecentFile)
END_MESSAGE_MAP()

namespace {

CWinApp* g_app = nullptr;
// The pump that was installed before the application object was made, kept so that the destructor
// can put it back.
PendingMessagePump g_previousPump = nullptr;


} // namespace

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

LPCTSTR AfxGetAppName()
{
    // The name is null until the constructor or InitApplication sets it; callers get an empty text
    // instead.
    return g_app && g_app->m_pszAppName ? g_app->m_pszAppName : "";
}

// Flags are compared without regard to case, and unknown ones are ignored. The first parameter
// that is not a flag becomes the file name and later ones are dropped.
void CCommandLineInfo::ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL)
{
    if (bFlag) {
        const CString flag(pszParam);
        if (flag.CompareNoCase("p") == 0)
            m_nShellCommand = FilePrint;
        else if (flag.CompareNoCase("pt") == 0)
            m_nShellCommand = FilePrintTo;
        else if (flag.CompareNoCase("nologo") == 0)
            m_bShowSplash = FALSE;
        else if (flag.CompareNoCase("Embedding") == 0)
            m_bRunEmbedded = TRUE;
        else if (flag.CompareNoCase("Automation") == 0)
            m_bRunAutomated = TRUE;
        return;
    }
    if (m_strFileName.IsEmpty()) {
        m_strFileName = pszParam;
        // Only the default command changes to an opening. "-p a.txt" therefore stays FilePrint,
        // and "a.txt -p" ends as FilePrint too, since the flag overwrites FileOpen.
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
    }
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    // Set first, so that AfxGetApp already answers while the rest of the construction runs.
    g_app = this;
    if (lpszAppName) {
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName;
    }
    g_previousPump = SetPendingMessagePump(&PumpOneRoundOfMessages);
}

CWinApp::~CWinApp()
{
    delete m_pDocManager;
    m_pDocManager = nullptr;
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    // The global pointer and the message pump are given back only when this object is still the
    // registered one.
    if (g_app == this) {
        g_app = nullptr;
        SetPendingMessagePump(g_previousPump);
    }
}

BOOL CWinApp::InitApplication()
{
    // Settings in a folder the programs cannot name are not kept: say so.
    if (VkaloConfigFolder().IsEmpty()) {
        CString text;
        AfxFormatString1(text, VKALO_IDP_NAME_NOT_HELD, VkaloPathForMessage(VkaloSystemConfigFolder()));
        AfxMessageBox(text, MB_ICONEXCLAMATION);
    }
    // A name given to the constructor wins, then the title from the string table, then the
    // program's file name. The last is known only after SetCommandLine, which therefore has to run
    // before this function.
    if (m_strAppName.IsEmpty()) {
        m_strAppName = LoadStringText(AFX_IDS_APP_TITLE);
        if (m_strAppName.IsEmpty())
            m_strAppName = m_strExeName;
        m_pszAppName = m_strAppName;
    }
    if (m_strHelpFilePath.IsEmpty()) {
        // The help file is the program file with the extension ".HLP".
        CString path = VkaloRunningProgramPath();
        const int dot = path.ReverseFind('.');
        const int slash = path.ReverseFind('/');
        // A dot counts as the start of an extension only after the last slash. "/opt/app/prog.bin"
        // gives "/opt/app/prog.HLP", while "/opt/app.d/prog" keeps its folder whole and gives
        // "/opt/app.d/prog.HLP".
        if (dot > slash)
            path = path.Left(dot);
        if (!path.IsEmpty()) {
            m_strHelpFilePath = path + ".HLP";
            m_pszHelpFilePath = m_strHelpFilePath;
        }
    }
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    // The list is saved here, so an override that does not call this version has to save it
    // itself.
    SaveStdProfileSettings();
    return m_nExitCode;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    // The first call of an idle period does the updating and asks for another; the second answers
    // FALSE and ends the period. A hidden or destroyed main window is skipped.
    if (lCount <= 0) {
        if (m_pMainWnd && IsWindow(m_pMainWnd->m_hWnd) && m_pMainWnd->IsWindowVisible()) {
            // The window itself gets the message separately, because the call after it reaches
            // only the windows below.
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        }
        return TRUE;
    }
    return FALSE;
}

void CWinApp::RunIdle()
{
    // The limit of 100 calls stops an override of OnIdle that keeps asking for more.
    for (LONG count = 0; count < 100 && OnIdle(count); ++count) {
    }
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    HWND mainWindow = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (CWnd::WalkPreTranslateTree(mainWindow, pMsg))
        return TRUE;
    // Keys of a window outside the main window (a modeless window) still
    // reach the main window's accelerators.
    if (m_pMainWnd && IsWindow(mainWindow) && pMsg->hwnd) {
        CWnd* wnd = CWnd::FromHandle(pMsg->hwnd);
        // Only a window with another top-level parent, owned by the main window, gets this second
        // chance. For windows inside the main window the walk above has already passed through it,
        // and they must not be offered the key twice.
        if (wnd && wnd->GetTopLevelParent() != m_pMainWnd && wnd->GetTopLevelOwner() == m_pMainWnd)
            return m_pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

void CWinApp::OnMainWindowDestroyed()
{
    AfxPostQuitMessage(0);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_pDocManager ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    // The position must come from GetFirstDocTemplatePosition and not be null; that also
    // guarantees that the document manager exists.
    return m_pDocManager->GetNextDocTemplate(pos);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::SaveAllModified()
{
    // Without a document manager there is nothing to save, so TRUE lets the caller go on.
    return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    if (m_pDocManager)
        m_pDocManager->CloseAllDocuments(bEndSession);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate)
{
    // Made here if needed, so a file can be asked for before any template is added.
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    return m_pDocManager->DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

int CWinApp::GetOpenDocumentCount() const
{
    return m_pDocManager ? m_pDocManager->GetOpenDocumentCount() : 0;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
    m_pszRegistryKey = m_strRegistryKey;
    // The profile name is settled by the first call that finds one; later calls change only the
    // key. It comes from the application name, or from the string table when that is not set yet.
    if (m_strProfileName.IsEmpty()) {
        // The text from the string table is a temporary that lasts until the end of this
        // statement, long enough for the member to copy it.
        m_strProfileName = m_pszAppName ? m_pszAppName : LoadStringText(AFX_IDS_APP_TITLE).c_str();
        m_pszProfileName = m_strProfileName;
    }
    CAppProfile& profile = CAppProfile::Instance();
    profile.SetRegistryKey(m_strRegistryKey);
    if (!m_strProfileName.IsEmpty())
        profile.SetProfileName(m_strProfileName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    SetRegistryKey(LoadStringText(nIDRegistryKey));
}

// Call it after SetRegistryKey and SetRecentFileSection: the list copies its section and format
// when it is made and reads the profile at once. A count of 0 leaves everything as it is,
// including a list already loaded.
void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    if (nMaxMRU == 0)
        return;
    delete m_pRecentFileList;
    m_pRecentFileList = new CRecentFileList(0, m_strRecentFileSection, m_strRecentFileEntry, static_cast<int>(nMaxMRU));
    m_pRecentFileList->ReadList();
}

// Affects only a list made afterwards; one that is already loaded keeps the section and format it
// was given.
void CWinApp::SetRecentFileSection(LPCTSTR lpszSection, LPCTSTR lpszEntryFormat)
{
    m_strRecentFileSection = lpszSection ? lpszSection : "";
    m_strRecentFileEntry = lpszEntryFormat ? lpszEntryFormat : "";
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    return CAppProfile::Instance().GetProfileString(lpszSection, lpszEntry, lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    return CAppProfile::Instance().WriteProfileString(lpszSection, lpszEntry, lpszValue);
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    return CAppProfile::Instance().GetProfileInt(lpszSection, lpszEntry, nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return CAppProfile::Instance().WriteProfileInt(lpszSection, lpszEntry, nValue);
}

void CWinApp::EnableShellOpen()
{
}

void CWinApp::RegisterShellFileTypes(BOOL bCompat)
{
    if (m_pDocManager)
        m_pDocManager->RegisterShellFileTypes(bCompat);
}

// Keeps the arguments in two forms: m_args holds them one by one for parsing, and m_lpCmdLine
// joins them with single spaces. The joined text has no quotes, so an argument that contains a
// space can no longer be told apart there.
void CWinApp::SetCommandLine(int argc, char** argv)
{
    m_argc = argc;
    m_argv = argv;
    if (argc > 0 && argv && argv[0]) {
        m_strExeName = VkaloFileTitle(VkaloPathForMessage(argv[0]));
        m_pszExeName = m_strExeName;
    }
    // The arguments come from the system in UTF-8. One that Windows-1252
    // cannot hold names no file the program can open: the user is told, and
    // the program starts as without a command line.
    m_args.clear();
    m_lpCmdLine.Empty();
    for (int i = 1; i < argc && argv; ++i) {
        CString argument;
        if (!VkaloPathFromSystem(argv[i], argument)) {
            CString text;
            AfxFormatString1(text, VKALO_IDP_NAME_NOT_HELD, VkaloPathForMessage(argv[i]));
            AfxMessageBox(text, MB_ICONEXCLAMATION);
            // Arguments accepted before this one are dropped as well, so no half of a command line
            // is acted on.
            m_args.clear();
            m_lpCmdLine.Empty();
            return;
        }
        m_args.push_back(argument);
        if (i > 1)
            m_lpCmdLine += ' ';
        m_lpCmdLine += argument;
    }
}

CString CWinApp::GetCommandLineText() const
{
    return m_lpCmdLine;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    for (std::size_t i = 0; i < m_args.size(); ++i) {
        const char* param = m_args[i];
        // Only a dash marks a flag, since a slash begins an absolute path here: "-p" is passed on
        // as the flag "p", and "/home/a.txt" as a file name. A dash alone is an ordinary
        // parameter.
        const bool flag = param[0] == '-' && param[1] != '\0';
        rCmdInfo.ParseParam(flag ? param + 1 : param, flag, i + 1 == m_args.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // Sent as a command first, so that a program with its own File New handler gets it; the
        // built-in one runs only when nobody took the command.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        // For a new document, success is judged by whether a main window exists afterwards, not by
        // the document itself.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    default:
        return TRUE;
    }
}

void CWinApp::DoWaitCursor(int nCode)
{
    AfxDoWaitCursor(nCode);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    return AfxMessageBox(lpszPrompt, nType, nIDPrompt);
}

void CWinApp::HideApplication()
{
    if (m_pMainWnd && IsWindow(m_pMainWnd->m_hWnd))
        m_pMainWnd->ShowWindow(SW_HIDE);
}

void CWinApp::OnFileNew()
{
    if (m_pDocManager)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    m_pDocManager->OnFileOpen();
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    // The distance from the first command is the slot: ID_FILE_MRU_FILE1 + 2 means index 2, the
    // third entry. Numbers outside the list, and empty slots, answer FALSE, which leaves the
    // command unhandled.
    const int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || index < 0 || index >= m_pRecentFileList->GetSize())
        return FALSE;
    // A copy, not a reference, because a successful opening can put the path first and move the
    // slots while it is still in use.
    const CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty())
        return FALSE;
    // A file that cannot be opened leaves the list. The command still counts as handled, so the
    // answer is TRUE either way.
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    // With no list loaded the item is only greyed and its text stays as it is.
    if (!m_pRecentFileList) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}

void CWinApp::OnAppExit()
{
    // Goes through WM_CLOSE instead of ending the loop directly, so the main window handles Exit
    // like any other request to close and can still refuse it.
    if (m_pMainWnd && IsWindow(m_pMainWnd->m_hWnd))
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnHelp()
{
    // The three help commands differ only in the request they pass to WinHelp; the data is 0 in
    // each.
    WinHelp(0, HELP_CONTEXT);
}

void CWinApp::OnHelpIndex()
{
    WinHelp(0, HELP_INDEX);
}

void CWinApp::OnHelpFinder()
{
    WinHelp(0, HELP_FINDER);
}
