/*
 * Keeps the drawn bars in step with the bar records and sends edits made in the figure back to
 * those records. BindLayouts ties one layout to each face's list, and CreateObjects builds a part
 * per face with one piece per record. Later changes arrive in OnDataChanged, OnRecordInserted and
 * OnRecordsRemoved, which alter the pieces and ask for a repaint. Edits go the other way, through
 * the face's layout or its list. A piece is found by its record's index, so pieces and records
 * must stay in the same order.
 */
#include "programs/qvbeam/ui/CLArmFigure.h"

#include "framework/app/CVrkDocument.h"
#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/FigureRowDrawings.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordList.h"
#include "platform/window/CWnd.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/CLArmDrawObject.h"
#include "programs/qvbeam/ui/CLArmProp.h"
#include "statics/ui/StaticsColors.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CLArmFigObj, CQvFigureObject)
IMPLEMENT_DYNAMIC(CLArmFigure, CArmFigure)

namespace {

// The face number is also what a list's IsBottom() returns, which is passed on as a face below, so
// the two values can't be changed freely.
constexpr int kBottom = 1;
constexpr int kTop = 0;
constexpr int kBarColor = 15;
constexpr int kBarTextColor = 16;
constexpr int kLaidInColor = 17;
constexpr int kRequiredColor = 18;
constexpr UINT kLabelAlign = 14;
// Keeps UpdateScale from dividing by zero when the curves are empty or all zero.
constexpr float kSmallest = 1e-20f;
// The write of a start that the end and the layer follow.
constexpr UINT kMoreFollow = 0x400000;

} // namespace

// A face.

int CLArmFigObj::UpdateHighestLayer()
{
    // Counted afresh each time, because the highest layer can also fall when a bar is removed or
    // moved inwards. Layers 0, 2 and 1 give 2, and a face without bars gives 0.
    int highest = 0;
    for (int i = 0; i < GetPieceCount(); ++i) {
        if (auto* bar = dynamic_cast<CLArmDrawObject*>(GetPiece(i)))
            highest = std::max(highest, bar->GetValues().layer);
    }
    m_highestLayer = highest;
    return highest;
}

// The float setters below all end here. The write goes through the figure with this face's layout,
// and is dropped without notice while the part belongs to no figure.
void CLArmFigObj::SetFloat(int column, int row, float value, UINT flags)
{
    if (m_pFigure)
        m_pFigure->SetFloatValue(m_pLayout, value, column, row, flags);
}

void CLArmFigObj::SetDiameter(int row, float value)
{
    SetFloat(LA_DIAMETER, row, value, 0);
}

// The count, like the layer, is a whole number and therefore goes through SetChoiceValue instead
// of SetFloat.
void CLArmFigObj::SetCount(int row, int value)
{
    if (m_pFigure)
        m_pFigure->SetChoiceValue(m_pLayout, value, LA_BARS, row, 0);
}

void CLArmFigObj::SetDepth(int row, float value)
{
    SetFloat(LA_DEPTH, row, value, 0);
}

void CLArmFigObj::SetSpacing(int row, float value)
{
    SetFloat(LA_SPACING, row, value, 0);
}

void CLArmFigObj::SetStart(int row, float value, UINT flags)
{
    SetFloat(LA_START, row, value, flags);
}

void CLArmFigObj::SetEnd(int row, float value, UINT flags)
{
    SetFloat(LA_END, row, value, flags);
}

void CLArmFigObj::SetLength(int row, float value)
{
    SetFloat(LA_LENGTH, row, value, 0);
}

void CLArmFigObj::SetFactor1(int row, float value)
{
    SetFloat(LA_START_FACTOR, row, value, 0);
}

void CLArmFigObj::SetFactor2(int row, float value)
{
    SetFloat(LA_END_FACTOR, row, value, 0);
}

void CLArmFigObj::SetLayer(int row, int value)
{
    if (m_pFigure)
        m_pFigure->SetChoiceValue(m_pLayout, value, LA_LAYER, row, 0);
}

// The figure.

CLArmFigure::CLArmFigure(float viewWidth, float modelWidth, float offsetX, BOOL curves)
    : CArmFigure(viewWidth, modelWidth, offsetX, curves, IDS_QB_MAIN_BARS_TITLE)
{
}

