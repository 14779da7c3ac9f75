/*
 * Runs the form for one column: it binds a record to the controls and keeps the visible fields and
 * the sketch in step with the column's kind. SetChangeView and UpdateForm both lead to Bind, which
 * points the layout at the record, sets up the controls once, refreshes them and calls ApplyType.
 * The message handlers call ApplyType again when an edit, an undo or a tree action may have
 * changed the kind. The layout's source is the shared state: the kind is read from there, not from
 * the control.
 */
#include "statics/ui/CSoylOpplQvView.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CListComboBox.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "statics/ui/CTrelkTegneInfoS.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsUiResources.h"
#include "statics/ui/StaticsViewSupport.h"

#include <utility>

IMPLEMENT_DYNCREATE(CSoylOpplQvView, CObjectItemView)

BEGIN_MESSAGE_MAP(CSoylOpplQvView, CObjectItemView)
    ON_MESSAGE(WM_QV_FOCUSFIRSTFIELD, OnFocusFirstField)
    ON_MESSAGE(WM_QV_SETMODIFIED, OnSetModified)
    ON_MESSAGE(WM_QV_UNDONE, OnTypeMayHaveChanged)
    ON_MESSAGE(WM_QV_TREEEDITED, OnTypeMayHaveChanged)
    ON_MESSAGE(WM_QV_TREESELECTED, OnTypeMayHaveChanged)
END_MESSAGE_MAP()

namespace {

// The model kind of a concrete slab.
constexpr int kSlabModel = 2;

// The controls bound to the layout's columns (the column's fields 0 to 9).
const std::pair<int, int> kBindings[] = {
    {IDC_BJ_COLUMN_NAME, SO_NAME},         {IDC_BJ_COLUMN_KIND, SO_KIND},
    {IDC_BJ_COLUMN_LENGTH, SO_LENGTH},     {IDC_BJ_COLUMN_INERTIA, SO_INERTIA},
    {IDC_BJ_COLUMN_FIXITY, SO_FIXITY},     {IDC_BJ_COLUMN_E, SO_E},
    {IDC_BJ_COLUMN_WIDTH, SO_WIDTH},       {IDC_BJ_COLUMN_DEPTH, SO_DEPTH},
    {IDC_BJ_COLUMN_OUTER, SO_OUTER_DIAMETER}, {IDC_BJ_COLUMN_INNER, SO_INNER_DIAMETER},
};

struct KindText {
    int kind;
    const char* text;
};

const KindText kRectangular{SO_KIND_RECTANGULAR, "Rektangulær"};
const KindText kCircular{SO_KIND_CIRCULAR, "Sirkulær"};
const KindText kWall{SO_KIND_WALL, "Vegg"};
const KindText kGeneral{SO_KIND_GENERAL, "Generell"};

} // namespace

// The form starts with the rectangular sketch, the one ApplyType wants for every kind but the
// circular, so only a circular column makes it swap.
CSoylOpplQvView::CSoylOpplQvView() : CObjectItemView(IDD_BJ_COLUMN)
{
    SetHelpId(HID_BJ_COLUMN);
    SetDrawingInfo(new CTrelkTegneInfoRSGeom);
    SetDrawingTitleId(IDS_BJ_HELP_COLUMN);
}

// Returns 0 and keeps the present binding when the source is not a column, null included.
int CSoylOpplQvView::SetChangeView(CQvDataSource* source)
{
    if (!dynamic_cast<CSoylOpplQvElem*>(source))
        return 0;
    Bind(source);
    return 1;
}

// Falls back to the run's first column only while nothing is bound, so a later update does not
// throw away the column chosen through SetChangeView.
void CSoylOpplQvView::UpdateForm()
{
    if (m_layout.GetSource())
        return;
    CStatBjelkQvRec* run = ViewRun(this);
    CQvRecordList* columns = run ? run->GetColumns() : nullptr;
    if (columns && columns->GetCount() > 0)
        Bind(columns->GetAt(0));
}

void CSoylOpplQvView::OnInitialUpdate()
{
    CObjectItemView::OnInitialUpdate();
    ApplyType();
}

// The record is set first because the controls read through m_layout. Types and control bindings
// are made on the first call only; repeating them would add the same choices to the list again.
void CSoylOpplQvView::Bind(CQvDataSource* column)
{
    m_layout.BindRecord(dynamic_cast<CQvRecord*>(column));
    if (!m_bSetUp) {
        m_bSetUp = true;
        SetUpTypes();
        for (const auto& [id, layoutColumn] : kBindings)
            m_formData.BindSpreadInfo(id, &m_layout, layoutColumn);
    }
    m_formData.BroadcastUpdate();
    // The new record may be of another kind than the last, so the visible controls are chosen
    // afresh.
    ApplyType();
}

