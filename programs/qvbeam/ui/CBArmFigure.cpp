/*
 * Keeps one drawn zone for each record of the stirrup list and stores edits made in the figure
 * back into the list. BindLayout attaches the list and must come before CreateObjects, which does
 * nothing without it. After that the insert, remove and change handlers keep the pieces in step
 * with the rows, because zones and records find each other by index alone. DrawAll draws the area
 * curves first and leaves the rest to the base class.
 */
#include "programs/qvbeam/ui/CBArmFigure.h"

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
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/CBArmDrawObject.h"
#include "programs/qvbeam/ui/CBArmProp.h"
#include "statics/model/SpanPositions.h"
#include "statics/ui/StaticsColors.h"

#include <vector>

IMPLEMENT_DYNAMIC(CBArmFigObj, CQvFigureObject)
IMPLEMENT_DYNAMIC(CBArmFigure, CArmFigure)

namespace {

constexpr int kLaidInColor = 17;
constexpr int kRequiredColor = 18;
constexpr int kLaidInField = 4;
constexpr int kRequiredField = 5;
constexpr float kSmallest = 1e-20f;
constexpr int kFollowed[] = {BAC_SPAN, BAC_DIAMETER, BAC_LEGS, BAC_SPACING, BAC_START, BAC_END};

// The largest stirrup area fills the curves' height.
float CurveScaleOf(float largest)
{
    // The fill is about 2045, so a largest area of 1000 gives a scale of about 2.05. A largest
    // area near zero gives 1 instead of a division by zero.
    return largest >= kSmallest ? CBArmFigure::kCurveFill / largest : 1.0f;
}

} // namespace

CBArmFigure::CBArmFigure(float viewWidth, float modelWidth, float offsetX, BOOL curves)
    : CArmFigure(viewWidth, modelWidth, offsetX, curves, IDS_QB_STIRRUPS_TITLE)
{
}

CBArmFigure::~CBArmFigure()
{
    DeleteParts();
    // m_layout is destroyed before the base class destructor runs, so the base must not be left
    // with a pointer to it.
    if (m_pLayout == &m_layout)
        m_pLayout = nullptr;
}

void CBArmFigure::BindLayout()
{
    // The source has to be set first, since SetSpreadInfo returns without binding a layout that
    // has none.
    m_layout.SetMainSource(GetRunRecord());
    SetSpreadInfo(&m_layout);
}

void CBArmFigure::SetSpreadInfo(CQvSpreadInfo* layout)
{
    if (!layout || !layout->GetSource())
        return;
    CQvFigure::SetSpreadInfo(layout);
    // Each destination carries its column number, which OnDataChanged reads back to tell which
    // value of the zone to renew.
    for (const int column : kFollowed)
        layout->SetColumnDestination(column, new CQvFigDestination(this, column));
}

CQvRecordList* CBArmFigure::GetStirrupList() const
{
    return dynamic_cast<CQvRecordList*>(m_layout.GetSource());
}

CBArmFigObj* CBArmFigure::GetZonePart() const
{
    return dynamic_cast<CBArmFigObj*>(GetPart(0));
}

CBArmDrawObject* CBArmFigure::GetZone(int row) const
{
    CBArmFigObj* part = GetZonePart();
    return part ? dynamic_cast<CBArmDrawObject*>(part->GetPiece(row)) : nullptr;
}

int CBArmFigure::GetZoneCount() const
{
    CBArmFigObj* part = GetZonePart();
    return part ? part->GetPieceCount() : 0;
}

float CBArmFigure::SpanStartOf(const CQvRecord* stirrups)
{
    return stirrups ? StartNodePosition(stirrups->GetRecordPtr(BO_SPAN)) : 0.0f;
}

// Moves the range from the span to the beam: in a span starting at 6000, a zone from 500 to 2000
// is made from 6500 to 8000. The record must not be null here, although SpanStartOf accepts null.
CBArmDrawObject* CBArmFigure::MakeZone(CQvRecord* stirrups) const
{
    const float start = SpanStartOf(stirrups);
    return new CBArmDrawObject(stirrups->GetInt(BO_LEGS), stirrups->GetFloat(BO_DIAMETER),
                               stirrups->GetFloat(BO_SPACING), start + stirrups->GetFloat(BO_START),
                               start + stirrups->GetFloat(BO_END));
}

CQvDrawObject* CBArmFigure::GetDrawObjectFor(CQvRecord* record)
{
    CBArmDrawObject* zone = record ? GetZone(record->GetIndexInList()) : nullptr;
    // A record of another list can have the same index, so the zone found must lead back to this
    // very record.
    return zone && zone->GetSourceRecord() == record ? zone : nullptr;
}

void CBArmFigure::CreateObjects()
{
    CQvRecordList* list = GetStirrupList();
    if (!list)
        return;
    // The old zones go only once a list is known to exist; without one the figure keeps what it
    // has.
    DeleteParts();
    auto* part = new CBArmFigObj;
    AddPart(part);
    for (int row = 0; row < list->GetCount(); ++row)
        part->AddPiece(MakeZone(list->GetAt(row)));
    SetExtents(0.0f, GetBeamEnd(), 0.0f, 0.0f, FALSE);
}

void CBArmFigure::InvalidateView()
{
    CWnd* window = m_pView ? m_pView->GetViewWnd() : nullptr;
    if (window && window->GetSafeHwnd())
        window->Invalidate(FALSE);
}

