/*
 * Hands the base frame the ids, titles and styles of the two tool bars, the status bar and the
 * help pane.
 */
#include "programs/qvstat/shell/CMainFrame.h"

#include "programs/qvstat/shell/StatResources.h"

IMPLEMENT_DYNCREATE(CMainFrame, CBjelkeProgramFrame)

CMainFrame::CMainFrame()
    : CBjelkeProgramFrame({IDW_QST_MAIN_TOOLBAR, IDR_MAINFRAME, IDS_QST_MAIN_TOOLBAR_TITLE, IDW_QST_GRAPHICS_TOOLBAR,
                           IDR_GRAPHICS_TOOLBAR, IDS_QST_GRAPHICS_TOOLBAR_TITLE, QST_TOOLBAR_STYLE,
                           IDW_QST_STATUS_BAR, QST_STATUS_BAR_STYLE, IDW_QST_HELP_PANE, 0})
{
}