// The parts point at the layouts, which are members of this object, so they go first. The base
// destructor runs after those members are destroyed, and must not find m_pLayout still pointing at
// one of them.
CLArmFigure::~CLArmFigure()
{
    DeleteParts();
    if (m_pLayout == &m_bottom || m_pLayout == &m_top)
        m_pLayout = nullptr;
}

int CLArmFigure::GetModelKind() const
{
    CBetBjelkeQvRec* run = GetRunRecord();
    return run ? run->GetModelKind() : 0;
}

BOOL CLArmFigure::IsSlab() const
{
    return GetModelKind() == QB_MODEL_SLAB;
}

// Null while the face's layout has no source or its source is not a record list. Callers use this
// as the test for whether the face can be read or edited at all.
CQvRecordList* CLArmFigure::GetFaceList(int face) const
{
    const CKLArmSKBInfo& layout = face == kBottom ? m_bottom : m_top;
    return dynamic_cast<CQvRecordList*>(layout.GetSource());
}

CLArmDrawObject* CLArmFigure::GetBar(int face, int row) const
{
    CLArmFigObj* part = GetFacePart(face);
    return part ? dynamic_cast<CLArmDrawObject*>(part->GetPiece(row)) : nullptr;
}

int CLArmFigure::GetBarCount(int face) const
{
    CLArmFigObj* part = GetFacePart(face);
    return part ? part->GetPieceCount() : 0;
}

// Both layouts are bound for the same model kind, which decides their columns. CQvFigure takes a
// single layout and gets the bottom face's; the top one is reached through GetFaceLayout and
// GetFaceList.
void CLArmFigure::BindLayouts()
{
    CBetBjelkeQvRec* run = GetRunRecord();
    const int kind = GetModelKind();
    m_bottom.Bind(run, true, false, kind);
    m_top.Bind(run, false, false, kind);
    RegisterBarDestinations(m_bottom);
    RegisterBarDestinations(m_top);
    CQvFigure::SetSpreadInfo(&m_bottom);
}

// The number given to each column's destination is the one OnDataChanged switches on, so a column
// added here needs a case there. The handler for whole rows carries -1, which matches no column. A
// slab registers the spacing where a beam registers the count.
void CLArmFigure::RegisterBarDestinations(CKLArmSKBInfo& layout)
{
    if (!layout.GetSource())
        return;
    layout.SetRowHandler(new CQvFigDestination(this, -1));
    // A window the layout already has is kept.
    if (!layout.GetWindow() && m_pView)
        layout.SetWindow(m_pView->GetLayoutWindow());
    const int countColumn = IsSlab() ? LA_SPACING : LA_BARS;
    for (const int column : {int(LA_DIAMETER), int(LA_DEPTH), int(LA_START), int(LA_END), int(LA_LENGTH),
                             int(LA_START_FACTOR), int(LA_END_FACTOR), int(LA_LAYER), countColumn})
        layout.SetColumnDestination(column, new CQvFigDestination(this, column));
}

// The piece gets a copy of the cells, not a link to them, which is why OnDataChanged has to carry
// later edits over. Only the spacing (slab) or the count (beam) is read; the other keeps the
// default of Values. The caller must put the piece in a part.
CLArmDrawObject* CLArmFigure::MakeBarPiece(int face, int row)
{
    CKLArmSKBInfo& layout = GetFaceLayout(face);
    CLArmDrawObject::Values values;
    if (IsSlab())
        layout.GetFloatCell(values.spacing, LA_SPACING, row);
    else
        layout.GetIntCell(values.count, LA_BARS, row);
    layout.GetFloatCell(values.diameter, LA_DIAMETER, row);
    layout.GetFloatCell(values.depth, LA_DEPTH, row);
    layout.GetFloatCell(values.start, LA_START, row);
    layout.GetFloatCell(values.end, LA_END, row);
    layout.GetFloatCell(values.length, LA_LENGTH, row);
    layout.GetFloatCell(values.factor1, LA_START_FACTOR, row);
    layout.GetFloatCell(values.factor2, LA_END_FACTOR, row);
    layout.GetIntCell(values.layer, LA_LAYER, row);
    return new CLArmDrawObject(values);
}

