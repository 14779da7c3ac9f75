/*
 * Holds the document side of the geotechnics program: a root run record, the project tree built
 * from it, and the calculation with the command that shows its results. Most methods start at
 * GetRunRecord or GetProblem and give up or take a default when these return null. The tree is
 * built from places, the change views that records hand out; the first build gives them view
 * classes and clipboard formats, and m_pRootChangeView marks that this has happened. A calculation
 * goes through ChooseCalculation, Calculate and OnCalculated, with CheckInput judging whether the
 * input is complete.
 */
#include "programs/qvsoil/ui/CQvSoilDoc.h"

#include "framework/model/CoreStrings.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "framework/ui/CVrkListNode.h"
#include "platform/base/CArchive.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "platform/window/CFormView.h"
#include "platform/window/CMDIFrameWnd.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsoil/ui/CGeoKombItemNode.h"
#include "programs/qvsoil/ui/CGeotekBerDial.h"
#include "programs/qvsoil/ui/CGeotekUtsDlg.h"
#include "framework/model/QvCommandIds.h"
#include "platform/app/CCmdUI.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/ui/SoilShellResources.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGJordMatRec.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/ui/StaticsTreeItems.h"

#include <memory>

IMPLEMENT_DYNCREATE(CQvSoilDoc, CVrkDocument)

BEGIN_MESSAGE_MAP(CQvSoilDoc, CVrkDocument)
    ON_COMMAND(ID_QV_PRINT_CONTENTS, OnPrintContents)
    ON_UPDATE_COMMAND_UI(ID_QV_PRINT_CONTENTS, OnUpdatePrintContents)
END_MESSAGE_MAP()

