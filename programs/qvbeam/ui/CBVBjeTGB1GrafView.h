// The graphic editor of the corners of an arbitrary beam section: the
// polygon of the corners on a 100 mm grid with rulers, where corners are
// selected, moved and deleted with the select tool and placed with the
// coordinate tool (the frame's commands 2016 and 2100). The editor shows
// the section chosen in the project tree; a corner chosen in the corner
// grid of the section's form is chosen here too.
#pragma once

#include "statics/ui/StaticsGraphicWindows.h"

class CBVBjeTGB1GrafFrame;
class CCoorFigureEx;

// The draw view of the beam program's geometry editors.
class CBGeomGrafB1View : public CBjelkeGraphicsView {
    DECLARE_DYNCREATE(CBGeomGrafB1View)
public:
    CBGeomGrafB1View() = default;

protected:
    DECLARE_MESSAGE_MAP()
};

class CBVBjeTGB1GrafView : public CBGeomGrafB1View {
    DECLARE_DYNCREATE(CBVBjeTGB1GrafView)
public:
    // Grid and crosshair offered, a grid of 100 shown and snapped to,
    // labelled ruler ticks every 500 and short ones every 100.
    CBVBjeTGB1GrafView();
    // The figure goes before its layout.
    ~CBVBjeTGB1GrafView() override;

    // The figure, bound to the first arbitrary section of the document,
    // then grown to its extents.
    void OnInitialUpdate() override;
    // The corners in the middle of the window, or, with none, the point
    // (-100, -100) at the lower left corner. A window not drawn yet (a
    // pane being laid out) does it again whenever its size changes.
    void CenterView();
    // The section chosen in the project tree: its corners are shown.
    BOOL ShowChangeView(CQvChangeView* place) override;
    // Whether the figure shows a section's corners.
    bool IsBound() const;
    // Shown in the lower pane of the beam's window, once laid out there:
    // centred for its size.
    void OnBecameLowerPane() override;
    // The frame hears of the view's activation.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    CCoorFigureEx* GetCornerFigure() const { return m_pFigure; }
    CBVBjeTGB1GrafFrame* GetFrame() const;

protected:
    // A corner chosen in the corner grid (2053): its mark is selected
    // (none: the selection is cleared; 0); answers whether a mark was.
    // Other senders: 1, nothing done; another record: 0.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgramMessage(WPARAM wParam, LPARAM lParam);
    void OnDraw(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy);

    CCoorFigureEx* m_pFigure = nullptr; // owned by the view's figures
    bool m_bCenterPending = false;
    bool m_bDrawn = false;

    DECLARE_MESSAGE_MAP()
};
