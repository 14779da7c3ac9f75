/*
 * Draws the loads of one load case above the beam's axis and turns clicks, drags and page edits
 * into writes to the load table. ShowLoadCase points m_layout at a load case, and CreateObjects
 * builds one part with a piece per load, so a piece's index is its row in the table. Edits are
 * written through m_layout, while OnDataChanged, OnRecordInserted and OnRecordsRemoved bring the
 * pieces in line with changed data. LayoutBands then finds the largest intensity of each kind and
 * derives from it the common scale and the base lines of the bands.
 */
#include "statics/ui/CLoadFigure.h"

#include "framework/app/CVrkDocument.h"
#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/FigureRowDrawings.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/MessageBox.h"
#include "platform/window/CWnd.h"
#include "statics/model/CEnkLastKBList.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/SpanPositions.h"
#include "statics/ui/CBjelkeFigure.h"
#include "statics/ui/CEnkLastKBProp.h"
#include "statics/ui/CLoadDrawObject.h"
#include "statics/ui/StaticsGraphicWindows.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CLoadFigObj, CQvFigureObject)
IMPLEMENT_DYNAMIC(CLoadFigure, CQvFigure)

namespace {

constexpr float kOriginY = 100.0f;
// Three bands of 400 + 1000 over the origin.
constexpr float kModelHeight = 3.0f * (CLoadFigure::kGap + CLoadFigure::kReferenceHeight) + kOriginY;
// View units per model unit in height: the 4300 of the model become 430 in the view. FitHeight
// uses the same ratio, so a printed figure keeps this vertical scale.
constexpr float kFigureRatio = 0.1f;
// The model height the printout takes off before it adds the bands.
constexpr float kPrintAllowance = 4200.0f;
// A trapezoid shorter than this takes the rest of its span.
constexpr float kShortestTrapezoid = 1.0f;
// An existing trapezoid's q2 beyond this gives a new one its q1 alone.
constexpr float kSlopedTrapezoid = 0.01f;
constexpr float kFallbackIntensity = 10.0f;

// The largest intensity of a load, as its kind's band measures it.
float MagnitudeOf(const CQvRecord* load)
{
    const float q1 = load->GetFloat(EL_Q1);
    if (load->GetInt(EL_TYPE) != LT_TRAPEZOID)
        return std::fabs(q1);
    // Ends of opposite sign lie on both sides of the base line, so their distance counts as well:
    // q1 10 and q2 -5 give max(15, 10, 5) = 15.
    const float q2 = load->GetFloat(EL_Q2);
    return std::max({std::fabs(q1 - q2), std::fabs(q1), std::fabs(q2)});
}

} // namespace

// The axis lies kOriginY above the lower edge of the model. The height assumes three full bands;
// only FitHeight changes it later.
CLoadFigure::CLoadFigure(float figureWidth, float modelWidth, float originX)
{
    SetSize(CQvSize(figureWidth, kFigureRatio * kModelHeight));
    SetModelExtent(CQvSize(modelWidth, kModelHeight));
    SetModelOrigin(CQvPoint(originX, kOriginY));
}

CLoadFigure::~CLoadFigure()
{
    DeleteParts();
    // m_layout is destroyed before the base class's destructor runs, so the base must not find
    // m_pLayout still pointing at it. A layout that came from outside is left as it is.
    if (m_pLayout == &m_layout)
        m_pLayout = nullptr;
}

// The run set by AttachToRunRecord wins. Before that the root record of the document is looked up
// on each call, and the result is null without a document.
CStatBjelkQvRec* CLoadFigure::FindRunRecord() const
{
    if (m_pRun)
        return m_pRun;
    CQvRecordDocument* document = GetRecordDocument();
    return document ? CStatBjelkQvRec::AsStatBjelkRec(document->GetRootRecord()) : nullptr;
}

