// The framework's list box: like the list combo box it shows the bound
// value as the selected item and stores the user's selection as one undo
// action; it has its own map of choices and options.
#pragma once

#include "platform/dialog/CListBox.h"

class CQvControlSource;
class CQvStringMap;

// The change flags of a store from a list box.
constexpr UINT QV_FROM_LIST_BOX = 0x43800;

class CQvListBox : public CListBox {
    DECLARE_DYNAMIC(CQvListBox)
public:
    CQvListBox() = default;
    ~CQvListBox() override;

    CQvControlSource* GetControlSource() const { return m_pSource; }
    BYTE GetOptions() const { return m_bOptions; }
    void SetOptions(BYTE options) { m_bOptions = options; }
    CQvStringMap* GetStringMap() const { return m_pStringMap; }
    void AddChoice(int value, LPCTSTR text);
    void AddStringIds(UINT firstId, int count);

    void ShowValue();
    void StoreSelection();

protected:
    LRESULT OnBind(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnbind(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebind(WPARAM wParam, LPARAM lParam);
    LRESULT OnReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnFieldChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);
    void OnCopy();
    void OnPaste();
    void OnSetFocus(CWnd* pOldWnd);
    BOOL OnSelChange();

    CQvControlSource* m_pSource = nullptr; // owned
    CQvStringMap* m_pStringMap = nullptr;  // owned
    BYTE m_bOptions = 0;

    DECLARE_MESSAGE_MAP()
};
