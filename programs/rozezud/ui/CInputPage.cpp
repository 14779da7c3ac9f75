/*
 * Judges the text in a page's fields as it is typed and decides whether it is stored, waits or is
 * refused. OnNumericEdit goes through JudgeNumericEdit to Judge; an accepted text lands in the
 * page's buffer and its scaled value in the record, while an unfinished one is remembered in
 * m_nWaitingEdit until it is settled. Combo boxes registered with WatchChoiceList are checked when
 * they are left. A refusal refills the controls from the buffers, and m_bRefusing holds off the
 * focus events its message causes. The rest places and paints the picture box.
 */
#include "programs/rozezud/ui/CInputPage.h"

#include "programs/rozezud/model/NumberText.h"
#include "programs/rozezud/ui/CInputDoc.h"

#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CComboBox.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPaintDC.h"
#include "platform/gdi/CPen.h"

#include <algorithm>
#include <cmath>

// The two focus ranges cover all control ids, so the handlers themselves compare nID with the
// waiting edit and the watched lists.
IMPLEMENT_DYNAMIC(CInputPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CInputPage, CPropertyPage)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_CONTROL_RANGE(EN_KILLFOCUS, 0, 0xFFFF, OnEditLeft)
    ON_CONTROL_RANGE(CBN_KILLFOCUS, 0, 0xFFFF, OnChoiceLeft)
END_MESSAGE_MAP()

namespace {

// The picture box is computed for a page of at least this size.
constexpr int kLeastPageWidth = 200;
constexpr int kLeastPageHeight = 150;
// Gaps around the box, in pixels.
constexpr int kBoxGapRight = 10;
constexpr int kBoxInset = 8;

// A bound as the user types it: the decimal comma, no needless decimals.
CString BoundText(double value)
{
    CString text;
    // %g keeps six significant digits: 0.8 reads 0,8, but 1234567 would read 1,23457e+06.
    text.Format("%g", value);
    text.Replace('.', ',');
    return text;
}

CString RangeMessage(const NumericEditRule& rule)
{
    CString text;
    AfxFormatString2(text, rule.wholeNumber ? AFX_IDP_PARSE_INT_RANGE : AFX_IDP_PARSE_REAL_RANGE,
                     BoundText(rule.range.least), BoundText(rule.range.most));
    return text;
}

CString NoNumberMessage(const NumericEditRule& rule)
{
    return rule.wholeNumber ? CString("Skriv inn et heltall.") : CString("Skriv inn et tall, for eksempel 12,5.");
}

} // namespace

CInputPage::CInputPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate)
{
}

void CInputPage::SetDocument(CInputDoc* pDoc)
{
    m_pInputDoc = pDoc;
    m_pDiskDoc = pDoc ? pDoc->GetDiskDoc() : nullptr;
}

void CInputPage::TellDocument(LPARAM hint)
{
    if (m_pInputDoc)
        m_pInputDoc->ModifyAndUpdate(nullptr, hint);
}

void CInputPage::Refuse(LPCTSTR message)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

CString CInputPage::ControlText(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text;
}

// The checks run in order (a number, whole, the field's own least, the range) and the first that
// fails supplies the message. With leaving set nothing can wait: what is not accepted is refused.
CInputPage::Verdict CInputPage::Judge(const CString& text, const NumericEditRule& rule, bool leaving, double& value,
                                      CString& message) const
{
    switch (ReadTypedNumber(text, value)) {
    case TypedNumber::notANumber:
        message = NoNumberMessage(rule);
        return Verdict::refused;
    case TypedNumber::unfinished:
        message = NoNumberMessage(rule);
        return leaving ? Verdict::refused : Verdict::waiting;
    case TypedNumber::number:
        break;
    }
    if (rule.wholeNumber && value != std::floor(value)) {
        message = NoNumberMessage(rule);
        return Verdict::refused;
    }
    // A value not yet large enough may still be the start of one: 0 of 0,8.
    const bool mayGrow = !leaving && value >= 0;
    // For a strict least of 0, typing 0 waits, as it may become 0,5, while -1 is refused at once.
    if (rule.own.strict ? !(value > rule.own.least) : !(value >= rule.own.least)) {
        message = rule.own.message;
        return mayGrow && rule.own.least >= 0 ? Verdict::waiting : Verdict::refused;
    }
    // With a range of 10 to 50, typing 5 waits because 50 may follow; 60 is refused at once, since
    // more digits only make it larger.
    if (!rule.range.Holds(value)) {
        message = RangeMessage(rule);
        return mayGrow && value < rule.range.least ? Verdict::waiting : Verdict::refused;
    }
    return Verdict::accepted;
}