CStavKBList* CLoadFigure::GetSpanList() const
{
    CStatBjelkQvRec* run = FindRunRecord();
    return run ? run->GetSpans() : nullptr;
}

// Tells whether a load case is bound. The source may be null or of another kind, so methods that
// index rows or add records ask this first.
bool CLoadFigure::HasLoadList() const
{
    return dynamic_cast<CEnkLastKBList*>(m_layout.GetSource()) != nullptr;
}

// Without a view there is no edit style to ask, and the loads are drawn unconditionally.
BOOL CLoadFigure::CanDraw()
{
    return !m_pView || (HasLoadList() && (EditStyleOf(m_pView) & BJ_STYLE_EDIT_LOADS));
}

BOOL CLoadFigure::MayShowLoads()
{
    return !m_pView || (HasLoadList() && (EditStyleOf(m_pView) & BJ_STYLE_SHOW_LOADS));
}

// Binding.

void CLoadFigure::AttachToRunRecord()
{
    m_pRun = FindRunRecord();
}

// A layout without a load list is refused, and m_pLayout stays as it was. ShowLoadCase relies on
// this: after a refusal its next call tries the full binding again.
void CLoadFigure::SetSpreadInfo(CQvSpreadInfo* layout)
{
    if (!layout || !dynamic_cast<CEnkLastKBList*>(layout->GetSource()))
        return;
    CQvFigure::SetSpreadInfo(layout);
    for (int column = ELI_TYPE; column <= ELI_Q2; ++column)
        layout->SetColumnDestination(column, new CQvFigDestination(this, column));
}

// Binds the load case and rebuilds the pieces. A record that is not a CLastQvRec becomes a null
// source through the cast, which leaves the figure without a load list.
void CLoadFigure::ShowLoadCase(CQvRecord* loadCase)
{
    BeginViewUpdate();
    // Both states must be read before SetMainSource, which changes the source that HasLoadList
    // looks at.
    const bool hadLayout = m_pLayout != nullptr;
    const bool hadList = HasLoadList();
    m_layout.SetMainSource(dynamic_cast<CLastQvRec*>(loadCase));
    if (!hadLayout) {
        SetSpreadInfo(&m_layout);
    } else if (!hadList) {
        // The layout was bound earlier but had lost its list in between, so only its columns are
        // registered again; the destinations from SetSpreadInfo are not made a second time.
        for (int column = ELI_TYPE; column <= ELI_Q2; ++column)
            m_layout.RegisterColumn(column);
    }
    CreateObjects();
    Invalidate();
    EndViewUpdate();
}

// Spans.

int CLoadFigure::LocateOnBeam(float x, float& local) const
{
    // Where no span is found, local is x itself and not a position in a span, so callers must test
    // the returned index first.
    local = x;
    CStavKBList* spans = GetSpanList();
    if (x < 0.0f || !spans)
        return -1;
    return spans->FindSpanAt(x, local);
}

int CLoadFigure::CountSpans() const
{
    CStavKBList* spans = GetSpanList();
    return spans ? spans->GetCount() : 0;
}

CQvRecord* CLoadFigure::GetSpan(int index) const
{
    CStavKBList* spans = GetSpanList();
    return spans ? spans->GetAt(index) : nullptr;
}

float CLoadFigure::GetSpanLength(int index) const
{
    CQvRecord* span = GetSpan(index);
    return span ? span->GetFloat(SB_LENGTH) : 1000.0f;
}

// With no spans the index asked for is -1, which is why CreateObjects checks CountSpans() before
// it calls this.
float CLoadFigure::GetBeamLength() const
{
    return EndPositionByLength(GetSpan(CountSpans() - 1));
}

float CLoadFigure::SnapX(float x) const
{
    return m_pView ? m_pView->SnapPoint(CQvPoint(x, 0.0f)).x : x;
}

CQvRecord* CLoadFigure::GetLoadRecord(int row) const
{
    CQvDataSource* loads = m_layout.GetSource();
    return HasLoadList() ? loads->GetAt(row) : nullptr;
}

