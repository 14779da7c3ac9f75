/*
 * Runs a form view whose controls are wrapped, fed and released by a CQvFormData member.
 * OnInitialUpdate binds them, which comes back to OnSubclassControl for each child with an id, and
 * OnDestroy releases them while the view's window still exists. Messages go through the message
 * maps first and then to the form data. Edit commands are routed to the focused control, change
 * and update notices are broadcast, and OnSize either fits the form to the pane or scrolls it
 * before telling the controls their new room.
 */
#include "framework/ui/CQvFormView.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvDialog.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/HelpFile.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/window/WinMessages.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CQvFormView, CFormView)

BEGIN_MESSAGE_MAP(CQvFormView, CFormView)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_COMMAND_EX(ID_EDIT_UNDO, OnUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateUndo)
    ON_COMMAND_EX(ID_EDIT_REDO, OnRedo)
    ON_COMMAND_RANGE(ID_EDIT_CUT, ID_EDIT_CUT, OnEditCommand)
    ON_COMMAND_RANGE(ID_EDIT_COPY, ID_EDIT_COPY, OnEditCommand)
    ON_COMMAND_RANGE(ID_EDIT_PASTE, ID_EDIT_PASTE, OnEditCommand)
    ON_COMMAND_RANGE(ID_QV_DELETE_LINE, ID_QV_EDIT_LIMITS, OnEditCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QV_DELETE_LINE, ID_QV_EDIT_LIMITS, OnUpdateEditCommand)
    ON_MESSAGE(WM_QV_SUBCLASSCONTROL, OnSubclassControl)
    ON_MESSAGE(WM_QV_CONTROLFOCUS, OnControlFocus)
    ON_MESSAGE(WM_QV_COLORSCHANGED, OnColorsChanged)
    ON_MESSAGE(WM_QV_BEGINCHANGE, OnBeginChange)
    ON_MESSAGE(WM_QV_ENDCHANGE, OnEndChange)
    ON_MESSAGE(WM_QV_SUSPENDUPDATES, OnSuspendUpdates)
    ON_MESSAGE(WM_QV_RESUMEUPDATES, OnResumeUpdates)
    ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
END_MESSAGE_MAP()

BOOL CQvFormView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The message maps first: a form of its own may answer these itself.
    if (CFormView::OnWndMsg(message, wParam, lParam, pResult))
        return TRUE;
    // The notices are tried only when the first call did not know the message, so at most one of
    // the two writes the result.
    return m_formData.AnswerControlMessage(message, wParam, lParam, pResult) ||
           m_formData.AnswerFormNotice(message, wParam, lParam, pResult);
}

LRESULT CQvFormView::FormAnswer(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!m_formData.AnswerControlMessage(message, wParam, lParam, &result))
        m_formData.AnswerFormNotice(message, wParam, lParam, &result);
    return result;
}

namespace {

// The edit part of a combo box.
constexpr int kComboEditId = 1001;

// The update query of each routed edit command.
UINT QueryOf(UINT command)
{
    // A command in the mapped range without a case gives 0, which is WM_NULL. Windows ignore that
    // message, so OnUpdateEditCommand leaves such a command disabled.
    switch (command) {
    case ID_EDIT_CUT: return WM_QV_CANCUT;
    case ID_EDIT_COPY: return WM_QV_CANCOPY;
    case ID_EDIT_PASTE: return WM_QV_CANPASTE;
    case ID_QV_DELETE_LINE: return WM_QV_CANDELETELINE;
    case ID_QV_INSERT_LINE: return WM_QV_CANINSERTLINE;
    case ID_QV_EDIT_LIMITS: return WM_QV_CANEDITLIMITS;
    default: return 0;
    }
}

} // namespace

CQvFormView::CQvFormView(UINT nIDTemplate, BOOL gridOption) : CFormView(nIDTemplate), m_formData(gridOption) {}

CQvFormView::~CQvFormView()
{
    delete m_pDrawingInfo;
}

