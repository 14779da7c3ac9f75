// The statics program started as its main starts it, with what its tests
// do with it: besides what every statics program's tests do, the beam of
// the acceptance typed in and its combinations generated.
#pragma once

#include "programs/qvstat/shell/CMainFrame.h"
#include "programs/qvstat/shell/CQvStatApp.h"
#include "programs/qvstat/ui/CQvStatBjelkeTreeCView.h"
#include "programs/qvstat/ui/CQvStatDoc.h"
#include "statics/ui/testprogram/StaticsProgram.h"

class QvStatProgram : public StaticsProgram<CQvStatApp, CMainFrame, CQvStatDoc, CQvStatBjelkeTreeCView> {
protected:
    QvStatProgram() : StaticsProgram("qvstat") {}

    // The engineer's beam of the acceptance: E = 20000 N/mm2, the standard
    // section "T1" (A = 45000 mm2, I = 3.375e8 mm4); then the two spans of
    // 6000 mm on free supports, and the load cases "G" (10 kN/m) and "P"
    // (5 kN/m) on both spans.
    void TypeMaterialAndSection();
    void TypeAcceptanceBeam();
    // "Generering kombinasjoner": the first load case own weight, the
    // second offices and dominant, both kinds of combination.
    void GenerateCombinations();
    // An empty load case of the name.
    CLastKBRec* AddEmptyLoadCase(LPCTSTR name);
};
