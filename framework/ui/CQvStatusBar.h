// The status bar of the framework's main frames. A text given to it shows
// up to its last line feed: a command's prompt holds its status text, a
// line feed and its tool tip.
#pragma once

#include "platform/window/CStatusBar.h"

class CQvStatusBar : public CStatusBar {
    DECLARE_DYNCREATE(CQvStatusBar)
public:
    CQvStatusBar() = default;

protected:
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
