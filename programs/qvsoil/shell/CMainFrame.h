// The main window of the geotechnics program: the framework's main frame
// with the tool bar "Geoteknikk", a status bar of four panes and the help
// pane at the right, back where the user left them. Its report is the
// document's printout.
#pragma once

#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/window/CToolBar.h"

class CMainFrame : public CQvMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame() = default;

    CControlBar* GetMainToolBar() override { return &m_wndToolBar; }
    CToolBar& GetToolBar() { return m_wndToolBar; }
    CHelpDockingWnd& GetHelpPaneWindow() { return m_wndHelpPane; }
    // The printout of the document, ended; the print contents write into
    // it as they come.
    BOOL BuildPrintFile(CDocument* document, CQvPrintFile*& file) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    // The main frame's own menu goes with it.
    void OnDestroy();
    // "Skriv ut..." and "Forhåndsvisning": the active document's report,
    // on paper (or into a file) and on the screen.
    CDocument* GetDocumentToPrint() override;

    CToolBar m_wndToolBar;
    CHelpDockingWnd m_wndHelpPane;

    DECLARE_MESSAGE_MAP()
};
