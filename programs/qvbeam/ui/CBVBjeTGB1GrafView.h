// The beam program's corner editor of an arbitrary beam section: it shows
// the section chosen in the project tree; a corner chosen in the corner
// grid of the section's form (2053) is chosen here too. The corners are
// centred in the window, without corners the point (-100, -100) stands at
// its lower left corner.
#pragma once

#include "concrete/ui/corners/CCornerEditView.h"

class CBVBjeTGB1GrafFrame;
class CCoorFigureEx;

class CBVBjeTGB1GrafView : public CCornerEditView {
    DECLARE_DYNCREATE(CBVBjeTGB1GrafView)
public:
    CBVBjeTGB1GrafView();

    // The corners in the middle of the window, or, with none, the point
    // (-100, -100) at the lower left corner. A window not drawn yet (a
    // pane being laid out) does it again whenever its size changes.
    void CenterView();
    void OnFrameActivated() override { CenterView(); }
    // The section chosen in the project tree: its corners are shown.
    BOOL ShowChangeView(CQvChangeView* place) override;
    // Shown in the lower pane of the beam's window, once laid out there:
    // centred for its size.
    void OnBecameLowerPane() override;

    CCoorFigureEx* GetCornerFigure() const;
    CBVBjeTGB1GrafFrame* GetFrame() const;

protected:
    // The figure bound to the first arbitrary section of the document, then
    // grown to its extents.
    CCoorFigure* MakeCornerFigure() override;
    void BindCorners(CVrkDocument* document) override;
    void OnCornersMade() override;
    void OnDraw(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy);

    bool m_bCenterPending = false;
    bool m_bDrawn = false;

    DECLARE_MESSAGE_MAP()
};
