// The punching run of a plate: for every load area the control perimeters
// at 1, 2 and 3 d around it in every variant of free plate edges, cut by
// the openings, each side checked by the plate section at its place; the
// load area's own perimeter for the compression at the column; and the
// diagonal perimeters across a plate corner. The governing perimeter of
// each kind is the one with the most punching reinforcement per metre at
// 1 d (the larger utilisation within 1 mm2/m).
#include "concrete/plates/CBPlate.h"

#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/plates/CBGjenLinjeList.h"
#include "concrete/plates/CBGjenLinjeRec.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBPlateUtsparing.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/CBTArmNodvSkjaer.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPResult.h"
#include "concrete/plates/PlateListTypes.h"
#include "concrete/plates/PlateStrings.h"
#include "platform/base/StringTable.h"
#include "statics/model/StaticsListTypes.h"

#include <cmath>
#include <vector>

namespace {

// The tolerance of the lookups of side sections, mm.
constexpr double kSectionTolerance = 1.0;
// The reach of the free edges and the openings, and of the plate corners,
// in d.
constexpr double kEdgeReach = 5.0;
constexpr double kCornerReach = 10.0;
// A diagonal perimeter shorter than this does not exist, mm.
constexpr double kLeastDiagonal = 1.0;
// Asw per metre within this below the governing value still competes by
// utilisation, mm2/m.
constexpr double kGoverningTolerance = 1.0;

// The openings of the plate, each adjusted to the load area while the
// perimeters of one distance are checked, and restored after.
class AdjustedOpenings {
public:
    // AdjustForLoadArea comes before ComputeShadow for each opening. The loop goes on after an
    // opening without shadow, so the destructor restores exactly the openings that were adjusted.
    // A null list leaves the object empty.
    AdjustedOpenings(CQvRecordList* list, double limit, double xL, double zL)
    {
        for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
            if (auto* opening = dynamic_cast<CBPlateUtsparing*>(list->GetNextRecord(pos))) {
                opening->AdjustForLoadArea(limit, xL, zL);
                if (!opening->ComputeShadow(xL, zL))
                    m_shadowless = true;
                m_openings.push_back(opening);
            }
        }
    }
    ~AdjustedOpenings()
    {
        for (CBPlateUtsparing* opening : m_openings)
            opening->Restore();
    }
    // A copy would hold the same openings and restore them a second time.
    AdjustedOpenings(const AdjustedOpenings&) = delete;
    AdjustedOpenings& operator=(const AdjustedOpenings&) = delete;

    const std::vector<CBPlateUtsparing*>& Openings() const { return m_openings; }
    // An opening has no shadow: the load centre lies inside it.
    bool HasShadowless() const { return m_shadowless; }

private:
    std::vector<CBPlateUtsparing*> m_openings;
    bool m_shadowless = false;
};

} // namespace

// Returns 1 when the load areas have been checked, also when there are none, and 0 after showing a
// message. The model is tested here once; the methods called below use GetModel() without a test
// of their own.
int CBPlate::CalculatePunching()
{
    // 1. Every section with its chosen reinforcement and no results; no
    // governing values, no recorded angles.
    SelectReinforcementSet(4);
    // CompressionCheck reads an angle of 0 as no punching reinforcement on that side.
    for (double& angle : m_sideAngles)
        angle = 0.0;
    CBStatikkPlate* model = GetModel();
    CQvRecordList* areas = model ? model->GetLoadAreas() : nullptr;
    if (!model) {
        ShowMessage(IDS_CP_NO_CENTRE_SECTIONS, true);
        return 0;
    }
    std::vector<CQvLastflateRec*> loadAreas;
    for (POSITION pos = areas ? areas->GetHeadPosition() : nullptr; pos;) {
        if (auto* area = dynamic_cast<CQvLastflateRec*>(areas->GetNextRecord(pos)))
            loadAreas.push_back(area);
    }
    int status = 0;
    // The first message id ends the run, and the load areas after it stay unchecked.
    for (CQvLastflateRec* area : loadAreas) {
        status = CheckLoadArea(*area);
        if (status)
            break;
    }
    // Both are cleared on success and on failure, because CheckLoadArea returns early with them
    // still set and the load area pointer must not outlive the run.
    m_loadArea = nullptr;
    m_depth = 0.0;
    if (status) {
        ShowMessage(status, true);
        return 0;
    }
    return 1;
}

