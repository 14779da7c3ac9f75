// The scrolling window in which graphic windows show and edit figures: one
// or more figures stacked one below the other in a world with y upwards,
// painted through an off-screen bitmap (no flicker), with zoom, a grid,
// snapping and a crosshair. Its mouse and keys go to the current draw tool;
// a button press opens the undo action "Grafisk endring av data" that the
// release closes and a lost capture or focus rolls back. It offers Delete,
// Insert, Properties, Options and Colours, also from a context menu.
// Program views set the capability flags, add their figures and set a tool
// and a help context before the initial update.
#pragma once

#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvSize.h"
#include "platform/base/CString.h"
#include "platform/window/CScrollView.h"

#include <vector>

class CDrawMDIChildWnd;
class CMenu;
class CQvDrawObject;
class CQvDrawTool;
class CQvDrawViewData;
class CQvFigure;

// Commands of the draw views besides those of the tools.
constexpr UINT ID_QV_DRAW_CROSSHAIR = 26068;
constexpr UINT ID_QV_DRAW_SHOW_GRID = 26069;
constexpr UINT ID_QV_DRAW_SNAP = 26070;
constexpr UINT ID_QV_DRAW_ZOOM_IN = 26071;
constexpr UINT ID_QV_DRAW_ZOOM_OUT = 26072;
constexpr UINT ID_QV_DRAW_OPTIONS = 26073;   // "&Alternativer..."
constexpr UINT ID_QV_DRAW_COLOURS = 26074;   // "&Farger..."
constexpr UINT ID_QV_DRAW_SELECT_TOOL = 26075;
// The undo action of a mouse edit.
constexpr int IDS_QV_GRAPHIC_CHANGE = 27426;
// The main frame's second tool bar: the graphics buttons.
constexpr UINT ID_QV_GRAPHICS_TOOLBAR = 59402;

class CQvDrawView : public CScrollView, public IQvFigureView {
    DECLARE_DYNCREATE(CQvDrawView)
public:
    CQvDrawView();
    // Deletes the figures and an owned tool.
    ~CQvDrawView() override;

    // Figures, stacked from the top: the first figure added is the top one.
    BOOL AddFigure(CQvFigure* figure);
    void DeleteFigures();
    int GetFigureCount() const { return static_cast<int>(m_figures.size()); }
    CQvFigure* GetFigure(int index) const;
    CQvFigure* GetFirstFigure() const { return m_pFirstFigure; }
    CQvFigure* GetCurrentFigure() const { return m_pCurrentFigure; }
    void SetCurrentFigure(CQvFigure* figure) { m_pCurrentFigure = figure; }
    CQvFigure* GetFigureAt(CPoint point);
    void SetCurrentFigureAt(CPoint point);
    CQvDrawObject* FindPieceAt(CPoint point);
    CQvFigure* FindSelectingFigure() const;
    CQvDrawObject* SelectNextPiece();
    CQvDrawObject* SelectPreviousPiece();

    // The tool (owned when asked).
    void SetTool(CQvDrawTool* tool, BOOL owned);
    void DeleteTool();
    CQvDrawTool* GetTool() const { return m_pTool; }

    // Scale, zoom, grid.
    void SetScale(float width, float height, float scale, int mapMode);
    void EnsureWorldSize(float width, float height) override;
    void SetZoom(float zoom);
    float GetZoom() const { return m_zoom; }
    float GetMinZoom() const { return m_minZoom; }
    float GetMaxZoom() const { return m_maxZoom; }
    void SetZoomLimits(float minimum, float maximum);
    float GetScale() const { return m_scale; }
    const CQvSize& GetWorldSize() const { return m_worldSize; }
    void SetWorldSize(const CQvSize& size) { m_worldSize = size; }
    const CQvPoint& GetWorldOrigin() const { return m_worldOrigin; }
    void SetWorldOrigin(const CQvPoint& origin) { m_worldOrigin = origin; }
    void SetGridStep(float step) { m_gridStep = step; }
    void SetSnap(BOOL on) { m_bSnap = on; }
    BOOL IsSnapOn() const { return m_bSnap; }
    void ShowGrid(BOOL on) { m_bShowGrid = on; }
    void SetCrosshair(BOOL on) { m_bCrosshair = on; }
    BOOL IsCrosshairOn() const { return m_bCrosshair; }
    void SetViewFlags(DWORD flags) { m_dwFlags = flags; }
    int GetMapModeOfView() const { return m_mapMode; }

