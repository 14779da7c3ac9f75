// The main window of the statics programs: the framework's main frame with
// the program's main tool bar and the help pane, both made by the program's
// own frame when it is created. Its report is the statics printout of the
// document's print contents; closing it keeps the tool bar's layout under
// "MainToolBar" and the window's placement.
#pragma once

#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/window/CToolBar.h"

class CBjelkeDocument;
class CStaBjeUtsRec;
class CVrkPrintFile;

class CBjelkeMainFrame : public CQvMDIFrameWnd {
    DECLARE_DYNCREATE(CBjelkeMainFrame)
public:
    CBjelkeMainFrame() = default;

    // The whole printout of the document's print contents, ended; FALSE
    // (and no file) when the document has no print contents or the writing
    // failed (told to the user).
    BOOL BuildPrintFile(CDocument* document, CQvPrintFile*& file) override;
    CControlBar* GetMainToolBar() override { return &m_wndMainToolBar; }
    CHelpDockingWnd& GetHelpPaneWindow() { return m_wndHelpPane; }

protected:
    // Writes the report of the print contents: the statics report of the
    // document being printed.
    virtual void WritePrintout(CStaBjeUtsRec& contents, CVrkPrintFile& file);
    CBjelkeDocument* GetPrintingDocument() const { return m_pPrinting; }

    void OnClose();

    CToolBar m_wndMainToolBar;
    CHelpDockingWnd m_wndHelpPane;
    CBjelkeDocument* m_pPrinting = nullptr; // while its report is written

    DECLARE_MESSAGE_MAP()
};
