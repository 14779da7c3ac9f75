/*
 * Runs a child frame with a tree on the left and two panes stacked on the right, built from an
 * outer splitter whose second column holds an inner one. OnCreateClient makes the windows and
 * restores the saved sizes, and OnDestroy writes sizes and placement back under the frame number.
 * The right-hand panes can be exchanged while the frame is open: a new window is made first, then
 * SwapPane puts it in the place of the old one. A count shared by the frames tells whether an
 * opening frame is the sole one and so takes over the saved show state.
 */
#include "framework/ui/C3WaySplitterFrame.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CTreeViewEx.h"
#include "framework/ui/CVrkAlfaFormView.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CCreateContext.h"
#include "platform/app/CDocument.h"
#include "platform/app/CWinApp.h"
#include "platform/window/CView.h"
#include "platform/window/PlacementOnScreen.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

IMPLEMENT_DYNCREATE(C3WaySplitterFrame, CQvMDIChildWnd)

BEGIN_MESSAGE_MAP(C3WaySplitterFrame, CQvMDIChildWnd)
    ON_WM_SHOWWINDOW()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_COMMAND_RANGE(ID_QV_TREE_PAGE_UP, ID_QV_TREE_DOWN, OnTreeKey)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QV_TREE_PAGE_UP, ID_QV_TREE_DOWN, OnUpdateTreeKey)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QV_NAV_PREVIOUS, ID_QV_NAV_NEXT, OnUpdateNavigation)
    ON_COMMAND_RANGE(ID_QV_NAV_PREVIOUS, ID_QV_NAV_NEXT, OnNavigation)
END_MESSAGE_MAP()

int C3WaySplitterFrame::s_nShownFrames = 0;

namespace {

// OnDestroy writes the four pane sizes under this key and RestorePaneSizes reads them. With
// another key the sizes already saved would no longer be found.
constexpr LPCTSTR kSplitKey = "Deling";
constexpr int kMinimumPane = 10;
// Added to a pane's id for a window that is not, or no longer, the pane, so that the splitter
// finds one window under the real id.
constexpr UINT kTempIdOffset = 9999;
// The lParam of the key messages: a repeat count of 1 and the extended-key bit, as the separate
// arrow and paging keys send it.
constexpr LPARAM kKeyData = 0x1000001;

// The keys of the tree commands, in command order.
constexpr UINT kTreeKeys[] = {VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};

// Reads whole numbers parted by commas, semicolons or blanks, and stops at the first thing that is
// not a number: "200, 600;x,5" gives 200 and 600. A null text gives an empty list.
std::vector<int> ParseNumbers(LPCTSTR text)
{
    std::vector<int> numbers;
    if (!text)
        return numbers;
    const char* p = text;
    while (*p) {
        while (*p == ',' || *p == ';' || *p == ' ')
            ++p;
        if (!*p)
            break;
        char* end = nullptr;
        const long long value = std::strtoll(p, &end, 10);
        // Nothing was read, so p would stay where it is and the loop would not end.
        if (end == p)
            break;
        // Limited to the range of int before the cast, so that a huge number in the settings does
        // not turn into an arbitrary one.
        numbers.push_back(static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)));
        p = end;
    }
    return numbers;
}

// The placement of the frames of this number as the user settings keep it,
// fitted to the screens.
bool ReadPlacement(int frameNumber, WINDOWPLACEMENT& placement)
{
    if (!CAppUserFile().ReadWindowPlacement(frameNumber, 0, placement))
        return false;
    FitWindowPlacement(placement);
    return true;
}

CRect WindowRectOf(const CWnd* window)
{
    CRect rect;
    if (window && window->GetSafeHwnd())
        window->GetWindowRect(&rect);
    return rect;
}

} // namespace

// Creation.

void C3WaySplitterFrame::GetInitialSize(CREATESTRUCT& cs)
{
    WINDOWPLACEMENT placement{};
    // A saved placement counts only if its normal rectangle has an area. Otherwise the frame gets
    // 80 percent of the main window, at most 870 by 500: a main window of 1000 by 600 gives 800 by
    // 480, one of 1920 by 1080 gives 870 by 500.
    if (ReadPlacement(m_nFrameNumber, placement) && !CRect(placement.rcNormalPosition).IsRectEmpty()) {
        cs.cx = CRect(placement.rcNormalPosition).Width();
        cs.cy = CRect(placement.rcNormalPosition).Height();
        return;
    }
    const CRect main = WindowRectOf(AfxGetMainWnd());
    cs.cx = std::min(static_cast<int>(0.8 * main.Width()), 870);
    cs.cy = std::min(static_cast<int>(0.8 * main.Height()), 500);
}

