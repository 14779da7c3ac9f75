/*
 * Draws one or two result curves along the whole beam, scaled so that the greatest magnitude is
 * 1000 high, and labels their extremes. DrawAll first runs TrackCurves, which reads all stations
 * once, caches them in m_samples and collects the extremes and the largest value. The scale, the
 * curves, the fills and the labels all depend on that walk, so it must come first. Labels are
 * moved clear of support lines and curves, then stacked together. ShowSectionAt opens the section
 * dialog for the station nearest to a position.
 */
#include "statics/ui/CMinMaxFigure.h"

#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/StringTable.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/ui/CLabelStacker.h"
#include "statics/ui/CMinMaxDialog.h"
#include "statics/ui/StaticsColors.h"
#include "statics/ui/StaticsGraphicWindows.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsUiResources.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <tuple>

IMPLEMENT_DYNAMIC(CMinMaxFigure, CBjelkeFigure)
IMPLEMENT_DYNAMIC(CMinMaxMomentFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMinMaxSkjaerFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMinMaxForskyFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMinMaxMomentBruksFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMinMaxSkjaerBruksFigure, CMinMaxFigure)

namespace {

// Below this magnitude a curve is no curve: nothing is drawn of it.
constexpr float kNoCurve = 1.0e-20f;
// The greatest magnitude reaches this far from the axis.
constexpr float kCurveHeight = 1000.0f;
// The limit of a utilisation.
constexpr float kLimit = 1.0f;
// A point this near a support (mm) lies on the support's line. A label
// this near a support (part of the beam's length) would be crossed by its
// line when centred on its point: it is written beside the line instead,
// on the point's side of it, keeping a gap of this part of the length.
constexpr float kOnSupport = 1.0f;
// On a beam of 10000 mm a label within 400 mm of a support is moved. It then starts 80 mm from the
// line and is taken to reach 800 mm along the beam.
constexpr float kNearSupport = 0.04f;
constexpr float kSupportLabelGap = 0.008f;
// How far along the beam such a label reaches (part of the length).
constexpr float kLabelReach = 0.08f;
// A line of a label where the surface measures no text (part of the
// curve's height).
constexpr float kUnmeasuredLine = 0.3f;
// Text alignments: centre and top, centre and bottom, left and top.
constexpr UINT kBelow = TA_CENTER | TA_TOP;
constexpr UINT kAbove = TA_CENTER | TA_BOTTOM;
constexpr UINT kTopLeft = TA_LEFT | TA_TOP;

// The fields of the result records.
constexpr int kGreatestMoment = 4;
constexpr int kSmallestMoment = 1;
constexpr int kGreatestShear = 7;
constexpr int kSmallestShear = 10;
constexpr int kGreatestDisplacement = 2;
constexpr int kSmallestDisplacement = 1;

// Gives null for a null span and for a record that is not a CStavQvElem; callers treat that as a
// span without stations.
CQvRecordList* StationsOf(CQvRecord* span)
{
    auto* bar = dynamic_cast<CStavQvElem*>(span);
    return bar ? bar->GetStations() : nullptr;
}

// A value that shows as zero shows without a minus sign ("-0.0" is "0.0").
void DropMinusOfZero(CString& text)
{
    if (text.IsEmpty() || text[0] != '-')
        return;
    // Any digit from 1 to 9 means the value shown is not zero and keeps its sign: "-0.5" stays,
    // "-0.0" loses the minus. The decimal sign does not matter to the test.
    for (int i = 1; i < text.GetLength(); ++i) {
        if (text[i] >= '1' && text[i] <= '9')
            return;
    }
    text = text.Mid(1);
}

float DistanceOf(const CQvRecord* station)
{
    return station->GetFloat(TV_POSITION);
}

} // namespace

