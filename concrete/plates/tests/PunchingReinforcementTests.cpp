// Punching reinforcement and results: the groups and their areas, the
// required area added by count or by spacing, the chosen list that takes
// nothing, the capacity of one side (kv by depth, bars added where they may
// be) and the compression at the load area, and the gathering of a
// section's results into the summaries.
#include "PlateModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteStrings.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmNodvSkjaer.h"
#include "concrete/plates/CBTArmSGjRec.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/CTGPResult.h"
#include "concrete/plates/CollectPunchingResult.h"
#include "concrete/plates/PlateListTypes.h"
#include "concrete/plates/PlateStrings.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Appends a result to the section's own list and returns it for further fields. AddTail(nullptr)
// has the list make the record itself, so the list keeps it and the caller must not delete it. The
// cast is not checked, which holds only as long as a section's result list makes CTGPResult
// records.
CTGPResult* AddResult(CBPlateTverr& section, float asw, float utilisation, float ratio = 0.0f)
{
    CQvRecordList* results = section.GetResults();
    auto* result = dynamic_cast<CTGPResult*>(results->GetRecordAt(results->AddTail(nullptr)));
    result->PutFloat(asw, PR_REQUIRED_AREA);
    result->PutFloat(utilisation, PR_UTILISATION);
    result->PutFloat(ratio, PR_COMPRESSION_RATIO);
    return result;
}

} // namespace

// Walks one group through the states its area depends on: neither count nor spacing gives 0, a
// spacing alone gives an area per metre, and a count, once set, replaces the spacing. The steps
// build on each other, so their order matters.
TEST(PunchingReinforcement, GroupsTakeTheDataAndCountTheirArea)
{
    PlateModel m;
    CBTArmNodvSkjaer* required = m.xBase->GetRequiredPunching();
    ASSERT_NE(required, nullptr);
    auto* group = dynamic_cast<CBTArmSkjaerRec*>(required->GetRecordAt(required->AddTail(nullptr)));
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->GetFloat(SK_DIAMETER), 10.0f);
    EXPECT_FLOAT_EQ(group->GetFloat(SK_ANGLE), 90.0f);
    EXPECT_EQ(group->GetInt(SK_SINGLE_LEG), 0);
    // Two legs of 10 mm: 2 x pi / 4 x 10^2 = 157.1 mm2. The group starts as two-legged, which is
    // why the factor 2 belongs to the unit.
    const double unit = 2.0 * kPi / 4.0 * 100.0;
    EXPECT_NEAR(group->UnitArea(), unit, 1e-9);
    EXPECT_DOUBLE_EQ(group->Area(), 0.0);
    group->PutFloat(250.0f, SK_SPACING);
    // 1000 / 250 = 4 units to the metre, 628.3 mm2.
    EXPECT_NEAR(group->Area(), unit * 4.0, 1e-9); // per metre
    group->PutInt(3, SK_COUNT);
    EXPECT_NEAR(group->Area(), unit * 3.0, 1e-9); // the count comes first
    group->PutInt(1, SK_SINGLE_LEG);
    // A single leg halves the unit to 78.5 mm2, so three of them give 235.6 mm2. The spacing of
    // 250 is still set and still ignored.
    EXPECT_NEAR(group->Area(), unit * 1.5, 1e-9);
    EXPECT_NEAR(required->TotalArea(), unit * 1.5, 1e-9);
}

