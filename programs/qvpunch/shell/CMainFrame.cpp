/*
 * Builds the main window around its bars and turns the active document into a print file. Creation
 * runs from the status bar through the tool bars and the help pane to the saved layout, which
 * needs the bars to exist; closing saves that layout under the same key. For printing, the
 * document leads to its run and the run to its print contents, which write the report.
 */
#include "programs/qvpunch/shell/CMainFrame.h"

#include "framework/ui/PrintCommandEntries.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinStyles.h"
#include "programs/qvpunch/shell/CQvPunchApp.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CGjenUtsRec.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"

IMPLEMENT_DYNCREATE(CMainFrame, CQvMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CQvMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_QV_PRINT_COMMAND(ID_FILE_PRINT)
    ON_QV_PREVIEW_COMMAND(ID_FILE_PRINT_PREVIEW)
    ON_QV_PRINTER_SETUP_COMMAND(ID_FILE_PRINT_SETUP)
END_MESSAGE_MAP()

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateStatusBar())
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    if (!CreateToolBar(m_wndMainToolBar, IDW_QP_MAIN_TOOLBAR, IDR_MAINFRAME, IDS_QP_MAIN_TOOLBAR_TITLE) ||
        !CreateToolBar(m_wndGraphicsToolBar, IDW_QP_GRAPHICS_TOOLBAR, IDR_GRAPHICS_TOOLBAR,
                       IDS_QP_GRAPHICS_TOOLBAR_TITLE))
        return -1;
    // Unlike the bars above, a help pane that can't be made doesn't stop the window: the frame
    // then simply has none set.
    if (CreateDockedHelpPane(m_wndHelpPane, IDW_QP_HELP_PANE, LoadStringText(IDS_QP_HELP_PANE_TITLE))) {
        SetHelpPane(&m_wndHelpPane);
        m_wndHelpPane.RestoreRowHeights();
    }
    // Comes last, since a saved layout can be applied just to bars that already exist.
    LoadBarState(LoadStringText(IDS_QP_MAIN_TOOLBAR_STATE));
    return 0;
}

BOOL CMainFrame::CreateToolBar(CToolBar& bar, UINT id, UINT resource, UINT titleId)
{
    if (!bar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, id))
        return FALSE;
    // The images first: the buttons are then made once, with them.
    int count = 0;
    const UINT* buttons = PunchToolBarButtons(resource, count);
    bar.LoadBitmap(resource);
    bar.SetButtons(buttons, count);
    bar.SetWindowText(LoadStringText(titleId));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    return TRUE;
}

void CMainFrame::OnClose()
{
    // Saved before the base class handles the close, while the window and its bars are still there
    // to be read.
    SaveLayout(IDS_QP_MAIN_TOOLBAR_STATE);
    CQvMDIFrameWnd::OnClose();
}

// Printing.

BOOL CMainFrame::BuildPrintFile(CDocument* document, CQvPrintFile*& file)
{
    // Cleared first, so that the caller holds no stale file when the document is of another type,
    // null or without print contents.
    file = nullptr;
    auto* punch = dynamic_cast<CQvPunchDoc*>(document);
    CQvGjennomKjor* run = punch ? punch->GetRun() : nullptr;
    CGjenUtsRec* contents = run ? run->GetPrintContents() : nullptr;
    if (!contents)
        return FALSE;
    return EndWrittenPrintFile([&] { return contents->WritePrintout(*punch); }, file);
}

CDocument* CMainFrame::GetDocumentToPrint()
{
    return QvActiveDocument<CQvPunchDoc>();
}
