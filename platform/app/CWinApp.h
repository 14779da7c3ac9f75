// The application object: one per program. It starts the program
// (InitInstance), runs the message loop with idle processing (Run,
// OnIdle), ends it (ExitInstance), keeps the document templates through the
// document manager, the recent-file list, the profile, the main window and
// the help file, and handles the commands that belong to the whole program
// (File New, File Open, the recent files, Exit).
#pragma once

#include "platform/app/CCmdTarget.h"
#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

#include <vector>

class CDocManager;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;
class CCmdUI;

// What the command line asks for.
class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 } m_nShellCommand = FileNew;
    CString m_strFileName;
    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    virtual ~CCommandLineInfo() = default;
    virtual void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast);
};

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Start-up, message loop and end.
    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Runs InitInstance, the message loop and ExitInstance; answers the
    // exit code.
    virtual int Run();
    // Called while nothing else is to do, with a count that starts at 0 for
    // each idle period; answers whether it wants more idle calls. Count 0
    // updates the bars and menus of the main window.
    virtual BOOL OnIdle(LONG lCount);
    // Runs the idle calls until OnIdle asks for no more (what the message
    // loop does when it runs dry).
    void RunIdle();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The main window went away: the message loop ends.
    virtual void OnMainWindowDestroyed();

    // Documents.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    int GetOpenDocumentCount() const;

    // Profile and settings.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    // Reads the recent-file list (nMaxMRU entries) from the profile.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    // Where the recent-file list lives in the profile: its section and the
    // format of its entries, numbered from 1 ("Recent File List" and
    // "File%d" unless the program keeps them elsewhere).
    void SetRecentFileSection(LPCTSTR lpszSection, LPCTSTR lpszEntryFormat);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);

    // Desktop integration.
    void EnableShellOpen();
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // The whole command line after the program name, as one text.
    CString GetCommandLineText() const;
    void SetCommandLine(int argc, char** argv);

    // Help: opens the help file when it exists; otherwise says that it
    // cannot be found.
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    // Whether the program's help file (m_pszHelpFilePath) is there: the
    // programs offer their help commands only then.
    bool HasHelpFile() const;
    virtual void DoWaitCursor(int nCode);
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    void HideApplication();

    // Commands of the whole program (the program's message map lists the
    // ones it offers).
    void OnFileNew();
    void OnFileOpen();
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    void OnAppExit();
    void OnHelp();
    void OnHelpIndex();
    void OnHelpFinder();

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszHelpFilePath = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = 1; // SW_SHOWNORMAL
    HINSTANCE m_hInstance = nullptr;
    CDocManager* m_pDocManager = nullptr;
    CRecentFileList* m_pRecentFileList = nullptr;
    CString m_lpCmdLine;

protected:
    CString m_strAppName;
    CString m_strExeName;
    CString m_strHelpFilePath;
    CString m_strProfileName;
    CString m_strRegistryKey;
    CString m_strRecentFileSection = "Recent File List";
    CString m_strRecentFileEntry = "File%d";
    int m_argc = 0;
    char** m_argv = nullptr;
    std::vector<CString> m_args; // the arguments after the program's name, as text
    int m_nExitCode = 0;

    DECLARE_MESSAGE_MAP()
};

// The application object of the program (null before it is made).
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
LPCTSTR AfxGetAppName();
// Ends the message loop with the exit code.
void AfxPostQuitMessage(int nExitCode);
