/*
 * Turns the calculated points of a column section into the N-M figure, and gives their list its
 * layout, title and views. FindRanges finds the extremes of the moments and the forces,
 * ComputeScale makes the moment factor from them and stores it in m_scale, and DrawCurve
 * multiplies by it. ComputeScale must therefore run before a curve is drawn; DrawFigure sees to
 * that on each call, so changed points get a new factor. The records hold compression as negative,
 * and the drawing code turns the sign so that it points upwards.
 */
#include "programs/qvsect/model/CBNMB1ResultList.h"

#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CBNMResult.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPoint.h"
#include "framework/model/QvProgram.h"
#include "platform/base/StringTable.h"
#include "programs/qvsect/model/SectResultLayouts.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/model/SectTypes.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CBNMB1ResultList, CSectCheckList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The entry of the columns' branch and its flag word.
constexpr int kColumnBranchEntry = 1;
constexpr DWORD kColumnBranchFlags = 2;
// The figure: its size and margins (tenths of a mm), the share of the
// force range around it, and the print flags.
constexpr int kFigureSize = 1000;
constexpr int kFigureMargin = 40;
constexpr double kMarginShare = 0.1;
constexpr int kFigureFlags = 52;
// The scale marks of the axes: labelled ticks at both ends, and ticks at
// the decades of the range between them.
constexpr int kScaleFlags = SCALE_TICK_FROM | SCALE_TICK_TO | SCALE_LABEL_FROM | SCALE_LABEL_TO | SCALE_MAJOR;

} // namespace

int CBNMB1ResultList::GetCalcStateVirtual() const
{
    // The mask keeps the bits of the N-M step alone, so other finished steps do not make this list
    // look calculated.
    return GetCalcState() & QS_CALC_NM;
}

std::unique_ptr<CSectResultInfo> CBNMB1ResultList::CreateLayout() const
{
    return std::make_unique<CBNMB1ResultInfo>();
}

const char* CBNMB1ResultList::GetViewName() const
{
    return "CBNMB1ResView";
}

const char* CBNMB1ResultList::GetGraphicViewName() const
{
    return "CBNMGrafB1ResView";
}

UINT CBNMB1ResultList::GetTitle() const
{
    return IDS_QS_NM_DIAGRAM;
}

CQvChangeView* CBNMB1ResultList::GetChangeView(int index, bool lookupOnly)
{
    // Asked before the base call below, which may create the entry. The lookup passes true, so
    // that the question itself creates nothing.
    const bool existed = GetChangeViewCount() > index && CSectCheckList::GetChangeView(index, true) != nullptr;
    CQvChangeView* view = CSectCheckList::GetChangeView(index, lookupOnly);
    // The flags are set on the call that creates entry 1. Later calls leave them alone, and so
    // keep changes made since.
    if (view && !existed && !lookupOnly && index == kColumnBranchEntry)
        view->SetFlags(kColumnBranchFlags, TRUE);
    return view;
}

// Returns false, with the ranges untouched, when the list is empty or holds null entries alone.
bool CBNMB1ResultList::FindRanges(Ranges& ranges) const
{
    bool any = false;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const CQvRecord* point = GetNextRecord(pos);
        if (!point)
            continue;
        // Compression upwards; a force of 0 stays 0, not -0, on the scale.
        const double force = 0.0 - static_cast<double>(point->GetFloat(NM_AXIAL));
        // Both moments of a point count, so that the two curves fit in the same figure.
        const double low = std::min(point->GetFloat(NM_MOMENT), point->GetFloat(NM_SECTION_MOMENT));
        const double high = std::max(point->GetFloat(NM_MOMENT), point->GetFloat(NM_SECTION_MOMENT));
        // The first point sets the ranges. Starting from the zeros of the struct would pull 0 into
        // the forces: 200 to 900 would become 0 to 900.
        if (!any) {
            ranges = {low, high, force, force};
            any = true;
            continue;
        }
        ranges.momentLow = std::min(ranges.momentLow, low);
        ranges.momentHigh = std::max(ranges.momentHigh, high);
        ranges.forceLow = std::min(ranges.forceLow, force);
        ranges.forceHigh = std::max(ranges.forceHigh, force);
    }
    // Brings the force axis, at moment 0, into the figure: moments from 20 to 80 give the range 0
    // to 80.
    if (ranges.momentLow > 0.0)
        ranges.momentLow = 0.0;
    return any;
}

