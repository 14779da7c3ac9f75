/*
 * Shared behaviour of the input pages: it turns edit changes into stored values and keeps a
 * picture box placed. An edit's text runs through OnNumericEdit, which clears the results, judges
 * the value, and then stores it and tells the document as the rule asks. The picture box is set in
 * OnInitDialog and again in OnSize, and both painting and invalidating depend on it. SetDocument
 * has to come before values can be stored or a picture drawn.
 */
#include "programs/rozezud/shell/CInputPage.h"

#include "programs/rozezud/calculation/NumberText.h"
#include "programs/rozezud/shell/CInputDoc.h"

#include "platform/base/MessageBox.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CPaintDC.h"
#include "platform/gdi/CPen.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CInputPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CInputPage, CPropertyPage)
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// The picture box is computed for a page of at least this size.
constexpr int kLeastPageWidth = 200;
constexpr int kLeastPageHeight = 150;
// Gaps around the box, in pixels.
constexpr int kBoxGapRight = 10;
constexpr int kBoxInset = 8;

bool Accepts(Acceptance acceptance, double value)
{
    switch (acceptance) {
    case Acceptance::notNegative: return value >= 0;
    case Acceptance::positive: return value > 0;
    default: return true;
    }
}

} // namespace

CInputPage::CInputPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate)
{
}

// A null document unbinds both pointers, after which edits store nothing and OnPaint draws no
// picture.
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

void CInputPage::OnNumericEdit(int editId, CString& buffer, double* target, const NumericEditRule& rule)
{
    // Every change clears the results, also one that is refused.
    ResetResults();
    const CString text = ControlText(editId);
    if (text.IsEmpty()) {
        // The buffer takes the zero text, but the control is not refreshed, so the user sees the
        // edit stay empty while typing.
        buffer = DoubleToText(0, rule.emptyDecimals);
        if (!m_pInputDoc || !target)
            return;
        *target = rule.emptyValue;
        if (rule.emptyTells)
            TellDocument(rule.hint);
        if (rule.emptyRedraws)
            InvalidatePicture(rule.eraseForPicture);
        return;
    }
    const double value = TextToDouble(text);
    if (!Accepts(rule.acceptance, value)) {
        // Taking the text before the message keeps the buffer equal to what the edit shows. In
        // either case the record keeps its former value.
        if (rule.keepRefusedText)
            UpdateData(TRUE);
        Refuse(rule.message);
        if (!rule.keepRefusedText)
            UpdateData(FALSE); // the edit gets its last accepted text back
        return;
    }
    if (!m_pInputDoc || !target)
        return;
    UpdateData(TRUE);
    *target = std::max(value, rule.floor) * rule.scale;
    if (rule.acceptedTells)
        TellDocument(rule.hint);
    if (rule.acceptedRedraws)
        InvalidatePicture(rule.eraseForPicture);
}

// An id of 0 means no such control. The page needs the placeholder id set before OnInitDialog
// runs, as the box is first read there.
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
        // GetWindowRect gives screen coordinates, while painting needs them relative to the page.
        ScreenToClient(&rect);
        m_rcPicture = rect;
        placeholder->ShowWindow(SW_HIDE);
    }
    return result;
}

void CInputPage::OnSize(UINT nType, int cx, int cy)
{
    CPropertyPage::OnSize(nType, cx, cy);
    CWnd* placeholder = m_nPlaceholderId ? GetDlgItem(m_nPlaceholderId) : nullptr;
    CWnd* reference = m_nReferenceId ? GetDlgItem(m_nReferenceId) : nullptr;
    // Sizing can happen before the controls exist, and pages without a picture have no ids; the
    // box then stays as it was.
    if (nType != SIZE_RESTORED || !placeholder || !reference)
        return;
    cx = std::max(cx, kLeastPageWidth);
    cy = std::max(cy, kLeastPageHeight);
    CRect anchor;
    reference->GetWindowRect(&anchor);
    ScreenToClient(&anchor);
    const int pageBottom = cy - kBoxInset;
    const int belowReference = anchor.bottom + m_nPictureMargin;
    // With cy 400 the page bottom is 392; a reference ending at 300 with margin 20 gives 320. The
    // larger choice ends the box at 392, the smaller at 320.
    m_rcPicture = CRect(anchor.right + kBoxGapRight, kBoxInset, cx - kBoxInset,
                        m_bLargerBottom ? std::max(pageBottom, belowReference) : std::min(pageBottom, belowReference));
    placeholder->MoveWindow(m_rcPicture.left, kBoxInset, m_rcPicture.Width(), m_rcPicture.bottom - kBoxInset);
}

void CInputPage::OnPaint()
{
    // Constructed even when nothing is drawn, because it validates the update region; otherwise
    // Windows would keep sending paint messages.
    CPaintDC dc(this);
    if (m_pInputDoc && !m_rcPicture.IsRectEmpty())
        DrawPicture(&dc, m_rcPicture);
}

void CInputPage::InvalidatePicture(BOOL bErase)
{
    // Data may change before the page has a window, and there is then nothing to invalidate.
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
    // The old objects go back before the local pen and brush are destroyed, since GDI must not
    // delete an object still selected in a device context.
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}
