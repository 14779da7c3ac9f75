/*
 * Ties the document to one run record, which the constructor creates and sets as the root, and
 * serves new documents, pane drawings, the project tree and the calculation from it. The methods
 * fetch the record again through GetRunRecord and allow for its absence. A new document gets its
 * model first, then its heading text, and only then its frame. In a calculation the kind's dialog
 * comes first, Calculate returns the bits of the run, and OnCalculated reads bits of 0 as failure
 * or opens the results that suit the form in view.
 */
#include "programs/qvsect/ui/CQvSectDoc.h"

#include "framework/model/CoreStrings.h"
#include "programs/qvsect/model/SectTypes.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/graphics/CSectionPreviewDrawing.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "platform/app/CWinApp.h"
#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CRect.h"
#include "programs/qvsect/ui/CBetUtsDial.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "programs/qvsect/model/CMinMangelB1Liste.h"
#include "programs/qvsect/model/SectKinds.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/StaticsTreeItems.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "platform/base/SysColor.h"
#include "platform/window/CFormView.h"
#include "platform/window/CMDIFrameWnd.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsect/ui/CBetBerDial.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectCalcErrors.h"
#include "programs/qvsect/model/SectStrings.h"

#include <memory>

IMPLEMENT_DYNCREATE(CQvSectDoc, CVrkDocument)

BEGIN_MESSAGE_MAP(CQvSectDoc, CVrkDocument)
    ON_COMMAND(ID_QV_PRINT_CONTENTS, OnPrintContents)
END_MESSAGE_MAP()

namespace {

// Raises the undo list's suspension and its lock for the life of the object.
class UndoOff {
public:
    // A null list is accepted and makes the object do nothing, so GetUndoList() can be passed
    // unchecked.
    explicit UndoOff(CQvUndoList* list) : m_pList(list)
    {
        if (m_pList) {
            m_pList->Suspend();
            m_pList->RaiseNesting();
        }
    }
    ~UndoOff()
    {
        // Undoes the constructor's two steps in reverse order, so the list resumes only after its
        // nesting is lowered.
        if (m_pList) {
            m_pList->LowerNesting();
            m_pList->Resume();
        }
    }
    // A copy would run the destructor a second time, lowering and resuming more often than the
    // list was suspended.
    UndoOff(const UndoOff&) = delete;
    UndoOff& operator=(const UndoOff&) = delete;

private:
    CQvUndoList* m_pList;
};

} // namespace

CQvSectDoc::CQvSectDoc()
{
    // The views' forms, left by the program's start until its window shows.
    RegisterSectViews();
    // The record learns its document before Initialize runs, and becomes the root last, so
    // GetRunRecord cannot return it half set up.
    auto* run = new CZavudaa1QvRec;
    run->SetDocument(this);
    run->Initialize();
    SetRootRecord(run);
}

CZavudaa1QvRec* CQvSectDoc::GetRunRecord() const
{
    // Gives null both when there is no root and when the root is of another class, so callers have
    // to test the result.
    return dynamic_cast<CZavudaa1QvRec*>(GetRootRecord());
}

// New documents and files.

namespace {

// The last data version whose minimum reinforcement is not valid.
constexpr int kLastVersionWithoutValidMinimum = 612;

} // namespace

BOOL CQvSectDoc::OnNewDocument()
{
    if (!CVrkDocument::OnNewDocument())
        return FALSE;
    // The choice comes from the application object. Where its class does not implement
    // ISectModelChoice the cast gives null, and the document becomes a rectangular beam named
    // after its kind.
    const auto* choice = dynamic_cast<const ISectModelChoice*>(AfxGetApp());
    const int kind = choice && IsSectKind(choice->GetNextKind()) ? choice->GetNextKind() : SK_RECT_BEAM;
    CZavudaa1QvRec* run = GetRunRecord();
    if (!run)
        return FALSE;
    {
        // This suspension ends with the inner block; SetContents below makes one of its own for
        // the heading.
        CQvUndoSuspend quiet(GetUndoList());
        run->SetUpModel(kind);
    }
    SetContents(choice ? choice->GetNextContents() : LoadStringText(KindNameId(kind)));
    // Cleared after the model and the text are written, so that filling a new document does not
    // leave it marked as changed.
    SetModifiedFlag(FALSE);
    return OpenNewFrame();
}

