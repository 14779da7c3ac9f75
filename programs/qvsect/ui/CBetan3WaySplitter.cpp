/*
 * Leads the section window's commands for materials, geometry, reinforcement and results to the
 * matching item of the tree. SourceOfCommand turns a command id into a data source of the run
 * record; OnShowPart selects that source in the tree, and OnUpdateShowPart uses the same lookup
 * for the state of the menu item or button, so the two cannot disagree about the source. OnCmdMsg
 * takes the corner editor's two tools out of the normal routing and gives them to the embedded
 * editor.
 */
#include "programs/qvsect/ui/CBetan3WaySplitter.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/CQvRecordList.h"
#include "platform/app/CCmdUI.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafFrame.h"
#include "programs/qvsect/ui/CBMatDataB1View.h"
#include "programs/qvsect/ui/CQvSectDoc.h"
#include "programs/qvsect/ui/SectOutputViews.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/model/CMinMangelB1Liste.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"

IMPLEMENT_DYNCREATE(CBetan3WaySplitter, C3WaySplitterFrame)

BEGIN_MESSAGE_MAP(CBetan3WaySplitter, C3WaySplitterFrame)
    ON_COMMAND_RANGE(ID_QS_MATERIAL, ID_QS_MATERIAL, OnShowPart)
    ON_UPDATE_COMMAND_UI(ID_QS_MATERIAL, OnUpdateShowPart)
    ON_COMMAND_RANGE(ID_QS_GEOMETRY, ID_QS_GEOMETRY, OnShowPart)
    ON_UPDATE_COMMAND_UI(ID_QS_GEOMETRY, OnUpdateShowPart)
    ON_COMMAND_RANGE(ID_QS_REINFORCEMENT, ID_QS_REINFORCEMENT, OnShowPart)
    ON_UPDATE_COMMAND_UI(ID_QS_REINFORCEMENT, OnUpdateShowPart)
    ON_COMMAND_RANGE(ID_QS_CAPACITY_RESULTS, ID_QS_CAPACITY_RESULTS, OnShowPart)
    ON_UPDATE_COMMAND_UI(ID_QS_CAPACITY_RESULTS, OnUpdateShowPart)
    ON_COMMAND_RANGE(ID_QS_TORSION_RESULTS, ID_QS_TORSION_RESULTS, OnShowPart)
    ON_UPDATE_COMMAND_UI(ID_QS_TORSION_RESULTS, OnUpdateShowPart)
    ON_COMMAND_RANGE(ID_QS_CRACK_RESULTS, ID_QS_CRACK_RESULTS, OnShowPart)
    ON_UPDATE_COMMAND_UI(ID_QS_CRACK_RESULTS, OnUpdateShowPart)
    ON_COMMAND_RANGE(ID_QS_MINIMUM, ID_QS_MINIMUM, OnShowPart)
    ON_UPDATE_COMMAND_UI(ID_QS_MINIMUM, OnUpdateShowPart)
    ON_COMMAND_RANGE(ID_QS_UNMET_MINIMUM, ID_QS_UNMET_MINIMUM, OnShowPart)
    ON_UPDATE_COMMAND_UI(ID_QS_UNMET_MINIMUM, OnUpdateShowPart)
    ON_COMMAND_RANGE(ID_QS_NM_RESULTS, ID_QS_NM_RESULTS, OnShowPart)
    ON_UPDATE_COMMAND_UI(ID_QS_NM_RESULTS, OnUpdateShowPart)
    ON_COMMAND_RANGE(ID_QS_STIFFNESS_RESULTS, ID_QS_STIFFNESS_RESULTS, OnShowPart)
    ON_UPDATE_COMMAND_UI(ID_QS_STIFFNESS_RESULTS, OnUpdateShowPart)
END_MESSAGE_MAP()

CZavudaa1QvRec* CBetan3WaySplitter::GetRunRecord() const
{
    // Null when the tree's document is not a section document.
    auto* document = dynamic_cast<CQvSectDoc*>(GetTreeDocument());
    return document ? document->GetRunRecord() : nullptr;
}

CRuntimeClass* CBetan3WaySplitter::GetUpperPaneClass()
{
    return RUNTIME_CLASS(CBUtvMatB1View);
}

CRuntimeClass* CBetan3WaySplitter::GetLowerPaneClass()
{
    return RUNTIME_CLASS(CBDekkTGB1GrafView);
}

// Null for an unknown command, without a run, or when the run has no such part. The index is 0 for
// every command, set before the first return so that callers can use it in any case. A new part
// needs a case here and both entries in the message map.
CQvDataSource* CBetan3WaySplitter::SourceOfCommand(UINT id, int& index) const
{
    index = 0;
    const CZavudaa1QvRec* run = GetRunRecord();
    if (!run)
        return nullptr;
    switch (id) {
    case ID_QS_MATERIAL:
        return run->GetMaterial();
    case ID_QS_GEOMETRY:
        return run->GetGeometry();
    case ID_QS_REINFORCEMENT:
        // Of the main reinforcement, list 0 is the one that the command leads to.
        return run->GetMainReinforcementList(0);
    case ID_QS_CAPACITY_RESULTS:
        return run->GetCapacityList();
    case ID_QS_TORSION_RESULTS:
        return run->GetTorsionMemberList();
    case ID_QS_CRACK_RESULTS:
        return run->GetCrackList();
    case ID_QS_MINIMUM:
        return run->GetMinimumReinforcement();
    case ID_QS_UNMET_MINIMUM:
        return run->GetUnmetMinimumList();
    case ID_QS_NM_RESULTS:
        return run->GetNMList();
    case ID_QS_STIFFNESS_RESULTS:
        return run->GetStiffnessList();
    default:
        return nullptr;
    }
}

// Each command is mapped as a range of one id, because a range handler is told the id and a plain
// ON_COMMAND handler is not; one method can so serve them all.
void CBetan3WaySplitter::OnShowPart(UINT nID)
{
    int index = 0;
    // Without a source the command does nothing and the tree keeps its selection.
    if (CQvDataSource* source = SourceOfCommand(nID, index))
        SelectSourceInTree(source, index);
}

void CBetan3WaySplitter::OnUpdateShowPart(CCmdUI* pCmdUI)
{
    int index = 0;
    // A source without a view at this index is treated like a missing one, so UpdateViewCommand
    // gets null in both cases.
    CQvDataSource* source = SourceOfCommand(pCmdUI->m_nID, index);
    // A part shows only where the tree has its item.
    if (source && source->GetChangeView(index, true) == nullptr)
        source = nullptr;
    UpdateViewCommand(pCmdUI, source, index);
}

BOOL CBetan3WaySplitter::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The corner editor's tools: its own while it is the graphic pane,
    // disabled otherwise.
    if (nID == ID_QS_EDIT_CORNERS || nID == ID_QS_NEW_CORNERS) {
        // The editor's answer is final: the base is not asked, even if the editor did not handle
        // the command.
        if (auto* editor = dynamic_cast<CBVBjeTGB1GrafFrame*>(GetEmbeddedFrame()))
            return editor->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        if (nCode == CN_UPDATE_COMMAND_UI && pExtra) {
            // TRUE reports the update as handled, so the routing stops and nothing further along
            // it enables the tool again.
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
            return TRUE;
        }
        // The command itself, with no editor in the pane, is reported as not handled and does not
        // reach the base class.
        return FALSE;
    }
    return C3WaySplitterFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
