/*
 * Turns a dialog template into a window with controls, runs it modally or modelessly, and moves
 * focus and commands by keyboard. Create, CreateIndirect and DoModal meet in CreateFromTemplate,
 * which makes the window hidden, adds the controls, sends WM_INITDIALOG and shows the window last.
 * EndDialog stores a result and raises m_bEndRequested, which creation checks before showing
 * anything. Key messages pass from PreTranslateMessage to HandleDialogKey, which needs only a CWnd
 * and so also serves windows that are not a CDialog. The default button's id is kept in m_nDefID
 * and goes through DM_GETDEFID and DM_SETDEFID.
 */
#include "platform/dialog/CDialog.h"

#include "platform/app/CWinApp.h"
#include "platform/dialog/CButton.h"
#include "platform/dialog/CComboBox.h"
#include "platform/dialog/CEdit.h"
#include "platform/dialog/CListBox.h"
#include "platform/dialog/CSpinButtonCtrl.h"
#include "platform/dialog/CStatic.h"
#include "platform/dialog/CTreeCtrl.h"
#include "platform/dialog/CommonControls.h"
#include "platform/dialog/DialogPeer.h"
#include "platform/dialog/ModalRun.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <cctype>

#include "platform/base/CString.h"

using namespace vkalo::peer;

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_MESSAGE(DM_GETDEFID, OnGetDefID)
    ON_MESSAGE(DM_SETDEFID, OnSetDefID)
    ON_MESSAGE(WM_NEXTDLGCTL, OnNextDlgCtl)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// True for group boxes, check boxes and radio buttons too, since these differ only in the
// BS_TYPEMASK bits; callers that need one sort test those bits as well.
bool IsButton(HWND hWnd)
{
    return IsLiveWindow(hWnd) && hWnd->windowClass && hWnd->windowClass->kind == WidgetKind::Button;
}

bool IsPushButton(HWND hWnd)
{
    const DWORD kind = hWnd->style & BS_TYPEMASK;
    return IsButton(hWnd) && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW);
}

// The control of the dialog a window belongs to (a combo box's edit is its
// combo box's).
HWND DialogChildOf(HWND dialog, HWND hWnd)
{
    // Climbs until the parent is the dialog. A window outside the dialog, or the dialog itself,
    // ends at a window with another parent or none, and the answer is null.
    while (IsLiveWindow(hWnd) && hWnd->parent && hWnd->parent != dialog)
        hWnd = hWnd->parent;
    return IsLiveWindow(hWnd) && hWnd->parent == dialog ? hWnd : nullptr;
}

// The mnemonic letter of a text ("&Lagre" gives 'l'), or 0.
char MnemonicOf(const CString& text)
{
    // The loop stops one short of the end so that text[i + 1] exists; a '&' at the very end marks
    // nothing.
    for (int i = 0; i + 1 < text.GetLength(); ++i) {
        if (text[i] == '&') {
            // A doubled '&' is a literal ampersand and both are passed over: "R&&D &Ny" gives 'n'.
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            return Cp1252ToLower(text[i + 1]);
        }
    }
    return 0;
}

} // namespace

namespace {

// The object of a control made from a template: of the class that wraps its
// window class, so that GetDlgItem answers a CComboBox for a combo box, as
// the programs take it.
CWnd* NewControlObject(LPCTSTR className)
{
    // A null class name becomes an empty one, matches nothing below and gives a plain CWnd.
    const CString name(className ? className : "");
    if (name.CompareNoCase("ComboBox") == 0)
        return new CComboBox;
    if (name.CompareNoCase("Edit") == 0)
        return new CEdit;
    if (name.CompareNoCase("Button") == 0)
        return new CButton;
    if (name.CompareNoCase("ListBox") == 0)
        return new CListBox;
    if (name.CompareNoCase("Static") == 0)
        return new CStatic;
    if (name.CompareNoCase("msctls_updown32") == 0)
        return new CSpinButtonCtrl;
    if (name.CompareNoCase("SysTreeView32") == 0)
        return new CTreeCtrl;
    return new CWnd;
}

} // namespace

