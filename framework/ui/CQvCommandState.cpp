/*
 * Learns whether a command is enabled by running its update handlers on a temporary object, and
 * sends it only then.
 */
#include "framework/ui/CQvCommandState.h"

#include "platform/window/CWnd.h"

CQvCommandState::CQvCommandState(CCmdTarget* target, UINT id)
{
    m_nID = id;
    DoUpdate(target, TRUE);
}

BOOL SendEnabledCommand(CWnd* target, UINT id)
{
    if (!target || !target->GetSafeHwnd() || !CQvCommandState(target, id).IsEnabled())
        return FALSE;
    target->SendMessage(WM_COMMAND, id, 0);
    return TRUE;
}
