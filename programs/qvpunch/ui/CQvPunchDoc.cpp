/*
 * Ties the punching run record to the application. The constructor makes the run and hands it over
 * as the root record; the commands, the tree and the drawing fetch it again through GetRun and
 * allow for null. CheckInput gates Calculate, whose result is both stored as the calculation state
 * and returned; OnCalculated takes such a result, where 0 means failure. The stored state later
 * decides whether the geometry is drawn with its results. The tree is built from tables of items
 * whose places belong to the records, so a second build finds the places of the first.
 */
#include "programs/qvpunch/ui/CQvPunchDoc.h"

#include "framework/model/CoreStrings.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/app/CQvWinApp.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "framework/ui/DocumentPlaces.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/CMDIFrameWnd.h"
#include "platform/window/WinMessages.h"
#include "programs/qvpunch/ui/CBMat2GjenView.h"
#include "programs/qvpunch/ui/CGGeomAlfaView.h"
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"
#include "programs/qvpunch/ui/CGjenKrefterView.h"
#include "programs/qvpunch/ui/CGjenMinArmView.h"
#include "programs/qvpunch/ui/CGjenSkjaerArmView.h"
#include "programs/qvpunch/ui/CGjenStrekkArmView.h"
#include "programs/qvpunch/ui/CGjenUtsDlg.h"
#include "programs/qvpunch/ui/CGjennomDekkGrafView.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/PunchClipboard.h"
#include "programs/qvpunch/model/PunchTypes.h"

IMPLEMENT_DYNCREATE(CQvPunchDoc, CVrkDocument)

BEGIN_MESSAGE_MAP(CQvPunchDoc, CVrkDocument)
    ON_COMMAND(ID_QV_PRINT_CONTENTS, OnPrintContents)
    ON_UPDATE_COMMAND_UI(ID_QV_PRINT_CONTENTS, OnUpdatePrintContents)
END_MESSAGE_MAP()

namespace {

// The show-once warnings by their calculation-state bit.
struct StepText {
    int bit;
    int messageId;
};
constexpr StepText kStepTexts[] = {
    {32, 20021}, {1024, 20022}, {2048, 20023}, {4096, 20024}, {0x200000, 20026},
};

// The description options of the root's and of the results' places: the
// root's item shows the first item below it with the same table (the
// geometry); both tell their table view the record they show.
constexpr DWORD kRootOptions = 63;
constexpr DWORD kResultsOptions = 0;
constexpr DWORD kTellView = 2;

// One item of the tree.
struct TreeItem {
    const char* text;
    int image;
    int selectedImage;
    // The record whose change view 0 becomes the item's place; a null record leaves the item out
    // of the tree.
    CQvDataSource* source;
    CRuntimeClass* tableView;
    CRuntimeClass* graphicWindow;
    UINT clipboardFormat; // 0: none
};

// Sets up the place of an item the first time the tree is built.
void SetUpPlace(CQvChangeView* place, const TreeItem& item)
{
    place->SetViewClass(item.tableView, 0);
    // The window class is recognised by the address of its runtime class, which is one per class.
    // Only CGjenGrafiskFrame asks for the lower frame; the result windows pass 0.
    const bool frame = item.graphicWindow == RUNTIME_CLASS(CGjenGrafiskFrame);
    place->SetGraphicView(item.graphicWindow, frame ? QV_VIEW_LOWER_FRAME : 0);
    if (item.clipboardFormat)
        place->AddClipboardFormat(item.clipboardFormat);
}

} // namespace

CQvPunchDoc::CQvPunchDoc()
{
    // The run knows its document before it is initialized, and becomes the root record only after
    // that.
    auto* run = new CQvGjennomKjor;
    run->SetDocument(this);
    run->Initialize();
    SetRootRecord(run);
}

// Null when there is no root record or when it is of another type, so the callers test the result
// before they use it.
CQvGjennomKjor* CQvPunchDoc::GetRun() const
{
    return dynamic_cast<CQvGjennomKjor*>(GetRootRecord());
}

BOOL CQvPunchDoc::OnNewDocument()
{
    if (!CVrkDocument::OnNewDocument())
        return FALSE;
    CQvGjennomKjor* run = GetRun();
    m_strName = LoadStringText(IDS_QP_DOCUMENT_NAME);
    if (run) {
        // Both guards last to the end of this block: they cover the default records and the
        // heading, but not the calls after it.
        CQvUndoSuspend quiet(GetUndoList());
        CQvChangeTrackingOff untracked;
        run->CreateDefaultRecords();
        run->PutString(m_strName, KJ_HEADING);
    }
    if (auto* host = dynamic_cast<IPunchDocumentHost*>(AfxGetApp()))
        host->SetDocumentName(m_strName);
    SetDescription(m_strName);
    // Cleared once the records and the name are in place, so that filling them in does not leave a
    // new document marked as changed; the frame opens last, on a complete document.
    SetModifiedFlag(FALSE);
    return OpenNewFrame();
}

