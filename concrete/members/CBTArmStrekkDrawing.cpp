// The bars of a bar list in a section drawing: the layers of a beam or a
// slab, the flange bars of a T-beam and the bars of a circular section,
// each with its label.
#include "concrete/members/CBTArmStrekk.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ReinforcementDrawing.h"
#include "framework/model/CQvDrawing.h"
#include "statics/model/CTGeomQvRec.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kTBeamKind = 6;
constexpr int kArbitraryKind = 7;
constexpr int kTurnedKind = 9;
// The reach of a label arrow beyond its bar, as a share of the height.
constexpr double kLabelReach = 0.2;
// Labels whose levels lie closer than this share of the height would write
// over each other.
constexpr double kLabelLevelTolerance = 0.1;

bool IsDrawnPerMetre(int kind)
{
    return kind == 3 || kind == 13 || kind == 14;
}

bool IsDrawnTurned(int kind)
{
    return kind == kTurnedKind || kind == 13 || kind == 14;
}

// The left face of an arbitrary section's web in its figure: the web (the
// section's width b) stands in the middle of the section's faces half way
// up, as its stirrups do.
double WebLeftOfArbitrary(CBetTGQvRec& geometry)
{
    double left = 0.0;
    double right = 0.0;
    geometry.FacesAt(geometry.GetHeight() / 2.0, left, right);
    return (left + right - geometry.GetWidth()) / 2.0;
}

// The groups of a list that lie at one level.
struct Layer {
    double level = 0.0;
    double tolerance = 0.0;
    std::vector<CBTArmSQvRec*> groups;
};

CString LayerLabel(const Layer& layer, bool perMetre, const std::vector<double>& spacings)
{
    CString label;
    for (size_t i = 0; i < layer.groups.size(); ++i) {
        const CBTArmSQvRec& group = *layer.groups[i];
        const int bundle = std::max(1, group.GetIntField4());
        const CString text = perMetre ? BarSpacingLabel(bundle, group.BarDiameter(), spacings[i])
                                      : BarGroupLabel(group.GetInt(BA_BARS), bundle, group.BarDiameter());
        if (i > 0)
            label += " + ";
        label += text;
    }
    return label;
}

} // namespace

void CBTArmStrekk::DrawInSection(CQvDrawing& drawing, double x, CBetTGQvRec* geometry, CZavudaTverr* section)
{
    if (!geometry)
        return;
    const int kind = geometry->GetInt(TG_KIND);
    const SectionAxes axes{IsDrawnTurned(kind)};
    const CKGenArmQvRec* data = section ? section->GetReinforcementData() : nullptr;
    const double side = data ? data->GetFloat(GA_SIDE_COVER) : 0.0;
    const CBMatQvRec* material = section ? section->GetMaterial() : nullptr;
    const double height = geometry->GetHeight();
    const bool perMetre = IsDrawnPerMetre(kind);

    std::vector<Layer> layers;
    ForEachGroup([&](CBTArmSQvRec& group) {
        const double level = group.LevelAboveBottom(geometry, -1);
        for (Layer& layer : layers) {
            if (std::fabs(level - layer.level) < layer.tolerance) {
                layer.groups.push_back(&group);
                return;
            }
        }
        layers.push_back({level, std::max(group.EquivalentBundleDiameter(), 1e-9), {&group}});
    });

    for (const Layer& layer : layers) {
        const double level = layer.level;
        double width = geometry->WidthAt(level);
        // The section's faces at the level: the layer's label starts right
        // of them; an arbitrary section's layer lies between them.
        double left = 0.0;
        double right = 0.0;
        geometry->FacesAt(level, left, right);
        double origin = x;
        if (kind == kArbitraryKind) {
            origin += left;
            width = right - left;
        }
        double lastX = origin;
        std::vector<double> spacings;
        if (perMetre) {
            for (CBTArmSQvRec* group : layer.groups) {
                const double d = group->BarDiameter();
                const double spacing = BarCentreSpacing(group, geometry, side);
                spacings.push_back(group->GetFloat(BA_SPACING));
                if (!(spacing > 0.0) || spacing >= 1e18)
                    continue;
                const int count = DrawnBars((width - 2.0 * d) / spacing + 1.0, width);
                for (int i = 0; i < count; ++i) {
                    lastX = origin + d + i * spacing;
                    DrawBarBundle(drawing, axes, lastX, level, d, group->GetIntField4());
                }
            }
        } else {
            const CBTArmSQvRec& first = *layer.groups.front();
            const double d = first.BarDiameter();
            const int bundle = first.GetIntField4();
            const int n = DrawnBars(CountBarsNearLevel(geometry, level, layer.tolerance, false), width);
            const double bundleWidth = bundle > 1 ? d : 0.0;
            double available = width - 2.0 * side - d - bundleWidth;
            double start = origin + (width - available) / 2.0;
            double gap = n > 1 ? available / (n - 1) : 0.0;
            if (n == 1)
                start = origin + width / 2.0;
            const double web = geometry->GetWidth();
            if (n > 1 && (kind == kTBeamKind || kind == kArbitraryKind) && width > web + 1.0) {
                // Bars beyond the web: the web (inside the stirrups) takes
                // as many as fit at the smallest centre distance, the rest
                // go out into the flange on both sides. An arbitrary
                // section's web stands in the middle of its faces half way
                // up, as its stirrups do; should its flange not reach far
                // enough on a side, the layer spreads its bars evenly
                // between its faces instead, so that none lies outside.
                const double webLeft = kind == kTBeamKind ? origin : x + WebLeftOfArbitrary(*geometry);
                const double inner = web - 2.0 * side - d - bundleWidth;
                const double distance = first.MinBarCentreDistance(material);
                int fit = distance > 0.0 ? static_cast<int>(inner / distance + 1.0) : n;
                fit = std::max(fit, 2);
                if (fit > 3 && fit % 2 != n % 2)
                    --fit;
                double webStart = webLeft + side + (d + bundleWidth) / 2.0;
                double webGap = 0.0;
                if (fit < n) {
                    webGap = inner / (fit - 1);
                    webStart -= ((n - fit) / 2) * webGap;
                } else {
                    webGap = inner / (n - 1);
                }
                const double reach = (d + bundleWidth) / 2.0;
                const bool inside = kind == kTBeamKind || (webStart - reach >= origin - 1e-6 &&
                                                           webStart + (n - 1) * webGap + reach <= origin + width + 1e-6);
                if (inside) {
                    start = webStart;
                    gap = webGap;
                }
            }
            int position = 0;
            for (CBTArmSQvRec* group : layer.groups) {
                const int bars = group->GetInt(BA_BARS);
                for (int i = 0; i < bars && position < n; ++i, ++position) {
                    lastX = start + position * gap;
                    DrawBarBundle(drawing, axes, lastX, level, group->BarDiameter(), group->GetIntField4());
                }
            }
        }
        const CString label = LayerLabel(layer, perMetre, spacings);
        const double end = LabelEnd(drawing, right, lastX + kLabelReach * height, label);
        DrawLabel(drawing, axes, lastX, level, end, level, label, CM_LABEL_LAST);
    }
}

