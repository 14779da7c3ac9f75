#include "programs/qvbeam/shell/CMainFrame.h"

#include "framework/app/CQvWinApp.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CPrintDialog.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/shell/BeamShellResources.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/StaticsUiResources.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CMainFrame, CBjelkeMainFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CBjelkeMainFrame)
    ON_WM_CREATE()
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrintDirect)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrintDirect)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_DIRECT, OnUpdateFilePrintDirect)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateFilePrintDirect)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateFilePrintDirect)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_SETUP, OnUpdateFilePrintSetup)
END_MESSAGE_MAP()

namespace {

// The four panes of the status bar.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

CBjelkeDocument* ActiveStaticsDocument()
{
    auto* app = dynamic_cast<CQvWinApp*>(AfxGetApp());
    return app ? dynamic_cast<CBjelkeDocument*>(app->GetActiveDocument()) : nullptr;
}

} // namespace

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CBjelkeMainFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    if (!CreateToolBar(m_wndMainToolBar, IDW_QVB_MAIN_TOOLBAR, IDR_QVB_MAINFRAME, IDS_QVB_MAIN_TOOLBAR_TITLE) ||
        !CreateToolBar(m_wndGraphicsToolBar, IDW_QVB_GRAPHICS_TOOLBAR, IDR_QVB_GRAPHICS_TOOLBAR,
                       IDS_QVB_GRAPHICS_TOOLBAR_TITLE))
        return -1;
    if (!CreateStatusPanes() || !CreateHelpPane())
        return -1;
    LoadBarState(LoadStringText(IDS_BJ_MAIN_TOOLBAR));
    return 0;
}

void CMainFrame::PostNcDestroy()
{
    if (m_pDeleted)
        *m_pDeleted = true;
    CBjelkeMainFrame::PostNcDestroy();
}

BOOL CMainFrame::CreateStatusPanes()
{
    return m_wndStatusBar.Create(this, QVB_STATUS_BAR_STYLE, IDW_QVB_STATUS_BAR) &&
           m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators)));
}

BOOL CMainFrame::CreateHelpPane()
{
    m_wndHelpPane.SetBarWidth(QVB_HELP_PANE_WIDTH);
    if (!m_wndHelpPane.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, IDW_QVB_HELP_PANE))
        return FALSE;
    m_wndHelpPane.SetWindowText("Hjelpeinfo");
    m_wndHelpPane.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    DockControlBar(&m_wndHelpPane, AFX_IDW_DOCKBAR_RIGHT);
    SetHelpPane(&m_wndHelpPane);
    m_wndHelpPane.RestoreRowHeights();
    return TRUE;
}

BOOL CMainFrame::CreateToolBar(CToolBar& bar, UINT id, UINT resource, UINT titleId)
{
    if (!bar.Create(this, QVB_TOOLBAR_STYLE, id) || !bar.LoadToolBar(resource))
        return FALSE;
    bar.SetWindowText(LoadStringText(titleId));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    return TRUE;
}

void CMainFrame::OnFilePrintDirect()
{
    if (CBjelkeDocument* document = ActiveStaticsDocument())
        PrintDocument(document);
}

void CMainFrame::OnFilePrintPreview()
{
    if (CBjelkeDocument* document = ActiveStaticsDocument())
        PreviewDocument(document);
}

void CMainFrame::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE);
    dialog.DoModal();
}

void CMainFrame::OnUpdateFilePrintDirect(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ActiveStaticsDocument() != nullptr);
}

void CMainFrame::OnUpdateFilePrintSetup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
