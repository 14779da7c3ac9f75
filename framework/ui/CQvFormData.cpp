/*
 * Sorts the child windows of a form by window class and style, wraps them in control objects and
 * relays messages between the form and those objects. BindControls asks the form window for each
 * object through WM_QV_SUBCLASSCONTROL; CQvFormView, for one, answers from CreateControlObject or
 * AttachGrid, and the objects land in a control list or a grid map. SendToControls broadcasts over
 * both, while AnswerControlMessage and AnswerFormNotice turn messages reaching the form into calls
 * here. The flag word holds the state these share. Once bound, ReleaseControls must run before
 * BindControls does any work again.
 */
#include "framework/ui/CQvFormData.h"

#include "framework/app/CQvWinApp.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CCheckBox.h"
#include "framework/ui/CEditComboBox.h"
#include "framework/ui/CListComboBox.h"
#include "framework/ui/CQvButton.h"
#include "framework/ui/CQvEdit.h"
#include "framework/ui/CQvLayoutWindow.h"
#include "framework/ui/CQvListBox.h"
#include "framework/ui/CRadioButton.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CSpinButton.h"
#include "framework/ui/QvCharFilters.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ScopeGuard.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CDialog.h"
#include "platform/window/CWnd.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQvFormData, CObject)

namespace {

// The class names are read into a buffer of this size.
constexpr int kClassNameBuffer = 40;
// The options a spin button of a form gets: plain steps.
constexpr BYTE kFormSpinOptions = 0x01;

// The mask keeps more than the low type bits: 0x20, 0x40 and 0x2000 survive it too, and a static
// with one of them set matches no case. So 0x50000001 masks to 1 and is a text static, while
// 0x50002001 masks to 0x2001 and is Unknown.
QvControlKind StaticKind(DWORD style)
{
    switch (style & 0x207F) {
    case 0:
    case 1:
    case 2:
    case 11:
    case 12:
        return QvControlKind::TextStatic;
    case 3:
        return QvControlKind::IconStatic;
    case 14:
        return QvControlKind::BitmapStatic;
    case 4:
    case 5:
    case 6:
        return QvControlKind::RectangleStatic;
    case 7:
    case 8:
    case 9:
        return QvControlKind::FrameStatic;
    default:
        return QvControlKind::Unknown;
    }
}

// The low four bits hold one number, not separate flags, so they are compared whole: 0x50010009
// masks to 9, a radio button, although bit 0x01 is also set.
QvControlKind ButtonKind(DWORD style)
{
    switch (style & 0xF) {
    case 0:
    case 1:
        return QvControlKind::PushButton;
    case 11:
        return QvControlKind::OwnerDrawnButton;
    case 2:
    case 3:
    case 5:
    case 6:
        return QvControlKind::CheckBox;
    case 4:
    case 9:
        return QvControlKind::RadioButton;
    case 7:
        return QvControlKind::GroupBox;
    case 8:
        return QvControlKind::UserButton;
    default:
        return QvControlKind::Unknown;
    }
}

// The two low bits are again one number: 3 is a kind of its own, not 1 and 2 together, so testing
// single bits would mistake a drop-down list for one of the others.
QvControlKind ComboKind(DWORD style)
{
    switch (style & 3) {
    case 3:
        return QvControlKind::DropDownListCombo;
    case 1:
        return QvControlKind::SimpleCombo;
    case 2:
        return QvControlKind::DropDownCombo;
    default:
        return QvControlKind::Unknown;
    }
}

// Attaches the object to the child of the id, or deletes it.
template <class Control>
CObject* Attached(Control* control, int id, CWnd* form)
{
    // On success the caller gets the object and with it the duty to delete it. On failure it is
    // deleted here, so a caller may pass a fresh object and return the answer unchecked.
    if (control->SubclassDlgItem(static_cast<UINT>(id), form))
        return control;
    delete control;
    return nullptr;
}

} // namespace

CQvFormData::CQvFormData(BOOL gridOption)
    : m_dwFlags(QV_FORM_BIND_PENDING | (gridOption ? QV_FORM_GRID_OPTION : 0))
{
    m_grids.InitHashTable(10);
}

