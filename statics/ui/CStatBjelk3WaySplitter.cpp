/*
 * Turns the menu commands of the beam workspace into selections in the project tree. A show
 * handler fetches the run record anew from the tree document, picks a list or record in it and
 * hands that with a place index to Show. Its update handler passes the same source and index to
 * UpdateShow, so the two must be changed together. OnCmdMsg sees a message before the message map
 * does and sends tool, status pane and navigation ids to the right-hand panes. Nothing from the
 * model is kept here between commands.
 */
#include "statics/ui/CStatBjelk3WaySplitter.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvCommandIds.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CDocument.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CKSnittDelKBDial.h"
#include "statics/ui/StaticsGraphicWindows.h"
#include "statics/ui/StaticsTableViews.h"
#include "statics/ui/StaticsUiResources.h"

IMPLEMENT_DYNCREATE(CStatBjelk3WaySplitter, C3WaySplitterFrame)

BEGIN_MESSAGE_MAP(CStatBjelk3WaySplitter, C3WaySplitterFrame)
    ON_COMMAND(ID_BJ_MATERIAL, OnMaterial)
    ON_COMMAND(ID_BJ_MAIN_GEOMETRY, OnMainGeometry)
    ON_COMMAND(ID_BJ_SECTIONS, OnSections)
    ON_COMMAND(ID_BJ_COLUMNS, OnColumns)
    ON_COMMAND(ID_BJ_OPENINGS, OnOpenings)
    ON_COMMAND(ID_BJ_LOAD_CASES, OnLoadCases)
    ON_COMMAND(ID_BJ_COMBINATIONS, OnCombinations)
    ON_COMMAND(ID_BJ_SECTION_DIVISION, OnSectionDivision)
    ON_COMMAND(ID_BJ_SPAN_FORCES, OnSpanForces)
    ON_COMMAND(ID_BJ_DISPLACEMENTS, OnDisplacements)
    ON_COMMAND(ID_BJ_SUPPORT_FORCES, OnSupportForces)
    ON_COMMAND(ID_BJ_MOMENT_SHEAR, OnMomentShear)
    ON_COMMAND(ID_BJ_QUANTITIES, OnQuantities)
    ON_UPDATE_COMMAND_UI(ID_BJ_MATERIAL, OnUpdateMaterial)
    ON_UPDATE_COMMAND_UI(ID_BJ_MAIN_GEOMETRY, OnUpdateMainGeometry)
    ON_UPDATE_COMMAND_UI(ID_BJ_SECTIONS, OnUpdateSections)
    ON_UPDATE_COMMAND_UI(ID_BJ_COLUMNS, OnUpdateColumns)
    ON_UPDATE_COMMAND_UI(ID_BJ_OPENINGS, OnUpdateOpenings)
    ON_UPDATE_COMMAND_UI(ID_BJ_LOAD_CASES, OnUpdateLoadCases)
    ON_UPDATE_COMMAND_UI(ID_BJ_COMBINATIONS, OnUpdateCombinations)
    ON_UPDATE_COMMAND_UI(ID_BJ_SECTION_DIVISION, OnUpdateSectionDivision)
    ON_UPDATE_COMMAND_UI(ID_BJ_SPAN_FORCES, OnUpdateSpanForces)
    ON_UPDATE_COMMAND_UI(ID_BJ_DISPLACEMENTS, OnUpdateDisplacements)
    ON_UPDATE_COMMAND_UI(ID_BJ_SUPPORT_FORCES, OnUpdateSupportForces)
    ON_UPDATE_COMMAND_UI(ID_BJ_MOMENT_SHEAR, OnUpdateMomentShear)
    ON_UPDATE_COMMAND_UI(ID_BJ_QUANTITIES, OnUpdateQuantities)
END_MESSAGE_MAP()

namespace {

// The result places of the spans and the supports.
constexpr int kUlsPlace = 1;
// Index 0 is the place the "Data" commands show, so OnMainGeometry and OnSupportForces both select
// the node list and differ only in the index, 0 against 1.
constexpr int kSlsPlace = 2;

// The tool ids form two inclusive ranges. Ids between ID_BJ_LAST_TOOL_A and ID_BJ_FIRST_TOOL_B are
// not tools and take the ordinary command route.
bool IsToolCommand(UINT id)
{
    return (id >= ID_BJ_FIRST_TOOL && id <= ID_BJ_LAST_TOOL_A) || (id >= ID_BJ_FIRST_TOOL_B && id <= ID_BJ_LAST_TOOL);
}

bool IsStatusPane(UINT id)
{
    return id >= ID_BJ_FIRST_STATUS_PANE && id <= ID_BJ_LAST_STATUS_PANE;
}

bool IsNavigationCommand(UINT id)
{
    // Covers seven consecutive ids, ID_QV_NAV_PREVIOUS itself and the six after it, so these ids
    // must stay contiguous.
    return id >= ID_QV_NAV_PREVIOUS && id <= ID_QV_NAV_PREVIOUS + 6;
}

// Gives null for a null run, a missing list and an empty list alike, so the moment and shear
// handlers can pass the result on untested.
CQvRecord* FirstSpan(const CStatBjelkQvRec* run)
{
    CQvRecordList* spans = run ? run->GetSpans() : nullptr;
    return spans && spans->GetCount() > 0 ? spans->GetAt(0) : nullptr;
}

// Counts a null list as empty, which lets one comparison with 0 cover both a missing run and a run
// without records.
int CountOf(const CQvRecordList* list)
{
    return list ? list->GetCount() : 0;
}

} // namespace

