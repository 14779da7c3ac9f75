#include "programs/qvsect/shell/CMainFrame.h"

#include "framework/ui/C3WaySplitterFrame.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvMessageHelpers.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/CException.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsect/CQvSectDoc.h"
#include "programs/qvsect/model/CBetUtsRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/shell/SectShellResources.h"

#include <iterator>
#include <memory>

IMPLEMENT_DYNCREATE(CMainFrame, CQvMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CQvMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePreview)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateDocumentCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_DIRECT, OnUpdateDocumentCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateDocumentCommand)
    ON_COMMAND(ID_HELP_USING, OnHelpOnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
    ON_UPDATE_COMMAND_UI(ID_HELP_USING, OnUpdateHelpCommand)
    ON_UPDATE_COMMAND_UI(ID_CONTEXT_HELP, OnUpdateHelpCommand)
END_MESSAGE_MAP()

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

} // namespace

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    if (!m_wndMainToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, IDW_QS_MAIN_TOOLBAR) ||
        !m_wndMainToolBar.LoadToolBar(IDR_QS_MAINFRAME))
        return -1;
    m_wndMainToolBar.SetWindowText(LoadStringText(IDS_QS_PROGRAM_NAME));
    m_wndMainToolBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndMainToolBar, AFX_IDW_DOCKBAR_TOP);
    if (!m_wndGraphicsToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS,
                                     IDW_QS_GRAPHICS_TOOLBAR) ||
        !m_wndGraphicsToolBar.LoadToolBar(IDR_QS_GRAPHICS_TOOLBAR))
        return -1;
    m_wndGraphicsToolBar.SetWindowText(LoadStringText(IDS_QS_GRAPHICS_TOOLBAR));
    m_wndGraphicsToolBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndGraphicsToolBar, AFX_IDW_DOCKBAR_TOP);
    if (!CreateStatusBar(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    if (m_wndHelpPane.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, IDW_QS_HELP_PANE)) {
        m_wndHelpPane.SetWindowText("Hjelpeinfo");
        m_wndHelpPane.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
        DockControlBar(&m_wndHelpPane, AFX_IDW_DOCKBAR_RIGHT);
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
    if (CVrkDocument::GetRunningCalculations() == 0) {
        if (m_wndMainToolBar.GetSafeHwnd())
            SaveBarState(LoadStringText(IDS_QS_MAIN_TOOLBAR_STATE));
        SaveWindowPlacement();
    }
    CQvMDIFrameWnd::OnClose();
}

BOOL CMainFrame::BuildPrintFile(CDocument* document, CQvPrintFile*& file)
{
    file = nullptr;
    auto* section = dynamic_cast<CQvSectDoc*>(document);
    CZavudaa1QvRec* run = section ? section->GetRunRecord() : nullptr;
    auto* contents = run ? dynamic_cast<CBetUtsRec*>(run->GetPrintContents()) : nullptr;
    if (!contents)
        return FALSE;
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
    file = printFile.release();
    return TRUE;
}

CQvSectDoc* CMainFrame::ActiveSectDocument()
{
    // The document of the active document window: of its active pane, else
    // the one its tree shows.
    CFrameWnd* frame = GetActiveFrame();
    if (!frame || frame == this)
        return nullptr;
    if (auto* document = dynamic_cast<CQvSectDoc*>(frame->GetActiveDocument()))
        return document;
    auto* workspace = dynamic_cast<C3WaySplitterFrame*>(frame);
    return workspace ? dynamic_cast<CQvSectDoc*>(workspace->GetTreeDocument()) : nullptr;
}

void CMainFrame::OnFilePrint()
{
    if (CQvSectDoc* document = ActiveSectDocument())
        PrintDocument(document);
}

void CMainFrame::OnFilePreview()
{
    if (CQvSectDoc* document = ActiveSectDocument())
        PreviewDocument(document);
}

void CMainFrame::OnUpdateDocumentCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ActiveSectDocument() != nullptr);
}

void CMainFrame::OnHelpOnHelp()
{
    OnHelpUsing();
}

void CMainFrame::OnContextHelp()
{
    WinHelp(0, HELP_CONTEXT);
}
