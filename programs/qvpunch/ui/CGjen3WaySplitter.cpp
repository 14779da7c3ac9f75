/*
 * Ties the workspace window's commands to the parts of the punching model and to the graphic
 * window. OnWindowCommand and OnUpdateWindowCommand both ask SourceOf for the data source of a
 * command, so what a command shows and what its enabled state depends on cannot drift apart.
 * SourceOf reaches the model through GetRun on each call, and no pointer to it is kept here.
 * OnCmdMsg runs ahead of the message map and takes the edit mode ids out of the normal routing.
 */
#include "programs/qvpunch/ui/CGjen3WaySplitter.h"

#include "framework/model/CQvRecordList.h"
#include "platform/app/CCmdUI.h"
#include "programs/qvpunch/ui/CGGeomAlfaView.h"
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"
#include "programs/qvpunch/ui/CGjennomDekkGrafView.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchTypes.h"

IMPLEMENT_DYNCREATE(CGjen3WaySplitter, C3WaySplitterFrame)
IMPLEMENT_DYNCREATE(CGjennomAlfaFrame, CQvMDIChildWnd)

BEGIN_MESSAGE_MAP(CGjen3WaySplitter, C3WaySplitterFrame)
    ON_COMMAND_EX_RANGE(ID_QP_MATERIAL, ID_QP_MINIMUM, OnWindowCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QP_MATERIAL, ID_QP_MINIMUM, OnUpdateWindowCommand)
END_MESSAGE_MAP()

namespace {

bool IsEditMode(UINT id)
{
    // A plain range test, inclusive at both ends, so the edit mode ids must stay contiguous in the
    // resources.
    return id >= ID_QP_MODE_SELECT && id <= ID_QP_MODE_CIRCLE_OPENING;
}

} // namespace

CQvGjennomKjor* CGjen3WaySplitter::GetRun() const
{
    auto* document = dynamic_cast<CQvPunchDoc*>(GetTreeDocument());
    return document ? document->GetRun() : nullptr;
}

CGjenGrafiskFrame* CGjen3WaySplitter::GetGraphicFrame() const
{
    return DynamicDowncast<CGjenGrafiskFrame>(GetEmbeddedFrame());
}

CRuntimeClass* CGjen3WaySplitter::GetUpperPaneClass()
{
    return RUNTIME_CLASS(CGGeomAlfaView);
}

CRuntimeClass* CGjen3WaySplitter::GetLowerPaneClass()
{
    return RUNTIME_CLASS(CGjennomDekkGrafView);
}

BOOL CGjen3WaySplitter::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const bool update = nCode == CN_UPDATE_COMMAND_UI;
    if (IsEditMode(nID) && (update || nCode == CN_COMMAND)) {
        if (CGjenGrafiskFrame* frame = GetGraphicFrame())
            return frame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        // With handler info the caller only asks who would handle the command, so nothing may be
        // changed here.
        if (pHandlerInfo)
            return FALSE;
        if (update && pExtra)
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
        // TRUE ends the routing, so the command counts as handled although nothing happens.
        return TRUE;
    }
    return C3WaySplitterFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CQvDataSource* CGjen3WaySplitter::SourceOf(UINT command) const
{
    CQvGjennomKjor* run = GetRun();
    if (!run)
        return nullptr;
    switch (command) {
    case ID_QP_MATERIAL:
        return run->GetMaterial();
    case ID_QP_GEOMETRY:
        return run->GetOpenings();
    case ID_QP_TENSION:
        return run->GetTensionReinforcement(QP_KIND_X);
    case ID_QP_FORCES:
        return run->GetLoads();
    case ID_QP_MINIMUM:
        return run->GetMinimumReinforcement();
    case ID_QP_SHEAR_X:
        return run->GetShearReinforcement(QP_KIND_X);
    case ID_QP_SHEAR_Z:
        return run->GetShearReinforcement(QP_KIND_Z);
    case ID_QP_SHEAR_OBLIQUE:
        return run->GetShearReinforcement(QP_KIND_OBLIQUE);
    default:
        return nullptr;
    }
}

BOOL CGjen3WaySplitter::OnWindowCommand(UINT nID)
{
    // FALSE lets an ON_COMMAND_EX handler pass the command on to further targets.
    CQvDataSource* source = SourceOf(nID);
    if (!source)
        return FALSE;
    SelectSourceInTree(source, 0);
    return TRUE;
}

void CGjen3WaySplitter::OnUpdateWindowCommand(CCmdUI* pCmdUI)
{
    CQvDataSource* source = SourceOf(pCmdUI->m_nID);
    UpdateViewCommand(pCmdUI, source, 0);
    // The shear source can exist without an oblique failure line, so this comes after the general
    // update and overrides it.
    if (pCmdUI->m_nID == ID_QP_SHEAR_OBLIQUE) {
        const CQvGjennomKjor* run = GetRun();
        if (!run || !run->HasObliqueFailureLine())
            pCmdUI->Enable(FALSE);
    }
}
