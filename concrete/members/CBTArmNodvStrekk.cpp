#include "concrete/members/CBTArmNodvStrekk.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/members/ReinforcementBars.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CBTArmNodvStrekk, CBTArmStrekk, 510 | VERSIONABLE_SCHEMA)

namespace {

// Diameters and covers below this count as not given, mm.
constexpr double kSmall = 0.001;
// A part of a bar that still asks for a whole bar.
constexpr double kBarRounding = 0.99;

// Where new layers end: half the height, of a section no larger than the
// largest; at once for a height that is no finite number.
double LayerLimit(CBetTGQvRec* geometry)
{
    const double half = geometry ? geometry->GetHeight() / 2.0 : 0.0;
    return std::isfinite(half) ? std::min(half, LongestSectionSize / 2.0) : 0.0;
}

// The new layers that fit into half a height: each lies at least the layer
// spacing deeper than the one before.
int LayersWithin(double half)
{
    return half > 0.0 ? static_cast<int>(half / BarLayerSpacing + 1.0) : 0;
}

} // namespace

double CBTArmNodvStrekk::PlaceOnGroup(CBTArmSQvRec& group, double area, CBetTGQvRec* geometry,
                                      CBMatQvRec* material, bool barsMode)
{
    if (!barsMode)
        return group.AddAreaPerMetre(area, geometry, true, material);
    const double bar = BarArea(group.BarDiameter());
    if (!(bar > kSmall))
        return area; // a group without a diameter takes nothing
    const int wanted = std::max(1, WholeCount(area / bar + kBarRounding));
    return group.AddBars(wanted, geometry, true, material) * bar;
}

int CBTArmNodvStrekk::PlaceArea(double area, CBetTGQvRec* geometry, CBMatQvRec* material, bool barsMode)
{
    if (!(area > 0.0))
        return 0;
    double diameter = 0.0;
    double cover = 0.0;
    double remaining = area;
    for (POSITION pos = GetHeadPosition(); pos;) {
        auto* group = dynamic_cast<CBTArmSQvRec*>(GetNextRecord(pos));
        if (!group)
            continue;
        diameter = group->BarDiameter();
        cover = group->GetFloat(BA_COVER);
        remaining = PlaceOnGroup(*group, remaining, geometry, material, barsMode);
        if (!(remaining > 0.0))
            return 0;
    }
    const double half = LayerLimit(geometry);
    const int layers = LayersWithin(half);
    for (int layer = 0; layer < layers; ++layer) {
        const double layerCover = cover + diameter + BarLayerSpacing;
        if (layerCover > half)
            return IDS_CM_BARS_DO_NOT_FIT;
        const POSITION at = AddTail(nullptr);
        auto* group = at ? dynamic_cast<CBTArmSQvRec*>(GetRecordAt(at)) : nullptr;
        if (!group)
            return IDS_CM_BARS_DO_NOT_FIT;
        // A new layer keeps its own diameter (and cover) when the last
        // group had none.
        if (diameter >= kSmall)
            group->PutFloat(static_cast<float>(diameter), BA_DIAMETER);
        if (diameter >= kSmall || !(group->GetFloat(BA_COVER) > kSmall))
            group->PutFloat(static_cast<float>(layerCover), BA_COVER);
        diameter = group->BarDiameter();
        // Every new layer lies deeper than the last, so that the layers
        // reach half the height in the end.
        cover = std::max<double>(group->GetFloat(BA_COVER), layerCover);
        remaining = PlaceOnGroup(*group, remaining, geometry, material, barsMode);
        if (!(remaining > 0.0))
            return 0;
    }
    return IDS_CM_BARS_DO_NOT_FIT;
}