// A field of -1 means that there is no such curve. The sizes set by the base class hold for two
// curves and are cut down below when there is only one.
CMinMaxFigure::CMinMaxFigure(float figureWidth, float modelWidth, float originX, int listType, int row,
                             int firstField, int secondField, int caption, int reversed, int utilisation)
    : CBjelkeFigure(figureWidth, modelWidth, originX),
      m_listType(listType),
      m_row(row),
      m_firstField(firstField),
      m_secondField(secondField),
      m_caption(caption),
      m_reversed(reversed),
      m_utilisation(utilisation)
{
    if (secondField != -1)
        return;
    // One curve: the axis moves down and the curve has the room above it.
    const float originY = 0.5f * m_bandHeight + 500.0f;
    // Half of the base's height is kept over the axis. Sizes in the view are a tenth of those in
    // the model, so the caption's 500 in the model must go with 50 in the view.
    float figureHeight = 0.1f * originY + GetSize().cy / 2.0f;
    float modelHeight = originY + GetModelExtent().cy / 2.0f;
    if (caption) {
        figureHeight += 50.0f;
        modelHeight += 500.0f;
    }
    SetModelOrigin(CQvPoint(GetModelOrigin().x, originY));
    SetSize(CQvSize(GetSize().cx, figureHeight));
    SetModelExtent(CQvSize(GetModelExtent().cx, modelHeight));
}

void CMinMaxFigure::GetValueFormat(CString& format) const
{
    format = m_utilisation ? "%.2f" : "%.1f";
}

// Model units per unit of value: a largest value of 250 gives 4, so -100 is drawn at -400. Only a
// reversed utilisation curve gets a negative scale and hangs below the axis; other reversed
// figures change the sign of their labels instead.
float CMinMaxFigure::GetScale() const
{
    float scale = m_largest >= kNoCurve ? kCurveHeight / m_largest : 0.0f;
    if (m_reversed && m_utilisation)
        scale = -scale;
    return scale;
}

// Looks for the results in three places, and the first list found wins: the station itself, its
// first flange record, then the first companion record. Null when none of them has the list.
CQvRecordList* CMinMaxFigure::StationList(CQvRecord* station, int listType)
{
    if (!station)
        return nullptr;
    CQvRecordList** own = station->GetChildList(listType);
    if (own && *own)
        return *own;
    auto* section = dynamic_cast<CQvTverrElem*>(station);
    CQvRecord* flange = section ? section->GetFirstFlangeRecord() : nullptr;
    CQvRecordList** flanges = flange ? flange->GetChildList(listType) : nullptr;
    if (flanges && *flanges)
        return *flanges;
    // The results a design program keeps on the station's companion.
    CQvRecordList* companions = section ? section->GetList(ST_LIST_COMPANION) : nullptr;
    CQvRecord* companion = companions && companions->GetCount() > 0 ? companions->GetAt(0) : nullptr;
    CQvRecordList** kept = companion ? companion->GetChildList(listType) : nullptr;
    return kept ? *kept : nullptr;
}

// A field of -1 is not read, and the sample keeps its default value for it. The record must not be
// null.
CMinMaxFigure::StationSample CMinMaxFigure::ReadSample(CQvRecord* station, CQvRecord* record) const
{
    StationSample sample;
    sample.distance = DistanceOf(station);
    if (m_firstField != -1)
        sample.first = record->GetFloat(m_firstField);
    if (m_secondField != -1)
        sample.second = record->GetFloat(m_secondField);
    return sample;
}

// Returns the number of samples and points first at them. The cached samples are used when the
// span at the index is the very same record; otherwise the stations are read into spare. The
// pointer holds only as long as spare and m_samples stay unchanged.
std::size_t CMinMaxFigure::SamplesOf(CQvRecord* span, int index, std::vector<StationSample>& spare,
                                     const StationSample*& first) const
{
    const auto at = static_cast<std::size_t>(index);
    if (index >= 0 && at < m_samples.spans.size() && m_samples.spans[at] == span) {
        first = m_samples.stations.data() + m_samples.begin[at];
        // begin has one entry more than spans, so this difference works for the last span too.
        return m_samples.begin[at + 1] - m_samples.begin[at];
    }
    spare.clear();
    CQvRecordList* stations = StationsOf(span);
    for (POSITION position = stations ? stations->GetHeadPosition() : nullptr; position;) {
        CQvRecord* station = stations->GetNextRecord(position);
        CQvRecordList* results = ResultListOf(station);
        CQvRecord* record = results ? results->GetAt(m_row) : nullptr;
        // Reading stops at the first station without results, and the samples before it are kept.
        if (!record)
            break;
        spare.push_back(ReadSample(station, record));
    }
    first = spare.data();
    return spare.size();
}

