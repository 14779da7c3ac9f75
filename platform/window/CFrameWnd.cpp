/*
 * Runs a document window from creation to self-deletion and passes commands, keys, focus and
 * prompts between its view, its bars and the application. LoadFrame calls Create; the WM_CREATE
 * handler then has OnCreateClient and CreateView build the view, and InitialUpdateFrame later
 * makes it active and shows the window. The active view pointer is the state shared by the title,
 * command routing, focus and closing paths, and SetActiveView is what changes it. The frame must
 * be allocated with new, because it deletes itself once its window is gone.
 */
#include "platform/window/CFrameWnd.h"

#include "platform/app/CCmdUI.h"
#include "platform/app/CCreateContext.h"
#include "platform/app/CDocTemplate.h"
#include "platform/app/CDocument.h"
#include "platform/window/CMenu.h"
#include "platform/window/CView.h"
#include "platform/window/CControlBar.h"
#include "platform/window/ControlBarPeer.h"
#include "platform/base/AppProfile.h"
#include "platform/app/CWinApp.h"
#include "platform/window/DropFiles.h"
#include "platform/app/Resources.h"
#include "platform/base/StringTable.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

using namespace vkalo::peer;

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

// The bar commands use ON_COMMAND_EX because one handler serves both ids: it needs the id, and its
// return value can decline the command.
BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
    ON_COMMAND(ID_HELP_INDEX, OnHelpIndex)
    ON_COMMAND(ID_HELP_FINDER, OnHelpFinder)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    // A menu is loaded only for an integer resource id; with a null or a string name this stays
    // null and the window gets no menu.
    HMENU menu = nullptr;
    if (lpszMenuName && IS_INTRESOURCE(lpszMenuName))
        menu = ::LoadMenu(nullptr, static_cast<UINT>(reinterpret_cast<std::uintptr_t>(lpszMenuName)));
    // Set before CreateEx, since WM_CREATE is handled inside that call and code run from there may
    // already ask for the title.
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  CreateExtent(rect.left, rect.right), CreateExtent(rect.top, rect.bottom),
                  pParentWnd ? pParentWnd->m_hWnd : nullptr, menu, pContext)) {
        // No window took the menu over, so it is freed here. The frame may already have deleted
        // itself by now, so only the local variable is used.
        if (menu)
            ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString title = LoadStringLine(nIDResource, 0);
    m_strTitle = title;
    // Loaded before the window exists. A table that is already set is kept, so a derived class can
    // supply its own first.
    LoadAccelTable(nIDResource);
    // The same id goes in as the menu name, in the integer form that Create accepts. On failure
    // nothing more of the object is touched, since it may be gone.
    if (!Create(nullptr, title, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCE(nIDResource), 0, pContext))
        return FALSE;
    // The icon of the same id; a program's main window gives it to the
    // program's every window.
    vkalo::peer::PeerSetIcon(m_hWnd, nIDResource, !(GetStyle() & WS_CHILD));
    // Remembers the menu the window was created with: OnUpdateFrameMenu(nullptr) goes back to it
    // and OnDestroy puts it back before the window goes.
    m_hMenuDefault = IsLiveWindow(m_hWnd) ? m_hWnd->menu : nullptr;
    // Without a context the views get their initial update here. With one it is left to
    // InitialUpdateFrame, so that they are not initialised twice.
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // An empty class name is treated like a null one, so both get the frame's default class.
    if (!cs.lpszClass || !*cs.lpszClass)
        cs.lpszClass = "AfxFrameOrView";
    return TRUE;
}

void CFrameWnd::PostNcDestroy()
{
    // The flag is written before the delete because the pointer to it is itself a member. The
    // watched bool must outlive the frame.
    if (m_pDeleted)
        *m_pDeleted = true;
    delete this;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from WM_CREATE makes the window creation fail, which Create then reports as
    // FALSE.
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // These are the creation parameters Create passed on as pContext. The cast is unchecked, so a
    // caller must hand over a CCreateContext or null.
    CCreateContext* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (!OnCreateClient(lpCreateStruct, context))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A missing context or view class is no error: the frame is then created without a view. Only
    // a view that was asked for and could not be made stops the creation.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass)
        return nullptr;
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    CWnd* view = DynamicDowncast<CWnd>(object);
    if (!view) {
        // The class made something that is not a window. Nothing else owns that object yet, so it
        // is deleted here; a null object passes through harmlessly.
        delete object;
        return nullptr;
    }
    // A view that fails to be created deletes itself.
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    return view;
}