// Each case asks an empty list for an area and checks the one group it makes. By count the units
// are rounded up: 450 / 157.1 = 2.86 gives 3. By spacing the area is turned back into a distance,
// which is then rounded down, so the bars lie closer than asked.
TEST(PunchingReinforcement, RequiredAreaByCountAndBySpacing)
{
    const double unit10 = 2.0 * kPi / 4.0 * 100.0; // 157.1 mm2
    const double unit16 = 2.0 * kPi / 4.0 * 256.0; // 402.1 mm2
    // The spacing cases state their area as unit x 1000 / spacing, so that the name of the case
    // gives the distance before rounding: 157.1 x 1000 / 212 = 740.9 mm2 per metre. Laid at 200
    // the bars give 785.4, which covers it.
    const struct {
        const char* what;
        float diameter;
        double area;
        bool byCount;
        int count;
        float spacing;
    } cases[] = {
        {"450 mm2 in units of 157 adds 3", 10.0f, 450.0, true, 3, 0.0f},
        {"a unit's worth adds 1", 10.0f, unit10, true, 1, 0.0f},
        {"a spacing of 212 rounds down to 200", 10.0f, unit10 * 1000.0 / 212.0, false, 0, 200.0f},
        {"a spacing of 180 stays", 10.0f, unit10 * 1000.0 / 180.0, false, 0, 180.0f},
        {"a spacing of 207 rounds down to 200", 10.0f, unit10 * 1000.0 / 207.0, false, 0, 200.0f},
        {"a spacing of 205 rounds down to 200", 10.0f, unit10 * 1000.0 / 205.0, false, 0, 200.0f},
        {"16 mm never closer than 56", 16.0f, unit16 * 1000.0 / 30.0, false, 0, 56.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlateModel m;
        // Must be set before the list is asked for an area, since the group made there takes its
        // diameter from this data.
        m.PunchingData()->PutFloat(c.diameter, GS_PUNCHING_DIAMETER);
        CBTArmNodvSkjaer* required = m.xBase->GetRequiredPunching();
        ASSERT_EQ(required->SetRequiredArea(c.area, c.byCount), 0);
        ASSERT_EQ(required->GetCount(), 1);
        // The quantity not asked for has to stay 0. A count left in a group found by spacing would
        // take over in Area(), as the count comes first.
        EXPECT_EQ(required->GetFirstGroup()->GetInt(SK_COUNT), c.count);
        EXPECT_FLOAT_EQ(required->GetFirstGroup()->GetFloat(SK_SPACING), c.spacing);
    }
}

// Repeated calls on one list state the whole area wanted, not an addition: what the group already
// has is subtracted first, and the rest is rounded up to whole units. The calls share the list, so
// each expected count rests on the ones before.
TEST(PunchingReinforcement, RequiredAreaAddsOnlyWhatIsMissing)
{
    PlateModel m;
    CBTArmNodvSkjaer* required = m.xBase->GetRequiredPunching();
    ASSERT_EQ(required->SetRequiredArea(300.0, true), 0); // 2 units, 314.2 mm2
    EXPECT_EQ(required->GetFirstGroup()->GetInt(SK_COUNT), 2);
    // 315 - 314.2 = 0.8 mm2 is missing, which the tolerance lets pass. Without it the rest would
    // round up to a whole unit and the count would become 3.
    ASSERT_EQ(required->SetRequiredArea(315.0, true), 0); // within 1 mm2
    EXPECT_EQ(required->GetFirstGroup()->GetInt(SK_COUNT), 2);
    ASSERT_EQ(required->SetRequiredArea(500.0, true), 0); // 185.8 more: 2 units
    EXPECT_EQ(required->GetFirstGroup()->GetInt(SK_COUNT), 4);

    // A group made anew takes the diameter of the last first group seen.
    required->GetFirstGroup()->PutFloat(16.0f, SK_DIAMETER);
    // The diameter was written straight into the group, so this call is what lets the list see it
    // before the group is removed. It also adds to the group: four units of 402.1 give 1608.5 mm2,
    // less than 2000.
    ASSERT_EQ(required->SetRequiredArea(2000.0, true), 0);
    required->RemoveAll();
    ASSERT_EQ(required->SetRequiredArea(100.0, true), 0);
    // The new group would have 10 mm if it were made from the punching data of the model again.
    EXPECT_FLOAT_EQ(required->GetFirstGroup()->GetFloat(SK_DIAMETER), 16.0f);

    // Without a diameter there are no units to add.
    required->GetFirstGroup()->PutFloat(0.0f, SK_DIAMETER);
    // The unit area is 0 here, so the whole 5000 mm2 is missing and cannot be divided into units.
    // The error comes back as the id of its text, where 0 means success.
    EXPECT_EQ(required->SetRequiredArea(5000.0, true), static_cast<int>(IDS_CM_NO_STIRRUP_DIAMETER));
}

// The chosen list shares the interface of the required one but only answers whether its groups
// suffice. It reports that the bars do not fit when area is missing, and leaves the groups as they
// were.
TEST(PunchingReinforcement, ChosenReinforcementTakesNothing)
{
    PlateModel m;
    CBTArmSkjaer* chosen = m.xBase->GetGivenPunching();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->SetRequiredArea(100.0, true), static_cast<int>(IDS_CM_BARS_DO_NOT_FIT));
    EXPECT_EQ(chosen->GetCount(), 0);
    chosen->AddTail(nullptr);
    chosen->GetFirstGroup()->PutInt(1, SK_COUNT);
    // One unit of 157.1 mm2 covers the 157.0 asked for, so there is nothing to add and the answer
    // is 0.
    EXPECT_EQ(chosen->SetRequiredArea(157.0, true), 0);
    // AddArea asks for more on top of what is there, so even 1 mm2 is refused although the call
    // before succeeded.
    EXPECT_EQ(chosen->AddArea(1.0), static_cast<int>(IDS_CM_BARS_DO_NOT_FIT));
    EXPECT_EQ(chosen->GetFirstGroup()->GetInt(SK_COUNT), 1);
}

