/*
 * Builds the status bar and a dockable help pane when the main window is created, and saves the
 * window's placement when it closes.
 */
#include "programs/qvdemo/CDemoMainFrame.h"

#include "framework/app/CVrkDocument.h"
#include "platform/base/StandardIds.h"
#include "platform/window/WinStyles.h"

IMPLEMENT_DYNCREATE(CDemoMainFrame, CQvMDIFrameWnd)

BEGIN_MESSAGE_MAP(CDemoMainFrame, CQvMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
constexpr UINT IDW_DEMO_HELP_PANE = 0xE820;

} // namespace

int CDemoMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateStatusBar(kIndicators, sizeof kIndicators / sizeof kIndicators[0]))
        return -1;
    // The frame has to accept docking before a bar can be docked in it below.
    EnableDocking(CBRS_ALIGN_ANY);
    // The help pane is optional: if it cannot be made the window still opens, whereas a missing
    // status bar stops the creation.
    if (m_wndHelpPane.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, IDW_DEMO_HELP_PANE)) {
        m_wndHelpPane.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
        DockControlBar(&m_wndHelpPane, AFX_IDW_DOCKBAR_RIGHT);
        SetHelpPane(&m_wndHelpPane);
        m_wndHelpPane.RestoreRowHeights();
    }
    return 0;
}

void CDemoMainFrame::OnClose()
{
    // While a calculation runs the placement is not saved, but the close request still goes on to
    // the base class.
    if (CVrkDocument::GetRunningCalculations() == 0)
        SaveWindowPlacement();
    CQvMDIFrameWnd::OnClose();
}