// The index in the list leads to the piece, but the piece must also name this very record as its
// source. Otherwise the answer is null and not a neighbouring bar.
CQvDrawObject* CLArmFigure::GetDrawObjectFor(CQvRecord* record)
{
    auto* list = record ? dynamic_cast<CKLArmSKBListe*>(record->GetOwnerList()) : nullptr;
    if (!list)
        return nullptr;
    CLArmDrawObject* bar = GetBar(list->IsBottom(), record->GetIndexInList());
    return bar && bar->GetSourceRecord() == record ? bar : nullptr;
}

// Builds everything anew, so the old parts are deleted first. Each highest layer is found once the
// face's pieces are in, and the curve scale last. Nothing happens before a layout is set.
void CLArmFigure::CreateObjects()
{
    if (!m_pLayout)
        return;
    DeleteParts();
    m_pBottom = new CLArmFigObj(kBottom, &m_bottom);
    m_pTop = new CLArmFigObj(kTop, &m_top);
    for (CLArmFigObj* part : {m_pBottom, m_pTop}) {
        AddPart(part);
        CQvRecordList* list = GetFaceList(part->GetFace());
        // A face without a list still gets its part, with no pieces in it.
        for (int row = 0; list && row < list->GetCount(); ++row)
            part->AddPiece(MakeBarPiece(part->GetFace(), row));
        part->UpdateHighestLayer();
    }
    SetExtents(0.0f, GetBeamEnd(), 0.0f, 0.0f, FALSE);
    UpdateScale();
}

// Scales the curves so that the largest value is drawn kCurveFill, about 2273, from the axis. A
// largest value of 1000 gives a scale of about 2.27; with nothing to show the scale is 1.
void CLArmFigure::UpdateScale()
{
    const float largest = GetCurveMaximum(TRUE);
    m_curveScale = largest >= kSmallest ? kCurveFill / largest : 1.0f;
}

// Can be called before the view has a window, and then does nothing. FALSE leaves the background
// unerased.
void CLArmFigure::InvalidateView()
{
    CWnd* window = m_pView ? m_pView->GetViewWnd() : nullptr;
    if (window && window->GetSafeHwnd())
        window->Invalidate(FALSE);
}

// Copies one changed cell into the piece's values. The record's list tells the face, the cell's
// row the piece, and the destination's number the column. A change without a known column only
// repaints.
void CLArmFigure::OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination)
{
    CQvRecord* record = cell.GetRecord();
    const int face = record && record->GetOwnerList() == GetFaceList(kBottom) ? kBottom : kTop;
    CLArmDrawObject* bar = GetBar(face, cell.GetRow());
    if (!bar)
        return;
    m_bReacting = 1;
    BeginViewUpdate();
    CLArmDrawObject::Values& values = bar->GetValues();
    switch (destination ? destination->GetValue() : -1) {
    case LA_DIAMETER: values.diameter = cell.GetFloat(); break;
    case LA_BARS: values.count = cell.GetInt(); break;
    case LA_DEPTH: values.depth = cell.GetFloat(); break;
    case LA_SPACING: values.spacing = cell.GetFloat(); break;
    case LA_START: values.start = cell.GetFloat(); break;
    case LA_END: values.end = cell.GetFloat(); break;
    case LA_LENGTH: values.length = cell.GetFloat(); break;
    case LA_START_FACTOR: values.factor1 = cell.GetFloat(); break;
    case LA_END_FACTOR: values.factor2 = cell.GetFloat(); break;
    // The layer is the one value the face keeps a summary of, so the highest layer must be found
    // again.
    case LA_LAYER:
        values.layer = cell.GetInt();
        GetFacePart(face)->UpdateHighestLayer();
        break;
    default: break;
    }
    InvalidateView();
    EndViewUpdate();
    m_bReacting = 0;
}

void CLArmFigure::PutBarInPart(CLArmFigObj* part, CLArmDrawObject* bar, int row, bool appended)
{
    if (appended)
        part->AddPiece(bar);
    else
        part->InsertPiece(row, bar);
}

