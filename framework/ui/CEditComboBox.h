// The combo boxes the user may type into: the drop-down and the simple
// combo box. The edit inside is a framework edit (CComboEdit) of the edit
// type and character classes given; the binding and the value messages go
// to it. A choice confirmed in the list becomes the edit's text, marked
// changed and committed when the list closes.
//
// The six hooks let a program's combo box take over the edit's focus, key,
// character, commit and store handling; each answers 0 (the edit goes on)
// in the base.
#pragma once

#include "framework/ui/CQvComboBox.h"

class CComboEdit;

class CEditComboBox : public CQvComboBox {
    DECLARE_DYNAMIC(CEditComboBox)
public:
    CEditComboBox(int editType, int charClasses);
    ~CEditComboBox() override;

    // Attaches the combo box and a CComboEdit to its edit child (the child
    // at client point (1, 1), else its first child or that one's next
    // sibling, when of class "Edit").
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    CComboEdit* GetEdit() const { return m_pEdit; }

    CQvControlSource* GetControlSource() const override;
    void Bind(CQvSpreadInfo* layout, int column, int row) override;
    void Unbind() override;
    CQvSpreadInfo* GetLayout() const override;

    virtual LRESULT OnEditSetFocus(CWnd* pOldWnd);
    virtual LRESULT OnEditKillFocus(CWnd* pNewWnd);
    virtual LRESULT OnEditKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual LRESULT OnEditChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual LRESULT OnEditCommit();
    virtual LRESULT OnEditStore();

protected:
    // A framework message for the edit: passed on to it.
    LRESULT ToEdit(WPARAM wParam, LPARAM lParam);
    // Copies the selected item's text into the edit and commits it.
    void TakeConfirmedChoice();

    BOOL OnSelChange();
    BOOL OnSetFocusNotice();
    BOOL OnDropDown();
    BOOL OnSelEndOk();
    BOOL OnCloseUp();

    CComboEdit* m_pEdit = nullptr; // owned
    int m_nEditType;
    int m_nCharClasses;
    bool m_bSelected = false;  // a selection was made in the list
    bool m_bConfirmed = false; // and confirmed

    DECLARE_MESSAGE_MAP()
};

class CDropComboBox : public CEditComboBox {
    DECLARE_DYNAMIC(CDropComboBox)
public:
    using CEditComboBox::CEditComboBox;
};

class CSimpleComboBox : public CEditComboBox {
    DECLARE_DYNAMIC(CSimpleComboBox)
public:
    using CEditComboBox::CEditComboBox;
};
