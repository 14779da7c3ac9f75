/*
 * Moves values between a dialog's controls and its members, with m_bSaveAndValidate giving the
 * direction. UpdateData makes one CDataExchange and calls DoDataExchange, where each DDX function
 * looks up its control and reads or fills it, and a DDV function checks the value. A bad value
 * shows a message and throws through Fail, which skips the rest of the list and makes UpdateData
 * answer FALSE. A DDV call has to follow the DDX of its control, since a failure goes back to the
 * last control prepared.
 */
#include "platform/dialog/CDataExchange.h"

#include "platform/dialog/CDialog.h"
#include "platform/base/CException.h"
#include "platform/window/CWnd.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WindowHandle.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The window whose data are being exchanged, null outside UpdateData. There is one for the whole
// program, so nested exchanges save and restore it.
HWND g_lockout = nullptr;

CString Trimmed(const CString& text)
{
    CString trimmed = text;
    trimmed.TrimLeft();
    trimmed.TrimRight();
    return trimmed;
}

// A whole number, all of the text: optional sign and digits.
bool ParseLong(const CString& text, long long& value)
{
    const CString trimmed = Trimmed(text);
    if (trimmed.IsEmpty())
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(trimmed.c_str(), &end, 10);
    // The end must be reached: " 12 " gives 12 after trimming, but "12a" stops at the "a" and is
    // refused.
    return errno == 0 && end && *end == '\0';
}

// A number in the "C" form, all of the text.
bool ParseDouble(const CString& text, double& value)
{
    const CString trimmed = Trimmed(text);
    if (trimmed.IsEmpty())
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtod(trimmed.c_str(), &end);
    // strtod also accepts words such as "inf" and "nan"; isfinite keeps them out.
    return errno == 0 && end && *end == '\0' && std::isfinite(value);
}

// Does not return, because Fail throws. Callers rely on this: the assignment after the call is
// reached only with a good value, so a refused text leaves the member as it was.
void ShowAndFail(CDataExchange* pDX, UINT prompt, LPCTSTR arg1 = nullptr, LPCTSTR arg2 = nullptr)
{
    CString text;
    if (arg2) {
        AfxFormatString2(text, prompt, arg1, arg2);
    } else if (arg1) {
        AfxFormatString1(text, prompt, arg1);
    } else {
        text = LoadStringText(prompt);
    }
    AfxMessageBox(text, MB_ICONEXCLAMATION, prompt);
    pDX->Fail();
}

CString WindowText(HWND hWnd)
{
    CString text;
    if (CWnd* wnd = CWnd::FromHandle(hWnd))
        wnd->GetWindowText(text);
    return text;
}

// Shows a text in a control only when it differs, so that an unchanged
// edit keeps its caret and selection.
void SetTextIfChanged(HWND hWnd, LPCTSTR text)
{
    // A null text counts as empty here, so it does not rewrite a control that is already empty.
    if (WindowText(hWnd) != (text ? text : ""))
        ::SetWindowText(hWnd, text);
}

// Shared by the whole-number DDX_Text overloads. Bounds are checked in long long, wide enough for
// UINT_MAX, before the value is narrowed: 300 for a BYTE is refused instead of becoming 44.
template <class T>
void ExchangeWhole(CDataExchange* pDX, int nIDC, T& value, long long minimum, long long maximum, bool isSigned)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long parsed = 0;
        if (!ParseLong(WindowText(control), parsed) || parsed < minimum || parsed > maximum)
            ShowAndFail(pDX, AFX_IDP_PARSE_INT);
        value = static_cast<T>(parsed);
    } else {
        CString text;
        if (isSigned)
            text.Format("%lld", static_cast<long long>(value));
        else
            text.Format("%llu", static_cast<unsigned long long>(value));
        SetTextIfChanged(control, text);
    }
}

} // namespace

