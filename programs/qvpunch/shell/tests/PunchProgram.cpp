/*
 * Lets a test drive the running program: it finds the windows, sends commands, selects tree items
 * and types a worked example straight into the model's records. The windows are reached step by
 * step from the application through the main frame and its active child to the views, and most of
 * these lookups give null when a step is missing. Actions instead expect the main frame, and often
 * an open document, to be there. Commands, selections and typed data end with Process, so that
 * posted messages are handled before the test looks at the outcome.
 */
#include "PunchProgram.h"

#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvCommandState.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/testsupport/EnlargeWorkspace.h"
#include "platform/testsupport/TreeItemPath.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/CView.h"
#include "platform/window/WinMessages.h"
#include "programs/qvpunch/shell/CGjen3WaySplitter.h"
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"
#include "programs/qvpunch/ui/CGjenGrafiskView.h"
#include "programs/qvpunch/shell/CGjenTreeControlView.h"
#include "programs/qvpunch/shell/CMainFrame.h"
#include "programs/qvpunch/shell/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"

PunchProgram::PunchProgram() : ProgramTest("qvpunch")
{
    // Clears what an earlier test left in the responder, so each test starts from the same state.
    TestResponder().Reset();
}

CMainFrame* PunchProgram::MainFrame() const
{
    return m_app ? DynamicDowncast<CMainFrame>(m_app->m_pMainWnd) : nullptr;
}

// Returns whichever document is active after the command, or null when there is none of the
// program's own class.
CQvPunchDoc* PunchProgram::NewDocument()
{
    Command(ID_FILE_NEW);
    return ActiveDocument();
}

CQvPunchDoc* PunchProgram::ActiveDocument() const
{
    return m_app ? dynamic_cast<CQvPunchDoc*>(m_app->GetActiveDocument()) : nullptr;
}

CGjen3WaySplitter* PunchProgram::Workspace() const
{
    // When another kind of child window is active, this gives null, and so do the tree, the views
    // and the graphic frame, which are all found through it.
    return MainFrame() ? DynamicDowncast<CGjen3WaySplitter>(MainFrame()->MDIGetActive()) : nullptr;
}

CGjenTreeControlView* PunchProgram::Tree() const
{
    return Workspace() ? DynamicDowncast<CGjenTreeControlView>(Workspace()->GetTreeView()) : nullptr;
}

CTreeCtrlEx& PunchProgram::Items() const
{
    // There is no null check here, so a workspace with its tree must be open. Find and SelectItem
    // carry the same condition.
    return Tree()->GetTreeCtrlEx();
}

CQvGjennomKjor* PunchProgram::Run() const
{
    return ActiveDocument() ? ActiveDocument()->GetRun() : nullptr;
}

CView* PunchProgram::UpperView() const
{
    return Workspace() ? DynamicDowncast<CView>(Workspace()->GetFirstRightView()) : nullptr;
}

CView* PunchProgram::LowerView() const
{
    return Workspace() ? DynamicDowncast<CView>(Workspace()->GetSecondRightView()) : nullptr;
}

CGjenGrafiskFrame* PunchProgram::GraphicFrame() const
{
    return Workspace() ? Workspace()->GetGraphicFrame() : nullptr;
}

CGjenGrafiskView* PunchProgram::GraphicView() const
{
    // Gives null also when the lower view is of another class; Figure then gives null too.
    return DynamicDowncast<CGjenGrafiskView>(LowerView());
}

CGjenFigure* PunchProgram::Figure() const
{
    return GraphicView() ? GraphicView()->GetGjenFigure() : nullptr;
}

void PunchProgram::Command(UINT id)
{
    // SendMessage returns only when the command has been handled; Process then takes the messages
    // that the command posted.
    MainFrame()->SendMessage(WM_COMMAND, id, 0);
    Process();
}

bool PunchProgram::Enabled(UINT id) const
{
    return CQvCommandState(MainFrame(), id).IsEnabled() != FALSE;
}

int PunchProgram::Checked(UINT id) const
{
    return CQvCommandState(MainFrame(), id).GetCheck();
}

void PunchProgram::Enlarge()
{
    EnlargeWorkspace(*MainFrame(), *Workspace(), 1400, 900, 230);
}

CTreeItemRef PunchProgram::Find(std::initializer_list<const char*> path) const
{
    return FindItemOfPath(Items().GetRootItem(), path);
}

bool PunchProgram::SelectItem(std::initializer_list<const char*> path)
{
    // An unknown path returns false and leaves the selection as it was.
    CTreeItemRef item = Find(path);
    if (item.IsNull())
        return false;
    item.Select();
    Process();
    return true;
}

// Needs an open document, since the run is used unchecked. The example is a 400 by 400 load area
// on a plate 250 thick, with bars of diameter 16 at spacing 150 in both directions and one load of
// 600.
void PunchProgram::TypeWorkedColumn()
{
    CQvGjennomKjor* run = Run();
    CQvRecord* shape = run->GetPlateModel()->GetLoadArea()->GetShape();
    shape->SetFloat(400.0f, kTyped, nullptr, GF_LENGTH);
    shape->SetFloat(400.0f, kTyped, nullptr, GF_WIDTH);
    run->GetSectionGeometry()->SetFloat(250.0f, kTyped, nullptr, DT_THICKNESS);
    // The covers put one layer of bars directly against the other: 25 for X plus the diameter 16
    // gives 41 for Z.
    for (const auto& [kind, cover] : {std::pair{QP_KIND_X, 25.0f}, std::pair{QP_KIND_Z, 41.0f}}) {
        CBTArmSGjenList* bars = run->GetTensionReinforcement(kind);
        // A first group is added only to an empty list and is otherwise overwritten, so a second
        // call adds no bars.
        if (bars->GetCount() == 0)
            bars->AddTail(nullptr);
        CQvRecord* group = bars->GetAt(0);
        group->SetFloat(16.0f, kTyped, nullptr, BA_DIAMETER);
        group->SetFloat(150.0f, kTyped, nullptr, BA_SPACING);
        group->SetFloat(cover, kTyped, nullptr, BA_COVER);
    }
    CTGjenSnittList* loads = run->GetLoads();
    // The load, unlike the bars, is appended on every call: calling twice leaves two loads of 600.
    // The position that AddTail returns leads to the new record.
    auto* load = static_cast<CQvRecord*>(loads->GetRecordAt(loads->AddTail(nullptr)));
    load->SetFloat(600.0f, kTyped, nullptr, PL_FORCE);
    Process();
}

// The outcome is read from the active document's GetCalcState, which the picture tests expect to
// be 1 after the worked column.
void PunchProgram::Calculate()
{
    Command(ID_QV_CALCULATE);
}

// Controls.

std::string CellText(CSpreadControl& grid, int column, int row)
{
    return std::string(grid.GetCellText(column, row).c_str());
}

