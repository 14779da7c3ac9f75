// The state of one user-interface item of a command (a menu item, a tool
// bar button, a status bar pane, a dialog control) as the command's update
// handler sets it: enabled, checked, radio mark, text.
#pragma once

#include "platform/base/WinTypes.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;              // position of the menu item or button
    CMenu* m_pMenu = nullptr;       // the menu of the item, when it is one
    CMenu* m_pSubMenu = nullptr;    // the popup the item opens, when it opens one
    CWnd* m_pOther = nullptr;       // the window of the item, when it is not a menu
    UINT m_nIndexMax = 0;           // number of items in the menu
    CMenu* m_pParentMenu = nullptr;
    BOOL m_bEnableChanged = FALSE;  // an update handler called Enable
    BOOL m_bContinueRouting = FALSE;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // Lets the next target of the routing see the update request too.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's routing for the update handler; without one, and when
    // asked, the item is enabled only when a command handler exists.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