namespace {

// Raises the undo list's suspension and its lock for the life of the object.
class UndoOff {
public:
    // A null list is accepted and makes the object do nothing, so a caller can pass GetUndoList()
    // without testing it.
    explicit UndoOff(CQvUndoList* list) : m_pList(list)
    {
        if (m_pList) {
            m_pList->Suspend();
            m_pList->RaiseNesting();
        }
    }
    // Undoes the constructor's two steps in reverse order, also when the scope is left early.
    ~UndoOff()
    {
        if (m_pList) {
            m_pList->LowerNesting();
            m_pList->Resume();
        }
    }
    // A copy would lower the nesting and resume the list a second time, so copying is ruled out.
    UndoOff(const UndoOff&) = delete;
    UndoOff& operator=(const UndoOff&) = delete;

private:
    CQvUndoList* m_pList;
};

// Null for a missing source, which SetUpPlace, AddNode and AddListNode take as a reason to do
// nothing. That is why the tree code can pass optional records straight through.
CQvChangeView* PlaceOf(CQvDataSource* source, int index, bool lookupOnly)
{
    return source ? source->GetChangeView(index, lookupOnly) : nullptr;
}

// A place's view class (when the program has it) and the clipboard format
// of its record group, set when the tree is first built.
void SetUpPlace(CQvChangeView* place, const char* viewClass, const char* format)
{
    if (!place)
        return;
    // Without the view class the place keeps the view it had, but still gets its clipboard format.
    // The place's own flags are passed back so that setting the view does not change them.
    if (CRuntimeClass* view = QvViewClass(viewClass))
        place->SetViewClass(view, place->GetFlags());
    if (format)
        place->AddClipboardFormat(QvClipboardFormat(format));
}

// A node under the parent, none without the parent or its place.
CTreeItemRef AddNode(CTreeCtrlEx& tree, UINT textId, int image, CQvChangeView* place, const CTreeItemRef& parent)
{
    // The empty reference returned here works as a parent in later calls, so a node that could not
    // be made takes its whole branch with it: without the loads node, neither the load cases nor
    // the combinations appear.
    if (parent.IsNull() || !place)
        return {};
    // The image of a selected node is the one after its normal image, so 10 is shown as 11 when
    // selected.
    return InsertPlaceItem(tree, nullptr, LoadStringText(textId), image, image + 1, place, parent);
}

// A list node under the parent whose records show as its children.
void AddListNode(CTreeCtrlEx& tree, UINT textId, int image, CQvChangeView* place, const CTreeItemRef& parent,
                 const ListItemSetup& setup)
{
    if (parent.IsNull() || !place || !setup.list)
        return;
    // Only a place that has no parent yet is hooked in under the parent node's place. On a rebuilt
    // tree the place is already linked and must not be inserted again.
    if (!place->GetParent()) {
        if (CQvChangeView* parentPlace = parent.GetDescriptor())
            parentPlace->InsertAfter(place, nullptr);
    }
    auto* node = new CVrkListNode;
    node->SetChangeView(place);
    const CString text = LoadStringText(textId);
    TVINSERTSTRUCT insert{};
    insert.hParent = parent.GetHandle();
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<LPTSTR>(static_cast<LPCTSTR>(text));
    insert.item.iImage = image;
    insert.item.iSelectedImage = image + 1;
    // The item data is an untyped number, so the node is turned into a CObject pointer first;
    // whoever reads it back must cast to CObject before going on to the derived class.
    insert.item.lParam = reinterpret_cast<LPARAM>(static_cast<CObject*>(node));
    if (tree.InsertItemStruct(&insert, place).IsNull())
        return;
    // The layout is made first because the label column refers to it, and Setup comes last, when
    // the node knows its list and which field names a child.
    node->CreateLayout(setup.mainSource, setup.list);
    node->SetLabelColumn(setup.labelField, 0);
    node->Setup(setup.childImage, setup.createPlaces, setup.childIndex, setup.childFlags);
}

// Texts of the tree.
constexpr UINT kMaterialData = 1954;
constexpr UINT kMaterialConcrete = 1001;
constexpr UINT kSoil = 3348;
constexpr UINT kGeometry = 3347;
constexpr UINT kReinforcement = 1870;
constexpr UINT kGeneralBars = 1996;
constexpr UINT kMinimum = 1990;
constexpr UINT kLoads = 3350;
constexpr UINT kLoadCases = 1501;
constexpr UINT kCombinations = 1550;
constexpr UINT kResults = 3349;
constexpr UINT kCalculatedCases = 1502;
constexpr UINT kCalculatedCombinations = 1503;
constexpr UINT kStability = 1866;
constexpr UINT kBearing = 1722;
constexpr UINT kCapacity = 1994;
constexpr UINT kCracks = 3222;
constexpr UINT kColumn = 1878;
constexpr UINT kPunchingX = 1891;
constexpr UINT kPunchingZ = 1892;

// The title of the first tension list, and of the extra list, by model.
UINT FirstTensionTitle(int model)
{
    // Any value other than the wall and the footing ends at 1475, so the strip needs no test of
    // its own.
    return model == GT_MODEL_WALL ? 1473 : model == GT_MODEL_FOOTING ? 1472 : 1475;
}

} // namespace

// The titles have consecutive string ids, so model 2 reads IDS_QVSOIL_MODEL_BASE + 2. A value
// outside 0 to 2, such as -1, gets the general title instead of a neighbouring string.
CString SoilModelTitle(int model)
{
    if (model >= 0 && model <= 2)
        return LoadStringText(IDS_QVSOIL_MODEL_BASE + static_cast<UINT>(model));
    return LoadStringText(IDS_QVSOIL_MODEL_OTHER);
}

CQvSoilDoc::CQvSoilDoc()
{
    RegisterSoilShellResources();
    // The run record knows its document before it is initialised, and becomes the root only when
    // it is complete.
    auto* run = new CQvGeotekKjor;
    run->SetDocument(this);
    run->Initialize();
    SetRootRecord(run);
}

// Null when the root record is missing or of another class; callers have to test for it.
CQvGeotekKjor* CQvSoilDoc::GetRunRecord() const
{
    return dynamic_cast<CQvGeotekKjor*>(GetRootRecord());
}

CGeotekProblem* CQvSoilDoc::GetProblem() const
{
    const CQvGeotekKjor* run = GetRunRecord();
    return run ? run->GetProblem() : nullptr;
}

void CQvSoilDoc::DrawFigure(CView* view, int figureKind, CQvRecord* record)
{
    CGeotekProblem* problem = GetProblem();
    if (!view || !problem)
        return;
    CClientDCDrawing drawing(view);
    problem->DrawFigure(drawing, figureKind, record);
}