// The cast also gives null when the tree belongs to a document of another class, so callers need
// only this one test.
CStatBjelkQvRec* CStatBjelk3WaySplitter::GetStatBjelkRec() const
{
    auto* document = dynamic_cast<CBjelkeDocument*>(GetTreeDocument());
    return document ? document->GetStatBjelkRec() : nullptr;
}

CKnuteOpplKBGrafFrame* CStatBjelk3WaySplitter::GetMainGeometryFrame() const
{
    return DynamicDowncast<CKnuteOpplKBGrafFrame>(GetEmbeddedFrame());
}

CRuntimeClass* CStatBjelk3WaySplitter::GetUpperPaneClass()
{
    return RUNTIME_CLASS(CKnuteOpplKBAlfaView);
}

CRuntimeClass* CStatBjelk3WaySplitter::GetLowerPaneClass()
{
    return RUNTIME_CLASS(CKnuteOpplKBGrafView);
}

// Offers the message to a pane first and falls back on the base class. A non-null pHandlerInfo
// means the caller only asks whether a handler exists, so nothing may be executed or changed in
// that case.
BOOL CStatBjelk3WaySplitter::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const bool update = nCode == CN_UPDATE_COMMAND_UI;
    // Tools are forwarded both as commands and as updates, status panes only as updates. Other
    // notification codes for the same ids go on to the base class.
    if ((IsToolCommand(nID) && (update || nCode == CN_COMMAND)) || (IsStatusPane(nID) && update)) {
        if (CKnuteOpplKBGrafFrame* frame = GetMainGeometryFrame())
            return frame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        // With no main-geometry window embedded there is no handler to report, so the query is
        // answered with FALSE.
        if (pHandlerInfo)
            return FALSE;
        // The item is greyed, and the TRUE below ends the routing so that no later target turns it
        // on again. A tool command arriving in this state is swallowed the same way.
        if (update && pExtra)
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
        return TRUE;
    }
    // Only the state of a navigation item comes from the upper pane. The command itself, a handler
    // query, or an update the pane does not take goes to the base class.
    if (update && IsNavigationCommand(nID) && !pHandlerInfo) {
        if (CWnd* upper = GetFirstRightView(); upper && upper->OnCmdMsg(nID, nCode, pExtra, nullptr))
            return TRUE;
    }
    return C3WaySplitterFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CStatBjelk3WaySplitter::Show(CQvDataSource* source, int index)
{
    // A null source leaves the selection as it is, so handlers may pass on an optional record
    // without a test.
    if (source)
        SelectSourceInTree(source, index);
}

void CStatBjelk3WaySplitter::UpdateShow(CCmdUI* pCmdUI, CQvDataSource* source, int index)
{
    // Tested first because the update handlers pass a null source when there is no run. With a
    // run, the base class decides the state from the source and index.
    if (!GetStatBjelkRec()) {
        pCmdUI->Enable(FALSE);
        return;
    }
    UpdateViewCommand(pCmdUI, source, index);
}

// "Data".

void CStatBjelk3WaySplitter::OnMaterial()
{
    if (CStatBjelkQvRec* run = GetStatBjelkRec())
        Show(run->GetFirstMaterial(), 0);
}

void CStatBjelk3WaySplitter::OnUpdateMaterial(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    UpdateShow(pCmdUI, run ? run->GetFirstMaterial() : nullptr, 0);
}

void CStatBjelk3WaySplitter::OnMainGeometry()
{
    if (CStatBjelkQvRec* run = GetStatBjelkRec())
        Show(run->GetNodes(), 0);
}

void CStatBjelk3WaySplitter::OnUpdateMainGeometry(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    UpdateShow(pCmdUI, run ? run->GetNodes() : nullptr, 0);
}