void CBArmFigure::OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination)
{
    CQvRecord* record = cell.GetRecord();
    CBArmFigObj* part = GetZonePart();
    if (!record || !part)
        return;
    BeginViewUpdate();
    const int row = cell.GetRow();
    CBArmDrawObject* zone = GetZone(row);
    // A row that has no zone yet gets one made from the whole record. It is appended as the last
    // piece.
    if (!zone) {
        zone = MakeZone(record);
        part->AddPiece(zone);
    }
    const float start = SpanStartOf(record);
    // Without a destination the value is -1, which matches no case, so the zone keeps its values
    // and is just repainted. A new span moves both ends, since both are counted from the span's
    // start.
    switch (destination ? destination->GetValue() : -1) {
    case BAC_SPAN:
        zone->SetX1(start + record->GetFloat(BO_START));
        zone->SetX2(start + record->GetFloat(BO_END));
        break;
    case BAC_DIAMETER: zone->SetDiameter(record->GetFloat(BO_DIAMETER)); break;
    case BAC_LEGS: zone->SetLegs(record->GetInt(BO_LEGS)); break;
    case BAC_SPACING: zone->SetSpacing(record->GetFloat(BO_SPACING)); break;
    case BAC_START: zone->SetX1(start + record->GetFloat(BO_START)); break;
    case BAC_END: zone->SetX2(start + record->GetFloat(BO_END)); break;
    default: break;
    }
    InvalidateView();
    EndViewUpdate();
}

void CBArmFigure::OnRecordInserted(CQvRecordRow& row)
{
    CBArmFigObj* part = GetZonePart();
    if (!part || !row.m_pRecord) {
        CQvFigure::OnRecordInserted(row);
        return;
    }
    BeginViewUpdate();
    CBArmDrawObject* zone = MakeZone(row.m_pRecord);
    InsertDrawingOfRow(*part, row, zone);
    InvalidateView();
    EndViewUpdate();
}

void CBArmFigure::OnRecordsRemoved(CQvRecordRange& range)
{
    CBArmFigObj* part = GetZonePart();
    // The range holds rows of one particular list. Applied to zones when another list lost
    // records, it would remove the wrong drawings, so such a range goes to the base class.
    if (!part || range.m_pList != GetStirrupList()) {
        CQvFigure::OnRecordsRemoved(range);
        return;
    }
    BeginViewUpdate();
    DeleteDrawingsOfRange(*part, range);
    InvalidateView();
    EndViewUpdate();
}

// Deletes the record and not the drawing; zones are taken out of the part in OnRecordsRemoved.
void CBArmFigure::DeletePiece(CQvDrawObject* piece)
{
    CQvRecordList* list = GetStirrupList();
    if (!list || !piece)
        return;
    BeginViewUpdate();
    CQvFigDestination originator(this, -1);
    list->DeleteAtIndex(piece->GetIndex(), QV_FIGURE_ROW_CHANGE, &originator);
    EndViewUpdate();
}

float CBArmFigure::GetCurveScale() const
{
    return CurveScaleOf(GetCurveMaximum(FALSE));
}

void CBArmFigure::DrawAll(CQvDrawing* surface)
{
    const std::vector<RequiredAt> stations = ReadRequiredAlongBeam();
    // Both curves share this one scale, taken from the same stations, so their heights can be
    // compared directly. Each is drawn only when the calculation state has its own flag.
    const float scale = CurveScaleOf(GetCurveMaximum(stations, FALSE));
    DrawSpanGrid(surface, kBandY);
    const int state = GetCalcState();
    if (m_bCurves && (state & QB_CALC_SECTION_REINFORCEMENT)) {
        surface->PushPenStyle(PS_SOLID, 1, BjelkeColor(kLaidInColor), TRUE);
        DrawCurve(surface, stations, scale, kBandY, kLaidInField);
        surface->PopPen();
    }
    if (m_bCurves && (state & QB_CALC_REQUIRED)) {
        surface->PushPenStyle(PS_SOLID, 1, BjelkeColor(kRequiredColor), TRUE);
        DrawCurve(surface, stations, scale, kBandY, kRequiredField);
        surface->PopPen();
    }
    CArmFigure::DrawAll(surface);
}

void CBArmFigure::ShowProperties()
{
    auto* zone = dynamic_cast<CBArmDrawObject*>(FindPieceAtCursor());
    CQvRecordList* list = GetStirrupList();
    CQvRecord* record = zone && list ? list->GetAt(zone->GetIndex()) : nullptr;
    if (!record)
        return;
    BeginViewUpdate();
    const BOOL multiEdit = m_selection.size() > 1;
    CBArmProp dialog(record, multiEdit, m_pView ? m_pView->GetViewWnd() : nullptr);
    dialog.SetDocument(dynamic_cast<CVrkDocument*>(GetRecordDocument()));
    // With several zones CBArmProp leaves its undo action open after accepted values, so the
    // copying below falls within the same action.
    if (dialog.DoModal() == IDOK && multiEdit) {
        // The rows are gathered before anything is stored, so the writing loop does not walk
        // m_selection while the data changes.
        std::vector<int> rows;
        for (const CQvDrawObject* selected : m_selection)
            rows.push_back(selected->GetIndex());
        for (const int row : rows) {
            // The dialog has already stored into this zone's record, which is the source of the
            // copied values. Start and end are not copied, so the other zones keep their places.
            if (row == zone->GetIndex())
                continue;
            SetFloatValue(&m_layout, record->GetFloat(BO_DIAMETER), BAC_DIAMETER, row, 0);
            SetChoiceValue(&m_layout, record->GetInt(BO_LEGS), BAC_LEGS, row, 0);
            SetFloatValue(&m_layout, record->GetFloat(BO_SPACING), BAC_SPACING, row, 0);
        }
    }
    // Also after Cancel or a refused value: no action of the dialog stays
    // open.
    dialog.EndAction();
    InvalidateView();
    EndViewUpdate();
}
