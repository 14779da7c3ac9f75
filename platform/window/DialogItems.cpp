// A window's controls by id: their text, numbers and checks, and the tab
// and group order of a dialog's controls.
#include "platform/window/CWnd.h"

#include "platform/app/CCmdUI.h"
#include "platform/window/WindowHandle.h"

#include <algorithm>
#include <vector>

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(::GetDlgItem(m_hWnd, nID), message, wParam, lParam);
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int nID)
{
    return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWL_ID, nID));
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

namespace {

// A control of a dialog can take the focus when it is shown and enabled
// itself (the dialog may not be shown yet).
bool CanTakeFocus(HWND hWnd)
{
    return (hWnd->style & WS_VISIBLE) && !(hWnd->style & WS_DISABLED);
}

} // namespace

// Walks the direct children in their stored order, wrapping at the ends, until one has WS_TABSTOP
// and can take the focus. The last step comes back to the starting control itself.
CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    if (!IsLiveWindow(m_hWnd) || m_hWnd->children.empty())
        return nullptr;
    const std::vector<HWND>& controls = m_hWnd->children;
    const int count = static_cast<int>(controls.size());
    int start = 0;
    if (pWndCtl) {
        const auto it = std::find(controls.begin(), controls.end(), pWndCtl->m_hWnd);
        start = it == controls.end() ? 0 : static_cast<int>(it - controls.begin());
    } else {
        // With no control given, the start lies one step before the first candidate: going forward
        // from count - 1 reaches index 0, going back from 0 reaches count - 1.
        start = bPrevious ? 0 : count - 1;
    }
    for (int step = 1; step <= count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count. With 5
        // controls, start 1 and step 3 backwards: -2 % 5 = -2, plus 5 is 3, so index 3.
        const int index = ((bPrevious ? start - step : start + step) % count + count) % count;
        HWND candidate = controls[static_cast<std::size_t>(index)];
        if ((candidate->style & WS_TABSTOP) && CanTakeFocus(candidate))
            return FromHandle(candidate);
    }
    return pWndCtl;
}

// Moves within one group and wraps at its ends, as arrow keys do among radio buttons. WS_TABSTOP
// is not required here, unlike in GetNextDlgTabItem.
CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    if (!IsLiveWindow(m_hWnd) || !pWndCtl)
        return nullptr;
    const std::vector<HWND>& controls = m_hWnd->children;
    const auto it = std::find(controls.begin(), controls.end(), pWndCtl->m_hWnd);
    if (it == controls.end())
        return nullptr;
    // The group: from the nearest control with WS_GROUP at or before the
    // control, up to the next one with WS_GROUP.
    auto first = it;
    while (first != controls.begin() && !((*first)->style & WS_GROUP))
        --first;
    // The search starts after the control, so its own WS_GROUP does not end the group. For A
    // (WS_GROUP), B, C, D (WS_GROUP) and control C, the group is A, B, C; the next after C is
    // index 3 % 3 = 0, A.
    auto last = it + 1;
    while (last != controls.end() && !((*last)->style & WS_GROUP))
        ++last;
    const std::vector<HWND> group(first, last);
    const int count = static_cast<int>(group.size());
    const int start = static_cast<int>(it - first);
    for (int step = 1; step < count; ++step) {
        const int index = ((bPrevious ? start - step : start + step) % count + count) % count;
        if (CanTakeFocus(group[static_cast<std::size_t>(index)]))
            return FromHandle(group[static_cast<std::size_t>(index)]);
    }
    return pWndCtl;
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    ::SetWindowText(::GetDlgItem(m_hWnd, nID), lpszString);
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    return ::GetWindowText(::GetDlgItem(m_hWnd, nID), lpStr, nMaxCount);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    CWnd* item = GetDlgItem(nID);
    if (!item) {
        // Emptied so that the caller does not go on with text left from an earlier call.
        rString.Empty();
        return 0;
    }
    item->GetWindowText(rString);
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString text;
    if (bSigned)
        text.Format("%d", static_cast<int>(nValue));
    else
        text.Format("%u", nValue);
    SetDlgItemText(nID, text);
}

// Accepts digits with blanks around them and, if signed, a leading minus; anything else, such as
// "12a" or an empty text, fails. Failure answers 0, so only lpTrans tells it from a real zero.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString text;
    GetDlgItemText(nID, text);
    text.TrimLeft();
    text.TrimRight();
    const char* p = text.c_str();
    bool negative = false;
    if (bSigned && *p == '-') {
        negative = true;
        ++p;
    }
    long long value = 0;
    bool digits = false;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p - '0');
        digits = true;
        // Stops before value can overflow. The pointer stays on the digit just read, so the
        // end-of-text test below fails and the number is refused.
        if (value > 0xFFFFFFFFLL)
            break;
        ++p;
    }
    const bool ok = digits && *p == '\0' &&
                    (bSigned ? value <= (negative ? 2147483648LL : 2147483647LL) : value <= 0xFFFFFFFFLL);
    if (lpTrans)
        *lpTrans = ok;
    if (!ok)
        return 0;
    // A negative number travels as its unsigned bit pattern: "-5" gives 4294967291, which the
    // caller casts back to int.
    return negative ? static_cast<UINT>(-value) : static_cast<UINT>(value);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    SendDlgItemMessage(nIDButton, BM_SETCHECK, nCheck, 0);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    return static_cast<UINT>(::SendMessage(::GetDlgItem(m_hWnd, nIDButton), BM_GETCHECK, 0, 0));
}

// Both ends of the range are included. A check id outside it clears the whole range.
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        // Any nonzero state counts as checked, and the lowest such id wins.
        if (IsDlgButtonChecked(id))
            return id;
    }
    return 0;
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (!IsWindow(m_hWnd) || !pTarget)
        return;
    // A copy, because update handlers may create or destroy controls during the loop; each child
    // is therefore tested again before use.
    const std::vector<HWND> children = m_hWnd->children;
    for (HWND child : children) {
        if (!IsWindow(child) || child->id <= 0)
            continue;
        CCmdUI state;
        state.m_nID = static_cast<UINT>(child->id);
        state.m_pOther = FromHandle(child);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
