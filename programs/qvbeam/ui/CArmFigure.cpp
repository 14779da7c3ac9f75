/*
 * Supplies the shared drawing and lookups of figures laid out along a whole beam. The data comes
 * from the document's root record, whose spans hold stations, and a station's companion leads to
 * the required reinforcement. One pass turns these into a list of places and record pointers,
 * which can then serve both the search for the largest value and the drawing of several curves.
 * Mouse points go the other way, from client pixels through the view's snapping to a place along
 * the beam. A missing document, view or frame is met by null tests.
 */
#include "programs/qvbeam/ui/CArmFigure.h"

#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "statics/model/CQvElemData.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/ui/CBjelkeFigure.h"
#include "statics/ui/StaticsColors.h"
#include "statics/ui/StaticsUiResources.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_DYNAMIC(CArmFigure, CQvFigure)

namespace {

constexpr float kViewRatio = 0.1f;
constexpr float kBandHalf = 50.0f;
constexpr int kGridPenStyle = PS_DOT;
constexpr UINT kTitleAlign = 0;

} // namespace

CArmFigure::CArmFigure(float viewWidth, float modelWidth, float offsetX, BOOL curves, UINT titleId)
    : m_bCurves(curves), m_nTitleId(titleId)
{
    // A title adds its band to the height, 5000 + 500 = 5500, and the view height follows as a
    // tenth of it, 550. The axis stays 2500 above the foot, so the band is added at the top.
    const float modelHeight = kModelHeight + (titleId != 0 ? kTitleHeight : 0.0f);
    SetModelExtent(CQvSize(modelWidth, modelHeight));
    SetSize(CQvSize(viewWidth, kViewRatio * modelHeight));
    SetModelOrigin(CQvPoint(offsetX, kAxisY));
}

CBetBjelkeQvRec* CArmFigure::GetRunRecord() const
{
    CQvRecordDocument* document = GetRecordDocument();
    return document ? CBetBjelkeQvRec::AsBeamRecord(document->GetRootRecord()) : nullptr;
}

int CArmFigure::GetCalcState() const
{
    CQvRecordDocument* document = GetRecordDocument();
    return document ? document->GetCalcState() : 0;
}

// Takes the last node in the list as the far end, so the nodes must be kept in order along the
// beam.
float CArmFigure::GetBeamEnd() const
{
    CBetBjelkeQvRec* run = GetRunRecord();
    CQvRecordList* nodes = run ? run->GetNodes() : nullptr;
    const int count = nodes ? nodes->GetCount() : 0;
    return count > 0 ? nodes->GetAt(count - 1)->GetFloat(0) : 0.0f;
}

// Goes from the station by its companion list to the first companion and its result. A record of
// another class or an absent list ends the chain, and the answer is null, which the curves read as
// zero.
CQvRecord* CArmFigure::RequiredOf(CQvRecord* station)
{
    auto* element = dynamic_cast<CQvElemData*>(station);
    CQvRecordList* companions = element ? element->GetList(ST_LIST_COMPANION) : nullptr;
    auto* companion = companions ? dynamic_cast<CStatikkBetTverrKB*>(companions->GetAt(0)) : nullptr;
    return companion ? companion->GetResult(QB_LIST_REQUIRED) : nullptr;
}

float CArmFigure::SnapX(float x) const
{
    return m_pView ? m_pView->SnapValue(x) : x;
}

void CArmFigure::ShowExtent(float length) const
{
    if (m_pFrame)
        m_pFrame->ShowExtent(length);
}

void CArmFigure::ClearExtent() const
{
    if (m_pFrame)
        m_pFrame->ClearExtent();
}

void CArmFigure::OnHandleDragEnd(CQvDrawObject* piece, int handle, POINT point)
{
    // The base class finishes the drag first, so a length shown during that work is cleared as
    // well.
    CQvFigure::OnHandleDragEnd(piece, handle, point);
    ClearExtent();
}

void CArmFigure::OnZoomed(const CQvRect& oldVisibleArea)
{
    ScrollToArea(*this, oldVisibleArea);
}

void CArmFigure::EnsureVisible(const CRect& pieceRect)
{
    ScrollPieceIntoView(*this, pieceRect);
}

void ScrollPieceIntoView(CQvFigure& figure, const CRect& pieceRect)
{
    IQvFigureView* view = figure.GetView();
    CWnd* window = view ? view->GetViewWnd() : nullptr;
    if (!window || !window->GetSafeHwnd())
        return;
    // The middle alone decides: a long piece that runs out of the window does not scroll as long
    // as its middle is in sight.
    const CPoint middle = pieceRect.CenterPoint();
    CRect client;
    window->GetClientRect(&client);
    if (client.PtInRect(middle))
        return;
    figure.EnsureVisible(figure.ClientToModel(middle), QV_ANCHOR_CENTRE);
    window->Invalidate(FALSE);
}

// Drawing.

void CArmFigure::DrawAll(CQvDrawing* surface)
{
    // The text is placed at the figure's upper left corner; with the title's band that is y 5500 -
    // 2500 = 3000. The attributes are popped in the reverse order of their pushes, so the parts
    // drawn next find the surface as it was.
    if (m_nTitleId != 0) {
        CString title;
        title.LoadString(m_nTitleId);
        surface->PushTextColor(BjelkeColor(BJ_COLOR_TEXT), TRUE);
        surface->PushTextAlign(kTitleAlign, TRUE);
        surface->PushBkMode(TRANSPARENT, TRUE);
        surface->TextOut(-GetModelOrigin().x, GetModelExtent().cy - GetModelOrigin().y, title);
        surface->PopBkMode();
        surface->PopTextAlign();
        surface->PopTextColor();
    }
    CQvFigure::DrawAll(surface);
}