void CQvSoilDoc::OnPrintContents()
{
    CGeotekUtsDlg dialog(AfxGetMainWnd());
    dialog.SetDocument(this);
    dialog.DoModal();
}

void CQvSoilDoc::OnUpdatePrintContents(CCmdUI* pCmdUI)
{
    const CQvGeotekKjor* run = GetRunRecord();
    pCmdUI->Enable(run && run->GetPrintContents());
}

// New, open and save.

BOOL CQvSoilDoc::OnNewDocument()
{
    if (!CVrkDocument::OnNewDocument())
        return FALSE;
    CQvGeotekKjor* run = GetRunRecord();
    // An application that does not offer ISoilNewDocument gives null here, and the new document is
    // then a wall without a given title.
    const auto* app = dynamic_cast<const ISoilNewDocument*>(AfxGetApp());
    const int model = app ? app->GetNewModel() : 0;
    // Every document has a problem: a model not chosen is the wall.
    if (run) {
        run->SetModel(model == GT_MODEL_FOOTING || model == GT_MODEL_STRIP ? model : GT_MODEL_WALL);
        if (app && !app->GetNewTitle().IsEmpty())
            run->PutString(app->GetNewTitle(), 10);
    }
    if (app && !app->GetNewTitle().IsEmpty())
        SetTitle(app->GetNewTitle());
    // Setting the model and title above is part of creating the document, not an edit. The history
    // is emptied and the modified flag cleared after them, and the frame opens last so that it
    // finds the finished document.
    if (CQvUndoList* undo = GetUndoList())
        undo->Clear();
    SetModifiedFlag(FALSE);
    return OpenNewFrame();
}

void CQvSoilDoc::Serialize(CArchive& ar)
{
    CVrkDocument::Serialize(ar);
    // The version is tested after the base class has read the archive. Clearing the whole state
    // drops every result bit, so an older document has to be calculated again before its results
    // count.
    if (!ar.IsStoring() && m_nDataVersion < GT_VERSION_604)
        SetCalcState(0);
}

// The project tree.