// Pieces.

CLoadFigObj* CLoadFigure::GetLoadPart() const
{
    return dynamic_cast<CLoadFigObj*>(GetPart(0));
}

CLoadDrawObject* CLoadFigure::GetLoadPiece(int row) const
{
    CLoadFigObj* part = GetLoadPart();
    return part ? dynamic_cast<CLoadDrawObject*>(part->GetPiece(row)) : nullptr;
}

int CLoadFigure::GetLoadPieceCount() const
{
    CLoadFigObj* part = GetLoadPart();
    return part ? part->GetPieceCount() : 0;
}

// The record's index in its own list picks the piece, but the record may belong to another list
// with a load at the same index. The comparison of the source record rejects that case.
CQvDrawObject* CLoadFigure::GetDrawObjectFor(CQvRecord* record)
{
    CLoadDrawObject* piece = record ? GetLoadPiece(record->GetIndexInList()) : nullptr;
    return piece && piece->GetSourceRecord() == record ? piece : nullptr;
}

namespace {

// The piece of a load; a load of no known type draws nothing but keeps its
// row's place.
CLoadDrawObject* PieceFor(CQvRecord* load)
{
    CLoadDrawObject* piece = CLoadDrawObject::Create(load);
    return piece ? piece : new CPunktLastDrawObject(0.0f, 0.0f);
}

} // namespace

// Rebuilds the part from the list, one piece per row in row order. PieceFor never returns null, so
// an unknown type cannot shift the rows after it. Without a load list the old part stays, but
// DrawAll then draws nothing.
void CLoadFigure::CreateObjects()
{
    if (!HasLoadList())
        return;
    DeleteParts();
    auto* part = new CLoadFigObj;
    AddPart(part);
    CQvDataSource* loads = m_layout.GetSource();
    for (int row = 0; row < loads->GetCount(); ++row)
        part->AddPiece(PieceFor(loads->GetAt(row)));
    LayoutBands();
    if (CountSpans() > 0)
        SetExtents(0.0f, GetBeamLength(), 0.0f, 0.0f, FALSE);
}

// Used when the type changes, since each type has its own class of piece. Pointers to the old
// piece must not be used after this call.
void CLoadFigure::ReplacePiece(int row)
{
    CLoadFigObj* part = GetLoadPart();
    CQvRecord* load = GetLoadRecord(row);
    if (!part || !load)
        return;
    part->ReplacePiece(row, PieceFor(load));
    LayoutBands();
}

void CLoadFigure::Invalidate()
{
    CWnd* window = m_pView ? m_pView->GetViewWnd() : nullptr;
    if (window && window->GetSafeHwnd())
        window->Invalidate(FALSE);
}

// m_bReacting is set for the whole reaction. A call without a destination takes the value -1,
// matches no column and only repaints.
void CLoadFigure::OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination)
{
    const int row = cell.GetRow();
    CLoadDrawObject* piece = GetLoadPiece(row);
    m_bReacting = 1;
    BeginViewUpdate();
    switch (destination ? destination->GetValue() : -1) {
    case ELI_TYPE:
        // The piece is made anew only if its type differs from the cell, so a write that leaves
        // the type as it is keeps the piece.
        if (!piece || piece->GetLoadType() != cell.GetInt())
            ReplacePiece(row);
        break;
    case ELI_X1:
    case ELI_EXTENT:
    case ELI_Q1:
    case ELI_Q2:
        // The piece reads the values its kind draws: a uniform load keeps
        // q1 at both ends whatever a q2 field (left by a load of another
        // kind, which an undo brings back) holds.
        if (piece && cell.GetRecord())
            piece->ReadFrom(cell.GetRecord());
        LayoutBands();
        break;
    default:
        break;
    }
    Invalidate();
    EndViewUpdate();
    m_bReacting = 0;
}