// A record that belongs to neither face is left to the base class. For a bar, the piece is made
// from the record's index and put at the same place in its part.
void CLArmFigure::OnRecordInserted(CQvRecordRow& row)
{
    auto* list = row.m_pRecord ? dynamic_cast<CKLArmSKBListe*>(row.m_pRecord->GetOwnerList()) : nullptr;
    CLArmFigObj* part = list ? GetFacePart(list->IsBottom()) : nullptr;
    if (!part) {
        CQvFigure::OnRecordInserted(row);
        return;
    }
    BeginViewUpdate();
    const int index = row.m_pRecord->GetIndexInList();
    // With three pieces, a record inserted at index 1 pushes the old pieces 1 and 2 to 2 and 3, as
    // in the list. An index of 3 lies past the last piece and is appended.
    PutBarInPart(part, MakeBarPiece(part->GetFace(), index), index,
                 row.m_nKind == CQvRecordRow::kAppended || index >= part->GetPieceCount());
    part->UpdateHighestLayer();
    InvalidateView();
    EndViewUpdate();
}

void CLArmFigure::OnRecordsRemoved(CQvRecordRange& range)
{
    // The top face is only a first guess when the list is not the bottom one. The next line checks
    // it, and a list of neither face goes to the base class.
    const int face = range.m_pList == GetFaceList(kBottom) ? kBottom : kTop;
    CLArmFigObj* part = range.m_pList == GetFaceList(face) ? GetFacePart(face) : nullptr;
    if (!part) {
        CQvFigure::OnRecordsRemoved(range);
        return;
    }
    BeginViewUpdate();
    DeleteDrawingsOfRange(*part, range);
    part->UpdateHighestLayer();
    InvalidateView();
    EndViewUpdate();
    // The recalculation starts only when the pieces match the list again and the view update is
    // closed.
    if (CBetBjelkeQvRec* run = GetRunRecord())
        run->AutoRecalc();
}

// Deletes the record behind the piece, not the piece itself; the drawing is taken out in
// OnRecordsRemoved. The originator marks the change as the figure's own and lives only for this
// call.
void CLArmFigure::DeletePiece(CQvDrawObject* piece)
{
    auto* bar = dynamic_cast<CLArmDrawObject*>(piece);
    CQvRecordList* list = bar ? GetFaceList(bar->GetFace()) : nullptr;
    if (!list)
        return;
    BeginViewUpdate();
    CQvFigDestination originator(this, -1);
    list->DeleteAtIndex(bar->GetIndex(), QV_FIGURE_ROW_CHANGE, &originator);
    EndViewUpdate();
}

// The record is added first and its cells are then written one by one, all within one view update.
// Of count and spacing only the one that fits the model is used. The layer is not written here.
void CLArmFigure::AddBar(int face, int count, float diameter, float depth, float spacing, float start,
                         float length, float factor1, float factor2)
{
    CQvRecordList* list = GetFaceList(face);
    CLArmFigObj* part = GetFacePart(face);
    if (!list || !part)
        return;
    BeginViewUpdate();
    CQvFigDestination originator(this, -1);
    if (list->AddRecord(true, QV_FIGURE_ROW_CHANGE, &originator)) {
        // The setters need the row of the new record, which is the last in the list.
        const int row = list->GetCount() - 1;
        part->SetDiameter(row, diameter);
        part->SetDepth(row, depth);
        if (IsSlab())
            part->SetSpacing(row, spacing);
        else
            part->SetCount(row, count);
        // The length through the end: a bar shorter than the tables'
        // shortest length may be drawn, and the bar keeps it.
        part->SetStart(row, start, 0);
        // A start of 1200 and a length of 50 are stored as start 1200 and end 1250.
        part->SetEnd(row, start + length, 0);
        part->SetFactor1(row, factor1);
        part->SetFactor2(row, factor2);
    }
    EndViewUpdate();
}

// This and the next two write straight to the layout of the given face, so they need no part or
// piece.
void CLArmFigure::SetDiameterAt(int row, float value, int face)
{
    SetFloatValue(&GetFaceLayout(face), value, LA_DIAMETER, row, 0);
}

void CLArmFigure::SetSpacingAt(int row, float value, int face)
{
    SetFloatValue(&GetFaceLayout(face), value, LA_SPACING, row, 0);
}

void CLArmFigure::SetCountAt(int row, int value, int face)
{
    // A slab's layout has no count column: its count follows the spacing.
    CKLArmSKBInfo& layout = GetFaceLayout(face);
    if (layout.FindColumn(LA_BARS))
        SetChoiceValue(&layout, value, LA_BARS, row, 0);
}

// Drawing.

