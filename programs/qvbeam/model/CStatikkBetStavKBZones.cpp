// What the reinforcement generator asks of a span: where along it the
// requirements of stirrups, bottom, top and flange reinforcement are low or
// high, and whether the bars may run on over a support.
#include "programs/qvbeam/model/CStatikkBetStavKB.h"

#include "concrete/members/CBTArmeringRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordsOf.h"

#include <algorithm>
#include <cmath>

namespace {

// Requirements that differ by no more than this count as equal, so small numerical differences do
// not open or close a zone.
constexpr float kAreaTolerance = 0.001f;
// Used for the offsets of neighbouring spans as well as for their widths and heights.
constexpr float kSameLevel = 1.0f;

bool IsSet(float position)
{
    // The exact comparison works because the marker is only ever assigned, never calculated.
    return position != SB_POSITION_UNSET;
}

} // namespace

// One number shared by all spans: 0 means that no hold is alive, any other value names the current
// one.
unsigned& CStatikkBetStavKB::CurrentHold()
{
    static unsigned hold = 0;
    return hold;
}

CStatikkBetStavKB::RequirementsHeld::RequirementsHeld() : m_previous(CurrentHold())
{
    // A hold of its own: what an earlier one read may be out of date now.
    static unsigned holds = 0;
    // Zero is skipped when the counter wraps round, since it would read as no hold.
    CurrentHold() = ++holds == 0 ? ++holds : holds;
}

CStatikkBetStavKB::RequirementsHeld::~RequirementsHeld()
{
    // Restoring the outer number ends a nested hold. A span that read under the inner one then
    // sees a different number and reads afresh for the outer.
    CurrentHold() = m_previous;
}

// Returns a copy, but its list pointers refer to the sections' own lists, which must live as long
// as they are used. Under a hold, changes made to the requirements after the first reading are not
// seen.
std::vector<CStatikkBetStavKB::Requirement> CStatikkBetStavKB::Requirements(int listType) const
{
    const unsigned hold = CurrentHold();
    if (hold == 0)
        return ReadRequirements(listType);
    // A new hold number throws away everything read under the earlier one, including lists that
    // were added on demand.
    if (m_hold != hold) {
        ReadHeldRequirements();
        m_hold = hold;
    }
    for (const auto& [type, requirements] : m_requirements) {
        if (type == listType)
            return requirements;
    }
    // A list outside the standard set, such as the flange list, is read at the first request and
    // kept for the rest of the hold.
    m_requirements.emplace_back(listType, ReadRequirements(listType));
    return m_requirements.back().second;
}

namespace {

// The lists the generation of the bars asks every span for.
constexpr int kHeldLists[] = {CM_LIST_REQUIRED_BOTTOM, CM_LIST_REQUIRED_TOP, CM_LIST_REQUIRED_STIRRUPS};

} // namespace

void CStatikkBetStavKB::ReadHeldRequirements() const
{
    // One walk over the sections for all of them: a long beam's sections
    // are no longer in the processor's caches when the generation comes
    // back to the span for the next list.
    m_requirements.clear();
    // An entry for each type must stand ready before the walk, because the reading loop below
    // fills exactly the entries it finds here.
    for (const int type : kHeldLists)
        m_requirements.emplace_back(type, std::vector<Requirement>());
    const std::vector<CQvTverrElem*> sections = Sections();
    std::vector<CQvRecordList*> lists;
    for (CQvTverrElem* section : sections) {
        for (const int type : kHeldLists) {
            CQvRecordList** slot = section->GetChildList(type);
            lists.push_back(slot ? *slot : nullptr);
        }
    }
    PrefetchRecords(lists);
    for (CQvTverrElem* section : sections) {
        for (auto& [type, requirements] : m_requirements)
            requirements.push_back(ReadRequirement(*section, type));
    }
}

