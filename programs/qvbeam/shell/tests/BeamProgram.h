// The concrete beam design program started as its main starts it, with
// what its tests do with it: File New of a model kind through
// "Beregningsmodell", the document window and its tree, a concrete beam
// built as the user types it, the calculation, commands through the main
// window and their states.
#pragma once

#include "framework/ui/CTreeCtrlEx.h"
#include "platform/testsupport/OpenDialog.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/shell/CQvBeamApp.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CBetBjelk3WaySplitter;
class CBetBjelkeQvRec;
class CMainFrame;
class CQvBeamDoc;
class CQvBetBjelkeTreeCView;

class BeamProgram : public ProgramTest<CQvBeamApp> {
protected:
    BeamProgram() : ProgramTest("qvbeam") {}

    CMainFrame* MainFrame() const;
    // File New with the model kind chosen in "Beregningsmodell" and OK; the
    // new document, null when none came.
    CQvBeamDoc* NewDocument(int modelKind);
    CQvBeamDoc* ActiveDocument() const;
    CBetBjelk3WaySplitter* Workspace() const;
    CQvBetBjelkeTreeCView* Tree() const;
    CTreeCtrlEx& Items() const;
    CBetBjelkeQvRec* Run() const;

    // A command as the main window's menu gives it; whether it is enabled,
    // and checked, by the routing of the main window.
    void Command(UINT id);
    bool Enabled(UINT id) const;
    int Checked(UINT id) const;
    // The main window large, the workspace filling it, its tree wide.
    void Enlarge();

    // A rectangular beam 300 x 600 (a slab 250 thick) of two spans of 6 m
    // under 30 kN/m in one ultimate and one serviceability combination.
    void BuildTwoSpanBeam();
    // The concrete options: the boxes 0 to 6 as given, the mode (0 design,
    // 1 check).
    void ChooseOptions(std::vector<int> boxes, int mode);
    // The calculation command, its dialog closed with OK.
    void Calculate();

    // The texts of an item's children, and the item found by its path of
    // texts from the root (a null reference when there is none).
    static std::vector<CString> ChildTexts(const CTreeItemRef& item);
    CTreeItemRef Find(std::initializer_list<const char*> path) const;
};