void CLArmFigure::DrawAll(CQvDrawing* surface)
{
    if (!GetFaceList(kBottom) && !GetFaceList(kTop))
        return;
    // The order sets what covers what: the grid lies at the back, the curves over it and the bars
    // on top.
    DrawSpanGrid(surface, 0.0f);
    const int state = GetCalcState();
    const float scale = m_curveScale;
    // The values along the beam are read once for both pairs of curves, and only if curves are
    // wanted and at least one of the two calculations has a result.
    const bool curves = m_bCurves && (state & (QB_CALC_SECTION_REINFORCEMENT | QB_CALC_REQUIRED));
    const std::vector<RequiredAt> stations = curves ? ReadRequiredAlongBeam() : std::vector<RequiredAt>();
    if (m_bCurves && (state & QB_CALC_SECTION_REINFORCEMENT)) {
        surface->PushPenStyle(PS_SOLID, 1, BjelkeColor(kLaidInColor), TRUE);
        // Curves 1 and 3 take the positive scale and curves 0 and 2 the negative, which puts the
        // two faces on opposite sides of the axis at 0.
        DrawCurve(surface, stations, scale, 0.0f, 1);
        DrawCurve(surface, stations, -scale, 0.0f, 0);
        surface->PopPen();
    }
    if (m_bCurves && (state & QB_CALC_REQUIRED)) {
        surface->PushPenStyle(PS_SOLID, 1, BjelkeColor(kRequiredColor), TRUE);
        DrawCurve(surface, stations, scale, 0.0f, 3);
        DrawCurve(surface, stations, -scale, 0.0f, 2);
        surface->PopPen();
    }
    const COLORREF color = BjelkeColor(kBarColor);
    // The base class draws the parts with the tools pushed here. The pops must follow in reverse
    // order, one for each push.
    surface->PushBrush(color, TRUE);
    surface->PushPenStyle(PS_SOLID, 1, color, TRUE);
    surface->PushTextColor(BjelkeColor(kBarTextColor), TRUE);
    surface->PushTextAlign(kLabelAlign, TRUE);
    surface->PushBkMode(TRANSPARENT, TRUE);
    CArmFigure::DrawAll(surface);
    surface->PopBkMode();
    surface->PopTextAlign();
    surface->PopTextColor();
    surface->PopPen();
    surface->PopBrush();
}

// Properties.

void CLArmFigure::ShowProperties()
{
    // The dialog opens for the bar under the cursor, even when several are selected. Without a bar
    // there, or a record behind it, nothing opens.
    auto* bar = dynamic_cast<CLArmDrawObject*>(FindPieceAtCursor());
    CQvRecordList* list = bar ? GetFaceList(bar->GetFace()) : nullptr;
    CQvRecord* record = list ? list->GetAt(bar->GetIndex()) : nullptr;
    if (!record)
        return;
    BeginViewUpdate();
    const BOOL multiEdit = m_selection.size() > 1;
    CLArmProp dialog(record, multiEdit, m_pView ? m_pView->GetViewWnd() : nullptr);
    dialog.SetDocument(dynamic_cast<CVrkDocument*>(GetRecordDocument()));
    if (dialog.DoModal() == IDOK && multiEdit) {
        const bool slab = IsSlab();
        struct Target {
            int row;
            int face;
        };
        // Rows and faces are noted as plain numbers before the first write, so the writing loop
        // depends on neither the selection nor the pieces. The bar under the cursor is left out,
        // since the dialog has stored its values already.
        std::vector<Target> targets;
        for (CQvDrawObject* selected : m_selection) {
            auto* other = dynamic_cast<CLArmDrawObject*>(selected);
            if (other && other != bar)
                targets.push_back({other->GetIndex(), other->GetFace()});
        }
        for (const Target& target : targets) {
            // Has no effect on a slab, which gets its spacing below instead.
            SetCountAt(target.row, record->GetInt(LA_BARS), target.face);
            if (slab)
                SetSpacingAt(target.row, record->GetFloat(LA_SPACING), target.face);
            // The diameter goes to every bar, of a slab too.
            SetDiameterAt(target.row, record->GetFloat(LA_DIAMETER), target.face);
        }
    }
    // After OK with several bars the dialog leaves its action open. It is closed only here, after
    // the copies, so that one undo takes them all back.
    dialog.EndAction();
    InvalidateView();
    EndViewUpdate();
}