void CBTArmStrekk::DrawFlangeBars(CQvDrawing& drawing, CBetTGQvRec* geometry)
{
    if (!geometry)
        return;
    const double height = geometry->GetHeight();
    const SectionAxes axes;
    const int count = GetCount();
    int index = 0;
    // The labels already written left of the section (where their text
    // starts, at their level): a group at about the same level goes
    // further out.
    std::vector<CQvPoint> written;
    ForEachGroup([&](CBTArmSQvRec& group) {
        ++index;
        const double level = group.LevelAboveBottom(geometry, -1);
        const double width = geometry->WidthAt(level);
        const int bars = group.GetInt(BA_BARS);
        const double d = group.BarDiameter();
        // The bars share the flange's width evenly, over the web too, so
        // that an odd number stands as evenly as an even one.
        const int drawn = DrawnBars(bars, width);
        for (int j = 0; j < drawn; ++j)
            DrawBarBundle(drawing, axes, (j + 0.5) * width / drawn, level, d, group.GetIntField4());
        if (drawn <= 0)
            return;
        const double firstX = 0.5 * width / drawn;
        const CString label = BarGroupLabel(bars, std::max(1, group.GetIntField4()), d);
        double face = 0.0;
        for (const CQvPoint& before : written) {
            if (std::fabs(before.y - level) < kLabelLevelTolerance * height)
                face = std::min(face, static_cast<double>(before.x));
        }
        const double end = LabelStart(drawing, face, face - kLabelReach * height, label);
        DrawLabel(drawing, axes, firstX, level, end, level, label,
                  index < count ? CM_LABEL_MORE_FOLLOW : CM_LABEL_LAST);
        written.emplace_back(static_cast<float>(end), static_cast<float>(level));
    });
}

void CBTArmStrekk::DrawOnCircle(CQvDrawing& drawing, double x, CBetTGQvRec* geometry)
{
    if (!geometry)
        return;
    const double h = geometry->GetHeight();
    const SectionAxes axes;
    ForEachGroup([&](CBTArmSQvRec& group) {
        const int bars = group.GetInt(BA_BARS);
        const int drawn = DrawnBars(bars, std::numbers::pi * h);
        if (drawn <= 0)
            return;
        const double d = group.BarDiameter();
        const int bundle = group.GetIntField4();
        const double allowance = bundle == 3 ? CM_BUNDLE3_RADIUS * d : bundle == 4 ? CM_BUNDLE4_RADIUS * d : 0.0;
        const double radius = h / 2.0 - group.GetFloat(BA_COVER) - d / 2.0 - allowance;
        const double step = 2.0 * std::numbers::pi / drawn;
        double lastX = x + h / 2.0;
        double lastY = h / 2.0;
        for (int i = 0; i < drawn; ++i) {
            lastX = x + h / 2.0 + radius * std::cos(i * step);
            lastY = h / 2.0 + radius * std::sin(i * step);
            DrawBarBundle(drawing, axes, lastX, lastY, d, bundle);
        }
        const CString label = BarGroupLabel(bars, std::max(1, bundle), d);
        DrawLabel(drawing, axes, lastX, lastY, LabelEnd(drawing, x + h, x + h + kLabelReach * h, label), lastY, label,
                  CM_LABEL_CIRCLE);
    });
}
