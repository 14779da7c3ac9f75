/*
 * Manages one statics calculation from new document to result tree, with the run record as the
 * document's root. OnNewDocument shapes the run by the application's current kind, and Serialize
 * hands the kind back. Calculate returns the bits of the finished steps, which OnCalculated takes
 * to report failure or open the span forces. BuildInputTree has to come before BuildResultTree,
 * because the results hang under the item of m_pRootChangeView; m_pResultsChangeView stays set
 * while a tree shows them.
 */
#include "statics/ui/CBjelkeDocument.h"

#include "framework/model/CoreStrings.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/app/IQvDocumentDialog.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "framework/ui/CVrkListNode.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CDialog.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/CMDIFrameWnd.h"
#include "platform/window/WinMessages.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/ui/CBjelkeApp.h"
#include "statics/ui/CStaBjeBerDial.h"
#include "statics/ui/StaticsTreeItems.h"
#include "statics/ui/StaticsUiResources.h"

#include <memory>

IMPLEMENT_DYNCREATE(CBjelkeDocument, CVrkDocument)

BEGIN_MESSAGE_MAP(CBjelkeDocument, CVrkDocument)
    ON_COMMAND(ID_QV_PRINT_CONTENTS, OnPrintContents)
    ON_UPDATE_COMMAND_UI(ID_QV_PRINT_CONTENTS, OnUpdatePrintContents)
END_MESSAGE_MAP()

namespace {

// The print-contents dialog belongs to the statics printout.
constexpr LPCSTR kPrintContentsDialog = "CStaBjeUtsDial";

// The places of the run record.
constexpr int kRootPlace = 0;
// A place is the index given to GetChangeView, by which one record can stand at several items of
// the tree: the run record is the root at 0 and the group of loads at 1.
constexpr int kLoadsPlace = 1;
constexpr int kResultsPlace = 2;
constexpr int kExtremesPlace = 3;
// The result places of the spans and the supports.
constexpr int kUlsPlace = 1;
// The input tree uses place 0 of the same lists, so the results start at 1.
constexpr int kSlsPlace = 2;

// Null when the running application is of another class; callers check for it.
CBjelkeApp* BjelkeApp()
{
    return dynamic_cast<CBjelkeApp*>(AfxGetApp());
}

// Raises the undo list's suspension and its lock for the life of the object.
class UndoOff {
public:
    // A null list is allowed; the guard then does nothing.
    explicit UndoOff(CQvUndoList* list) : m_pList(list)
    {
        if (m_pList) {
            m_pList->Suspend();
            m_pList->RaiseNesting();
        }
    }
    ~UndoOff()
    {
        // Undone in the reverse order of the constructor. Copying is deleted because a second
        // object would lower and resume once too often.
        if (m_pList) {
            m_pList->LowerNesting();
            m_pList->Resume();
        }
    }
    UndoOff(const UndoOff&) = delete;
    UndoOff& operator=(const UndoOff&) = delete;

private:
    CQvUndoList* m_pList;
};

// A missing list counts as an empty one.
bool HasRecords(const CQvRecordList* list)
{
    return list && list->GetCount() > 0;
}

} // namespace

CBjelkeDocument::CBjelkeDocument(CStatBjelkQvRec* run)
{
    CStatBjelkQvRec* root = run ? run : new CStatBjelkQvRec;
    // The run knows its document before Initialize runs, and becomes the root only when
    // initialised. Without a run given, a new one is made.
    root->SetDocument(this);
    root->Initialize();
    SetRootRecord(root);
}

CStatBjelkQvRec* CBjelkeDocument::GetStatBjelkRec() const
{
    return CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord());
}

void CBjelkeDocument::Serialize(CArchive& ar)
{
    CVrkDocument::Serialize(ar);
    CStatBjelkQvRec* run = GetStatBjelkRec();
    // Loading and storing both pass here, so the next new document gets the kind of the document
    // last read or written.
    if (CBjelkeApp* app = BjelkeApp(); app && run)
        app->SetCurrentModuleId(run->GetModelKind());
}