void CQvSoilDoc::BuildInputTree(CObject* treeObject)
{
    auto* tree = dynamic_cast<CTreeCtrlEx*>(treeObject);
    CQvGeotekKjor* run = GetRunRecord();
    CGeotekProblem* problem = GetProblem();
    if (!tree || !run || !problem)
        return;
    // The kept root place doubles as the mark of a first build. While it is null the places are
    // created and set up; on later builds they are only looked up, and the list nodes are told not
    // to create places for their children.
    const bool lookupOnly = m_pRootChangeView != nullptr;
    const int model = run->GetModel();
    // Has to come before the nodes are added, since they are given the same places that get their
    // view classes here.
    if (!lookupOnly)
        SetUpPlaces(*run);
    CQvChangeView* rootPlace = run->GetChangeView(0, lookupOnly);
    // An unknown model leaves the root without text here, where SoilModelTitle would have given
    // the general title.
    const CString rootText = model >= 0 && model <= 2 ? SoilModelTitle(model) : CString();
    const CTreeItemRef root = InsertPlaceItem(*tree, this, rootText, 1, 2, rootPlace, CTreeItemRef());
    if (root.IsNull())
        return;
    // Set only once the root item exists. If inserting it failed, the next call counts as a first
    // build again.
    m_pRootChangeView = rootPlace;

    CBMatGeotRec* material = run->GetMaterial();
    // The heading and the concrete node below it are two places of the same material record, index
    // 1 and index 0. Each node needs its own place, even where both lead to the same form.
    const CTreeItemRef materials = AddNode(*tree, kMaterialData, 10, PlaceOf(material, 1, lookupOnly), root);
    AddNode(*tree, kMaterialConcrete, 10, PlaceOf(material, 0, lookupOnly), materials);
    AddNode(*tree, kSoil, 40, PlaceOf(run->GetSoilRecord(-1), 0, lookupOnly), materials);

    AddNode(*tree, kGeometry, 13, PlaceOf(problem, 0, lookupOnly), root);

    CQvRecordList* firstTension = run->GetTensionReinforcementList(true);
    // The reinforcement heading borrows place 1 of the first tension list; place 0 of that list is
    // the list's own node further down.
    const CTreeItemRef bars = AddNode(*tree, kReinforcement, 19, PlaceOf(firstTension, 1, lookupOnly), root);
    AddNode(*tree, kGeneralBars, 16, PlaceOf(run->GetGeneralReinforcementList(), 0, lookupOnly), bars);
    AddNode(*tree, FirstTensionTitle(model), 19, PlaceOf(firstTension, 0, lookupOnly), bars);
    if (model == GT_MODEL_FOOTING)
        AddNode(*tree, 1474, 22, PlaceOf(run->GetTensionReinforcementList(false), 0, lookupOnly), bars);
    // The run record may have no extra list, and the node is then left out.
    if (CQvRecordList* extra = run->GetExtraReinforcementList())
        AddNode(*tree, model == GT_MODEL_WALL ? 1471 : 1476, 25, PlaceOf(extra, 0, lookupOnly), bars);
    AddNode(*tree, kMinimum, 7, PlaceOf(run, 2, lookupOnly), bars);

    const CTreeItemRef loads = AddNode(*tree, kLoads, 4, PlaceOf(run, 1, lookupOnly), root);
    // The load cases and the combinations show each of theirs; the form of
    // one is told when another of its kind is chosen.
    constexpr DWORD kUserItems = QV_ITEM_EDIT_LABEL | QV_ITEM_TELL_VIEW;
    // The values after the list are the label field, the child image, the index of the place each
    // child uses, the child flags and whether places are to be created.
    const ListItemSetup loadCases{run, problem->GetLoadCases(), LCF_NAME, 32, 0, kUserItems, !lookupOnly};
    AddListNode(*tree, kLoadCases, 28, PlaceOf(problem->GetLoadCases(), 0, lookupOnly), loads, loadCases);
    const ListItemSetup combinations{run, problem->GetCombinations(), KB_NAME, 38, 0, kUserItems, !lookupOnly};
    AddListNode(*tree, kCombinations, 34, PlaceOf(problem->GetCombinations(), 0, lookupOnly), loads, combinations);

    const CTreeItemRef results = AddNode(*tree, kResults, 4, PlaceOf(problem->GetStabilityResults(), 1, lookupOnly), root);
    // The calculated cases show each of theirs, named by the program.
    const ListItemSetup calculatedCases{run, problem->GetCalculatedCases(), LCF_NAME,
                                        CGeoKombItemNode::kCalculatedCaseImage, 0, QV_ITEM_TELL_VIEW, !lookupOnly};
    AddListNode(*tree, kCalculatedCases, 28, PlaceOf(problem->GetCalculatedCases(), 0, lookupOnly), results,
                calculatedCases);
    // The same combinations also stand under the loads. Child index 1 here against 0 there gives
    // each combination a second place, so its input and its results can open different views.
    // These nodes lack the flag for editing the label, which the input nodes have.
    const ListItemSetup calculated{run, problem->GetCombinations(), KB_NAME, 38, 1, QV_ITEM_TELL_VIEW, !lookupOnly};
    AddListNode(*tree, kCalculatedCombinations, 34, PlaceOf(problem->GetCombinations(), 1, lookupOnly), results,
                calculated);
    AddNode(*tree, kStability, 43, PlaceOf(problem->GetStabilityCheckResults(), 0, lookupOnly), results);
    AddNode(*tree, kBearing, 43, PlaceOf(problem->GetBearingResults(), 0, lookupOnly), results);
    AddNode(*tree, kCapacity, 46, PlaceOf(problem->GetCapacityResults(), 0, lookupOnly), results);
    AddNode(*tree, kCracks, 46, PlaceOf(problem->GetCrackResults(), 0, lookupOnly), results);
    // Only the rectangular footing gets the column and punching nodes; for the other models their
    // lists are not asked for.
    if (model == GT_MODEL_FOOTING) {
        AddNode(*tree, kColumn, 49, PlaceOf(run->GetCapacityList(), 0, lookupOnly), results);
        AddNode(*tree, kPunchingX, 52, PlaceOf(problem->GetPunchingList(0, 0), 0, lookupOnly), results);
        AddNode(*tree, kPunchingZ, 52, PlaceOf(problem->GetPunchingList(3, 0), 0, lookupOnly), results);
    }
}

