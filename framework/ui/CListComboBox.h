// The drop-down list combo box: no typing; it shows the bound value as the
// selected item (the item with the formatted value, added when missing, or
// in index mode the item at the value's position) and stores the item the
// user selects as one undo action "Skrive data". Its field's limits cannot
// be changed; copy puts the selected text on the clipboard, paste selects
// the item of the clipboard's first cell.
#pragma once

#include "framework/ui/CQvComboBox.h"

// The change flags of a store from a list combo box.
constexpr UINT QV_FROM_LIST_COMBO = 0x23800;

class CListComboBox : public CQvComboBox {
    DECLARE_DYNAMIC(CListComboBox)
public:
    CListComboBox() = default;
    ~CListComboBox() override;

    CQvControlSource* GetControlSource() const override { return m_pSource; }
    void Bind(CQvSpreadInfo* layout, int column, int row) override;
    // Lets the binding and the map of choices go.
    void Unbind() override;
    CQvSpreadInfo* GetLayout() const override;

    void ShowValue();
    void StoreSelection();

protected:
    LRESULT OnReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnFieldChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanEditLimits(WPARAM wParam, LPARAM lParam);
    void OnCopy();
    void OnPaste();
    void OnEditLimits();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    BOOL OnSelChange();
    BOOL OnDropDown();

    CQvControlSource* m_pSource = nullptr; // owned

    DECLARE_MESSAGE_MAP()
};
