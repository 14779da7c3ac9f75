// The main window of the statics program: the statics main frame with the
// tool bars "Kontinuerlig bjelke" (26 slots) and "Grafiske inndata" (21
// slots, the tools of the graphic beam and load editor), a status bar of
// four panes and the help pane "Hjelpeinfo"; the bars come back as the
// user left them ("MainToolBar"). A step that fails makes the creation
// fail.
#pragma once

#include "statics/ui/CBjelkeMainFrame.h"

class CMainFrame : public CBjelkeMainFrame {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame() = default;

    CToolBar& GetGraphicsToolBar() { return m_wndGraphicsToolBar; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Makes a tool bar of the resource's slots, titled, dockable on every
    // side and docked at the top.
    BOOL CreateToolBar(CToolBar& bar, UINT id, UINT resource, UINT titleId);
    // The print button prints the active document without asking.
    void OnFilePrintDirect();
    void OnUpdateFilePrintDirect(CCmdUI* pCmdUI);

    CToolBar m_wndGraphicsToolBar;

    DECLARE_MESSAGE_MAP()
};
