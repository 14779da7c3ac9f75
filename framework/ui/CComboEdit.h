// The edit inside a drop-down or simple combo box: a framework edit that
// answers for its combo box (its id, and the combo box's parent as the
// window it talks to). Before it handles the focus, a key, a character, a
// commit or a store it asks its combo box, whose hook may take it over.
#pragma once

#include "framework/ui/CQvEdit.h"

class CEditComboBox;

class CComboEdit : public CQvEdit {
    DECLARE_DYNAMIC(CComboEdit)
public:
    explicit CComboEdit(CEditComboBox* combo) : m_pCombo(combo) {}

    int GetControlId() const override;
    CWnd* GetOwnerWnd() const override;
    int Store() override;
    int Commit() override;
    CEditComboBox* GetComboBox() const { return m_pCombo; }

protected:
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    CEditComboBox* m_pCombo; // not owned

    DECLARE_MESSAGE_MAP()
};
