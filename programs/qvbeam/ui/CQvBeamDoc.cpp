
/*
 * Makes a statics document work with a concrete beam root record: it starts new documents, chooses
 * and follows up the calculation, and keeps the project tree in step with the calculation state.
 * BuildInputTree lets the statics build its items first and then hangs the reinforcement branch
 * under the root. BuildResultTree passes the previous and the new state bits to
 * UpdateDesignBranch, which touches just the items whose bit changed. The design branch is
 * remembered by its place in m_pDesignChangeView, which the update, removal and release steps
 * share. For models that are not concrete, neither branch is added.
 */
#include "concrete/members/CKGenArmQvRec.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "platform/base/CArchive.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CDialog.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/CMDIFrameWnd.h"
#include "platform/window/WinMessages.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "programs/qvbeam/ui/BeamDocumentResources.h"
#include "programs/qvbeam/ui/CBetBjeBerDial.h"
#include "programs/qvbeam/ui/CBetBjeUtsDial.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"
#include "programs/qvbeam/ui/IBeamNewContent.h"
#include "statics/model/CStavKBList.h"
#include "statics/ui/CBjelkeApp.h"
#include "statics/ui/StaticsTreeItems.h"
#include "statics/ui/StaticsUiResources.h"

#include <memory>

IMPLEMENT_DYNCREATE(CQvBeamDoc, CBjelkeDocument)

BEGIN_MESSAGE_MAP(CQvBeamDoc, CBjelkeDocument)
    ON_COMMAND(ID_EDIT_UNDO, OnBeamUndo)
    ON_COMMAND(ID_EDIT_REDO, OnBeamRedo)
    ON_COMMAND(ID_QVB_BENDING_SCHEDULE, OnBendingSchedule)
    ON_UPDATE_COMMAND_UI(ID_QVB_BENDING_SCHEDULE, OnUpdateBendingSchedule)
    ON_COMMAND(ID_QV_PRINT_CONTENTS, OnBeamPrintContents)
END_MESSAGE_MAP()