// Inserts one drawing and then checks that it landed at its record's index. If it did not,
// CreateObjects rebuilds all the pieces, and the local pointer drawing must not be used after
// that.
void CLoadFigure::OnRecordInserted(CQvRecordRow& row)
{
    CLoadFigObj* part = GetLoadPart();
    if (!part || !row.m_pRecord) {
        CQvFigure::OnRecordInserted(row);
        return;
    }
    BeginViewUpdate();
    CLoadDrawObject* drawing = PieceFor(row.m_pRecord);
    InsertDrawingOfRow(*part, row, drawing);
    // A drawing is where its record is, whatever the kind of insertion said.
    if (part->IndexOfPiece(drawing) != row.m_pRecord->GetIndexInList())
        CreateObjects();
    LayoutBands();
    Invalidate();
    EndViewUpdate();
}

// A range of another list goes to the base class; taking its row numbers for loads would delete
// the wrong pieces.
void CLoadFigure::OnRecordsRemoved(CQvRecordRange& range)
{
    CLoadFigObj* part = GetLoadPart();
    if (!part || range.m_pList != m_layout.GetSource()) {
        CQvFigure::OnRecordsRemoved(range);
        return;
    }
    BeginViewUpdate();
    DeleteDrawingsOfRange(*part, range);
    LayoutBands();
    Invalidate();
    EndViewUpdate();
}

void CLoadFigure::DeletePiece(CQvDrawObject* piece)
{
    CQvDataSource* loads = m_layout.GetSource();
    // Only where the loads may be edited.
    if (!HasLoadList() || !piece || !CanDraw())
        return;
    BeginViewUpdate();
    CQvFigDestination originator(this, -1);
    // Only the record is deleted here, with this figure as the originator. Taking drawings out of
    // the part is the work of OnRecordsRemoved.
    loads->DeleteAtIndex(piece->GetIndex(), QV_FIGURE_ROW_CHANGE, &originator);
    EndViewUpdate();
}

void CLoadFigure::OnHandleDragBegin(CQvDrawObject* piece)
{
    if (auto* load = dynamic_cast<CLoadDrawObject*>(piece))
        load->PrepareResize();
}

void CLoadFigure::OnHandleDragEnd(CQvDrawObject* piece, int handle, POINT point)
{
    CQvFigure::OnHandleDragEnd(piece, handle, point);
    if (m_pFrame)
        m_pFrame->ClearExtent();
}

void CLoadFigure::ShowExtent(float extent)
{
    if (m_pFrame)
        m_pFrame->ShowExtent(extent);
}

// Drawing.

void CLoadFigure::OnZoomed(const CQvRect& oldVisibleArea)
{
    ScrollToArea(*this, oldVisibleArea);
}

// An empty load list draws nothing, not even what the base class would draw.
void CLoadFigure::DrawAll(CQvDrawing* surface)
{
    CQvDataSource* loads = m_layout.GetSource();
    if (HasLoadList() && loads->GetCount() > 0 && (CanDraw() || MayShowLoads()))
        CQvFigure::DrawAll(surface);
    // The surface belongs to the caller and holds for this drawing only, so the pointer is cleared
    // on the path that draws nothing too.
    m_pSurface = nullptr;
}

// Fills m_largest with one magnitude per type. If every load case is asked for but there is no
// run, the shown load case is used instead; with neither, all four stay 0 and the scale becomes 0.
void CLoadFigure::ComputeMaxima(bool allLoadCases)
{
    std::fill(std::begin(m_largest), std::end(m_largest), 0.0f);
    const auto take = [&](CQvDataSource* loads) {
        for (int row = 0; loads && row < loads->GetCount(); ++row) {
            const CQvRecord* load = loads->GetAt(row);
            const int type = load->GetInt(EL_TYPE);
            // The type is an index into m_largest, so a value outside the four known types must be
            // skipped.
            if (type >= LT_UNIFORM && type <= LT_TRAPEZOID)
                m_largest[type] = std::max(m_largest[type], MagnitudeOf(load));
        }
    };
    CStatBjelkQvRec* run = FindRunRecord();
    if (allLoadCases && run) {
        CQvRecordList* cases = run->GetLoadCases();
        for (int i = 0; i < cases->GetCount(); ++i) {
            if (auto* loadCase = dynamic_cast<CLastQvRec*>(cases->GetAt(i)))
                take(loadCase->GetLoads());
        }
    } else if (HasLoadList()) {
        take(m_layout.GetSource());
    }
}