// A slab model offers wall and general, another model with a design offers rectangular, circular
// and general, and the rest offer general alone.
void CSoylOpplQvView::SetUpTypes()
{
    auto* types = dynamic_cast<CListComboBox*>(m_formData.FindControlById(IDC_BJ_COLUMN_KIND));
    const CStatBjelkQvRec* run = ViewRun(this);
    if (!types || !run)
        return;
    if (run->GetModelKind() == kSlabModel) {
        for (const KindText& kind : {kWall, kGeneral})
            types->AddChoice(kind.kind, kind.text);
    } else if (run->HasDesignModel()) {
        for (const KindText& kind : {kRectangular, kCircular, kGeneral})
            types->AddChoice(kind.kind, kind.text);
    } else {
        types->AddChoice(kGeneral.kind, kGeneral.text);
    }
    types->SetOptions(static_cast<BYTE>(types->GetOptions() | QV_COMBO_INDEX_MODE));
}

// No column, or a kind outside the known range, counts as general: the dimension controls are
// hidden and the inertia can be typed. For a circular column the two diameters show and depth and
// width hide, yet both unit labels stay, since they serve the diameters as well.
void CSoylOpplQvView::ApplyType()
{
    const auto* column = dynamic_cast<CQvRecord*>(m_layout.GetSource());
    const CStatBjelkQvRec* run = ViewRun(this);
    int kind = column ? column->GetInt(SO_KIND) : SO_KIND_GENERAL;
    if (kind < SO_KIND_RECTANGULAR || kind > SO_KIND_GENERAL)
        kind = SO_KIND_GENERAL;
    const bool rectangular = kind == SO_KIND_RECTANGULAR;
    const bool circular = kind == SO_KIND_CIRCULAR;
    const bool wall = kind == SO_KIND_WALL;
    const auto show = [this](std::initializer_list<int> ids, bool shown) {
        for (const int id : ids) {
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        }
    };
    show({IDC_BJ_COLUMN_DEPTH, IDC_BJ_COLUMN_DEPTH_LABEL}, rectangular || wall);
    show({IDC_BJ_COLUMN_WIDTH, IDC_BJ_COLUMN_WIDTH_LABEL}, rectangular);
    show({IDC_BJ_COLUMN_OUTER, IDC_BJ_COLUMN_OUTER_LABEL}, circular);
    show({IDC_BJ_COLUMN_INNER, IDC_BJ_COLUMN_INNER_LABEL}, circular);
    show({IDC_BJ_COLUMN_DEPTH_UNIT}, rectangular || circular || wall);
    show({IDC_BJ_COLUMN_WIDTH_UNIT}, rectangular || circular);
    ShowSketchOf(circular);
    if (CWnd* inertia = GetDlgItem(IDC_BJ_COLUMN_INERTIA))
        inertia->EnableWindow(kind == SO_KIND_GENERAL);
    if (CWnd* width = GetDlgItem(IDC_BJ_COLUMN_WIDTH))
        width->EnableWindow(!(run && run->GetModelKind() == kSlabModel));
}

void CSoylOpplQvView::OnOverview()
{
    RunWorkspaceCommand(this, ID_BJ_COLUMNS);
}

LRESULT CSoylOpplQvView::OnFocusFirstField(WPARAM, LPARAM)
{
    FocusDefaultName(this, IDC_BJ_COLUMN_NAME, dynamic_cast<CQvRecord*>(m_layout.GetSource()), SO_NAME);
    return 0;
}

// The form handles the change before ApplyType reads the kind from the record. Changes in other
// controls leave the layout of the form alone.
LRESULT CSoylOpplQvView::OnSetModified(WPARAM wParam, LPARAM lParam)
{
    const LRESULT answer = FormAnswer(WM_QV_SETMODIFIED, wParam, lParam);
    auto* control = reinterpret_cast<CWnd*>(lParam);
    if (control && control == GetDlgItem(IDC_BJ_COLUMN_KIND))
        ApplyType();
    return answer;
}

LRESULT CSoylOpplQvView::OnTypeMayHaveChanged(WPARAM, LPARAM)
{
    ApplyType();
    return 0;
}

// Does nothing when the wanted sketch is already there, so repeated ApplyType calls cost little.
void CSoylOpplQvView::ShowSketchOf(bool circular)
{
    CRuntimeClass* wanted = circular ? RUNTIME_CLASS(CTrelkTegneInfoSSGeom) : RUNTIME_CLASS(CTrelkTegneInfoRSGeom);
    CTegneInfo* shown = GetDrawingInfo();
    if (shown && shown->GetRuntimeClass() == wanted)
        return;
    // The help pane that shows the old sketch shows the new one.
    CQvMDIFrameWnd* frame = CQvMDIFrameWnd::GetMainFrame();
    auto* pane = dynamic_cast<CHelpDockingWnd*>(frame ? frame->GetHelpPane() : nullptr);
    // The pane check, focus and help id are taken from the old sketch before SetDrawingInfo
    // replaces it. A pane that shows some other description is left as it is.
    const bool inPane = pane && shown && pane->GetDescription() == shown;
    const int focus = shown ? shown->GetFocusId() : -1;
    const int help = shown ? shown->GetHelpId() : -1;
    auto* sketch = static_cast<CTegneInfo*>(wanted->CreateObject());
    sketch->SetDocument(shown ? shown->GetDocument() : nullptr);
    SetDrawingInfo(sketch);
    if (inPane)
        ShowDrawingInfo(sketch, m_nIDTemplate, GetDrawingTitleId(), focus, help);
}
