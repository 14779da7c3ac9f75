// The graphic reinforcement window: the beam with its reinforcement
// sections, its main bars and its stirrups stacked along it, the required
// and laid-in reinforcement as curves. The user moves and stretches bars
// and stirrup zones with the selection tool, draws new main bars, places
// new sections, and switches the automatic update of the sections'
// reinforcement; the status bar tells where the mouse is along the beam and
// in its span, and the length of what is being stretched.
#pragma once

#include "statics/ui/StaticsGraphicWindows.h"

class CArmSnittFigure;
class CBArmFigure;
class CLArmFigure;

class CArmGrafView : public CBjelkeGraphicsView {
    DECLARE_DYNCREATE(CArmGrafView)
public:
    CArmGrafView();

    // The section, main-bar and stirrup figures, built from the run record,
    // handed to the frame and fitted to the view.
    void OnInitialUpdate() override;
    // Every figure builds its objects again.
    void RebuildFigures();

    CLArmFigure* GetBarFigure() const { return m_pBars; }
    CBArmFigure* GetStirrupFigure() const { return m_pStirrups; }
    CArmSnittFigure* GetSectionFigure() const { return m_pSections; }

protected:
    // After a calculation, and after a control stored a value.
    LRESULT OnUpdatesResumed(WPARAM wParam, LPARAM lParam);
    LRESULT OnValueStored(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalcStateChanged(WPARAM wParam, LPARAM lParam);
    // A row of a bar, stirrup or section table was activated: its drawing
    // is selected.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);

    CLArmFigure* m_pBars = nullptr;          // owned by the view as a figure
    CBArmFigure* m_pStirrups = nullptr;      // owned by the view as a figure
    CArmSnittFigure* m_pSections = nullptr;  // owned by the view as a figure

    DECLARE_MESSAGE_MAP()
};

class CArmGrafFrame : public CBjelkeGraphicsFrame {
    DECLARE_DYNCREATE(CArmGrafFrame)
public:
    CRuntimeClass* GetViewClass() const override { return RUNTIME_CLASS(CArmGrafView); }

    void SetFigures(CLArmFigure* bars, CBArmFigure* stirrups, CArmSnittFigure* sections);
    CLArmFigure* GetBarFigure() const { return m_pBars; }
    CBArmFigure* GetStirrupFigure() const { return m_pStirrups; }
    CArmSnittFigure* GetSectionFigure() const { return m_pSections; }
    CArmGrafView* GetGraphView() const;

    // The length of what is stretched, in its pane; and the pane emptied.
    void ShowExtent(float length);
    void ClearExtent();
    CString GetPaneText(UINT id) const;
    // The beam and span positions of the client point in their panes.
    void ShowCursorPosition(CPoint point);
    void UpdateRulers(UINT flags, int x, int y) override;
    // The selection tool when no tool is active.
    void UpdateTools(BOOL activate) override;
    // Whether a new section can be placed: the statics and the sections'
    // reinforcement are calculated.
    BOOL CanPlaceSections() const;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnEditTool();
    void OnUpdateEditTool(CCmdUI* pCmdUI);
    void OnBarTool();
    void OnUpdateBarTool(CCmdUI* pCmdUI);
    void OnSectionTool();
    void OnUpdateSectionTool(CCmdUI* pCmdUI);
    void OnAuto();
    void OnUpdateAuto(CCmdUI* pCmdUI);
    void OnUpdatePane(CCmdUI* pCmdUI);
    int GetCalcState() const;

    CLArmFigure* m_pBars = nullptr;         // not owned
    CBArmFigure* m_pStirrups = nullptr;     // not owned
    CArmSnittFigure* m_pSections = nullptr; // not owned

    DECLARE_MESSAGE_MAP()
};
