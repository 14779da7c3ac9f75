// The child frames of the framework's programs. The application hears of a
// child frame before it is activated.
#pragma once

#include "platform/window/CMDIChildWnd.h"

class CQvMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(CQvMDIChildWnd)
public:
    CQvMDIChildWnd() = default;

    void ActivateFrame(int nCmdShow = -1) override;

    // The frame's saved window index; -1 for none.
    int m_nWindowIndex = -1;
};
