// A radio button of a group bound to one whole-number field: the value is
// the position of the checked button in its group, counted from 0 from the
// group's first button (the one with WS_GROUP), which holds the binding.
// Clicking a button that becomes checked stores its position as one undo
// action; showing the value checks exactly the button of that position.
#pragma once

#include "framework/ui/CQvButton.h"

// The change flags of a store from a radio group.
constexpr UINT QV_FROM_RADIO_GROUP = 0xB800;

class CRadioButton : public CQvButton {
    DECLARE_DYNAMIC(CRadioButton)
public:
    // Walks back over the window's previous siblings to the first with
    // WS_GROUP: the steps are this button's position, that window's object
    // the group's leader (this one at position 0).
    void FindGroup(CWnd* window);
    int GetPosition() const { return m_nPosition; }
    CRadioButton* GetLeader() const { return m_pLeader; }

    void ShowValue() override;
    // For a group that is not bound: checks the button of the position
    // (none for a position no button has), and the checked position (-1
    // when none is checked).
    void CheckGroupValue(int value);
    int GetGroupValue() const;

protected:
    LRESULT OnReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnFieldChanged(WPARAM wParam, LPARAM lParam);
    // The group's leader stores the checked position; answers 0.
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    BOOL OnClicked();
    void OnSetFocus(CWnd* pOldWnd);

    int m_nPosition = 0;
    CRadioButton* m_pLeader = this;

    DECLARE_MESSAGE_MAP()
};