CQvFormData::~CQvFormData()
{
    // A form that released its controls earlier, as CQvFormView does in OnDestroy, comes through
    // here a second time. Both collections are then empty and binding is pending, so nothing is
    // destroyed twice and no status text is sent.
    ReleaseControls();
}

QvControlKind CQvFormData::KindOf(CWnd* child)
{
    // A missing object and an object without a window both count as Unknown, so callers may pass
    // what CWnd::FromHandle gave them without testing it.
    if (!child || !child->GetSafeHwnd())
        return QvControlKind::Unknown;
    char name[kClassNameBuffer] = {};
    ::GetClassName(child->m_hWnd, name, kClassNameBuffer);
    const CString className(name);
    // The style is needed for statics, buttons and combo boxes only, where one window class covers
    // several kinds; the other classes are decided by name alone.
    const DWORD style = child->GetStyle();
    if (className.CompareNoCase("Static") == 0)
        return StaticKind(style);
    if (className.CompareNoCase("Button") == 0)
        return ButtonKind(style);
    if (className.CompareNoCase("Edit") == 0)
        return QvControlKind::Edit;
    if (className.CompareNoCase("ComboBox") == 0)
        return ComboKind(style);
    if (className.CompareNoCase("ComboLBox") == 0)
        return QvControlKind::DropList;
    if (className.CompareNoCase("ListBox") == 0)
        return QvControlKind::ListBox;
    if (className.CompareNoCase("SPR32X30_SpreadSheet") == 0)
        return QvControlKind::Grid;
    if (className.CompareNoCase("msctls_updown32") == 0)
        return QvControlKind::UpDown;
    if (className.CompareNoCase("SysTreeView32") == 0)
        return QvControlKind::Tree;
    return QvControlKind::Unknown;
}

