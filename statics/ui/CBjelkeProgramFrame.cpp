/*
 * Creates the bars and panes around the main window of a beam program from the ids, resources and
 * styles in Bars. OnCreate goes through the steps in order and gives up at the first failure; the
 * saved bar state is loaded last, when the bars it applies to exist. For printing, the frame
 * supplies the active beam document.
 */
#include "statics/ui/CBjelkeProgramFrame.h"

#include "framework/app/CQvWinApp.h"
#include "framework/ui/PrintCommandEntries.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinStyles.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/StaticsUiResources.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CBjelkeProgramFrame, CBjelkeMainFrame)

BEGIN_MESSAGE_MAP(CBjelkeProgramFrame, CBjelkeMainFrame)
    ON_WM_CREATE()
    ON_QV_PRINT_COMMAND(ID_FILE_PRINT_DIRECT)
    ON_QV_PRINT_COMMAND(ID_FILE_PRINT)
    ON_QV_PREVIEW_COMMAND(ID_FILE_PRINT_PREVIEW)
    ON_QV_PRINTER_SETUP_COMMAND(ID_FILE_PRINT_SETUP)
END_MESSAGE_MAP()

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

BOOL CBjelkeProgramFrame::CreateStatusPanes()
{
    // The panes are set only once the bar exists, and their count is taken from the array itself.
    return m_wndStatusBar.Create(this, m_bars.statusBarStyle, m_bars.statusBarId) &&
           m_wndStatusBar.SetIndicators(kQvStatusPanes, static_cast<int>(std::size(kQvStatusPanes)));
}

BOOL CBjelkeProgramFrame::CreateHelpPane()
{
    // Set before the pane is created and docked; 0 leaves the pane's own width.
    if (m_bars.helpPaneWidth > 0)
        m_wndHelpPane.SetBarWidth(m_bars.helpPaneWidth);
    if (!CreateDockedHelpPane(m_wndHelpPane, m_bars.helpPaneId, "Hjelpeinfo"))
        return FALSE;
    // Registered only after its creation succeeded, so that the frame never holds a pane that was
    // not made.
    SetHelpPane(&m_wndHelpPane);
    m_wndHelpPane.RestoreRowHeights();
    return TRUE;
}

BOOL CBjelkeProgramFrame::CreateToolBar(CToolBar& bar, UINT id, UINT resource, UINT titleId)
{
    return CreateDockedToolBar(bar, m_bars.toolBarStyle, id, resource, LoadStringText(titleId));
}

CDocument* CBjelkeProgramFrame::GetDocumentToPrint()
{
    // Asks for the type that BuildPrintFile casts to before it looks for print contents.
    return QvActiveDocument<CBjelkeDocument>();
}
