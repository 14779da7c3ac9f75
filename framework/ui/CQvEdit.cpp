/*
 * Edit control that shows one field of the application's data and writes the typed text back to
 * it. A bind message gives it a source, which it owns; m_editData parses, formats and checks the
 * text by edit type. Typing, pasting and deleting set a changed flag, and when the focus leaves
 * with the flag set, Commit asks the owner window before Store hands the parsed value to the
 * source. Change messages run the other way and rewrite the text. Without a source the control
 * still validates but stores nothing.
 */
#include "framework/ui/CQvEdit.h"

#include "framework/app/CQvWinApp.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvControlSource.h"
#include "framework/ui/CQvUpdateData.h"
#include "framework/ui/CQvWndDestination.h"
#include "framework/ui/QvCharFilters.h"
#include "framework/ui/QvClipboardText.h"
#include "platform/base/CException.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CDialog.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CFormView.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CQvEdit, CEdit)

BEGIN_MESSAGE_MAP(CQvEdit, CEdit)
    ON_MESSAGE(WM_QV_BIND, OnBind)
    ON_MESSAGE(WM_QV_UNBIND, OnUnbind)
    ON_MESSAGE(WM_QV_REBIND, OnRebind)
    ON_MESSAGE(WM_QV_RELOAD, OnReload)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnReload)
    ON_MESSAGE(WM_QV_FIELDCHANGED, OnFieldChanged)
    ON_MESSAGE(WM_QV_STORE, OnStore)
    ON_MESSAGE(WM_QV_COMMITQUERY, OnCommitQuery)
    ON_MESSAGE(WM_QV_CANUNDO, OnCanUndo)
    ON_MESSAGE(WM_QV_CANCUT, OnCanCut)
    ON_MESSAGE(WM_QV_CANCOPY, OnCanCopy)
    ON_MESSAGE(WM_QV_CANPASTE, OnCanPaste)
    ON_MESSAGE(WM_QV_CANEDITLIMITS, OnCanEditLimits)
    ON_MESSAGE(WM_QV_UNDOINPUT, OnUndoInput)
    ON_MESSAGE(WM_QV_REDOINPUT, OnUndoInput)
    ON_COMMAND(ID_EDIT_CUT, OnCut)
    ON_COMMAND(ID_EDIT_COPY, OnCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnPaste)
    ON_COMMAND(ID_QV_EDIT_LIMITS, OnEditLimits)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {

// The brushes of read-only fields: the field colour and the warning colour
// of values above 1, made once from the application's colours.
HBRUSH FieldBrush(bool aboveOne)
{
    static CBrush field;
    static CBrush warning;
    CBrush& brush = aboveOne ? warning : field;
    if (!brush.GetSafeHandle()) {
        const CQvWinApp* app = QvGetApp();
        const COLORREF color = aboveOne ? (app ? app->GetUiColor3() : RGB(255, 127, 255))
                                        : (app ? app->GetUiColor6() : RGB(255, 255, 147));
        brush.CreateSolidBrush(color);
    }
    return brush;
}

bool KeyDown(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

CQvEdit::~CQvEdit()
{
    delete m_pSource;
}

int CQvEdit::GetControlId() const
{
    return GetDlgCtrlID();
}

CWnd* CQvEdit::GetOwnerWnd() const
{
    return QvControlOwner(const_cast<CQvEdit*>(this));
}

BOOL CQvEdit::SubclassWithType(UINT id, CWnd* parent, int editType, int charClasses)
{
    if (!SubclassDlgItem(id, parent))
        return FALSE;
    // The changed flag survives subclassing; the kind of parent is determined anew.
    m_bFlags &= QV_EDIT_CHANGED;
    if (parent && parent->IsKindOf(RUNTIME_CLASS(CDialog)))
        m_bFlags |= QV_EDIT_IN_DIALOG;
    else if (parent && parent->IsKindOf(RUNTIME_CLASS(CFormView)))
        m_bFlags |= QV_EDIT_IN_FORM_VIEW;
    m_editData.SetType(editType);
    m_editData.SetCharClasses(charClasses);
    return TRUE;
}

void CQvEdit::SetTextChanged(bool changed)
{
    // A read-only field cannot become changed, so losing the focus does not store it. Clearing the
    // flag works in either state.
    if (changed && IsReadOnly())
        return;
    m_bFlags = changed ? (m_bFlags | QV_EDIT_CHANGED) : (m_bFlags & ~QV_EDIT_CHANGED);
}

bool CQvEdit::IsReadOnly() const
{
    return (GetStyle() & ES_READONLY) != 0;
}

CQvDataCell CQvEdit::BoundCell()
{
    return m_pSource ? m_pSource->GetCell() : CQvDataCell();
}

void CQvEdit::Refuse()
{
    CWnd* owner = GetOwnerWnd();
    if (!owner || !owner->SendMessage(WM_QV_BEEP))
        MessageBeep(0xFFFFFFFF);
}

// Empties an unbound control. The changed flag is left as it is, so a caller that discards typing
// has to clear it, as the Escape key does.
void CQvEdit::ShowBoundValue()
{
    CString text;
    if (m_pSource)
        m_pSource->FormatCell(text);
    SetWindowText(text);
}

// Validation.

int CQvEdit::Validate(BOOL reformat)
{
    // Returns 0 for acceptable text and 1 for refused text. A number has to parse; inside its
    // limits it passes at once, outside them the Check call decides, and 0 from it accepts. If 12
    // is typed and IsIntValid rejects it, CheckInt has the last word.
    CString text;
    GetWindowText(text);
    // A bound number field keeps the typed form unless reformatting is asked for; an unbound one
    // is reformatted whenever it passes.
    const bool rewrite = reformat || !m_pSource;
    bool valid = true;
    CQvDataCell cell = BoundCell();
    switch (m_editData.GetType()) {
    case QV_EDIT_INT: {
        int value = 0;
        valid = m_editData.ParseInt(text, value) &&
                (m_editData.IsIntValid(value) || m_editData.CheckInt(value, cell) == 0);
        if (valid && rewrite)
            SetWindowText(m_editData.FormatInt(value));
        break;
    }
    case QV_EDIT_LONG: {
        LONG value = 0;
        valid = m_editData.ParseLong(text, value) &&
                (m_editData.IsLongValid(value) || m_editData.CheckLong(value, cell) == 0);
        if (valid && rewrite)
            SetWindowText(m_editData.FormatLong(value));
        break;
    }
    case QV_EDIT_FLOAT: {
        float value = 0.0f;
        valid = m_editData.ParseFloat(text, value) &&
                (m_editData.IsFloatValid(value) || m_editData.CheckFloat(value, cell) == 0);
        if (valid && rewrite)
            SetWindowText(m_editData.FormatFloat(value));
        break;
    }
    case QV_EDIT_DOUBLE: {
        double value = 0.0;
        valid = m_editData.ParseDouble(text, value) &&
                (m_editData.IsDoubleValid(value) || m_editData.CheckDouble(value, cell) == 0);
        if (valid && rewrite)
            SetWindowText(m_editData.FormatDouble(value));
        break;
    }
    default:
        break; // a text is always acceptable; dates and times are not typed
    }
    if (valid)
        return 0;
    // The field keeps the focus, its whole text selected, until it holds
    // an acceptable value.
    if (IsWindow(m_hWnd)) {
        // Taking the focus runs OnSetFocus, which clears the changed flag unless the owner reports
        // a commit in progress.
        if (CWnd::GetFocus() != this)
            SetFocus();
        SetSel(0, -1);
    }
    return 1;
}

// Storing.

int CQvEdit::Store()
{
    // Stores the text without looking at the limits, so callers check first: OnStore through
    // Validate, Commit by asking the owner. Returns 1 when the source's setter reports success,
    // and 0 when there is no source, the text does not parse or the setter returns 0.
    if (!m_pSource)
        return 0;
    const int type = m_editData.GetType();
    if (type == QV_EDIT_DATE || type == QV_EDIT_TIME)
        AfxThrowUserException();
    CString text;
    GetWindowText(text);
    CQvRecordDocument* document = m_pSource->GetLayout()->GetDocument();
    CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, IDS_QV_ACTION_WRITE_DATA);
    CQvWndDestination sender(this, m_pSource->GetColumn());
    // A text that is no number stores nothing (the user was told why).
    int stored = 0;
    // Kept apart from stored: a value that parsed refreshes the source even when the setter
    // returned 0, while text that did not parse leaves the source alone.
    bool parsed = true;
    switch (type) {
    case QV_EDIT_TEXT:
        stored = m_pSource->SetString(text, QV_FROM_EDIT, &sender);
        break;
    case QV_EDIT_INT: {
        int value = 0;
        parsed = m_editData.ParseInt(text, value);
        if (parsed)
            stored = m_pSource->SetInt(value, QV_FROM_EDIT, &sender);
        break;
    }
    case QV_EDIT_LONG: {
        LONG value = 0;
        parsed = m_editData.ParseLong(text, value);
        if (parsed)
            stored = m_pSource->SetLong(value, QV_FROM_EDIT, &sender);
        break;
    }
    case QV_EDIT_FLOAT: {
        float value = 0.0f;
        parsed = m_editData.ParseFloat(text, value);
        if (parsed)
            stored = m_pSource->SetFloat(value, QV_FROM_EDIT, &sender);
        break;
    }
    case QV_EDIT_DOUBLE: {
        double value = 0.0;
        parsed = m_editData.ParseDouble(text, value);
        if (parsed)
            stored = m_pSource->SetDouble(value, QV_FROM_EDIT, &sender);
        break;
    }
    default:
        break;
    }
    action.Commit();
    if (parsed) {
        m_pSource->SetModified();
        m_pSource->Refresh();
    }
    return stored ? 1 : 0;
}

// A non-zero answer to either question stops the store and leaves the changed flag set, so the
// typing still counts as unsaved. Once Store has returned, the flag is cleared whatever the
// result. A 0 can therefore mean refused, suspended or nothing stored.
int CQvEdit::Commit()
{
    CWnd* owner = GetOwnerWnd();
    if (owner && owner->SendMessage(WM_QV_COMMITQUERY, 0, reinterpret_cast<LPARAM>(this)))
        return 0;
    if (owner && owner->SendMessage(WM_QV_ISSTORESUSPENDED))
        return 0;
    const int stored = Store();
    SetTextChanged(false);
    return stored;
}

void CQvEdit::LeaveFocus()
{
    if (CWnd::GetFocus() == this) {
        if (CWnd* owner = GetOwnerWnd())
            owner->SetFocus();
    }
}

// Typed access.

BOOL CQvEdit::GetInt(int& value)
{
    CString text;
    GetWindowText(text);
    return m_editData.ParseInt(text, value) ? TRUE : FALSE;
}

BOOL CQvEdit::GetLong(LONG& value)
{
    CString text;
    GetWindowText(text);
    return m_editData.ParseLong(text, value) ? TRUE : FALSE;
}

BOOL CQvEdit::GetFloat(float& value)
{
    CString text;
    GetWindowText(text);
    return m_editData.ParseFloat(text, value) ? TRUE : FALSE;
}

BOOL CQvEdit::GetDouble(double& value)
{
    CString text;
    GetWindowText(text);
    return m_editData.ParseDouble(text, value) ? TRUE : FALSE;
}

void CQvEdit::SetInt(int value) { SetWindowText(m_editData.FormatInt(value)); }
void CQvEdit::SetLong(LONG value) { SetWindowText(m_editData.FormatLong(value)); }
void CQvEdit::SetFloat(float value) { SetWindowText(m_editData.FormatFloat(value)); }
void CQvEdit::SetDouble(double value) { SetWindowText(m_editData.FormatDouble(value)); }

BOOL CQvEdit::SetFloatChecked(float value)
{
    // The rule of Validate, applied to a value instead of the text; a refused value leaves the
    // text as it was.
    CQvDataCell cell = BoundCell();
    if (!m_editData.IsFloatValid(value) && m_editData.CheckFloat(value, cell) != 0)
        return FALSE;
    SetFloat(value);
    return TRUE;
}

int CQvEdit::GetTextAsInt() const
{
    CString text;
    GetWindowText(text);
    // Bypasses the edit type: atoi takes the leading number of the first 39 characters, so "12abc"
    // gives 12 and "abc" gives 0.
    return std::atoi(text.Left(39));
}

void CQvEdit::SetTextInt(int value)
{
    CString text;
    text.Format("%d", value);
    SetWindowText(text);
}

HBRUSH CQvEdit::CtlColor(CDC* pDC)
{
    // A writable field gets null, meaning no brush of its own. For a read-only one the text
    // background becomes transparent, so the brush shows behind the characters.
    if (!IsReadOnly())
        return nullptr;
    int aboveOne = 0;
    if (m_pSource)
        m_pSource->GetAboveOne(aboveOne);
    if (pDC)
        pDC->SetBkMode(TRANSPARENT);
    return FieldBrush(aboveOne != 0);
}

// Framework messages.

LRESULT CQvEdit::OnBind(WPARAM wParam, LPARAM lParam)
{
    // Deleting the old source first lets a control be bound again without an unbind in between.
    // The edit data follows the cell only if it has a record.
    delete m_pSource;
    m_pSource = new CQvControlSource(reinterpret_cast<CQvSpreadInfo*>(lParam), static_cast<int>(wParam), 0, this);
    CQvDataCell cell = m_pSource->GetCell();
    if (cell.GetRecord())
        m_editData.BindToCell(cell);
    return 1;
}

LRESULT CQvEdit::OnUnbind(WPARAM, LPARAM)
{
    m_editData.Reset();
    delete m_pSource;
    m_pSource = nullptr;
    return 1;
}

LRESULT CQvEdit::OnRebind(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    m_pSource->Register();
    CQvDataCell cell = m_pSource->GetCell();
    if (cell.GetRecord())
        m_editData.BindToCell(cell);
    return 1;
}

LRESULT CQvEdit::OnReload(WPARAM, LPARAM)
{
    if (!m_pSource)
        return 0;
    ShowBoundValue();
    return 1;
}

LRESULT CQvEdit::OnFieldChanged(WPARAM, LPARAM lParam)
{
    CWnd* owner = GetOwnerWnd();
    if (owner && owner->SendMessage(WM_QV_ISNOTIFYSUSPENDED))
        return 0;
    const auto* data = reinterpret_cast<const CQvUpdateData*>(lParam);
    if (m_pSource && data) {
        // A notice about the field's own cell supplies the new text itself; one about the list
        // cell makes the bound value be formatted again. Other notices leave the text alone, yet
        // the source gets SetModified for them too.
        CQvDataCell own = m_pSource->GetCell();
        if (own.GetRecord() && data->m_cell.IsSameField(own)) {
            CString text;
            data->m_cell.FormatField(text, 0, 0);
            SetWindowText(text);
        } else if (data->m_cell.IsSameField(m_pSource->GetListCell())) {
            ShowBoundValue();
        }
        m_pSource->SetModified();
    }
    return 1;
}

LRESULT CQvEdit::OnStore(WPARAM, LPARAM)
{
    // Here 1 means refused and 0 accepted, even if nothing was stored. Validate(TRUE) rewrites a
    // number first, so Store parses the formatted text and not the raw typing.
    if (Validate(TRUE) != 0)
        return 1;
    Store();
    return 0;
}

LRESULT CQvEdit::OnCommitQuery(WPARAM wParam, LPARAM)
{
    return Validate(wParam != 0 ? TRUE : FALSE);
}

LRESULT CQvEdit::OnCanUndo(WPARAM, LPARAM)
{
    return CanUndo();
}

LRESULT CQvEdit::OnCanCut(WPARAM, LPARAM)
{
    return IsReadOnly() ? 0 : 1;
}

LRESULT CQvEdit::OnCanCopy(WPARAM, LPARAM)
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return start != end ? 1 : 0;
}