HWND AfxLockoutNotifyWindow()
{
    return g_lockout;
}

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (!control) {
        // A member exchanged with a control that is not there: a program
        // fault, not the user's.
        AfxThrowNotSupportedException();
    }
    // Remembered for Fail and DDV_MaxChars. The edit flag is cleared each time, so it cannot
    // linger from an earlier edit control.
    m_idLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    // PrepareCtrl clears the edit flag, so it has to run before the flag is set.
    HWND control = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    // The focus moves only when saving and once a control has been prepared; the exception is
    // thrown in either case.
    if (m_bSaveAndValidate && m_idLastControl) {
        if (m_bEditLastControl)
            GotoDialogControl(m_idLastControl);
        else
            ::SetFocus(m_idLastControl);
    }
    AfxThrowUserException();
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    // Kept so that an UpdateData called within another one gives the lockout back to the outer
    // window, not to null.
    const HWND previous = g_lockout;
    g_lockout = m_hWnd;
    CDataExchange exchange(this, bSaveAndValidate);
    BOOL ok = FALSE;
    try {
        // Members are written one by one, so those exchanged before a failure keep their new
        // values even though the result is FALSE.
        DoDataExchange(&exchange);
        ok = TRUE;
    } catch (const CUserException&) {
        // The user was told; the focus is on the control.
    } catch (const CException& e) {
        // Other framework exceptions, such as the one for a control that is not there, have shown
        // nothing yet. An exception without a text gets the general failure message.
        char text[512] = {};
        if (e.GetErrorMessage(text, sizeof text) && text[0])
            AfxMessageBox(text, MB_ICONEXCLAMATION);
        else
            AfxMessageBox(AFX_IDP_INTERNAL_FAILURE, MB_ICONEXCLAMATION);
    }
    g_lockout = previous;
    return ok;
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(control);
    else
        SetTextIfChanged(control, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeWhole(pDX, nIDC, value, INT_MIN, INT_MAX, true);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeWhole(pDX, nIDC, value, 0, UINT_MAX, false);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    // The bounds are those of int even where long is wider, so 3000000000 is refused there too.
    ExchangeWhole(pDX, nIDC, value, INT_MIN, INT_MAX, true);
}

void DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    ExchangeWhole(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, true);
}

void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    ExchangeWhole(pDX, nIDC, value, 0, 255, false);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double parsed = 0;
        // Checked as a double before narrowing: 1e39 is a good double but exceeds FLT_MAX, about
        // 3.4e38.
        if (!ParseDouble(WindowText(control), parsed) || std::fabs(parsed) > FLT_MAX)
            ShowAndFail(pDX, AFX_IDP_PARSE_REAL);
        value = static_cast<float>(parsed);
    } else {
        CString text;
        // FLT_DIG is the number of decimal digits a float keeps reliably, so 0.1f shows as 0.1 and
        // not as 0.100000001.
        text.Format("%.*g", FLT_DIG, static_cast<double>(value));
        SetTextIfChanged(control, text);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double parsed = 0;
        if (!ParseDouble(WindowText(control), parsed))
            ShowAndFail(pDX, AFX_IDP_PARSE_REAL);
        value = parsed;
    } else {
        CString text;
        text.Format("%.*g", DBL_DIG, value);
        SetTextIfChanged(control, text);
    }
}

// A value outside 0 to 2, such as 5, is shown as unchecked; the member itself is not corrected
// until the next save.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value < 0 || value > 2 ? 0 : value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    // Set before the walk, so that a group with no button checked leaves -1.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group: from this button to the next control that starts a group.
    int index = 0;
    // Walks the siblings in window order. The first button normally carries WS_GROUP itself, so
    // only a later one with that style ends the group.
    for (HWND button = control; button; button = ::GetWindow(button, GW_HWNDNEXT)) {
        if (button != control && (button->style & WS_GROUP))
            break;
        const DWORD kind = button->style & BS_TYPEMASK;
        // Other controls within the group are passed over without taking an index: radio, label,
        // radio count as 0 and 1.
        if (kind != BS_RADIOBUTTON && kind != BS_AUTORADIOBUTTON)
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            ::SendMessage(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        const LRESULT selected = ::SendMessage(control, CB_GETCURSEL, 0, 0);
        // A drop-down list has no edit part, so its text comes from the selected item. The other
        // kinds, and a list with no selection, give the window text.
        if ((control->style & 3) == CBS_DROPDOWNLIST && selected != CB_ERR) {
            CString text;
            const int length = static_cast<int>(::SendMessage(control, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0));
            ::SendMessage(control, CB_GETLBTEXT, static_cast<WPARAM>(selected),
                          reinterpret_cast<LPARAM>(text.GetBufferSetLength(length)));
            text.ReleaseBuffer();
            value = text;
        } else {
            value = WindowText(control);
        }
        return;
    }
    // Starting at -1 searches from the first item: "Re" selects "Red" if that is the first match.
    // Only when nothing matches is the text itself put in the control.
    if (::SendMessage(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str())) == CB_ERR)
        SetTextIfChanged(control, value);
}