namespace {

// The concrete calculation dialog comes with the concrete views; it is
// found by its class name.

// The places of the root record and of its general reinforcement data.
constexpr int kLoadsPlace = 1;
constexpr int kDesignPlace = 5;
constexpr int kGroupPlace = 0;
constexpr int kDataPlace = 1;
// The bits of the calculation state that mean a design result.
constexpr int kDesignBits = ~(QB_CALC_MINIMUM - 1);

// Raises the undo list's suspension and its lock for the life of the object.
class UndoHeld {
public:
    // A null list is accepted; the object then does nothing at either end.
    explicit UndoHeld(CQvUndoList* list) : m_pList(list)
    {
        if (m_pList) {
            m_pList->Suspend();
            m_pList->RaiseNesting();
        }
    }
    ~UndoHeld()
    {
        // Undoes the two steps of the constructor in reverse order, also when the scope is left by
        // an early return or an exception.
        if (m_pList) {
            m_pList->LowerNesting();
            m_pList->Resume();
        }
    }
    // A copy would lower the nesting and resume the list a second time, so copying is ruled out.
    UndoHeld(const UndoHeld&) = delete;
    UndoHeld& operator=(const UndoHeld&) = delete;

private:
    CQvUndoList* m_pList;
};

// The warnings of a calculation by their bit.
struct Warning {
    int bit;
    int textId;
};
// GetCalcStepText searches this table, so a new warning needs just a row here; bit 0x400 gives
// text 20022.
constexpr Warning kWarnings[] = {
    {0x20, 20021}, {0x400, 20022}, {0x800, 20023}, {0x1000, 20024}, {0x200000, 20026},
};

// An item of the design-result branch.
enum class DesignSource { Spans, Unmet, Quantities };
// One row describes a tree item completely: the state bit that makes it appear, the source and
// place number it shows, and its pictures. UpdateDesignBranch works from these rows alone, with no
// code for a particular item.
struct DesignItem {
    UINT textId;
    int image;
    int selectedImage;
    DesignSource source;
    int place;
    int bit;
    int spanPlace; // the place each span's child item shows; -1: no child items
};
// Several rows may share a bit and then come and go together, as the four with QB_CALC_ULS_CHECK
// do. The rows are handled from top to bottom.
constexpr DesignItem kDesignItems[] = {
    {IDS_QVB_REQUIRED, 70, 71, DesignSource::Spans, 4, QB_CALC_REQUIRED, 2},
    {IDS_QVB_CAPACITY_SUMMARY, 73, 74, DesignSource::Spans, 3, QB_CALC_ULS_CHECK, 1},
    {IDS_QVB_MOMENT_CHECK, 76, 77, DesignSource::Spans, 5, QB_CALC_ULS_CHECK, 3},
    {IDS_QVB_SHEAR_CHECK, 79, 80, DesignSource::Spans, 6, QB_CALC_ULS_CHECK, 4},
    {IDS_QVB_CRACK_CHECK, 82, 83, DesignSource::Spans, 7, QB_CALC_CRACKS, 5},
    {IDS_QVB_UNMET, 85, 86, DesignSource::Unmet, 0, QB_CALC_MINIMUM, -1},
    {IDS_QVB_FLANGE_WIDTHS, 88, 89, DesignSource::Spans, 10, QB_CALC_ULS_CHECK, -1},
    {IDS_QVB_QUANTITIES, 7, 8, DesignSource::Quantities, 0, QB_CALC_QUANTITIES, -1},
};

// Finds the object whose places an item shows. The result can be null, and the caller then skips
// the row.
CQvDataSource* SourceOf(CBetBjelkeQvRec& run, DesignSource source)
{
    switch (source) {
    case DesignSource::Spans: return run.GetSpans();
    case DesignSource::Unmet: return run.GetUnmetRequirements();
    case DesignSource::Quantities: return run.GetQuantities();
    }
    return nullptr;
}

// An item of a place at the end of the parent's items, or after the item
// given; the place hangs under the parent's place when it hangs nowhere.
CTreeItemRef InsertPlaceAfter(CTreeCtrlEx& tree, LPCTSTR text, int image, int selectedImage, CQvChangeView* place,
                              const CTreeItemRef& parent, const CTreeItemRef& after)
{
    // A null place gives a null reference instead of an item without a place. Callers rely on this
    // when a place is merely looked up and not found.
    if (!place)
        return {};
    // A place that already has a parent is left where it is, so showing it in a second tree does
    // not move it.
    if (!place->GetParent()) {
        if (CQvChangeView* parentPlace = parent.GetDescriptor())
            parentPlace->InsertAfter(place, nullptr);
    }
    // A null "after" means the end of the parent's items, so a sibling that was not found still
    // gives a usable position.
    return tree.InsertItem(text, image, selectedImage, place, parent.GetHandle(),
                           after.IsNull() ? TVI_LAST : after.GetHandle());
}

// The child of the item that shows the place; a null reference when none.
CTreeItemRef ChildShowing(const CTreeItemRef& parent, const CQvChangeView* place)
{
    // Looks at direct children only, not deeper. The test for a null place keeps it from matching
    // an item that has no place of its own.
    for (CTreeItemRef child = parent.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
        if (place && child.GetDescriptor() == place)
            return child;
    }
    return {};
}

} // namespace

// The base document is given a concrete beam record as its root, which is what GetBeamRec later
// looks for.
CQvBeamDoc::CQvBeamDoc() : CBjelkeDocument(new CBetBjelkeQvRec) {}

CBetBjelkeQvRec* CQvBeamDoc::GetBeamRec() const
{
    return CBetBjelkeQvRec::AsBeamRecord(GetRootRecord());
}

int CQvBeamDoc::GetModelKind() const
{
    // The root may be missing or of another type; -1 then makes IsConcreteModel false, and the
    // concrete paths are skipped.
    const CBetBjelkeQvRec* run = GetBeamRec();
    return run ? run->GetModelKind() : -1;
}

