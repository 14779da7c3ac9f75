// The statics program started as its main starts it, with what its tests
// do with it: a new document, its workspace and tree, a beam built as the
// user types it, commands through the main window and their states.
#pragma once

#include "framework/ui/CTreeCtrlEx.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvstat/CQvStatApp.h"
#include "statics/ui/StaticsUiResources.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CBjelkeDocument;
class CMainFrame;
class CQvStatBjelkeTreeCView;
class CQvStatDoc;
class CCmdTarget;
class CKombKBRec;
class CLastKBRec;
class CStatBjelk3WaySplitter;
class CStatBjelkQvRec;
class CStatBjelkeTreeControlView;
class CStavQvElem;
class CTGeomKBRec;

// The flags of a value typed into a table.
constexpr UINT kTyped = 0x800 | 0x1000 | 0x2000;

class QvStatProgram : public testing::Test {
protected:
    QvStatProgram();
    ~QvStatProgram() override;

    // The program as its main starts it, with the arguments given; the
    // application may be of a class derived for the test.
    bool Start(std::vector<std::string> arguments = {});
    bool StartApp(std::unique_ptr<CQvStatApp> app, std::vector<std::string> arguments = {});
    // The user closes the main window (saving nothing), and the program ends.
    void Stop();
    static void Process();

    CMainFrame* MainFrame() const;
    // File New; the new document, null when none came.
    CQvStatDoc* NewDocument();
    CQvStatDoc* ActiveDocument() const;
    CStatBjelk3WaySplitter* Workspace() const;
    CQvStatBjelkeTreeCView* Tree() const;
    CTreeCtrlEx& Items() const;
    CStatBjelkQvRec* Run() const;

    // A command as the main window's menu gives it; whether it is enabled,
    // and checked, by the routing of the main window.
    void Command(UINT id);
    bool Enabled(UINT id) const;
    int Checked(UINT id) const;

    // The main window large, the workspace filling it, its tree wide.
    void Enlarge();

    // The beam as the user types it.
    CTGeomKBRec* AddSection();
    CStavQvElem* AddSpan(float length);
    CLastKBRec* AddLoadCase(LPCTSTR name, float q);
    CKombKBRec* AddCombination(int kind, CLastKBRec* loadCase);
    // A beam of two spans under one load case, with a combination of each
    // kind given.
    void BuildBeam(std::initializer_list<int> kinds);
    // The calculation command, its dialog closed with OK.
    void Calculate();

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

    // The texts of an item's children, and of the item found by its path
    // of texts from the root (a null reference when there is none).
    static std::vector<CString> ChildTexts(const CTreeItemRef& item);
    CTreeItemRef Find(std::initializer_list<const char*> path) const;
    CTreeItemRef Find(const std::vector<const char*>& path) const;

    CString m_folder;
    std::unique_ptr<CQvStatApp> m_app;
    std::vector<std::string> m_arguments;
    std::vector<char*> m_argv;
};