BOOL CBjelkeDocument::OnNewDocument()
{
    if (!CVrkDocument::OnNewDocument())
        return FALSE;
    CBjelkeApp* app = BjelkeApp();
    const int kind = app ? app->GetCurrentModuleId() : 0;
    CStatBjelkQvRec* run = GetStatBjelkRec();
    if (run) {
        // Filling a new document is no user action; the suspension keeps it out of the undo list
        // and ends with the block.
        CQvUndoSuspend quiet(GetUndoList());
        run->ResetForKind(kind);
    }
    CString name;
    if (app) {
        // The name is still empty here, so GetModuleName supplies its default. With another
        // application class it stays empty, and so do project name, description and heading.
        app->GetModuleName(kind, name);
        app->SetCurrentModule(kind, name);
    }
    m_strProjectName = name;
    SetDescription(name);
    if (run) {
        CQvUndoSuspend quiet(GetUndoList());
        run->PutString(name, KJ_HEADING);
    }
    return OpenNewFrame();
}

// The calculation.

BOOL CBjelkeDocument::ChooseCalculation()
{
    // Lives until the dialog has closed, so changes made to the options in it leave no undo steps.
    UndoOff off(GetUndoList());
    CStaBjeBerDial dialog(this);
    return dialog.DoModal() == IDOK;
}

int CBjelkeDocument::GetCalcStepBits() const
{
    return CStaBjeBerRec::kStaticsBit | CStaBjeBerRec::kDisplacementsBit;
}

int CBjelkeDocument::Calculate()
{
    // Three cases return 0: incomplete input, no options record, and a calculation that finished
    // no step. OnCalculated reports each of them as a failure.
    if (!CheckInput())
        return 0;
    CStatBjelkQvRec* run = GetStatBjelkRec();
    CQvRecordList* choices = run ? run->GetCalcOptionsList() : nullptr;
    auto* options = choices && choices->GetCount() > 0 ? dynamic_cast<CStaBjeBerRec*>(choices->GetAt(0)) : nullptr;
    if (!options)
        return 0;
    // Cleared before the calculation runs, so earlier steps cannot be undone afterwards even if it
    // gives 0.
    if (CQvUndoList* undo = GetUndoList())
        undo->Clear();
    const int bits = options->Calculate();
    // Bits are only added: if statics was valid and this run finished the displacements, both are
    // set afterwards. The return value holds this run's bits alone.
    SetCalcState(bits | GetCalcState());
    return bits;
}

void CBjelkeDocument::OnCalculated(int bits)
{
    if (bits == 0) {
        ReportCalculationFailed(IDS_QV_CALC_FAILED);
        return;
    }
    auto* main = DynamicDowncast<CMDIFrameWnd>(AfxGetMainWnd());
    // The active child window gets the command as if it were chosen there. Without an MDI main
    // frame or an active child nothing opens.
    if (CWnd* active = main ? main->MDIGetActive() : nullptr)
        active->SendMessage(WM_COMMAND, ID_BJ_SPAN_FORCES, 0);
}

BOOL CBjelkeDocument::CheckInput()
{
    const CStatBjelkQvRec* run = GetStatBjelkRec();
    // Five lists need at least one record each. Section geometries and columns are not tested, so
    // a beam without columns can be calculated.
    return run && HasRecords(run->GetMaterials()) && HasRecords(run->GetSpans()) && HasRecords(run->GetNodes()) &&
           HasRecords(run->GetLoadCases()) && HasRecords(run->GetCombinations());
}

int CBjelkeDocument::HasDesignModel()
{
    const CStatBjelkQvRec* run = GetStatBjelkRec();
    return run ? run->HasDesignModel() : 0;
}

// The project tree.

