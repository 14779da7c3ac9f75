// The N-M interaction diagram of a column section drawn in a pane: the
// capacity curve and the section's moments over the axial force, from the
// points of the diagram (columns only; other kinds show nothing).
#pragma once

#include "framework/ui/CQvOutputView.h"

class CBNMGrafB1ResView : public CQvOutputView {
    DECLARE_DYNCREATE(CBNMGrafB1ResView)
public:
    CBNMGrafB1ResView() = default;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

protected:
    // The calculation's updates resumed, or the points changed: drawn anew.
    LRESULT OnRedraw(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