int CQvPunchDoc::GetFileFormatFlags(int& flags)
{
    const int answer = CVrkDocument::GetFileFormatFlags(flags);
    // A file of version 603 with state 1 ends with state 0, while one of version 604 keeps its 1.
    // The base's answer and flags are passed on unchanged in both cases.
    if (GetFileDataVersion() < QP_VERSION_WITH_RESULTS && GetCalcState() != 0)
        SetCalcState(0);
    return answer;
}

// The calculation.

BOOL CQvPunchDoc::ChooseCalculation()
{
    // The recorded steps are gone even if the calculation then fails. A document without an undo
    // list still answers TRUE.
    if (CQvUndoList* undo = GetUndoList())
        undo->Clear();
    return TRUE;
}

int CQvPunchDoc::Calculate()
{
    CQvGjennomKjor* run = GetRun();
    // Evaluated from left to right: without a run, or with input missing, the model is not asked
    // to calculate. The state then falls to 0 just as after a failed calculation, so the state of
    // an earlier success does not survive a failed attempt.
    const bool done = run && CheckInput() && run->Calculate();
    SetCalcState(done ? QP_CALC_PUNCHING : 0);
    return done ? QP_CALC_PUNCHING : 0;
}

void CQvPunchDoc::OnCalculated(int result)
{
    if (result == 0) {
        ReportCalculationFailed(IDS_QV_CALC_FAILED);
        return;
    }
    // The table is opened by sending the active child window the same message a menu choice would
    // give, with 0 as the control handle. Without an MDI main frame or an open child nothing is
    // sent, and the results stay available through the calculation state.
    auto* main = DynamicDowncast<CMDIFrameWnd>(AfxGetMainWnd());
    if (CWnd* active = main ? main->MDIGetActive() : nullptr)
        active->SendMessage(WM_COMMAND, ID_QP_SHEAR_X, 0);
}

BOOL CQvPunchDoc::CheckInput()
{
    const CQvGjennomKjor* run = GetRun();
    const CBTArmSGjenList* bars = run ? run->GetTensionReinforcement(QP_KIND_X) : nullptr;
    const CTGjenSnittList* loads = run ? run->GetLoads() : nullptr;
    // Each pointer is tested before its HasData is called, so an absent run, bar list or load list
    // counts as missing input.
    return bars && bars->HasData() && loads && loads->HasData();
}

CString CQvPunchDoc::GetMissingInputPrompt()
{
    const CQvGjennomKjor* run = GetRun();
    return run ? run->DescribeMissingInput() : CString();
}

int CQvPunchDoc::GetCalcStepBits() const
{
    return QP_CALC_PUNCHING;
}

int CQvPunchDoc::GetCalcStepText(int bit, int index)
{
    // A bit has one text at most, at index 0. Bit 1024 gives 20022 at index 0 and 0 at index 1,
    // the same answer as for a bit that has no text.
    if (index != 0)
        return 0;
    for (const StepText& text : kStepTexts) {
        // The whole value is compared, not masked: 32 + 1024 = 1056 matches no entry, so the
        // caller must ask for one bit at a time.
        if (text.bit == bit)
            return text.messageId;
    }
    return 0;
}

// The project tree.

