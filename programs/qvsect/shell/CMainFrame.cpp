/*
 * Builds the main window with its bars and help pane, keeps their layout between runs, and turns a
 * document into a finished print file. The bars are created in OnCreate, so RestoreLayout has to
 * wait until the window exists, and OnClose saves before the window goes. For printing,
 * GetDocumentToPrint picks the section document in view and BuildPrintFile writes that document's
 * print contents.
 */
#include "programs/qvsect/shell/CMainFrame.h"

#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/PrintCommandEntries.h"

#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvMessageHelpers.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/CException.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsect/ui/CQvSectDoc.h"
#include "programs/qvsect/model/CBetUtsRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/shell/SectShellResources.h"

#include <memory>

IMPLEMENT_DYNCREATE(CMainFrame, CQvMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CQvMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_QV_PRINT_COMMAND(ID_FILE_PRINT)
    ON_QV_PRINT_COMMAND(ID_FILE_PRINT_DIRECT)
    ON_QV_PREVIEW_COMMAND(ID_FILE_PRINT_PREVIEW)
    ON_COMMAND(ID_HELP_USING, OnHelpOnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
    ON_UPDATE_COMMAND_UI(ID_HELP_USING, OnUpdateHelpCommand)
    ON_UPDATE_COMMAND_UI(ID_CONTEXT_HELP, OnUpdateHelpCommand)
END_MESSAGE_MAP()

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base class comes first, as the bars need a finished frame to dock to. Returning -1 makes
    // the creation of the window fail.
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    constexpr DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS;
    if (!CreateDockedToolBar(m_wndMainToolBar, kToolBarStyle, IDW_QS_MAIN_TOOLBAR, IDR_QS_MAINFRAME,
                             LoadStringText(IDS_QS_PROGRAM_NAME)) ||
        !CreateDockedToolBar(m_wndGraphicsToolBar, kToolBarStyle, IDW_QS_GRAPHICS_TOOLBAR, IDR_QS_GRAPHICS_TOOLBAR,
                             LoadStringText(IDS_QS_GRAPHICS_TOOLBAR)))
        return -1;
    if (!CreateStatusBar())
        return -1;
    // Unlike the tool bars and the status bar, the pane may fail without stopping the program;
    // this is why RestoreLayout asks for its window handle first.
    if (CreateDockedHelpPane(m_wndHelpPane, IDW_QS_HELP_PANE, "Hjelpeinfo")) {
        ShowBar(&m_wndHelpPane, TRUE);
        SetHelpPane(&m_wndHelpPane);
    }
    return 0;
}

void CMainFrame::RestoreLayout()
{
    RestoreWindowPlacement();
    LoadBarState(LoadStringText(IDS_QS_MAIN_TOOLBAR_STATE));
    if (m_wndHelpPane.GetSafeHwnd())
        m_wndHelpPane.RestoreRowHeights();
}

void CMainFrame::OnClose()
{
    // Saved before the base class closes the window, while the bars still exist to be read.
    SaveLayout(IDS_QS_MAIN_TOOLBAR_STATE);
    CQvMDIFrameWnd::OnClose();
}

BOOL CMainFrame::BuildPrintFile(CDocument* document, CQvPrintFile*& file)
{
    // Cleared first, so that each return of FALSE leaves the caller with no file.
    file = nullptr;
    auto* section = dynamic_cast<CQvSectDoc*>(document);
    CZavudaa1QvRec* run = section ? section->GetRunRecord() : nullptr;
    auto* contents = run ? dynamic_cast<CBetUtsRec*>(run->GetPrintContents()) : nullptr;
    if (!contents)
        return FALSE;
    // Held by the unique_ptr until the end, so the early returns free it.
    auto printFile = std::make_unique<CVrkPrintFile>();
    printFile->SetRunRecord(run);
    if (!printFile->Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE))
        return FALSE;
    bool written = true;
    try {
        contents->WriteParts(*printFile);
    } catch (const CException& exception) {
        ReportException(exception);
        written = false;
    }
    // The file is ended whatever happened; a report that could not be
    // written whole is not printed.
    printFile->WriteEnd();
    if (!written)
        return FALSE;
    // From here the caller owns the file.
    file = printFile.release();
    return TRUE;
}

CQvSectDoc* CMainFrame::ActiveSectDocument()
{
    // The document of the active document window: of its active pane, else
    // the one its tree shows.
    CFrameWnd* frame = GetActiveFrame();
    // With no document window open, GetActiveFrame returns the main window itself, which must not
    // be taken for one.
    if (!frame || frame == this)
        return nullptr;
    if (auto* document = dynamic_cast<CQvSectDoc*>(frame->GetActiveDocument()))
        return document;
    auto* workspace = dynamic_cast<C3WaySplitterFrame*>(frame);
    return workspace ? dynamic_cast<CQvSectDoc*>(workspace->GetTreeDocument()) : nullptr;
}

CDocument* CMainFrame::GetDocumentToPrint()
{
    return ActiveSectDocument();
}

void CMainFrame::OnHelpOnHelp()
{
    OnHelpUsing();
}

void CMainFrame::OnContextHelp()
{
    WinHelp(0, HELP_CONTEXT);
}