LRESULT CQvEdit::OnCanPaste(WPARAM, LPARAM)
{
    return !IsReadOnly() && QvHasClipboardText() ? 1 : 0;
}

LRESULT CQvEdit::OnCanEditLimits(WPARAM, LPARAM)
{
    // The range test relies on the numeric types being numbered in a row from QV_TYPE_INT to
    // QV_TYPE_DOUBLE; -1 stands for no source.
    const int type = m_pSource ? m_pSource->GetFieldType() : -1;
    return type >= QV_TYPE_INT && type <= QV_TYPE_DOUBLE ? 1 : 0;
}

LRESULT CQvEdit::OnUndoInput(WPARAM, LPARAM)
{
    if (!CanUndo())
        return 0;
    // A Windows edit control can undo its own undo, so redo can share this handler. Giving the
    // focus to the owner then runs OnKillFocus, which commits the restored text if the field
    // counts as changed.
    const BOOL undone = Undo();
    LeaveFocus();
    return undone ? 1 : 0;
}

void CQvEdit::OnCut()
{
    SendMessage(WM_CUT);
}

void CQvEdit::OnCopy()
{
    SendMessage(WM_COPY);
}

void CQvEdit::OnPaste()
{
    Paste();
}

void CQvEdit::Paste()
{
    CString clipboard;
    if (IsReadOnly() || !QvGetClipboardText(clipboard))
        return;
    // Text and selection are kept for the way back. If the result is refused, the selection is
    // restored after the text, because Validate has selected everything. The field counts as
    // changed only once the paste is accepted.
    CString before;
    GetWindowText(before);
    int start = 0;
    int end = 0;
    GetSel(start, end);
    ReplaceSel(QvFirstClipboardCell(clipboard));
    if (Validate(FALSE) != 0) {
        SetWindowText(before);
        SetSel(start, end);
        return;
    }
    SetTextChanged(true);
}

