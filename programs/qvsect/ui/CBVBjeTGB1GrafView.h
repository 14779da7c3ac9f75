// The section program's corner editor of an arbitrary beam section: the
// corners of the section's geometry record, chosen in the corner grid of
// the geometry form (2000) too, and the other way round. The corners are
// fitted into the window when they are first shown.
#pragma once

#include "concrete/ui/corners/CCornerEditView.h"
#include "programs/qvsect/model/GeometryLayouts.h"

class CBVBjeTGB1GrafView : public CCornerEditView {
    DECLARE_DYNCREATE(CBVBjeTGB1GrafView)
public:
    CBVBjeTGB1GrafView();
    // The figure goes before its layout.
    ~CBVBjeTGB1GrafView() override;

    // When the frame is activated: the points from the records, or, with no
    // corner yet, the point (-100, -100) in view.
    void OnFrameActivated() override;

    CBTGPunkterB1Info& GetCornerLayout() { return m_corners; }

protected:
    CCoorFigure* MakeCornerFigure() override;
    void BindCorners(CVrkDocument* document) override;
    void OnCornersMade() override { PlaceFigure(); }

    // Until the corners were first fitted into the window (about 80 % of
    // it, in its middle, once the window is large enough to show them):
    // with corners they are, else the point (-100, -100) comes into view.
    void OnSize(UINT nType, int cx, int cy);
    void PlaceFigure();

    CBTGPunkterB1Info m_corners;
    bool m_bFitted = false;
    // The window's size and the zoom of the last fit: a window that grows
    // further while its zoom is still the fitted one is fitted again.
    CSize m_fitClient;
    float m_fitZoom = 0.0f;

    DECLARE_MESSAGE_MAP()
};
