// The graphic windows of the beam statics that the places of the project
// tree name for the lower record pane, each a frame with a draw view: the
// main-geometry window, whose view shows and edits the beam (beam figure)
// and the loads of one load case (load figure) with the editor's tools,
// and the section-force window, whose view shows the result curves and
// opens the section dialog of a clicked station. The tree gives a view the
// style of the place it shows: whether the beam, or the loads, may be
// edited there, or the loads only shown.
#pragma once

#include "framework/ui/CDrawMDIChildWnd.h"
#include "framework/ui/CQvDrawView.h"
#include "statics/model/StaticsPlaces.h"

class CBeamFigure;
class CLoadFigure;
class CMinMaxDialog;
class CQvChangeView;
class CQvDrawTool;
class CQvRecord;

// The style bits of a graphic view.
constexpr DWORD BJ_STYLE_EDIT_BEAM = ST_VIEW_EDIT_BEAM;
constexpr DWORD BJ_STYLE_EDIT_LOADS = ST_VIEW_EDIT_LOADS;
constexpr DWORD BJ_STYLE_SHOW_LOADS = ST_VIEW_SHOW_LOADS;
constexpr DWORD BJ_STYLE_MASK = BJ_STYLE_EDIT_BEAM | BJ_STYLE_EDIT_LOADS | BJ_STYLE_SHOW_LOADS;

// The style of the figure's view; 0 without a statics graphic view.
DWORD EditStyleOf(const IQvFigureView* view);

class CBjelkeGraphicsView : public CQvDrawView {
    DECLARE_DYNCREATE(CBjelkeGraphicsView)
public:
    // The ruler labels every 2 m with ticks every 0.5 m: a whole beam of
    // some 30 m shows at zoom 1, where labels every 100 mm would run
    // into one another.
    CBjelkeGraphicsView();

    DWORD GetEditStyle() const { return m_dwEditStyle; }
    void SetEditStyle(DWORD style) { m_dwEditStyle = style & BJ_STYLE_MASK; }
    // The tree shows the place here: its style, then its record.
    void ShowPlace(CQvChangeView* place);
    // The record of the place; answers whether the view took it.
    virtual BOOL ShowChangeView(CQvChangeView* place);
    // Activated, the view becomes the active view of the workspace frame
    // that holds its own frame too, so that the workspace's commands reach
    // its frame; activated or deactivated, the view's frame chooses or
    // drops a tool as the view allows.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

protected:
    // The workspace frame lets go of the view that goes away.
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    DWORD m_dwEditStyle = 0;

private:
    CFrameWnd* OuterFrame() const;
};

class CKnuteOpplKBGrafView : public CBjelkeGraphicsView {
    DECLARE_DYNCREATE(CKnuteOpplKBGrafView)
public:
    CKnuteOpplKBGrafView();

    // The load figure above the beam figure, both following the run record.
    void OnInitialUpdate() override;
    // A load case shows its loads.
    BOOL ShowChangeView(CQvChangeView* place) override;
    CLoadFigure* GetLoadFigure() const { return m_pLoadFigure; }
    CBeamFigure* GetBeamFigure() const { return m_pBeamFigure; }
    BOOL CanEditBeam() const;
    // Whether the loads of a shown load case may be edited.
    BOOL CanEditFigureTable() const;
    // Scrolls the beam into view when the pane shows only the room above it.
    void KeepBeamInView();
    void OnBecameLowerPane() override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // A row of a table was activated: the record's piece is selected.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);
    // The model gave spans other sections (the standard-section tool): the
    // beam is drawn again with the sections' names.
    LRESULT OnSectionsChanged(WPARAM wParam, LPARAM lParam);

    CLoadFigure* m_pLoadFigure = nullptr; // owned by the view as a figure
    CBeamFigure* m_pBeamFigure = nullptr; // owned by the view as a figure

    DECLARE_MESSAGE_MAP()
};

class CTKombKBSnittGrafView : public CBjelkeGraphicsView {
    DECLARE_DYNCREATE(CTKombKBSnittGrafView)
public:
    CTKombKBSnittGrafView();