void CQvFormView::SetDrawingInfo(CTegneInfo* info)
{
    // Setting the description already held must do nothing, since the delete below would destroy
    // the very object that is kept. Passing null just drops the old one.
    if (info == m_pDrawingInfo)
        return;
    delete m_pDrawingInfo;
    m_pDrawingInfo = info;
}

// The leading :: in the call picks the free function; without it the method would call itself
// without end.
void CQvFormView::ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId)
{
    ::ShowDrawingInfo(info, templateId, titleId, focusedId, helpId);
}

int CQvFormView::SetChangeView(CQvDataSource*)
{
    return 1;
}

void CQvFormView::FocusIfChild()
{
    CWnd* focus = CWnd::GetFocus();
    // The focus moves only if a window inside this view has it; a focus in another pane or in the
    // view itself is left alone.
    if (focus && focus != this && IsChild(focus))
        SetFocus();
}

int CQvFormView::OnBoundListChanged(CQvRecordList*, CSpreadControl*)
{
    return 0;
}

CSpreadControl* CQvFormView::CreateGridObject(int)
{
    return nullptr;
}

int CQvFormView::FocusedControlId(int otherwise) const
{
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return otherwise;
    // The owner is preferred to the parent, so a window that reports to the view without being its
    // direct child still counts as held by it.
    CWnd* owner = focus->GetOwner() ? focus->GetOwner() : focus->GetParent();
    if (owner != this) {
        // The edit of a combo box reports the combo box.
        CWnd* parent = focus->GetParent();
        // The focus sits in the inner edit, whose id is the same in each such combo box. With a
        // combo box 205 on the view, the edit's 1001 is answered as 205.
        if (focus->GetDlgCtrlID() == kComboEditId && parent && parent->GetParent() == this)
            return parent->GetDlgCtrlID();
        return otherwise;
    }
    return focus->GetDlgCtrlID();
}

void CQvFormView::OnInitialUpdate()
{
    // Binding precedes the base class, so that the initial update already finds the wrapped
    // controls. A repeated call does not bind again.
    m_formData.BindControls(this);
    CFormView::OnInitialUpdate();
    EnableToolTips(TRUE);
    if (m_pDrawingInfo) {
        // No control has reported a help id yet, so -1 is passed for it; OnControlFocus sends the
        // real one later. A document that is no CVrkDocument is handed on as null.
        ShowDrawingInfo(m_pDrawingInfo, m_nIDTemplate, m_nDrawingTitleId, FocusedControlId(0), -1);
        m_pDrawingInfo->SetDocument(dynamic_cast<CVrkDocument*>(GetDocument()));
    }
}

void CQvFormView::OnUpdate(CView*, LPARAM lHint, CObject* pHint)
{
    switch (lHint) {
    case WM_QV_RELOAD:
        // Only the id of the hinted control is used: the reload goes to this view's own child of
        // that id, so the hint may name a control of another view.
        if (auto* control = dynamic_cast<CWnd*>(pHint)) {
            const int id = control->GetDlgCtrlID();
            if (id != 0)
                SendDlgItemMessage(id, WM_QV_RELOAD, 0, 0);
        }
        break;
    case WM_QV_SETMODIFIED:
    case WM_QV_DATAREPLACED:
    case WM_QV_VIEWHINT:
    case WM_QV_UNDONE:
    case WM_QV_TREEEDITED:
        // These hint numbers are themselves message numbers, so the hint is sent to the view
        // unchanged, with 1 in wParam and the object in lParam. For WM_QV_SETMODIFIED the 1 sets
        // the form's modified flag.
        SendMessage(static_cast<UINT>(lHint), 1, reinterpret_cast<LPARAM>(pHint));
        break;
    default: break;
    }
}

// Edit commands.

BOOL CQvFormView::OnUndo(UINT)
{
    // In a handler mapped with ON_COMMAND_EX, FALSE lets the command travel on, so an undo the
    // control did not take can reach the document.
    return m_formData.RouteToFocusControl(WM_QV_UNDOINPUT, 0, 0) != 0;
}

