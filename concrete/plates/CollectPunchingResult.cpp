/*
 * Reduces a section's punching results to one summary and merges them into the overall record of
 * the direction. One pass finds the result that governs reinforcement, a second the largest
 * compression ratio, and the two may be different results. The summary is written for this section
 * alone, while the overall record carries values from earlier calls, so its compression ratio can
 * only grow here. The last step may change another section, the first of the list.
 */
#include "concrete/plates/CollectPunchingResult.h"

#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CTGPResult.h"

#include <cmath>

namespace {

// Required areas within this of each other compete by utilisation, and
// compression ratios up to this count as none.
constexpr double kTolerance = 0.01;

// Despite its name it gives the bottom bars when asked; a missing list counts as 0.
double TopArea(const CBPlateTverr& section, bool bottom)
{
    CBTArmStrekk* bars = section.GetBarListById(bottom ? CM_LIST_GIVEN_BOTTOM : CM_LIST_GIVEN_TOP);
    return bars ? bars->TotalArea() : 0.0;
}

} // namespace

GoverningPunching FindGoverningPunching(const CBPlateTverr& section)
{
    // Stays null when no result has an area above 0.01 or a utilisation above 0, even if the list
    // holds results.
    const CTGPResult* governing = nullptr;
    double largestArea = 0.0;
    double utilisation = 0.0;
    const CQvRecordList* results = section.GetResults();
    for (POSITION pos = results ? results->GetHeadPosition() : nullptr; pos;) {
        const auto* result = dynamic_cast<const CTGPResult*>(results->GetNextRecord(pos));
        if (!result)
            continue;
        const double area = result->GetFloat(PR_REQUIRED_AREA);
        const double util = result->GetFloat(PR_UTILISATION);
        // The area must be larger by more than the tolerance to win outright. After 100.000 mm2 at
        // 0.80, a result of 100.005 at 0.90 wins by utilisation, while 100.005 at 0.70 is passed
        // over.
        if (area > largestArea + kTolerance) {
            governing = result;
            largestArea = area;
            utilisation = util;
        } else if (std::fabs(area - largestArea) <= kTolerance && util > utilisation) {
            governing = result;
            // The winner by utilisation may have the slightly smaller area, so the larger one is
            // kept: 99.995 after 100.000 leaves 100.000.
            largestArea = std::max(largestArea, area);
            utilisation = util;
        }
    }
    return {governing, largestArea, utilisation};
}

void CollectPunchingResult(CQvRecord& summary, CBPlateTverr& section, CQvRecord& overall)
{
    // 1. The governing result and the largest compression ratio.
    const auto [governing, largestArea, utilisation] = FindGoverningPunching(section);
    const CTGPResult* compression = nullptr;
    double largestRatio = 0.0;
    const CTGPResult* last = nullptr;
    const CQvRecordList* results = section.GetResults();
    for (POSITION pos = results ? results->GetHeadPosition() : nullptr; pos;) {
        const auto* result = dynamic_cast<const CTGPResult*>(results->GetNextRecord(pos));
        if (!result)
            continue;
        last = result;
        const double ratio = result->GetFloat(PR_COMPRESSION_RATIO);
        // On a tie the first result stays, and a ratio of 0 or less is not taken.
        if (ratio > largestRatio) {
            largestRatio = ratio;
            compression = result;
        }
    }

    // 2. The section's summary.
    const CBTArmSkjaer* chosen = section.GetGivenPunching();
    const CBTArmSkjaerRec* firstGroup = chosen ? chosen->GetFirstGroup() : nullptr;
    const CBPlate* plate = section.GetPlate();
    CBStatikkPlate* model = plate ? plate->GetModel() : nullptr;
    // A section without a plate or model counts as having its bars at the top.
    const bool bottom = model && model->GetDirection() != 0;
    summary.PutFloat(section.GetPosition(), PS_POSITION);
    summary.PutInt(firstGroup ? firstGroup->GetInt(SK_COUNT) : 0, PS_COUNT);
    summary.PutFloat(static_cast<float>(largestArea), PS_REQUIRED_AREA);
    summary.PutFloat(static_cast<float>(utilisation), PS_UTILISATION);
    // With no governing result these four fields keep their former values, while the area and
    // utilisation above are written as 0.
    if (governing) {
        summary.PutFloat(governing->GetFloat(PR_FORCE_PER_LENGTH), PS_FORCE_PER_LENGTH);
        summary.PutFloat(governing->GetFloat(PR_SIDE_LENGTH), PS_SIDE_LENGTH);
        summary.PutFloat(governing->GetFloat(PR_REQUIRED_PER_METRE), PS_REQUIRED_PER_METRE);
        summary.PutString(governing->GetString(PR_NAME), PS_NAME);
    }
    summary.PutFloat(static_cast<float>(TopArea(section, bottom)), PS_BAR_AREA);

    // 3. The overall record of the direction.
    if (compression && largestRatio > kTolerance) {
        // A ratio that does not beat the overall one changes nothing, and the capacities below are
        // skipped too: 0.45 against a stored 0.60 leaves the record as it was.
        if (largestRatio > overall.GetFloat(PS_COMPRESSION_RATIO)) {
            overall.PutFloat(static_cast<float>(largestRatio), PS_COMPRESSION_RATIO);
            overall.PutFloat(last->GetFloat(PR_COMPRESSION_CAPACITY), PS_COMPRESSION_CAPACITY);
            overall.PutFloat(compression->GetFloat(PR_FORCE_PER_LENGTH), PS_FORCE_PER_LENGTH);
            overall.PutString(compression->GetString(PR_NAME), PS_NAME);
        }
    } else if (governing) {
        // Copies five consecutive fields, so the ids from PR_CAPACITY and from PS_CAPACITY must
        // run in the same order.
        for (int i = 0; i < 5; ++i)
            overall.PutFloat(governing->GetFloat(PR_CAPACITY + i), PS_CAPACITY + i);
    }

    // 4. The chosen punching reinforcement.
    for (POSITION pos = chosen ? chosen->GetHeadPosition() : nullptr; pos;) {
        const auto* group = dynamic_cast<const CBTArmSkjaerRec*>(chosen->GetNextRecord(pos));
        // The first group with a nonzero count decides, which need not be the first group whose
        // count went into the summary.
        if (group && group->GetInt(SK_COUNT) != 0) {
            overall.PutFloat(group->GetFloat(SK_DIAMETER), PS_DIAMETER);
            overall.PutFloat(group->GetFloat(SK_ANGLE), PS_ANGLE);
            break;
        }
    }

    // 5. The first section of the list keeps the larger top bars.
    if (bottom)
        return;
    const CQvRecordList* owner = section.GetOwnerList();
    auto* first = owner ? dynamic_cast<CBPlateTverr*>(owner->GetAt(0)) : nullptr;
    // Equal areas are not copied. Since a missing list counts as 0, a section that passes this
    // test has a list to copy from.
    if (!first || first == &section || !(TopArea(*first, false) < TopArea(section, false)))
        return;
    if (CBTArmStrekk* target = first->GetBarListById(CM_LIST_GIVEN_TOP))
        target->CopyFromList(section.GetBarListById(CM_LIST_GIVEN_TOP));
}