// A control that cannot be created is dropped and the rest are still made, without any report to
// the caller. defaultId may be null; when several items are default push buttons, the last one
// wins.
void CreateDialogControls(CWnd* host, const DialogTemplate* pTemplate, CSize baseUnits, UINT* defaultId)
{
    for (std::size_t i = 0; i < pTemplate->count; ++i) {
        const DialogItemTemplate& item = pTemplate->items[i];
        // The right and bottom edges are scaled from x + cx and y + cy, not from the size alone,
        // so items that touch in the template also touch in pixels. With a base width of 6, x = 7
        // and cx = 10 give a left edge of 42 / 4 = 10 and a right edge of 102 / 4 = 25.
        CRect itemRect(item.x * baseUnits.cx / 4, item.y * baseUnits.cy / 8, (item.x + item.cx) * baseUnits.cx / 4,
                       (item.y + item.cy) * baseUnits.cy / 8);
        if (!FindWindowClass(item.className))
            AfxRegisterClass(item.className, 0, nullptr); // a class of its own: a plain window
        CWnd* control = NewControlObject(item.className);
        if (!control->CreateEx(item.exStyle, item.className, item.text, (item.style | WS_CHILD) & ~WS_POPUP, itemRect,
                               host, static_cast<UINT>(item.id))) {
            delete control;
            continue;
        }
        // No pointer to the object is kept here, so this mark hands it over; only an object whose
        // window failed is deleted in this loop.
        control->m_hWnd->objectOwnedByPlatform = true;
        // The low style bits mean something else in each window class (a centred label has the
        // same value as BS_DEFPUSHBUTTON), so the match counts only for a real button.
        if (defaultId && (item.style & 0x0F) == BS_DEFPUSHBUTTON && IsButton(control->m_hWnd))
            *defaultId = static_cast<UINT>(item.id);
    }
}

void GotoDialogControl(HWND control)
{
    if (!IsWindow(control))
        return;
    ::SetFocus(control);
    // The range 0 to -1 is the whole text, so that typing replaces it.
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(control, EM_SETSEL, 0, -1);
}

// Compares the corner only, so an OnInitDialog that merely resized the window still counts as not
// having moved it.
bool CDialog::StillAt(CPoint topLeft) const
{
    CRect now;
    GetWindowRect(&now);
    return now.TopLeft() == topLeft;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    // The derived part of the object is already gone here, so virtual calls made while the window
    // is destroyed reach CDialog's versions.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    // A help id set earlier is kept; only zero takes the template's.
    if (!m_nIDHelp)
        m_nIDHelp = nIDTemplate;
    // A null parent leaves the one given to the constructor in force.
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    return CreateFromTemplate(FindDialogResource(nIDTemplate), m_pParentWnd, false);
}

// Leaves m_nIDTemplate and m_nIDHelp as they were, since the template comes without an id.
BOOL CDialog::CreateIndirect(const DialogTemplate* pTemplate, CWnd* pParentWnd)
{
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    return CreateFromTemplate(pTemplate, m_pParentWnd, false);
}

