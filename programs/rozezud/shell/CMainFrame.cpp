/*
 * Runs the main window from creation to destruction and carries its layout between sessions. The
 * saved placement is read in PreCreateWindow, held in m_placement, and applied when the window is
 * first shown. OnCreate builds the status bar and tool bars before loading their saved state, and
 * OnDestroy writes placement and bar state back under the same profile names.
 */
#include "programs/rozezud/shell/CMainFrame.h"

#include "programs/rozezud/shell/CToolBarManager.h"
#include "programs/rozezud/shell/CToolBarSheet.h"
#include "programs/rozezud/ui/RozezudIds.h"
#include "programs/rozezud/ui/WindowPlacementText.h"

#include "platform/app/CCmdUI.h"
#include "platform/app/CWinApp.h"
#include "platform/base/StandardIds.h"

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_COMMAND(ID_HELP_THEORY, OnHelpTheory)
    ON_UPDATE_COMMAND_UI(ID_HELP_THEORY, OnUpdateHelpTheory)
    ON_COMMAND(ID_CUSTOMIZE_TOOLBARS, OnCustomizeToolbars)
END_MESSAGE_MAP()

namespace {

constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// The status bar: a visible child along the bottom with a top border.
constexpr DWORD kStatusBarStyle = 0x50008200;

constexpr const char* kPlacementSection = "Main";
constexpr const char* kPlacementEntry = "Position";

} // namespace

CMainFrame::CMainFrame() : m_pToolBarManager(new CToolBarManager(this))
{
}

CMainFrame::~CMainFrame()
{
    // The frame owns the manager it created in the constructor.
    delete m_pToolBarManager;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    const CString text = AfxGetApp()->GetProfileString(kPlacementSection, kPlacementEntry);
    // Text that is absent or does not parse leaves the flag clear, so the window opens at its
    // default place.
    if (ParsePlacement(text, m_placement))
        m_bPlacementPending = TRUE;
    return CMDIFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from here, as from each check below, makes Windows abandon the creation of the
    // frame.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndStatusBar.Create(this, kStatusBarStyle, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    if (!m_pToolBarManager->CreateDefaultToolBars())
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    m_pToolBarManager->DockToolBars();
    // Saved state is applied to existing bars, so this follows their creation and default docking.
    LoadBarState(kToolBarStateName);
    m_pToolBarManager->LoadState(kToolBarStateName);
    return 0;
}

void CMainFrame::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CMDIFrameWnd::OnShowWindow(bShow, nStatus);
    if (bShow && m_bPlacementPending) {
        // Cleared before the call below, because setting the placement can show the window and
        // re-enter this handler.
        m_bPlacementPending = FALSE;
        SetWindowPlacement(&m_placement);
    }
}

void CMainFrame::OnDestroy()
{
    // Saving comes before the base handler, while the bars and the frame still have their windows
    // to read from.
    SaveBarState(kToolBarStateName);
    m_pToolBarManager->SaveState(kToolBarStateName);
    WINDOWPLACEMENT placement{};
    // Windows requires the length to be filled in before the structure is passed.
    placement.length = sizeof(WINDOWPLACEMENT);
    if (GetWindowPlacement(&placement))
        AfxGetApp()->WriteProfileString(kPlacementSection, kPlacementEntry, FormatPlacement(placement));
    CMDIFrameWnd::OnDestroy();
}

void CMainFrame::OnHelpTheory()
{
    WinHelp(0, HELP_FINDER);
}

void CMainFrame::OnUpdateHelpTheory(CCmdUI* pCmdUI)
{
    // Without its help file the program offers no help.
    const CWinApp* app = AfxGetApp();
    pCmdUI->Enable(app && app->HasHelpFile());
}

void CMainFrame::OnCustomizeToolbars()
{
    // The sheet gets the frame's own manager by reference, not a copy.
    CToolBarSheet sheet(*m_pToolBarManager, this);
    sheet.DoModal();
}
