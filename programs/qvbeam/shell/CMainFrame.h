// The main window of the concrete beam design program: the beam programs'
// main frame with the tool bars "Kontinuerlig bjelke" (33 slots) and
// "Grafiske inndata" (24 slots, the tools of the graphic windows), a status
// bar of four panes and the help pane "Hjelpeinfo" docked at the right, 160
// wide; the bars come back as the user left them ("MainToolBar"). A step
// that fails makes the creation fail.
#pragma once

#include "statics/ui/CBjelkeProgramFrame.h"

class CMainFrame : public CBjelkeProgramFrame {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
};