// The walk.

void CMinMaxFigure::TrackExtreme(Curve& curve, float x, float value)
{
    // An extreme shows only one station later, when the curve turns, so the point added is the
    // previous one. Tops count only above the axis and bottoms only below it. For 0, 5, 5, 3 the
    // state goes from rising to flat, and the 3 adds the second 5: a level top is labelled at its
    // last station.
    const float previous = curve.previousValue;
    bool add = false;
    switch (curve.state) {
    case Curve::kStart: add = true; break;
    // The last station has no successor to reveal a turn, so its own point is added at once.
    case Curve::kLast: curve.points.emplace_back(x, value); break;
    case Curve::kFlat: add = (value < previous && previous > 0.0f) || (value > previous && previous < 0.0f); break;
    case Curve::kRising: add = value < previous && previous > 0.0f; break;
    case Curve::kFalling: add = value > previous && previous < 0.0f; break;
    default: break;
    }
    if (add)
        curve.points.emplace_back(curve.previousX, previous);
    // previousX is not updated here. TrackCurves does that for both curves after each station, so
    // x and value must come from the same station.
    curve.state = value == previous ? Curve::kFlat : value > previous ? Curve::kRising : Curve::kFalling;
    curve.previousValue = value;
}

// Walks all stations in beam order. It returns false as soon as one station lacks results, and
// DrawAll then draws nothing rather than a part of the curves. Without spans it returns true with
// no points.
bool CMinMaxFigure::TrackCurves()
{
    // Starts above zero but far below kNoCurve, so a beam with only zero results gets scale 0
    // instead of a division by zero.
    m_largest = FLT_MIN;
    m_first = Curve();
    m_second = Curve();
    m_samples = Samples();
    if (!m_pSpans)
        return true;
    const int spanCount = m_pSpans->GetCount();
    m_samples.spans.reserve(static_cast<std::size_t>(spanCount));
    m_samples.begin.reserve(static_cast<std::size_t>(spanCount) + 1);
    float x0 = 0.0f;
    int s = 0;
    for (POSITION spanAt = m_pSpans->GetHeadPosition(); spanAt; ++s) {
        CQvRecord* span = m_pSpans->GetNextRecord(spanAt);
        m_samples.spans.push_back(span);
        m_samples.begin.push_back(m_samples.stations.size());
        CQvRecordList* stations = StationsOf(span);
        const int stationCount = stations ? stations->GetCount() : 0;
        int i = 0;
        for (POSITION stationAt = stations ? stations->GetHeadPosition() : nullptr; stationAt; ++i) {
            CQvRecord* station = stations->GetNextRecord(stationAt);
            CQvRecordList* results = ResultListOf(station);
            CQvRecord* record = results ? results->GetAt(m_row) : nullptr;
            if (!record) {
                m_samples = Samples();
                return false;
            }
            // The reference points into the growing vector and holds only until the next station
            // is added.
            const StationSample& sample = m_samples.stations.emplace_back(ReadSample(station, record));
            const float x = x0 + sample.distance;
            // Must be set before TrackExtreme sees the last station, which then adds its own
            // point.
            if (s == spanCount - 1 && i == stationCount - 1)
                m_first.state = m_second.state = Curve::kLast;
            for (auto [field, curve, value] : {std::tuple{m_firstField, &m_first, sample.first},
                                               std::tuple{m_secondField, &m_second, sample.second}}) {
                if (field == -1)
                    continue;
                TrackExtreme(*curve, x, value);
                m_largest = std::max(m_largest, std::fabs(value));
            }
            SetExtents(0.0f, x, 0.0f, 0.0f, FALSE);
            // Comes after both curves are tracked, because TrackExtreme still needs the x of the
            // station before.
            m_first.previousX = m_second.previousX = x;
        }
        // Station distances count from the start of their span, so the span's length moves the
        // origin on: after a span of 4000, a station at 500 lies at 4500.
        x0 += span->GetFloat(SB_LENGTH);
    }
    // The closing entry gives SamplesOf the end of the last span.
    m_samples.begin.push_back(m_samples.stations.size());
    return true;
}