// Returns 0 or a message id. The order matters: the depth must be known before the perimeters can
// be placed, and the own perimeter needs the angles that the perimeters at 1, 2 and 3 d leave in
// m_sideAngles.
int CBPlate::CheckLoadArea(CQvLastflateRec& area)
{
    // 2. The sections at the centre take their minimum.
    m_loadArea = &area;
    m_depth = 0.0;
    double xL = 0.0, zL = 0.0;
    area.GetPosition(xL, zL);
    CBPlateTverr* xSection = FindInSectionList(xL, kSectionTolerance);
    CBPlateTverr* zSection = FindInOwnerSectionList(zL, kSectionTolerance);
    if (!xSection || !zSection)
        return IDS_CP_NO_CENTRE_SECTIONS;
    const double d = GetEffectiveDepth();
    // Written as a negation so that a depth that is not a number is turned away along with zero
    // and negative ones.
    if (!(d > 0.0))
        return IDS_CP_NO_PUNCHING; // no depth: no perimeters, no capacity
    m_depth = d; // the sections at the centre keep their bars up to the diagonals
    xSection->ComputeMinReinforcement(CM_TENSION_AT_TOP);
    zSection->ComputeMinReinforcement(CM_TENSION_AT_TOP);
    if (CBGjenLinjeList* governing = GetPerimeters(CP_LIST_PERIMETER_GOVERNING))
        governing->RemoveAll();

    // 3 and 4. The perimeters at 1, 2 and 3 d, then the own perimeter.
    for (int i = 0; i < 3; ++i) {
        // With d = 180 mm the perimeters lie at 180, 360 and 540 mm.
        if (const int status = CheckControlLines(i, (i + 1) * d, true))
            return status;
    }
    CheckControlLines(0, 0.0, false); // its answer is not checked
    GetModel()->BeginDiagonalChecks();
    // The program may have given the sections at the centre other bars.
    m_depth = 0.0;
    m_depth = GetEffectiveDepth();

    // 5. The diagonal perimeters.
    if (CBGjenLinjeList* governing = GetPerimeters(CP_LIST_DIAGONAL_GOVERNING))
        governing->RemoveAll();
    // The diagonals compete among themselves, in their own slot of m_governing, so only that slot
    // is emptied here.
    ClearGoverning(true);
    for (int i = 0; i < 3; ++i) {
        if (const int status = CheckDiagonal(i, (i + 1) * d))
            return status;
    }
    GetModel()->EndDiagonalChecks();
    return 0;
}

