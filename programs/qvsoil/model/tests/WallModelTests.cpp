// The retaining wall's geometry test and input check, the sections of its
// bar model, the ground pressure under its base, the sums of the
// corrected earth pressure, and the wall of the hand calculation with a
// force at its top.
#include "WallModel.h"

#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CBDekkGeoGeoRec.h"
#include "programs/qvsoil/model/CEnkLastGeoRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the text of a string id into a std::string, so that it compares by content with the
// entries of ShownTexts.
std::string Text(UINT id)
{
    return static_cast<LPCTSTR>(LoadStringText(id));
}

// A design section of a member: its position and geometry.
struct Placed {
    float x;
    // Points at a record of the model. Several sections may hold the same pointer, which the stem
    // test uses to count the records.
    CQvRecord* geometry;
};

// Reads the stations in their list order and keeps those that have a geometry record, so a member
// without design sections gives an empty vector.
std::vector<Placed> SectionsOf(const CStavQvElem* member)
{
    std::vector<Placed> sections;
    for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(member->GetStations())) {
        if (CQvRecord* geometry = station->GetRecordPtr(TV_GEOMETRY))
            sections.push_back({station->GetPosition(), geometry});
    }
    return sections;
}

// Picks the loads of a load case whose span is this very member, by pointer. After a rebuild of
// the bar model the member has to be fetched again for the comparison to hold.
std::vector<CEnkLastGeoRec*> LoadsOn(const CLastGeoRec* loadCase, const CStavQvElem* member)
{
    std::vector<CEnkLastGeoRec*> loads;
    for (CEnkLastGeoRec* load : RecordsOf<CEnkLastGeoRec>(loadCase->GetLoads())) {
        if (load->GetRecordPtr(EL_SPAN) == member)
            loads.push_back(load);
    }
    return loads;
}

// Returns void because ASSERT_TRUE may only stand in such a function. A failure here ends this
// helper alone; the calling test is marked as failed but runs on. It is called before CheckInput
// or Calculate, which depend on the kind of soil.
void MakeRock(WallModel& wall)
{
    ASSERT_TRUE(SoilModel::TypeInt(wall.Wall()->GetFoundationSoil(), GJ_KIND, GJ_ROCK));
}

} // namespace

TEST(WallModel, TheGeometryTestGuardsTheCalculationAndChangesNothing)
{
    // The cases lie on either side of two limits: the base may be as thick as the wall is high,
    // and toe plus stem foot may fill the base width. 1700 + 300 = 2000 still fits, 1701 + 300 =
    // 2001 does not.
    const struct {
        const char* name;
        float H, B, b, c, t;
        bool valid;
    } cases[] = {
        {"t = H", 3000.0f, 2000.0f, 500.0f, 300.0f, 3000.0f, true},
        {"t = H + 1", 3000.0f, 2000.0f, 500.0f, 300.0f, 3001.0f, false},
        {"no toe", 3000.0f, 2000.0f, 0.0f, 300.0f, 400.0f, true},
        {"no heel", 3000.0f, 2000.0f, 1700.0f, 300.0f, 400.0f, true},
        {"stem beyond the base", 3000.0f, 2000.0f, 1701.0f, 300.0f, 400.0f, false},
    };
    for (const auto& c : cases) {
        // Names the case in the failure output, since the same lines run for each row of the
        // table.
        SCOPED_TRACE(c.name);
        WallModel wall;
        wall.Set(GS_HEIGHT, c.H);
        wall.Set(GS_BASE_WIDTH, c.B);
        wall.Set(GS_TOE_LENGTH, c.b);
        wall.Set(GS_STEM_FOOT, c.c);
        wall.Set(GS_BASE_THICKNESS, c.t);
        // The state is read before CheckInput runs, so it has to follow from the fields as they
        // were set.
        EXPECT_EQ(wall.Wall()->GetCalcState(), c.valid ? 1 : 0);
        // Clears the texts shown so far, so that the comparison below sees those of CheckInput
        // alone.
        TestResponder().Reset();
        EXPECT_EQ(wall.Wall()->CheckInput(), c.valid);
        const CQvRecordList* combinations = wall.Wall()->GetCombinations();
        if (c.valid) {
            EXPECT_TRUE(ShownTexts().empty());
            // None were added by the test: an accepted check puts in the two default combinations
            // itself.
            EXPECT_EQ(combinations->GetCount(), 2);
        } else {
            // Comparing the whole list requires exactly one message; a second one would fail the
            // test as well.
            EXPECT_EQ(ShownTexts(), std::vector<std::string>{Text(IDS_GT_WALL_OUTSIDE_BASE)});
            EXPECT_EQ(combinations->GetCount(), 0);
            // A rejected wall must be left as it was, with neither default combinations nor a bar
            // model.
            EXPECT_EQ(wall.Wall()->GetMembers()->GetCount(), 0);
        }
    }
}