bool CInputPage::JudgeNumericEdit(int editId, CString& buffer, const NumericEditRule& rule, double& value)
{
    // Every change clears the results, also one that is refused.
    ResetResults();
    // Another field left unfinished without the page hearing of it (the
    // focus went away from the program in between) is settled first.
    if (m_nWaitingEdit != editId)
        SettleEdit();
    m_nWaitingEdit = 0;
    // The start text comes from the buffer, not from the control: the control already holds the
    // first keystroke, the buffer still the last accepted text.
    if (m_nEditingId != editId) {
        m_nEditingId = editId;
        m_editStartText = buffer;
    }
    // Read only after the other field is settled, because a refusal there refills the controls
    // from the buffers.
    const CString text = ControlText(editId);
    CString message;
    // Say a field holds 50 with a range of 10 to 100 and the user types 200 over it: 2 waits, 20
    // is stored, 200 is refused. RefuseAndRestore then shows 20, and GiveBackEditStart puts back
    // 50.
    switch (Judge(text, rule, false, value, message)) {
    case Verdict::waiting:
        m_nWaitingEdit = editId;
        m_waitingRule = rule;
        return false;
    case Verdict::refused:
        RefuseAndRestore(message);
        GiveBackEditStart(editId);
        return false;
    case Verdict::accepted:
        break;
    }
    buffer = text;
    return true;
}

// The floor applies before the scale, so it is in typed units: with floor 1 and scale 1000, a
// typed 0 is stored as 1000 and a typed 12,5 as 12500. The buffer takes an accepted text even when
// there is no target to store it in.
void CInputPage::OnNumericEdit(int editId, CString& buffer, double* target, const NumericEditRule& rule)
{
    double value = 0;
    if (!JudgeNumericEdit(editId, buffer, rule, value) || !m_pInputDoc || !target)
        return;
    *target = std::max(value, rule.floor) * rule.scale;
    // The record already holds the new value here, so whatever reads it during this call sees the
    // change.
    if (rule.tells)
        TellDocument(rule.hint);
    if (rule.redraws)
        InvalidatePicture(rule.eraseForPicture);
}

void CInputPage::RefuseAndRestore(const CString& message)
{
    // The message box takes the focus from the field, and the flag makes the focus handlers ignore
    // that. Without it they could settle fields while the message is open, or clear m_nEditingId,
    // which GiveBackEditStart needs afterwards.
    m_bRefusing = true;
    Refuse(message);
    m_bRefusing = false;
    UpdateData(FALSE); // the fields show what the record holds
}

void CInputPage::GiveBackEditStart(int editId)
{
    if (m_nEditingId != editId || !GetSafeHwnd())
        return;
    const CString start = m_editStartText;
    if (ControlText(editId) != start)
        SetDlgItemText(editId, start); // its change handler stores it again
}

// Only the pointer is kept, so the buffer must live as long as the page's list of choices.
void CInputPage::WatchChoiceList(int comboId, const CString* buffer)
{
    m_choiceLists.push_back(ChoiceList{comboId, buffer});
}

void CInputPage::SettleEdit()
{
    if (m_nWaitingEdit == 0 || !GetSafeHwnd())
        return;
    const int id = m_nWaitingEdit;
    // Cleared before judging, so nothing that happens during the refusal can settle the same edit
    // twice.
    m_nWaitingEdit = 0;
    double value = 0;
    CString message;
    if (Judge(ControlText(id), m_waitingRule, true, value, message) != Verdict::accepted)
        RefuseAndRestore(message);
}

void CInputPage::SettleChoice(int comboId, const CString& buffer)
{
    auto* combo = DynamicDowncast<CComboBox>(GetDlgItem(comboId));
    if (!combo)
        return;
    CString text = ControlText(comboId);
    if (text == buffer)
        return;
    // A text equal to the selected item was picked, not typed, and is left alone. With no
    // selection GetCurSel is negative and the text is searched for below.
    const int selected = combo->GetCurSel();
    CString item;
    if (selected >= 0) {
        combo->GetLBText(selected, item);
        if (item == text)
            return;
    }
    text.TrimLeft();
    text.TrimRight();
    // Case and outer blanks do not count, so " abc" finds "ABC"; of items differing only in case
    // the first is taken.
    for (int i = 0; i < combo->GetCount(); ++i) {
        combo->GetLBText(i, item);
        if (item.CompareNoCase(text) == 0) {
            // Typed as it stands in the list: chosen as if picked there.
            combo->SetCurSel(i);
            // SetCurSel sends no notification, so the one a pick by hand gives is sent here;
            // otherwise the page's handler for it would not run.
            SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
            return;
        }
    }
    RefuseAndRestore(text.IsEmpty() ? CString("Velg en verdi fra listen.")
                                    : "«" + text + "» finnes ikke i listen.\nVelg en verdi fra listen.");
}