void CQvSectDoc::SetContents(const CString& text)
{
    // The text is kept in three places, this member, the description and the record's KJ_HEADING,
    // and they have to change together. Without a run record the first two are still set.
    m_strContents = text;
    SetDescription(text);
    if (CZavudaa1QvRec* run = GetRunRecord()) {
        CQvUndoSuspend quiet(GetUndoList());
        run->PutString(text, KJ_HEADING);
    }
}

void CQvSectDoc::Serialize(CArchive& ar)
{
    CVrkDocument::Serialize(ar);
    if (!ar.IsLoading())
        return;
    // Only loading gets here, after the base class has read the file, because the adjustment needs
    // both the state and the data version of that file.
    SetCalcState(StateAfterReading(GetCalcState(), GetFileDataVersion()));
}

int CQvSectDoc::StateAfterReading(int state, int version)
{
    // Version 612 loses the QS_CALC_MINIMUM bit and keeps its other bits; version 613 returns the
    // state unchanged.
    return version <= kLastVersionWithoutValidMinimum ? state & ~QS_CALC_MINIMUM : state;
}

void CQvSectDoc::OnPrintContents()
{
    CBetUtsDial dialog(this);
    dialog.DoModal();
}

// The drawings of the graphic panes.

void CQvSectDoc::DrawGeometry(CView* view, CDC* dc)
{
    const CZavudaa1QvRec* run = GetRunRecord();
    CBetTGQvRec* geometry = run ? run->GetGeometry() : nullptr;
    if (!view || !dc || !geometry)
        return;
    CRect client;
    view->GetClientRect(&client);
    CClientDCDrawing drawing(dc, FALSE, client.Width(), client.Height());
    // BeginFigure has to run before DrawFigure on the same drawing, which is sized to the view's
    // client area.
    geometry->BeginFigure(drawing, 0);
    geometry->DrawFigure(drawing, false);
}

void CQvSectDoc::DrawCrossSection(CView* view, CDC* dc)
{
    const CZavudaa1QvRec* run = GetRunRecord();
    CBetTGQvRec* geometry = run ? run->GetGeometry() : nullptr;
    // Both records are required, since the first callback below draws from the geometry and the
    // second from the section.
    CZavudaTverr* section = run ? run->GetCrossSection() : nullptr;
    if (!view || !dc || !geometry || !section)
        return;
    CRect client;
    view->GetClientRect(&client);
    // The section's outline and its bars and stirrups (the dimensions are
    // the geometry drawing's), narrowed until the labels right of it fit.
    CSectionPreviewDrawing::DrawFitted(
        *dc, client, GetSysColor(COLOR_WINDOW),
        [&](CQvDrawing& drawing) {
            geometry->BeginFigure(drawing, 1);
            return true;
        },
        [&](CQvDrawing& drawing) {
            section->DrawSection(drawing, 1);
            return true;
        });
}

// The project tree.

namespace {

// The tree's pictures (bitmap 176): the normal and the selected picture of
// each branch.
struct TreeImages {
    int image;
    int selected;
};
// The pairs start three apart, at 1, 4, 7 and so on up to 34, and the selected picture directly
// follows the normal one.
constexpr TreeImages kRootImages{1, 2};
constexpr TreeImages kBranchImages{4, 5};
constexpr TreeImages kMinimumImages{7, 8};
constexpr TreeImages kMaterialImages{10, 11};
constexpr TreeImages kGeometryImages{13, 14};
constexpr TreeImages kBarImages{16, 17};
constexpr TreeImages kCapacityImages{19, 20};
constexpr TreeImages kTorsionImages{22, 23};
constexpr TreeImages kCrackImages{25, 26};
constexpr TreeImages kNMImages{28, 29};
constexpr TreeImages kStiffnessImages{31, 32};
constexpr TreeImages kUnmetImages{34, 35};

// The flag word of an entry that passes the selection on.
constexpr DWORD kPassThrough = 2;

// The views of the minimum record of each kind.
const char* MinimumViewOf(int kind)
{
    // Rectangular and arbitrary beams share one view. A kind not listed gives null, which Place
    // hands on to QvViewClass as the name.
    switch (kind) {
    case SK_SLAB:
        return "CBTMinArmDekkB1View";
    case SK_RECT_BEAM:
    case SK_ARBITRARY_BEAM:
        return "CBTMinArmBjeB1View";
    case SK_T_BEAM:
        return "CBTMinArmTBjeB1View";
    case SK_RECT_COLUMN:
        return "CBTMinArmRSoyB1View";
    case SK_ROUND_COLUMN:
        return "CBTMinArmSSoyB1View";
    case SK_DOUBLE_WALL:
        return "CBTMinArmDVeggB1View";
    case SK_SINGLE_WALL:
        return "CBTMinArmEVeggB1View";
    default:
        return nullptr;
    }
}

// The entry of the source, made with its views and flag word the first
// time; an entry made before keeps its settings.
CQvChangeView* Place(CQvDataSource* source, int index, const char* view, const char* graphic, DWORD flags)
{
    if (!source)
        return nullptr;
    // The view names are resolved inside the second callback, so they and the flags matter only
    // when the entry is being set up.
    return QvChangeViewSetUpOnce(
        *source, index, false, [source](int i, bool only) { return source->GetChangeView(i, only); },
        [&](CQvChangeView& place) {
            place.SetViewClass(QvViewClass(view), flags);
            place.SetGraphicView(QvViewClass(graphic), 0);
        });
}

CQvChangeView* EntryOf(CQvDataSource* source, int index)
{
    // Unlike Place, this sets no view classes on the entry. The null test lets BuildTree pass the
    // run's getters straight in, even when a record is absent.
    return source ? source->GetChangeView(index, false) : nullptr;
}

} // namespace

