/*
 * Builds the beam program's main window by handing one set of bar ids, titles, styles and the pane
 * width to the base frame; it adds no behaviour itself.
 */
#include "programs/qvbeam/shell/CMainFrame.h"

#include "programs/qvbeam/shell/BeamShellResources.h"

IMPLEMENT_DYNCREATE(CMainFrame, CBjelkeProgramFrame)

CMainFrame::CMainFrame()
    : CBjelkeProgramFrame({IDW_QVB_MAIN_TOOLBAR, IDR_QVB_MAINFRAME, IDS_QVB_MAIN_TOOLBAR_TITLE,
                           IDW_QVB_GRAPHICS_TOOLBAR, IDR_QVB_GRAPHICS_TOOLBAR, IDS_QVB_GRAPHICS_TOOLBAR_TITLE,
                           QVB_TOOLBAR_STYLE, IDW_QVB_STATUS_BAR, QVB_STATUS_BAR_STYLE, IDW_QVB_HELP_PANE,
                           QVB_HELP_PANE_WIDTH})
{
}
