// The graphic editor of the corners of an arbitrary section: the polygon
// of the corners on a 100 mm grid with rulers, where corners are selected,
// moved and deleted with the select tool and placed with the coordinate
// tool of its frame. A corner chosen in the corner grid of the section's
// form is chosen here too. A program's editor makes the figure of its
// corners, names the corner grid and places the corners in the window.
#pragma once

#include "concrete/ui/corners/CBGeomGrafB1View.h"

class CCoorFigure;
class CCornerEditFrame;
class CVrkDocument;

class CCornerEditView : public CBGeomGrafB1View {
    DECLARE_DYNAMIC(CCornerEditView)
public:
    // The figure goes before its layout.
    ~CCornerEditView() override;

    // The figure of the corners, made and bound to the document, then the
    // draw view's initial update and the program's first placement.
    void OnInitialUpdate() override;
    // When the frame is activated: the program's placement of the corners.
    virtual void OnFrameActivated() {}
    // Whether the figure shows a section's corners.
    bool IsBound() const;
    // The frame hears of the view's activation.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    CCoorFigure* GetCornerFigure() const { return m_pCorners; }
    CCornerEditFrame* GetCornerFrame() const;

protected:
    // Grid and crosshair offered, a grid of 100 shown and snapped to,
    // labelled ruler ticks every 500 and short ones every 100; the corners
    // are chosen in the grid of the control id.
    explicit CCornerEditView(int cornerGrid);

    // The figure of the program's corners (owned by the view's figures),
    // then its binding to the corners of the document, which makes its
    // marks.
    virtual CCoorFigure* MakeCornerFigure() = 0;
    virtual void BindCorners(CVrkDocument* document) = 0;
    // After the draw view's initial update.
    virtual void OnCornersMade() {}

    // A corner chosen in the corner grid: its mark is selected (none: the
    // selection is cleared; 0); answers whether a mark was. Other senders:
    // 1, nothing done; another record: 0.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnProgramMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    int m_nCornerGrid;
    CCoorFigure* m_pCorners = nullptr; // owned by the view's figures
};