void CArmFigure::DrawSpanGrid(CQvDrawing* surface, float y)
{
    CBetBjelkeQvRec* run = GetRunRecord();
    CQvRecordList* spans = run ? run->GetSpans() : nullptr;
    const float bottom = -GetModelOrigin().y;
    const float top = GetModelExtent().cy - GetModelOrigin().y;
    // The lines come before the band, which is filled and so covers them where they cross it.
    // Spans of 4000 and 6000 give lines at 0, 4000 and 10000; without spans the line at 0 remains.
    surface->PushPenStyle(kGridPenStyle, 1, BjelkeColor(BJ_COLOR_HELP_LINES), TRUE);
    float x = 0.0f;
    surface->MoveTo(x, bottom);
    surface->LineTo(x, top);
    for (int i = 0; spans && i < spans->GetCount(); ++i) {
        x += spans->GetAt(i)->GetFloat(SB_LENGTH);
        surface->MoveTo(x, bottom);
        surface->LineTo(x, top);
    }
    surface->PopPen();
    surface->PushBrush(BjelkeColor(BJ_COLOR_SPAN), TRUE);
    surface->PushPenStyle(PS_SOLID, 1, BjelkeColor(BJ_COLOR_OUTLINE), TRUE);
    surface->Rectangle(0.0f, y + kBandHalf, GetBeamEnd(), y - kBandHalf);
    surface->PopPen();
    surface->PopBrush();
}

// A station's own x counts from its span's start, so the lengths of the spans before it are added:
// 1500 in the second span after one of 4000 becomes 5500. The pointers belong to the document, and
// the list must not be kept beyond a change of its records.
std::vector<CArmFigure::RequiredAt> CArmFigure::ReadRequiredAlongBeam() const
{
    std::vector<RequiredAt> along;
    CBetBjelkeQvRec* run = GetRunRecord();
    CQvRecordList* spans = run ? run->GetSpans() : nullptr;
    float start = 0.0f;
    for (POSITION spanAt = spans ? spans->GetHeadPosition() : nullptr; spanAt;) {
        CQvRecord* record = spans->GetNextRecord(spanAt);
        auto* span = dynamic_cast<CStavQvElem*>(record);
        CQvRecordList* stations = span ? span->GetStations() : nullptr;
        for (POSITION at = stations ? stations->GetHeadPosition() : nullptr; at;) {
            CQvRecord* station = stations->GetNextRecord(at);
            along.push_back({start + station->GetFloat(0), RequiredOf(station)});
        }
        // The length counts even when the record is not a span with stations; otherwise what
        // follows would slide towards the beam's start.
        start += record->GetFloat(SB_LENGTH);
    }
    return along;
}

void CArmFigure::DrawCurve(CQvDrawing* surface, const std::vector<RequiredAt>& stations, float scale, float baseY,
                           int field)
{
    // Two points beyond the stations, at the beam's start and end, bring the curve back to the
    // base line. A value of 300 with scale 2 is drawn 600 above the base, and a negative scale
    // turns the curve downwards.
    std::vector<CQvPoint> points;
    points.reserve(stations.size() + 2);
    points.emplace_back(0.0f, baseY);
    for (const RequiredAt& station : stations) {
        const float value = station.required ? station.required->GetFloat(field) : 0.0f;
        points.emplace_back(station.x, baseY + scale * value);
    }
    points.emplace_back(GetBeamEnd(), baseY);
    surface->Polyline(points.data(), static_cast<int>(points.size()));
}

float CArmFigure::GetCurveMaximum(BOOL main) const
{
    return GetCurveMaximum(ReadRequiredAlongBeam(), main);
}

// Magnitudes are compared, so a value of -400 outweighs one of 300. The result is 0 when no
// station has a record, which a caller must allow for before dividing by it. Passing the list in
// spares a second reading of the beam.
float CArmFigure::GetCurveMaximum(const std::vector<RequiredAt>& stations, BOOL main)
{
    const int first = main ? 0 : 4;
    const int last = main ? 3 : 5;
    float largest = 0.0f;
    for (const RequiredAt& station : stations) {
        for (int field = first; station.required && field <= last; ++field)
            largest = std::max(largest, std::fabs(station.required->GetFloat(field)));
    }
    return largest;
}

BOOL CArmFigure::ModelToSpan(POINT client, float& x, float& local) const
{
    CQvPoint model = ClientToModel(client);
    if (m_pView)
        model = m_pView->SnapPoint(model);
    x = model.x;
    local = x;
    CBetBjelkeQvRec* run = GetRunRecord();
    CQvRecordList* spans = run ? run->GetSpans() : nullptr;
    // Runs through the span ends until one lies beyond x. With spans of 4000 and 6000, x 5000
    // gives 1000 in the second span. An x of exactly 4000 counts as the start of the second span,
    // because the test is strict.
    float end = 0.0f;
    for (int i = 0; spans && i < spans->GetCount(); ++i) {
        end += spans->GetAt(i)->GetFloat(SB_LENGTH);
        if (end > x)
            break;
        local = x - end;
    }
    return TRUE;
}