CStatikkBetStavKB::Requirement CStatikkBetStavKB::ReadRequirement(CQvTverrElem& section, int listType)
{
    Requirement r;
    r.position = section.GetPosition();
    r.list = section.GetList(listType);
    // A missing list, or one of another class, leaves the area at 0. Callers must therefore test
    // the list pointer to tell a missing list from a requirement of zero.
    if (auto* bars = dynamic_cast<CBTArmeringRec*>(r.list))
        r.area = static_cast<float>(bars->TotalArea());
    return r;
}

std::vector<CStatikkBetStavKB::Requirement> CStatikkBetStavKB::ReadRequirements(int listType) const
{
    std::vector<Requirement> requirements;
    for (CQvTverrElem* section : Sections())
        requirements.push_back(ReadRequirement(*section, listType));
    return requirements;
}

// Walks the sections once and keeps the first stretch at the lowest level. Areas 5, 3, 2, 2, 4 at
// 0, 1000, 2000, 3000, 4000 give a minimum of 2, a zone from 2000 to 3000, 5 before it and 4 after
// it. A return to the same minimum later does not reopen the zone.
int CStatikkBetStavKB::FindStirrupZones(float& min, CQvRecord*& group, float& zoneStart, float& zoneEnd,
                                        float& maxBefore, float& maxAfter)
{
    min = 1e19f;
    group = nullptr;
    zoneStart = zoneEnd = SB_POSITION_UNSET;
    maxBefore = maxAfter = 0.0f;
    float previous = 0.0f;
    const std::vector<Requirement> requirements = Requirements(CM_LIST_REQUIRED_STIRRUPS);
    for (const Requirement& r : requirements) {
        // The outputs then hold what was found up to this section, so they are of use only when
        // the answer is 1.
        if (!r.list)
            return 0;
        if (r.area < min - kAreaTolerance) {
            min = r.area;
            zoneStart = r.position;
            zoneEnd = SB_POSITION_UNSET;
            // What came after the old zone lies before the new one. With 5, 3, 6, 1 the 6 moves
            // from after to before when the 1 is reached.
            maxBefore = std::max(maxBefore, maxAfter);
            maxAfter = 0.0f;
            group = r.list->GetAt(0);
        }
        if (IsSet(zoneStart) && !IsSet(zoneEnd) && r.area > min + kAreaTolerance)
            zoneEnd = previous;
        if (!IsSet(zoneEnd))
            maxBefore = std::max(maxBefore, r.area);
        else
            maxAfter = std::max(maxAfter, r.area);
        previous = r.position;
    }
    // A zone that never closes runs to the last section. Without sections the positions stay unset
    // and the minimum stays 1e19, though the answer is still 1.
    if (!IsSet(zoneEnd) && !requirements.empty())
        zoneEnd = requirements.back().position;
    return 1;
}

int CStatikkBetStavKB::GetBottomRequirementRange(float& min, float& max, CQvRecordList*& maxList)
{
    min = 1e19f;
    max = 0.0f;
    maxList = nullptr;
    // Sections without a list are passed over; if none has one, min stays 1e19. The list of the
    // maximum stays null when no area is above zero, and on equal areas the first section's list
    // is kept.
    for (const Requirement& r : Requirements(CM_LIST_REQUIRED_BOTTOM)) {
        if (!r.list)
            continue;
        min = std::min(min, r.area);
        if (r.area > max) {
            max = r.area;
            maxList = r.list;
        }
    }
    return 1;
}

