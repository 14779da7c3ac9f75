// The main window of the section program: the program's tool bar and the
// corner editor's tool bar "Geometri grafisk", the status bar, and the help
// pane "Hjelpeinfo" at the right. Its report of a document is the printout
// of the document's print contents. The bars' layout is kept under
// "MainToolBar" and the window's placement with the user's settings.
#pragma once

#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/window/CToolBar.h"

class CQvSectDoc;

class CMainFrame : public CQvMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame() = default;

    // The document's printout of its print contents, ended; FALSE (and no
    // file) without a section document or when the writing failed (told
    // to the user).
    BOOL BuildPrintFile(CDocument* document, CQvPrintFile*& file) override;
    CControlBar* GetMainToolBar() override { return &m_wndMainToolBar; }
    CToolBar& GetGraphicsToolBar() { return m_wndGraphicsToolBar; }
    CHelpDockingWnd& GetHelpPaneWindow() { return m_wndHelpPane; }
    // The saved placement of the window and the saved layout of its bars.
    void RestoreLayout();
    // The section document of the active document window; null for none.
    CQvSectDoc* ActiveSectDocument();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    // Print, print at once and preview the active document.
    CDocument* GetDocumentToPrint() override;
    // Help on using help, and on the window in view.
    void OnHelpOnHelp();
    void OnContextHelp();

    CToolBar m_wndMainToolBar;
    CToolBar m_wndGraphicsToolBar;
    CHelpDockingWnd m_wndHelpPane;

    DECLARE_MESSAGE_MAP()
};