void CFrameWnd::OnDestroy()
{
    // The frame's own menu goes with its window: it is put back in place of
    // a document's menu, which stays its template's.
    if (m_hMenuDefault && IsLiveWindow(m_hWnd) && m_hWnd->menu != m_hMenuDefault)
        m_hWnd->menu = m_hMenuDefault;
    CWnd::OnDestroy();
}

void CFrameWnd::OnClose()
{
    // The questions come first and the destruction last: a refusal from CanCloseFrame returns
    // before anything has been closed.
    CDocument* document = GetActiveDocument();
    if (document && !document->CanCloseFrame(this))
        return;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // With no active document CanCloseFrame has asked nothing, so the application is asked
        // about its modified documents instead.
        if (!document && !app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        if (!IsWindow(m_hWnd))
            return;
    }
    // The last frame of a document closes the document (which destroys the frame).
    if (document && document->m_bAutoDelete) {
        // A document shown in two frames survives the closing of one: the loop finds a view
        // outside this frame, the document is told through PreCloseFrame, and only this window is
        // destroyed. If all its views are in this frame, or it has none, the flag stays false and
        // the document itself closes.
        bool otherFrame = false;
        for (POSITION pos = document->GetFirstViewPosition(); pos;) {
            CView* view = document->GetNextView(pos);
            if (!view->IsInFrame(this)) {
                otherFrame = true;
                break;
            }
        }
        if (!otherFrame) {
            // This destroys the frame too, so the method returns at once without touching a member
            // or calling DestroyWindow.
            document->OnCloseDocument();
            return;
        }
        document->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised window has no client area to arrange; the layout is redone when it is restored.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // A frame of child frames hands the focus to its active child frame,
    // which hands it to its active view.
    CFrameWnd* activeFrame = GetActiveFrame();
    // The base GetActiveFrame answers the frame itself, so without the comparison with this the
    // frame would keep giving the focus to itself.
    if (activeFrame && activeFrame != this && IsWindow(activeFrame->m_hWnd))
        activeFrame->SetFocus();
    else if (m_pViewActive && IsWindow(m_pViewActive->m_hWnd))
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* old = m_pViewActive;
    if (pViewNew == old)
        return;
    // Cleared before the old view is told, so that a SetActiveView call made from its handler can
    // be noticed below. That choice then stands and pViewNew is dropped.
    m_pViewActive = nullptr;
    if (old)
        old->OnActivateView(FALSE, pViewNew, old);
    if (m_pViewActive)
        return; // the old view chose another one
    m_pViewActive = pViewNew;
    // bNotify holds back only the notice to the new view; the old one has been told in either
    // case. InitialUpdateFrame uses this to delay the notice until the window is visible.
    if (pViewNew && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // -1 leaves the choice to the window's state: hidden becomes shown, minimised becomes
    // restored. If it is already visible and not minimised the value stays -1, and the window is
    // neither shown again nor raised.
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1) {
        ShowWindow(nCmdShow);
        BringWindowToTop();
    }
}

namespace {

CView* FindFirstPaneView(CWnd* frame)
{
    // The view in the frame's first pane, looked for below splitters too.
    HWND pane = ::GetDlgItem(frame->m_hWnd, static_cast<int>(AFX_IDW_PANE_FIRST));
    // A splitter gives its first pane the same id as a frame does, so each turn goes one level
    // down until a view is found or a pane has no such child.
    while (pane) {
        CWnd* wnd = CWnd::FromHandle(pane);
        if (CView* view = DynamicDowncast<CView>(wnd))
            return view;
        // A frame nested in the pane manages its own active view, so the search stops there rather
        // than take a view from it.
        if (wnd->IsFrameWnd())
            return nullptr;
        pane = ::GetDlgItem(pane, static_cast<int>(AFX_IDW_PANE_FIRST));
    }
    return nullptr;
}

} // namespace

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* view = nullptr;
    // The local view is set only when this call chooses it. If the frame already had an active
    // view it stays null and the activation notices below are skipped.
    if (!GetActiveView()) {
        view = FindFirstPaneView(this);
        if (view)
            SetActiveView(view, FALSE);
    }
    if (bMakeVisible) {
        // The views are filled before the window is shown, so that the first painting already has
        // their content.
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        if (view)
            view->OnActivateFrame(WA_INACTIVE, this);
        int nCmdShow = -1;
        CWinApp* app = AfxGetApp();
        // The show command the program was started with applies to the main window once. It is
        // then set to -1, so that a later call leaves the choice to ActivateFrame.
        if (app && app->m_pMainWnd == this) {
            nCmdShow = app->m_nCmdShow;
            app->m_nCmdShow = -1;
        }
        ActivateFrame(nCmdShow);
        if (view)
            view->OnActivateView(TRUE, view, view);
    }
    // The document numbers its frames before the title is built, because the title prints
    // m_nWindow.
    if (pDoc)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Without this style the caption stays as it was given at creation, whatever document is
    // active.
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* document = GetActiveDocument();
    if (bAddToTitle && document)
        UpdateFrameTitleForDocument(document->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString text;
    // With the title "Editor", the document "a.txt" and m_nWindow 2, the prefix style gives
    // "a.txt:2 - Editor" and the other order gives "Editor - a.txt:2". A number of 0 or -1 adds
    // nothing, and a null document name leaves just "Editor".
    if (GetStyle() & FWS_PREFIXTITLE) {
        if (lpszDocName) {
            text = lpszDocName;
            if (m_nWindow > 0) {
                CString number;
                number.Format(":%d", m_nWindow);
                text += number;
            }
            text += " - ";
        }
        text += m_strTitle;
    } else {
        text = m_strTitle;
        if (lpszDocName) {
            text += " - ";
            text += lpszDocName;
            if (m_nWindow > 0) {
                CString number;
                number.Format(":%d", m_nWindow);
                text += number;
            }
        }
    }
    CString current;
    GetWindowText(current);
    // Title updates may come often with no change; the comparison spares the window a needless
    // caption change.
    if (current != text)
        SetWindowText(text);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    if (!hMenuAlt)
        hMenuAlt = m_hMenuDefault;
    // This runs at idle time as well, so the bar is redrawn only when the handle differs. The
    // replaced menu is not destroyed: it is either the frame's default or belongs to a document
    // template.
    if (IsLiveWindow(m_hWnd) && m_hWnd->menu != hMenuAlt) {
        m_hWnd->menu = hMenuAlt;
        DrawMenuBar();
    }
}

HACCEL CFrameWnd::GetDefaultAccelerator()
{
    return m_hAccelTable;
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource)
{
    // The first table wins: a later call with another id loads nothing and still answers TRUE.
    if (!m_hAccelTable)
        m_hAccelTable = ::LoadAccelerators(nullptr, nIDResource);
    return m_hAccelTable != nullptr;
}

BOOL TranslateAccelerator(HWND hWnd, HACCEL hAccTable, MSG* lpMsg)
{
    if (!hAccTable || !lpMsg || (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN))
        return FALSE;
    // The modifiers come from the key state, not from the message: for Ctrl+S, wParam holds the S
    // key and FCONTROL is added here.
    BYTE modifiers = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        modifiers |= FSHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        modifiers |= FCONTROL;
    if (GetKeyState(VK_MENU) < 0)
        modifiers |= FALT;
    // A command of 0 means no match. On a match the 1 in the high word marks the command as coming
    // from an accelerator, and TRUE is returned whether or not a handler acts on it, so the key
    // goes no further.
    const WORD command = FindAccelerator(hAccTable, static_cast<UINT>(lpMsg->wParam), modifiers);
    if (!command)
        return FALSE;
    ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return TRUE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Keys held with Alt arrive as WM_SYSKEYDOWN, so both messages are looked up.
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) {
        if (CFrameWnd* mdiFrame = GetMDIFrameOfChild()) {
            // A child's keys are commands of the main frame, which routes
            // them to the active child.
            return TranslateAccelerator(mdiFrame->m_hWnd, GetDefaultAccelerator(), pMsg);
        }
        return TranslateAccelerator(m_hWnd, GetDefaultAccelerator(), pMsg);
    }
    return FALSE;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view (and through it its document) first.
    CView* view = GetActiveView();
    // The first target that answers TRUE ends the routing, so a view or document can override a
    // command the frame also handles. Update handlers travel the same way, which keeps an item's
    // state and its action with the same target.
    if (view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // A child frame leaves the application to its main frame, which asks
    // it after itself.
    if (GetMDIFrameOfChild())
        return FALSE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::UpdatePopupMenu(CMenu* pPopupMenu)
{
    if (!pPopupMenu)
        return;
    // One state object serves the whole popup, so the id and the submenu have to be set anew for
    // each item; a submenu left over would make a plain item look like a popup.
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0)
            continue; // a separator
        if (state.m_nID == static_cast<UINT>(-1)) {
            // A popup: its first item decides, and it is never disabled for
            // want of a handler.
            state.m_pSubMenu = pPopupMenu->GetSubMenu(static_cast<int>(state.m_nIndex));
            if (!state.m_pSubMenu)
                continue;
            state.m_nID = state.m_pSubMenu->GetMenuItemID(0);
            // When the popup starts with a separator or another popup there is no command to
            // decide for it, and its state is left alone.
            if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
                continue;
            state.DoUpdate(this, FALSE);
        } else {
            state.m_pSubMenu = nullptr;
            // Ids from 0xF000 up are not disabled for want of a handler, even with
            // m_bAutoMenuEnable set.
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // An update handler may have removed or added items (the recent files).
        const UINT count = pPopupMenu->GetMenuItemCount();
        // Keeps the position in step when a handler removed items. With 10 items and index 6,
        // removing 2 leaves a count of 8 and moves the index to 4; entries from there that still
        // carry the id just handled are stepped over. When items were added, only the upper bound
        // changes, so the loop reaches the new ones.
        if (count < state.m_nIndexMax) {
            state.m_nIndex -= (state.m_nIndexMax - count);
            while (state.m_nIndex < count &&
                   pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
                ++state.m_nIndex;
        }
        state.m_nIndexMax = count;
    }
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    // The system menu is left out, since its items are not commands routed through the frame.
    if (!bSysMenu)
        UpdatePopupMenu(pPopupMenu);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU)
{
    // The prompt of the item under the mouse shows in the status bar.
    if (nFlags == 0xFFFF) {
        // These flags mean that the menu has closed, so the idle prompt comes back.
        SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    } else if (!(nFlags & (MF_SEPARATOR | MF_POPUP)) && nItemID != 0) {
        // Separators and popups are left out, so the previous text stays; for a popup nItemID is a
        // position, not a command id.
        SendMessage(WM_SETMESSAGESTRING, nItemID);
    }
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo)
{
    SetActiveWindow();
    CWinApp* app = AfxGetApp();
    // This index asks for the number of dropped files instead of a name.
    const UINT count = DragQueryFile(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count && app; ++i) {
        char path[_MAX_PATH * 4] = {};
        DragQueryFile(hDropInfo, i, path, sizeof path);
        app->OpenDocumentFile(path);
    }
    // Frees the drop data, so it has to follow the last query. It runs even without an
    // application, when no file was opened.
    DragFinish(hDropInfo);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage = LoadStringLine(nID, 0);
}

CWnd* CFrameWnd::GetMessageBar()
{
    // The search covers all descendants, so the bar is found even inside another child window.
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // The previous id is returned so that a sender can put that prompt back later. A text in
    // lParam wins over an id in wParam, and with both zero the bar is cleared.
    const UINT last = m_nIDLastMessage;
    if (CWnd* bar = GetMessageBar()) {
        CString message;
        if (lParam)
            message = reinterpret_cast<LPCTSTR>(lParam);
        else if (wParam)
            GetMessageString(static_cast<UINT>(wParam), message);
        bar->SetWindowText(message);
    }
    m_nIDLastMessage = static_cast<UINT>(wParam);
    m_nIDTracking = static_cast<UINT>(wParam);
    m_bMessageShown = true;
    return last;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    return OnSetMessageString(wParam ? wParam : AFX_IDS_IDLEMESSAGE, lParam);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    // The text's address travels in the message. SendMessage returns only after it has been
    // handled, so the caller's buffer need not live longer; posting it would not give that
    // guarantee.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // A child frame is skipped because its menu is shown in the main frame's bar, not its own.
    if (!GetMDIFrameOfChild())
        OnUpdateFrameMenu(nullptr);
    // The status bar starts with the idle text.
    if (!m_bMessageShown && GetMessageBar())
        SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return 0;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    // The lock state of the keyboard is not known here: the indicators show dimmed.
    pCmdUI->Enable(FALSE);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // The Qt main window places the bars and the client area itself.
}

void CFrameWnd::BeginModalState()
{
    // Calls nest: with two dialogs open the count is 2, and only the first call disables the
    // frame.
    if (m_nModalCount++ == 0)
        EnableWindow(FALSE);
}

void CFrameWnd::EndModalState()
{
    // Only the end of the outermost dialog enables the frame again. A surplus call is ignored, so
    // the count cannot go below 0.
    if (m_nModalCount > 0 && --m_nModalCount == 0)
        EnableWindow(TRUE);
}

void CFrameWnd::OnHelpIndex()
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(0, HELP_INDEX);
}

void CFrameWnd::OnHelpFinder()
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(0, HELP_FINDER);
}

