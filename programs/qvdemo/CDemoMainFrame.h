// QvDemo's main window: the framework's main frame with its status bar,
// back where the user left it.
#pragma once

#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"

class CDemoMainFrame : public CQvMDIFrameWnd {
    DECLARE_DYNCREATE(CDemoMainFrame)
public:
    CDemoMainFrame() = default;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();

    // The help pane beside the documents.
    CHelpDockingWnd m_wndHelpPane;

    DECLARE_MESSAGE_MAP()
};
