// The state a command's update handlers give it right now, asked the way a
// menu asks before it opens: whether it is enabled and checked.
#pragma once

#include "platform/app/CCmdUI.h"

class CQvCommandState : public CCmdUI {
public:
    // Asks the target's routing for the command's update handler; a
    // command without one is enabled only when it has a command handler.
    CQvCommandState(CCmdTarget* target, UINT id);

    void Enable(BOOL bOn = TRUE) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck = 1) override { m_nCheck = nCheck; }
    void SetRadio(BOOL bOn = TRUE) override { m_nCheck = bOn ? 1 : 0; }

    BOOL IsEnabled() const { return m_bEnabled; }
    int GetCheck() const { return m_nCheck; }

private:
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
};

// Carries the command out as a menu would: only when it is enabled now.
// Answers whether it was carried out.
BOOL SendEnabledCommand(CWnd* target, UINT id);
