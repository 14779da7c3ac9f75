// The result windows of the punching program: the plate geometry drawn by
// the document, with the critical failure line and the control sections
// once a calculation succeeded; the straight failure lines of the X and Z
// directions, or (in the oblique view, or when shown for the oblique
// failure line's list 1014) the oblique one. The window repaints when the
// load area's shape or sizes, a plate edge or an opening changes.
#pragma once

#include "framework/ui/CQvOutputView.h"

class CQvDataSource;

class CGjennomDekkGrafView : public CQvOutputView {
    DECLARE_DYNCREATE(CGjennomDekkGrafView)
public:
    CGjennomDekkGrafView() = default;

    int GetObliqueFlag() const { return m_bOblique; }
    // The record the window shows: the oblique failure line for list 1014,
    // the straight ones for any other record; 1 when a record is given.
    int SetChangeView(CQvDataSource* source);

    // The layout on the shape of the load area, and window destinations on
    // that shape, the plate model object and the openings.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    // A hint of the openings table or the load area's shape repaints the
    // whole view.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    LRESULT OnRepaintNow(WPARAM wParam, LPARAM lParam);
    LRESULT OnDataReplaced(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalcStateChanged(WPARAM wParam, LPARAM lParam);

    int m_bOblique = 0;

    DECLARE_MESSAGE_MAP()
};

// The result window of the oblique failure line.
class CGjennomDekkGrafSkraaView : public CGjennomDekkGrafView {
    DECLARE_DYNCREATE(CGjennomDekkGrafSkraaView)
public:
    CGjennomDekkGrafSkraaView() { m_bOblique = 1; }
};