// The answer is TRUE even when nothing was done, because the form is already bound or none was
// given, so it does not tell whether this call bound the controls.
BOOL CQvFormData::BindControls(CWnd* form)
{
    if (!HasFlag(QV_FORM_BIND_PENDING) || !form)
        return TRUE;
    // The form window is set before the first child is asked for, because CreateControlObject and
    // AttachGrid attach to it while the loop runs.
    m_pFormWnd = form;
    // An earlier ReleaseControls leaves this TRUE, which would make SendCommitQuery answer 1
    // without asking any control after a second binding.
    m_bClosing = FALSE;
    const bool isDialog = form->IsKindOf(RUNTIME_CLASS(CDialog));
    // The children as they stand now: wrapping them changes nothing of the
    // order, but a control may make windows of its own.
    std::vector<HWND> children;
    for (CWnd* child = form->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        children.push_back(child->m_hWnd);
    for (HWND hWnd : children) {
        // Wrapping an earlier child may have destroyed this window or moved it to another parent,
        // so the handle is checked again just before use.
        if (!IsWindow(hWnd) || ::GetParent(hWnd) != form->m_hWnd)
            continue;
        const int id = ::GetDlgCtrlID(hWnd);
        if (id < 1)
            continue;
        // The form is asked by message, so its class can supply objects of its own. The answer is
        // a pointer carried in the LRESULT; 0 means that the child stays unwrapped and is not
        // recorded.
        auto* object = reinterpret_cast<CObject*>(
            form->SendMessage(WM_QV_SUBCLASSCONTROL, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(hWnd)));
        if (!object)
            continue;
        // Grids are kept apart from the other controls because their lifetime differs:
        // ReleaseControls deletes the objects of the list itself, but leaves a grid to go with its
        // window.
        if (KindOf(CWnd::FromHandle(hWnd)) == QvControlKind::Grid)
            m_grids.SetAt(static_cast<WORD>(id), object);
        else
            m_controls.AddTail(object);
    }
    // Only wrapped children are counted. Text statics get no object, so a view with one grid and a
    // caption still qualifies, while one with a grid and a push button does not.
    if (!isDialog && m_grids.GetCount() == 1 && m_controls.IsEmpty()) {
        // A view with one grid and nothing else: the grid fills the view.
        SetFlag(QV_FORM_ONE_GRID, TRUE);
        WORD gridId = 0;
        CObject* grid = nullptr;
        POSITION pos = m_grids.GetStartPosition();
        m_grids.GetNextAssoc(pos, gridId, grid);
        if (auto* host = dynamic_cast<CSpreadControl*>(grid)) {
            host->SetExactResize(TRUE);
            host->SetLongProperty(SSP_AUTOSIZE, 3);
        }
    }
    SetFlag(QV_FORM_BIND_PENDING, FALSE);
    return TRUE;
}

CObject* CQvFormData::CreateControlObject(CWnd* child, int id)
{
    // Before BindControls has set the form window, the child's own parent stands in for it.
    CWnd* form = m_pFormWnd ? m_pFormWnd : (child ? child->GetParent() : nullptr);
    switch (KindOf(child)) {
    case QvControlKind::PushButton:
        return Attached(new CPushButton, id, form);
    case QvControlKind::OwnerDrawnButton:
        return Attached(new CQvBitmapButton, id, form);
    case QvControlKind::CheckBox:
        return Attached(new CCheckBox, id, form);
    case QvControlKind::RadioButton: {
        auto* radio = new CRadioButton;
        // The group is looked up from the child as it stands, before the object is attached to it.
        radio->FindGroup(child);
        return Attached(radio, id, form);
    }
    case QvControlKind::Edit: {
        auto* edit = new CQvEdit;
        // Edits do not go through Attached because their subclassing call also takes the input
        // type and the character filter; the failure rule is the same.
        if (edit->SubclassWithType(static_cast<UINT>(id), form, QV_EDIT_TEXT, QV_CHARS_ALL))
            return edit;
        delete edit;
        return nullptr;
    }
    case QvControlKind::SimpleCombo:
        return Attached(new CSimpleComboBox(QV_EDIT_TEXT, QV_CHARS_ALL), id, form);
    case QvControlKind::DropDownCombo:
        return Attached(new CDropComboBox(QV_EDIT_TEXT, QV_CHARS_ALL), id, form);
    case QvControlKind::DropDownListCombo:
        return Attached(new CListComboBox, id, form);
    case QvControlKind::ListBox:
        return Attached(new CQvListBox, id, form);
    case QvControlKind::UpDown:
        return Attached(new CSpinButton(kFormSpinOptions), id, form);
    case QvControlKind::Grid:
        return AttachGrid(new CSpreadControl, id, form);
    case QvControlKind::TextStatic: {
        // A static whose id names a text shows that text.
        CString text;
        // The text is replaced only when a string of that id can be loaded; otherwise the static
        // keeps the text of the template.
        if (id != -1 && AfxLoadString(static_cast<UINT>(id), text))
            child->SetWindowText(text);
        return nullptr;
    }
    default:
        // Trees get their objects from the classes that host them; the
        // rest is left as it is.
        return nullptr;
    }
}

CObject* CQvFormData::AttachGrid(CSpreadControl* grid, int id, CWnd* form)
{
    if (!form)
        form = m_pFormWnd;
    // The grid belongs to this method from the call on: each failure deletes it, so the caller
    // must not touch its pointer after a null answer. Deleting a null grid does nothing.
    if (!grid || !form || !grid->SubclassControl(static_cast<UINT>(id), form)) {
        delete grid;
        return nullptr;
    }
    // The columns are set up only once the object has its window.
    grid->InitColumns(HasFlag(QV_FORM_GRID_OPTION));
    return grid;
}

void CQvFormData::ReleaseControls()
{
    // Taken now because the flag is set again at the end; it tells a real release from a repeated
    // one.
    const bool wasBound = !HasFlag(QV_FORM_BIND_PENDING);
    // Set before the first window goes, since destroying a focused control moves the focus and can
    // start a commit query. It stays set until the next BindControls.
    m_bClosing = TRUE;
    while (!m_controls.IsEmpty()) {
        // The control leaves the list before its window is destroyed, so a broadcast sent
        // meanwhile cannot reach an object that is half gone.
        auto* control = static_cast<CWnd*>(m_controls.RemoveHead());
        if (control->GetSafeHwnd())
            control->DestroyWindow();
        delete control;
    }
    // A grid deletes itself with its window.
    WORD id = 0;
    CObject* grid = nullptr;
    // The pointers are copied and the map is emptied before a window is destroyed, because the map
    // would otherwise still hold grids that have deleted themselves. After DestroyWindow the
    // pointer must not be used.
    std::vector<CWnd*> grids;
    for (POSITION pos = m_grids.GetStartPosition(); pos;) {
        m_grids.GetNextAssoc(pos, id, grid);
        grids.push_back(static_cast<CWnd*>(grid));
    }
    m_grids.RemoveAll();
    for (CWnd* window : grids) {
        if (window->GetSafeHwnd())
            window->DestroyWindow();
    }
    // Puts the idle text back in the status line, where a released control may have left its own;
    // skipped when nothing was bound or the program does not have the flag for status texts.
    if (wasBound) {
        const CQvWinApp* app = QvGetApp();
        if (app && (app->GetProgramFlags() & QV_APP_STATUS_TEXTS))
            const_cast<CQvWinApp*>(app)->ShowStatusMessage(AFX_IDS_IDLEMESSAGE, 0, false);
    }
    SetFlag(QV_FORM_BIND_PENDING, TRUE);
}

CWnd* CQvFormData::FindControlById(int id) const
{
    for (POSITION pos = m_controls.GetHeadPosition(); pos;) {
        auto* control = static_cast<CWnd*>(m_controls.GetNext(pos));
        // The parent is compared as well as the id, so a control that was moved into another
        // window is passed over. Grids are not in this list; FindEventTarget looks them up.
        if (control->GetSafeHwnd() && control->GetDlgCtrlID() == id && control->GetParent() == m_pFormWnd)
            return control;
    }
    return nullptr;
}

CObject* CQvFormData::FindEventTarget(int id) const
{
    CObject* grid = nullptr;
    return m_grids.Lookup(static_cast<WORD>(id), grid) ? grid : nullptr;
}

void CQvFormData::BindSpreadInfo(int id, CQvSpreadInfo* layout, int column)
{
    if (!m_pFormWnd || !layout)
        return;
    // The layout must have its window before the control hears WM_QV_BIND, and a window set
    // earlier is kept.
    if (!layout->GetWindow())
        layout->SetWindow(CQvLayoutWindow::OfWindow(m_pFormWnd));
    if (CWnd* control = m_pFormWnd->GetDlgItem(id))
        control->SendMessage(WM_QV_BIND, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(layout));
}

LRESULT CQvFormData::SendCommitQuery(CWnd* control)
{
    // While the form closes (its controls lose the focus as they go) no
    // typed text is taken: what OK takes it took already, and what Cancel
    // leaves must not be stored, nor be complained about.
    if (HasFlag(QV_FORM_COMMITTING) || m_bClosing)
        return 1;
    if (!control || !control->GetSafeHwnd())
        return 0;
    SetFlag(QV_FORM_COMMITTING, TRUE);
    // The flag is cleared on leaving the method, whichever way that happens; left set, it would
    // make each later query answer 1 unasked.
    const ScopeExit committed([this] { SetFlag(QV_FORM_COMMITTING, FALSE); });
    // The control learns through wParam whether stores are held back: 1 when they are, 0 when not.
    return control->SendMessage(WM_QV_COMMITQUERY, HasFlag(QV_FORM_STORE_SUSPENDED) ? 1 : 0, 0);
}

void CQvFormData::BroadcastReset()
{
    SendToControls(WM_QV_REBIND, 0, 0);
}

void CQvFormData::BroadcastUpdate()
{
    SendToControls(WM_QV_RELOAD, 0, 0);
}

BOOL CQvFormData::ValidateControls(BOOL suspendNotices)
{
    // The old state is put back afterwards rather than cleared, so a call made while notices were
    // already suspended does not release them early.
    const bool wasSuspended = HasFlag(QV_FORM_NOTIFY_SUSPENDED);
    SetFlag(QV_FORM_NOTIFY_SUSPENDED, suspendNotices);
    const ScopeExit restore([this, wasSuspended] { SetFlag(QV_FORM_NOTIFY_SUSPENDED, wasSuspended); });
    // A control that stored must answer 0. The sum of the answers 0, 0 and 1 is 1, which gives
    // FALSE; the controls after a refusing one are still asked.
    return SendToControls(WM_QV_STORE, 0, 0) == 0 ? TRUE : FALSE;
}

BOOL CQvFormData::AnswerControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    switch (message) {
    case WM_QV_REBIND: BroadcastReset(); break;
    case WM_QV_RELOAD: BroadcastUpdate(); break;
    case WM_QV_COMMITQUERY: result = SendCommitQuery(reinterpret_cast<CWnd*>(lParam)); break;
    case WM_QV_ISCOMMITTING: result = HasFlag(QV_FORM_COMMITTING) ? 1 : 0; break;
    case WM_QV_ISSTORESUSPENDED: result = HasFlag(QV_FORM_STORE_SUSPENDED) ? 1 : 0; break;
    case WM_QV_ISNOTIFYSUSPENDED: result = HasFlag(QV_FORM_NOTIFY_SUSPENDED) ? 1 : 0; break;
    case WM_QV_ISMODIFIED: result = HasFlag(QV_FORM_MODIFIED) ? 1 : 0; break;
    case WM_QV_SETMODIFIED: SetFlag(QV_FORM_MODIFIED, wParam != 0); break;
    // For a message not known here pResult stays untouched, so the caller can try AnswerFormNotice
    // next with the same pointer.
    default: return FALSE;
    }
    if (pResult)
        *pResult = result;
    return TRUE;
}