void CLoadFigure::LayoutBands()
{
    ComputeMaxima(false);
    LayoutBandsFromMaxima();
}

// Stacks the bands from the axis up: uniform, trapezoid, then point and moment loads side by side
// on one base. With largest uniform 20, trapezoid 10, point 50 and no moment, the scale is 1000 /
// 50 = 20. The uniform band takes 400 + 400, so the trapezoid base is 800; that band takes 200 +
// 400, so the point base is 1400; the point band takes 1000 + 400, so the total is 2800.
void CLoadFigure::LayoutBandsFromMaxima()
{
    const float overall = *std::max_element(std::begin(m_largest), std::end(m_largest));
    m_scale = overall != 0.0f ? kReferenceHeight / overall : 0.0f;
    const auto height = [&](int type) {
        // A kind without loads takes no height and no gap. A small one is raised to the minimum: 5
        // beside a largest value of 100 would be 50 high and gets 150.
        const float h = m_scale * m_largest[type];
        return h > 0.0f ? std::max(kMinimumHeight, h) : 0.0f;
    };
    const auto gap = [&](int type) { return m_largest[type] > 0.0f ? kGap : 0.0f; };
    m_uniformBase = 0.0f;
    m_trapezoidBase = std::max(height(LT_UNIFORM) + gap(LT_UNIFORM), 0.0f);
    const float b = std::max(m_trapezoidBase, m_trapezoidBase + height(LT_TRAPEZOID) + gap(LT_TRAPEZOID));
    m_pointBase = m_momentBase = b;
    m_totalHeight = std::max({b + height(LT_POINT) + gap(LT_POINT), b + height(LT_MOMENT) + gap(LT_MOMENT), b});
}

void CLoadFigure::FitHeight(float height)
{
    // Replaces the room of three full bands by the height the bands really need: height 4300 with
    // bands of 2800 gives 4300 - 4200 + 2800 = 2900 in the model and 290 in the view. The bands
    // must be laid out before this call.
    const float modelHeight = height - kPrintAllowance + m_totalHeight;
    SetModelExtent(CQvSize(GetModelExtent().cx, modelHeight));
    SetSize(CQvSize(GetSize().cx, kFigureRatio * modelHeight));
}

// Writing.

void CLoadFigure::WriteSpan(int row, CQvRecord* span)
{
    SetCellValue(&m_layout, span, ELI_SPAN, row, 0);
}

// The piece reads the record back after the write, so it shows what the table holds and not the
// value passed in.
void CLoadFigure::WriteValue(int row, int column, float value)
{
    SetFloatValue(&m_layout, value, column, row, 0);
    CLoadDrawObject* piece = GetLoadPiece(row);
    if (CQvRecord* load = piece ? GetLoadRecord(row) : nullptr)
        piece->ReadFrom(load);
}

