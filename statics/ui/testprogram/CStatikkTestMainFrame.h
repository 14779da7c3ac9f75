// The main window of the statics test program: the statics main frame with
// its status bar, its main tool bar (back as the user left it) and the help
// pane.
#pragma once

#include "statics/ui/CBjelkeMainFrame.h"

class CStatikkTestMainFrame : public CBjelkeMainFrame {
    DECLARE_DYNCREATE(CStatikkTestMainFrame)
public:
    CStatikkTestMainFrame() = default;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()
};