void CStatBjelk3WaySplitter::OnSections()
{
    if (CStatBjelkQvRec* run = GetStatBjelkRec())
        Show(run->GetSectionGeometries(), 0);
}

void CStatBjelk3WaySplitter::OnUpdateSections(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    UpdateShow(pCmdUI, run ? run->GetSectionGeometries() : nullptr, 0);
}

void CStatBjelk3WaySplitter::OnColumns()
{
    if (CStatBjelkQvRec* run = GetStatBjelkRec())
        Show(run->GetColumns(), 0);
}

void CStatBjelk3WaySplitter::OnUpdateColumns(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    UpdateShow(pCmdUI, run ? run->GetColumns() : nullptr, 0);
}

void CStatBjelk3WaySplitter::OnUpdateOpenings(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CStatBjelk3WaySplitter::OnLoadCases()
{
    if (CStatBjelkQvRec* run = GetStatBjelkRec())
        Show(run->GetLoadCases(), 0);
}

void CStatBjelk3WaySplitter::OnUpdateLoadCases(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    UpdateShow(pCmdUI, run ? run->GetLoadCases() : nullptr, 0);
    // Load cases also need at least one span. This must follow UpdateShow, which may have enabled
    // the item: with a run, a load case list and 0 spans, the item ends up disabled.
    if (CountOf(run ? run->GetSpans() : nullptr) == 0)
        pCmdUI->Enable(FALSE);
}

void CStatBjelk3WaySplitter::OnCombinations()
{
    if (CStatBjelkQvRec* run = GetStatBjelkRec())
        Show(run->GetCombinations(), 0);
}

void CStatBjelk3WaySplitter::OnUpdateCombinations(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    UpdateShow(pCmdUI, run ? run->GetCombinations() : nullptr, 0);
    // Combinations also need at least one load case, and the test comes after UpdateShow for the
    // same reason as in OnUpdateLoadCases.
    if (CountOf(run ? run->GetLoadCases() : nullptr) == 0)
        pCmdUI->Enable(FALSE);
}

void CStatBjelk3WaySplitter::OnSectionDivision()
{
    auto* document = dynamic_cast<CBjelkeDocument*>(GetTreeDocument());
    // Repeats the condition of OnUpdateSectionDivision, so the dialog does not open on a run
    // without spans however the command was sent.
    if (!document || CountOf(document->GetStatBjelkRec() ? document->GetStatBjelkRec()->GetSpans() : nullptr) == 0)
        return;
    CKSnittDelKBDial dialog(document);
    dialog.DoModal();
}

void CStatBjelk3WaySplitter::OnUpdateSectionDivision(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    // Sets the state directly instead of through UpdateShow, because this command opens a dialog
    // and has no tree place to check.
    pCmdUI->Enable(CountOf(run ? run->GetSpans() : nullptr) > 0);
}

// "Resultater".

void CStatBjelk3WaySplitter::OnSpanForces()
{
    // Span forces and displacements are two places of the same span list, index 1 and index 2.
    if (CStatBjelkQvRec* run = GetStatBjelkRec())
        Show(run->GetSpans(), kUlsPlace);
}

void CStatBjelk3WaySplitter::OnUpdateSpanForces(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    UpdateShow(pCmdUI, run ? run->GetSpans() : nullptr, kUlsPlace);
}

void CStatBjelk3WaySplitter::OnDisplacements()
{
    if (CStatBjelkQvRec* run = GetStatBjelkRec())
        Show(run->GetSpans(), kSlsPlace);
}

void CStatBjelk3WaySplitter::OnUpdateDisplacements(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    UpdateShow(pCmdUI, run ? run->GetSpans() : nullptr, kSlsPlace);
}

void CStatBjelk3WaySplitter::OnSupportForces()
{
    if (CStatBjelkQvRec* run = GetStatBjelkRec())
        Show(run->GetNodes(), kUlsPlace);
}

void CStatBjelk3WaySplitter::OnUpdateSupportForces(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    UpdateShow(pCmdUI, run ? run->GetNodes() : nullptr, kUlsPlace);
}

void CStatBjelk3WaySplitter::OnMomentShear()
{
    // Needs no test of its own: FirstSpan accepts a null run and Show ignores a null source. The
    // source is the first span record itself, not the span list.
    Show(FirstSpan(GetStatBjelkRec()), 0);
}

void CStatBjelk3WaySplitter::OnUpdateMomentShear(CCmdUI* pCmdUI)
{
    UpdateShow(pCmdUI, FirstSpan(GetStatBjelkRec()), 0);
}

void CStatBjelk3WaySplitter::OnUpdateQuantities(CCmdUI* pCmdUI)
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    UpdateShow(pCmdUI, run ? run->GetColumns() : nullptr, 0);
}