// Tries in turn the first load of the type, the stored default of a new record, the first load of
// the table and the fixed fallback. With firstStepOnly the search ends after the stored default,
// and the result may be 0.
float CLoadFigure::DefaultIntensity(int type, bool firstStepOnly) const
{
    CQvDataSource* loads = m_layout.GetSource();
    // The first load of the type.
    for (int row = 0; loads && row < loads->GetCount(); ++row) {
        const CQvRecord* load = loads->GetAt(row);
        if (load->GetInt(EL_TYPE) == type) {
            if (const float q1 = load->GetFloat(EL_Q1); q1 != 0.0f)
                return q1;
            // Only the first load of the type counts: if its q1 is 0, later ones are not tried.
            break;
        }
    }
    // The explicit default of a new load of the type.
    float q = 0.0f;
    if (auto* list = dynamic_cast<CQvRecordList*>(loads)) {
        // The record is made only to look up the default for this type. It is not added to the
        // list and is deleted below.
        if (CQvRecord* fresh = list->CreateRecord(type, EL_TYPE)) {
            const CQvColInfo* info = fresh->GetRecordInfo() ? fresh->GetRecordInfo()->GetColInfo(EL_Q1) : nullptr;
            if (info && (info->GetFlags() & QV_FIELD_HAS_DEFAULT))
                q = info->GetFloatStoredDefault();
            delete fresh;
        }
    }
    if (q != 0.0f || firstStepOnly)
        return q;
    const CQvRecord* first = loads ? loads->GetAt(0) : nullptr;
    if (first && first->GetFloat(EL_Q1) != 0.0f)
        return first->GetFloat(EL_Q1);
    return kFallbackIntensity;
}

// Turns a click or a drag into the values for AddLoad. With spans of 4000 and 5000, a drag from
// 6000 back to 4500 has left 4500 and right 6000, so it lands in span 1 with x1 500 and extent
// 1500. A plain click at 4500 has extent 0 and takes the rest of the span, 5000 - 500 = 4500. A
// start outside the beam adds nothing.
void CLoadFigure::AddLoadAt(int type, float x, float x2)
{
    x = SnapX(x);
    if (x2 >= 0.0f)
        x2 = SnapX(x2);
    const float left = x2 >= 0.0f ? std::min(x, x2) : x;
    const float right = x2 >= 0.0f ? std::max(x, x2) : x;
    float local = 0.0f;
    const int index = LocateOnBeam(left, local);
    if (index < 0)
        return;
    float q1 = DefaultIntensity(type, false);
    float q2 = 0.0f;
    float x1 = type == LT_UNIFORM ? 0.0f : local;
    float extent = 0.0f;
    if (type == LT_TRAPEZOID) {
        extent = right - left;
        if (extent < kShortestTrapezoid)
            extent = GetSpanLength(index) - x1;
        CQvDataSource* loads = m_layout.GetSource();
        for (int row = 0; loads && row < loads->GetCount(); ++row) {
            const CQvRecord* load = loads->GetAt(row);
            if (load->GetInt(EL_TYPE) == LT_TRAPEZOID) {
                q2 = load->GetFloat(EL_Q2);
                break;
            }
        }
        // The new trapezoid copies the slope of the first one. If that runs from 0 to 10, the full
        // search would find some other q1; the short one leaves q1 at 0 unless a default is
        // stored, so the triangle is repeated as a triangle.
        if (std::fabs(q2) > kSlopedTrapezoid)
            q1 = DefaultIntensity(type, true);
    }
    AddLoad(index, type, x1, extent, q1, q2);
}