// Builds each variant of free edges in the work list, cuts it by the openings and hands it to
// CheckPerimeter. A variant that fails does not stop the others: the first message other than
// IDS_CP_NO_PUNCHING is kept and returned at the end. The own perimeter comes with i = 0, t = 0
// and perimeterFlag false.
int CBPlate::CheckControlLines(int i, double t, bool perimeterFlag)
{
    const CQvLastflateRec* area = GetLoadArea();
    double xL = 0.0, zL = 0.0;
    if (area)
        area->GetPosition(xL, zL);
    const double d = GetEffectiveDepth();
    const AdjustedOpenings adjusted(m_openings, kEdgeReach * d, xL, zL);
    // Returning here is enough to put the openings back, since the destructor of the local object
    // restores them on every way out.
    if (adjusted.HasShadowless())
        return IDS_CP_LOAD_AREA_ON_OPENING;

    bool checked = false;
    int kept = 0;
    for (int left = 0; left < 2; ++left) {
        for (int right = 0; right < 2; ++right) {
            for (int top = 0; top < 2; ++top) {
                for (int bottom = 0; bottom < 2; ++bottom) {
                    // At most two edges are free at once, which leaves 11 of the 16 combinations:
                    // one with none, four with one and six with two.
                    if (left + right + top + bottom > 2)
                        continue;
                    CBGjenLinjeList* working = GetPerimeters(CP_LIST_PERIMETER_WORK);
                    if (!working)
                        return IDS_CP_NO_PUNCHING;
                    if (working->Build(t, kEdgeReach * d, false, left, right, top, bottom) > 0.0) {
                        for (CBPlateUtsparing* opening : adjusted.Openings())
                            working->CutByOpenings(*opening);
                    }
                    // Measured after the cuts, so a perimeter that the openings have taken almost
                    // wholly away is skipped and does not count as checked.
                    if (!(working->TotalLength() > GL_EDGE_CLEARANCE))
                        continue;
                    const int status = CheckPerimeter(i, perimeterFlag, left + right + top + bottom > 0);
                    if (status == 0)
                        checked = true;
                    else if (status != static_cast<int>(IDS_CP_NO_PUNCHING) && kept == 0)
                        kept = status;
                }
            }
        }
    }
    // Only i = 0, at 1 d or at the own perimeter, must give at least one checked variant. At 2 and
    // 3 d it is no error when no perimeter exists.
    if (!checked && kept == 0 && i == 0)
        return IDS_CP_NO_PUNCHING;
    return kept;
}

// Right and left sides are served by the plate's own sections, the other sides by those of the
// model. A section within 1 mm of the position is used again with the bars it has gathered;
// otherwise one is made. Null means that neither was possible.
CBPlateTverr* CBPlate::SideSection(int side, double position)
{
    const bool xDirection = side == GL_RIGHT || side == GL_LEFT;
    CBStatikkPlate* model = GetModel();
    CQvRecordList* list = xDirection ? GetStations() : model->GetSections();
    CBPlateTverr* section = xDirection ? FindInSectionList(position, kSectionTolerance)
                                       : FindInOwnerSectionList(position, kSectionTolerance);
    if (section || !list)
        return section;
    const POSITION at = list->AddTail(nullptr);
    section = at ? dynamic_cast<CBPlateTverr*>(list->GetRecordAt(at)) : nullptr;
    if (!section)
        return nullptr;
    // The section must be set up before the last two steps: the first copies its given bars to the
    // required set, and SelectBarLists then records the bar area that PunchingCapacity later takes
    // as chosen.
    model->InitControlSection(section, position);
    section->CopySecondPairToFirst();
    section->SelectBarLists(1);
    return section;
}

// Looks up by position alone; the angle is used just to prepare a new section.
CBPlateTverr* CBPlate::DiagonalSection(double position, double angle)
{
    CBStatikkPlate* model = GetModel();
    CQvRecordList* list = model->GetDiagonalSections();
    CBPlateTverr* section = FindDiagonalSection(position, kSectionTolerance);
    if (section || !list)
        return section;
    const POSITION at = list->AddTail(nullptr);
    section = at ? dynamic_cast<CBPlateTverr*>(list->GetRecordAt(at)) : nullptr;
    if (!section)
        return nullptr;
    model->PrepareControlSection(section, position, angle);
    section->SelectBarLists(1);
    return section;
}