// Drawing.

void CMinMaxFigure::DrawAll(CQvDrawing* surface)
{
    if (TrackCurves()) {
        DrawBand(surface);
        DrawExtremeLabels(surface);
        DrawCaption(surface);
    }
    // The samples hold for this drawing only: the model may change before
    // the next.
    m_samples = Samples();
    m_pSurface = nullptr;
}

void CMinMaxFigure::DrawSpan(CQvDrawing* surface, CQvRecord* span, int index, const CQvRect& rect)
{
    if (m_largest < kNoCurve)
        return;
    surface->PushPenStyle(PS_SOLID, 1, BjelkeColor(BJ_COLOR_GREATEST), FALSE);
    // The constructors order the fields to suit this: reversed figures pass the greatest value
    // first, the shear figures pass it second. Changing the order or the flag alone would swap the
    // two colours.
    DrawCurve(surface, span, index, rect, m_reversed ? m_firstField : m_secondField);
    surface->PushPenStyle(PS_SOLID, 1, BjelkeColor(BJ_COLOR_SMALLEST), FALSE);
    DrawCurve(surface, span, index, rect, m_reversed ? m_secondField : m_firstField);
}

// Joins the stations of a span by straight lines and drops a line to the axis at each one. The
// first station is its own predecessor, so the curve starts there with a segment of no length.
void CMinMaxFigure::DrawCurve(CQvDrawing* surface, CQvRecord* span, int index, const CQvRect& rect, int field)
{
    if (field == -1)
        return;
    std::vector<StationSample> spare;
    const StationSample* samples = nullptr;
    const std::size_t count = SamplesOf(span, index, spare, samples);
    const float s = GetScale();
    const float ox = rect.m_p1.x;
    float previousD = 0.0f;
    float previousV = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float v = ValueOf(samples[i], field);
        const float d = samples[i].distance;
        if (i == 0) {
            previousD = d;
            previousV = v;
        }
        surface->MoveTo(ox + previousD, s * previousV);
        surface->LineTo(ox + d, s * v);
        surface->LineTo(ox + d, 0.0f);
        // One end at the limit is enough, since part of the segment then lies beyond it.
        if (m_utilisation && (std::fabs(v) >= kLimit || std::fabs(previousV) >= kLimit))
            FillExceedance(surface, ox, previousD, previousV, d, v);
        previousD = d;
        previousV = v;
    }
}

// Fills the area between the curve and the limit line, which lies at height s because the limit is
// 1.
void CMinMaxFigure::FillExceedance(CQvDrawing* surface, float ox, float d0, float v0, float d1, float v1)
{
    const float s = GetScale();
    const bool before = std::fabs(v0) >= kLimit;
    const bool after = std::fabs(v1) >= kLimit;
    surface->PushBrush(BjelkeColor(BJ_COLOR_EXCEEDANCE), TRUE);
    if (before && after) {
        const CQvPoint quad[] = {{ox + d0, s}, {ox + d0, s * v0}, {ox + d1, s * v1}, {ox + d1, s}};
        surface->Polygon(quad, 4);
    } else {
        // The crossing with the limit by linear interpolation: from 0.8 at 1000 to 1.3 at 1500 it
        // is 1000 + 0.2 / 0.5 * 500 = 1200. The divisor is not zero, as just one of the two values
        // reaches the limit here.
        const float xc = d0 + (kLimit - v0) / (v1 - v0) * (d1 - d0);
        if (before) {
            const CQvPoint triangle[] = {{ox + d0, s}, {ox + d0, s * v0}, {ox + xc, s}};
            surface->Polygon(triangle, 3);
        } else {
            const CQvPoint triangle[] = {{ox + xc, s}, {ox + d1, s * v1}, {ox + d1, s}};
            surface->Polygon(triangle, 3);
        }
    }
    surface->PopBrush();
}

