// The main window of rozezud: an MDI frame with the menu bar, three dockable
// tool bars ("Hoved", "Tabell", "Plot") whose buttons the user may change,
// and the status bar. It keeps its placement and the tool bars' layout in
// the profile, and offers the tool bar customising sheet.
#pragma once

#include "platform/base/WinHandles.h"
#include "platform/window/CMDIFrameWnd.h"
#include "platform/window/CStatusBar.h"

class CCmdUI;
class CToolBarManager;

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    CStatusBar& GetStatusBar() { return m_wndStatusBar; }
    CToolBarManager* GetToolBarManager() const { return m_pToolBarManager; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnDestroy();
    void OnHelpTheory();
    void OnUpdateHelpTheory(CCmdUI* pCmdUI);
    void OnCustomizeToolbars();

    CStatusBar m_wndStatusBar;
    CToolBarManager* m_pToolBarManager = nullptr;
    BOOL m_bPlacementPending = FALSE;
    WINDOWPLACEMENT m_placement{};

    DECLARE_MESSAGE_MAP()
};

// The profile name of the tool bars' layout.
constexpr const char* kToolBarStateName = "RozezudBarsV100";