CTGPResult* CBPlate::AppendResult(CBPlateTverr& section, CQvRecord* load, int i, bool ownPerimeter, int side)
{
    CQvRecordList* results = section.GetResults();
    const POSITION at = results ? results->AddTail(nullptr) : nullptr;
    auto* result = at ? dynamic_cast<CTGPResult*>(results->GetRecordAt(at)) : nullptr;
    if (!result)
        return nullptr;
    result->PutRecordPtr(load, PR_LOAD);
    // The text ids must stay consecutive: i = 0 gives the one after IDS_CP_DISTANCE_0D and i = 2
    // the third after it. The side texts must likewise follow the order of the side numbers.
    const UINT distance = ownPerimeter ? IDS_CP_DISTANCE_0D : IDS_CP_DISTANCE_0D + 1 + i;
    result->PutString(LoadStringText(distance) + LoadStringText(IDS_CP_SIDE_RIGHT + side), PR_NAME);
    return result;
}

// Checks the perimeter in the work list for each load, first with its moments and then without.
// Each loaded side gets its section, a result record and one check: punching capacity when
// perimeterFlag is set, compression when it is not.
int CBPlate::CheckPerimeter(int i, bool perimeterFlag, bool freeEdges)
{
    CBGjenLinjeList* working = GetPerimeters(CP_LIST_PERIMETER_WORK);
    const CQvLastflateRec* area = GetLoadArea();
    const CQvRecordList* loads = area ? area->GetLoads() : nullptr;
    if (!working)
        return IDS_CP_NO_PUNCHING;
    working->ComputeProperties();
    const double d = GetEffectiveDepth();
    // With d = 200 mm and i = 1 the inset is 400 mm when an edge is free and 800 mm when none is.
    const double inset = (freeEdges ? 1.0 : 2.0) * (i + 1) * d;
    m_foundGoverning = false;
    for (POSITION pos = loads ? loads->GetHeadPosition() : nullptr; pos;) {
        CQvRecord* load = loads->GetNextRecord(pos);
        for (const bool noMoments : {false, true}) {
            // A distribution that cannot be found is an error for i = 0; farther out just this
            // pass of the load is left out.
            if (working->ComputeShearDistribution(load, i + 1, noMoments) != 0) {
                if (i == 0)
                    return IDS_CP_NO_PUNCHING;
                continue;
            }
            for (int side = GL_RIGHT; side <= GL_BOTTOM; ++side) {
                const double force = perimeterFlag ? working->SideShearInset(load, inset, side)
                                                   : working->SideShear(load, side);
                // An unloaded side gets no section and no result record.
                if (force == 0.0)
                    continue;
                CBPlateTverr* section = SideSection(side, working->SidePosition(side));
                if (!section)
                    return IDS_CP_NO_CENTRE_SECTIONS;
                double lower = 0.0, upper = 0.0;
                working->SideExtent(side, lower, upper);
                // Must precede the check, which takes the side length from the section and divides
                // by it.
                section->SetSide(side, working->SideLength(side), lower, upper);
                // SelectBarLists empties the section's results, so it has to run before the new
                // result is appended.
                if (!section->GetBarList(GetModel()->GetDirection() != 0))
                    section->SelectBarLists(1);
                CTGPResult* result = AppendResult(*section, load, i, !perimeterFlag, side);
                if (!result)
                    return IDS_CP_NO_PUNCHING;
                result->SetSideExtent(lower, upper);
                int status = 0;
                if (perimeterFlag) {
                    double utilisation = 0.0;
                    status = section->PunchingCapacity(std::fabs(force), *result, PC_REINFORCEMENT, utilisation);
                    // The angle outlives this perimeter: the own perimeter, checked last, reads it
                    // for the same side. A section without punching bars leaves the earlier value
                    // standing.
                    double angle = 0.0;
                    if (section->GetPunchingAngle(angle))
                        m_sideAngles[side] = angle;
                    // IsNewGoverning also stores the values it accepts, so the test of i must
                    // stand first to keep 2 and 3 d out of the competition.
                    if (i == 0 && IsNewGoverning(*result, false))
                        m_foundGoverning = true;
                } else {
                    double ratio = 0.0;
                    status = section->CompressionCheck(std::fabs(force), *result, m_sideAngles[side], ratio);
                }
                // Hands the bars this check added to the given set, where the next check of the
                // section finds them.
                section->CopyFirstPairToSecond();
                // An exceeded compression is already in the result, so the other sides and loads
                // are still checked.
                if (status != 0 && status != static_cast<int>(IDS_CP_COMPRESSION_EXCEEDED))
                    return status;
            }
        }
    }
    // Waits until the loads are through, because the loop works on the work list up to then.
    if (m_foundGoverning)
        SwapGoverning(false);
    return 0;
}