BOOL CQvBeamDoc::OnNewDocument()
{
    auto* app = dynamic_cast<CBjelkeApp*>(AfxGetApp());
    auto* keeper = dynamic_cast<IBeamNewContent*>(AfxGetApp());
    // Taken from the application, where CModelDlg::OnOK left it. An empty text means that nothing
    // was chosen and the document is made as the statics makes it.
    const CString content = keeper ? keeper->TakeNewContent() : CString();
    // Must come before the base call, so that the current module already carries the chosen text
    // as its name while the document is created. The module id stays the same.
    if (!content.IsEmpty() && app)
        app->SetCurrentModule(app->GetCurrentModuleId(), content);
    if (!CBjelkeDocument::OnNewDocument())
        return FALSE;
    // Nothing is left to do without a text, or when the project name already equals it.
    if (content.IsEmpty() || content == m_strProjectName)
        return TRUE;
    m_strProjectName = content;
    SetDescription(content);
    if (CBetBjelkeQvRec* run = GetBeamRec()) {
        // The heading belongs to the new document and is not an edit by the user, so it is written
        // while undo recording is suspended.
        CQvUndoSuspend quiet(GetUndoList());
        run->PutString(content, KJ_HEADING);
    }
    return TRUE;
}

bool CQvBeamDoc::KeepsMinimumResult(int dataVersion)
{
    return dataVersion > QVB_LAST_VERSION_WITHOUT_MINIMUM;
}

void CQvBeamDoc::Serialize(CArchive& ar)
{
    CBjelkeDocument::Serialize(ar);
    // Done after the base has read the file, since both the data version and the state come from
    // there. A state of 0x00F from version 612 becomes 0x007, which leaves no design bit, so the
    // design branch is not shown; from version 613 it stays 0x00F.
    if (ar.IsLoading() && !KeepsMinimumResult(GetFileDataVersion()))
        SetCalcState(GetCalcState() & ~QB_CALC_MINIMUM);
}

// The calculation.

BOOL CQvBeamDoc::ChooseCalculation()
{
    if (!IsConcreteModel())
        return CBjelkeDocument::ChooseCalculation();
    // Declared before the dialog, so it is destroyed after it and the undo list stays held until
    // the dialog is gone.
    UndoHeld held(GetUndoList());
    CBetBjeBerDial dialog(this);
    return dialog.DoModal() == IDOK;
}

UINT CQvBeamDoc::GetResultWindowCommand() const
{
    const CBetBjelkeQvRec* run = GetBeamRec();
    CQvRecordList* choices = run ? run->GetCalcOptionsList() : nullptr;
    // The options are the first record of the list. Without a run, a list, a record or the right
    // type, the span forces are shown.
    auto* options = choices && choices->GetCount() > 0 ? dynamic_cast<CBetBjeBerRec*>(choices->GetAt(0)) : nullptr;
    if (!options)
        return ID_BJ_SPAN_FORCES;
    // The order of the tests sets the priority: when both generation and a capacity check are
    // chosen, the bottom bars window wins.
    if (options->GetInt(BB_GENERATE))
        return ID_QVB_BOTTOM_BARS;
    if (options->GetInt(BB_CAPACITY) || options->GetInt(BB_CRACKS))
        return ID_QVB_SUMMARY_1;
    return ID_BJ_SPAN_FORCES;
}

void CQvBeamDoc::OnCalculated(int bits)
{
    // Zero bits means that no step was completed, so no result window is opened.
    if (bits == 0) {
        ReportCalculationFailed(IDS_QV_CALC_FAILED, MB_OK);
        return;
    }
    auto* main = DynamicDowncast<CMDIFrameWnd>(AfxGetMainWnd());
    // The command is sent to the active child window, which routes it as if chosen from a menu.
    // Without a main MDI frame or an active child nothing is shown.
    if (CWnd* active = main ? main->MDIGetActive() : nullptr)
        active->SendMessage(WM_COMMAND, GetResultWindowCommand(), 0);
}

int CQvBeamDoc::GetCalcStepBits() const
{
    return QB_CALC_STATICS | QB_CALC_DEFLECTIONS | QB_CALC_MINIMUM | QB_CALC_REQUIRED | QB_CALC_GENERATED_CHECKED |
           QB_CALC_ULS_CHECK | QB_CALC_QUANTITIES | QB_CALC_CRACKS | QB_CALC_SECTION_REINFORCEMENT |
           QB_CALC_ULS_FORCES | QB_CALC_SLS_FORCES;
}

int CQvBeamDoc::GetCalcStepText(int bit, int index)
{
    // Each warning has one text, at index 0; a result of 0 means there is no text.
    if (index != 0)
        return 0;
    for (const Warning& warning : kWarnings) {
        if (warning.bit == bit)
            return warning.textId;
    }
    return 0;
}

