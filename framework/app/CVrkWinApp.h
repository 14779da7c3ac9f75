// The application object of a framework program with its colour table, the
// commands that concern documents (New, Open, the recent files), the
// company-data and colour commands, the main window's caption, and idle
// time, in which the records put aside by the model are deleted.
#pragma once

#include "framework/app/CQvWinApp.h"
#include "platform/base/CArray.h"

class CCmdUI;

class CVrkWinApp : public CQvWinApp {
    DECLARE_DYNAMIC(CVrkWinApp)
public:
    CVrkWinApp(int moduleId, int normId, int flags) : CQvWinApp(moduleId, normId, flags) {}

    // The framework's start-up, then the colours.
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

protected:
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