BOOL CDialog::CreateFromTemplate(const DialogTemplate* pTemplate, CWnd* pParentWnd, bool modal)
{
    // An object that still has a window is refused, so a dialog must be destroyed before it is
    // created again.
    if (!pTemplate || m_hWnd)
        return FALSE;
    m_bModal = modal;
    // Cleared before the window exists, because OnInitDialog may call EndDialog during this very
    // creation and that request must survive to the end of it.
    m_bEndRequested = false;
    const bool child = (pTemplate->style & WS_CHILD) != 0;
    CWnd* parent = pParentWnd;
    // A top-level dialog without a parent is owned by the main window, and its owner is raised to
    // a top-level window. A child dialog keeps exactly the parent given and fails without one.
    if (!child && !parent)
        parent = AfxGetMainWnd();
    if (!child && parent)
        parent = parent->GetTopLevelParent();
    if (child && !parent)
        return FALSE;

    // MapDialogRect and the controls both scale by these units, so they must be known before
    // either.
    m_baseUnits = DialogBaseUnits(pTemplate->fontName, pTemplate->pointSize);
    CRect rect(pTemplate->x, pTemplate->y, pTemplate->x + pTemplate->cx, pTemplate->y + pTemplate->cy);
    MapDialogRect(&rect);
    if (!child && parent && !(pTemplate->style & DS_CENTER)) {
        // A top-level dialog's place counts from its owner's client area.
        CPoint origin(0, 0);
        parent->ClientToScreen(&origin);
        rect.OffsetRect(origin);
    }
    // Visibility is held back until the controls are filled and the place is settled.
    const DWORD style = pTemplate->style & ~WS_VISIBLE;
    if (!CreateEx(pTemplate->exStyle, "#32770", pTemplate->caption, style, rect, parent, 0))
        return FALSE;
    PeerSetDialogFont(m_hWnd, pTemplate->fontName, pTemplate->pointSize);

    // Without a default push button in the template m_nDefID keeps its value, which is IDOK in a
    // new object.
    CreateDialogControls(this, pTemplate, m_baseUnits, &m_nDefID);

    // The first control that takes Tab gets the focus unless OnInitDialog
    // sets it itself (answering FALSE).
    CWnd* first = GetNextDlgTabItem(nullptr);
    if (SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first ? first->m_hWnd : nullptr), 0) && IsWindow(m_hWnd)) {
        // Looked up again because OnInitDialog may have hidden, disabled or added controls since
        // the first search.
        first = GetNextDlgTabItem(nullptr);
        if (first)
            GotoDialogControl(first->m_hWnd);
    }
    // OnInitDialog may have destroyed the window, which counts as a failed creation.
    if (!IsWindow(m_hWnd))
        return FALSE;
    // DS_CENTER centres the dialog whatever OnInitDialog did. A template at 0, 0 is centred only
    // if the window has not moved, so a position set in OnInitDialog is kept.
    if (!child && (pTemplate->style & DS_CENTER))
        CenterWindow();
    else if (!child && pTemplate->x == 0 && pTemplate->y == 0 && StillAt(rect.TopLeft()))
        CenterWindow(); // a dialog given no place of its own shows over the middle of its owner
    // A dialog ended during OnInitDialog is never shown here.
    if ((pTemplate->style & WS_VISIBLE) && !m_bEndRequested)
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    const DialogTemplate* dialog = FindDialogResource(m_nIDTemplate);
    if (!dialog)
        return -1;
    CWnd* owner = ModalOwnerFor(m_pParentWnd);
    // Stays -1 until EndDialog replaces it, so a run that ends without EndDialog also answers -1.
    m_nModalResult = -1;
    // Creation is passed as a callback, so RunModalWindow decides when it happens. The flag and
    // the loop pointer are the members EndDialog works with.
    const bool made = RunModalWindow(*this, owner, [&] { return CreateFromTemplate(dialog, owner, true) != FALSE; },
                                     m_bEndRequested, m_pModalLoop);
    m_bModal = false;
    return made ? m_nModalResult : -1;
}

// Destroys no window itself. A modeless dialog is only hidden and stays in existence until
// DestroyWindow; a modal one without a loop pointer has just the flag to go by.
void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_bEndRequested = true;
    if (m_pModalLoop)
        PeerEndModalLoop(m_pModalLoop);
    else if (!m_bModal && IsWindow(m_hWnd))
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    // The members show in the controls; a failure ends the dialog.
    if (!UpdateData(FALSE)) {
        // The caller of DoModal gets the same -1 as for a dialog that could not be made.
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return; // the failing control has the focus
    // The members are filled before the end is asked for, so the caller can read them once the
    // controls are gone.
    EndDialog(IDOK);
}

// Skips UpdateData, so what the user typed does not reach the members here.
void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// Sent as a command so that a derived class's handler for IDCANCEL gets it. Unlike Escape, this
// does not ask whether the Cancel button is enabled.
void CDialog::OnClose()
{
    // The close box is Cancel.
    SendMessage(WM_COMMAND, IDCANCEL, 0);
}

void CDialog::NextDlgCtrl() const
{
    CWnd* focus = CWnd::GetFocus();
    // The focus may be in an inner part such as a combo box's edit, while the search has to start
    // from the dialog's own child. Null starts it at the first tab stop.
    HWND current = focus ? DialogChildOf(m_hWnd, focus->m_hWnd) : nullptr;
    if (CWnd* next = GetNextDlgTabItem(current ? CWnd::FromHandle(current) : nullptr, FALSE))
        GotoDialogControl(next->m_hWnd);
}

void CDialog::PrevDlgCtrl() const
{
    CWnd* focus = CWnd::GetFocus();
    HWND current = focus ? DialogChildOf(m_hWnd, focus->m_hWnd) : nullptr;
    if (CWnd* next = GetNextDlgTabItem(current ? CWnd::FromHandle(current) : nullptr, TRUE))
        GotoDialogControl(next->m_hWnd);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl)
        GotoDialogControl(pWndCtrl->m_hWnd);
}