// Asks for each place with lookupOnly false, so it belongs to the first build only. The model
// decides the view classes, and a place that comes back null is skipped.
void CQvSoilDoc::SetUpPlaces(CQvGeotekKjor& run)
{
    const int model = run.GetModel();
    CBMatGeotRec* material = run.GetMaterial();
    for (const int index : {0, 1})
        SetUpPlace(PlaceOf(material, index, false), "CBMat2GeotView", GT_CLIP_MATERIAL);
    // Every model but the wall takes the foundation's soil view and format.
    const bool wall = model == GT_MODEL_WALL;
    SetUpPlace(PlaceOf(run.GetSoilRecord(-1), 0, false), wall ? "CGJordStotteView" : "CGJordFundView",
               wall ? GT_CLIP_WALL_SOILS : GT_CLIP_FOUNDATION_SOIL);
    const char* general[] = {"CGStotArmView", "CGFundArmView", "CGStriArmView"};
    const char* generalFormat[] = {GT_CLIP_GENERAL_WALL, GT_CLIP_GENERAL_FOOTING, GT_CLIP_GENERAL_STRIP};
    // The model is used as an index into the two arrays, so a value outside 0 to 2 must not get
    // past this test.
    if (model >= 0 && model <= 2)
        SetUpPlace(PlaceOf(run.GetGeneralReinforcementList(), 0, false), general[model], generalFormat[model]);
    // The first tension bars: the base slab's, the footing's across it,
    // the strip's; "Armering" above them shows them too.
    const char* firstBars[] = {"CLArmSGeoStotSalView", "CLArmSGeoFundBreView", "CLArmSGeoStriView"};
    const char* firstBarsFormat[] = {GT_CLIP_BARS_BASE, GT_CLIP_BARS_FOOTING_WIDTH, GT_CLIP_BARS_STRIP};
    if (model >= 0 && model <= 2) {
        for (const int index : {0, 1})
            SetUpPlace(PlaceOf(run.GetTensionReinforcementList(true), index, false), firstBars[model],
                       firstBarsFormat[model]);
    }
    if (model == GT_MODEL_FOOTING)
        SetUpPlace(PlaceOf(run.GetTensionReinforcementList(false), 0, false), "CLArmSGeoFundLenView",
                   GT_CLIP_BARS_FOOTING_LENGTH);
    if (CQvRecordList* extra = run.GetExtraReinforcementList())
        SetUpPlace(PlaceOf(extra, 0, false), wall ? "CLArmSGeoStotMurView" : "CSArmSGeoView",
                   wall ? GT_CLIP_BARS_STEM : GT_CLIP_COLUMN_BARS);
}

// The calculation.

BOOL CQvSoilDoc::ChooseCalculation()
{
    const CQvGeotekKjor* run = GetRunRecord();
    // Declared before the dialog so that it is destroyed after it: undo stays off until the dialog
    // object is gone, whether the user chose OK or cancelled.
    UndoOff off(GetUndoList());
    std::unique_ptr<CGeotekBerDial> dialog;
    if (run && run->GetModel() == GT_MODEL_FOOTING)
        dialog = std::make_unique<CGeotekFundBerDial>(this);
    else
        dialog = std::make_unique<CGeotekBerDial>(this);
    return dialog->DoModal() == IDOK;
}

// Returns the bits of this run alone, 0 when there is no run record or no options. The document's
// state is the union with what was there: a state of 32 and new bits 1024 give 1056, so steps
// calculated earlier stay marked.
int CQvSoilDoc::Calculate()
{
    CQvGeotekKjor* run = GetRunRecord();
    if (CQvUndoList* undo = GetUndoList())
        undo->Clear();
    CGeotekBerRec* options = run ? run->GetOptions() : nullptr;
    const int bits = options ? options->Calculate() : 0;
    SetCalcState(bits | GetCalcState());
    return bits;
}

void CQvSoilDoc::OnCalculated(int bits)
{
    // Calculate also returns 0 when it had no options to run with, so that case ends in the same
    // message as a failed calculation.
    if (bits == 0) {
        ReportCalculationFailed(IDS_QV_CALC_FAILED, MB_OK);
        return;
    }
    // The result window opens once the calculation has ended (commands
    // wait while one runs).
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_COMMAND, GetResultCommand(), 0);
}