void CBjelkeDocument::BuildInputTree(CObject* treeObject)
{
    auto* tree = dynamic_cast<CTreeCtrlEx*>(treeObject);
    CStatBjelkQvRec* run = GetStatBjelkRec();
    if (!tree || !run)
        return;
    // Read before m_pRootChangeView is set below. The first build makes the places; a later one,
    // as for a second tree, asks with lookupOnly set.
    const BOOL firstBuild = m_pRootChangeView == nullptr;
    const bool lookupOnly = !firstBuild;
    CQvChangeView* rootPlace = run->GetChangeView(kRootPlace, lookupOnly);
    // The string ids of the model names follow the kinds: kind 0 takes IDS_BJ_MODEL_NAME itself,
    // kind 1 the next id.
    const CTreeItemRef root = InsertPlaceItem(*tree, this, LoadStringText(IDS_BJ_MODEL_NAME + run->GetModelKind()),
                                              1, 2, rootPlace, CTreeItemRef());
    if (root.IsNull())
        return;
    // Stored only once the root item exists, so after a failed insertion the next call counts as
    // the first build again.
    m_pRootChangeView = rootPlace;

    CQvRecord* material = run->GetFirstMaterial();
    InsertPlaceItem(*tree, this, "Materialdata", 10, 11, material ? material->GetChangeView(0, lookupOnly) : nullptr,
                    root);

    const CTreeItemRef geometry =
        InsertPlaceItem(*tree, this, "Geometri", 4, 5, run->GetSpans()->GetChangeView(0, lookupOnly), root);
    InsertPlaceItem(*tree, this, "Hovedgeometri", 13, 14, run->GetNodes()->GetChangeView(0, lookupOnly), geometry);
    const ListItemSetup sections{run, run->GetSectionGeometries(), 0, 20, 0, -1, firstBuild};
    InsertListItem(*tree, "Tverrsnittsgeometrier", 16, 17, run->GetSectionGeometries()->GetChangeView(0, lookupOnly),
                   geometry, sections);
    const ListItemSetup columns{run, run->GetColumns(), 0, 26, 0, -1, firstBuild};
    InsertListItem(*tree, "Søylegeometrier", 22, 23, run->GetColumns()->GetChangeView(0, lookupOnly), geometry,
                   columns);

    const CTreeItemRef loads =
        InsertPlaceItem(*tree, this, "Laster", 4, 5, run->GetChangeView(kLoadsPlace, lookupOnly), root);
    const ListItemSetup loadCases{run, run->GetLoadCases(), LCF_NAME, 32, 0, -1, firstBuild};
    InsertListItem(*tree, "Lasttilfelle", 28, 29, run->GetLoadCases()->GetChangeView(0, lookupOnly), loads,
                   loadCases);
    const ListItemSetup combinations{run, run->GetCombinations(), KB_NAME, 38, 0, -1, firstBuild};
    InsertListItem(*tree, "Lastkombinasjon", 34, 35, run->GetCombinations()->GetChangeView(0, lookupOnly), loads,
                   combinations);
}