// Differs from DDX_CBString only in showing: "Re" does not select "Red" here but goes in as text.
// Saving is the same and is passed on.
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        DDX_CBString(pDX, nIDC, value);
        return;
    }
    const LRESULT index =
        ::SendMessage(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str()));
    if (index == CB_ERR)
        SetTextIfChanged(control, value);
    else
        ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// No selection is -1 in both directions, since CB_ERR has that value and setting -1 clears the
// selection.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        const LRESULT selected = ::SendMessage(control, LB_GETCURSEL, 0, 0);
        // Emptied first, so a list with no selection gives an empty string and not the member's
        // old text.
        value.Empty();
        if (selected != LB_ERR) {
            const int length = static_cast<int>(::SendMessage(control, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0));
            ::SendMessage(control, LB_GETTEXT, static_cast<WPARAM>(selected),
                          reinterpret_cast<LPARAM>(value.GetBufferSetLength(length)));
            value.ReleaseBuffer();
        }
        return;
    }
    // With no item beginning with the text, the selection is cleared so that an earlier one does
    // not pass for the member's value.
    if (::SendMessage(control, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str())) == LB_ERR)
        ::SendMessage(control, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(control, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // Later exchanges stop here, in either direction, without preparing the control; the last
    // control prepared stays the one before.
    if (rControl.m_hWnd)
        return;
    HWND control = pDX->PrepareCtrl(nIDC);
    rControl.SubclassWindow(control);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    // When showing, nothing is checked; the limit is set on the last control instead, and only if
    // it was prepared as an edit.
    if (!pDX->m_bSaveAndValidate) {
        // The control takes no more.
        if (pDX->m_idLastControl && pDX->m_bEditLastControl)
            ::SendMessage(pDX->m_idLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        return;
    }
    if (value.GetLength() > nChars) {
        CString count;
        count.Format("%d", nChars);
        ShowAndFail(pDX, AFX_IDP_PARSE_STRING_SIZE, count);
    }
}

namespace {

// Both bounds are allowed values. The format must fit T, because the bounds are passed as variable
// arguments: "%ld" for long, "%u" for UINT.
template <class T>
void CheckWholeRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char* format)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString low;
    CString high;
    low.Format(format, minVal);
    high.Format(format, maxVal);
    ShowAndFail(pDX, AFX_IDP_PARSE_INT_RANGE, low, high);
}

void CheckRealRange(CDataExchange* pDX, double value, double minVal, double maxVal, int digits)
{
    // Written as "inside the range" so that a NaN, for which both comparisons are false, is
    // refused when saving.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString low;
    CString high;
    low.Format("%.*g", digits, minVal);
    high.Format("%.*g", digits, maxVal);
    ShowAndFail(pDX, AFX_IDP_PARSE_REAL_RANGE, low, high);
}

} // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    CheckWholeRange(pDX, value, minVal, maxVal, "%d");
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    CheckWholeRange(pDX, value, minVal, maxVal, "%u");
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    CheckWholeRange(pDX, value, minVal, maxVal, "%ld");
}

void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal)
{
    // The float widens to double without change, and FLT_DIG keeps the widened bounds short in the
    // message: 0.1f reads as 0.1.
    CheckRealRange(pDX, value, minVal, maxVal, FLT_DIG);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    CheckRealRange(pDX, value, minVal, maxVal, DBL_DIG);
}
