// The document window of the framework programs: the project tree on the
// left, and on the right a record pane above a second record view or a
// graphic window below. The tree's selection decides what the right panes
// show; the frame replaces their views on request, routes commands to an
// embedded graphic frame while its view is active, relays messages between
// the panes, shows the tree's selection in its title, and keeps its
// placement and splitter positions in the user's settings. Each program
// derives its frame and names the two first record-pane classes.
#pragma once

#include "framework/graphics/IQvPaneBroadcast.h"
#include "framework/ui/CQvMDIChildWnd.h"
#include "framework/ui/CViewExSplitWnd.h"

class CCmdUI;
class CDocument;
class CQvDataSource;
class CQvRecordList;
class CTreeViewEx;
class CView;

// The sizes of the four panes: tree and right column widths, upper and
// lower row heights.
struct QvPaneSizes {
    int tree = 0;
    int right = 0;
    int upper = 0;
    int lower = 0;
};

// ReplaceLowerPane: the class is that of a graphic child frame.
constexpr DWORD QV_LOWER_PANE_FRAME = 0x20;

class C3WaySplitterFrame : public CQvMDIChildWnd, public IQvPaneBroadcast {
    DECLARE_DYNCREATE(C3WaySplitterFrame)
public:
    C3WaySplitterFrame() = default;

    // The first record-pane classes; none here.
    virtual CRuntimeClass* GetUpperPaneClass() { return nullptr; }
    virtual CRuntimeClass* GetLowerPaneClass() { return nullptr; }
    // The window's size: the saved normal size, else 80 % of the main
    // window's, at most 870 x 500.
    virtual void GetInitialSize(CREATESTRUCT& cs);

    // The sizes from the saved "Deling" value (null or not four numbers:
    // a fifth of the width for the tree and two equal rows).
    static QvPaneSizes ComputePaneSizes(LPCTSTR saved, int width, int height);
    // The frames shown and still open (one shown while none is open
    // applies the saved show command).
    static int GetShownFrameCount() { return s_nShownFrames; }
    static void ResetShownFrameCount() { s_nShownFrames = 0; }

    // Shows a view of the class in the upper pane; the same class is built
    // again only when forced. FALSE when the view cannot be made.
    BOOL ReplaceUpperPane(CRuntimeClass* viewClass, BOOL force);
    // Likewise for the lower pane; with QV_LOWER_PANE_FRAME the class is a
    // graphic frame, embedded with its active view as the lower pane.
    BOOL ReplaceLowerPane(CRuntimeClass* windowClass, DWORD flags, BOOL force);

    CTreeViewEx* GetTreeView() const;
    CDocument* GetTreeDocument() const;
    CWnd* GetFirstRightView() const { return m_pUpperPane; }
    CWnd* GetSecondRightView() const { return m_pLowerPane; }
    CFrameWnd* GetEmbeddedFrame() const { return m_pEmbeddedFrame; }
    CViewExSplitWnd& GetOuterSplitter() { return m_wndOuter; }
    CViewExSplitWnd& GetInnerSplitter() { return m_wndInner; }

    // Selects the tree item of the source's change view at the index,
    // which shows it; FALSE when the tree has none.
    BOOL SelectSourceInTree(CQvDataSource* source, int index);
    BOOL SelectListInTree(CQvRecordList* list, int index);
    // The update rule of the data-window commands: enabled when the source
    // has a change view at the index, ticked when it is the selected one.
    void UpdateViewCommand(CCmdUI* pCmdUI, CQvDataSource* source, int index);
    // Sends the message to the upper, the lower and the tree pane, skipping
    // the sender; the tree's answer.
    LRESULT BroadcastToPanes(UINT message, WPARAM wParam, LPARAM lParam, CWnd* sender) override;
    void SendKeyToTree(UINT key);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void ActivateFrame(int nCmdShow = -1) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    // Names the settings section ("Oppsett" + number) and key.
    int m_nFrameNumber = 0;

protected:
    // A view of the class made in the inner splitter with a temporary id;
    // null when it cannot be made.
    CView* CreatePaneView(CRuntimeClass* viewClass, UINT tempId);
    CFrameWnd* CreatePaneFrame(CRuntimeClass* frameClass, UINT tempId);
    // The new window takes the pane's id and the old one goes.
    void SwapPane(CWnd* oldWindow, CWnd* newWindow, UINT paneId, UINT tempId);
    void RestorePaneSizes(int width, int height);

    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnClose();
    void OnDestroy();
    void OnTreeKey(UINT nID);
    void OnUpdateTreeKey(CCmdUI* pCmdUI);
    void OnNavigation(UINT nID);
    void OnUpdateNavigation(CCmdUI* pCmdUI);

    CViewExSplitWnd m_wndOuter;
    CViewExSplitWnd m_wndInner;
    CWnd* m_pUpperPane = nullptr;
    CWnd* m_pLowerPane = nullptr;
    CFrameWnd* m_pEmbeddedFrame = nullptr;
    BOOL m_bShowPending = FALSE;
    // Shown first of its kind in this run; its activation takes the saved
    // show command.
    bool m_bFirstOfRun = false;
    // Counted among the frames shown and open.
    bool m_bCounted = false;

    static int s_nShownFrames;

    DECLARE_MESSAGE_MAP()
};
