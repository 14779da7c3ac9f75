// The framework's edit field. Bound to a cell of a record layout it shows
// the field's value, follows every change of it, lets through only the
// characters its edit type allows (refusing the others with a beep), and
// when it loses the focus with changed text checks the text against the
// field's type and limits and stores it into the record as one undo action
// "Skrive data". A text that is no number or a value the user does not
// allow keeps the focus in the field and stores nothing. Unbound, it still
// parses and formats by its edit data for the dialog's own code.
//
// Its container (a framework dialog, form view, property page or tool bar)
// answers the framework messages it sends: the commit query, whether
// storing or change notices are suspended, the beep, the focus text.
#pragma once

#include "framework/ui/CQvEditData.h"
#include "platform/dialog/CEdit.h"

class CQvControlSource;
class CQvDataCell;

// Parent kinds and the text-changed mark of the edit's flag byte.
constexpr BYTE QV_EDIT_IN_DIALOG = 0x01;
constexpr BYTE QV_EDIT_IN_FORM_VIEW = 0x02;
constexpr BYTE QV_EDIT_IN_DIALOG_BAR = 0x04;
constexpr BYTE QV_EDIT_CHANGED = 0x08;

// The change flags of a store from an edit field.
constexpr UINT QV_FROM_EDIT = 0x13800;

class CQvEdit : public CEdit {
    DECLARE_DYNAMIC(CQvEdit)
public:
    CQvEdit() = default;
    ~CQvEdit() override;

    // The control id its container knows it by.
    virtual int GetControlId() const;
    // Takes over the container's child of that id, with the edit type and
    // character classes given; true when attached.
    virtual BOOL SubclassWithType(UINT id, CWnd* parent, int editType, int charClasses);
    // The text into the bound field, inside the undo action "Skrive data";
    // answers 1 when it stored.
    virtual int Store();
    // The commit query to the container, then the store; answers 1 when
    // stored.
    virtual int Commit();
    // Gives the focus to the container while the edit has it.
    virtual void LeaveFocus();
    // The window the edit sends its framework messages to.
    virtual CWnd* GetOwnerWnd() const;

    // Checks the text by the edit type and limits; 0 when it is acceptable.
    // With reformat (or unbound) the text is rewritten in its canonical
    // form. A text that is not acceptable takes the focus back.
    int Validate(BOOL reformat);
    // The bound value as its record formats it (empty without a record).
    void ShowBoundValue();

    // Typed access by the edit data.
    BOOL GetInt(int& value);
    BOOL GetLong(LONG& value);
    BOOL GetFloat(float& value);
    BOOL GetDouble(double& value);
    void SetInt(int value);
    void SetLong(LONG value);
    void SetFloat(float value);
    void SetDouble(double value);
    // Shows the value when it is within the limits or the user widened
    // them; false otherwise.
    BOOL SetFloatChecked(float value);
    // The first 39 characters of the text as a decimal integer, 0 when none.
    int GetTextAsInt() const;
    void SetTextInt(int value);
    CQvControlSource* GetBoundSource() const { return m_pSource; }

    CQvEditData& GetEditData() { return m_editData; }
    bool IsTextChanged() const { return (m_bFlags & QV_EDIT_CHANGED) != 0; }
    void SetTextChanged(bool changed);
    bool IsReadOnly() const;
    // The brush a read-only edit is painted on (the field colour, or the
    // warning colour while its value is above 1), with a transparent text
    // background; null for an edit that is not read-only.
    HBRUSH CtlColor(CDC* pDC);

protected:
    // The cell for the limits question (no record when unbound).
    CQvDataCell BoundCell();
    void Refuse();
    // A bound edit holding typing not stored: Escape gives back the value.
    bool WantsEscape() const;
    void Paste();
    void EditLimits();

    LRESULT OnBind(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnbind(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebind(WPARAM wParam, LPARAM lParam);
    LRESULT OnReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnFieldChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnStore(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommitQuery(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanUndo(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCut(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanCopy(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanPaste(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanEditLimits(WPARAM wParam, LPARAM lParam);
    LRESULT OnUndoInput(WPARAM wParam, LPARAM lParam);
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnEditLimits();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    // Escape is the edit's while it holds typing not stored.
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    BYTE m_bFlags = 0;
    CQvEditData m_editData;
    CQvControlSource* m_pSource = nullptr; // owned

    DECLARE_MESSAGE_MAP()
};
