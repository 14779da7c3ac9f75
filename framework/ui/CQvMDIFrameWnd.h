// The main window of a framework program: an MDI frame with the framework's
// status bar. It shows status texts from the string table (a prompt up to
// its last line feed), keeps its placement in the user's settings, and
// takes no command and does not close while a calculation runs.
#pragma once

#include "framework/ui/CQvStatusBar.h"
#include "platform/base/StandardIds.h"
#include "platform/gdi/CBrush.h"
#include "platform/window/CMDIFrameWnd.h"

#include <functional>

class CCmdUI;
class CControlBar;
class CDocument;
class CHelpDockingWnd;
class CQvPrintFile;
class CQvPrintView;
class CToolBar;
class CVrkPrintFile;
class IQvHelpPane;

// The control id of the hidden print view.
constexpr UINT IDW_QV_PRINT_VIEW = 59903;

// The programs' status bar: the message, then Caps Lock, Num Lock and
// Scroll Lock.
inline constexpr UINT kQvStatusPanes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

class CQvMDIFrameWnd : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CQvMDIFrameWnd)
public:
    CQvMDIFrameWnd();

    // The application's main window, null when there is none.
    static CQvMDIFrameWnd* GetMainFrame();

    // Shows the text of the string id (for id 0 the text lParam points to)
    // in the status bar; lParam 1 keeps the frame's last prompt. Repaints
    // the status bar at once when asked.
    void SetMessageText(UINT stringId, LPARAM lParam, BOOL repaintNow);
    using CMDIFrameWnd::SetMessageText;
    // The string of the id up to its last line feed; for the calculation
    // command, while the active document refuses it, what the document
    // says it waits for (when it says anything).
    void GetMessageString(UINT nID, CString& rMessage) const override;
    CString GetMissingInputPrompt() const;

    // The status bar with the panes given (ID_SEPARATOR for the message pane).
    BOOL CreateStatusBar(const UINT* indicators, int count);
    // The status bar of the programs' four panes.
    BOOL CreateStatusBar();
    CQvStatusBar& GetStatusBar() { return m_wndStatusBar; }
    // The help pane that shows the drawing descriptions of dialogs and
    // views (not owned); null when the frame has none.
    IQvHelpPane* GetHelpPane() const { return m_pHelpPane; }
    void SetHelpPane(IQvHelpPane* pane) { m_pHelpPane = pane; }
    // The program's main tool bar; none here.
    virtual CControlBar* GetMainToolBar() { return nullptr; }
    // Makes a tool bar of the resource's slots in the style given, titled,
    // dockable on every side and docked at the top; FALSE when it could not
    // be made or its slots not loaded.
    BOOL CreateDockedToolBar(CToolBar& bar, DWORD style, UINT id, UINT resource, LPCTSTR title);
    // Makes the help pane, titled (no title: null), dockable at the sides
    // and docked at the right; FALSE when it could not be made.
    BOOL CreateDockedHelpPane(CHelpDockingWnd& pane, UINT id, LPCTSTR title);

    // Printing. Before a report is built the program may ask for its
    // options (here none: value 0); answering FALSE cancels the print.
    virtual BOOL AskPrintOptions(int& value);
    // Has the program write the document's report into a print file; here
    // no file (nothing is printed). Answers whether it went well.
    virtual BOOL BuildPrintFile(CDocument* document, CQvPrintFile*& file);
    // The print file the report's writer makes, ended; FALSE (and no file)
    // when it makes none or fails (the failure told to the user).
    static BOOL EndWrittenPrintFile(const std::function<CVrkPrintFile*()>& write, CQvPrintFile*& file);
    // Prints or previews the document through the hidden print view (made
    // on first use).
    void PrintDocument(CDocument* document);
    void PreviewDocument(CDocument* document);
    CQvPrintView* GetPrintView() const { return m_pPrintView; }

    // The main window's placement from the user's settings (a missing or
    // incomplete entry changes nothing), and back.
    void RestoreWindowPlacement();
    void SaveWindowPlacement();
    // On closing, unless a calculation runs: the layout of the bars (when
    // the main tool bar is there) under the name of the string id, and the
    // window's placement.
    void SaveLayout(UINT barStateNameId);

    // Shows or hides a control bar at once.
    void ShowBar(CControlBar* bar, BOOL show);

    // The brushes behind the help pane's texts and behind read-only fields
    // of the two kinds, made from the application's colours on first use.
    HBRUSH GetHelpTextBrush();
    HBRUSH GetFieldBrush();
    HBRUSH GetAltFieldBrush();
    // Makes the three brushes afresh; TRUE when all three exist.
    BOOL CreateFieldBrushes();
    void DeleteFieldBrushes();
    // After the user changed the colours: new brushes, and the help pane
    // repaints with them.
    void UpdateColors();

    // The window-menu command being carried out, 0 otherwise.
    UINT GetArrangeCommand() const { return m_nArrangeCommand; }

    // The document name does not go into the main window's title.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // While a calculation runs no command runs, and all show disabled.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    // The document the print commands print; here none.
    virtual CDocument* GetDocumentToPrint() { return nullptr; }
    // The print commands that a program's message map gives its menus and
    // buttons: the document to print printed, or shown page by page, both
    // enabled with one; the printer setup, always enabled.
    void OnPrintDocument();
    void OnPreviewDocument();
    void OnPrinterSetup();
    void OnUpdatePrintDocument(CCmdUI* pCmdUI);
    void OnUpdatePrinterSetup(CCmdUI* pCmdUI);

    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    void OnClose();
    void OnDestroy();
    // The regional settings changed: numbers and dates are shown anew.
    void OnWinIniChange(LPCTSTR lpszSection);
    BOOL OnArrangeCommand(UINT nID);
    void OnUpdateCascade(CCmdUI* pCmdUI);
    void OnUpdateArrange(CCmdUI* pCmdUI);
    void OnHelpPane();
    void OnUpdateHelpPane(CCmdUI* pCmdUI);
    void OnHelpSearch();
    void OnHelpUsing();
    void OnHelpSuite();
    // The help commands wait for their help file.
    void OnUpdateHelpCommand(CCmdUI* pCmdUI);

    CQvStatusBar m_wndStatusBar;
    IQvHelpPane* m_pHelpPane = nullptr;
    UINT m_nArrangeCommand = 0;
    CBrush* m_pHelpTextBrush = nullptr;
    CBrush* m_pFieldBrush = nullptr;
    CBrush* m_pAltFieldBrush = nullptr;
    CQvPrintView* m_pPrintView = nullptr; // a child window of the frame: it goes with it

private:
    CQvPrintView* PrintViewFor(CDocument* document);

    DECLARE_MESSAGE_MAP()
};