BOOL C3WaySplitterFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The size has to be in the structure before the base class and the window creation see it.
    GetInitialSize(cs);
    return CQvMDIChildWnd::PreCreateWindow(cs);
}

// Takes the sizes in the order tree, right, upper, lower. With "300,900,200,400" in a frame of
// 1000 by 500 the tree keeps 300, the right side is cut to the remaining 700, the upper pane keeps
// 200 and the lower is cut to 300.
QvPaneSizes C3WaySplitterFrame::ComputePaneSizes(LPCTSTR saved, int width, int height)
{
    QvPaneSizes sizes;
    const std::vector<int> numbers = ParseNumbers(saved);
    if (numbers.size() >= 4) {
        // The tree and the upper pane leave room for the pane beside them,
        // which gets at most the rest of the frame.
        const auto within = [](int size, int most) {
            // In a very small frame the upper limit could fall below the minimum, and std::clamp
            // must not be called with crossed limits. The minimum wins then.
            return std::clamp(size, kMinimumPane, std::max(most, kMinimumPane));
        };
        sizes.tree = within(numbers[0], width - kMinimumPane);
        sizes.right = within(numbers[1], width - sizes.tree);
        sizes.upper = within(numbers[2], height - kMinimumPane);
        sizes.lower = within(numbers[3], height - sizes.upper);
    } else {
        // With fewer than four numbers none of them is used: the tree gets a fifth of the width,
        // and the two panes halve the height.
        sizes.tree = static_cast<int>(0.2 * width);
        sizes.right = static_cast<int>(0.8 * width);
        sizes.upper = static_cast<int>(0.5 * height);
        sizes.lower = static_cast<int>(0.5 * height);
    }
    // The shares of a small frame can be too small as well: a fifth of a width of 40 is 8 and
    // becomes 10.
    for (int* size : {&sizes.tree, &sizes.right, &sizes.upper, &sizes.lower})
        *size = std::max(*size, kMinimumPane);
    return sizes;
}

void C3WaySplitterFrame::RestorePaneSizes(int width, int height)
{
    CString saved;
    CAppUserFile().ReadString(CAppUserFile::MakeSetupSectionName(m_nFrameNumber), kSplitKey, "", saved);
    const QvPaneSizes sizes = ComputePaneSizes(saved.IsEmpty() ? nullptr : saved.c_str(), width, height);
    m_wndOuter.SetColumnInfo(0, sizes.tree, kMinimumPane);
    m_wndOuter.SetColumnInfo(1, sizes.right, kMinimumPane);
    m_wndInner.SetRowInfo(0, sizes.upper, kMinimumPane);
    m_wndInner.SetRowInfo(1, sizes.lower, kMinimumPane);
    // The info calls just record the sizes, the layout applies them. The outer splitter goes
    // first, since it decides the room the inner one has.
    m_wndOuter.RecalcLayout();
    m_wndInner.RecalcLayout();
}

BOOL C3WaySplitterFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (!pContext || !m_wndOuter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    // The tree's class comes from the document template by way of the context, while the classes
    // of the two right-hand panes come from the frame.
    if (!m_wndOuter.CreateView(0, 0, pContext->m_pNewViewClass, CSize(200, 400), pContext))
        return FALSE;
    // The inner splitter is a child of the outer one and bears the id of its second column. By
    // that id the outer splitter finds it as a pane.
    if (!m_wndInner.CreateStatic(&m_wndOuter, 2, 1, WS_CHILD | WS_VISIBLE | WS_BORDER,
                                 static_cast<UINT>(m_wndOuter.IdFromRowCol(0, 1))))
        return FALSE;
    m_wndOuter.PlacePane(&m_wndInner);
    // A low frame, or one whose height is not given, would make this negative. 20 is the least.
    const int rowHeight = std::max(static_cast<int>(lpcs->cy) - 70, 20);
    if (!m_wndInner.CreateView(0, 0, GetUpperPaneClass(), CSize(0, rowHeight), pContext) ||
        !m_wndInner.CreateView(1, 0, GetLowerPaneClass(), CSize(0, rowHeight), pContext))
        return FALSE;
    // Kept as members because the replacing methods exchange these windows later. Both must be
    // brought up to date with each exchange.
    m_pUpperPane = m_wndInner.GetPane(0, 0);
    m_pLowerPane = m_wndInner.GetPane(1, 0);
    m_bShowPending = TRUE;
    // The sizes can be set only now that both splitters have their panes.
    RestorePaneSizes(lpcs->cx, lpcs->cy);
    if (auto* tree = DynamicDowncast<CView>(m_wndOuter.GetPane(0, 0)))
        SetActiveView(tree, FALSE);
    return TRUE;
}

