// The framework's buttons. CQvButton holds the binding of a button to a
// record field (check boxes and radio groups show and store the field);
// push buttons and owner-drawn buttons only tell their container that they
// got the focus, so that its status line shows their text.
#pragma once

#include "platform/dialog/CButton.h"

class CQvControlSource;

class CQvButton : public CButton {
    DECLARE_DYNAMIC(CQvButton)
public:
    CQvButton() = default;
    ~CQvButton() override;

    CQvControlSource* GetBoundSource() const { return m_pSource; }
    // Shows the bound value; nothing in the base.
    virtual void ShowValue() {}

protected:
    // Announces the focus to the container, unless a commit query runs;
    // lParam is 1, or 0 for owner-drawn buttons.
    void AnnounceFocus(LPARAM lParam);
    // The control source's change rule: the bound field (or the cell the
    // layout reaches through its list) changed, so the value shows again.
    LRESULT FieldChanged(LPARAM lParam);
    // The store of a click: suspended by the container, or into the field
    // inside the undo action "Skrive data" with the change flags.
    void StoreClick(int value, UINT flags);
    // The container validates and stores all its controls (OK of a dialog
    // whose controls store nothing until then): the value shown goes into
    // the field when it differs from the stored one, inside the undo action
    // "Skrive data". Nothing for a button that is not bound.
    void StoreShownValue(int value, UINT flags);

    LRESULT OnBind(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnbind(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebind(WPARAM wParam, LPARAM lParam);

    CQvControlSource* m_pSource = nullptr; // owned

    DECLARE_MESSAGE_MAP()
};

class CPushButton : public CQvButton {
    DECLARE_DYNAMIC(CPushButton)
protected:
    void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()
};

// An owner-drawn button; the toolkit draws it from its caption.
class CQvBitmapButton : public CQvButton {
    DECLARE_DYNAMIC(CQvBitmapButton)
protected:
    void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()
};
