// The check of the given reinforcement against the minimum requirements:
// the rows of list 331 for covers, stirrups, bar spacings and diameters,
// the group rule once per list, and the rows without span or distance.
#include "CalcModels.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBTMinArmDekkeRec.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "programs/qvsect/model/CMinMangelB1Liste.h"
#include "programs/qvsect/model/SectTypes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <utility>
#include <vector>

namespace {

// The rows of list 331: requirement and value.
std::vector<std::pair<int, float>> Rows(const SectModel& model)
{
    std::vector<std::pair<int, float>> rows;
    const CQvRecordList* list = model.run->GetUnmetMinimumList();
    for (int i = 0; i < list->GetCount(); ++i)
        rows.emplace_back(list->GetAt(i)->GetInt(UM_REQUIREMENT), list->GetAt(i)->GetFloat(UM_VALUE));
    return rows;
}

// The rows of the requirement.
std::vector<float> RowsOf(const SectModel& model, int requirement)
{
    std::vector<float> values;
    for (const auto& [id, value] : Rows(model)) {
        if (id == requirement)
            values.push_back(value);
    }
    return values;
}

// The minimum and the check of the bars given, through a calculation.
void CheckGivenBars(SectModel& model)
{
    ASSERT_TRUE(SectModel::TypeInt(model.Options(), BB_MODE, 1));
    ChooseSteps(model, {BB_MINIMUM, BB_CAPACITY});
    model.Calculate();
}

} // namespace

