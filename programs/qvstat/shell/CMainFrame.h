// The main window of the statics program: the beam programs' main frame
// with the tool bars "Kontinuerlig bjelke" (26 slots) and "Grafiske
// inndata" (21 slots, the tools of the graphic beam and load editor), a
// status bar of four panes and the help pane "Hjelpeinfo"; the bars come
// back as the user left them ("MainToolBar"). A step that fails makes the
// creation fail.
#pragma once

#include "statics/ui/CBjelkeProgramFrame.h"

class CMainFrame : public CBjelkeProgramFrame {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
};