// The project tree.

void CQvBeamDoc::BuildInputTree(CObject* treeObject)
{
    // Must be read before the base call, because the root's place may exist afterwards and every
    // build would then look like a later one.
    const bool firstBuild = GetRootChangeView() == nullptr;
    CBjelkeDocument::BuildInputTree(treeObject);
    auto* tree = dynamic_cast<CTreeCtrlEx*>(treeObject);
    if (tree && IsConcreteModel())
        BuildReinforcementBranch(*tree, firstBuild);
}

// Adds the reinforcement input branch below the root. The first build creates the places; later
// builds, such as for another tree, look up the existing ones, and an item whose place is not
// found is left out.
void CQvBeamDoc::BuildReinforcementBranch(CTreeCtrlEx& tree, bool firstBuild)
{
    CBetBjelkeQvRec* run = GetBeamRec();
    const CTreeItemRef root = GetRootChangeView() ? tree.FindItemByChangeView(GetRootChangeView()) : CTreeItemRef();
    CQvRecord* data = run ? run->GetGeneralReinforcement() : nullptr;
    if (!run || root.IsNull() || !data)
        return;
    const bool lookupOnly = !firstBuild;
    const bool beam = run->GetModelKind() == QB_MODEL_BEAM;
    // Looked up to put the branch right after the loads item; if that item is not in the tree, the
    // branch goes last.
    const CTreeItemRef loads = ChildShowing(root, run->GetChangeView(kLoadsPlace, true));
    const CTreeItemRef branch = InsertPlaceAfter(tree, LoadStringText(IDS_QVB_REINFORCEMENT), 4, 5,
                                                 data->GetChangeView(kGroupPlace, lookupOnly), root, loads);
    if (branch.IsNull())
        return;
    // The selected picture follows the normal one, so image 64 is paired with 65. A missing source
    // is skipped without stopping the rest.
    const auto add = [&](UINT textId, int image, CQvDataSource* source, int place) {
        if (source)
            InsertPlaceAfter(tree, LoadStringText(textId), image, image + 1, source->GetChangeView(place, lookupOnly),
                             branch, CTreeItemRef());
    };
    CQvRecordList* spans = run->GetSpans();
    add(IDS_QVB_GENERAL_DATA, 61, data, kDataPlace);
    add(IDS_QVB_BOTTOM_BARS, 64, run->GetBottomBars(), 0);
    add(IDS_QVB_TOP_BARS, 64, run->GetTopBars(), 0);
    // Flange bars and stirrups apply to the beam model; a slab gets neither these nor the minimum
    // stirrups below.
    if (beam) {
        add(IDS_QVB_FLANGE_BARS, 64, run->GetFlangeBars(), 0);
        add(IDS_QVB_STIRRUPS, 67, run->GetStirrups(), 0);
    }
    add(IDS_QVB_MINIMUM_BARS, 64, spans, 8);
    if (beam)
        add(IDS_QVB_MINIMUM_STIRRUPS, 67, spans, 9);
    auto* sections = run->GetDrawnSections();
    if (!sections)
        return;
    const ListItemSetup setup{run, sections, AS_NAME, 17, 0, -1, firstBuild};
    InsertListItem(tree, LoadStringText(IDS_QVB_ALL_SECTIONS), 16, 17, sections->GetChangeView(0, lookupOnly),
                   branch, setup);
}

int CQvBeamDoc::BuildResultTree(CTreeCtrlEx* tree, int previous)
{
    int state = GetCalcState();
    // A previous state of 0 asks for a full build, so the statics builds its results first and
    // supplies the state. Otherwise the current state is used and just the design branch is
    // updated.
    if (previous == 0)
        state = CBjelkeDocument::BuildResultTree(tree, 0);
    if (tree && IsConcreteModel())
        UpdateDesignBranch(*tree, previous, state);
    return state;
}

