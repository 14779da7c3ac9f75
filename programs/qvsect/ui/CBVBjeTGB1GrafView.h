// The graphic editor of the corners of an arbitrary beam section: the
// polygon of the corners on a grid, where corners are moved and deleted
// with the select tool and placed with the coordinate tool (the frame's
// commands 2064 and 2065). The corner chosen here is chosen in the corner
// grid of the geometry form too, and the other way round.
#pragma once

#include "framework/ui/CQvDrawView.h"
#include "programs/qvsect/model/GeometryLayouts.h"

class CCoorFigure;

// The draw view of the section program's geometry editors.
class CBGeomGrafB1View : public CQvDrawView {
    DECLARE_DYNCREATE(CBGeomGrafB1View)
public:
    CBGeomGrafB1View() = default;

protected:
    DECLARE_MESSAGE_MAP()
};

class CBVBjeTGB1GrafView : public CBGeomGrafB1View {
    DECLARE_DYNCREATE(CBVBjeTGB1GrafView)
public:
    // Grid and crosshair offered, a grid of 100 shown and snapped to.
    CBVBjeTGB1GrafView();
    // The figure goes before its layout.
    ~CBVBjeTGB1GrafView() override;

    // The figure of the corners, bound to the document, then fitted in.
    void OnInitialUpdate() override;
    // When the frame is activated: the points from the records, or, with no
    // corner yet, the point (-100, -100) in view.
    void OnFrameActivated();
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    CCoorFigure* GetCornerFigure() const { return m_pFigure; }
    CBTGPunkterB1Info& GetCornerLayout() { return m_corners; }

protected:
    // Until the corners were first fitted into the window (about 80 % of
    // it, in its middle, once the window is large enough to show them):
    // with corners they are, else the point (-100, -100) comes into view.
    void OnSize(UINT nType, int cx, int cy);
    void PlaceFigure();
    // A corner chosen in the corner grid (2000): its piece is selected
    // (none: the selection is cleared); answers whether a piece was.
    // Other grids: 1, nothing done; another record: 0.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);

    CBTGPunkterB1Info m_corners;
    CCoorFigure* m_pFigure = nullptr; // owned by the view's figures
    bool m_bFitted = false;
    // The window's size and the zoom of the last fit: a window that grows
    // further while its zoom is still the fitted one is fitted again.
    CSize m_fitClient;
    float m_fitZoom = 0.0f;

    DECLARE_MESSAGE_MAP()
};