TEST(UnmetMinimum, TheCoversOfABeamWithItsStirrups)
{
    // cmin 25 (no placing tolerance), stirrups Ø10 at cover 35: a bottom
    // group needs c1 = 25 + 10 = 35 against the concrete, and c2 = 10 + 35
    // = 45 not to conflict with the stirrups.
    const struct {
        float cover;
        int requirement; // 0: neither row
        float value;
    } cases[] = {{20.0f, 1856, 35.0f}, {40.0f, 1861, 45.0f}, {50.0f, 0, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        ShownBoxes boxes;
        BeamModel beam;
        // No placing tolerance: the user lowers its limit from 5 to 0 first.
        CQvColInfo* tolerance = beam.model.run->GetMaterial()->GetRecordInfo()->GetColInfo(BM_TOLERANCE);
        const float lowest = tolerance->GetFloatUserLowerLimit();
        tolerance->SetFloatUserLowerLimit(0.0f);
        beam.model.run->GetMaterial()->PutFloat(0.0f, BM_TOLERANCE);
        ASSERT_FLOAT_EQ(beam.model.run->GetMaterial()->MinimumCover(), 25.0f);
        beam.model.List(CM_LIST_GIVEN_BOTTOM)->GetAt(0)->PutFloat(c.cover, BA_COVER);
        beam.AddSection(150.0f, 0.0f, 0.0f, 0.0f);
        CheckGivenBars(beam.model);
        const std::vector<float> cover = RowsOf(beam.model, 1856);
        const std::vector<float> conflict = RowsOf(beam.model, 1861);
        EXPECT_EQ(cover.size(), c.requirement == 1856 ? 1u : 0u);
        EXPECT_EQ(conflict.size(), c.requirement == 1861 ? 1u : 0u);
        for (const float value : c.requirement == 1856 ? cover : conflict)
            EXPECT_FLOAT_EQ(value, c.value);
        tolerance->SetFloatUserLowerLimit(lowest);
    }
}

TEST(UnmetMinimum, TheCoverOfTheStirrups)
{
    // The default cmin 35 (placing tolerance 10 + 25 for XC3): stirrups at
    // cover 25 are too close to the face.
    ShownBoxes boxes;
    BeamModel beam;
    ASSERT_FLOAT_EQ(beam.model.run->GetMaterial()->MinimumCover(), 35.0f);
    beam.SetStirrups(10.0f, 25.0f, 200.0f);
    beam.AddSection(150.0f, 0.0f, 0.0f, 0.0f);
    CheckGivenBars(beam.model);
    EXPECT_EQ(RowsOf(beam.model, 1854), std::vector<float>{35.0f});
    beam.SetStirrups(10.0f, 35.0f, 200.0f);
    CheckGivenBars(beam.model);
    EXPECT_TRUE(RowsOf(beam.model, 1854).empty());
}

TEST(UnmetMinimum, RowsHaveNoSpanOrDistance)
{
    ShownBoxes boxes;
    BeamModel beam;
    beam.SetStirrups(10.0f, 25.0f, 200.0f);
    CheckGivenBars(beam.model);
    const CQvRecordList* list = beam.model.run->GetUnmetMinimumList();
    ASSERT_GT(list->GetCount(), 0);
    const CQvRecord* row = list->GetAt(0);
    EXPECT_EQ(row->GetInt(UM_SPAN), INT_MAX);
    EXPECT_EQ(row->GetFloat(UM_DISTANCE), FLT_MAX);
    EXPECT_EQ(Shown(row, UM_SPAN), "****");
    EXPECT_EQ(Shown(row, UM_DISTANCE), "****");
    EXPECT_EQ(Shown(row, UM_REQUIREMENT), "Bøylerne har for liten overdekning.");
    EXPECT_EQ(Shown(row, UM_VALUE), "35");
    // The list is valid only while it holds no row; its rows keep the state.
    EXPECT_EQ(list->GetCalcStateVirtual(), 0);
}

TEST(UnmetMinimum, TheGroupRuleOncePerList)
{
    // Two bottom groups of a slab at the same level, Ø12 at cc 100 each:
    // 20 bars per metre, 50 apart, closer than 12 + 40 = 52: one row.
    ShownBoxes boxes;
    SectModel slab(SK_SLAB);
    ASSERT_TRUE(SectModel::Type(slab.run->GetGeometry(), DT_THICKNESS, 250.0f));
    ASSERT_NE(slab.AddGroup(CM_LIST_GIVEN_BOTTOM, 12.0f, 100.0f, 35.0f), nullptr);
    ASSERT_NE(slab.AddGroup(CM_LIST_GIVEN_BOTTOM, 12.0f, 100.0f, 35.0f), nullptr);
    ASSERT_NE(slab.AddGroup(CM_LIST_GIVEN_TOP, 12.0f, 200.0f, 35.0f), nullptr);
    CheckGivenBars(slab);
    EXPECT_EQ(RowsOf(slab, 1867), std::vector<float>{52.0f});
    EXPECT_TRUE(RowsOf(slab, 1868).empty());
}

TEST(UnmetMinimum, WithoutStirrupsTheCoverIsTheMaterials)
{
    // A slab has no stirrups: no stirrup rows, c1 = cmin = 35 and no
    // conflict (c2 = 0).
    ShownBoxes boxes;
    SectModel slab(SK_SLAB);
    ASSERT_NE(slab.AddGroup(CM_LIST_GIVEN_BOTTOM, 12.0f, 150.0f, 30.0f), nullptr);
    ASSERT_NE(slab.AddGroup(CM_LIST_GIVEN_TOP, 12.0f, 150.0f, 40.0f), nullptr);
    CheckGivenBars(slab);
    EXPECT_EQ(RowsOf(slab, 1856), std::vector<float>{35.0f});
    for (const int id : {1852, 1853, 1854, 1858, 1861, 1863})
        EXPECT_TRUE(RowsOf(slab, id).empty()) << id;
}

TEST(UnmetMinimum, AnEmptyMainListFallsShort)
{
    // The bottom face of a slab without groups: its area (0) below the
    // minimum and its spacing (none: 1e19) above the largest.
    ShownBoxes boxes;
    SectModel slab(SK_SLAB);
    ASSERT_NE(slab.AddGroup(CM_LIST_GIVEN_TOP, 12.0f, 150.0f, 35.0f), nullptr);
    ASSERT_TRUE(SectModel::TypeInt(slab.Options(), BB_MODE, 1));
    ChooseSteps(slab, {BB_MINIMUM, BB_CRACK});
    slab.Calculate();
    const CQvRecord* minimum = slab.run->GetMinimumReinforcement();
    EXPECT_EQ(RowsOf(slab, 1872), std::vector<float>{minimum->GetFloat(SM_BOTTOM_AREA)});
    EXPECT_EQ(RowsOf(slab, 1867), std::vector<float>{minimum->GetFloat(SM_BOTTOM_SPACING)});
}

TEST(UnmetMinimum, TheSmallestBarOfAColumn)
{
    const struct {
        float diameter;
        std::vector<float> rows;
    } cases[] = {{12.0f, {}}, {8.0f, {10.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        ShownBoxes boxes;
        SectModel column(SK_ROUND_COLUMN);
        ASSERT_NE(column.AddGroup(CP_LIST_GIVEN_BARS, c.diameter, 8.0f, 40.0f), nullptr);
        CQvRecord* load = column.AddRow(ST_LIST_CAPACITY_SECTIONS);
        ASSERT_TRUE(SectModel::Type(load, SC_PERMANENT_N, -500.0f));
        CheckGivenBars(column);
        EXPECT_EQ(RowsOf(column, 1882), c.rows);
    }
}