    // Painting waits while an update is open.
    void BeginUpdate() override;
    void EndUpdate() override;
    int GetUpdateLock() const { return m_nUpdateLock; }
    void InvalidatePiece(CQvDrawObject* piece);
    BOOL IsSelected(const CObject* pDocItem) const override;
    void NotifyDocument(UINT message, WPARAM wParam, LPARAM lParam, BOOL includeSelf) override;

    // The crosshair, drawn by inverting: drawn twice, a line is gone.
    void DrawCrosshair(CDC* dc, CPoint position, BOOL force, int rasterOperation);
    void HideCrosshair();
    CPoint GetCrosshairPosition() const { return m_crosshair; }
    void ForgetCrosshair() { m_crosshair = CPoint(-1, -1); }

    // The settings of the view's kind.
    WORD GetViewKind() const;
    virtual BOOL HasHorzRuler() const;
    virtual BOOL HasVertRuler() const;
    virtual void SaveViewSettings();
    virtual BOOL SetChangeView() { return TRUE; }
    virtual void OnBecameLowerPane() {}
    // The value the vertical ruler shows for a model y: y itself, or the
    // program's own coordinate where that runs the other way.
    virtual double VerticalRulerValue(double modelY) const { return modelY; }

    // The options of the view and its frame in the options dialog.
    void RunOptionsDialog();
    // The context menu's items at the last mouse point, greyed as they
    // should be.
    void BuildContextMenu(CMenu& menu);

    void SetHelpContext(int id) { m_nHelpContext = id; }
    const CQvSize& GetRulerSize() const { return m_rulerSize; }
    void SetRulerSize(const CQvSize& size) { m_rulerSize = size; }
    const CString& GetRulerFormat() const { return m_rulerFormat; }
    void SetRulerFormat(LPCTSTR format) { m_rulerFormat = format; }
    BOOL IsChanging() const { return m_bChanging; }
    // A press that ends where it began (a message shown on the press takes
    // the button's release): the change ends and the mouse is let go.
    void EndPress();
    CDrawMDIChildWnd* GetDrawFrame() const;
    // The pane mode the three-pane frame put the view in.
    int m_nPaneMode = 0;

    // What the figures ask of their view.
    CWnd* GetViewWnd() override;
    CQvRecordDocument* GetRecordDocument() override;
    IQvLayoutWindow* GetLayoutWindow() override;
    DWORD GetViewFlags() const override { return m_dwFlags; }
    BOOL IsViewActive() const override { return m_bActive; }
    CQvRect GetVisibleArea() const override { return m_visibleArea; }
    void UpdateVisibleArea() override;
    CQvPoint ClientToWorld(POINT point) override;
    CPoint WorldToClient(const CQvPoint& point) override;
    CSize GetViewClientSize() override;
    CPoint GetLastMousePoint() const override { return m_lastMouse; }
    float GetGridStep() const override { return m_gridStep; }
    BOOL IsGridShown() const override { return m_bShowGrid; }
    float SnapValue(float value) const override;
    CQvPoint SnapPoint(const CQvPoint& point) const override;
    CSize GetTotalLogicalSize() override;
    CSize GetClientSizeLogical() override;
    void ScrollToLogical(POINT position) override;

    // The view.
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE) override;
    // Paints the figures into the context (pixel units, at its origin):
    // what the off-screen bitmap receives.
    void PaintFigures(CDC* dc, const CRect& client);