void CDialog::SetDefID(UINT nID)
{
    SendMessage(DM_SETDEFID, nID);
}

DWORD CDialog::GetDefID() const
{
    // Answers the whole message result, flag included; callers that want the id take its low word.
    return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0));
}

LRESULT CDialog::OnGetDefID(WPARAM, LPARAM)
{
    // The id is in the low word and the flag in the high word: IDOK gives 0x534B0001.
    return MAKELRESULT(m_nDefID, DC_HASDEFID);
}

LRESULT CDialog::OnSetDefID(WPARAM wParam, LPARAM)
{
    const UINT old = m_nDefID;
    m_nDefID = static_cast<UINT>(wParam);
    // The default button looks the part; the old one does not any more.
    if (HWND oldButton = ::GetDlgItem(m_hWnd, static_cast<int>(old)); IsPushButton(oldButton))
        ::SendMessage(oldButton, BM_SETSTYLE, (oldButton->style & ~BS_TYPEMASK) | BS_PUSHBUTTON, TRUE);
    // Comes after the old button was made plain, so setting the same id twice still leaves that
    // button with the default look.
    if (HWND newButton = ::GetDlgItem(m_hWnd, static_cast<int>(m_nDefID)); IsPushButton(newButton))
        ::SendMessage(newButton, BM_SETSTYLE, (newButton->style & ~BS_TYPEMASK) | BS_DEFPUSHBUTTON, TRUE);
    return TRUE;
}

LRESULT CDialog::OnNextDlgCtl(WPARAM wParam, LPARAM lParam)
{
    // A non-zero low word says that wParam is a window handle; otherwise wParam is a direction,
    // non-zero meaning backwards.
    if (LOWORD(lParam)) {
        GotoDialogControl(reinterpret_cast<HWND>(wParam));
    } else if (wParam) {
        PrevDlgCtrl();
    } else {
        NextDlgCtrl();
    }
    return 0;
}

// Multiplies before dividing to keep the fraction: with the initial base height of 13, a top of 10
// gives 130 / 8 = 16, where dividing first would give 13.
void CDialog::MapDialogRect(LPRECT lpRect) const
{
    lpRect->left = lpRect->left * m_baseUnits.cx / 4;
    lpRect->right = lpRect->right * m_baseUnits.cx / 4;
    lpRect->top = lpRect->top * m_baseUnits.cy / 8;
    lpRect->bottom = lpRect->bottom * m_baseUnits.cy / 8;
}

BOOL MapDialogRect(HWND hDlg, LPRECT lpRect)
{
    CDialog* dialog = DynamicDowncast<CDialog>(CWnd::FromHandle(hDlg));
    if (dialog) {
        dialog->MapDialogRect(lpRect);
        return TRUE;
    }
    // A window that is not a CDialog has no stored units, so those for no font name and size 0 are
    // used.
    const CSize units = DialogBaseUnits(nullptr, 0);
    lpRect->left = lpRect->left * units.cx / 4;
    lpRect->right = lpRect->right * units.cx / 4;
    lpRect->top = lpRect->top * units.cy / 8;
    lpRect->bottom = lpRect->bottom * units.cy / 8;
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // The base class gets the message first; the dialog keys see only what it leaves.
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    return IsDialogMessage(pMsg);
}

BOOL CDialog::IsDialogMessage(LPMSG lpMsg)
{
    return HandleDialogKey(this, lpMsg);
}