TEST(WallModel, AWallWithoutCombinationsGetsOneOfTheSoilAndOneOfTheConcrete)
{
    // Each is named after its kind and takes every load case of the user
    // as a term a user adds in the table gets it: permanent, 1.0 and 1.0.
    for (const bool rock : {false, true}) {
        SCOPED_TRACE(rock);
        WallModel wall;
        if (rock)
            MakeRock(wall);
        // Two load cases with different values, kept in the order they were added so that the
        // terms can be matched by index.
        const CLastGeoRec* loads[] = {wall.AddLoadCase(50.0f, 0.0f, 0.0f, 10.0f),
                                      wall.AddLoadCase(20.0f, 0.0f, -3.0f, 0.0f)};
        ASSERT_TRUE(wall.Wall()->CheckInput());
        const CQvRecordList* combinations = wall.Wall()->GetCombinations();
        ASSERT_EQ(combinations->GetCount(), 2);
        // The kind of soil decides the first combination: bearing on soil, stability on rock. The
        // second is the concrete's capacity in both.
        EXPECT_EQ(combinations->GetAt(0)->GetInt(KB_KIND), rock ? GT_COMBINATION_STABILITY : GT_COMBINATION_BEARING);
        EXPECT_EQ(combinations->GetAt(1)->GetInt(KB_KIND), GT_COMBINATION_CAPACITY);
        EXPECT_EQ(std::string(combinations->GetAt(0)->GetString(KB_NAME)), rock ? "Stabilitet" : "Grunnbrudd");
        EXPECT_EQ(std::string(combinations->GetAt(1)->GetString(KB_NAME)), "Kapasitet");
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            auto* combination = static_cast<CKombGeoRec*>(combinations->GetAt(i));
            EXPECT_EQ(combination->CheckEntries(), 0);
            const std::vector<CEnkKombQvRec*> terms = RecordsOf<CEnkKombQvRec>(combination->GetEntries());
            // Stops the test on another count, since loads[j] below has two entries only.
            ASSERT_EQ(terms.size(), 2u);
            for (std::size_t j = 0; j < terms.size(); ++j) {
                // Compares pointers: the term refers to the user's own load case, in the order of
                // adding.
                EXPECT_EQ(terms[j]->GetRecordPtr(EK_LOAD_CASE), loads[j]);
                EXPECT_EQ(terms[j]->GetInt(EK_CRITERION), EK_PERMANENT);
                EXPECT_EQ(terms[j]->GetMaxFactor(), 1.0f);
                EXPECT_EQ(terms[j]->GetMinFactor(), 1.0f);
                EXPECT_EQ(terms[j]->GetPsi(), 1.0f);
            }
        }
        // The next check finds them and adds none.
        ASSERT_TRUE(wall.Wall()->CheckInput());
        EXPECT_EQ(combinations->GetCount(), 2);
    }
}

