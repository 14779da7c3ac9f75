/*
 * Turns the workspace commands of the geotechnics window into selections in the project tree. A
 * command id goes through SourceOfCommand, which finds the record or list in the document's run
 * record, and the base frame then selects the item for it. IsCommandAllowed adds conditions on the
 * model, the lists and the calculation state; OnUpdateShowCommand applies them before the base has
 * its say. Nothing is cached here: the run record is looked up from the document on every call, so
 * the commands follow the document's current content.
 */
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvOutputView.h"
#include "platform/app/CCmdUI.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGJordMatRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

// The message map registers the show commands as ranges of one id. The range macros pass the id to
// the handler, which a plain ON_COMMAND does not, so OnShowCommand and OnUpdateShowCommand can
// serve all of them. A new command needs both entries there and a case in SourceOfCommand.
IMPLEMENT_DYNCREATE(CGeot3WaySplitter, C3WaySplitterFrame)
IMPLEMENT_DYNCREATE(CGeotekAlfaFrame, CQvMDIChildWnd)

BEGIN_MESSAGE_MAP(CGeot3WaySplitter, C3WaySplitterFrame)
    ON_COMMAND_RANGE(ID_GT_MATERIAL, ID_GT_MATERIAL, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_MATERIAL, ID_GT_MATERIAL, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_GEOMETRY, ID_GT_GEOMETRY, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_GEOMETRY, ID_GT_GEOMETRY, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_SOIL, ID_GT_SOIL, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_SOIL, ID_GT_SOIL, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_GENERAL_BARS, ID_GT_GENERAL_BARS, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_GENERAL_BARS, ID_GT_GENERAL_BARS, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_TENSION_ACROSS, ID_GT_TENSION_ACROSS, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_TENSION_ACROSS, ID_GT_TENSION_ACROSS, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_TENSION_ALONG, ID_GT_TENSION_ALONG, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_TENSION_ALONG, ID_GT_TENSION_ALONG, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_EXTRA_BARS, ID_GT_EXTRA_BARS, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_EXTRA_BARS, ID_GT_EXTRA_BARS, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_LOAD_CASES, ID_GT_LOAD_CASES, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_LOAD_CASES, ID_GT_LOAD_CASES, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_COMBINATIONS, ID_GT_COMBINATIONS, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_COMBINATIONS, ID_GT_COMBINATIONS, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_MINIMUM, ID_GT_MINIMUM, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_MINIMUM, ID_GT_MINIMUM, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_STABILITY, ID_GT_STABILITY, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_STABILITY, ID_GT_STABILITY, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_BEARING, ID_GT_BEARING, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_BEARING, ID_GT_BEARING, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_CAPACITY, ID_GT_CAPACITY, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_CAPACITY, ID_GT_CAPACITY, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_CRACKS, ID_GT_CRACKS, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_CRACKS, ID_GT_CRACKS, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_COLUMN, ID_GT_COLUMN, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_COLUMN, ID_GT_COLUMN, OnUpdateShowCommand)
    ON_COMMAND_RANGE(ID_GT_PUNCHING, ID_GT_PUNCHING, OnShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GT_PUNCHING, ID_GT_PUNCHING, OnUpdateShowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QV_NAV_PREVIOUS, ID_QV_NAV_NEXT, OnUpdateListCommand)
END_MESSAGE_MAP()

CRuntimeClass* CGeot3WaySplitter::GetUpperPaneClass()
{
    // The tree view also asks for this class when an item without a form is selected, so a change
    // here changes what the upper pane shows for such an item.
    return RUNTIME_CLASS(CQvOutputView);
}

CRuntimeClass* CGeot3WaySplitter::GetLowerPaneClass()
{
    return RUNTIME_CLASS(CQvOutputView);
}

// Gives null when the tree has no document or one of another type, so callers test the result
// before they go on to the problem.
CQvGeotekKjor* CGeot3WaySplitter::GetRunRecord() const
{
    auto* document = dynamic_cast<CVrkDocument*>(GetTreeDocument());
    return document ? CQvGeotekKjor::Of(document->GetRootRecord()) : nullptr;
}

CQvDataSource* CGeot3WaySplitter::SourceOfCommand(UINT id, int& index) const
{
    // Set before the first return, so the caller has a defined place even when the result is null.
    index = 0;
    CQvGeotekKjor* run = GetRunRecord();
    CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    // Without a problem no command has a source, not even those that read from the run record
    // alone, such as the material.
    if (!problem)
        return nullptr;
    switch (id) {
    case ID_GT_MATERIAL: return run->GetMaterial();
    case ID_GT_GEOMETRY: return problem;
    case ID_GT_SOIL: return run->GetSoilRecord(-1);
    case ID_GT_GENERAL_BARS: return run->GetGeneralReinforcementList();
    case ID_GT_TENSION_ACROSS: return run->GetTensionReinforcementList(true);
    case ID_GT_TENSION_ALONG: return run->GetTensionReinforcementList(false);
    case ID_GT_EXTRA_BARS: return run->GetExtraReinforcementList();
    case ID_GT_LOAD_CASES: return problem->GetLoadCases();
    case ID_GT_COMBINATIONS: return problem->GetCombinations();
    // The one command with a place other than 0: it shows the run record itself at index 2.
    case ID_GT_MINIMUM:
        index = 2;
        return run;
    case ID_GT_STABILITY: return problem->GetStabilityCheckResults();
    case ID_GT_BEARING: return problem->GetBearingResults();
    case ID_GT_CAPACITY: return problem->GetCapacityResults();
    case ID_GT_CRACKS: return problem->GetCrackResults();
    case ID_GT_COLUMN: return run->GetCapacityList();
    case ID_GT_PUNCHING: return problem->GetPunchingList(0, 0);
    // An id that is in the message map but has no case here ends up disabled, and choosing it does
    // nothing.
    default: return nullptr;
    }
}

