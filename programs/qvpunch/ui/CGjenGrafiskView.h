// The view of the graphic window: the figure of the punching geometry on a
// 50 mm grid that it snaps to (grid not shown, no crosshair), sized at
// first to show the load area's centre in the middle. Changes made in the
// forms reach the figure's objects; a record selected in the openings
// table selects its opening.
#pragma once

#include "framework/model/CQvRect.h"
#include "framework/ui/CQvDrawView.h"

class CGjenFigure;

// The draw view of the program; it adds nothing to its base.
class CGjennomGraphicsView : public CQvDrawView {
    DECLARE_DYNCREATE(CGjennomGraphicsView)
public:
    CGjennomGraphicsView() = default;
};

// The view settings: options 0x3F, grid and snap step 50, snapping on,
// grid and crosshair off, the further spacing values 500 and 100, mode
// value 0x20008.
constexpr DWORD QP_VIEW_OPTIONS = 0x3F;
constexpr float QP_GRID_STEP = 50.0f;
constexpr DWORD QP_VIEW_MODE_VALUE = 0x20008;

class CGjenGrafiskView : public CGjennomGraphicsView {
    DECLARE_DYNCREATE(CGjenGrafiskView)
public:
    CGjenGrafiskView();
    ~CGjenGrafiskView() override;

    CGjenFigure* GetGjenFigure() const { return m_pGjenFigure; }
    DWORD GetModeValue() const { return m_dwModeValue; }
    void SetModeValue(DWORD value) { m_dwModeValue = value; }
    // Re-reads the value a control of the forms shows into the figure.
    void RefreshForControl(CWnd* control);
    // Scrolls the load area's centre to the middle of the window, zoomed
    // out as far as it takes to show what the plate held when the window
    // opened (its edges, load area and openings) a tenth beyond, while the
    // zoom is the one the window chose.
    void CentreOnLoadArea();
    // Whether the user has scrolled or zoomed the window himself.
    bool IsMovedByUser() const { return m_bMovedByUser; }
    BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE) override;
    // The vertical ruler shows z, which runs against the drawing's y, as the
    // cursor's coordinates in the status bar do.
    double VerticalRulerValue(double modelY) const override { return -modelY; }

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

protected:
    // Until the user scrolls or zooms, every size the window gets shows the
    // load area's centre in the middle.
    void OnSize(UINT nType, int cx, int cy);
    // The zoom at which the contents show, never larger than the first.
    void ZoomToContents();
    LRESULT OnControlChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebuild(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);

    CGjenFigure* m_pGjenFigure = nullptr; // owned by the view as its figure
    DWORD m_dwModeValue = 0;
    bool m_bCentring = false;    // the window scrolls itself to the load area
    bool m_bMovedByUser = false; // scrolled or zoomed by the user
    CQvRect m_contents;          // what the plate held at first, model units
    float m_firstZoom = 1.0f;    // the zoom of the window's first update
    float m_chosenZoom = 1.0f;   // the zoom the window last chose itself

    DECLARE_MESSAGE_MAP()
};