TEST(WallModel, TheStemSectionsFollowItsHeightAndTaper)
{
    // The stem stands on the base, so its height is H - t and the first section lies at level t.
    // For H 5400 and t 400 the four sections are 5000 / 4 = 1250 apart; for H 1900 the two are
    // 1500 / 2 = 750 apart. The taper from 800 to 300 over 5000 loses 125 per step: 800, 675, 550,
    // 425.
    const struct {
        const char* name;
        float H, t, c, ct;
        std::vector<float> positions;
        std::vector<float> depths; // one per section record
    } cases[] = {
        {"short stem: one section at the base", 1300.0f, 400.0f, 300.0f, 300.0f, {400.0f}, {300.0f}},
        {"tall stem of one thickness", 5400.0f, 400.0f, 300.0f, 300.0f, {400.0f, 1650.0f, 2900.0f, 4150.0f},
         {300.0f}},
        {"tall tapered stem", 5400.0f, 400.0f, 800.0f, 300.0f, {400.0f, 1650.0f, 2900.0f, 4150.0f},
         {800.0f, 675.0f, 550.0f, 425.0f}},
        {"two sections over a thick stem", 1900.0f, 400.0f, 1000.0f, 1000.0f, {400.0f, 1150.0f}, {1000.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WallModel wall;
        wall.Set(GS_HEIGHT, c.H);
        wall.Set(GS_BASE_THICKNESS, c.t);
        wall.Set(GS_STEM_FOOT, c.c);
        wall.Set(GS_STEM_TOP, c.ct);
        wall.Set(GS_BASE_WIDTH, 3000.0f);
        ASSERT_TRUE(wall.Wall()->BuildStaticsModel());
        const std::vector<Placed> sections = SectionsOf(wall.Wall()->GetMember(GS_MEMBER_STEM));
        // The count must agree before the loop uses positions[i].
        ASSERT_EQ(sections.size(), c.positions.size());
        std::vector<CQvRecord*> records;
        for (std::size_t i = 0; i < sections.size(); ++i) {
            EXPECT_FLOAT_EQ(sections[i].x, c.positions[i]);
            // Neighbouring sections with the same record count once. A stem of one thickness
            // therefore leaves one record for its four sections, a tapered one leaves four.
            if (records.empty() || records.back() != sections[i].geometry)
                records.push_back(sections[i].geometry);
        }
        ASSERT_EQ(records.size(), c.depths.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(std::string(static_cast<LPCTSTR>(records[i]->GetString(TG_NAME))), "Mur");
            EXPECT_FLOAT_EQ(records[i]->GetFloat(DT_THICKNESS), c.depths[i]);
            // Record i is compared with position i. That holds for a tapered stem, where each
            // section has its own record, and for a shared record, which carries the level of the
            // first section, 400.
            EXPECT_FLOAT_EQ(records[i]->GetFloat(DG_LEVEL), c.positions[i]);
        }
    }
}

TEST(WallModel, TheBaseSectionStandsAtTheStemFacesInsideTheCovers)
{
    // The toe member runs from the front edge to the stem axis and the heel member from the axis
    // to the rear edge. With b 500 and a stem foot of 300 the axis lies at 500 + 150 = 650. A side
    // that does not reach past the stem face by more than the cover gets no section.
    const struct {
        const char* name;
        float B, b;
        int onToe, onHeel;
    } cases[] = {
        {"toe and heel", 2000.0f, 500.0f, 1, 1},
        {"no toe", 2000.0f, 0.0f, 0, 1},
        {"a toe shorter than the cover", 2000.0f, 20.0f, 0, 1},
        {"no heel", 2000.0f, 1700.0f, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WallModel wall;
        wall.Set(GS_BASE_WIDTH, c.B);
        wall.Set(GS_TOE_LENGTH, c.b);
        ASSERT_TRUE(wall.Wall()->BuildStaticsModel());
        const std::vector<Placed> toe = SectionsOf(wall.Wall()->GetMember(GS_MEMBER_TOE));
        const std::vector<Placed> heel = SectionsOf(wall.Wall()->GetMember(GS_MEMBER_HEEL));
        ASSERT_EQ(static_cast<int>(toe.size()), c.onToe);
        ASSERT_EQ(static_cast<int>(heel.size()), c.onHeel);
        if (c.onToe) {
            // Measured from the front edge, the front face of the stem lies at the toe length.
            EXPECT_FLOAT_EQ(toe[0].x, c.b);
        }
        if (c.onHeel) {
            // Measured from the stem axis, the rear face lies half the stem foot away: 300 / 2 =
            // 150.
            EXPECT_FLOAT_EQ(heel[0].x, 150.0f);
        }
        // The braces copy the two vectors, but the copies point at the same geometry records. An
        // empty side simply adds no checks.
        for (const auto& placed : {toe, heel}) {
            for (const Placed& p : placed) {
                EXPECT_EQ(std::string(static_cast<LPCTSTR>(p.geometry->GetString(TG_NAME))), "Såle");
                EXPECT_FLOAT_EQ(p.geometry->GetFloat(DT_THICKNESS), 400.0f);
            }
        }
    }
}

TEST(WallModel, OnlyTheCorrectedEarthPressureIsAResistance)
{
    // The passive check may mobilise the corrected earth pressures; every
    // other case is a load in the sums.
    WallModel wall;
    CKombGeoRec* bearing = wall.AddCombination(GT_COMBINATION_BEARING);
    // Has to run first: it makes the result record that ResultOf finds and fills the load cases
    // that are added one by one below.
    ASSERT_TRUE(wall.Calculate());
    CStabilEnveisRec* result = wall.ResultOf(bearing);
    for (const int textId : {GT_CASE_SELF_WEIGHT, GT_CASE_SOIL_WEIGHT, GT_CASE_ACTIVE, GT_CASE_AT_REST,
                             GT_CASE_CORRECTION, GT_CASE_COMBINATION_CORRECTION}) {
        SCOPED_TRACE(textId);
        // The combination's own correction is looked up with the combination; the other cases are
        // passed null.
        const bool own = textId == GT_CASE_COMBINATION_CORRECTION;
        const bool resistance = textId == GT_CASE_CORRECTION || textId == GT_CASE_COMBINATION_CORRECTION;
        // Empties the sums, so that each case is seen alone and not on top of the one before.
        result->ResetResult();
        ASSERT_TRUE(wall.Wall()->AddCalculatedLoadToResult(textId, 1.0f, result, own ? bearing : nullptr));
        double fraction = 0.0;
        UINT message = 0;
        const StabilityLoad sums = result->GetSums();
        if (resistance) {
            // Exactly zero, with no tolerance: a resistance must not enter the sums at all.
            for (const double s : sums)
                EXPECT_EQ(s, 0.0);
            // Without loads there is nothing to bring to the middle.
            EXPECT_FALSE(result->ComputePassiveFraction(2000.0f, fraction, message));
        } else {
            double total = 0.0;
            // Adds absolute values, so that sums of opposite sign cannot cancel out and hide a
            // load.
            for (const double s : sums)
                total += s < 0.0 ? -s : s;
            EXPECT_GT(total, 0.0);
        }
    }
}

TEST(WallModel, TheGroundPressureOfACapacityCombinationFromTheToe)
{
    // The wall of the hand calculation in a capacity combination: the
    // resultant in front of the axis; the pressure from the toe over B0.
    WallModel wall;
    CKombGeoRec* capacity = wall.AddCombination(GT_COMBINATION_CAPACITY);
    ASSERT_TRUE(wall.Calculate());
    const CStabilEnveisRec* result = wall.ResultOf(capacity);
    const float B0 = result->GetFloat(SR_WIDTH);
    const float q = result->GetFloat(SR_PRESSURE);
    // The stem axis lies 500 + 150 = 650 from the front edge. A width between 650 and 2000 covers
    // the whole toe member and ends on the heel member, the case that the checks below describe.
    ASSERT_GT(B0, 650.0f);
    ASSERT_LT(B0, 2000.0f);
    CLastGeoRec* pressure = wall.Wall()->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true);
    ASSERT_NE(pressure, nullptr);
    const std::vector<CEnkLastGeoRec*> toe = LoadsOn(pressure, wall.Wall()->GetMember(GS_MEMBER_TOE));
    const std::vector<CEnkLastGeoRec*> heel = LoadsOn(pressure, wall.Wall()->GetMember(GS_MEMBER_HEEL));
    ASSERT_EQ(toe.size(), 1u);
    ASSERT_EQ(heel.size(), 1u);
    // Uniform because the pressure covers the toe member from end to end; the heel is loaded over
    // part of its length and needs a trapezoid with start and length.
    EXPECT_EQ(toe[0]->GetKind(), GT_LOAD_UNIFORM);
    EXPECT_EQ(toe[0]->GetFloat(EL_Q1), q);
    EXPECT_EQ(heel[0]->GetKind(), GT_LOAD_TRAPEZOID);
    EXPECT_EQ(heel[0]->GetFloat(EL_X1), 0.0f);
    // The heel member starts at the axis, so the part of the width already used by the toe member,
    // 650, is taken off.
    EXPECT_FLOAT_EQ(heel[0]->GetFloat(EL_LENGTH), B0 - 650.0f);
    EXPECT_EQ(heel[0]->GetDirection(), GT_DIRECTION_Y);
    EXPECT_TRUE(LoadsOn(pressure, wall.Wall()->GetMember(GS_MEMBER_STEM)).empty());
}

TEST(WallModel, TheGroundPressureOverAShortWidthStaysOnTheToe)
{
    WallModel wall;
    // A result filled by hand stands in for the one of the combination, which gives the test full
    // control over width, eccentricity and pressure.
    CStabilEnveisRec result;
    CKombGeoRec* capacity = wall.AddCombination(GT_COMBINATION_CAPACITY);
    // Builds the members and a first ground pressure. The direct call below must replace that
    // pressure, or the counts of loads would not agree.
    ASSERT_TRUE(wall.Calculate());
    // The numbers belong together: a width of 500 has its middle 250 from the front edge, which is
    // 2000 / 2 - 250 = 750 from the middle of the base.
    result.PutFloat(500.0f, SR_WIDTH);
    result.PutFloat(750.0f, SR_ECCENTRICITY);
    result.PutFloat(200.0f, SR_PRESSURE);
    ASSERT_TRUE(wall.Wall()->CalculateGroundPressure(&result, capacity, 1));
    CLastGeoRec* pressure = wall.Wall()->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true);
    const std::vector<CEnkLastGeoRec*> toe = LoadsOn(pressure, wall.Wall()->GetMember(GS_MEMBER_TOE));
    ASSERT_EQ(toe.size(), 1u);
    // 500 is less than the 650 of the toe member, so the load ends before the axis and the heel
    // gets none.
    EXPECT_EQ(toe[0]->GetKind(), GT_LOAD_TRAPEZOID);
    EXPECT_EQ(toe[0]->GetFloat(EL_LENGTH), 500.0f);
    EXPECT_EQ(toe[0]->GetFloat(EL_Q1), 200.0f);
    EXPECT_TRUE(LoadsOn(pressure, wall.Wall()->GetMember(GS_MEMBER_HEEL)).empty());
}

TEST(WallModel, AResultantBehindTheAxisLoadsTheWholeBaseAndBalancesOnTheStem)
{
    WallModel wall;
    CStabilEnveisRec result;
    CKombGeoRec* capacity = wall.AddCombination(GT_COMBINATION_CAPACITY);
    ASSERT_TRUE(wall.Calculate());
    // B0 1800, e -0.1 m, q 50: 45 kN/m2 over all 2000 mm; on the stem of
    // 3000 mm 2 x 50 x 1800 x -0.1 x 1000 / 3000^2 = -2.0.
    result.PutFloat(1800.0f, SR_WIDTH);
    // Negative is behind the middle of the base, and the width follows from it: 2000 - 2 x 100 =
    // 1800.
    result.PutFloat(-100.0f, SR_ECCENTRICITY);
    result.PutFloat(50.0f, SR_PRESSURE);
    ASSERT_TRUE(wall.Wall()->CalculateGroundPressure(&result, capacity, 1));
    CLastGeoRec* pressure = wall.Wall()->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true);
    for (const int member : {GS_MEMBER_TOE, GS_MEMBER_HEEL}) {
        const std::vector<CEnkLastGeoRec*> loads = LoadsOn(pressure, wall.Wall()->GetMember(member));
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0]->GetKind(), GT_LOAD_UNIFORM);
        // The force is kept when it is spread over the whole base: 50 x 1800 / 2000 = 45.
        EXPECT_FLOAT_EQ(loads[0]->GetFloat(EL_Q1), 45.0f);
    }
    const std::vector<CEnkLastGeoRec*> stem = LoadsOn(pressure, wall.Wall()->GetMember(GS_MEMBER_STEM));
    ASSERT_EQ(stem.size(), 1u);
    EXPECT_EQ(stem[0]->GetDirection(), GT_DIRECTION_X);
    // The load on the stem makes up for the moment lost by spreading evenly: 2.0 x 3^2 / 2 = 9
    // kNm/m, the same as 50 x 1.8 x 0.1.
    EXPECT_FLOAT_EQ(stem[0]->GetFloat(EL_Q1), -2.0f);
}