BOOL CQvFormData::AnswerFormNotice(UINT message, WPARAM wParam, LPARAM, LRESULT* pResult)
{
    LRESULT result = 0;
    switch (message) {
    case WM_QV_CALCSTATECHANGED: BroadcastNotify(static_cast<int>(wParam)); break;
    case WM_QV_REGISTERCALCMASK: AddCalcMask(static_cast<DWORD>(wParam)); break;
    case WM_QV_REPLACESOURCE:
    case WM_QV_SOURCEDISCONNECTED: break;
    case WM_QV_BEEP:
        MessageBeep(0xFFFFFFFF);
        result = 1;
        break;
    default: return FALSE;
    }
    if (pResult)
        *pResult = result;
    return TRUE;
}

void CQvFormData::BroadcastNotify(int calcState)
{
    // The masks start at 0 and are only ever added to, through WM_QV_REGISTERCALCMASK. Until one
    // is registered the state is not broadcast, which spares the round over the controls.
    if (m_dwCalcMasks)
        SendToControls(WM_QV_CALCSTATECHANGED, static_cast<WPARAM>(calcState), 0);
}

LRESULT CQvFormData::SendToControls(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The windows as they stand now: a control's answer may move the focus
    // or show a message box, but it removes no control.
    std::vector<HWND> windows;
    for (POSITION pos = m_controls.GetHeadPosition(); pos;)
        windows.push_back(static_cast<CWnd*>(m_controls.GetNext(pos))->GetSafeHwnd());
    WORD id = 0;
    CObject* grid = nullptr;
    for (POSITION pos = m_grids.GetStartPosition(); pos;) {
        m_grids.GetNextAssoc(pos, id, grid);
        windows.push_back(static_cast<CWnd*>(grid)->GetSafeHwnd());
    }
    LRESULT sum = 0;
    for (HWND hWnd : windows) {
        // A window may have gone since the list was taken, and an object without a window gave a
        // null handle; IsWindow drops both.
        if (IsWindow(hWnd))
            sum += ::SendMessage(hWnd, message, wParam, lParam);
    }
    return sum;
}

LRESULT CQvFormData::RouteToFocusControl(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return 0;
    const int id = focus->GetDlgCtrlID();
    // An id that is no direct child of the form can belong to a window inside a grid, such as a
    // cell editor. Each grid that holds the id is tried first, and the first answer other than 0
    // ends the search.
    if (m_pFormWnd && !m_pFormWnd->GetDlgItem(id)) {
        WORD gridId = 0;
        CObject* grid = nullptr;
        for (POSITION pos = m_grids.GetStartPosition(); pos;) {
            m_grids.GetNextAssoc(pos, gridId, grid);
            auto* window = static_cast<CWnd*>(grid);
            if (window->GetSafeHwnd() && window->GetDescendantWindow(id)) {
                if (const LRESULT answer = window->SendMessage(message, wParam, lParam))
                    return answer;
            }
        }
    }
    // Reached for a direct child of the form, and also when no grid took the message: the focused
    // window then answers for itself.
    return focus->SendMessage(message, wParam, lParam);
}
