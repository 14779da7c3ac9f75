/*
 * Keeps one marker per record of the section list and turns work on the markers into changes of
 * the records. BindLayout ties the list to the figure and has to come before CreateObjects, which
 * takes its rows from that layout. After that the handlers for changed cells, inserted rows and
 * removed rows keep the markers in step with the list. Dragging and placing both end in
 * WritePlace, which puts the section at a station of its span where there is one. A marker's index
 * is its row in the list, and the lookups between the two rest on that.
 */
#include "programs/qvbeam/ui/CArmSnittFigure.h"

#include "framework/app/CVrkDocument.h"
#include "framework/graphics/CQvFigDestination.h"
#include "framework/graphics/FigureRowDrawings.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordList.h"
#include "platform/window/CWnd.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/SectionStations.h"
#include "programs/qvbeam/ui/CArmFigure.h"
#include "programs/qvbeam/ui/CArmSnittDrawObject.h"
#include "programs/qvbeam/ui/CArmSnittPropDlg.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/SpanPositions.h"
#include "statics/ui/CBjelkeFigure.h"

IMPLEMENT_DYNAMIC(CArmSnittFigObj, CQvFigureObject)
IMPLEMENT_DYNAMIC(CArmSnittFigure, CQvFigure)

namespace {

// 500 for the marker, 100 below it and 400 above.
constexpr float kModelHeight = 1000.0f;
constexpr float kViewHeight = 100.0f;
constexpr float kOriginY = 100.0f;
constexpr int kFollowed[] = {ASC_STATION, ASC_NAME, ASC_SPAN, ASC_POSITION};

} // namespace

CArmSnittFigure::CArmSnittFigure(float viewWidth, float modelWidth, float offsetX)
{
    SetModelExtent(CQvSize(modelWidth, kModelHeight));
    SetSize(CQvSize(viewWidth, kViewHeight));
    SetModelOrigin(CQvPoint(offsetX, kOriginY));
}

CArmSnittFigure::~CArmSnittFigure()
{
    DeleteParts();
    // The layout is a member and is destroyed before the base class destructor runs, so the base
    // must not be left with a pointer to it. A layout set from elsewhere is left alone.
    if (m_pLayout == &m_layout)
        m_pLayout = nullptr;
}

CBetBjelkeQvRec* CArmSnittFigure::GetRunRecord() const
{
    CQvRecordDocument* document = GetRecordDocument();
    return document ? CBetBjelkeQvRec::AsBeamRecord(document->GetRootRecord()) : nullptr;
}

CQvRecordList* CArmSnittFigure::GetSectionList() const
{
    return dynamic_cast<CArmSnittList*>(m_layout.GetSource());
}

CQvRecordList* CArmSnittFigure::GetSpanList() const
{
    CBetBjelkeQvRec* run = GetRunRecord();
    return run ? run->GetSpans() : nullptr;
}

// Can be called again: the sources are renewed each time, the columns are set up only once. The
// source must be set before SetSpreadInfo, which ignores a layout that is not on a section list.
void CArmSnittFigure::BindLayout()
{
    CBetBjelkeQvRec* run = GetRunRecord();
    m_layout.SetMainSource(run);
    m_layout.SetSource(run ? run->GetDrawnSections() : nullptr);
    if (m_layout.GetColumnCount() == 0) {
        m_layout.SetColumn(ASC_SPAN, AS_SPAN);
        m_layout.SetColumn(ASC_STATION, AS_STATION);
        m_layout.SetColumn(ASC_NAME, AS_NAME);
        m_layout.SetColumn(ASC_POSITION, AS_POSITION);
        m_layout.SetColumn(ASC_DRAWN, AS_DRAWN);
    }
    SetSpreadInfo(&m_layout);
}

void CArmSnittFigure::SetSpreadInfo(CQvSpreadInfo* layout)
{
    if (!layout || !dynamic_cast<CArmSnittList*>(layout->GetSource()))
        return;
    CQvFigure::SetSpreadInfo(layout);
    // Each destination is made with its column number, and OnDataChanged reads that value back to
    // tell which column changed.
    for (const int column : kFollowed)
        layout->SetColumnDestination(column, new CQvFigDestination(this, column));
}

CArmSnittFigObj* CArmSnittFigure::GetMarkerPart() const
{
    return dynamic_cast<CArmSnittFigObj*>(GetPart(0));
}

CArmSnittDrawObject* CArmSnittFigure::GetMarker(int row) const
{
    CArmSnittFigObj* part = GetMarkerPart();
    return part ? dynamic_cast<CArmSnittDrawObject*>(part->GetPiece(row)) : nullptr;
}

int CArmSnittFigure::GetMarkerCount() const
{
    CArmSnittFigObj* part = GetMarkerPart();
    return part ? part->GetPieceCount() : 0;
}

CArmSnittDrawObject* CArmSnittFigure::MakeMarker(CQvRecord* section) const
{
    return new CArmSnittDrawObject(section->GetString(AS_NAME), section->GetFloat(AS_POSITION));
}

