// The graphic reinforcement window that the places of the reinforcement
// lists name for the lower pane. Here it is the frame the reinforcement
// editor is built on: it shows its view and nothing on it yet.
#pragma once

#include "statics/ui/StaticsGraphicWindows.h"

class CArmGrafView : public CBjelkeGraphicsView {
    DECLARE_DYNCREATE(CArmGrafView)
};

class CArmGrafFrame : public CBjelkeGraphicsFrame {
    DECLARE_DYNCREATE(CArmGrafFrame)
public:
    CRuntimeClass* GetViewClass() const override { return RUNTIME_CLASS(CArmGrafView); }
};