// Inserts each parent before its children, because a child needs the reference its parent's
// insertion returned. A root that cannot be inserted ends the build, while a failed branch loses
// only its own children. The element kind decides which items appear and which views show the
// minimum and the capacity.
void CQvSectDoc::BuildTree(CTreeCtrlEx* tree)
{
    CZavudaa1QvRec* run = GetRunRecord();
    if (!tree || !run)
        return;
    // Place looks view classes up by name further down, so the registration has to stand before
    // it.
    RegisterSectViews();
    const int kind = run->GetKind();
    const auto item = [tree, this](UINT text, TreeImages images, CQvChangeView* place, const CTreeItemRef& parent) {
        return InsertPlaceItem(*tree, this, LoadStringText(text), images.image, images.selected, place, parent);
    };
    const CTreeItemRef root = item(KindNameId(kind), kRootImages, EntryOf(run, 0), CTreeItemRef());
    if (root.IsNull())
        return;
    item(IDS_QS_MATERIAL, kMaterialImages, EntryOf(run->GetMaterial(), 0), root);
    // Bears the same text as the root, the kind's name; the pictures and the entry tell the two
    // apart.
    item(KindNameId(kind), kGeometryImages, EntryOf(run->GetGeometry(), 0), root);

    // One list serves two items: its entry 1 belongs to the branch and its entry 0 to the bars
    // item below it.
    CBTArmStrekk* bars = run->GetMainReinforcementList(0);
    const CTreeItemRef reinforcement = item(IDS_QS_REINFORCEMENT, kBranchImages, EntryOf(bars, 1), root);
    if (!reinforcement.IsNull()) {
        // Left out when the run has no such record, whereas the neighbouring items are inserted
        // even with a null entry.
        if (CQvRecord* data = run->GetGeneralReinforcement())
            item(IDS_QS_GENERAL_DATA, kBarImages, EntryOf(data, 0), reinforcement);
        item(IDS_QS_REINFORCEMENT, kBarImages, EntryOf(bars, 0), reinforcement);
        if (kind == SK_T_BEAM)
            item(IDS_QS_FLANGE_BARS, kBarImages, EntryOf(run->GetFlangeReinforcementList(), 0), reinforcement);
        item(IDS_QS_MINIMUM, kMinimumImages,
             Place(run->GetMinimumReinforcement(), 0, MinimumViewOf(kind), "CBDekkTGB1GrafView", 0), reinforcement);
    }

    // Slabs and walls take the same capacity view as beams; only the column kinds have their own.
    const char* capacityView = IsColumnKind(kind) ? "CBKapSB1ResView" : "CBKapBDB1ResView";
    const CTreeItemRef capacity =
        item(IDS_QS_CAPACITY, kBranchImages, Place(run->GetMember(), 0, capacityView, "CBDekkTGB1GrafView", kPassThrough),
             root);
    if (!capacity.IsNull()) {
        item(IDS_QS_CAPACITY, kCapacityImages, EntryOf(run->GetCapacityList(), 0), capacity);
        // Torsion is offered for beam kinds only, so other kinds never have its entry set up here.
        if (IsBeamKind(kind))
            item(IDS_QS_TORSION, kTorsionImages,
                 Place(run->GetTorsionMemberList(), 0, "CBTorBDB1ResView", "CBArmTGB1GrafView", 0), capacity);
        item(IDS_QS_CRACK, kCrackImages, EntryOf(run->GetCrackList(), 0), capacity);
        item(IDS_QS_UNMET_DEFAULT, kUnmetImages, EntryOf(run->GetUnmetMinimumList(), 0), capacity);
    }

    // As with the bars, entry 1 of the N-M list stands for the branch and entry 0 for the diagram
    // under it.
    if (IsColumnKind(kind)) {
        const CTreeItemRef columns =
            item(IDS_QS_COLUMN_RESULTS, kBranchImages, EntryOf(run->GetNMList(), 1), root);
        if (!columns.IsNull()) {
            item(IDS_QS_NM_DIAGRAM, kNMImages, EntryOf(run->GetNMList(), 0), columns);
            item(IDS_QS_STIFFNESS, kStiffnessImages, EntryOf(run->GetStiffnessList(), 0), columns);
        }
    }
}