// A record of another list can have the same index as one of the sections, so the marker found by
// index counts only if its own record is the one asked for.
CQvDrawObject* CArmSnittFigure::GetDrawObjectFor(CQvRecord* record)
{
    CArmSnittDrawObject* marker = record ? GetMarker(record->GetIndexInList()) : nullptr;
    return marker && marker->GetSourceRecord() == record ? marker : nullptr;
}

// The calculation state is read at each call, so a marker that could be moved becomes fixed as
// soon as the sections' reinforcement is no longer calculated. The cast is there only to read the
// span from a const record.
BOOL CArmSnittFigure::IsEditable(const CQvRecord* section) const
{
    CQvRecordDocument* document = GetRecordDocument();
    return section && const_cast<CQvRecord*>(section)->GetRecordPtr(AS_SPAN) && document &&
           (document->GetCalcState() & QB_CALC_SECTION_REINFORCEMENT);
}

void CArmSnittFigure::CreateObjects()
{
    CQvRecordList* list = GetSectionList();
    if (!list)
        return;
    DeleteParts();
    auto* part = new CArmSnittFigObj;
    AddPart(part);
    // Records left out of the drawing get a marker as well, which DrawAll skips. Without it the
    // later markers would no longer have the index of their row.
    for (int row = 0; row < list->GetCount(); ++row)
        part->AddPiece(MakeMarker(list->GetAt(row)));
    CQvRecordList* spans = GetSpanList();
    if (spans && spans->GetCount() > 0)
        SetExtents(0.0f, EndPositionByLength(spans->GetAt(spans->GetCount() - 1)), 0.0f, 0.0f, FALSE);
}

void CArmSnittFigure::InvalidateView()
{
    CWnd* window = m_pView ? m_pView->GetViewWnd() : nullptr;
    if (window && window->GetSafeHwnd())
        window->Invalidate(FALSE);
}

void CArmSnittFigure::OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination)
{
    CArmSnittDrawObject* marker = GetMarker(cell.GetRow());
    CQvRecord* record = cell.GetRecord();
    if (!marker || !record)
        return;
    BeginViewUpdate();
    // A new span or station needs only the redraw below, since the marker reads its span from the
    // record when it draws. A change without a destination is treated the same way.
    switch (destination ? destination->GetValue() : -1) {
    case ASC_NAME: marker->SetName(record->GetString(AS_NAME)); break;
    case ASC_POSITION: marker->SetDistance(record->GetFloat(AS_POSITION)); break;
    default: break;
    }
    InvalidateView();
    EndViewUpdate();
}

void CArmSnittFigure::OnRecordInserted(CQvRecordRow& row)
{
    CArmSnittFigObj* part = GetMarkerPart();
    if (!part || !row.m_pRecord) {
        CQvFigure::OnRecordInserted(row);
        return;
    }
    BeginViewUpdate();
    CArmSnittDrawObject* marker = MakeMarker(row.m_pRecord);
    InsertDrawingOfRow(*part, row, marker);
    InvalidateView();
    EndViewUpdate();
}

void CArmSnittFigure::OnRecordsRemoved(CQvRecordRange& range)
{
    CArmSnittFigObj* part = GetMarkerPart();
    if (!part || range.m_pList != GetSectionList()) {
        CQvFigure::OnRecordsRemoved(range);
        return;
    }
    BeginViewUpdate();
    DeleteDrawingsOfRange(*part, range);
    InvalidateView();
    EndViewUpdate();
}

// Deletes the record, not the drawing: the markers of removed rows are deleted in
// OnRecordsRemoved.
void CArmSnittFigure::DeletePiece(CQvDrawObject* piece)
{
    CQvRecordList* list = GetSectionList();
    if (!list || !piece)
        return;
    BeginViewUpdate();
    CQvFigDestination originator(this, -1);
    list->DeleteAtIndex(piece->GetIndex(), QV_FIGURE_ROW_CHANGE, &originator);
    EndViewUpdate();
}

void CArmSnittFigure::BeginDrag(CQvDrawObject* piece, BOOL add)
{
    CQvFigure::BeginDrag(piece, add);
    // Runs after the base class, so that it goes through the selection as the base class leaves
    // it.
    for (CQvDrawObject* selected : m_selection) {
        if (auto* marker = dynamic_cast<CArmSnittDrawObject*>(selected))
            marker->BeginMove();
    }
}

void CArmSnittFigure::EndDrag(CQvDrawObject* piece, SIZE totalOffset)
{
    CQvFigure::EndDrag(piece, totalOffset);
    // The markers are still in their drag state during the base class call, and only then give up
    // the free distance for the stored one. Ending the drag earlier would make a move delivered in
    // that call start from the rounded place.
    for (CQvDrawObject* selected : m_selection) {
        if (auto* marker = dynamic_cast<CArmSnittDrawObject*>(selected))
            marker->EndMove();
    }
}