// Brings the design branch from the previous state to the new one. The branch exists as long as a
// design bit is set, and the items below it are inserted or deleted one by one, which leaves
// unchanged items alone.
void CQvBeamDoc::UpdateDesignBranch(CTreeCtrlEx& tree, int previous, int state)
{
    CBetBjelkeQvRec* run = GetBeamRec();
    const CTreeItemRef root = GetRootChangeView() ? tree.FindItemByChangeView(GetRootChangeView()) : CTreeItemRef();
    if (!run || root.IsNull())
        return;
    CTreeItemRef branch = m_pDesignChangeView ? ChildShowing(root, m_pDesignChangeView) : CTreeItemRef();
    // The mask drops the bits below QB_CALC_MINIMUM. With that bit at 0x008, state 0x007 gives 0
    // and removes the branch, while 0x00F gives 0x008 and keeps it.
    if (!(state & kDesignBits)) {
        if (!branch.IsNull())
            branch.Delete();
        ReleaseDesignPlace();
        return;
    }
    if (branch.IsNull()) {
        // A tree without the branch builds every item of the state.
        previous = 0;
        m_pDesignChangeView = run->GetChangeView(kDesignPlace, false);
        branch = InsertPlaceAfter(tree, LoadStringText(IDS_QVB_CAPACITY_CHECK), 4, 5, m_pDesignChangeView, root,
                                  CTreeItemRef());
        if (branch.IsNull())
            return;
    }
    for (const DesignItem& item : kDesignItems) {
        const bool before = (previous & item.bit) != 0;
        const bool now = (state & item.bit) != 0;
        // If previous is QB_CALC_MINIMUM and state adds QB_CALC_CRACKS, the unmet item is the same
        // in both and is skipped, and the crack item alone is inserted.
        if (before == now)
            continue;
        CQvDataSource* source = SourceOf(*run, item.source);
        if (!source)
            continue;
        if (before) {
            // Looked up without creating, since a place that does not exist cannot have an item to
            // delete.
            CTreeItemRef shown = ChildShowing(branch, source->GetChangeView(item.place, true));
            if (!shown.IsNull())
                shown.Delete();
            continue;
        }
        CQvChangeView* place = source->GetChangeView(item.place, false);
        if (item.spanPlace < 0) {
            InsertPlaceAfter(tree, LoadStringText(item.textId), item.image, item.selectedImage, place, branch,
                             CTreeItemRef());
            continue;
        }
        // An item per span below, each showing the span's own place.
        const ListItemSetup spans{run, run->GetSpans(), 0, item.selectedImage, item.spanPlace, QV_ITEM_TELL_VIEW, TRUE};
        InsertListItem(tree, LoadStringText(item.textId), item.image, item.selectedImage, place, branch, spans);
    }
}

void CQvBeamDoc::RemoveResultTree(CTreeCtrlEx* tree)
{
    // The base removes its own results first; the design branch is then found through its
    // remembered place. Without a tree the item deletion is skipped, but the place is still
    // offered for release.
    CBjelkeDocument::RemoveResultTree(tree);
    if (!m_pDesignChangeView)
        return;
    if (tree) {
        const CTreeItemRef item = tree->FindItemByChangeView(m_pDesignChangeView);
        if (!item.IsNull())
            CTreeItemRef(item).Delete();
    }
    ReleaseDesignPlace();
}

void CQvBeamDoc::ReleaseDesignPlace()
{
    // The place goes with the last item that showed it; another tree may
    // show it still.
    if (!m_pDesignChangeView || m_pDesignChangeView->GetTreeNodeCount() > 0)
        return;
    m_pDesignChangeView = nullptr;
}

// Undo and redo leave the reinforcement editor's pending recalculation
// to be made now.

void CQvBeamDoc::OnBeamUndo()
{
    // The undo must come first, so that the pending recalculation works on the restored values.
    OnEditUndo();
    if (CBetBjelkeQvRec* run = GetBeamRec())
        run->RecalcPendingNow();
}

void CQvBeamDoc::OnBeamRedo()
{
    OnEditRedo();
    if (CBetBjelkeQvRec* run = GetBeamRec())
        run->RecalcPendingNow();
}

void CQvBeamDoc::OnBeamPrintContents()
{
    CBetBjeUtsDial dialog;
    dialog.SetDialogDocument(this);
    // The dialog's choices are carried out after it has closed, and only on OK.
    if (dialog.DoModal() == IDOK)
        dialog.OnDialogAccepted();
}