void CFrameWnd::OnHelp()
{
    // The help context is the frame's resource id plus 0x20000: id 128 gives 131200. A frame
    // without an id asks for context 0.
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(m_nIDHelp ? 0x20000 + m_nIDHelp : 0, HELP_CONTEXT);
}

// Control bars.

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    // A bar may be docked repeatedly, so one already listed is not added again. The list does not
    // own its bars; a bar must be taken out before it is deleted.
    if (pBar && !m_listControlBars.Find(pBar))
        m_listControlBars.AddTail(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    if (POSITION pos = m_listControlBars.Find(pBar))
        m_listControlBars.RemoveAt(pos);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        // The list holds untyped pointers, so the cast relies on nothing but control bars being
        // added. The bar's control id doubles as its menu command id, which lets the menu handlers
        // find it.
        auto* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (static_cast<UINT>(bar->GetDlgCtrlID()) == nID)
            return bar;
    }
    return nullptr;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    // Only the side bits are kept. Until this is called the frame allows no side, so the common
    // set computed in DockControlBar is empty.
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    if (!pBar || !pBar->GetSafeHwnd())
        return;
    // A side counts as allowed only when both the bar and the frame accept it. If the bar takes
    // left or right and the frame takes any, the choice below falls on left, the first match in
    // the order top, bottom, left, right; with nothing in common it is top.
    const DWORD allowed = pBar->GetDockingStyle() & m_dwDockStyle;
    UINT side = nDockBarID;
    if (side == 0) {
        side = (allowed & CBRS_ALIGN_TOP)      ? AFX_IDW_DOCKBAR_TOP
               : (allowed & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
               : (allowed & CBRS_ALIGN_LEFT)   ? AFX_IDW_DOCKBAR_LEFT
               : (allowed & CBRS_ALIGN_RIGHT)  ? AFX_IDW_DOCKBAR_RIGHT
                                               : AFX_IDW_DOCKBAR_TOP;
    }
    const DWORD oldStyle = pBar->GetBarStyle();
    DWORD align = CBRS_ALIGN_TOP;
    switch (side) {
    case AFX_IDW_DOCKBAR_BOTTOM: align = CBRS_ALIGN_BOTTOM; break;
    case AFX_IDW_DOCKBAR_LEFT: align = CBRS_ALIGN_LEFT; break;
    case AFX_IDW_DOCKBAR_RIGHT: align = CBRS_ALIGN_RIGHT; break;
    default: break;
    }
    // Only the side bits are replaced; the bar's other style bits survive. This comes before
    // CalcFixedLayout, so the bar is measured with its new style.
    pBar->SetBarStyle((oldStyle & ~CBRS_ALIGN_ANY) | align);
    pBar->OnBarStyleChange(oldStyle, pBar->GetBarStyle());
    pBar->m_pDockSite = this;
    AddControlBar(pBar);
    const bool horizontal = side == AFX_IDW_DOCKBAR_TOP || side == AFX_IDW_DOCKBAR_BOTTOM;
    // Without a place given a bar docks on a row of its own; at a place given
    // it joins the bars there.
    PeerPlaceBar(m_hWnd, pBar->m_hWnd, side, allowed != 0, pBar->CalcFixedLayout(TRUE, horizontal), lpRect == nullptr);
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD)
{
    if (pBar && pBar->GetSafeHwnd())
        PeerFloatBar(m_hWnd, pBar->m_hWnd, point);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    // bDelay has no effect: the change is made at once. SW_SHOWNA shows the bar without taking
    // activation from the current window.
    if (pBar && pBar->GetSafeHwnd())
        pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const
{
    CAppProfile::Instance().WriteProfileString(lpszProfileName, "Bars", PeerSaveBarState(m_hWnd));
}

void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName)
{
    const CString state = CAppProfile::Instance().GetProfileString(lpszProfileName, "Bars", "");
    // An empty value, as when nothing was saved under this name, leaves the bars where they are.
    if (!state.IsEmpty())
        PeerLoadBarState(m_hWnd, state);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        // With no such bar in this frame the item is passed on, so that another target can set its
        // state.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(bar->IsWindowVisible() ? 1 : 0);
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    // FALSE tells the routing that the command was not taken, so it goes on to the next target.
    if (!bar)
        return FALSE;
    ShowControlBar(bar, !bar->IsWindowVisible(), FALSE);
    return TRUE;
}
