/*
 * Routes the concrete design's commands of the beam window. OnCmdMsg sees a command first and
 * sends the drawing tools to the embedded graphic frame; the rest goes on to the base routing and
 * so to the message map. There a command handler shows a place of the model, given as a data
 * source and an index, and its update twin enables and checks the menu item for the same pair. A
 * handler and its twin must therefore name the same source and index. Nothing is cached: the
 * record and model kind are read again at each call.
 */
#include "programs/qvbeam/ui/CBetBjelk3WaySplitter.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "framework/ui/CTreeViewEx.h"
#include "platform/app/CCmdUI.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "programs/qvbeam/ui/BeamDocumentResources.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "statics/model/CStavKBList.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsUiResources.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CBetBjelk3WaySplitter, CStatBjelk3WaySplitter)

BEGIN_MESSAGE_MAP(CBetBjelk3WaySplitter, CStatBjelk3WaySplitter)
    ON_COMMAND(ID_QVB_GENERAL_DATA, OnGeneralData)
    ON_COMMAND(ID_QVB_BOTTOM_BARS, OnBottomBars)
    ON_COMMAND(ID_QVB_TOP_BARS, OnTopBars)
    ON_COMMAND(ID_QVB_STIRRUPS, OnStirrups)
    ON_COMMAND(ID_QVB_DRAWN_SECTIONS, OnDrawnSections)
    ON_COMMAND(ID_QVB_FLANGE_WIDTHS, OnFlangeWidths)
    ON_COMMAND(ID_QVB_REQUIRED, OnRequired)
    ON_COMMAND(ID_QVB_MINIMUM_MAIN, OnMinimumMain)
    ON_COMMAND(ID_QVB_MINIMUM_STIRRUPS, OnMinimumStirrups)
    ON_COMMAND(ID_QVB_UNMET, OnUnmet)
    ON_COMMAND(ID_QVB_SUMMARY_1, OnSummary1)
    ON_COMMAND(ID_QVB_SUMMARY_2, OnSummary2)
    ON_COMMAND(ID_QVB_MOMENT_CHECK, OnMomentCheck)
    ON_COMMAND(ID_QVB_SHEAR_CHECK, OnShearCheck)
    ON_COMMAND(ID_QVB_CRACK_CHECK, OnCrackCheck)
    ON_COMMAND(ID_BJ_QUANTITIES, OnBeamQuantities)
    ON_UPDATE_COMMAND_UI(ID_QVB_GENERAL_DATA, OnUpdateGeneralData)
    ON_UPDATE_COMMAND_UI(ID_QVB_BOTTOM_BARS, OnUpdateBottomBars)
    ON_UPDATE_COMMAND_UI(ID_QVB_TOP_BARS, OnUpdateTopBars)
    ON_UPDATE_COMMAND_UI(ID_QVB_STIRRUPS, OnUpdateStirrups)
    ON_UPDATE_COMMAND_UI(ID_QVB_DRAWN_SECTIONS, OnUpdateDrawnSections)
    ON_UPDATE_COMMAND_UI(ID_QVB_FLANGE_WIDTHS, OnUpdateFlangeWidths)
    ON_UPDATE_COMMAND_UI(ID_QVB_REQUIRED, OnUpdateRequired)
    ON_UPDATE_COMMAND_UI(ID_QVB_MINIMUM_MAIN, OnUpdateMinimumMain)
    ON_UPDATE_COMMAND_UI(ID_QVB_MINIMUM_STIRRUPS, OnUpdateMinimumStirrups)
    ON_UPDATE_COMMAND_UI(ID_QVB_UNMET, OnUpdateUnmet)
    ON_UPDATE_COMMAND_UI(ID_QVB_SUMMARY_1, OnUpdateSummary1)
    ON_UPDATE_COMMAND_UI(ID_QVB_SUMMARY_2, OnUpdateSummary2)
    ON_UPDATE_COMMAND_UI(ID_QVB_MOMENT_CHECK, OnUpdateMomentCheck)
    ON_UPDATE_COMMAND_UI(ID_QVB_SHEAR_CHECK, OnUpdateShearCheck)
    ON_UPDATE_COMMAND_UI(ID_QVB_CRACK_CHECK, OnUpdateCrackCheck)
    ON_UPDATE_COMMAND_UI(ID_BJ_QUANTITIES, OnUpdateBeamQuantities)
END_MESSAGE_MAP()