// Showing, closing and saving.

void C3WaySplitterFrame::ActivateFrame(int nCmdShow)
{
    // A three-pane frame that opens while no other is open (the first of
    // the run, or one opened again after the last was closed) shows itself
    // as the saved one was (for instance maximised); the show command must
    // be known before the window is shown, or the showing would undo it.
    const bool first = m_bFirstOfRun || (m_bShowPending && s_nShownFrames == 0);
    WINDOWPLACEMENT placement{};
    if (first && ReadPlacement(m_nFrameNumber, placement))
        nCmdShow = static_cast<int>(placement.showCmd);
    // The base class shows the window, and that runs OnShowWindow, which may set m_bFirstOfRun. It
    // is cleared afterwards, so that a later activation keeps the show command it is given.
    CQvMDIChildWnd::ActivateFrame(nCmdShow);
    m_bFirstOfRun = FALSE;
}

void C3WaySplitterFrame::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CQvMDIChildWnd::OnShowWindow(bShow, nStatus);
    // Counts the first showing after creation. Hiding the frame and showing it again must not
    // count it twice.
    if (!m_bShowPending || !bShow)
        return;
    m_bShowPending = FALSE;
    m_bCounted = true;
    // True when no other counted frame is open at this moment, not just for the first frame since
    // the program started.
    m_bFirstOfRun = ++s_nShownFrames == 1;
}

void C3WaySplitterFrame::OnClose()
{
    if (auto* upper = DynamicDowncast<CView>(m_pUpperPane)) {
        // The focus leaves the lower pane before that pane may be destroyed below.
        upper->SetFocus();
        SetActiveView(upper);
    }
    // An embedded graphic frame closes first.
    if (CRuntimeClass* lower = GetLowerPaneClass())
        ReplaceLowerPane(lower, 0, FALSE);
    CQvMDIChildWnd::OnClose();
}

void C3WaySplitterFrame::OnDestroy()
{
    // A frame destroyed before it was ever shown was not counted and must not lower the number, or
    // a frame still open would be overlooked.
    if (m_bCounted && s_nShownFrames > 0)
        --s_nShownFrames;
    m_bCounted = false;
    // Placement and sizes are read before the base class handles the message, while the splitters
    // still have their windows.
    CAppUserFile settings;
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement wants the length filled in beforehand.
    placement.length = sizeof placement;
    if (GetWindowPlacement(&placement))
        settings.WriteWindowPlacement(m_nFrameNumber, 0, placement);
    if (m_wndOuter.GetSafeHwnd() && m_wndInner.GetSafeHwnd()) {
        // The order must stay tree, right, upper, lower, since ComputePaneSizes reads the numbers
        // by position.
        int sizes[4] = {};
        int least = 0;
        m_wndOuter.GetColumnInfo(0, sizes[0], least);
        m_wndOuter.GetColumnInfo(1, sizes[1], least);
        m_wndInner.GetRowInfo(0, sizes[2], least);
        m_wndInner.GetRowInfo(1, sizes[3], least);
        CString text;
        text.Format("%d,%d,%d,%d", sizes[0], sizes[1], sizes[2], sizes[3]);
        settings.WriteString(CAppUserFile::MakeSetupSectionName(m_nFrameNumber), kSplitKey, text);
    }
    CQvMDIChildWnd::OnDestroy();
}

// The panes.

CTreeViewEx* C3WaySplitterFrame::GetTreeView() const
{
    // The frame can be asked for its tree before the splitter exists, for instance by a title
    // update, and then gets null.
    if (!m_wndOuter.GetSafeHwnd())
        return nullptr;
    return DynamicDowncast<CTreeViewEx>(m_wndOuter.GetPane(0, 0));
}

CDocument* C3WaySplitterFrame::GetTreeDocument() const
{
    CTreeViewEx* tree = GetTreeView();
    return tree && tree->GetSafeHwnd() ? tree->GetDocument() : nullptr;
}