TEST(WallModel, NoEffectiveWidthWritesNoGroundPressureAndFails)
{
    WallModel wall;
    CStabilEnveisRec result;
    CKombGeoRec* capacity = wall.AddCombination(GT_COMBINATION_CAPACITY);
    ASSERT_TRUE(wall.Calculate());
    CLastGeoRec* pressure = wall.Wall()->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true);
    // Makes sure there are loads to remove; otherwise the count of 0 below would prove nothing.
    ASSERT_GT(pressure->GetLoads()->GetCount(), 0);
    // Zero is the limit and counts as no width, just as a negative value does.
    for (const float B0 : {0.0f, -300.0f}) {
        SCOPED_TRACE(B0);
        result.PutFloat(B0, SR_WIDTH);
        // 1500 from the middle of a base 2000 wide lies outside it, as for a wall that tips over.
        result.PutFloat(1500.0f, SR_ECCENTRICITY);
        result.PutFloat(80.0f, SR_PRESSURE);
        TestResponder().Reset();
        EXPECT_FALSE(wall.Wall()->CalculateGroundPressure(&result, capacity, 1));
        EXPECT_EQ(ShownTexts(), std::vector<std::string>{Text(IDS_GT_OVERTURNING_MOMENT)});
        // The failing call must also clear the earlier loads, so that no old ground pressure stays
        // behind. The first pass shows this, as the list is already empty in the second.
        EXPECT_EQ(pressure->GetLoads()->GetCount(), 0);
    }
}