int CBjelkeDocument::BuildResultTree(CTreeCtrlEx* tree, int previous)
{
    const int state = GetCalcState();
    CStatBjelkQvRec* run = GetStatBjelkRec();
    if (!tree || !run || state == 0)
        return 0;
    const bool uls = run->HasUlsCombinations() != 0;
    const bool sls = run->HasSlsCombinations() != 0;
    // Displacements alone build no branch: the statics bit is required, together with a ULS or SLS
    // combination or extra results. A return of 0 means that nothing was built.
    if (!(state & BJ_CALC_STATICS) || !(uls || sls || run->HasExtraResults()))
        return 0;
    // The root item is looked up in this very tree, so a tree without the input branch gets no
    // results.
    const CTreeItemRef root = m_pRootChangeView ? tree->FindItemByChangeView(m_pRootChangeView) : CTreeItemRef();
    if (root.IsNull())
        return 0;
    // A branch this tree shows already makes way for the new one.
    if (previous != 0)
        RemoveResultTree(tree);
    // Must be read after the removal above, which clears the member when the last item went. A
    // single tree then makes its places anew, while places still shown in another tree are kept.
    const BOOL createPlaces = m_pResultsChangeView == nullptr;

    m_pResultsChangeView = run->GetChangeView(kResultsPlace, false);
    const CTreeItemRef results =
        InsertPlaceItem(*tree, this, "Statikkresultater", 4, 5, m_pResultsChangeView, root);
    const CTreeItemRef extremes =
        InsertPlaceItem(*tree, this, "Ekstremverdier", 4, 5, run->GetChangeView(kExtremesPlace, false), results);
    const ListItemSetup spans{run, run->GetSpans(), 0, 41, 0, QV_ITEM_TELL_VIEW, createPlaces};
    InsertListItem(*tree, "Snittkrefter", 40, 41, run->GetSpans()->GetChangeView(kUlsPlace, false), extremes, spans);
    // Needs the calculated displacements and an SLS combination. With both steps done but ULS
    // combinations only, the branch shows Snittkrefter, the Bruddkombinasjoner supports and
    // Enkeltkombinasjoner, without Forskyvning or Brukskombinasjoner.
    if ((state & BJ_CALC_DISPLACEMENTS) && sls)
        InsertPlaceItem(*tree, this, "Forskyvning", 43, 44, run->GetSpans()->GetChangeView(kSlsPlace, false),
                        extremes);
    if (uls)
        InsertPlaceItem(*tree, this, "Oppleggskrefter Bruddkombinasjoner", 46, 47,
                        run->GetNodes()->GetChangeView(kUlsPlace, false), extremes);
    if (sls)
        InsertPlaceItem(*tree, this, "Oppleggskrefter Brukskombinasjoner", 46, 47,
                        run->GetNodes()->GetChangeView(kSlsPlace, false), extremes);
    const ListItemSetup combinations{run, run->GetCombinations(), KB_NAME, 38, 1, QV_ITEM_TELL_VIEW, createPlaces};
    InsertListItem(*tree, "Enkeltkombinasjoner", 34, 35, run->GetCombinations()->GetChangeView(1, false), results,
                   combinations);
    return state;
}

void CBjelkeDocument::RemoveResultTree(CTreeCtrlEx* tree)
{
    if (!m_pResultsChangeView)
        return;
    if (tree) {
        const CTreeItemRef item = tree->FindItemByChangeView(m_pResultsChangeView);
        if (!item.IsNull())
            CTreeItemRef(item).Delete();
    }
    // Another tree may still show these results; the places must outlive its items, so they stay
    // until the node count is 0.
    if (m_pResultsChangeView->GetTreeNodeCount() > 0)
        return;
    // The places of the results go with their last item.
    CQvChangeView* results = m_pResultsChangeView;
    // The member is cleared first, so it never points to a removed place. The place is deleted
    // here only when there is no root place or the root place does not remove it as its child.
    m_pResultsChangeView = nullptr;
    if (!m_pRootChangeView || !m_pRootChangeView->RemoveChild(results))
        delete results;
}

// Commands.

void CBjelkeDocument::OnPrintContents()
{
    // The class is looked up by name, so this file needs no header of the dialog. If the name is
    // not registered, the command does nothing.
    const CRuntimeClass* dialogClass = CRuntimeClass::FromName(kPrintContentsDialog);
    std::unique_ptr<CObject> object(dialogClass ? dialogClass->CreateObject() : nullptr);
    // The same object must be both a CDialog and an IQvDocumentDialog. The unique_ptr owns it, so
    // it is freed on the early return too.
    CDialog* dialog = DynamicDowncast<CDialog>(object.get());
    auto* onDocument = dynamic_cast<IQvDocumentDialog*>(object.get());
    if (!dialog || !onDocument)
        return;
    // The document is handed over before the dialog runs, and OnDialogAccepted is called after it
    // has closed, while the object still exists.
    onDocument->SetDialogDocument(this);
    if (dialog->DoModal() == IDOK)
        onDocument->OnDialogAccepted();
}

void CBjelkeDocument::OnUpdatePrintContents(CCmdUI* pCmdUI)
{
    // Uses the same lookup as the command, so the item is grey where the dialog class is not
    // registered.
    pCmdUI->Enable(CRuntimeClass::FromName(kPrintContentsDialog) != nullptr);
}
