/*
 * Draws a section's marker on the beam and turns a drag into a new span and distance for its
 * record. Two distances are kept: the stored one, which follows the record, and the current one,
 * which drawing uses and which runs freely between BeginMove and EndMove. OnMoved adds the offset
 * to the current distance and hands the place to the figure's WritePlace, which sets the stored
 * one, at a station if the span has one. EndMove then lets the marker settle on the stored
 * distance.
 */
#include "programs/qvbeam/ui/CArmSnittDrawObject.h"

#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/ui/CArmSnittFigure.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/SpanPositions.h"
#include "statics/ui/StaticsColors.h"
#include "statics/ui/StaticsUiResources.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CArmSnittDrawObject, CQvDrawObject)

namespace {

constexpr float kMarkerHeight = 500.0f;
constexpr float kArrowLength = 250.0f;
constexpr UINT kNameAlign = 14;
// The length a section without a span measures its distance by.
constexpr float kLengthWithoutSpan = 1000.0f;

} // namespace

CArmSnittDrawObject::CArmSnittDrawObject(const CString& name, float distance)
    : CQvDrawObject(kMovable, 0), m_name(name), m_distance(distance), m_current(distance)
{
}

CArmSnittFigure* CArmSnittDrawObject::GetSectionFigure() const
{
    return dynamic_cast<CArmSnittFigure*>(GetFigure());
}

// The marker's index among the pieces is also its row in the section list, so the two must stay in
// the same order.
CQvRecord* CArmSnittDrawObject::GetSourceRecord()
{
    CArmSnittFigure* figure = GetSectionFigure();
    CQvRecordList* list = figure ? figure->GetSectionList() : nullptr;
    return list ? list->GetAt(GetIndex()) : nullptr;
}

// During a drag only the stored distance changes. If the current one were set too, the part lost
// in rounding to a station would be dropped, and small steps might never add up to the next
// station.
void CArmSnittDrawObject::SetDistance(float distance)
{
    m_distance = distance;
    if (!m_bDragging)
        m_current = distance;
}

void CArmSnittDrawObject::BeginMove()
{
    m_current = m_distance;
    m_bDragging = TRUE;
}

void CArmSnittDrawObject::EndMove()
{
    m_current = m_distance;
    m_bDragging = FALSE;
}

void CArmSnittDrawObject::Draw(CQvDrawing* surface)
{
    CArmSnittFigure* figure = GetSectionFigure();
    const CQvRecord* record = GetSourceRecord();
    // Set anew at each draw, before the base class draws, because the editable state changes with
    // the calculation.
    if (figure && figure->IsEditable(record))
        m_dwFlags |= kMovable;
    else
        m_dwFlags &= ~kMovable;
    surface->PushPenStyle(PS_SOLID, 1, BjelkeColor(kPenColor), TRUE);
    CQvDrawObject::Draw(surface);
    surface->PopPen();
}

void CArmSnittDrawObject::OnDraw(CQvDrawing* surface)
{
    CArmSnittFigure* figure = GetSectionFigure();
    CQvRecord* record = GetSourceRecord();
    if (!figure || !record)
        return;
    const float ys = figure->GetYScale();
    const float base = figure->GetBaseY();
    const float x = StartNodePosition(record->GetRecordPtr(AS_SPAN)) + m_current;
    const float top = kMarkerHeight * ys + base;
    surface->DrawArrow(x, top, x, base, ARROW_NO_HEAD);
    surface->DrawArrow(x, top, x + kArrowLength * ys, top, ARROW_DOUBLE_SIZE);
    surface->PushTextColor(BjelkeColor(BJ_COLOR_TEXT), TRUE);
    surface->PushTextAlign(kNameAlign, TRUE);
    surface->PushBkMode(TRANSPARENT, TRUE);
    surface->TextOut(x + kArrowLength * ys, base, m_name);
    surface->PopBkMode();
    surface->PopTextAlign();
    surface->PopTextColor();
}

void CArmSnittDrawObject::OnMoved(const CQvSize& modelOffset)
{
    CArmSnittFigure* figure = GetSectionFigure();
    CQvRecord* record = GetSourceRecord();
    CQvRecordList* spans = figure ? figure->GetSpanList() : nullptr;
    if (!figure || !record)
        return;
    IQvFigureView* view = figure->GetView();
    if (view)
        view->BeginUpdate();
    CQvRecord* span = record->GetRecordPtr(AS_SPAN);
    int index = span && spans ? spans->IndexOf(span) : -1;
    const int count = spans ? spans->GetCount() : 0;
    const auto lengthOf = [&](int i) {
        CQvRecord* at = spans && i >= 0 ? spans->GetAt(i) : nullptr;
        return at ? at->GetFloat(SB_LENGTH) : kLengthWithoutSpan;
    };
    m_current += modelOffset.cx;
    // One call crosses at most one span end. With spans of 6000 and 4000, a marker at 5800 moved
    // by 500 comes to 6300, which becomes 300 in the second span.
    if (m_current < 0.0f && index > 0) {
        --index;
        m_current += lengthOf(index);
    } else if (m_current > lengthOf(index) && index >= 0 && index < count - 1) {
        m_current -= lengthOf(index);
        ++index;
    }
    // What still lies outside is stopped at the span's end, as at both ends of the beam. A section
    // without a span is held between 0 and 1000.
    m_current = std::clamp(m_current, 0.0f, lengthOf(index));
    figure->WritePlace(GetIndex(), index >= 0 ? spans->GetAt(index) : span, m_current);
    if (view)
        view->EndUpdate();
}