protected:
    // The frame's windows the options and the settings concern.
    CWnd* GetToolFieldBar() const;
    CWnd* GetGraphicsToolBar() const;
    CWnd* GetStatusBarWnd() const;
    BOOL AreRulersVisible() const;
    void ShowFrameWindows(BOOL toolField, BOOL graphicsToolBar, BOOL statusBar, BOOL rulers);
    void EndChange(BOOL rollBack);
    // The page step of the scroll bars is the window's size, the line step
    // a tenth of it but at least a line of text.
    void UpdateScrollSteps();
    void Restack();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnKillFocus(CWnd* pNewWnd);
    void OnCaptureChanged(CWnd* pWnd);
    // A press is handled once the messages queued before it are done; a
    // release or double click that comes while it waits is queued behind
    // it, so that the tool sees the button in the order the user pressed.
    LRESULT OnMouseData(WPARAM wParam, LPARAM lParam);
    void PressNow(UINT nFlags, CPoint point);
    void ReleaseNow(UINT nFlags, CPoint point);
    void DoubleClickNow(UINT nFlags, CPoint point);
    LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnRedraw(WPARAM wParam, LPARAM lParam);
    LRESULT OnViewNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnSuspendUpdates(WPARAM wParam, LPARAM lParam);
    LRESULT OnResumeUpdates(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndChange(WPARAM wParam, LPARAM lParam);
    LRESULT OnDataReplaced(WPARAM wParam, LPARAM lParam);

    void OnCrosshair();
    void OnUpdateCrosshair(CCmdUI* pCmdUI);
    void OnShowGrid();
    void OnUpdateShowGrid(CCmdUI* pCmdUI);
    void OnSnap();
    void OnUpdateSnap(CCmdUI* pCmdUI);
    void OnZoomIn();
    void OnUpdateZoomIn(CCmdUI* pCmdUI);
    void OnZoomOut();
    void OnUpdateZoomOut(CCmdUI* pCmdUI);
    void OnOptions();
    void OnColours();
    void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    void OnSelectTool() {}
    void OnUpdateSelectTool(CCmdUI* pCmdUI);
    void OnDelete();
    void OnUpdateDelete(CCmdUI* pCmdUI);
    void OnInsert();
    void OnUpdateInsert(CCmdUI* pCmdUI);
    void OnProperties();
    void OnUpdateProperties(CCmdUI* pCmdUI);
    void OnCopyOrPaste() {}
    void OnUpdateDisabled(CCmdUI* pCmdUI);

    DWORD m_dwFlags = 0;
    int m_mapMode = MM_LOMETRIC;
    int m_nUpdateLock = 0;
    float m_scale = 1.0f;
    float m_zoom = 1.0f;
    float m_minZoom = 0.25f;
    float m_maxZoom = 4.0f;
    float m_gridStep = 100.0f;
    BOOL m_bSnap = TRUE;
    BOOL m_bShowGrid = FALSE;
    BOOL m_bCrosshair = FALSE;
    BOOL m_bActive = FALSE;
    BOOL m_bToolOwned = FALSE;
    CQvFigure* m_pFirstFigure = nullptr;
    CQvFigure* m_pCurrentFigure = nullptr;
    CQvDrawTool* m_pTool = nullptr;
    std::vector<CQvFigure*> m_figures; // owned
    CPoint m_lastMouse{0, 0};
    int m_nQueuedButtons = 0; // button messages posted and not yet handled
    CPoint m_crosshair{-1, -1};
    CQvSize m_worldSize{1000.0f, 0.0f};
    CQvPoint m_worldOrigin;
    CQvRect m_visibleArea;
    CQvSize m_rulerSize{100.0f, 50.0f};
    CString m_rulerFormat = "%.0f";
    int m_nHelpContext = 0;
    BOOL m_bChanging = FALSE;

    DECLARE_MESSAGE_MAP()
};

// The draw view that tracks the mouse during a drag (one for the program).
CQvDrawView* SetCurrentDrawView(CQvDrawView* view);
CQvDrawView* TakeCurrentDrawView();
CQvDrawView* GetCurrentDrawView();
