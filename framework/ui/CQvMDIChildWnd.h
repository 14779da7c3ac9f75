// The child frames of the framework's programs. The application hears of a
// child frame before it is activated, and cascading the main frame's
// windows moves a child frame without resizing it.
#pragma once

#include "platform/window/CMDIChildWnd.h"

class CQvMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(CQvMDIChildWnd)
public:
    CQvMDIChildWnd() = default;

    void ActivateFrame(int nCmdShow = -1) override;

    // The frame's saved window index; -1 for none.
    int m_nWindowIndex = -1;

protected:
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);

    DECLARE_MESSAGE_MAP()
};
