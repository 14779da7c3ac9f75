/*
 * Hands the data side of a combo box to a CComboEdit attached to its edit child, and turns list
 * choices into committed edit text. Bind, Unbind and the messages in the map go on to that edit,
 * so SubclassDlgItem has to succeed in finding it first; without an edit they have no effect. A
 * list choice is tracked by flags that focus and opening the list reset. It is taken once it is
 * confirmed and the list is closed, whichever of the two notices comes last.
 */
#include "framework/ui/CEditComboBox.h"

#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CComboEdit.h"
#include "framework/ui/CQvControlSource.h"
#include "platform/base/StandardIds.h"

IMPLEMENT_DYNAMIC(CEditComboBox, CQvComboBox)
IMPLEMENT_DYNAMIC(CDropComboBox, CEditComboBox)
IMPLEMENT_DYNAMIC(CSimpleComboBox, CEditComboBox)

BEGIN_MESSAGE_MAP(CEditComboBox, CQvComboBox)
    ON_MESSAGE(WM_QV_BIND, ToEdit)
    ON_MESSAGE(WM_QV_UNBIND, ToEdit)
    ON_MESSAGE(WM_QV_REBIND, ToEdit)
    ON_MESSAGE(WM_QV_RELOAD, ToEdit)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, ToEdit)
    ON_MESSAGE(WM_QV_STORE, ToEdit)
    ON_MESSAGE(WM_QV_CANUNDO, ToEdit)
    ON_MESSAGE(WM_QV_CANCUT, ToEdit)
    ON_MESSAGE(WM_QV_CANCOPY, ToEdit)
    ON_MESSAGE(WM_QV_CANPASTE, ToEdit)
    ON_MESSAGE(WM_QV_CANEDITLIMITS, ToEdit)
    ON_MESSAGE(WM_QV_UNDOINPUT, ToEdit)
    ON_MESSAGE(WM_QV_REDOINPUT, ToEdit)
    ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, OnSelChange)
    ON_CONTROL_REFLECT_EX(CBN_SETFOCUS, OnSetFocusNotice)
    ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, OnDropDown)
    ON_CONTROL_REFLECT_EX(CBN_SELENDOK, OnSelEndOk)
    ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, OnCloseUp)
END_MESSAGE_MAP()

namespace {

// Null answers false, so the search below can pass on whatever it found.
bool IsEditWindow(CWnd* window)
{
    return window && window->GetClassName().CompareNoCase("Edit") == 0;
}

} // namespace

CEditComboBox::CEditComboBox(int editType, int charClasses) : m_nEditType(editType), m_nCharClasses(charClasses) {}

CEditComboBox::~CEditComboBox()
{
    delete m_pEdit;
}

BOOL CEditComboBox::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!CQvComboBox::SubclassDlgItem(nID, pParent))
        return FALSE;
    CWnd* edit = ChildWindowFromPoint(CPoint(1, 1));
    // ChildWindowFromPoint answers the combo box itself when no child covers the point.
    if (!IsEditWindow(edit) || edit == this)
        edit = GetWindow(GW_CHILD);
    // A simple combo box has its list as a child window too, so the first child may be the list
    // and the edit the one after it.
    if (edit && !IsEditWindow(edit))
        edit = edit->GetWindow(GW_HWNDNEXT);
    if (IsEditWindow(edit)) {
        m_pEdit = new CComboEdit(this);
        if (m_pEdit->SubclassWindow(edit->m_hWnd)) {
            m_pEdit->GetEditData().SetType(m_nEditType);
            m_pEdit->GetEditData().SetCharClasses(m_nCharClasses);
        } else {
            delete m_pEdit;
            m_pEdit = nullptr;
        }
    }
    // TRUE even when no edit was found or attached; m_pEdit is then null, which the other methods
    // test before using it.
    return TRUE;
}

CQvControlSource* CEditComboBox::GetControlSource() const
{
    return m_pEdit ? m_pEdit->GetBoundSource() : nullptr;
}

void CEditComboBox::Bind(CQvSpreadInfo* layout, int column, int)
{
    // The message carries only the column and the layout; the row is dropped.
    if (m_pEdit)
        m_pEdit->SendMessage(WM_QV_BIND, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(layout));
}

void CEditComboBox::Unbind()
{
    if (m_pEdit)
        m_pEdit->SendMessage(WM_QV_UNBIND);
}

CQvSpreadInfo* CEditComboBox::GetLayout() const
{
    CQvControlSource* source = GetControlSource();
    return source ? source->GetLayout() : nullptr;
}

LRESULT CEditComboBox::OnEditSetFocus(CWnd*) { return 0; }
LRESULT CEditComboBox::OnEditKillFocus(CWnd*) { return 0; }
LRESULT CEditComboBox::OnEditKeyDown(UINT, UINT, UINT) { return 0; }
LRESULT CEditComboBox::OnEditChar(UINT, UINT, UINT) { return 0; }
LRESULT CEditComboBox::OnEditCommit() { return 0; }
LRESULT CEditComboBox::OnEditStore() { return 0; }

LRESULT CEditComboBox::ToEdit(WPARAM wParam, LPARAM lParam)
{
    // One handler serves all the mapped messages and receives only their parameters, so the
    // message number is fetched from the current message.
    const MSG* message = GetCurrentMessage();
    if (!m_pEdit || !m_pEdit->GetSafeHwnd() || !message)
        return 0;
    return m_pEdit->SendMessage(message->message, wParam, lParam);
}

void CEditComboBox::TakeConfirmedChoice()
{
    // Cleared first, so that a choice taken in OnSelEndOk is not taken again by a later
    // CBN_CLOSEUP.
    m_bSelected = false;
    m_bConfirmed = false;
    const int selected = GetCurSel();
    if (!m_pEdit || selected < 0)
        return;
    CString text;
    GetLBText(selected, text);
    // The changed mark is set after the text and before Commit, so it holds when Commit runs.
    m_pEdit->SetWindowText(text);
    m_pEdit->SetTextChanged(true);
    m_pEdit->Commit();
}

BOOL CEditComboBox::OnSelChange()
{
    m_bSelected = true;
    // FALSE from a reflected handler lets the parent window receive the notice as well.
    return FALSE;
}

BOOL CEditComboBox::OnSetFocusNotice()
{
    m_bSelected = false;
    m_bConfirmed = false;
    return FALSE;
}

BOOL CEditComboBox::OnDropDown()
{
    m_bSelected = false;
    m_bConfirmed = false;
    RefillOnDropDown();
    return FALSE;
}

BOOL CEditComboBox::OnSelEndOk()
{
    m_bConfirmed = true;
    // A choice made without the list open (the arrows), or told after the
    // list closed, is taken at once.
    if (!GetDroppedState())
        TakeConfirmedChoice();
    return FALSE;
}

BOOL CEditComboBox::OnCloseUp()
{
    if (m_bConfirmed)
        TakeConfirmedChoice();
    return FALSE;
}