BOOL CQvFormView::OnRedo(UINT)
{
    return m_formData.RouteToFocusControl(WM_QV_REDOINPUT, 0, 0) != 0;
}

void CQvFormView::OnUpdateUndo(CCmdUI* pCmdUI)
{
    // The item is enabled here only when the control can undo; otherwise the next target decides,
    // matching the way OnUndo passes the command on.
    if (m_formData.RouteToFocusControl(WM_QV_CANUNDO, 0, 0))
        pCmdUI->Enable(TRUE);
    else
        pCmdUI->ContinueRouting();
}

void CQvFormView::OnEditCommand(UINT nID)
{
    // The control receives the command as a plain WM_COMMAND with the id in wParam. Its answer is
    // dropped, so unlike Undo the command goes no further.
    m_formData.RouteToFocusControl(WM_COMMAND, nID, 0);
}

void CQvFormView::OnUpdateEditCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_formData.RouteToFocusControl(QueryOf(pCmdUI->m_nID), 0, 0) != 0);
}

// Window messages.

void CQvFormView::OnDestroy()
{
    // This comes before the base class so that the controls go first, with the closing mark set,
    // and no commit query reaches them as they lose the focus.
    m_formData.ReleaseControls();
    CFormView::OnDestroy();
}

void CQvFormView::OnSize(UINT nType, int cx, int cy)
{
    const bool width = m_formData.HasFlag(QV_FORM_STRETCH_WIDTH);
    const bool height = m_formData.HasFlag(QV_FORM_STRETCH_HEIGHT);
    const bool oneGrid = m_formData.HasFlag(QV_FORM_ONE_GRID);
    if (oneGrid || width || height) {
        CSize passed(cx, cy);
        // A pane too low for the stretched grids' rows scrolls the form, as
        // a form that keeps its size does, rather than squeeze them away.
        const int least = height && !oneGrid ? LeastStretchedHeight() : 0;
        // The form is fitted to the pane only when it stretches both ways and the pane is high
        // enough. A form stretching one way scrolls in the other, and a single grid never scrolls
        // the form.
        const bool scrolled = !oneGrid && (!width || !height || cy < least);
        CRect client;
        if (!scrolled) {
            // A pane shrunk to nothing reports 0, so each side is raised to at least 1 before it
            // becomes a scaling size.
            SetScaleToFitSize(CSize(std::max(cx, 1), std::max(cy, 1)));
            // Scroll bars a low pane showed are gone.
            GetClientRect(&client);
            if (!oneGrid && !client.IsRectEmpty())
                passed = client.Size();
        } else {
            const CSize total = GetTotalSize();
            // The scrolled form is as high as the pane or the least height, whichever is more;
            // without vertical stretching it keeps the template's height.
            const int reach = height ? std::max(cy, least) : total.cy;
            SetScrollSizes(MM_TEXT, CSize(width ? cx : total.cx, reach));
            // The vertical scroll bar narrows what the form stretches into.
            GetClientRect(&client);
            // Take a pane of 400 by 100 stretching both ways with a least height of 180. The first
            // scroll size is 400 by 180, and if the bar then leaves a client width of 383, the
            // second is 383 by 180. Without it the form would be wider than the client area and
            // need a horizontal bar too.
            const int across = width && cy < least && !client.IsRectEmpty() ? client.Width() : cx;
            if (across != cx)
                SetScrollSizes(MM_TEXT, CSize(across, reach));
            // A 0 marks a direction that does not stretch: a form stretching only in width passes
            // its width and 0.
            passed = CSize(width ? across : 0, height ? reach : 0);
        }
        // Minimizing is not passed on, so the controls keep their last size until the window is
        // shown again.
        if (nType == SIZE_RESTORED || nType == SIZE_MAXIMIZED)
            m_formData.SendToControls(WM_QV_PARENTSIZED, nType, MAKELPARAM(passed.cx, passed.cy));
    }
    CFormView::OnSize(nType, cx, cy);
}

