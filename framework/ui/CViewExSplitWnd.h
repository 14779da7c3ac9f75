// The splitter of the three-pane child frame and the help pane: its active
// pane is its frame's active view, or the focused window when the frame has
// none, so that nested splitters and panes that are not the splitter's own
// take part in the frame's view activation.
#pragma once

#include "platform/window/CSplitterWnd.h"

class CViewExSplitWnd : public CSplitterWnd {
    DECLARE_DYNAMIC(CViewExSplitWnd)
public:
    CViewExSplitWnd() = default;

    CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr) override;
};
