// The gathering of a plate section's punching results (its list 314) into
// the programs' punching summaries (type 325).
#pragma once

class CBPlateTverr;
class CQvRecord;
class CTGPResult;

// The governing result of the section is the one with the largest
// required punching reinforcement Asw (results within 0.01 mm2 of it
// compete by utilisation). The summary takes the section's position, the
// count of its first chosen punching group, the largest Asw and the
// governing result's values and name, and the bar area of the section's
// bar list of the plate's direction. The overall record of the direction
// takes the largest compression ratio above 0.01 (above its own), or,
// where the section has none, the capacities of the governing result, and
// the diameter and angle of a chosen punching group with bars. Last, for
// top bars, the first section of the section's list takes a copy of the
// section's top bars when they are the larger.
void CollectPunchingResult(CQvRecord& summary, CBPlateTverr& section, CQvRecord& overall);

// The governing result of the section, as above (null without results),
// with the largest Asw of the section and the governing utilisation.
struct GoverningPunching {
    const CTGPResult* result = nullptr;
    double largestArea = 0.0;
    double utilisation = 0.0;
};
GoverningPunching FindGoverningPunching(const CBPlateTverr& section);