// The zone reaches out to the nearest section on either side that does not exceed the area. For an
// area of 200, requirements of 100, 300, 300, 100 at 0, 1000, 2000, 3000 give 0 to 3000. A section
// without a list counts as zero.
int CStatikkBetStavKB::FindBottomRequirementZone(float area, float& start, float& end)
{
    const float t = area + kAreaTolerance;
    start = end = SB_POSITION_UNSET;
    const std::vector<Requirement> requirements = Requirements(CM_LIST_REQUIRED_BOTTOM);
    for (size_t i = 0; i < requirements.size(); ++i) {
        const Requirement& r = requirements[i];
        if (r.area > t) {
            // The requirement rises again after the zone has closed, so there is no single zone to
            // report.
            if (IsSet(end))
                return 0;
            if (!IsSet(start))
                start = i == 0 ? r.position : requirements[i - 1].position;
        } else if (r.area < t && IsSet(start) && !IsSet(end)) {
            end = r.position;
        }
    }
    if (!IsSet(start))
        return 0;
    if (!IsSet(end))
        end = requirements.back().position;
    return 1;
}

// Follows the low zone as it moves to ever smaller minimums. Areas 900, 400, 100, 100, 500, 700
// give a minimum of 100, 900 at the left and 700 at the right, each with the list of its section.
int CStatikkBetStavKB::FindTopRequirementZones(float& min, float& maxLeft, CQvRecordList*& leftList,
                                               float& maxRight, CQvRecordList*& rightList, bool flange)
{
    min = 1e19f;
    maxLeft = maxRight = 0.0f;
    leftList = rightList = nullptr;
    float lowEnd = SB_POSITION_UNSET;
    float previous = 0.0f;
    const std::vector<Requirement> requirements =
        Requirements(flange ? CM_LIST_REQUIRED_FLANGE : CM_LIST_REQUIRED_TOP);
    for (const Requirement& r : requirements) {
        if (!r.list) {
            // A missing top list is passed over, but a missing flange list ends the search with
            // all outputs cleared.
            if (!flange)
                continue;
            min = maxLeft = maxRight = 0.0f;
            leftList = rightList = nullptr;
            return 0;
        }
        if (r.area < min - kAreaTolerance) {
            min = r.area;
            lowEnd = SB_POSITION_UNSET;
            // The former right side now lies left of the new low zone: in 500, 100, 800, 50 the
            // 800 becomes the left maximum. The old right value may stay for now, as the next rise
            // or the end of the walk sets it anew.
            if (maxRight > maxLeft) {
                maxLeft = maxRight;
                leftList = rightList;
            }
        }
        if (!IsSet(lowEnd)) {
            if (r.area > min + kAreaTolerance) {
                lowEnd = previous;
                maxRight = r.area;
                rightList = r.list;
            } else if (r.area > maxLeft || maxLeft < 1.0f) {
                // While the left value is below 1 each section replaces it, even with a smaller
                // area, so leftList is set also when all requirements are zero.
                maxLeft = r.area;
                leftList = r.list;
            }
        } else if (r.area > maxRight) {
            maxRight = r.area;
            rightList = r.list;
        }
        previous = r.position;
    }
    // The requirement never rose again, so the right end belongs to the low zone. If no section
    // has a top list, min and maxRight both come out as 1e19.
    if (!IsSet(lowEnd)) {
        maxRight = min;
        rightList = requirements.empty() ? nullptr : requirements.back().list;
    }
    return 1;
}

int CStatikkBetStavKB::FindTopLowZone(float area, float& start, float& end, bool flange)
{
    const float t = area + kAreaTolerance;
    start = end = SB_POSITION_UNSET;
    const std::vector<Requirement> requirements =
        Requirements(flange ? CM_LIST_REQUIRED_FLANGE : CM_LIST_REQUIRED_TOP);
    float value = 0.0f;
    for (size_t i = 0; i < requirements.size(); ++i) {
        const Requirement& r = requirements[i];
        // A section without a list takes over the value of the one before it; ahead of the first
        // list the value is 0 and counts as low.
        if (r.list)
            value = r.area;
        if (value < t) {
            if (!IsSet(start))
                start = r.position;
            else if (IsSet(end))
                return 0;
        } else if (value > t && IsSet(start) && !IsSet(end)) {
            // The zone ends at the last low section, not at the one beyond as for the bottom. For
            // an area of 200, requirements of 500, 100, 100, 500 at 0, 1000, 2000, 3000 give 1000
            // to 2000. The index is valid because start was set at an earlier section.
            end = requirements[i - 1].position;
        }
    }
    if (!IsSet(start))
        return 0;
    if (!IsSet(end))
        end = requirements.back().position;
    return 1;
}

