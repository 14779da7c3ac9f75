// The application object of a framework program with its start-up (the
// steps every program runs, in one order, with the hooks a program gives),
// its colour table, the commands that concern documents (New, Open, the
// recent files), the company-data and colour commands, the main window's
// caption, and idle time, in which the records put aside by the model are
// deleted.
#pragma once

#include "framework/app/CQvWinApp.h"
#include "platform/base/CArray.h"

class CCmdUI;
class CFrameWnd;

class CVrkWinApp : public CQvWinApp {
    DECLARE_DYNAMIC(CVrkWinApp)
public:
    CVrkWinApp(int moduleId, int normId, int flags) : CQvWinApp(moduleId, normId, flags) {}

    // The start-up, in this order: the program's registry key; its settings
    // (no recent-file list: "no recentfilelist" and the start ends); the
    // framework's start-up and the colours; the templates; the main frame;
    // the program directory and the help file; the document types on the
    // desktop; the after-start hook; the document named on the command line,
    // else the most recent one; dropped files, and the main window shown;
    // the after-show hook. A failure of the settings, the framework's
    // start-up, the main frame or the directories ends the start with FALSE;
    // the other steps go on whatever their outcome.
    BOOL InitInstance() override;
    int ExitInstance() override;
    // After the idle work of the class library, the records put aside by
    // the model are deleted (never while a calculation runs: it may still
    // hold them).
    BOOL OnIdle(LONG lCount) override;
    // Opens a document of this program's module and design code (a path in
    // double quotes is taken without them); a document of another program
    // is offered to that program and not opened here. A file that is open
    // already is its open document.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;
    // The document the program starts with: the one named on the command
    // line (the whole command line is one path), else the most recent file.
    CDocument* OpenStartDocument();

    bool IsOpenCommandRunning() const override { return m_bOpenRunning != 0; }
    virtual BOOL CanOpenRecentFile() { return TRUE; }
    // The main window's caption becomes the program's title.
    virtual void UpdateMainCaption(int unused = 0);
    // The colour of a drawing kind; here the first colour of the table.
    virtual COLORREF GetColor(int kind) const;
    COLORREF GetDrawingColor(int kind) const override { return GetColor(kind); }
    // The default of a colour of the table.
    virtual COLORREF GetDefaultColor(int index) const
    {
        (void)index;
        return 0;
    }

    // The colour table: the user's colours, else the defaults.
    void LoadColors();
    void SaveColors();
    int GetColorCount() const { return m_nColorCount; }
    // The string id of the first slot's name; the names follow it.
    int GetColorNameId() const { return m_nColorNameId; }
    const CDWordArray& GetColors() const { return m_colors; }
    COLORREF GetTableColor(int index) const;
    void SetTableColor(int index, COLORREF color);
    int GetProgramValue() const { return m_nProgramValue; }

    // File Open: the file dialog (listing the documents of every module)
    // and the opening of the chosen file.
    void OnFileOpenCommand();

    // The program's steps of the start-up, with the framework's behaviour.
    // Makes and loads the main frame (through LoadMainFrame); none here.
    virtual BOOL CreateMainFrame() { return FALSE; }

protected:
    // The string id of the program's registry key; 0: the key set before.
    virtual UINT GetRegistryKeyId() const { return 0; }
    // The settings with four recent files.
    virtual void LoadProfileSettings();
    // The document templates; none here.
    virtual void RegisterTemplates() {}
    // The program directory and the help file; FALSE ends the start.
    virtual BOOL InitDirectories();
    // The document types on the desktop, at once.
    virtual void RegisterDocumentTypes();
    // After the main window was shown.
    virtual void OnMainWindowShown() {}
    // Loads the frame from the resource in the style as the main window.
    // A frame whose loading fails is gone afterwards, whether it deleted
    // itself with its window or not; FALSE then, and no main window.
    BOOL LoadMainFrame(CFrameWnd* frame, UINT resourceId, DWORD style);

    BOOL OnOpenRecentFileCommand(UINT nID);
    void OnCompanyData();
    void OnColors();
    void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);

    int m_nColorCount = 0;
    int m_nColorNameId = 0;
    int m_nProgramValue = 0;
    CDWordArray m_colors;
    int m_bOpenRunning = 0;
    int m_bIdle = 0;

    DECLARE_MESSAGE_MAP()
};