double CBNMB1ResultList::ComputeScale()
{
    Ranges ranges;
    const bool any = FindRanges(ranges);
    const double moments = ranges.momentHigh - ranges.momentLow;
    // Example: forces from -200 to 800 and moments from 0 to 250 give 1000 / 250 = 4. The limit
    // keeps a vanishing moment range out of the division, and equal forces also give 0.
    m_scale = any && moments >= kSmallestMomentRange
                  ? static_cast<float>((ranges.forceHigh - ranges.forceLow) / moments)
                  : 0.0f;
    return m_scale;
}

void CBNMB1ResultList::DrawCurve(CQvDrawing& drawing, int momentField) const
{
    std::vector<CQvPoint> stroke;
    const auto flush = [&] {
        // A stroke of one point has no line to draw and is dropped.
        if (stroke.size() > 1)
            drawing.Polyline(stroke.data(), static_cast<int>(stroke.size()));
        stroke.clear();
    };
    double last = 0.0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const CQvRecord* point = GetNextRecord(pos);
        if (!point)
            continue;
        const double force = -static_cast<double>(point->GetFloat(NM_AXIAL));
        // Within a stroke the force falls or stays equal. Forces 800, 300, -200, 750 give one
        // stroke of three points, and 750 begins the next. For the first point there is no earlier
        // force, hence the test for an empty stroke.
        if (!stroke.empty() && force > last)
            flush();
        stroke.emplace_back(static_cast<float>(m_scale * point->GetFloat(momentField)), static_cast<float>(force));
        last = force;
    }
    // The last stroke has no following point to end it, so it is drawn here.
    flush();
}

bool CBNMB1ResultList::DrawFigure(CQvDrawing& drawing)
{
    Ranges ranges;
    // ComputeScale comes first because it also stores the factor used below. The negated
    // comparison turns away a NaN as well as 0. Leaving here, before BeginFigure, means that no
    // figure is left open.
    if (!(ComputeScale() > 0.0) || !FindRanges(ranges))
        return false;
    const double span = ranges.forceHigh - ranges.forceLow;
    const double margin = kMarginShare * span;
    const double left = m_scale * ranges.momentLow - margin;
    const double right = m_scale * ranges.momentHigh + margin;
    const double bottom = ranges.forceLow - margin;
    const double top = ranges.forceHigh + margin;
    // The origin is given as its distance from the left and lower edges, followed by width and
    // height. With forces -200 to 800, moments 0 to 250 and scale 4, the margin is 100 and the
    // values are 100, 300, 1200 and 1200. The sides come out equal because the scaled moments span
    // as much as the forces.
    drawing.BeginFigure(kFigureSize, kFigureSize, kFigureMargin, kFigureMargin, static_cast<float>(-left),
                        static_cast<float>(-bottom), static_cast<float>(right - left),
                        static_cast<float>(top - bottom), kFigureFlags);
    drawing.PushPenStyle(PS_SOLID, 0, QvDrawingColor(QS_COLOR_NM_CURVE), TRUE);
    DrawCurve(drawing, NM_SECTION_MOMENT);
    DrawCurve(drawing, NM_MOMENT);
    drawing.PopPen();
    drawing.PushPenStyle(PS_SOLID, 0, QvDrawingColor(CM_COLOR_AXIS), TRUE);
    drawing.PushTextColor(QvDrawingColor(CM_COLOR_AXIS_TEXT), TRUE);
    // The axes through the origin, over the ranges, with their scales.
    const auto x0 = static_cast<float>(m_scale * ranges.momentLow);
    const auto x1 = static_cast<float>(m_scale * ranges.momentHigh);
    const auto y0 = static_cast<float>(ranges.forceLow);
    const auto y1 = static_cast<float>(ranges.forceHigh);
    drawing.MoveTo(x0, 0.0f);
    drawing.LineTo(x1, 0.0f);
    // The ends are placed in scaled units but labelled in moments: at scale 4 the end at 1000
    // reads 250. The force axis is not scaled, so its call below passes the same values for both.
    drawing.DrawScale(x0, 0.0f, x1, 0.0f, static_cast<float>(ranges.momentLow), static_cast<float>(ranges.momentHigh),
                      "%.0f", kScaleFlags);
    drawing.TextOut(static_cast<float>(right), 0.0f, LoadStringText(IDS_QS_AXIS_M));
    drawing.MoveTo(0.0f, y0);
    drawing.LineTo(0.0f, y1);
    drawing.DrawScale(0.0f, y0, 0.0f, y1, y0, y1, "%.0f", kScaleFlags);
    drawing.TextOut(0.0f, static_cast<float>(top), LoadStringText(IDS_QS_AXIS_N));
    // Text colour and pen are taken back in the reverse order of their setting, before the figure
    // is closed.
    drawing.PopTextColor();
    drawing.PopPen();
    drawing.EndFigure();
    return true;
}
