// The statics test program started as its main starts it, with what the
// tests of the statics user interface do with it.
#pragma once

#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CBjelkeMainFrame.h"
#include "statics/ui/CStatBjelkeTreeControlView.h"
#include "statics/ui/testprogram/CStatikkTestApp.h"
#include "statics/ui/testprogram/StaticsProgram.h"

class StatikkProgram
    : public StaticsProgram<CStatikkTestApp, CBjelkeMainFrame, CBjelkeDocument, CStatBjelkeTreeControlView> {
protected:
    StatikkProgram() : StaticsProgram("statikktest") {}
};