TEST(WallModel, OnRockTheAnchorHoldsTheHeelDownNearItsEnd)
{
    WallModel wall;
    // Set before Calculate, so that the model is calculated as a wall on rock from the start.
    MakeRock(wall);
    CStabilEnveisRec result;
    CKombGeoRec* capacity = wall.AddCombination(GT_COMBINATION_CAPACITY);
    ASSERT_TRUE(wall.Calculate());
    // The width fits the eccentricity, 2000 - 2 x 400 = 1200, and reaches past the axis at 650
    // onto the heel member.
    result.PutFloat(1200.0f, SR_WIDTH);
    result.PutFloat(400.0f, SR_ECCENTRICITY);
    result.PutFloat(90.0f, SR_PRESSURE);
    // The anchor force is given as a positive number and comes out as a load with the opposite
    // sign to the pressure.
    result.PutFloat(25.0f, SR_EXTRA);
    ASSERT_TRUE(wall.Wall()->CalculateGroundPressure(&result, capacity, 1));
    CLastGeoRec* pressure = wall.Wall()->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true);
    const std::vector<CEnkLastGeoRec*> heel = LoadsOn(pressure, wall.Wall()->GetMember(GS_MEMBER_HEEL));
    // The pressure from 0 over 1200 - 650 mm, and -25 kN at 1350 - 100.
    ASSERT_EQ(heel.size(), 2u);
    EXPECT_EQ(heel[0]->GetKind(), GT_LOAD_TRAPEZOID);
    EXPECT_FLOAT_EQ(heel[0]->GetFloat(EL_LENGTH), 550.0f);
    EXPECT_EQ(heel[1]->GetKind(), GT_LOAD_POINT);
    // The heel member is 2000 - 650 = 1350 long, and the anchor stands 100 inside its end.
    EXPECT_FLOAT_EQ(heel[1]->GetFloat(EL_X1), 1250.0f);
    EXPECT_FLOAT_EQ(heel[1]->GetFloat(EL_Q1), -25.0f);
    // A heel member of 100 mm or less has no room for it.
    wall.Set(GS_STEM_FOOT, 200.0f);
    // Toe and stem foot fill the base, 1800 + 200 = 2000. The axis moves to 1800 + 100 = 1900 and
    // leaves a heel member of exactly 100, the limit itself.
    wall.Set(GS_TOE_LENGTH, 1800.0f);
    // The changed fields reach the members only through a new bar model, so it is built again
    // before the pressure.
    ASSERT_TRUE(wall.Wall()->BuildStaticsModel());
    ASSERT_TRUE(wall.Wall()->CalculateGroundPressure(&result, capacity, 1));
    for (const CEnkLastGeoRec* load : LoadsOn(pressure, wall.Wall()->GetMember(GS_MEMBER_HEEL)))
        EXPECT_NE(load->GetKind(), GT_LOAD_POINT);
}

