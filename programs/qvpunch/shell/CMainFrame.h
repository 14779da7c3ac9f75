// The main window of the punching program: the framework's main frame with
// the main tool bar "Gjennomlokking" (20 buttons), the graphic tool bar
// "Geometri grafisk" (12 buttons), a status bar of four panes and the
// docking help pane "Hjelpeinfo"; the bars' layout is kept under
// "MainToolBar". Its report is the printout of the document's print
// contents; File Print, Print Preview and the printer choice work on the
// active document.
#pragma once

#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/window/CToolBar.h"

class CMainFrame : public CQvMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame() = default;

    // The whole printout of the document's print contents, ended, written
    // inside an exception guard: an exception is reported and no file
    // comes. FALSE without a punching document.
    BOOL BuildPrintFile(CDocument* document, CQvPrintFile*& file) override;
    CControlBar* GetMainToolBar() override { return &m_wndMainToolBar; }
    CToolBar& GetGraphicsToolBar() { return m_wndGraphicsToolBar; }
    CHelpDockingWnd& GetHelpPaneWindow() { return m_wndHelpPane; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    // The active punching document.
    CDocument* GetDocumentToPrint() override;
    // Makes a tool bar of the resource's buttons, titled and docked at the
    // top.
    BOOL CreateToolBar(CToolBar& bar, UINT id, UINT resource, UINT titleId);

    CToolBar m_wndMainToolBar;
    CToolBar m_wndGraphicsToolBar;
    CHelpDockingWnd m_wndHelpPane;

    DECLARE_MESSAGE_MAP()
};
