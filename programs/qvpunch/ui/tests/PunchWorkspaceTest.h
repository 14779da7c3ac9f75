// The punching program started in a test, with what its tests do with it: a
// new document in its workspace, the views and the graphic window of the
// panes, commands through the main window and their states, the worked
// column typed in, values typed into controls and grids, and pictures of
// windows. App is the application started, Frame its main frame: the
// program's own in the program's tests, small ones in the tests of its
// windows.
#pragma once

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvCommandState.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/testsupport/EnlargeWorkspace.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/TreeItemPath.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/CView.h"
#include "platform/window/WinMessages.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "programs/qvpunch/ui/CGjen3WaySplitter.h"
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"
#include "programs/qvpunch/ui/CGjenGrafiskView.h"
#include "programs/qvpunch/ui/CGjenTreeControlView.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

class CGjenFigure;

// The flags of a value typed into a table.
constexpr UINT kTyped = 0x800 | 0x1000 | 0x2000;

template <class App, class Frame>
class PunchWorkspaceTest : public ProgramTest<App> {
protected:
    PunchWorkspaceTest() : ProgramTest<App>("qvpunch") { TestResponder().Reset(); }

    Frame* MainFrame() const { return this->m_app ? DynamicDowncast<Frame>(this->m_app->m_pMainWnd) : nullptr; }
    // File New; the new document, null when none came.
    CQvPunchDoc* NewDocument()
    {
        Command(ID_FILE_NEW);
        return ActiveDocument();
    }
    CQvPunchDoc* ActiveDocument() const
    {
        return this->m_app ? dynamic_cast<CQvPunchDoc*>(this->m_app->GetActiveDocument()) : nullptr;
    }
    CGjen3WaySplitter* Workspace() const
    {
        return MainFrame() ? DynamicDowncast<CGjen3WaySplitter>(MainFrame()->MDIGetActive()) : nullptr;
    }
    CGjenTreeControlView* Tree() const
    {
        return Workspace() ? DynamicDowncast<CGjenTreeControlView>(Workspace()->GetTreeView()) : nullptr;
    }
    CTreeCtrlEx& Items() const { return Tree()->GetTreeCtrlEx(); }
    CQvGjennomKjor* Run() const { return ActiveDocument() ? ActiveDocument()->GetRun() : nullptr; }
    // The views of the workspace's panes.
    CView* UpperView() const
    {
        return Workspace() ? DynamicDowncast<CView>(Workspace()->GetFirstRightView()) : nullptr;
    }
    CView* LowerView() const
    {
        return Workspace() ? DynamicDowncast<CView>(Workspace()->GetSecondRightView()) : nullptr;
    }
    // The graphic window embedded in the lower pane, its view and figure.
    CGjenGrafiskFrame* GraphicFrame() const { return Workspace() ? Workspace()->GetGraphicFrame() : nullptr; }
    CGjenGrafiskView* GraphicView() const { return DynamicDowncast<CGjenGrafiskView>(LowerView()); }
    CGjenFigure* Figure() const { return GraphicView() ? GraphicView()->GetGjenFigure() : nullptr; }

    // A command as the main window's menu gives it; whether it is enabled,
    // and checked, by the routing of the main window.
    void Command(UINT id)
    {
        MainFrame()->SendMessage(WM_COMMAND, id, 0);
        this->Process();
    }
    bool Enabled(UINT id) const { return CQvCommandState(MainFrame(), id).IsEnabled() != FALSE; }
    int Checked(UINT id) const { return CQvCommandState(MainFrame(), id).GetCheck(); }
    // The main window large, the workspace filling it.
    void Enlarge() { EnlargeWorkspace(*MainFrame(), *Workspace(), 1400, 900, 230); }
    // Selects the tree item of the path of texts from the root.
    bool SelectItem(std::initializer_list<const char*> path)
    {
        CTreeItemRef item = Find(path);
        if (item.IsNull())
            return false;
        item.Select();
        this->Process();
        return true;
    }
    CTreeItemRef Find(std::initializer_list<const char*> path) const
    {
        return FindItemOfPath(Items().GetRootItem(), path);
    }

    // The worked column of the model's tests, typed in: a 400 x 400 load
    // area on a slab 250 thick, top bars of 16 at 150 with the covers 25
    // (X) and 41 (Z), and N = 600 kN.
    void TypeWorkedColumn()
    {
        CQvGjennomKjor* run = Run();
        CQvRecord* shape = run->GetPlateModel()->GetLoadArea()->GetShape();
        shape->SetFloat(400.0f, kTyped, nullptr, GF_LENGTH);
        shape->SetFloat(400.0f, kTyped, nullptr, GF_WIDTH);
        run->GetSectionGeometry()->SetFloat(250.0f, kTyped, nullptr, DT_THICKNESS);
        for (const auto& [kind, cover] : {std::pair{QP_KIND_X, 25.0f}, std::pair{QP_KIND_Z, 41.0f}}) {
            CBTArmSGjenList* bars = run->GetTensionReinforcement(kind);
            if (bars->GetCount() == 0)
                bars->AddTail(nullptr);
            CQvRecord* group = bars->GetAt(0);
            group->SetFloat(16.0f, kTyped, nullptr, BA_DIAMETER);
            group->SetFloat(150.0f, kTyped, nullptr, BA_SPACING);
            group->SetFloat(cover, kTyped, nullptr, BA_COVER);
        }
        CTGjenSnittList* loads = run->GetLoads();
        auto* load = static_cast<CQvRecord*>(loads->GetRecordAt(loads->AddTail(nullptr)));
        load->SetFloat(600.0f, kTyped, nullptr, PL_FORCE);
        this->Process();
    }
    // The calculation command.
    void Calculate() { Command(ID_QV_CALCULATE); }
};

// The text of a grid cell (columns and rows from 1; row 0 the header).
inline std::string CellText(CSpreadControl& grid, int column, int row)
{
    return std::string(grid.GetCellText(column, row).c_str());
}
