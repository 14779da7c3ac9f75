// The punching program started as its main starts it, with what its tests
// do with it: a new document in its workspace, the views and the graphic
// window of the panes, commands through the main window and their states,
// the worked column typed in, values typed into controls and grids, and
// pictures of windows.
#pragma once

#include "framework/ui/CTreeCtrlEx.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvpunch/shell/CQvPunchApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CGjen3WaySplitter;
class CGjenFigure;
class CGjenGrafiskFrame;
class CGjenGrafiskView;
class CGjenTreeControlView;
class CMainFrame;
class CQvGjennomKjor;
class CQvPunchDoc;
class CSpreadControl;
class CView;

// The flags of a value typed into a table.
constexpr UINT kTyped = 0x800 | 0x1000 | 0x2000;

class PunchProgram : public ProgramTest<CQvPunchApp> {
protected:
    PunchProgram();

    CMainFrame* MainFrame() const;
    // File New; the new document, null when none came.
    CQvPunchDoc* NewDocument();
    CQvPunchDoc* ActiveDocument() const;
    CGjen3WaySplitter* Workspace() const;
    CGjenTreeControlView* Tree() const;
    CTreeCtrlEx& Items() const;
    CQvGjennomKjor* Run() const;
    // The views of the workspace's panes.
    CView* UpperView() const;
    CView* LowerView() const;
    // The graphic window embedded in the lower pane, its view and figure.
    CGjenGrafiskFrame* GraphicFrame() const;
    CGjenGrafiskView* GraphicView() const;
    CGjenFigure* Figure() const;

    // A command as the main window's menu gives it; whether it is enabled,
    // and checked, by the routing of the main window.
    void Command(UINT id);
    bool Enabled(UINT id) const;
    int Checked(UINT id) const;
    // The main window large, the workspace filling it.
    void Enlarge();
    // Selects the tree item of the path of texts from the root.
    bool SelectItem(std::initializer_list<const char*> path);
    CTreeItemRef Find(std::initializer_list<const char*> path) const;

    // The worked column of the model's tests, typed in: a 400 x 400 load
    // area on a slab 250 thick, top bars of 16 at 150 with the covers 25
    // (X) and 41 (Z), and N = 600 kN.
    void TypeWorkedColumn();
    // The calculation command.
    void Calculate();
};

// The text of a grid cell (columns and rows from 1; row 0 the header).
std::string CellText(CSpreadControl& grid, int column, int row);