void CQvPunchDoc::BuildInputTree(CObject* treeObject)
{
    auto* tree = dynamic_cast<CTreeCtrlEx*>(treeObject);
    CQvGjennomKjor* run = GetRun();
    if (!tree || !run)
        return;
    const auto format = [](const char* name) { return PunchClipboardFormat(name); };
    CRuntimeClass* graphic = RUNTIME_CLASS(CGjenGrafiskFrame);
    CRuntimeClass* results = RUNTIME_CLASS(CGjennomDekkGrafView);
    const TreeItem root{"Gjennomlokking", 1, 2, run, RUNTIME_CLASS(CGGeomAlfaView), graphic, 0};
    const TreeItem inputs[] = {
        {"Materialdata", 10, 11, run->GetMaterial(), RUNTIME_CLASS(CBMat2GjenView), graphic, format(QP_FORMAT_MATERIAL)},
        {"Geometri", 13, 14, run->GetOpenings(), RUNTIME_CLASS(CGGeomAlfaView), graphic, format(QP_FORMAT_GEOMETRY)},
        {"Armering", 19, 20, run->GetTensionReinforcement(QP_KIND_X), RUNTIME_CLASS(CGjenStrekkArmView), graphic,
         format(QP_FORMAT_REINFORCEMENT)},
        {"Krefter", 22, 23, run->GetLoads(), RUNTIME_CLASS(CGjenKrefterView), graphic, format(QP_FORMAT_FORCES)},
    };
    const TreeItem resultRoot{"Resultater", 4, 5, run->GetPlateModel(), RUNTIME_CLASS(CGjenSkjaerArmView), results, 0};
    const TreeItem resultItems[] = {
        {"Minimumsarmering", 7, 8, run->GetMinimumReinforcement(), RUNTIME_CLASS(CGjenMinArmView), results, 0},
        {"Skjærarmering i X-retningen", 7, 8, run->GetShearReinforcement(QP_KIND_X), RUNTIME_CLASS(CGjenSkjaerArmView),
         results, 0},
        {"Skjærarmering i Z-retningen", 7, 8, run->GetShearReinforcement(QP_KIND_Z), RUNTIME_CLASS(CGjenSkjaerArmView),
         results, 0},
        {"Skjærarmering for skrå bruddlinje", 7, 8, run->GetShearReinforcement(QP_KIND_OBLIQUE),
         RUNTIME_CLASS(CGjenSkjaerArmView), RUNTIME_CLASS(CGjennomDekkGrafSkraaView), 0},
    };

    // Inserts an item under the parent; its place is set up on the first
    // build only.
    const auto insert = [&](const TreeItem& item, const CTreeItemRef& parent, DWORD options, DWORD extra) {
        // An item without a record or a place is skipped, and the empty reference returned for it
        // tells the caller so. As a parent, an empty reference means the top level of the tree.
        if (!item.source)
            return CTreeItemRef();
        CQvChangeView* place = item.source->GetChangeView(0, false);
        if (!place)
            return CTreeItemRef();
        // A view class already set marks a place from an earlier build. Its classes and flags are
        // then left alone, and its clipboard format is not added a second time.
        if (!place->GetViewClass()) {
            SetUpPlace(place, item);
            place->SetFlags(options, FALSE);
            place->SetExtraFlags(extra, FALSE);
        }
        // Linking has its own test, apart from the set-up: a place that already has a parent keeps
        // it. Otherwise it goes under the parent item's place, or to the document's top level when
        // there is no parent item.
        if (!place->GetParent()) {
            if (CQvChangeView* parentPlace = parent.GetDescriptor())
                parentPlace->InsertAfter(place, nullptr);
            else if (parent.IsNull())
                LinkTopLevelPlace(this, place);
        }
        return tree->InsertItem(item.text, item.image, item.selectedImage, place,
                                parent.IsNull() ? TVI_ROOT : parent.GetHandle());
    };

    const CTreeItemRef rootItem = insert(root, CTreeItemRef(), kRootOptions, kTellView);
    // Going on with an empty root would put the input items at the top level of the tree, so the
    // build stops here.
    if (rootItem.IsNull())
        return;
    m_pRootPlace = rootItem.GetDescriptor();
    for (const TreeItem& item : inputs)
        insert(item, rootItem, 0, 0);
    const CTreeItemRef resultsItem = insert(resultRoot, rootItem, kResultsOptions, kTellView);
    for (const TreeItem& item : resultItems)
        insert(item, resultsItem, 0, kTellView);
}

// Drawing.

void CQvPunchDoc::DrawGeometryInWindow(CWnd* window, int line)
{
    CQvGjennomKjor* run = GetRun();
    CStatGjenPlate* model = run ? run->GetPlateModel() : nullptr;
    // A window object can exist without its handle, before it is created or after it is destroyed,
    // so the handle is tested as well as the pointer before a drawing is made on it.
    if (!window || !window->GetSafeHwnd() || !model)
        return;
    CClientDCDrawing drawing(window);
    // Only the punching bit counts: a state of 1025 (1024 + 1) draws the results, a state of 1024
    // or 0 draws the geometry without them.
    model->DrawGeometry(drawing, (GetCalcState() & QP_CALC_PUNCHING) != 0, line);
}

// Commands.

void CQvPunchDoc::OnPrintContents()
{
    CGjenUtsDlg dialog(AfxGetMainWnd());
    dialog.SetDocument(this);
    dialog.DoModal();
}

void CQvPunchDoc::OnUpdatePrintContents(CCmdUI* pCmdUI)
{
    const CQvGjennomKjor* run = GetRun();
    // The command is greyed without a run, and also when the run has no print contents to offer.
    pCmdUI->Enable(run && run->GetPrintContents());
}