// Does for a diagonal what CheckPerimeter does for a whole perimeter, but with one side, no
// variants of free edges, no cuts by openings and only the pass without moments.
int CBPlate::CheckDiagonal(int i, double t)
{
    CBGjenLinjeList* working = GetPerimeters(CP_LIST_DIAGONAL_WORK);
    if (!working)
        return IDS_CP_NO_PUNCHING;
    const double d = GetEffectiveDepth();
    // A corner out of reach is no error, not even at 1 d: the work list is emptied and 0 returned.
    if (working->Build(t, kCornerReach * d, true, false, false, false, false) < kLeastDiagonal) {
        working->RemoveAll();
        return 0;
    }
    working->ComputeProperties();
    const CQvLastflateRec* area = GetLoadArea();
    const CQvRecordList* loads = area ? area->GetLoads() : nullptr;
    m_foundGoverning = false;
    for (POSITION pos = loads ? loads->GetHeadPosition() : nullptr; pos;) {
        CQvRecord* load = loads->GetNextRecord(pos);
        if (working->ComputeShearDistribution(load, i + 1, true) != 0) {
            if (i == 0)
                return IDS_CP_NO_PUNCHING;
            continue;
        }
        const double force = working->SideShearInset(load, (i + 1) * d, GL_DIAGONAL);
        if (force == 0.0)
            continue;
        CBPlateTverr* section = DiagonalSection(working->SidePosition(GL_DIAGONAL), working->SideAngle(GL_DIAGONAL));
        if (!section)
            return IDS_CP_NO_CENTRE_SECTIONS;
        section->SetSideLength(working->SideLength(GL_DIAGONAL));
        CTGPResult* result = AppendResult(*section, load, i, false, GL_DIAGONAL);
        if (!result)
            return IDS_CP_NO_PUNCHING;
        double utilisation = 0.0;
        const int status = section->PunchingCapacity(std::fabs(force), *result, PC_REINFORCEMENT, utilisation);
        if (i == 0 && IsNewGoverning(*result, true))
            m_foundGoverning = true;
        section->CopyFirstPairToSecond();
        if (status != 0)
            return status;
    }
    if (m_foundGoverning)
        SwapGoverning(true);
    return 0;
}

// Takes the result as governing if it beats the values held, and then overwrites them. Against 500
// mm2/m at utilisation 0.90, a result of 501 wins at any utilisation, 499.5 wins only above 0.90,
// and 498.5 loses. When neither needs reinforcement, the utilisation decides.
bool CBPlate::IsNewGoverning(const CTGPResult& result, bool diagonal)
{
    Governing& governing = m_governing[diagonal ? 1 : 0];
    const double required = result.GetFloat(PR_REQUIRED_PER_METRE);
    const double utilisation = result.GetFloat(PR_UTILISATION);
    const bool more = required > governing.required;
    const bool close = required >= governing.required - kGoverningTolerance && utilisation > governing.utilisation;
    if (!more && !close)
        return false;
    governing.required = required;
    governing.utilisation = utilisation;
    governing.force = result.GetFloat(PR_FORCE_PER_LENGTH);
    // The distribution has to be kept now, since the next load computes its own on the same list.
    if (CBGjenLinjeList* working = GetPerimeters(diagonal ? CP_LIST_DIAGONAL_WORK : CP_LIST_PERIMETER_WORK))
        working->KeepGoverningDistribution();
    return true;
}