// Adds the row first and then fills its cells. The message appears where no load case is bound or
// no part has been built.
void CLoadFigure::AddLoad(int spanIndex, int type, float x1, float extent, float q1, float q2)
{
    CQvDataSource* loads = m_layout.GetSource();
    if (!GetLoadPart() || !HasLoadList()) {
        AfxMessageBox(IDS_BJ_NO_LOAD_CASE_SHOWN, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    BeginViewUpdate();
    CQvFigDestination originator(this, -1);
    if (loads->AddRecord(true, QV_FIGURE_ROW_CHANGE, &originator)) {
        // The new record was added at the end, so its row is the last one. Fields that the type
        // does not use are not written: x1 for a uniform load, extent and q2 for all but a
        // trapezoid.
        const int row = loads->GetCount() - 1;
        SetChoiceValue(&m_layout, type, ELI_TYPE, row, 0);
        WriteSpan(row, GetSpan(spanIndex));
        SetFloatValue(&m_layout, q1, ELI_Q1, row, 0);
        if (type != LT_UNIFORM)
            SetFloatValue(&m_layout, x1, ELI_X1, row, 0);
        if (type == LT_TRAPEZOID) {
            SetFloatValue(&m_layout, extent, ELI_EXTENT, row, 0);
            SetFloatValue(&m_layout, q2, ELI_Q2, row, 0);
        }
        // The figure's own writes come back to it only as this piece.
        ReplacePiece(row);
    }
    Invalidate();
    EndViewUpdate();
}

void CLoadFigure::ChangeLoadType(CLoadDrawObject* piece, int type)
{
    if (!piece || piece->GetLoadType() == type)
        return;
    BeginViewUpdate();
    // The row must be read before ReplacePiece, which puts another object in the place of piece.
    // Only the type is written; the other values of the load stay.
    const int row = piece->GetIndex();
    SetChoiceValue(&m_layout, type, ELI_TYPE, row, 0);
    ReplacePiece(row);
    Invalidate();
    EndViewUpdate();
}

// Properties.

void CLoadFigure::ShowProperties()
{
    // The page opens for the load under the cursor, also when several are selected. All the early
    // returns come before BeginViewUpdate, so each begin has its end.
    auto* piece = dynamic_cast<CLoadDrawObject*>(FindPieceAtCursor());
    CQvRecord* record = piece ? GetLoadRecord(piece->GetIndex()) : nullptr;
    if (!record || !CanDraw())
        return;
    BeginViewUpdate();
    const BOOL multiEdit = m_selection.size() >= 2;
    CEnkLastKBProp page(record, multiEdit, m_pView ? m_pView->GetViewWnd() : nullptr);
    page.SetDocument(dynamic_cast<CVrkDocument*>(GetRecordDocument()));
    if (page.DoModal() == IDOK && multiEdit) {
        const CQvRecord* edited = page.GetRecord();
        const bool trapezoid = edited->GetInt(EL_TYPE) == LT_TRAPEZOID;
        const float q1 = edited->GetFloat(EL_Q1);
        // The rows are collected first, so that the loop that writes holds no pointers to pieces
        // while the figure reacts to the writes.
        std::vector<int> rows;
        for (const CQvDrawObject* selected : m_selection)
            rows.push_back(selected->GetIndex());
        for (const int row : rows) {
            const CQvRecord* other = GetLoadRecord(row);
            if (!other || other == edited)
                continue;
            // Every other selected load takes q1. Extent and q2 go only to trapezoids, as the
            // other kinds do not draw them.
            SetFloatValue(&m_layout, q1, ELI_Q1, row, 0);
            if (other->GetInt(EL_TYPE) != LT_TRAPEZOID)
                continue;
            if (trapezoid) {
                SetFloatValue(&m_layout, edited->GetFloat(EL_LENGTH), ELI_EXTENT, row, 0);
                SetFloatValue(&m_layout, edited->GetFloat(EL_Q2), ELI_Q2, row, 0);
            } else {
                // The edited load has no q2 of its own, so a selected trapezoid becomes level:
                // edited to 12, one with 5 and 8 gets 12 and 12 and keeps its extent.
                SetFloatValue(&m_layout, q1, ELI_Q2, row, 0);
            }
        }
    }
    // Also after Cancel: no action of the page stays open.
    page.EndAction();
    // All pieces read their records again, whether the page ended with OK or Cancel, and the bands
    // follow since the largest intensity may have changed.
    for (int row = 0; row < GetLoadPieceCount(); ++row) {
        if (CLoadDrawObject* shown = GetLoadPiece(row); shown && GetLoadRecord(row))
            shown->ReadFrom(GetLoadRecord(row));
    }
    LayoutBands();
    Invalidate();
    EndViewUpdate();
}