void CQvEdit::OnEditLimits()
{
    EditLimits();
}

void CQvEdit::EditLimits()
{
    CQvDataCell cell = BoundCell();
    CQvEditData::EditLimits(cell);
}

// Windows messages.

void CQvEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    CWnd* owner = GetOwnerWnd();
    // During a commit the focus can come back because Validate refused the text. The changed flag
    // must then survive, or the next loss of focus would store nothing. On an ordinary entry the
    // field starts out unchanged.
    if (owner && owner->SendMessage(WM_QV_ISCOMMITTING))
        return;
    SetTextChanged(false);
    if (owner)
        owner->SendMessage(WM_QV_CONTROLFOCUS, static_cast<WPARAM>(GetControlId()), 1);
}

void CQvEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    // The limits dialog takes the focus while the field is still being edited, and that must not
    // start a commit.
    if (!CQvEditData::IsLimitsDialogOpen() && IsTextChanged())
        Commit();
}

void CQvEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // AltGr reports Control and Alt as down together, so excluding Alt keeps AltGr characters from
    // passing as shortcuts.
    const bool shift = KeyDown(VK_SHIFT);
    const bool control = KeyDown(VK_CONTROL);
    const bool alt = KeyDown(VK_MENU);
    if (nChar == VK_F1 && control && !shift && !alt) {
        EditLimits();
        return;
    }
    // Escape gives back the value the field holds, also after the limits
    // question or a conversion message refused the typing: leaving the
    // field then stores nothing and asks nothing.
    if (nChar == VK_ESCAPE && WantsEscape()) {
        ShowBoundValue();
        SetTextChanged(false);
        SetSel(0, -1);
        return;
    }
    // Keys that change the text without a character of their own: a paste,
    // a deletion; the cut, undo and redo keys and the backspace as well,
    // whose control characters this platform does not pass as characters.
    const bool changes = (nChar == VK_INSERT && shift && !control && !alt) ||
                         (control && !alt && (nChar == 'V' || nChar == 'X' || nChar == 'Z' || nChar == 'Y')) ||
                         nChar == VK_DELETE || nChar == VK_BACK;
    if (changes)
        SetTextChanged(true);
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