// TRUE means the key is used up, even if nothing happened; FALSE lets the message go on to the
// control.
BOOL HandleDialogKey(CWnd* dialog, LPMSG lpMsg)
{
    HWND hDlg = dialog ? dialog->m_hWnd : nullptr;
    if (!IsWindow(hDlg) || !lpMsg || (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN))
        return FALSE;
    if (lpMsg->hwnd != hDlg && !::IsChild(hDlg, lpMsg->hwnd))
        return FALSE;
    // Two windows matter here: lpMsg->hwnd has the key and is asked which keys it wants, while
    // control is the dialog's child around it, from which moves start. When the dialog itself has
    // the key, control is null and code is 0.
    HWND control = DialogChildOf(hDlg, lpMsg->hwnd);
    const UINT code = control ? static_cast<UINT>(::SendMessage(lpMsg->hwnd, WM_GETDLGCODE, lpMsg->wParam,
                                                                reinterpret_cast<LPARAM>(lpMsg)))
                              : 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const UINT key = static_cast<UINT>(lpMsg->wParam);

    if (lpMsg->message == WM_SYSKEYDOWN) {
        // Alt and a letter: the control of that mnemonic (after a label:
        // the control that follows it).
        if (key < 'A' || key > 'Z')
            return FALSE;
        // A letter's virtual key is its capital, while MnemonicOf answers lower case: Alt+L
        // arrives as 'L' and has to become 'l' to match "&Lagre".
        const char letter = static_cast<char>(std::tolower(static_cast<int>(key)));
        // The first visible, enabled match wins. The loop returns right after acting on it, so a
        // handler that adds or destroys children cannot disturb the iteration.
        for (HWND child : hDlg->children) {
            if (!::IsWindowVisible(child) || !::IsWindowEnabled(child) || MnemonicOf(child->text) != letter)
                continue;
            if (child->windowClass && child->windowClass->kind == WidgetKind::Static) {
                if (CWnd* next = dialog->GetNextDlgTabItem(CWnd::FromHandle(child)))
                    GotoDialogControl(next->m_hWnd);
            } else if (IsButton(child) && (child->style & BS_TYPEMASK) != BS_GROUPBOX) {
                ::SetFocus(child);
                ::SendMessage(child, BM_CLICK, 0, 0);
            } else {
                GotoDialogControl(child);
            }
            return TRUE;
        }
        return FALSE;
    }

    switch (key) {
    case VK_TAB:
        // Ctrl+Tab is left alone, and so is Tab in a control that asks for it.
        if ((code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) || ctrl)
            return FALSE;
        if (CWnd* next = dialog->GetNextDlgTabItem(control ? CWnd::FromHandle(control) : nullptr, shift)) {
            // Into a group of radio buttons: its checked button.
            HWND target = next->m_hWnd;
            // Goes round the group once, starting with the button found. With A, B and C in a
            // group and C checked, Tab finds A but focuses C; with none checked the walk returns
            // to A and stays there.
            if (::SendMessage(target, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
                CWnd* member = next;
                do {
                    if (::SendMessage(member->m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                        target = member->m_hWnd;
                        break;
                    }
                    member = dialog->GetNextDlgGroupItem(member, FALSE);
                } while (member && member != next);
            }
            GotoDialogControl(target);
        }
        return TRUE;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        // When the dialog itself has the key there is no group to move in.
        if ((code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) || !control)
            return FALSE;
        const bool previous = key == VK_LEFT || key == VK_UP;
        CWnd* next = dialog->GetNextDlgGroupItem(CWnd::FromHandle(control), previous);
        if (next && next->m_hWnd != control) {
            ::SetFocus(next->m_hWnd);
            // The choice follows the arrows for automatic radio buttons. Other buttons get only
            // the focus, because a click would run their command.
            if (IsButton(next->m_hWnd) && (next->m_hWnd->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                ::SendMessage(next->m_hWnd, BM_CLICK, 0, 0);
        }
        return TRUE;
    }
    case VK_RETURN: {
        if (code & DLGC_WANTALLKEYS)
            return FALSE;
        // The focused push button, else the default button.
        UINT id = 0;
        HWND button = nullptr;
        // With the focus on Cancel, Enter therefore sends IDCANCEL whatever the default is.
        if (control && IsPushButton(control)) {
            id = static_cast<UINT>(control->id);
            button = control;
        } else {
            id = LOWORD(::SendMessage(hDlg, DM_GETDEFID, 0, 0));
            button = ::GetDlgItem(hDlg, static_cast<int>(id));
        }
        // A disabled or hidden button swallows Enter, so the key cannot do what a click could not.
        // A default id without a button still sends its command, with a null handle.
        if (button && (!::IsWindowEnabled(button) || !::IsWindowVisible(button)))
            return TRUE;
        if (id == 0)
            return TRUE;
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return TRUE;
    }
    case VK_ESCAPE: {
        if (code & DLGC_WANTALLKEYS)
            return FALSE;
        // Cancel, whether its button is there, hidden or missing.
        HWND cancel = ::GetDlgItem(hDlg, IDCANCEL);
        // Only a disabled Cancel button stops Escape; visibility is not asked, unlike for Enter.
        if (cancel && !::IsWindowEnabled(cancel))
            return TRUE;
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return TRUE;
    }
    default:
        return FALSE;
    }
}