TEST(WallModel, AForceAtTheTopTipsTheWallOnce)
{
    // The wall of the hand calculation with 40 kN/m towards the front at
    // its top, variable 1.5 / 0: 36.4 + 1.5 x 40 x 3 = 216.4 kNm/m
    // overturn against 108.0: 1.4 x 216.4 / 108.0 = 2.80, warned once.
    WallModel wall;
    // A negative H acts towards the front, the direction in which the wall tips.
    CLastGeoRec* force = wall.AddLoadCase(0.0f, 0.0f, -40.0f, 0.0f);
    CKombGeoRec* stability = wall.AddCombination(GT_COMBINATION_STABILITY);
    // The factor is 1.5 where the force is unfavourable and 0 where it helps. Here it overturns,
    // so 1.5 applies.
    wall.AddTerm(stability, force, 1.5f, 0.0f, 1.0f, EK_VARIABLE_TOTAL);
    TestResponder().Reset();
    // Still true for a wall that tips: the overturning is told by a text and by the value in the
    // result, not by a failed calculation.
    ASSERT_TRUE(wall.Calculate());
    EXPECT_NEAR(wall.ResultOf(stability)->GetFloat(SR_OVERTURNING), 2.80f, 0.005f);
    // One entry in the list, so a warning given twice would fail.
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{Text(IDS_GT_OVERTURNING)});
}

