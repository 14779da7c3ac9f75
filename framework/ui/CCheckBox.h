// A check box bound to a yes/no or whole-number field: its check state is
// the value, and a click stores the new state (0 or 1) as one undo action.
// With the option QV_CHECK_CLICK_NO_STORE a click stores nothing: a bound
// box shows its stored value again, an unbound one changes its state.
#pragma once

#include "framework/ui/CQvButton.h"

constexpr BYTE QV_CHECK_CLICK_NO_STORE = 0x04;
// The change flags of a store from a check box.
constexpr UINT QV_FROM_CHECK_BOX = 0x7800;

class CCheckBox : public CQvButton {
    DECLARE_DYNAMIC(CCheckBox)
public:
    BYTE GetOptions() const { return m_bOptions; }
    void SetOptions(BYTE options) { m_bOptions = options; }
    // The check state of the bound value; unchecked without a record.
    void ShowValue() override;

protected:
    LRESULT OnReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnFieldChanged(WPARAM wParam, LPARAM lParam);
    // Stores the check state shown (0 or 1); answers 0.
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    BOOL OnClicked();
    void OnSetFocus(CWnd* pOldWnd);

    BYTE m_bOptions = 0;

    DECLARE_MESSAGE_MAP()
};