void CMinMaxFigure::PlaceExtremeLabels(const std::vector<CMinMaxPoint>& points, int field, const CString& format,
                                       std::vector<PlacedLabel>& labels) const
{
    if (points.empty())
        return;
    const float s = GetScale();
    // Read once for the curve and shared by all its labels, so the stations are not walked anew
    // for each label.
    const SpanLayout layout = ReadSpanLayout(field);
    for (const CMinMaxPoint& point : points) {
        // The text lies beyond the point as seen from the axis, clear of
        // the curve below it (a reversed utilisation curve is drawn below
        // the axis), and beside a support's line rather than across it.
        const float y = s * point.m_value;
        UINT align = y >= 0.0f ? kAbove : kBelow;
        float x = point.m_x;
        float textY = y;
        PlaceBesideSupport(layout, field, x, textY, align);
        // Reversed forces and displacements are drawn with their stored sign but labelled with the
        // opposite one: a stored 50 stands above the axis as -50. A utilisation keeps its sign in
        // the text.
        const float shown = m_reversed && !m_utilisation ? -point.m_value : point.m_value;
        CString text;
        CQvCountrySettings::Instance().FormatFloat(shown, text, format, false, m_utilisation ? 2 : 1);
        DropMinusOfZero(text);
        labels.push_back(PlacedLabel{x, textY, align, text});
    }
}

void CMinMaxFigure::DrawExtremeLabels(CQvDrawing* surface)
{
    CString format;
    GetValueFormat(format);
    // The labels of both curves go into one list, so the stacker places them together and not each
    // curve by itself.
    std::vector<PlacedLabel> labels;
    PlaceExtremeLabels(m_first.points, m_firstField, format, labels);
    PlaceExtremeLabels(m_second.points, m_secondField, format, labels);
    if (labels.empty())
        return;
    // A line of text in model units: its height taken as twice the width
    // of a digit, across the figure's two scales. A surface that cannot
    // measure text (a report's figure before the page gives its width)
    // takes a label as wide as a label's reach along the beam and a line as
    // the surface tells (a third of the curve's height where it cannot).
    const float digit = surface->TextModelLength("0");
    const CQvSize size = GetSize();
    const CQvSize extent = GetModelExtent();
    const bool measured = digit > 0.0f && size.cy > 0.0f && extent.cx > 0.0f;
    const float printedLine = surface->TextModelHeight();
    // With a digit 100 wide in the model, a figure 500 wide for 10000 and 430 high for 4300, a
    // line is 2.2 * 100 * 0.05 * 10 = 110 in the model.
    const float line = measured            ? 2.2f * digit * (size.cx / extent.cx) * (extent.cy / size.cy)
                       : printedLine > 0.0f ? printedLine
                                            : kUnmeasuredLine * kCurveHeight;
    const float unmeasuredWidth = kLabelReach * ReadSpanLayout(m_firstField).Length();
    std::vector<CLabelStacker::Label> stacked;
    stacked.reserve(labels.size());
    for (const PlacedLabel& label : labels)
        stacked.push_back({label.x, label.y, label.align,
                           measured ? surface->TextModelLength(label.text) : unmeasuredWidth});
    // The figure's window: a text pushed past its edges would be cut off
    // there.
    const CLabelStacker::Window window{-GetModelOrigin().x, extent.cx - GetModelOrigin().x, -GetModelOrigin().y,
                                       extent.cy - GetModelOrigin().y};
    CLabelStacker(line, measured ? digit : 0.25f * unmeasuredWidth, window).Place(stacked);
    surface->PushTextColor(BjelkeColor(BJ_COLOR_TEXT), TRUE);
    surface->PushTextAlign(kBelow, TRUE);
    surface->PushBkMode(TRANSPARENT, TRUE);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // stacked and labels match by index, so neither may be reordered or shortened. A label
        // that the stacker marks as not shown is left out.
        if (!stacked[i].shown)
            continue;
        surface->PushTextAlign(labels[i].align, FALSE);
        surface->TextOut(stacked[i].x, stacked[i].y, labels[i].text);
    }
    surface->PopTextColor();
    surface->PopTextAlign();
    surface->PopBkMode();
}