int CQvFormView::LeastStretchedHeight() const
{
    // Child positions are measured from the visible top, so the scroll offset is added to get the
    // place on the form. A grid at 30 with the form scrolled by 50 and a least height of 100 needs
    // 30 + 50 + 100 = 180.
    const int scrolled = GetDeviceScrollPosition().y;
    int least = 0;
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetNextWindow()) {
        const auto* grid = DynamicDowncast<CSpreadControl>(child);
        // Children that are no grid objects are skipped, as are grids with exact resizing.
        if (!grid || grid->TestOption(QV_GRID_EXACT_RESIZE))
            continue;
        CRect place;
        grid->GetWindowRect(&place);
        ScreenToClient(&place);
        least = std::max(least, place.top + scrolled + grid->GetLeastHeight());
    }
    return least;
}

LRESULT CQvFormView::OnSubclassControl(WPARAM wParam, LPARAM lParam)
{
    CWnd* child = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
    const int id = static_cast<int>(wParam);
    if (CQvFormData::KindOf(child) == QvControlKind::Grid) {
        // A grid supplied by the view is final: if it cannot be attached, AttachGrid deletes it
        // and the child stays unwrapped. Only a null from CreateGridObject leads to the plain grid
        // below.
        if (CSpreadControl* grid = CreateGridObject(id))
            return reinterpret_cast<LRESULT>(m_formData.AttachGrid(grid, id));
    }
    return reinterpret_cast<LRESULT>(m_formData.CreateControlObject(child, id));
}

LRESULT CQvFormView::OnControlFocus(WPARAM wParam, LPARAM lParam)
{
    // Here wParam is the control's help id, and -1 stands for a focus that is not on this view.
    // The status message is shown with or without a description.
    if (m_pDrawingInfo)
        ShowDrawingInfo(m_pDrawingInfo, m_nIDTemplate, m_nDrawingTitleId, FocusedControlId(-1),
                        static_cast<int>(wParam));
    CQvDialog::ShowStatusMessage(wParam, lParam);
    return 0;
}

LRESULT CQvFormView::OnColorsChanged(WPARAM, LPARAM)
{
    Invalidate();
    // Paints at once instead of waiting for the next paint message, so the new colors show before
    // the sender goes on.
    UpdateWindow();
    return 1;
}

LRESULT CQvFormView::OnBeginChange(WPARAM wParam, LPARAM lParam)
{
    // The sum of the controls' answers is not used; the sender gets 0 whatever they say, and the
    // same holds for the three relays below.
    m_formData.SendToControls(WM_QV_BEGINCHANGE, wParam, lParam);
    return 0;
}

LRESULT CQvFormView::OnEndChange(WPARAM wParam, LPARAM lParam)
{
    m_formData.SendToControls(WM_QV_ENDCHANGE, wParam, lParam);
    return 0;
}

LRESULT CQvFormView::OnSuspendUpdates(WPARAM, LPARAM)
{
    // Unlike the change notices, the suspend and resume messages go out with both parameters 0,
    // whatever the sender passed.
    m_formData.SendToControls(WM_QV_SUSPENDUPDATES, 0, 0);
    return 0;
}

LRESULT CQvFormView::OnResumeUpdates(WPARAM, LPARAM)
{
    m_formData.SendToControls(WM_QV_RESUMEUPDATES, 0, 0);
    return 0;
}

LRESULT CQvFormView::OnHelpHitTest(WPARAM, LPARAM)
{
    return m_nHelpContextId;
}

LRESULT CQvFormView::OnCommandHelp(WPARAM, LPARAM)
{
    // A context of 0 means that the view has no help of its own, and the 0 answer tells the sender
    // that nothing was opened.
    if (m_nHelpContextId == 0)
        return 0;
    WinHelp(m_nHelpContextId, HELP_CONTEXT);
    return 1;
}

CQvRecord* GetViewDocumentRoot(CView* view)
{
    // The cast also gives null for a document of another class, so callers must be ready for null
    // even when the view has a document.
    auto* document = view ? dynamic_cast<CQvRecordDocument*>(view->GetDocument()) : nullptr;
    return document ? document->GetRootRecord() : nullptr;
}