// The calculation.

BOOL CQvSectDoc::ChooseCalculation()
{
    const CZavudaa1QvRec* run = GetRunRecord();
    // Declared before the dialog and therefore destroyed after it, so undo stays off until the
    // dialog object is gone.
    UndoOff off(GetUndoList());
    // Without a run record the kind passed is 0. A null dialog makes the answer FALSE, the same as
    // Cancel.
    std::unique_ptr<CBetBerDial> dialog(CBetBerDial::CreateForKind(run ? run->GetKind() : 0, this));
    return dialog && dialog->DoModal() == IDOK;
}

int CQvSectDoc::Calculate()
{
    CZavudaa1QvRec* run = GetRunRecord();
    CCalcMessages messages;
    // A missing run record gives 0, which OnCalculated reports as a failed calculation.
    const int bits = run ? run->RunCalculation(messages) : 0;
    // What the run refused, before the document tells that it failed.
    messages.Show();
    return bits;
}

void CQvSectDoc::OnCalculated(int bits)
{
    if (bits == 0) {
        ReportCalculationFailed(IDS_QV_CALC_FAILED);
        return;
    }
    auto* main = DynamicDowncast<CMDIFrameWnd>(AfxGetMainWnd());
    // SendMessage returns only when the command has been handled. With no main MDI frame or no
    // active child nothing is sent, and the results stay unopened.
    if (CWnd* active = main ? main->MDIGetActive() : nullptr)
        active->SendMessage(WM_COMMAND, ResultCommandOfForm(ActiveFormTemplate()), 0);
}

UINT CQvSectDoc::GetCalcErrorText(int bit, BOOL flag)
{
    return SectCalcErrorText(bit, flag != FALSE);
}

int CQvSectDoc::GetCalcStepBits() const
{
    return QS_CALC_MINIMUM | QS_CALC_REQUIRED | QS_CALC_CAPACITY | QS_CALC_TORSION | QS_CALC_CRACK | QS_CALC_NM |
           QS_CALC_STIFFNESS;
}

int CQvSectDoc::GetCalcStepText(int bit, int index)
{
    // The index is reduced to a yes or no flag, so 1 and 2 give the same answer.
    return static_cast<int>(GetCalcErrorText(bit, index != 0));
}

UINT CQvSectDoc::ResultCommandOfForm(UINT templateId)
{
    switch (templateId) {
    case IDD_QS_TORSION_RESULTS:
        return ID_QS_TORSION_RESULTS;
    // Both crack forms, the general one and the column one, lead to the same command.
    case IDD_QS_CRACK_RESULTS:
    case IDD_QS_COLUMN_CRACK_RESULTS:
        return ID_QS_CRACK_RESULTS;
    case IDD_QS_NM_RESULTS:
        return ID_QS_NM_RESULTS;
    case IDD_QS_STIFFNESS_RESULTS:
        return ID_QS_STIFFNESS_RESULTS;
    // Also takes the 0 that ActiveFormTemplate returns when it finds no form, so a calculation
    // started from any other pane ends at the capacity.
    default:
        return ID_QS_CAPACITY_RESULTS;
    }
}

UINT CQvSectDoc::ActiveFormTemplate()
{
    auto* main = DynamicDowncast<CMDIFrameWnd>(AfxGetMainWnd());
    // Each cast may fail, for example when the active child is another sort of frame or its first
    // right pane is no form view; the result is then 0.
    auto* frame = main ? dynamic_cast<C3WaySplitterFrame*>(main->MDIGetActive()) : nullptr;
    auto* form = frame ? dynamic_cast<CFormView*>(frame->GetFirstRightView()) : nullptr;
    return form ? form->m_nIDTemplate : 0;
}
