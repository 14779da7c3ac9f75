/*
 * Makes a run of sibling radio buttons act as one whole number. FindGroup gives each button its
 * position and its leader; showing, storing and clicking then go through the leader, whose source
 * holds the value. Every walk follows the sibling order of the windows, so that order decides the
 * numbers.
 */
#include "framework/ui/CRadioButton.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvControlSource.h"

IMPLEMENT_DYNAMIC(CRadioButton, CQvButton)

BEGIN_MESSAGE_MAP(CRadioButton, CQvButton)
    ON_MESSAGE(WM_QV_RELOAD, OnReload)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnReload)
    ON_MESSAGE(WM_QV_FIELDCHANGED, OnFieldChanged)
    ON_MESSAGE(WM_QV_STORE, OnStore)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

bool IsRadio(HWND hWnd)
{
    // The button type is a number within the mask, not a set of separate flags, so it is compared
    // whole.
    const DWORD kind = ::GetWindowLong(hWnd, GWL_STYLE) & BS_TYPEMASK;
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

} // namespace

void CRadioButton::FindGroup(CWnd* window)
{
    m_nPosition = 0;
    m_pLeader = this;
    if (!window)
        return;
    HWND leader = window->m_hWnd;
    // With siblings A (WS_GROUP), B and C, a call for C steps to B and A, giving position 2.
    // Without any WS_GROUP the first sibling ends the walk.
    while (leader && !(::GetWindowLong(leader, GWL_STYLE) & WS_GROUP)) {
        HWND previous = ::GetWindow(leader, GW_HWNDPREV);
        if (!previous)
            break;
        leader = previous;
        ++m_nPosition;
    }
    if (m_nPosition > 0) {
        if (auto* object = dynamic_cast<CRadioButton*>(CWnd::FromHandlePermanent(leader)))
            m_pLeader = object;
    }
}

void CRadioButton::CheckGroupValue(int value)
{
    // The group runs from the leader to the next window with WS_GROUP.
    int position = 0;
    for (HWND hWnd = m_pLeader->m_hWnd; hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT), ++position) {
        // The leader normally has WS_GROUP itself, so only later windows can end the group.
        if (position > 0 && (::GetWindowLong(hWnd, GWL_STYLE) & WS_GROUP))
            break;
        // Other kinds of window are left alone but still use up a position, as they do in
        // FindGroup.
        if (IsRadio(hWnd))
            ::SendMessage(hWnd, BM_SETCHECK, position == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

int CRadioButton::GetGroupValue() const
{
    int position = 0;
    for (HWND hWnd = m_pLeader->m_hWnd; hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT), ++position) {
        if (position > 0 && (::GetWindowLong(hWnd, GWL_STYLE) & WS_GROUP))
            break;
        if (IsRadio(hWnd) && ::SendMessage(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
            return position;
    }
    return -1;
}

void CRadioButton::ShowValue()
{
    CRadioButton* leader = m_pLeader;
    int value = -1;
    // No position equals -1, so a missing source or a failed read unchecks the whole group.
    if (!leader->m_pSource || !leader->m_pSource->GetInt(value))
        value = -1;
    CheckGroupValue(value);
}

LRESULT CRadioButton::OnReload(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    ShowValue();
    return 1;
}

LRESULT CRadioButton::OnFieldChanged(WPARAM, LPARAM lParam)
{
    return FieldChanged(lParam);
}

LRESULT CRadioButton::OnStore(WPARAM, LPARAM)
{
    // Only the leader stores, and only when a button is checked; otherwise the field keeps its
    // value.
    const int position = m_pLeader == this ? GetGroupValue() : -1;
    if (position >= 0)
        StoreShownValue(position, QV_FROM_RADIO_GROUP);
    return 0;
}

BOOL CRadioButton::OnClicked()
{
    if ((GetStyle() & BS_TYPEMASK) == BS_RADIOBUTTON)
        CheckGroupValue(m_nPosition); // a plain radio button does not check itself
    if (GetCheck() == BST_CHECKED)
        m_pLeader->StoreClick(m_nPosition, QV_FROM_RADIO_GROUP);
    return FALSE; // the container hears of the click as well
}

void CRadioButton::OnSetFocus(CWnd* pOldWnd)
{
    CQvButton::OnSetFocus(pOldWnd);
    AnnounceFocus(1);
}