void CInputPage::SettleFields()
{
    if (m_bRefusing)
        return;
    SettleEdit();
    for (const ChoiceList& list : m_choiceLists)
        SettleChoice(list.id, *list.buffer);
}

// The fields are settled before the base class handles the change of page. A refusal does not hold
// the user here: the field is restored and the base class alone decides the result.
BOOL CInputPage::OnKillActive()
{
    SettleFields();
    return CPropertyPage::OnKillActive();
}

bool CInputPage::FocusStaysInProgram() const
{
    CWnd* focus = CWnd::GetFocus();
    // GetFocus is null while another program has the focus, and a message box is a top-level
    // window of its own, so both cases give false.
    return focus && focus->GetTopLevelParent() == GetTopLevelParent();
}

void CInputPage::OnEditLeft(UINT nID)
{
    // When the focus goes to another program the text keeps waiting, so switching away in the
    // middle of a number brings no message.
    if (static_cast<int>(nID) == m_nWaitingEdit && !m_bRefusing && FocusStaysInProgram())
        SettleEdit();
    // The next typing in the field starts from what it holds now.
    if (static_cast<int>(nID) == m_nEditingId && !m_bRefusing)
        m_nEditingId = 0;
}

void CInputPage::OnChoiceLeft(UINT nID)
{
    if (m_bRefusing || !FocusStaysInProgram())
        return;
    for (const ChoiceList& list : m_choiceLists) {
        if (list.id == static_cast<int>(nID))
            SettleChoice(list.id, *list.buffer);
    }
}

// Has to be called before OnInitDialog, which takes the first box from the placeholder and hides
// it. An id of 0 means there is no such control.
void CInputPage::SetPictureLayout(int placeholderId, int referenceId, int margin, bool largerBottom)
{
    m_nPlaceholderId = placeholderId;
    m_nReferenceId = referenceId;
    m_nPictureMargin = margin;
    m_bLargerBottom = largerBottom;
}

BOOL CInputPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    if (CWnd* placeholder = m_nPlaceholderId ? GetDlgItem(m_nPlaceholderId) : nullptr) {
        CRect rect;
        placeholder->GetWindowRect(&rect);
        ScreenToClient(&rect);
        m_rcPicture = rect;
        placeholder->ShowWindow(SW_HIDE);
    }
    return result;
}

// For a page of 600 by 400, a reference control ending at 300 across and 250 down, and a margin of
// 20, the box runs from 310 to 592 across and from 8 down to 392 (larger bottom) or 270 (smaller).
void CInputPage::OnSize(UINT nType, int cx, int cy)
{
    CPropertyPage::OnSize(nType, cx, cy);
    CWnd* placeholder = m_nPlaceholderId ? GetDlgItem(m_nPlaceholderId) : nullptr;
    CWnd* reference = m_nReferenceId ? GetDlgItem(m_nReferenceId) : nullptr;
    if (nType != SIZE_RESTORED || !placeholder || !reference)
        return;
    cx = std::max(cx, kLeastPageWidth);
    cy = std::max(cy, kLeastPageHeight);
    CRect anchor;
    reference->GetWindowRect(&anchor);
    ScreenToClient(&anchor);
    const int pageBottom = cy - kBoxInset;
    const int belowReference = anchor.bottom + m_nPictureMargin;
    m_rcPicture = CRect(anchor.right + kBoxGapRight, kBoxInset, cx - kBoxInset,
                        m_bLargerBottom ? std::max(pageBottom, belowReference) : std::min(pageBottom, belowReference));
    placeholder->MoveWindow(m_rcPicture.left, kBoxInset, m_rcPicture.Width(), m_rcPicture.bottom - kBoxInset);
}

void CInputPage::OnPaint()
{
    // Made even when nothing is drawn: it validates the window, and without that WM_PAINT would
    // keep coming.
    CPaintDC dc(this);
    if (m_pInputDoc && !m_rcPicture.IsRectEmpty())
        DrawPicture(&dc, m_rcPicture);
}

void CInputPage::InvalidatePicture(BOOL bErase)
{
    if (GetSafeHwnd() && !m_rcPicture.IsRectEmpty())
        InvalidateRect(&m_rcPicture, bErase);
}

void CInputPage::DrawPicture(CDC* pDC, const CRect& box)
{
    // The place of the picture: a white box with a frame.
    CPen frame(PS_SOLID, 1, RGB(128, 128, 128));
    CBrush paper(RGB(255, 255, 255));
    CPen* oldPen = pDC->SelectObject(&frame);
    CBrush* oldBrush = pDC->SelectObject(&paper);
    pDC->Rectangle(&box);
    // The old objects go back before frame and paper are destroyed, as a GDI object must not be
    // deleted while selected.
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}
