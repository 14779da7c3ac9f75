/*
 * Writes the results of the wall rule into the minimum records and derives from such fields the
 * steel area that a face must have. The store functions only copy, pairing each required or basic
 * area with its spacing; the area function works on plain numbers and touches no record.
 */
#include "programs/qvsect/model/WallMinimumFields.h"

#include "framework/model/CQvRecord.h"
#include "programs/qvsect/model/CMinArmVeggDobbRec.h"
#include "programs/qvsect/model/CMinArmVeggEnkRec.h"
#include "programs/qvsect/model/CMinStrekkVegg.h"

#include <algorithm>
#include <numbers>

namespace {

// What the minimum area leaves for the rounding of the spacing, mm2.
constexpr double kRoundingAllowance = 0.3;
// A centre distance below this gives no area.
constexpr float kShortestSpacing = 1.0f;

} // namespace

void StoreDoubleWallFaces(CQvRecord& record, const CMinStrekkVegg& left, const CMinStrekkVegg& right)
{
    record.PutFloat(left.requiredArea, WD_LEFT_AREA);
    record.PutFloat(left.requiredSpacing, WD_LEFT_SPACING);
    record.PutFloat(right.requiredArea, WD_RIGHT_AREA);
    record.PutFloat(right.requiredSpacing, WD_RIGHT_SPACING);
    record.PutFloat(left.basicArea, WD_LEFT_BASIC);
    record.PutFloat(left.basicSpacing, WD_LEFT_BASIC_SPACING);
    record.PutFloat(right.basicArea, WD_RIGHT_BASIC);
    record.PutFloat(right.basicSpacing, WD_RIGHT_BASIC_SPACING);
}

void StoreSingleWallLayer(CQvRecord& record, const CMinStrekkVegg& layer)
{
    record.PutFloat(layer.requiredArea, WE_AREA);
    record.PutFloat(layer.requiredSpacing, WE_SPACING);
    record.PutFloat(layer.basicArea, WE_BASIC);
    record.PutFloat(layer.basicSpacing, WE_BASIC_SPACING);
}

// Takes the area of one bar times the bars in 1000 mm of wall. With area 300, spacing 200 and
// diameter 10, a bar has 78.5 mm2, five of them 392.7, and the result is 392.4. If area and
// spacing are both 0, the result is -0.3, not 0.
double WallFaceMinimumArea(float area, float spacing, float diameter)
{
    double bars = 0.0;
    // Also keeps a spacing of zero out of the division.
    if (spacing >= kShortestSpacing)
        bars = static_cast<double>(diameter) * diameter * std::numbers::pi / 4.0 * 1000.0 / spacing;
    return std::max(static_cast<double>(area), bars) - kRoundingAllowance;
}
