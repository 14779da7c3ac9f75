/*
 * Draws bars as circles and composes and places the labels beside them. Positions are computed in
 * the section's own axes and swapped just before they go to the drawing, so the layout code need
 * not know whether the section is turned. DrawnBars limits a count before a caller loops over it,
 * and LabelEnd and LabelStart use the drawing's text length to keep a text off the section.
 */
#include "concrete/members/ReinforcementDrawing.h"

#include "concrete/members/ReinforcementBars.h"
#include "framework/model/CQvDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

void SectionAxes::Map(double& x, double& y) const
{
    if (swapped)
        std::swap(x, y);
}

namespace {

void Circle(CQvDrawing& drawing, const SectionAxes& axes, double cx, double cy, double d)
{
    // Swapping the centre is enough, since a circle looks the same when turned.
    axes.Map(cx, cy);
    const double r = d / 2.0;
    drawing.Ellipse(static_cast<float>(cx - r), static_cast<float>(cy + r), static_cast<float>(cx + r),
                    static_cast<float>(cy - r));
}

void CircleOfBars(CQvDrawing& drawing, const SectionAxes& axes, double cx, double cy, double d, int count,
                  double radius, double startDegrees)
{
    const double step = 2.0 * std::numbers::pi / count;
    const double start = startDegrees * std::numbers::pi / 180.0;
    for (int i = 0; i < count; ++i) {
        const double angle = start + i * step;
        Circle(drawing, axes, cx + radius * std::cos(angle), cy + radius * std::sin(angle), d);
    }
}

} // namespace

void DrawBarBundle(CQvDrawing& drawing, const SectionAxes& axes, double cx, double cy, double d, int bundle)
{
    // The bars of a bundle lie side by side about the given centre. On the circles for 3 and 4
    // bars, neighbours are about 1.007 and 1.003 diameters apart, so they just do not overlap. A
    // count outside 2 to 4 draws a single bar.
    switch (bundle) {
    case 2:
        Circle(drawing, axes, cx - d / 2.0, cy, d);
        Circle(drawing, axes, cx + d / 2.0, cy, d);
        break;
    case 3:
        CircleOfBars(drawing, axes, cx, cy, d, 3, CM_BUNDLE3_RADIUS * d, CM_BUNDLE3_START);
        break;
    case 4:
        CircleOfBars(drawing, axes, cx, cy, d, 4, CM_BUNDLE4_RADIUS * d, CM_BUNDLE4_START);
        break;
    default:
        Circle(drawing, axes, cx, cy, d);
        break;
    }
}

int DrawnBars(double count, double length)
{
    // Written as a negation so that a NaN count also draws nothing.
    if (!(count > 0.0) || !std::isfinite(length))
        return 0;
    const double most = std::clamp(length, 0.0, LongestSectionSize) + 1.0;
    // The limit is applied while the count is still a double, so a huge count cannot overflow the
    // cast. A length of 300 mm allows at most 301 bars.
    return static_cast<int>(std::min(count, most));
}

CString BarGroupLabel(int bars, int bundle, double diameter)
{
    CString text;
    if (bundle > 1)
        text.Format("%ix%iØ%.0f", bars, bundle, diameter);
    else
        text.Format("%iØ%.0f", bars, diameter);
    return text;
}

CString BarSpacingLabel(int bundle, double diameter, double spacing)
{
    CString text;
    if (bundle > 1)
        text.Format("%ixØ%.0fcc%.0f", bundle, diameter, spacing);
    else
        text.Format("Ø%.0fcc%.0f", diameter, spacing);
    return text;
}

namespace {

// A little room between a face and the text beside it.
constexpr double kClearance = 1.15;

} // namespace

double LabelEnd(CQvDrawing& drawing, double face, double reach, const CString& text)
{
    const double length = drawing.TextModelLength(text);
    // With the face at 300 and a text 100 long, the leader ends at 415 or at reach, whichever is
    // further out.
    return std::max(reach, face + kClearance * length);
}

double LabelStart(CQvDrawing& drawing, double face, double reach, const CString& text)
{
    const double length = drawing.TextModelLength(text);
    // The text stands beyond this end, so just the clearance is needed: a face at 0 and a text 100
    // long give -15 or a reach further left.
    return std::min(reach, face - (kClearance - 1.0) * length);
}

void DrawLabel(CQvDrawing& drawing, const SectionAxes& axes, double x1, double y1, double x2, double y2,
               const CString& text, int flags)
{
    axes.Map(x1, y1);
    axes.Map(x2, y2);
    drawing.DrawArrowLabel(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                           static_cast<float>(y2), text, flags);
}