// Makes the view under the temporary id, next to the pane still shown. It returns null if the
// class is missing, is not a view, or its window cannot be made, and the old pane is untouched
// then.
CView* C3WaySplitterFrame::CreatePaneView(CRuntimeClass* viewClass, UINT tempId)
{
    CObject* object = viewClass ? viewClass->CreateObject() : nullptr;
    auto* view = DynamicDowncast<CView>(object);
    if (!view) {
        // An object of another class has no window that would delete it, so it is freed here.
        // Deleting null does no harm.
        delete object;
        return nullptr;
    }
    auto* old = DynamicDowncast<CView>(m_pUpperPane);
    CCreateContext context;
    // The new view joins the document of the upper pane, and that of the tree if the upper pane is
    // not a view. This holds for a new lower view too, so m_pUpperPane must still be the old pane
    // here.
    context.m_pCurrentDoc = old ? old->GetDocument() : GetTreeDocument();
    context.m_pNewDocTemplate = context.m_pCurrentDoc ? context.m_pCurrentDoc->GetDocTemplate() : nullptr;
    context.m_pCurrentFrame = this;
    // A view deletes itself when its window cannot be made.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_wndInner, tempId, &context))
        return nullptr;
    // The view is made on its own and not together with its frame, so it is sent its first update
    // here.
    view->SendMessage(WM_INITIALUPDATE, 0, 0);
    return view;
}

CFrameWnd* C3WaySplitterFrame::CreatePaneFrame(CRuntimeClass* frameClass, UINT tempId)
{
    CObject* object = frameClass ? frameClass->CreateObject() : nullptr;
    auto* frame = DynamicDowncast<CFrameWnd>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    CCreateContext context;
    context.m_pCurrentDoc = GetTreeDocument();
    context.m_pNewDocTemplate = context.m_pCurrentDoc ? context.m_pCurrentDoc->GetDocTemplate() : nullptr;
    context.m_pCurrentFrame = this;
    // Created without WS_VISIBLE, unlike a view, and with the id set afterwards, since creating a
    // frame takes no child id.
    if (!frame->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), &m_wndInner, nullptr, 0, &context))
        return nullptr;
    frame->SetDlgCtrlID(static_cast<int>(tempId));
    // Sends the first update to the views inside. ReplaceLowerPane then asks the frame for its
    // active view.
    frame->InitialUpdateFrame(context.m_pCurrentDoc, TRUE);
    return frame;
}

// Gives newWindow the place and the id of oldWindow and destroys the old one. The caller has
// already put the new window into its members, so messages handled on the way no longer meet the
// old pane there.
void C3WaySplitterFrame::SwapPane(CWnd* oldWindow, CWnd* newWindow, UINT paneId, UINT tempId)
{
    // The focus in the old pane goes to the new one: hidden with the focus,
    // the old pane would hand it to the next window that takes it, which
    // may be in another document's frame and so activate that frame.
    CWnd* focus = CWnd::GetFocus();
    // The focus often sits in a control inside the pane and not on the pane itself, hence the test
    // for children.
    const bool hadFocus = oldWindow && focus && (focus == oldWindow || oldWindow->IsChild(focus));
    if (hadFocus)
        SetFocus();
    m_wndInner.SetRedraw(FALSE);
    if (oldWindow) {
        // The old window gives up the pane id before the new one takes it, so that the id does not
        // stand for two panes.
        oldWindow->SetDlgCtrlID(static_cast<int>(tempId));
        oldWindow->ShowWindow(SW_HIDE);
        // Out of the panes' order until it is gone.
        m_wndInner.PlacePane(oldWindow);
    }
    newWindow->SetDlgCtrlID(static_cast<int>(paneId));
    newWindow->ShowWindow(SW_SHOW);
    if (oldWindow)
        oldWindow->DestroyWindow();
    m_wndInner.PlacePane(newWindow);
    // Drawing was off during the exchange so that the half-finished state does not show. It must
    // be on again before the layout is computed.
    m_wndInner.SetRedraw(TRUE);
    m_wndInner.RecalcLayout();
    if (hadFocus)
        newWindow->SetFocus();
}