namespace {

// The section editor's frame comes with the editor; it is known by name.
constexpr LPCSTR kSectionEditorFrame = "CBVBjeTGB1GrafFrame";

// The places of the spans' list and of a span.
constexpr int kFlangeWidthPlace = 10;
constexpr int kMinimumMainPlace = 8;
constexpr int kMinimumStirrupPlace = 9;
constexpr int kSummaryPlace = 3;
// From here on the indexes belong to one span and go with FirstSpan(), while those above go with
// Spans(). The same number means different places: 3 is the summary of the list but the moment
// check of a span.
constexpr int kSpanRequiredPlace = 2;
constexpr int kSpanSummaryPlace = 1;
constexpr int kSpanMomentPlace = 3;
constexpr int kSpanShearPlace = 4;
constexpr int kSpanCrackPlace = 5;

// Climbs the MFC runtime class chain comparing names, so a class derived from the named one
// matches too. The class's header is not needed, but the text must equal its declared name
// exactly. A null object gives false.
bool IsKindOfName(const CObject* object, LPCSTR name)
{
    for (const CRuntimeClass* type = object ? object->GetRuntimeClass() : nullptr; type; type = type->m_pBaseClass) {
        if (std::strcmp(type->m_lpszClassName, name) == 0)
            return true;
    }
    return false;
}

} // namespace

CBetBjelkeQvRec* CBetBjelk3WaySplitter::GetBeamRec() const
{
    auto* document = dynamic_cast<CBjelkeDocument*>(GetTreeDocument());
    return document ? CBetBjelkeQvRec::AsBeamRecord(document->GetRootRecord()) : nullptr;
}

int CBetBjelk3WaySplitter::GetConcreteKind() const
{
    const CBetBjelkeQvRec* run = GetBeamRec();
    const int kind = run ? run->GetModelKind() : 0;
    // A statics model, a missing record and an unknown kind all end up as 0, so callers need a
    // single test.
    return kind == QB_MODEL_BEAM || kind == QB_MODEL_SLAB ? kind : 0;
}

CArmGrafFrame* CBetBjelk3WaySplitter::GetReinforcementFrame() const
{
    return DynamicDowncast<CArmGrafFrame>(GetEmbeddedFrame());
}

CFrameWnd* CBetBjelk3WaySplitter::GetSectionEditorFrame() const
{
    CFrameWnd* frame = GetEmbeddedFrame();
    return IsKindOfName(frame, kSectionEditorFrame) ? frame : nullptr;
}

// With a frame, its answer is passed on unchanged, even when it declines.
BOOL CBetBjelk3WaySplitter::ForwardOrDisable(CFrameWnd* frame, UINT nID, int nCode, void* pExtra,
                                             AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (frame)
        return frame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // MFC passes pHandlerInfo when it merely asks whether a handler exists, so the answer is no
    // and nothing is changed.
    if (pHandlerInfo)
        return FALSE;
    if (nCode == CN_UPDATE_COMMAND_UI && pExtra)
        static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
    // TRUE ends the routing for the command as well as its update, so no other target gets a tool
    // whose window is absent.
    return TRUE;
}

