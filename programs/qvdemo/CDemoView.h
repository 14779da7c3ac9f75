// QvDemo's view of a beam: the span, the loads, and the reactions of the
// supports once they are calculated ("****" until then).
#pragma once

#include "platform/base/CString.h"
#include "platform/window/CView.h"

#include <vector>

class CDemoDoc;

class CDemoView : public CView {
    DECLARE_DYNCREATE(CDemoView)
public:
    CDemoView() = default;

    CDemoDoc* GetDemoDocument() const;
    void OnDraw(CDC* pDC) override;
    // The lines the view shows, top to bottom.
    void GetLines(std::vector<CString>& lines) const;

protected:
    // The calculation state changed, or the values are to be shown again.
    LRESULT OnShowAgain(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
