/*
 * Gives drawing tools common mouse tracking and key commands. The press, release and last points
 * are static, so all tools share one set and it outlives a change of tool. Double clicks and keys
 * become commands that reach the view only while they are enabled.
 */
#include "framework/ui/CQvDrawTool.h"

#include "framework/ui/CQvCommandState.h"
#include "framework/ui/CQvDrawView.h"
#include "platform/window/Cursors.h"

IMPLEMENT_DYNAMIC(CQvDrawTool, CObject)
IMPLEMENT_DYNAMIC(CQvMouseData, CObject)

UINT CQvDrawTool::s_pressFlags = 0;
CPoint CQvDrawTool::s_pressPoint;
CPoint CQvDrawTool::s_releasePoint;
CPoint CQvDrawTool::s_lastPoint;
HCURSOR CQvDrawTool::s_cursor = nullptr;

CQvDrawTool::CQvDrawTool()
{
    // The first tool made loads the cursor for all; if that gave null, the next tool tries again.
    if (!s_cursor)
        s_cursor = ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_QV_DRAW_TOOL));
}

BOOL CQvDrawTool::IsPlainKey()
{
    // GetKeyState sets the top bit while a key is down, which makes the result negative; 0 or more
    // means the key is up.
    return GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_MENU) >= 0;
}

BOOL CQvDrawTool::IsShiftOnly()
{
    return GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

BOOL CQvDrawTool::SendCommand(UINT id) const
{
    return SendEnabledCommand(m_pView, id);
}

void CQvDrawTool::OnButtonDown(UINT flags, CPoint point)
{
    s_pressFlags = flags;
    s_pressPoint = point;
    s_lastPoint = point;
}

void CQvDrawTool::OnButtonUp(UINT, CPoint point)
{
    s_releasePoint = point;
    s_lastPoint = point;
}

void CQvDrawTool::OnLButtonDblClk(UINT flags, CPoint)
{
    if (!(flags & (MK_SHIFT | MK_CONTROL)))
        SendCommand(ID_QV_DRAW_PROPERTIES);
}

void CQvDrawTool::OnMouseMove(UINT, CPoint point)
{
    s_lastPoint = point;
}

void CQvDrawTool::OnKeyDown(UINT virtualKey, UINT, UINT)
{
    UINT command = 0;
    switch (virtualKey) {
    case VK_RETURN: command = ID_QV_DRAW_PROPERTIES; break;
    case VK_INSERT: command = ID_QV_DRAW_INSERT; break;
    case VK_DELETE: command = ID_QV_DRAW_DELETE; break;
    default: return;
    }
    // Held modifiers rule the command out, so Shift+Delete does not send the delete command.
    if (IsPlainKey())
        SendCommand(command);
}

BOOL CQvDrawTool::SetCursor(CPoint)
{
    return FALSE;
}