BOOL CBetBjelk3WaySplitter::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Other codes, such as control notifications, can carry the same id, and their pExtra is not a
    // CCmdUI. They skip the switch.
    if (nCode != CN_UPDATE_COMMAND_UI && nCode != CN_COMMAND)
        return CStatBjelk3WaySplitter::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    switch (nID) {
    // The select tool is shared: the reinforcement drawing is tried first, then the section
    // editor. With neither, it goes to the base routing instead of being disabled like the tools
    // below.
    case ID_BJ_TOOL_SELECT: {
        CFrameWnd* graphics = GetReinforcementFrame();
        if (!graphics)
            graphics = GetSectionEditorFrame();
        if (graphics)
            return graphics->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        break;
    }
    case ID_QVB_TOOL_BARS:
    case ID_QVB_TOOL_SECTION:
        return ForwardOrDisable(GetReinforcementFrame(), nID, nCode, pExtra, pHandlerInfo);
    case ID_QVB_TOOL_AUTO: {
        CArmGrafFrame* frame = GetReinforcementFrame();
        // The drawing may handle the tool itself; the code below is the fallback when it declines.
        if (frame && frame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        if (frame && !pHandlerInfo) {
            // The drawing's own switch of the automatic recalculation.
            CBetBjelkeQvRec* run = GetBeamRec();
            if (nCode == CN_UPDATE_COMMAND_UI && pExtra) {
                static_cast<CCmdUI*>(pExtra)->Enable(run && run->IsStaticsValid());
                static_cast<CCmdUI*>(pExtra)->SetCheck(run && run->GetAutoRecalc() ? 1 : 0);
            } else if (nCode == CN_COMMAND && run) {
                // Flips the switch between 0 and 1, the same value the update above shows as the
                // check mark.
                run->SetAutoRecalc(run->GetAutoRecalc() ? 0 : 1);
            }
            return TRUE;
        }
        // Reached without a drawing, or when a drawing declined a handler query. The null frame
        // then gives a disabled item or FALSE.
        return ForwardOrDisable(nullptr, nID, nCode, pExtra, pHandlerInfo);
    }
    case ID_QVB_TOOL_NEW_POINT:
        return ForwardOrDisable(GetSectionEditorFrame(), nID, nCode, pExtra, pHandlerInfo);
    default:
        break;
    }
    return CStatBjelk3WaySplitter::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Showing the places.

CQvDataSource* CBetBjelk3WaySplitter::Spans() const
{
    CBetBjelkeQvRec* run = GetBeamRec();
    return run ? run->GetSpans() : nullptr;
}

CQvDataSource* CBetBjelk3WaySplitter::FirstSpan() const
{
    CBetBjelkeQvRec* run = GetBeamRec();
    CQvRecordList* spans = run ? run->GetSpans() : nullptr;
    // The required, summary 2, moment, shear and crack commands all use this span. An empty list
    // gives null, which the update turns into a disabled item.
    return spans && spans->GetCount() > 0 ? spans->GetAt(0) : nullptr;
}

void CBetBjelk3WaySplitter::ShowConcrete(CQvDataSource* source, int index)
{
    if (GetConcreteKind() != 0)
        Show(source, index);
}

// Kind 0 accepts either concrete model. The stirrups pass QB_MODEL_BEAM, so in a slab the kinds
// differ and the item is disabled. The check is cleared as well, or a mark from an earlier state
// could remain.
void CBetBjelk3WaySplitter::UpdateConcrete(CCmdUI* pCmdUI, CQvDataSource* source, int index, int kind)
{
    const int concrete = GetConcreteKind();
    if (concrete == 0 || (kind != 0 && concrete != kind)) {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(0);
        return;
    }
    UpdatePlace(pCmdUI, source, index);
}

void CBetBjelk3WaySplitter::UpdatePlace(CCmdUI* pCmdUI, CQvDataSource* source, int index)
{
    // Only a place the tree has made can be shown; the update makes none.
    CQvChangeView* place = source ? source->GetChangeView(index, true) : nullptr;
    CTreeViewEx* tree = GetTreeView();
    // Places are compared by address, so the check follows the tree selection. The test for a
    // place comes first because a missing place and an empty selection are both null and would
    // otherwise count as equal.
    const CQvChangeView* selected = tree ? tree->GetTreeCtrlEx().GetSelectedItem().GetDescriptor() : nullptr;
    pCmdUI->Enable(place != nullptr);
    pCmdUI->SetCheck(place && place == selected ? 1 : 0);
}

// The sources of the commands.
#define QVB_SOURCE_GENERAL_DATA (GetBeamRec() ? GetBeamRec()->GetGeneralReinforcement() : nullptr)
// GETTER is the bare method name. Its own pointer type is kept until the call converts it to
// CQvDataSource*, and without a beam record the source is null. The macro reads the record twice,
// so GetBeamRec must stay free of side effects.
#define QVB_SOURCE_OF(GETTER) (GetBeamRec() ? GetBeamRec()->GETTER() : nullptr)

void CBetBjelk3WaySplitter::OnGeneralData() { ShowConcrete(QVB_SOURCE_GENERAL_DATA, 0); }
void CBetBjelk3WaySplitter::OnBottomBars() { ShowConcrete(QVB_SOURCE_OF(GetBottomBars), 0); }
void CBetBjelk3WaySplitter::OnTopBars() { ShowConcrete(QVB_SOURCE_OF(GetTopBars), 0); }
// Narrower than ShowConcrete: a slab is refused here too, matching the kind passed by
// OnUpdateStirrups.
void CBetBjelk3WaySplitter::OnStirrups()
{
    if (GetConcreteKind() == QB_MODEL_BEAM)
        Show(QVB_SOURCE_OF(GetStirrups), 0);
}
// Asks for a beam record but not for a concrete kind, so it works in a statics model as well.
// Going through ShowConcrete would stop it there.
void CBetBjelk3WaySplitter::OnDrawnSections()
{
    if (GetBeamRec())
        Show(QVB_SOURCE_OF(GetDrawnSections), 0);
}
void CBetBjelk3WaySplitter::OnFlangeWidths() { ShowConcrete(Spans(), kFlangeWidthPlace); }
void CBetBjelk3WaySplitter::OnRequired() { ShowConcrete(FirstSpan(), kSpanRequiredPlace); }
void CBetBjelk3WaySplitter::OnMinimumMain() { ShowConcrete(Spans(), kMinimumMainPlace); }
void CBetBjelk3WaySplitter::OnMinimumStirrups() { ShowConcrete(Spans(), kMinimumStirrupPlace); }
void CBetBjelk3WaySplitter::OnUnmet() { ShowConcrete(QVB_SOURCE_OF(GetUnmetRequirements), 0); }
void CBetBjelk3WaySplitter::OnSummary1() { ShowConcrete(Spans(), kSummaryPlace); }
void CBetBjelk3WaySplitter::OnSummary2() { ShowConcrete(FirstSpan(), kSpanSummaryPlace); }
void CBetBjelk3WaySplitter::OnMomentCheck() { ShowConcrete(FirstSpan(), kSpanMomentPlace); }
void CBetBjelk3WaySplitter::OnShearCheck() { ShowConcrete(FirstSpan(), kSpanShearPlace); }
void CBetBjelk3WaySplitter::OnCrackCheck() { ShowConcrete(FirstSpan(), kSpanCrackPlace); }
void CBetBjelk3WaySplitter::OnBeamQuantities() { ShowConcrete(QVB_SOURCE_OF(GetQuantities), 0); }

void CBetBjelk3WaySplitter::OnUpdateGeneralData(CCmdUI* pCmdUI) { UpdateConcrete(pCmdUI, QVB_SOURCE_GENERAL_DATA, 0); }
void CBetBjelk3WaySplitter::OnUpdateBottomBars(CCmdUI* pCmdUI)
{
    UpdateConcrete(pCmdUI, QVB_SOURCE_OF(GetBottomBars), 0);
}
void CBetBjelk3WaySplitter::OnUpdateTopBars(CCmdUI* pCmdUI) { UpdateConcrete(pCmdUI, QVB_SOURCE_OF(GetTopBars), 0); }
void CBetBjelk3WaySplitter::OnUpdateStirrups(CCmdUI* pCmdUI)
{
    UpdateConcrete(pCmdUI, QVB_SOURCE_OF(GetStirrups), 0, QB_MODEL_BEAM);
}
void CBetBjelk3WaySplitter::OnUpdateDrawnSections(CCmdUI* pCmdUI)
{
    // In every beam document, the statics model's too.
    UpdateShow(pCmdUI, QVB_SOURCE_OF(GetDrawnSections), 0);
}
void CBetBjelk3WaySplitter::OnUpdateFlangeWidths(CCmdUI* pCmdUI) { UpdateConcrete(pCmdUI, Spans(), kFlangeWidthPlace); }
void CBetBjelk3WaySplitter::OnUpdateRequired(CCmdUI* pCmdUI)
{
    UpdateConcrete(pCmdUI, FirstSpan(), kSpanRequiredPlace);
}
void CBetBjelk3WaySplitter::OnUpdateMinimumMain(CCmdUI* pCmdUI) { UpdateConcrete(pCmdUI, Spans(), kMinimumMainPlace); }
void CBetBjelk3WaySplitter::OnUpdateMinimumStirrups(CCmdUI* pCmdUI)
{
    UpdateConcrete(pCmdUI, Spans(), kMinimumStirrupPlace);
}
void CBetBjelk3WaySplitter::OnUpdateUnmet(CCmdUI* pCmdUI)
{
    UpdateConcrete(pCmdUI, QVB_SOURCE_OF(GetUnmetRequirements), 0);
}
void CBetBjelk3WaySplitter::OnUpdateSummary1(CCmdUI* pCmdUI) { UpdateConcrete(pCmdUI, Spans(), kSummaryPlace); }
void CBetBjelk3WaySplitter::OnUpdateSummary2(CCmdUI* pCmdUI) { UpdateConcrete(pCmdUI, FirstSpan(), kSpanSummaryPlace); }
// The mark compares with the first span's place, so selecting another place, such as a later
// span's, leaves this item enabled but unchecked.
void CBetBjelk3WaySplitter::OnUpdateMomentCheck(CCmdUI* pCmdUI) { UpdateConcrete(pCmdUI, FirstSpan(), kSpanMomentPlace); }
void CBetBjelk3WaySplitter::OnUpdateShearCheck(CCmdUI* pCmdUI) { UpdateConcrete(pCmdUI, FirstSpan(), kSpanShearPlace); }
void CBetBjelk3WaySplitter::OnUpdateCrackCheck(CCmdUI* pCmdUI) { UpdateConcrete(pCmdUI, FirstSpan(), kSpanCrackPlace); }
// MFC searches this class's message map before the base's, so these handlers answer first for
// ID_BJ_QUANTITIES.
void CBetBjelk3WaySplitter::OnUpdateBeamQuantities(CCmdUI* pCmdUI)
{
    UpdateConcrete(pCmdUI, QVB_SOURCE_OF(GetQuantities), 0);
}

#undef QVB_SOURCE_GENERAL_DATA
#undef QVB_SOURCE_OF