int CStatikkBetStavKB::CheckContinuityAtSupport(bool towardsLeft, bool compareSize, bool strict, float& halfWidth,
                                                int& continuous)
{
    halfWidth = 0.0f;
    continuous = 0;
    const auto* run = dynamic_cast<CStatBjelkQvRec*>(CTekKjoringRec::Of(this));
    CStavQvElem* bar = GetBar();
    // The neighbour by its place in the span list (no list of all spans is
    // made: the reinforcement generator asks this at every support).
    const CQvRecordList* spans = run ? run->GetSpans() : nullptr;
    const int at = spans && bar ? spans->IndexOf(bar) : -1;
    const int next = towardsLeft ? at - 1 : at + 1;
    CStavQvElem* neighbour = nullptr;
    // The test of at is needed as well: for a span not in the list, at + 1 would be 0 and make the
    // first span its neighbour.
    if (at >= 0 && next >= 0 && next < spans->GetCount())
        neighbour = dynamic_cast<CStavQvElem*>(spans->GetAt(next));
    if (!neighbour)
        return 1;
    // halfWidth is filled only when the bars stop at the support; when they run on it stays 0.
    const auto answer = [&](int isContinuous, int result) {
        continuous = isContinuous;
        if (!isContinuous)
            halfWidth = SupportWidthAt(towardsLeft ? 0 : 1) / 2.0f;
        return result;
    };
    auto* s = dynamic_cast<CBetTGQvRec*>(bar->FindSectionAt(0.0f, false));
    auto* n = dynamic_cast<CBetTGQvRec*>(neighbour->FindSectionAt(0.0f, false));
    const auto* other = dynamic_cast<CStatikkStavKB*>(neighbour->GetStaticsBar());
    const float ys = GetFloat(SK_OFFSET);
    const float yn = other ? other->GetFloat(SK_OFFSET) : 0.0f;
    // The same section at the same level settles the matter before the kinds are looked at, so it
    // holds for kind 7 too.
    if (s && s == n && std::fabs(yn - ys) < kSameLevel)
        return answer(1, 0);
    const int ks = bar->GetInt(SB_KIND);
    const int kn = neighbour->GetInt(SB_KIND);
    if (!s || !n || ks == 7 || kn == 7)
        return answer(0, 1);
    const float hS = static_cast<float>(s->GetHeight()), hN = static_cast<float>(n->GetHeight());
    const float bS = static_cast<float>(s->GetWidth()), bN = static_cast<float>(n->GetWidth());
    const bool sameWidth = std::fabs(bS - bN) < kSameLevel;
    if (compareSize) {
        // The bars stop where this span's offset plus height, or its width, exceeds the
        // neighbour's. At equal offsets and widths, heights 500 against 400 stop them, while 400
        // against 500 lets them run on with a change of section.
        if (ys + hS > yn + hN || bS > bN)
            return answer(0, 1);
        return answer(1, std::fabs((ys + hS) - (yn + hN)) < kSameLevel && sameWidth ? 0 : 1);
    }
    if (yn > ys)
        return answer(0, 1);
    const bool sameLevel = std::fabs(ys - yn) < kSameLevel;
    // Between two spans of kind 6 a difference in width is no change of section; otherwise both
    // level and width must agree.
    if (ks != 5 && kn != 5)
        return answer(1, sameLevel && ((ks == 6 && kn == 6) || sameWidth) ? 0 : 1);
    // Only pairs with a span of kind 5 come this far; here strict alone is enough to stop the
    // bars.
    if (strict || bS > bN)
        return answer(0, 1);
    return answer(1, sameLevel && sameWidth ? 0 : 1);
}