// Changes x, y and align only for a label near a support. On a beam of 10000, a label on the last
// support moves from 10000 to 9920 and is aligned right, so its text runs back over the beam.
void CMinMaxFigure::PlaceBesideSupport(const SpanLayout& layout, int field, float& x, float& y, UINT& align) const
{
    const int side = SideOfSupportLine(layout, x);
    if (side == 0)
        return;
    const float pointX = x;
    const float pointY = y;
    // TA_CENTER contains the bit of TA_RIGHT, and TA_LEFT is 0, so the horizontal bits must be
    // cleared before the new side is set.
    align = (align & ~TA_CENTER) | (side > 0 ? TA_LEFT : TA_RIGHT);
    x += static_cast<float>(side) * kSupportLabelGap * layout.Length();
    // The text reaches over the curve beside the support: it stands beyond
    // the curve's farthest point there; the label of a point on the axis
    // under a curve that rises beside it goes to the axis' other side,
    // clear of the band.
    const float reach = static_cast<float>(side) * kLabelReach * layout.Length();
    y = CurveReach(layout, field, pointX, pointX + reach, pointY >= 0.0f, pointY);
    const float band = 0.5f * GetBandHeight();
    // y has changed only if the curve beside the support goes farther out than the point. If the
    // point also lies within half the band of the axis, the text moves to the band's far edge and
    // hangs away from it.
    if (y != pointY && std::fabs(pointY) <= band) {
        y = pointY >= 0.0f ? -band : band;
        align = (align & ~TA_BOTTOM) | (pointY >= 0.0f ? TA_TOP : TA_BOTTOM);
    }
}

// Collects the support positions and the curve's reach over each span. Spans of 4000 and 6000 give
// the supports 0, 4000 and 10000: one more than there are spans, while spans and reaches run in
// parallel.
CMinMaxFigure::SpanLayout CMinMaxFigure::ReadSpanLayout(int field) const
{
    SpanLayout layout;
    if (!m_pSpans)
        return layout;
    const int count = m_pSpans->GetCount();
    layout.spans.reserve(static_cast<std::size_t>(count));
    layout.supports.reserve(static_cast<std::size_t>(count) + 1);
    float support = 0.0f;
    layout.supports.push_back(support);
    int index = 0;
    for (POSITION position = m_pSpans->GetHeadPosition(); position; ++index) {
        CQvRecord* span = m_pSpans->GetNextRecord(position);
        layout.spans.push_back(span);
        layout.reaches.push_back(ReachOverSpan(span, index, support, field));
        support += span->GetFloat(SB_LENGTH);
        layout.supports.push_back(support);
    }
    return layout;
}

// The box around the span's part of the curve in drawing coordinates, so highest and lowest
// include the scale and its sign. any stays false without samples or without a field.
CMinMaxFigure::SpanReach CMinMaxFigure::ReachOverSpan(CQvRecord* span, int index, float start, int field) const
{
    SpanReach reach;
    if (field == -1)
        return reach;
    std::vector<StationSample> spare;
    const StationSample* samples = nullptr;
    const std::size_t count = SamplesOf(span, index, spare, samples);
    const float s = GetScale();
    for (std::size_t j = 0; j < count; ++j) {
        const float x = start + samples[j].distance;
        const float y = s * ValueOf(samples[j], field);
        if (!reach.any) {
            reach = SpanReach{true, x, x, y, y};
            continue;
        }
        reach.xMin = std::min(reach.xMin, x);
        reach.xMax = std::max(reach.xMax, x);
        reach.highest = std::max(reach.highest, y);
        reach.lowest = std::min(reach.lowest, y);
    }
    return reach;
}