bool CQvEdit::WantsEscape() const
{
    // Shared by OnKeyDown and OnGetDlgCode, so the field claims Escape in just the cases where it
    // uses it; otherwise the key stays with the dialog.
    return m_pSource && IsTextChanged() && !IsReadOnly();
}

UINT CQvEdit::OnGetDlgCode()
{
    // The dialog manager passes the message of the key in question through lParam, or null when it
    // asks in general. All keys are claimed only for a wanted Escape; for the rest the default
    // answer stands.
    UINT code = static_cast<UINT>(Default());
    const MSG* current = GetCurrentMessage();
    const auto* key = current ? reinterpret_cast<const MSG*>(current->lParam) : nullptr;
    if (key && key->message == WM_KEYDOWN && key->wParam == VK_ESCAPE && WantsEscape())
        code |= DLGC_WANTALLKEYS;
    return code;
}

void CQvEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Control characters come before the read-only test, so copying by keyboard still works in a
    // read-only field, where SetTextChanged(true) has no effect.
    if (IsControlChar(nChar)) {
        SetTextChanged(true);
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    if (IsReadOnly()) {
        Refuse();
        return;
    }
    // The text as it will be before the character goes in.
    CString text;
    GetWindowText(text);
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (start > end)
        std::swap(start, end);
    // With "1234" and the selection from 1 to 3, before is "14" and start is 1, so a typed 5 would
    // make "154". The character is judged against the text without the part it replaces.
    const CString before = text.Left(start) + text.Mid(end);
    const UINT taken = m_editData.TakeTypedChar(nChar, start, before);
    if (!taken) {
        // A number field said why; a date or time is not typed into.
        const int type = m_editData.GetType();
        if (!m_editData.IsNumberType() && type != QV_EDIT_DATE && type != QV_EDIT_TIME)
            Refuse();
        return;
    }
    // TakeTypedChar may hand back a different character; that one is inserted directly, and TRUE
    // keeps the insertion undoable.
    if (taken != nChar)
        ReplaceSel(CString(static_cast<char>(taken)), TRUE);
    else
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    SetTextChanged(true);
}