// Reads kv as the ratio of the capacity with it to the capacity without it, so that the concrete
// and the bars cancel out. The cases cover both limits and the slope between them: d = 50 gives
// 1.45, cut to 1.4; d = 300 gives 1.2; d = 1000 gives 0.5, raised to 1.0.
TEST(PunchingReinforcement, KvFollowsTheEffectiveDepth)
{
    // d = h - 34 - 6: kv = 1.5 - d / 1000 between 1.0 and 1.4.
    const struct {
        float thickness;
        double d;
        double kv;
    } cases[] = {{540.0f, 500.0, 1.0}, {90.0f, 50.0, 1.4}, {340.0f, 300.0, 1.2}, {1040.0f, 1000.0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        PlateModel m;
        m.geometry->SetFloat(c.thickness, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, DT_THICKNESS);
        // The expected kv is right only for this depth, so the test stops here if the new
        // thickness did not reach the plate.
        ASSERT_NEAR(m.plate->GetEffectiveDepth(), c.d, 1e-3);
        m.xBase->SetSide(0, 1000.0, -500.0, 500.0);
        CTGPResult result;
        double utilisation = 0.0;
        // A force of 1000 N is far below the capacity of even the thinnest plate (0.3 x 2.00 / 1.4
        // x 50 x 1000 = 21.4 kN before bars and kv), so no case ends up asking for reinforcement.
        ASSERT_EQ(m.xBase->PunchingCapacity(1000.0, result, PC_CHECK, utilisation), 0);
        EXPECT_NEAR(result.GetFloat(PR_CAPACITY_KV) / result.GetFloat(PR_CAPACITY), c.kv, 1e-6);
    }
}

TEST(PunchingReinforcement, CompressionCapacityWithTheAngleOfTheReinforcement)
{
    // Vmax / L = 0.3 x 27.3 / 1.4 x (1 + c) x 0.9 x 200, c = cot(angle) up
    // to 0.5.
    PlateModel m;
    // About 1053 N per mm of side. The strength is read from the material because 27.3 is a
    // rounded figure, too coarse for the tolerance of 1e-3 below.
    const double base = 0.3 * m.Material()->GetFloat(BM_FCN) / 1.4 * 0.9 * 200.0;
    // An angle of 0 stands for no addition, not for an infinite cotangent. At 45 and 30 degrees
    // the cotangents 1.0 and 1.73 are both cut to 0.5; at 70 degrees 0.364 is used as it is.
    const struct {
        double angle;
        double c;
    } cases[] = {{0.0, 0.0}, {90.0, 0.0}, {45.0, 0.5}, {30.0, 0.5}, {70.0, 1.0 / std::tan(70.0 * kPi / 180.0)}};
    m.xBase->SetSide(0, 300.0, -150.0, 150.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        CTGPResult result;
        double ratio = 0.0;
        ASSERT_EQ(m.xBase->CompressionCheck(75000.0, result, c.angle, ratio), 0);
        EXPECT_NEAR(result.GetFloat(PR_COMPRESSION_CAPACITY), base * (1.0 + c.c), 1e-3);
        // Compared as a quotient, so the tolerance is relative. At 45 degrees the side carries 300
        // x 1579.5 = 473.9 kN and the ratio is 0.158.
        EXPECT_NEAR(ratio / (75000.0 / (300.0 * base * (1.0 + c.c))), 1.0, 1e-6);
    }
}

// The error is returned on both calls, and the ratio is filled in even then, but the user sees the
// message once. Each pass uses a new result, so what remembers the warning cannot be the result.
TEST(PunchingReinforcement, ExceededCompressionWarnsOnce)
{
    PlateModel m;
    // The responder is shared by the tests; messages left by an earlier one would spoil the count
    // at the end.
    TestResponder().Reset();
    m.xBase->SetSide(0, 300.0, -150.0, 150.0);
    for (int i = 0; i < 2; ++i) {
        CTGPResult result;
        double ratio = 0.0;
        EXPECT_EQ(m.xBase->CompressionCheck(400000.0, result, 0.0, ratio), static_cast<int>(IDS_CP_COMPRESSION_EXCEEDED));
        EXPECT_NEAR(ratio, 400000.0 / 315900.0, 1e-3);
    }
    EXPECT_EQ(TestResponder().Shown().size(), 1u);
}

TEST(PunchingReinforcement, BarsAreAddedWhereTheyMayBe)
{
    // The worked plate under 450 kN, its top bars allowed at 75 mm (1508
    // mm2/m, 1055.6 mm2 over a 700 mm side). At 1 d the force asks for
    // 1.4 (112500 - 78000) / (30 x 1.3) = 1238.5 mm2: the side takes the
    // 1055.6 it may have, 1508 mm2/m. Vc = 0.55714 (140000 + 52779) =
    // 107.41 kN is still below 112.5 kN: Vcs = 0.42857 x 192779 = 82.62 kN,
    // Asw = max(1.25 (112.5 - 82.62) / 500 = 74.7, 162.4) = 162.4 mm2, two
    // bars: 112.5 / (82.62 + 125.66) = 0.540.
    PlateModel m;
    // The spacing has to be given before the run, and in both directions. Without it no bars may
    // be added: the side would stay at 754 mm2/m and end at 0.571 instead of 0.540.
    for (CBPlateTverr* section : {m.xBase, m.zBase})
        section->GetBarListById(CM_LIST_GIVEN_TOP)->GetAt(0)->PutFloat(75.0f, PB_SMALLEST_SPACING);
    m.AddLoad(450.0f);
    ASSERT_EQ(m.Calculate(), 1);
    const std::vector<CTGPResult*> results = m.Results(m.XSection(350.0));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NEAR(results[0]->GetFloat(PR_UTILISATION), 0.540, 0.0005);
    EXPECT_NEAR(results[0]->GetFloat(PR_REQUIRED_AREA), 162.4, 0.05);
    // Capacities are stored per length, in kN/m, which equals N/mm; hence the force in N over the
    // side of 700 mm.
    EXPECT_NEAR(results[0]->GetFloat(PR_CAPACITY), 82620.0 / 700.0, 0.05);
    EXPECT_NEAR(results[0]->GetFloat(PR_CAPACITY_KV), 1.3 * 82620.0 / 700.0, 0.05);
    // The bars placed: 1508 mm2/m, at the smallest spacing allowed (75;
    // the whole 10 mm below it, 70, would lay them closer).
    CBTArmStrekk* bars = m.XSection(350.0)->GetBarListById(CM_LIST_GIVEN_TOP);
    EXPECT_GE(bars->TotalArea(), 1507.0);
    EXPECT_FLOAT_EQ(bars->GetAt(0)->GetFloat(BA_SPACING), 75.0f);
    // The other sides alike; the 2 d perimeter needs no more bars.
    EXPECT_GE(m.ZSection(-350.0)->GetBarListById(CM_LIST_GIVEN_TOP)->TotalArea(), 1507.0);
    EXPECT_FLOAT_EQ(m.XSection(550.0)->GetBarListById(CM_LIST_GIVEN_TOP)->GetAt(0)->GetFloat(BA_SPACING), 150.0f);
}

// The results are made by hand, so the outcome depends on the picking rule alone: a larger area
// wins, and among areas within 0.01 of each other the higher utilisation does.
TEST(PunchingReinforcement, CollectTakesTheLargestAreaWithinATolerance)
{
    PlateModel m;
    CBPlateTverr& section = *m.xBase;
    // 100.008 is within 0.01 of 100 and more used; 100.015 is within 0.01
    // of 100.008 but less used; 100.03 is more than 0.01 above.
    const struct {
        float asw;
        float utilisation;
        const char* name;
    } results[] = {{100.0f, 0.5f, "a"}, {100.008f, 0.7f, "b"}, {100.015f, 0.6f, "c"}};
    for (const auto& r : results) {
        CTGPResult* result = AddResult(section, r.asw, r.utilisation);
        result->PutString(r.name, PR_NAME);
        // Ten times the utilisation marks which record the force came from: 7.0 in the summary can
        // only be that of b.
        result->PutFloat(r.utilisation * 10.0f, PR_FORCE_PER_LENGTH);
    }
    auto summary = std::make_unique<CBTArmSkGjRec>();
    auto overall = std::make_unique<CBTArmSkGjRec>();
    CollectPunchingResult(*summary, section, *overall);
    EXPECT_EQ(summary->GetString(PS_NAME), "b");
    EXPECT_FLOAT_EQ(summary->GetFloat(PS_UTILISATION), 0.7f);
    EXPECT_FLOAT_EQ(summary->GetFloat(PS_FORCE_PER_LENGTH), 7.0f);
    EXPECT_NEAR(summary->GetFloat(PS_REQUIRED_AREA), 100.008, 1e-4); // c did not govern

    // The section keeps the three earlier results, so this is a choice among four. The new area is
    // 0.022 above that of b, beyond the tolerance, and therefore governs despite its low
    // utilisation of 0.2.
    CTGPResult* larger = AddResult(section, 100.03f, 0.2f);
    larger->PutString("d", PR_NAME);
    CollectPunchingResult(*summary, section, *overall);
    EXPECT_EQ(summary->GetString(PS_NAME), "d");
    EXPECT_FLOAT_EQ(summary->GetFloat(PS_UTILISATION), 0.2f);
}

// A summary describes one section, while the overall record gathers a whole direction over several
// calls. The 1 d side is collected first, then the column's own perimeter, and the overall record
// carries over between them.
TEST(PunchingReinforcement, CollectFillsTheSummaryAndTheDirection)
{
    PlateModel m;
    m.AddLoad(450.0f);
    ASSERT_EQ(m.Calculate(), 1);
    // 350 is half the column, 150, plus d = 200; the own perimeter lies at 150, the face of the
    // column.
    CBPlateTverr* side = m.XSection(350.0);
    CBPlateTverr* own = m.XSection(150.0);
    auto summary = std::make_unique<CBTArmSkGjRec>();
    auto overall = std::make_unique<CBTArmSkGjRec>();
    CollectPunchingResult(*summary, *side, *overall);
    EXPECT_FLOAT_EQ(summary->GetFloat(PS_POSITION), 350.0f);
    EXPECT_EQ(summary->GetInt(PS_COUNT), 2);
    EXPECT_NEAR(summary->GetFloat(PS_REQUIRED_AREA), 162.4, 0.05);
    EXPECT_NEAR(summary->GetFloat(PS_UTILISATION), 0.571, 0.0005);
    EXPECT_NEAR(summary->GetFloat(PS_FORCE_PER_LENGTH), 112500.0 / 700.0, 0.01);
    EXPECT_FLOAT_EQ(summary->GetFloat(PS_SIDE_LENGTH), 700.0f);
    EXPECT_NEAR(summary->GetFloat(PS_REQUIRED_PER_METRE), 232.0, 0.05);
    // The name is joined from a text for the perimeter and one for the side. Both sections here
    // lie to the right of the column, so their names share the second text.
    EXPECT_EQ(summary->GetString(PS_NAME), LoadStringText(20079) + LoadStringText(20082));
    EXPECT_NEAR(summary->GetFloat(PS_BAR_AREA), 753.98, 0.01);
    // Without compression ratios the direction takes the capacities, and
    // the chosen punching reinforcement.
    EXPECT_NEAR(overall->GetFloat(PS_CAPACITY), 101.9, 0.05);
    EXPECT_NEAR(overall->GetFloat(PS_CAPACITY_KV), 132.4, 0.05);
    EXPECT_NEAR(overall->GetFloat(PS_UPPER_CAPACITY), 222.9, 0.05);
    EXPECT_FLOAT_EQ(overall->GetFloat(PS_DIAMETER), 10.0f);
    EXPECT_FLOAT_EQ(overall->GetFloat(PS_ANGLE), 90.0f);
    EXPECT_FLOAT_EQ(overall->GetFloat(PS_COMPRESSION_RATIO), 0.0f);
    // The own perimeter's compression ratio goes to the direction when it
    // is the larger.
    auto ownSummary = std::make_unique<CBTArmSkGjRec>();
    // 112.5 / 315.9 = 0.356 exceeds the 0 left by the first call, so the force, the name and the
    // compression capacity of the direction now come from this section.
    CollectPunchingResult(*ownSummary, *own, *overall);
    EXPECT_NEAR(overall->GetFloat(PS_COMPRESSION_RATIO), 0.356, 0.0005);
    EXPECT_NEAR(overall->GetFloat(PS_COMPRESSION_CAPACITY), 315900.0 / 300.0, 0.05);
    EXPECT_NEAR(overall->GetFloat(PS_FORCE_PER_LENGTH), 112500.0 / 300.0, 0.01);
    EXPECT_EQ(overall->GetString(PS_NAME), LoadStringText(20078) + LoadStringText(20082));
    // Put above 0.356 by hand, to show that collecting the same section again does not lower a
    // larger ratio.
    overall->PutFloat(0.5f, PS_COMPRESSION_RATIO);
    CollectPunchingResult(*ownSummary, *own, *overall);
    EXPECT_FLOAT_EQ(overall->GetFloat(PS_COMPRESSION_RATIO), 0.5f);
}

// Collecting also writes back: bars on a side that are larger than those of the direction's first
// section are handed to that section.
TEST(PunchingReinforcement, CollectGivesTheFirstSectionTheLargerTopBars)
{
    PlateModel m;
    m.AddLoad(300.0f);
    ASSERT_EQ(m.Calculate(), 1);
    CBPlateTverr* side = m.XSection(350.0);
    // Changed after the run, so the difference from the first section's 12 mm bars is certain: 16
    // at 150 is 1340 mm2/m against 754.
    SetTopBars(*side, 16.0f, 150.0f, 34.0f);
    auto summary = std::make_unique<CBTArmSkGjRec>();
    auto overall = std::make_unique<CBTArmSkGjRec>();
    CollectPunchingResult(*summary, *side, *overall);
    CBTArmStrekk* first = m.xBase->GetBarListById(CM_LIST_GIVEN_TOP);
    EXPECT_FLOAT_EQ(first->GetAt(0)->GetFloat(BA_DIAMETER), 16.0f);
    // Not for bottom bars.
    SetTopBars(*side, 20.0f, 150.0f, 34.0f);
    // The 20 mm bars are again larger than the 16 mm now in the first section. They would be
    // handed over if the direction did not rule it out, so the unchanged 16 proves something.
    m.model->direction = 1;
    CollectPunchingResult(*summary, *side, *overall);
    EXPECT_FLOAT_EQ(first->GetAt(0)->GetFloat(BA_DIAMETER), 16.0f);
}