// The farthest drawn height between from and to, in either order, on the side given by above. It
// never falls back behind start, which is also the answer when no station lies in the range.
float CMinMaxFigure::CurveReach(const SpanLayout& layout, int field, float from, float to, bool above,
                                float start) const
{
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    const float s = GetScale();
    float reach = start;
    if (field == -1 || layout.spans.empty())
        return reach;
    // Stations lie within their spans: the search starts a span before the
    // one that holds the lower end.
    const auto& supports = layout.supports;
    // With supports 0, 4000 and 9000 and low 4000, upper_bound gives index 2, and the search
    // starts at span 0. That span must be included, because its last station may lie right at
    // 4000.
    const std::size_t holding = static_cast<std::size_t>(
        std::upper_bound(supports.begin(), supports.end(), low) - supports.begin());
    std::size_t first = holding >= 2 ? holding - 2 : 0;
    for (std::size_t i = first; i < layout.spans.size() && supports[i] <= high; ++i) {
        const SpanReach& span = layout.reaches[i];
        if (!span.any)
            continue;
        if (span.xMin >= low && span.xMax <= high) {
            // Every station of the span lies within: its farthest point.
            reach = above ? std::max(reach, span.highest) : std::min(reach, span.lowest);
            continue;
        }
        // The span lies only partly in the range, so its stations have to be tested one by one.
        std::vector<StationSample> spare;
        const StationSample* samples = nullptr;
        const std::size_t count = SamplesOf(layout.spans[i], static_cast<int>(i), spare, samples);
        for (std::size_t j = 0; j < count; ++j) {
            const float x = supports[i] + samples[j].distance;
            if (x < low || x > high)
                continue;
            const float value = ValueOf(samples[j], field);
            reach = above ? std::max(reach, s * value) : std::min(reach, s * value);
        }
    }
    return reach;
}

// Returns 1 for a label to the right of a support line, -1 for the left and 0 when none is near.
// With supports 0, 4000 and 10000, near is 400: 4300 gives 1, 3700 gives -1 and 5000 gives 0.
int CMinMaxFigure::SideOfSupportLine(const SpanLayout& layout, float x)
{
    const auto& supports = layout.supports;
    if (supports.empty())
        return 0;
    const std::size_t count = supports.size() - 1;
    const float near = kNearSupport * layout.Length();
    // The first support near enough, found from a little before the nearest
    // ones on.
    const std::size_t from = static_cast<std::size_t>(
        std::lower_bound(supports.begin(), supports.end(), x - 2.0f * near) - supports.begin());
    // The window of twice near only limits which supports are looked at; the distance test inside
    // decides.
    for (std::size_t i = from; i <= count && supports[i] <= x + 2.0f * near; ++i) {
        const float support = supports[i];
        if (std::fabs(x - support) <= near) {
            if (x > support + kOnSupport)
                return 1;
            if (x < support - kOnSupport)
                return -1;
            // A point on the line itself goes to the right, except at the last support, where the
            // text would leave the beam.
            return i == count && count > 0 ? -1 : 1;
        }
    }
    return 0;
}

void CMinMaxFigure::DrawCaption(CQvDrawing* surface)
{
    if (!m_caption)
        return;
    surface->PushTextColor(BjelkeColor(BJ_COLOR_TEXT), TRUE);
    surface->PushTextAlign(kTopLeft, TRUE);
    surface->PushBkMode(TRANSPARENT, TRUE);
    // The upper left corner of the model window, as model coordinates count from the origin on the
    // axis.
    surface->TextOut(-GetModelOrigin().x, GetModelExtent().cy - GetModelOrigin().y,
                     LoadStringText(static_cast<UINT>(m_caption)));
    surface->PopTextColor();
    surface->PopTextAlign();
    surface->PopBkMode();
}

// Where the mouse is.

int CMinMaxFigure::LocateOnBeam(POINT client, float& x, float& local) const
{
    // Returns 1 when the snapped position lies on a span, else 0. Before the beam local equals x;
    // past its end it is the distance beyond the last support.
    CQvPoint model = ClientToModel(client);
    if (m_pView)
        model = m_pView->SnapPoint(model);
    x = model.x;
    local = x;
    if (x < 0.0f || !m_pSpans || m_pSpans->GetCount() == 0)
        return 0;
    float start = 0.0f;
    for (int i = 0; i < m_pSpans->GetCount(); ++i) {
        const float length = m_pSpans->GetAt(i)->GetFloat(SB_LENGTH);
        // Both ends belong to the span, so a position on an inner support goes to the span on its
        // left: with spans of 4000 and 5000, x 4000 gives local 4000.
        if (start <= x && x <= start + length) {
            local = x - start;
            return 1;
        }
        start += length;
    }
    local = x - start;
    return 0;
}