// Tests conditions only and does not look up the command's own source; OnUpdateShowCommand asks
// SourceOfCommand for that separately. Without a problem everything is refused.
bool CGeot3WaySplitter::IsCommandAllowed(UINT id) const
{
    const CQvGeotekKjor* run = GetRunRecord();
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    if (!problem)
        return false;
    // A missing list counts the same as an empty one. With one load case and no combinations, the
    // combinations command is open while stability, bearing, capacity and cracks stay closed.
    const bool loadCases = problem->GetLoadCases() && problem->GetLoadCases()->GetCount() > 0;
    const bool combinations = problem->GetCombinations() && problem->GetCombinations()->GetCount() > 0;
    const auto* document = dynamic_cast<const CVrkDocument*>(GetTreeDocument());
    switch (id) {
    case ID_GT_COMBINATIONS:
        // The wall can open its combinations with no load case entered; the other models need at
        // least one.
        return loadCases || run->GetModel() == GT_MODEL_WALL;
    case ID_GT_MINIMUM:
        // Depends on the calculation state and not on the lists: the command opens when the
        // minimum bit is set there.
        return document && (document->GetCalcState() & GT_STATE_MINIMUM) != 0;
    case ID_GT_STABILITY:
    case ID_GT_BEARING:
    case ID_GT_CAPACITY:
    case ID_GT_CRACKS:
        // One combination is enough here. The calculation state is not consulted, so the command
        // can open before anything has been calculated.
        return combinations;
    case ID_GT_COLUMN:
    case ID_GT_PUNCHING:
        // The column and punching commands belong to the footing model; for another model they
        // stay closed however many combinations there are.
        return run->GetModel() == GT_MODEL_FOOTING && combinations;
    default:
        return true;
    }
}

void CGeot3WaySplitter::OnShowCommand(UINT id)
{
    int index = 0;
    CQvDataSource* source = SourceOfCommand(id, index);
    if (!source)
        return;
    // Lists and single records are selected through different functions of the base, so the type
    // has to be settled first. The conditions of IsCommandAllowed are not repeated here; the
    // update handler applies them.
    if (auto* list = dynamic_cast<CQvRecordList*>(source))
        SelectListInTree(list, index);
    else
        SelectSourceInTree(source, index);
}

void CGeot3WaySplitter::OnUpdateShowCommand(CCmdUI* pCmdUI)
{
    int index = 0;
    CQvDataSource* source = SourceOfCommand(pCmdUI->m_nID, index);
    // Returns at once after disabling, so the base is not asked about a command that has no source
    // or is not allowed and cannot enable it again.
    if (!source || !IsCommandAllowed(pCmdUI->m_nID)) {
        pCmdUI->Enable(FALSE);
        return;
    }
    // From here the base decides how the command looks for this source and place.
    UpdateViewCommand(pCmdUI, source, index);
}

void CGeot3WaySplitter::OnUpdateListCommand(CCmdUI* pCmdUI)
{
    // The record pane's list or item view answers for its navigation bar.
    OnUpdateNavigation(pCmdUI);
}

// Goes past IsCommandAllowed, so an empty list is asked for as well. Without a problem the call
// does nothing.
void CGeot3WaySplitter::ShowLoadCases()
{
    const CQvGeotekKjor* run = GetRunRecord();
    if (CGeotekProblem* problem = run ? run->GetProblem() : nullptr)
        SelectListInTree(problem->GetLoadCases(), 0);
}

// The calculated cases have no case in SourceOfCommand, so within this class they are reached by
// this call and not by a command.
void CGeot3WaySplitter::ShowCalculatedLoadCases()
{
    const CQvGeotekKjor* run = GetRunRecord();
    if (CGeotekProblem* problem = run ? run->GetProblem() : nullptr)
        SelectListInTree(problem->GetCalculatedCases(), 0);
}

// The caller chooses the place of the combinations list; the index is handed on unchecked.
void CGeot3WaySplitter::ShowCombinations(int index)
{
    const CQvGeotekKjor* run = GetRunRecord();
    if (CGeotekProblem* problem = run ? run->GetProblem() : nullptr)
        SelectListInTree(problem->GetCombinations(), index);
}