BOOL C3WaySplitterFrame::ReplaceUpperPane(CRuntimeClass* viewClass, BOOL force)
{
    CView* active = GetActiveView();
    const bool upperActive = active && active == m_pUpperPane;
    if (upperActive)
        if (auto* form = DynamicDowncast<CQvFormView>(m_pUpperPane))
            form->FocusIfChild();
    // The pane already has the right class, so it stays, but another item may be selected in the
    // tree, and the title names that item.
    if (m_pUpperPane && viewClass && m_pUpperPane->GetRuntimeClass() == viewClass && !force) {
        OnUpdateFrameTitle(TRUE);
        return TRUE;
    }
    // The frame must not keep as its active view one that is about to be destroyed. The lower pane
    // stands in until the new view is there.
    if (upperActive)
        if (auto* lower = DynamicDowncast<CView>(m_pLowerPane))
            SetActiveView(lower, FALSE);
    const UINT paneId = static_cast<UINT>(m_wndInner.IdFromRowCol(0, 0));
    // Made before anything is taken away: on failure the old pane stays and the active view is set
    // back.
    CView* view = CreatePaneView(viewClass, paneId + kTempIdOffset);
    if (!view) {
        if (upperActive)
            SetActiveView(active, FALSE);
        return FALSE;
    }
    CWnd* old = m_pUpperPane;
    // Set after CreatePaneView, which takes the document from the old pane, and before SwapPane
    // destroys that pane.
    m_pUpperPane = view;
    SwapPane(old, view, paneId, paneId + kTempIdOffset);
    SetActiveView(upperActive ? view : active, FALSE);
    Invalidate();
    UpdateWindow();
    return TRUE;
}

BOOL C3WaySplitterFrame::ReplaceLowerPane(CRuntimeClass* windowClass, DWORD flags, BOOL force)
{
    if (!windowClass)
        return FALSE;
    // A draw view in the pane learns the flags of the place shown, also when
    // it stays.
    if (auto* drawView = DynamicDowncast<CQvDrawView>(m_pLowerPane))
        drawView->m_nPaneMode = static_cast<int>(flags);
    const bool isFrame = (flags & QV_LOWER_PANE_FRAME) != 0;
    if (!force) {
        // For an embedded frame the class of the frame counts, because m_pLowerPane then holds the
        // view inside it.
        if (isFrame && m_pEmbeddedFrame && m_pEmbeddedFrame->GetRuntimeClass() == windowClass)
            return TRUE;
        if (m_pLowerPane && m_pLowerPane->GetRuntimeClass() == windowClass)
            return TRUE;
    }
    CView* active = GetActiveView();
    const bool lowerActive = active && active == m_pLowerPane;
    if (lowerActive)
        if (auto* upper = DynamicDowncast<CView>(m_pUpperPane))
            SetActiveView(upper, FALSE);
    const UINT paneId = static_cast<UINT>(m_wndInner.IdFromRowCol(1, 0));
    const UINT tempId = paneId + kTempIdOffset;
    CWnd* newWindow = nullptr;
    CWnd* newLower = nullptr;
    CFrameWnd* newFrame = nullptr;
    // With a frame two windows matter: the frame takes the pane's place, and its active view
    // becomes m_pLowerPane. For a plain view both are the same window.
    if (isFrame) {
        newFrame = CreatePaneFrame(windowClass, tempId);
        newWindow = newFrame;
        newLower = newFrame ? newFrame->GetActiveView() : nullptr;
    } else {
        newLower = CreatePaneView(windowClass, tempId);
        newWindow = newLower;
    }
    if (!newWindow) {
        if (lowerActive)
            SetActiveView(active, FALSE);
        return FALSE;
    }
    // Views are created visible and a frame's first update may show it, so the new window is
    // hidden until SwapPane shows it in its place.
    newWindow->ShowWindow(SW_HIDE);
    // If a frame is embedded it is the frame that has to go, and its view goes with it as its
    // child. Replacing the view alone would leave the empty frame in the pane.
    CWnd* old = m_pEmbeddedFrame ? static_cast<CWnd*>(m_pEmbeddedFrame) : m_pLowerPane;
    m_pLowerPane = newLower;
    m_pEmbeddedFrame = newFrame;
    SwapPane(old, newWindow, paneId, tempId);
    if (newFrame) {
        newFrame->Invalidate();
        newFrame->UpdateWindow();
    }
    if (auto* drawView = DynamicDowncast<CQvDrawView>(m_pLowerPane)) {
        drawView->OnBecameLowerPane();
        drawView->m_nPaneMode = static_cast<int>(flags);
    }
    CView* lowerView = DynamicDowncast<CView>(m_pLowerPane);
    SetActiveView(lowerActive && lowerView ? lowerView : active, FALSE);
    return TRUE;
}

// Routing, selection and title.