    // The section dialog of the station (of the shown combination, else of
    // the extremes); the caller runs and deletes it.
    virtual CMinMaxDialog* CreateSectionDialog(CQvRecord* station, int spanIndex);
    // The curves the calculated results and the shown combination give.
    virtual void BuildFigures();

    void OnInitialUpdate() override;
    // A combination (or the combination of a span's results) is shown, or
    // the extremes: those of the serviceability combinations at their place
    // of the spans or the supports, else the ultimate ones when there are.
    BOOL ShowChangeView(CQvChangeView* place) override;
    CQvRecord* GetCombination() const { return m_pCombination; }

protected:
    void Rebuild();
    LRESULT OnUpdatesResumed(WPARAM wParam, LPARAM lParam);

    CQvRecord* m_pCombination = nullptr; // not owned
    // The place shown is that of the serviceability extremes.
    bool m_serviceability = false;

    DECLARE_MESSAGE_MAP()
};

// The frame of a statics graphic window: its view in its client area, and
// the active tool of the view.
class CBjelkeGraphicsFrame : public CDrawMDIChildWnd {
    DECLARE_DYNCREATE(CBjelkeGraphicsFrame)
public:
    CBjelkeGraphicsFrame() = default;
    // The class of the frame's view.
    virtual CRuntimeClass* GetViewClass() const { return RUNTIME_CLASS(CBjelkeGraphicsView); }
    // The tool becomes the view's (owned by it) with its id; any id but 1
    // clears the selection of the view's current figure.
    void SelectTool(CQvDrawTool* tool, int id);
    int GetToolId() const { return m_nTool; }
    // The view was activated or its style changed: a tool is chosen or
    // dropped as the view allows; nothing here.
    virtual void UpdateTools(BOOL activate) { (void)activate; }

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The status bar with the label and value panes given.
    void CreatePanes(const UINT* ids, int count);
    // A status pane shows the value ("-0" as "0").
    void ShowPaneValue(UINT id, float value);

    int m_nTool = 0;
};

// The main-geometry window.
class CKnuteOpplKBGrafFrame : public CBjelkeGraphicsFrame {
    DECLARE_DYNCREATE(CKnuteOpplKBGrafFrame)
public:
    CRuntimeClass* GetViewClass() const override { return RUNTIME_CLASS(CKnuteOpplKBGrafView); }
    void SetFigures(CLoadFigure* loads, CBeamFigure* beam);
    CLoadFigure* GetLoadFigure() const { return m_pLoadFigure; }
    CBeamFigure* GetBeamFigure() const { return m_pBeamFigure; }
    // The extent of a load being stretched, in its pane.
    void ShowExtent(float extent);
    void ClearExtent();
    CString GetExtentText() const;
    void UpdateRulers(UINT flags, int x, int y) override;
    void UpdateTools(BOOL activate) override;

protected:
    CKnuteOpplKBGrafView* GetGraphView() const;
    BOOL CanEditBeam() const;
    BOOL CanEditLoads() const;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTool(UINT id);
    void OnUpdateTool(CCmdUI* pCmdUI);
    void OnUpdatePane(CCmdUI* pCmdUI);

    CLoadFigure* m_pLoadFigure = nullptr; // not owned
    CBeamFigure* m_pBeamFigure = nullptr; // not owned

    DECLARE_MESSAGE_MAP()
};

// The section-force window.
class CTKombKBSnittGrafFrame : public CBjelkeGraphicsFrame {
    DECLARE_DYNCREATE(CTKombKBSnittGrafFrame)
public:
    CRuntimeClass* GetViewClass() const override { return RUNTIME_CLASS(CTKombKBSnittGrafView); }
    void UpdateRulers(UINT flags, int x, int y) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDiagramTool();
    void OnUpdateDiagramTool(CCmdUI* pCmdUI);
    void OnUpdatePane(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

// Registers the classes by name (the statics model names the frames).
void RegisterStaticsGraphicWindows();
