// Tool tips of a window's child controls: the window gives their texts.
#include "platform/window/CWnd.h"

#include "platform/window/WindowHandle.h"

void CWnd::EnableToolTips(BOOL bEnable)
{
    if (IsLiveWindow(m_hWnd))
        m_hWnd->toolTips = bEnable != FALSE;
}
