// A frame: a top-level window (or an MDI child, or a pane of a splitter)
// with a title, a menu, accelerators, control bars (tool bars, status bar,
// docking bars) and a client area that holds its view. Commands are routed
// to the active view (and its document) first, then the frame, then the
// application. On the screen a frame is a Qt main window.
#pragma once

#include "platform/base/CList.h"
#include "platform/window/CWnd.h"
#include "platform/base/StandardIds.h"

class CControlBar;
class CDocument;
class CView;
struct CCreateContext;

// The style of the view a frame makes in its client area.
constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault;

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    // Creates the frame from a resource id: its title (the first part of
    // the string of that id), menu and accelerators.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL IsFrameWnd() const override { return TRUE; }

    // Views and documents.
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The active MDI child of an MDI frame; the frame itself otherwise.
    virtual CFrameWnd* GetActiveFrame();
    virtual void ActivateFrame(int nCmdShow = -1);
    // Sends the initial update to the views, shows and activates the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    // Title: "title - document" (or the document first with FWS_PREFIXTITLE),
    // with ":n" when the document has several frames.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle ? lpszTitle : ""; }

    // Menus and accelerators.
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    virtual HACCEL GetDefaultAccelerator();
    BOOL LoadAccelTable(UINT nIDResource);
    // Runs the update handlers of a popup's items before it shows.
    void UpdatePopupMenu(CMenu* pPopupMenu);

    // Status text.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    virtual CWnd* GetMessageBar();

    // Control bars.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void EnableDocking(DWORD dwDockStyle);
    // Docks the bar at the side the id names (AFX_IDW_DOCKBAR_TOP and so
    // on; 0: the first side the bar allows): on a row of its own, or, with
    // a place given (the rectangle of a bar beside it), in the row there.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    // The bars' places, kept in the application profile under the name.
    void SaveBarState(LPCTSTR lpszProfileName) const;
    void LoadBarState(LPCTSTR lpszProfileName);
    DWORD GetDockStyle() const { return m_dwDockStyle; }

    // While a modal dialog of the frame runs, the frame takes no input.
    void BeginModalState();
    void EndModalState();
    BOOL InModalState() const { return m_nModalCount > 0; }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The frame deletes itself with its window; the flag, when one is
    // watched, is set then (a creation that failed half-way does so).
    void PostNcDestroy() override;
    void WatchDeletion(bool* deleted) { m_pDeleted = deleted; }
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // The MDI main frame of a child frame, or null.
    virtual CFrameWnd* GetMDIFrameOfChild() const { return nullptr; }

    int m_nWindow = -1;          // the frame's number among its document's frames (0: the only one)
    BOOL m_bAutoMenuEnable = TRUE; // menu items without a handler are disabled
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDHelp = 0;
    CPtrList m_listControlBars;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    void OnDropFiles(HDROP hDropInfo);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    BOOL OnBarCheck(UINT nID);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    void OnHelpIndex();
    void OnHelpFinder();
    void OnHelp();

    CView* m_pViewActive = nullptr;
    CString m_strTitle;
    UINT m_nIDTracking = 0;
    UINT m_nIDLastMessage = 0;
    int m_nModalCount = 0;
    DWORD m_dwDockStyle = 0;
    bool m_bMessageShown = false; // the status bar has been given a text

private:
    bool* m_pDeleted = nullptr;

    DECLARE_MESSAGE_MAP()
};

// Sends WM_COMMAND for the key when the table holds it; answers whether it
// did.
BOOL TranslateAccelerator(HWND hWnd, HACCEL hAccTable, MSG* lpMsg);
