#include "concrete/members/CBTArmBoyleRec.h"

#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/ReinforcementBars.h"
#include "concrete/members/ReinforcementDrawing.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPoint.h"
#include "statics/model/CTGeomQvRec.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

IMPLEMENT_SERIAL(CBTArmBoyleRec, CBTArmeringRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The corner radius of a stirrup, as a share of its diameter.
constexpr double kCornerRadius = 1.25;
// The height of the stirrup label, as a share of the section height.
constexpr double kLabelHeight = 5.0 / 9.0;
// Geometry kinds whose stirrup labels give no spacing; the first is drawn
// turned by a quarter.
constexpr int kTurnedKind = 9;
constexpr int kCircularKind = 10;
// The straight pieces of each rounded corner of a stirrup.
constexpr int kCornerSteps = 8;

// One face of a stirrup: the closed outline of the rectangle with rounded
// corners of the radius, as a line (the bar bent round, no area filled).
void DrawRoundedOutline(CQvDrawing& drawing, const SectionAxes& axes, double left, double bottom, double right,
                        double top, double radius)
{
    const double r = std::clamp(radius, 0.0, std::min(right - left, top - bottom) / 2.0);
    const struct {
        double cx, cy, from;
    } corners[] = {{right - r, top - r, 0.0},
                   {left + r, top - r, 90.0},
                   {left + r, bottom + r, 180.0},
                   {right - r, bottom + r, 270.0}};
    std::vector<CQvPoint> points;
    for (const auto& corner : corners) {
        for (int i = 0; i <= kCornerSteps; ++i) {
            const double angle = (corner.from + 90.0 * i / kCornerSteps) * std::numbers::pi / 180.0;
            double px = corner.cx + r * std::cos(angle);
            double py = corner.cy + r * std::sin(angle);
            axes.Map(px, py);
            points.emplace_back(static_cast<float>(px), static_cast<float>(py));
        }
    }
    points.push_back(points.front());
    drawing.Polyline(points.data(), static_cast<int>(points.size()));
}

} // namespace

CBTArmBQvRec* CBTArmBoyleRec::GetFirstStirrup() const
{
    return dynamic_cast<CBTArmBQvRec*>(GetAt(0));
}

double CBTArmBoyleRec::StirrupAreaPerLength() const
{
    const CBTArmBQvRec* first = GetFirstStirrup();
    if (!first)
        return 0.0;
    const double spacing = first->GetFloat(BQ_SPACING);
    if (!(spacing > 0.0))
        return 0.0;
    return first->GetInt(BQ_LEGS) * BarArea(first->GetFloat(BQ_DIAMETER)) / spacing;
}

double CBTArmBoyleRec::StirrupCover() const
{
    const CBTArmBQvRec* only = GetCount() == 1 ? GetFirstStirrup() : nullptr;
    return only ? only->GetFloat(BQ_COVER) : 0.0;
}

int CBTArmBoyleRec::CopyStirrupsFrom(CBTArmeringRec* other)
{
    CQvRecord* source = other ? other->GetAt(0) : nullptr;
    CQvRecord* target = GetAt(0);
    if (source && target && source != target)
        target->CopyFieldsFrom(source, -1, false);
    return 1;
}

int CBTArmBoyleRec::PlaceStirrups(double)
{
    return IDS_CM_BARS_DO_NOT_FIT;
}

void CBTArmBoyleRec::DrawStirrupsInSection(CQvDrawing& drawing, double x, CBetTGQvRec* geometry)
{
    const CBTArmBQvRec* first = GetFirstStirrup();
    if (!first || !geometry)
        return;
    const double d = first->GetFloat(BQ_DIAMETER);
    const double c = first->GetFloat(BQ_COVER);
    const double s = first->GetFloat(BQ_SPACING);
    const int legs = first->GetInt(BQ_LEGS);
    const double b = geometry->GetWidth();
    const double h = geometry->GetHeight();
    const int kind = geometry->GetInt(TG_KIND);
    const SectionAxes axes{kind == kTurnedKind};

    // Closed stirrups over the legs: with more than two legs each spans
    // half of them (of the legs a drawing shows across the width).
    const int drawnLegs = legs > 2 ? DrawnBars(legs, b) : legs;
    const double legSpacing = drawnLegs > 2 ? (b - 2.0 * c) / (drawnLegs - 1) : b - 2.0 * c;
    const int stirrups = drawnLegs > 2 ? drawnLegs / 2 : 1;
    const double span = drawnLegs > 2 ? legSpacing * (drawnLegs / 2) : b - 2.0 * c;
    const double radius = kCornerRadius * d;
    for (int j = 0; j < stirrups; ++j) {
        const double left = x + c + j * legSpacing;
        for (const double inset : {0.0, d})
            DrawRoundedOutline(drawing, axes, left + inset, c + inset, left + span - inset, h - c - inset, radius);
    }

    CString label;
    if (legs < 3) {
        if (kind == kTurnedKind || kind == kCircularKind)
            label.Format("BØ%.0f", d);
        else
            label.Format("BØ%.0fcc%.0f", d, s);
    } else {
        label.Format("%ixBØ%.0fcc%.0f", legs / 2, d, s);
    }
    const double y = kLabelHeight * h;
    const double rightLeg = x + b - c - d / 2.0;
    DrawLabel(drawing, axes, rightLeg, y, LabelEnd(drawing, x + b, x + b + 0.2 * h, label), y, label, CM_LABEL_LAST);
}