// Needs the stations in rising order. It finds the pair around local and takes the nearer one:
// between 500 and 1000, 700 gives 500, while 750 gives 1000 since a tie goes to the later station.
// Past the last station the result is null.
CQvRecord* CMinMaxFigure::FindNearestStation(CQvRecord* span, float local)
{
    CQvRecordList* stations = StationsOf(span);
    if (!stations)
        return nullptr;
    float a = 0.0f;
    CQvRecord* previous = nullptr;
    for (int i = 0; i < stations->GetCount(); ++i) {
        CQvRecord* station = stations->GetAt(i);
        const float b = DistanceOf(station);
        if (a <= local && local <= b)
            return b - local > local - a ? previous : station;
        a = b;
        previous = station;
    }
    return nullptr;
}

// Does nothing if x is off the beam, no station is found or the view is not of the kind that makes
// section dialogs.
void CMinMaxFigure::ShowSectionAt(float x)
{
    if (!m_pSpans)
        return;
    float local = 0.0f;
    const int index = x < 0.0f ? -1 : m_pSpans->FindSpanAt(x, local);
    CQvRecord* station = index >= 0 ? FindNearestStation(m_pSpans->GetAt(index), local) : nullptr;
    auto* view = dynamic_cast<CTKombKBSnittGrafView*>(m_pView);
    if (!station || !view)
        return;
    // The dialog is owned here and deleted after it closes. The view may return null, and then
    // nothing opens.
    const std::unique_ptr<CMinMaxDialog> dialog(view->CreateSectionDialog(station, index));
    if (dialog)
        dialog->DoModal();
}

// The kinds of curves.

CMinMaxMomentFigure::CMinMaxMomentFigure(float figureWidth, float modelWidth, float originX, int listType, int row,
                                         int caption)
    : CMinMaxFigure(figureWidth, modelWidth, originX, listType, row, kGreatestMoment, kSmallestMoment, caption, 1, 0)
{
}

// The smallest shear comes first because this figure is not reversed, and DrawSpan then takes the
// second field as the greatest.
CMinMaxSkjaerFigure::CMinMaxSkjaerFigure(float figureWidth, float modelWidth, float originX, int listType, int row,
                                         int caption)
    : CMinMaxFigure(figureWidth, modelWidth, originX, listType, row, kSmallestShear, kGreatestShear, caption, 0, 0)
{
}

// Reversed like the moments: the greatest value comes first, and the labels show the opposite sign
// of the stored displacement.
CMinMaxForskyFigure::CMinMaxForskyFigure(float figureWidth, float modelWidth, float originX, int listType, int row,
                                         int caption)
    : CMinMaxFigure(figureWidth, modelWidth, originX, listType, row, kGreatestDisplacement, kSmallestDisplacement,
                    caption, 1, 0)
{
}

// The same fields and signs as CMinMaxMomentFigure, but with a fixed caption, so the figure always
// gets the caption's text.
CMinMaxMomentBruksFigure::CMinMaxMomentBruksFigure(float figureWidth, float modelWidth, float originX, int listType,
                                                   int row)
    : CMinMaxFigure(figureWidth, modelWidth, originX, listType, row, kGreatestMoment, kSmallestMoment,
                    IDS_BJ_SLS_MOMENT_CURVES, 1, 0)
{
}

// The same fields as CMinMaxSkjaerFigure, in the same order and not reversed, with a fixed
// caption.
CMinMaxSkjaerBruksFigure::CMinMaxSkjaerBruksFigure(float figureWidth, float modelWidth, float originX, int listType,
                                                   int row)
    : CMinMaxFigure(figureWidth, modelWidth, originX, listType, row, kSmallestShear, kGreatestShear,
                    IDS_BJ_SLS_SHEAR_CURVES, 0, 0)
{
}