TEST(WallModel, TheCorrectionIsTakenWithTheShareTheEquilibriumNeedsUpToTheWhole)
{
    // 5 kN/m towards the backfill needs a share of the correction (0.34);
    // 10 kN/m more than all of it, which is taken whole and leaves the
    // resultant behind the wall axis.
    const struct {
        float H;
        bool whole;
    } cases[] = {{5.0f, false}, {10.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.H);
        WallModel wall;
        // A positive H acts towards the backfill, against the earth pressure. At the top of 3 m, 5
        // kN/m gives 15 kNm/m and 10 kN/m gives 30 kNm/m.
        CLastGeoRec* backwards = wall.AddLoadCase(0.0f, 0.0f, c.H, 0.0f);
        CKombGeoRec* bearing = wall.AddCombination(GT_COMBINATION_BEARING);
        // Both factors are 1.0, so the force enters the equilibrium unchanged whether it is
        // favourable or not.
        wall.AddTerm(bearing, backwards, 1.0f, 1.0f, 1.0f, EK_PERMANENT);
        TestResponder().Reset();
        // The return value is not tested here; the checks below read the factors and the result
        // that the call leaves.
        wall.Calculate();
        CLastGeoRec* correction = wall.Wall()->FindCalculatedLoadCase(GT_CASE_CORRECTION, true);
        float largest = 0.0f, smallest = 0.0f, psi = 0.0f;
        // The share is read back as the factor that the combination holds for the calculated
        // correction case.
        ASSERT_EQ(bearing->GetCalculatedTermFactors(correction, largest, smallest, psi), 1);
        if (c.whole) {
            EXPECT_EQ(largest, 1.0f);
        } else {
            // Strictly between 0 and 1: the correction is used, but not more of it than needed.
            EXPECT_GT(largest, 0.0f);
            EXPECT_LT(largest, 1.0f);
        }
        // The same share in both factors and a psi of 1.0, so the correction counts alike in
        // either direction.
        EXPECT_EQ(smallest, largest);
        EXPECT_EQ(psi, 1.0f);
        // With a part of the correction the resultant comes no further than the axis; only when
        // the whole is too little does the eccentricity stay negative.
        EXPECT_EQ(wall.ResultOf(bearing)->HasNegativeEccentricity(), c.whole);
    }
}
