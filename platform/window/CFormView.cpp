/*
 * Builds a scrolling view from a dialog template and gives it a dialog's keyboard behaviour.
 * Create finds the template, makes a child window, fills it with controls and sets the scroll
 * range from the template's size. The base units worked out there serve every later MapDialogRect.
 * The focus handlers share m_hWndFocus, which remembers the control to return to when the view
 * gets the focus again.
 */
#include "platform/window/CFormView.h"

#include "platform/dialog/CDialog.h"
#include "platform/window/CFrameWnd.h"
#include "platform/dialog/DialogPeer.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/window/WindowHandle.h"

using namespace vkalo::peer;

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate), m_nIDHelp(nIDTemplate)
{
}

// The class and window names passed in are ignored. A missing template fails before a window is
// made.
BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext)
{
    const DialogTemplate* form = FindDialogResource(m_nIDTemplate);
    if (!form)
        return FALSE;
    // Must come before the controls are created and the size is mapped, as both use these units.
    m_baseUnits = DialogBaseUnits(form->fontName, form->pointSize);
    // The form's window: a dialog window that is a child, with the
    // template's controls.
    const DWORD style = (dwStyle | WS_CHILD | WS_CLIPCHILDREN) & ~(WS_POPUP | WS_CAPTION | WS_BORDER | DS_MODALFRAME);
    // The window stays hidden until its controls and scroll sizes are in place.
    if (!CreateEx(0, "#32770", nullptr, style & ~WS_VISIBLE, rect, pParentWnd, nID, pContext))
        return FALSE;
    PeerSetDialogFont(m_hWnd, form->fontName, form->pointSize);
    CreateDialogControls(this, form, m_baseUnits, nullptr);
    CRect size(0, 0, form->cx, form->cy);
    MapDialogRect(&size);
    SetScrollSizes(MM_TEXT, size.Size());
    if (style & WS_VISIBLE)
        ShowWindow(SW_SHOWNA);
    return TRUE;
}

// Horizontal units are quarters of the base width, vertical ones eighths of the base height. With
// base units of 6 by 13, a form of 200 by 100 becomes 300 by 162. Multiplying before dividing
// keeps the fraction: 7 * 6 / 4 is 10, while 7 * (6 / 4) would be 7.
void CFormView::MapDialogRect(LPRECT lpRect) const
{
    lpRect->left = lpRect->left * m_baseUnits.cx / 4;
    lpRect->right = lpRect->right * m_baseUnits.cx / 4;
    lpRect->top = lpRect->top * m_baseUnits.cy / 8;
    lpRect->bottom = lpRect->bottom * m_baseUnits.cy / 8;
}

void CFormView::OnInitialUpdate()
{
    // The controls get the members' values before the base class does its part of the first
    // update.
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*)
{
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    // The frames' accelerators come before the dialog keys.
    for (CFrameWnd* frame = GetParentFrame(); frame; frame = frame->GetParentFrame()) {
        // Goes outward frame by frame, so an inner frame's keys win over those of the frame around
        // it.
        if (frame->PreTranslateMessage(pMsg))
            return TRUE;
    }
    // Without child windows there is no control for the dialog keys to move between.
    if (!::GetWindow(m_hWnd, GW_CHILD))
        return FALSE;
    return HandleDialogKey(this, pMsg);
}

// A remembered control may have been destroyed since, so its handle is tested before use. The base
// handler runs only when no control takes the focus.
void CFormView::OnSetFocus(CWnd* pOldWnd)
{
    // The focus goes on to the control that had it, or the first one.
    if (IsWindow(m_hWndFocus) && ::IsChild(m_hWnd, m_hWndFocus)) {
        ::SetFocus(m_hWndFocus);
        return;
    }
    if (CWnd* first = GetNextDlgTabItem(nullptr)) {
        GotoDialogControl(first->m_hWnd);
        return;
    }
    CScrollView::OnSetFocus(pOldWnd);
}

void CFormView::OnKillFocus(CWnd* pNewWnd)
{
    // Remembered only when the focus goes to a control inside the form; leaving for another window
    // keeps the earlier one.
    if (pNewWnd && ::IsChild(m_hWnd, pNewWnd->m_hWnd))
        m_hWndFocus = pNewWnd->m_hWnd;
    CScrollView::OnKillFocus(pNewWnd);
}

void CFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // On deactivation the focused control is noted before the base handler runs, so coming back to
    // the view finds it again.
    if (!bActivate) {
        HWND focus = ::GetFocus();
        if (focus && ::IsChild(m_hWnd, focus))
            m_hWndFocus = focus;
    }
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}