BOOL CQvSoilDoc::CheckInput()
{
    // The geometry of the problem, at least one load case, and the
    // combinations complete: each one, and for the wall none at all, whose
    // calculation then adds the soil's and the concrete's.
    const CGeotekProblem* problem = GetProblem();
    const CQvRecordList* loadCases = problem ? problem->GetLoadCases() : nullptr;
    const CQvRecordList* combinations = problem ? problem->GetCombinations() : nullptr;
    // The load cases are counted, but the combinations are judged by their state alone. An empty
    // combination list therefore passes when its own state is not 0.
    return problem && problem->GetCalcState() != 0 && loadCases && loadCases->GetCount() > 0 && combinations &&
           combinations->GetCalcState() != 0;
}

int CQvSoilDoc::GetCalcStepBits() const
{
    return GT_STATE_STATICS | GT_STATE_STABILITY | GT_STATE_BEARING | GT_STATE_REINFORCEMENT | GT_STATE_MINIMUM |
           GT_STATE_CAPACITY | GT_STATE_CRACKS | GT_STATE_COLUMN | GT_STATE_PUNCHING;
}

int CQvSoilDoc::GetCalcStepText(int bit, int index)
{
    // Each bit has at most one text, at index 0; a caller asking for the next one gets 0, which
    // means no text.
    if (index != 0)
        return 0;
    // The cases are single state bits written as decimals: 32 is bit 5 and 2097152 is bit 21. Bits
    // without a text fall to the default.
    switch (bit) {
    case 32: return 20021;
    case 1024: return 20022;
    case 2048: return 20023;
    case 4096: return 20024;
    case 2097152: return 20026;
    default: return 0;
    }
}

// Maps the template id of an open form to the command that shows the matching results. 0 means
// that the form belongs to no result, and GetResultCommand then goes by the choices.
UINT CQvSoilDoc::ResultCommandOfForm(UINT templateId)
{
    switch (templateId) {
    case 102: case 206: case 207: case 208: case 209: case 211: case 213: case 225: case 227: case 237: case 238:
        return ID_GT_CAPACITY;
    case 202: case 204:
        return ID_GT_STABILITY;
    case 264: case 265:
        return ID_GT_BEARING;
    case 215: case 219:
        return ID_GT_COLUMN;
    case 221: case 223:
        return ID_GT_MINIMUM;
    case 229:
        return ID_GT_PUNCHING;
    case 268:
        return ID_GT_CRACKS;
    default:
        return 0;
    }
}

UINT CQvSoilDoc::ResultCommandOfChoices() const
{
    const CQvGeotekKjor* run = GetRunRecord();
    const CGeotekBerRec* options = run ? run->GetOptions() : nullptr;
    if (!options)
        return ID_GT_STABILITY;
    // The order of this table decides, as the first chosen step wins: with both bearing and
    // capacity chosen, the bearing results are shown. With nothing chosen the loop runs out and
    // stability is the answer.
    const struct {
        int field;
        UINT command;
    } order[] = {{GB_BEARING, ID_GT_BEARING}, {GB_STABILITY, ID_GT_STABILITY}, {GB_CAPACITY, ID_GT_CAPACITY},
                 {GB_CRACKS, ID_GT_CRACKS},   {GB_COLUMN, ID_GT_COLUMN},       {GB_PUNCHING, ID_GT_PUNCHING}};
    for (const auto& choice : order) {
        if (options->GetInt(choice.field))
            return choice.command;
    }
    return ID_GT_STABILITY;
}

UINT CQvSoilDoc::GetResultCommand() const
{
    // Each cast gives null when the window is missing or of another kind, and the null is carried
    // down to the last test, so no active workspace simply means going by the choices.
    auto* main = DynamicDowncast<CMDIFrameWnd>(AfxGetMainWnd());
    auto* frame = main ? dynamic_cast<C3WaySplitterFrame*>(main->MDIGetActive()) : nullptr;
    auto* form = frame ? dynamic_cast<CFormView*>(frame->GetFirstRightView()) : nullptr;
    // The form in view comes before the choices: with form 264 open the answer is the bearing
    // command, even if only capacity was chosen.
    if (const UINT command = form ? ResultCommandOfForm(form->m_nIDTemplate) : 0)
        return command;
    return ResultCommandOfChoices();
}