BOOL C3WaySplitterFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The embedded frame is asked first, but only while its own view is the active one. Commands
    // it does not take go the usual way. The test of m_pLowerPane keeps a missing active view from
    // matching a missing pane.
    if (m_pEmbeddedFrame && m_pLowerPane && GetActiveView() == m_pLowerPane &&
        m_pEmbeddedFrame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CQvMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void C3WaySplitterFrame::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CQvMDIChildWnd::OnUpdateFrameTitle(bAddToTitle);
    CTreeViewEx* tree = GetTreeView();
    CString selected;
    if (!tree || !tree->GetSafeHwnd() || !tree->GetSelectedText(selected))
        return;
    CString title;
    GetWindowText(title);
    // Cuts off what an earlier call added, so the texts do not pile up: "Plan - Old" with New
    // selected becomes "Plan - New". A title that begins with the dash is left whole.
    const int dash = title.Find(" - ");
    if (dash > 0)
        title = title.Left(dash);
    SetWindowText(title + " - " + selected);
}

BOOL C3WaySplitterFrame::SelectSourceInTree(CQvDataSource* source, int index)
{
    CTreeViewEx* tree = GetTreeView();
    return tree && source && tree->GetTreeCtrlEx().SelectSourceItem(source, index);
}

BOOL C3WaySplitterFrame::SelectListInTree(CQvRecordList* list, int index)
{
    // A list is itself a data source, so the search in the tree is the same.
    return SelectSourceInTree(list, index);
}

void C3WaySplitterFrame::UpdateViewCommand(CCmdUI* pCmdUI, CQvDataSource* source, int index)
{
    if (!source) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    CQvChangeView* view = source->GetChangeView(index, false);
    pCmdUI->Enable(view != nullptr);
    CTreeViewEx* tree = GetTreeView();
    CQvChangeView* selected = tree ? tree->GetTreeCtrlEx().GetSelectedItem().GetDescriptor() : nullptr;
    // Checked when the selected tree item shows this very view. The test for null keeps a source
    // without a view from matching an item without a descriptor.
    pCmdUI->SetCheck(view && view == selected ? 1 : 0);
}

// Passes a message to all three panes but not back to its sender. The answers of the right-hand
// panes are dropped, and the result is the tree's.
LRESULT C3WaySplitterFrame::BroadcastToPanes(UINT message, WPARAM wParam, LPARAM lParam, CWnd* sender)
{
    for (CWnd* pane : {m_pUpperPane, m_pLowerPane})
        if (pane && pane != sender && pane->GetSafeHwnd())
            pane->SendMessage(message, wParam, lParam);
    CTreeViewEx* tree = GetTreeView();
    // Without a tree the result is 0. If the tree is the sender, its own pointer is returned as a
    // value other than 0.
    if (!tree || static_cast<CWnd*>(tree) == sender)
        return reinterpret_cast<LRESULT>(tree);
    return tree->SendMessage(message, wParam, lParam);
}

void C3WaySplitterFrame::SendKeyToTree(UINT key)
{
    if (CTreeViewEx* tree = GetTreeView()) {
        // The messages go straight to the tree view, so the commands work while the focus is in
        // another pane. A press is followed by its release, as from the keyboard.
        tree->SendMessage(WM_KEYDOWN, key, kKeyData);
        tree->SendMessage(WM_KEYUP, key, kKeyData);
    }
}

void C3WaySplitterFrame::OnTreeKey(UINT nID)
{
    // The id serves as an index: the first command gives VK_PRIOR, the third VK_END. The eight ids
    // must therefore stay consecutive and in the order of kTreeKeys.
    SendKeyToTree(kTreeKeys[nID - ID_QV_TREE_PAGE_UP]);
}

void C3WaySplitterFrame::OnUpdateTreeKey(CCmdUI* pCmdUI)
{
    // Enabled even when there is no tree. SendKeyToTree then does nothing.
    pCmdUI->Enable(TRUE);
}

void C3WaySplitterFrame::OnNavigation(UINT nID)
{
    // The record pane's navigation bar: its commands go to that pane also
    // while another pane is the active view.
    if (m_pUpperPane && m_pUpperPane->GetSafeHwnd())
        m_pUpperPane->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

void C3WaySplitterFrame::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    // The form view knows whether there is a previous or next record to go to. With a pane of
    // another class the navigation commands are greyed.
    if (auto* view = DynamicDowncast<CVrkAlfaFormView>(m_pUpperPane))
        view->OnUpdateNavigation(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}
