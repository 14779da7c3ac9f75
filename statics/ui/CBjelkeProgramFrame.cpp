#include "statics/ui/CBjelkeProgramFrame.h"

#include "framework/app/CQvWinApp.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CPrintDialog.h"
#include "platform/window/WinStyles.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/StaticsUiResources.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CBjelkeProgramFrame, CBjelkeMainFrame)

BEGIN_MESSAGE_MAP(CBjelkeProgramFrame, CBjelkeMainFrame)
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
const UINT kBjelkeStatusPanes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

CBjelkeDocument* ActiveBjelkeDocument()
{
    return QvActiveDocument<CBjelkeDocument>();
}

} // namespace

int CBjelkeProgramFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CBjelkeMainFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    if (!CreateToolBar(m_wndMainToolBar, m_bars.mainToolBarId, m_bars.mainToolBarResource, m_bars.mainToolBarTitle) ||
        !CreateToolBar(m_wndGraphicsToolBar, m_bars.graphicsToolBarId, m_bars.graphicsToolBarResource,
                       m_bars.graphicsToolBarTitle))
        return -1;
    if (!CreateStatusPanes() || !CreateHelpPane())
        return -1;
    LoadBarState(LoadStringText(IDS_BJ_MAIN_TOOLBAR));
    return 0;
}

void CBjelkeProgramFrame::PostNcDestroy()
{
    if (m_pDeleted)
        *m_pDeleted = true;
    CBjelkeMainFrame::PostNcDestroy();
}

BOOL CBjelkeProgramFrame::CreateStatusPanes()
{
    return m_wndStatusBar.Create(this, m_bars.statusBarStyle, m_bars.statusBarId) &&
           m_wndStatusBar.SetIndicators(kBjelkeStatusPanes, static_cast<int>(std::size(kBjelkeStatusPanes)));
}

BOOL CBjelkeProgramFrame::CreateHelpPane()
{
    if (m_bars.helpPaneWidth > 0)
        m_wndHelpPane.SetBarWidth(m_bars.helpPaneWidth);
    if (!CreateDockedHelpPane(m_wndHelpPane, m_bars.helpPaneId, "Hjelpeinfo"))
        return FALSE;
    SetHelpPane(&m_wndHelpPane);
    m_wndHelpPane.RestoreRowHeights();
    return TRUE;
}

BOOL CBjelkeProgramFrame::CreateToolBar(CToolBar& bar, UINT id, UINT resource, UINT titleId)
{
    return CreateDockedToolBar(bar, m_bars.toolBarStyle, id, resource, LoadStringText(titleId));
}

void CBjelkeProgramFrame::OnFilePrintDirect()
{
    if (CBjelkeDocument* document = ActiveBjelkeDocument())
        PrintDocument(document);
}

void CBjelkeProgramFrame::OnFilePrintPreview()
{
    if (CBjelkeDocument* document = ActiveBjelkeDocument())
        PreviewDocument(document);
}

void CBjelkeProgramFrame::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE);
    dialog.DoModal();
}

void CBjelkeProgramFrame::OnUpdateFilePrintDirect(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ActiveBjelkeDocument() != nullptr);
}

void CBjelkeProgramFrame::OnUpdateFilePrintSetup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