void CArmSnittFigure::OnZoomed(const CQvRect& oldVisibleArea)
{
    ScrollToArea(*this, oldVisibleArea);
}

void CArmSnittFigure::EnsureVisible(const CRect& pieceRect)
{
    ScrollPieceIntoView(*this, pieceRect);
}

void CArmSnittFigure::DrawAll(CQvDrawing* surface)
{
    CQvRecordList* list = GetSectionList();
    if (!list || list->GetCount() == 0) {
        m_pSurface = nullptr;
        return;
    }
    CArmSnittFigObj* part = GetMarkerPart();
    for (int row = 0; part && row < part->GetPieceCount(); ++row) {
        CQvRecord* section = list->GetAt(row);
        // A section left out of the drawing has no marker either.
        if (section && section->GetInt(AS_DRAWN))
            part->GetPiece(row)->Draw(surface);
    }
    m_pSurface = nullptr;
}

// Properties.

BOOL CArmSnittFigure::CanShowProperties()
{
    return m_selection.size() <= 1 && m_pCurrent != nullptr;
}

void CArmSnittFigure::ShowProperties()
{
    // The section shown is that of the marker under the mouse, while CanShowProperties looks at
    // the selection and the current piece.
    CQvDrawObject* marker = FindPieceAtCursor();
    CQvRecordList* list = GetSectionList();
    CQvRecord* section = marker && list ? list->GetAt(marker->GetIndex()) : nullptr;
    if (!section)
        return;
    BeginViewUpdate();
    CArmSnittPropDlg dialog(section, m_pView ? m_pView->GetViewWnd() : nullptr);
    dialog.SetDocument(dynamic_cast<CVrkDocument*>(GetRecordDocument()));
    dialog.DoModal();
    InvalidateView();
    EndViewUpdate();
}

// Placing.

int CArmSnittFigure::LocateOnBeam(float x, float& local) const
{
    local = x;
    auto* spans = dynamic_cast<CStavKBList*>(GetSpanList());
    if (x < 0.0f || !spans)
        return -1;
    return spans->FindSpanAt(x, local);
}

BOOL CArmSnittFigure::ModelToSpan(POINT client, float& x, float& local) const
{
    CQvPoint model = ClientToModel(client);
    if (m_pView)
        model = m_pView->SnapPoint(model);
    x = model.x;
    local = x;
    CQvRecordList* spans = GetSpanList();
    float end = 0.0f;
    // Sums the span lengths until the sum passes x. With spans of 6000 and 4000, x = 7500 gives
    // 1500 in the second span, and x = 6000 gives 0 there, not the end of the first. Past the beam
    // the rest counts from its end, so 12000 gives 2000; a negative x stays as it is.
    for (int i = 0; spans && i < spans->GetCount(); ++i) {
        end += spans->GetAt(i)->GetFloat(SB_LENGTH);
        if (end > x)
            break;
        local = x - end;
    }
    return TRUE;
}

// Span, station and distance are written together so that they agree. With stations at 0, 600 and
// 1200, a distance of 700 is stored as 600. If there is no span or no station is found, the
// distance is written as given.
void CArmSnittFigure::WritePlace(int row, CQvRecord* span, float distance)
{
    SetCellValue(&m_layout, span, ASC_SPAN, row, 0);
    // A section stands at a station: the one nearest to the distance.
    auto* bar = dynamic_cast<CStavQvElem*>(span);
    const int station = bar ? NearestStation(*bar, distance) : -1;
    if (station >= 0) {
        SetChoiceValue(&m_layout, station, ASC_STATION, row, 0);
        distance = bar->GetStation(station)->GetPosition();
    }
    SetFloatValue(&m_layout, distance, ASC_POSITION, row, 0);
    CQvRecordList* list = GetSectionList();
    CQvRecord* section = list ? list->GetAt(row) : nullptr;
    // The marker takes the value the record now holds, not the one passed in. In a drag this
    // leaves its current distance untouched.
    if (CArmSnittDrawObject* marker = GetMarker(row); marker && section)
        marker->SetDistance(section->GetFloat(AS_POSITION));
}

void CArmSnittFigure::AddSectionAt(float x)
{
    if (m_pView)
        x = m_pView->SnapValue(x);
    float local = 0.0f;
    const int index = LocateOnBeam(x, local);
    CQvRecordList* list = GetSectionList();
    CQvRecordList* spans = GetSpanList();
    if (index < 0 || !list || !spans || !GetMarkerPart())
        return;
    BeginViewUpdate();
    CQvFigDestination originator(this, -1);
    // The place is written to the last row, where the new record is expected. If no record could
    // be added, nothing is written.
    if (list->AddRecord(true, QV_FIGURE_ROW_CHANGE, &originator))
        WritePlace(list->GetCount() - 1, spans->GetAt(index), local);
    InvalidateView();
    EndViewUpdate();
}
