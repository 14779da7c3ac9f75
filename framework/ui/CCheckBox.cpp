/*
 * Keeps a check box and its bound field in step: reload messages bring the field's value into the
 * box, while clicks and store messages carry the box's state back. Only the states 0 and 1 are
 * stored; the indeterminate state stays on the screen.
 */
#include "framework/ui/CCheckBox.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvControlSource.h"

IMPLEMENT_DYNAMIC(CCheckBox, CQvButton)

BEGIN_MESSAGE_MAP(CCheckBox, CQvButton)
    ON_MESSAGE(WM_QV_RELOAD, OnReload)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnReload)
    ON_MESSAGE(WM_QV_FIELDCHANGED, OnFieldChanged)
    ON_MESSAGE(WM_QV_STORE, OnStore)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

// The button kinds are numbers, not single bits, so the style is masked and compared whole:
// BS_AUTOCHECKBOX is 3 and would also match a bit test for BS_CHECKBOX, 2.
bool TogglesItself(DWORD style)
{
    const DWORD kind = style & BS_TYPEMASK;
    return kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE;
}

} // namespace

void CCheckBox::ShowValue()
{
    int value = 0;
    if (!m_pSource || !m_pSource->GetInt(value))
        value = 0;
    SetCheck(value);
}

LRESULT CCheckBox::OnReload(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    ShowValue();
    return 1;
}

LRESULT CCheckBox::OnFieldChanged(WPARAM, LPARAM lParam)
{
    return FieldChanged(lParam);
}

LRESULT CCheckBox::OnStore(WPARAM, LPARAM)
{
    const int state = GetCheck();
    if (!(m_bOptions & QV_CHECK_CLICK_NO_STORE) && (state == BST_UNCHECKED || state == BST_CHECKED))
        StoreShownValue(state, QV_FROM_CHECK_BOX);
    return 0;
}

BOOL CCheckBox::OnClicked()
{
    if (m_bOptions & QV_CHECK_CLICK_NO_STORE) {
        // An automatic box has already changed its state when the click is reported, so showing
        // the stored value undoes that.
        if (m_pSource)
            ShowValue();
        else if (!TogglesItself(GetStyle()))
            SetCheck(GetCheck() ? BST_UNCHECKED : BST_CHECKED);
        return FALSE;
    }
    // Windows leaves the state of a non-automatic box to the program, so it is switched here
    // before it is read.
    if (!TogglesItself(GetStyle()))
        SetCheck(GetCheck() ? BST_UNCHECKED : BST_CHECKED);
    const int state = GetCheck();
    if (state == BST_UNCHECKED || state == BST_CHECKED)
        StoreClick(state, QV_FROM_CHECK_BOX);
    return FALSE; // the container hears of the click as well
}

void CCheckBox::OnSetFocus(CWnd* pOldWnd)
{
    CQvButton::OnSetFocus(pOldWnd);
    AnnounceFocus(1);
}
