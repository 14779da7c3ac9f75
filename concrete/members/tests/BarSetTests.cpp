// The reinforcement sets: bar groups of a section with their area, bond
// perimeter, level, anchored area and the bars that fit; spacing for an
// area per metre; the bars and stirrups of a span placed into the sections
// of their range; and the marks of the span's bar lists.
#include "ConcreteModel.h"

#include "concrete/members/CBBjelkeTverr.h"
#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBTArmSFQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmSSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/CKLArmBQvRec.h"
#include "concrete/members/CKLArmSQvListe.h"
#include "concrete/members/CKLArmSQvRec.h"
#include "concrete/members/ConcreteChoices.h"
#include "concrete/members/ConcreteListTypes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

namespace {

// A span of the kind over a geometry of the same kind, with its sections
// every 1000 mm.
struct SpanModel {
    // The tests pass 3 for a slab, 5 for a rectangular beam and 6 for a T-beam. Sections come last
    // because the span generates them; the default length gives seven, at 0 to 6000 mm with both
    // ends included.
    explicit SpanModel(int kind, float length = 6000.0f)
    {
        geometry = model.AddGeometry(kind);
        span = model.AppendSpan(kind, length);
        span->GenerateSections(1000.0f);
    }
    // The cast gives null for a station of another type, and Bars uses the result unchecked, so
    // the index has to name an existing section.
    CBDekBjeTverr* Section(int index) const { return dynamic_cast<CBDekBjeTverr*>(span->GetStation(index)); }
    CBTArmStrekk* Bars(int index, int typeId) const { return Section(index)->GetBarListById(typeId); }
    // Adding nullptr makes the list create a record of its own type, which is then fetched by its
    // position. The values are put after that, so they replace what the new record took from the
    // section's data. PutFloat stores a value without passing it on to that data, unlike
    // ConcreteModel::Type.
    CBTArmSQvRec* AddGroup(int index, int typeId, float diameter, int bars, float cover) const
    {
        CBTArmStrekk* list = Bars(index, typeId);
        auto* group = dynamic_cast<CBTArmSQvRec*>(list->GetRecordAt(list->AddTail(nullptr)));
        group->PutFloat(diameter, BA_DIAMETER);
        group->PutInt(bars, BA_BARS);
        group->PutFloat(cover, BA_COVER);
        return group;
    }
    CQvRecord* AddSpanRecord(int typeId) const
    {
        // GetChildList answers a pointer to the list pointer, so the span must have a list of this
        // type before it is dereferenced.
        CQvRecordList* list = *span->GetChildList(typeId);
        return list->GetRecordAt(list->AddTail(nullptr));
    }

    // Declared first, so it is built before the two pointers that the constructor fills from it.
    ConcreteModel model;
    CBetTGQvRec* geometry = nullptr;
    CStavQvElem* span = nullptr;
};

// The tests' own formula, so the expected areas do not lean on the library's function.
double BarArea(double d)
{
    return d * d * std::numbers::pi / 4.0;
}

} // namespace

// A beam group counts bars, while a slab group takes its area per metre from the spacing. Both are
// checked against values worked out by hand.
TEST(BarGroups, AreaAndBondPerimeterOfBeamAndSlabGroups)
{
    SpanModel beam(5);
    ASSERT_EQ(beam.span->GetStations()->GetCount(), 7);
    CBTArmSQvRec* group = beam.AddGroup(3, CM_LIST_GIVEN_BOTTOM, 20.0f, 3, 40.0f);
    EXPECT_EQ(group->GetIntField4(), 1);
    // The index -1 asks for the whole group; the circle test passes other indices to get a part.
    // Here 3 x 314.16 = 942.5 mm2 and 3 x pi x 20 = 188.5 mm.
    EXPECT_EQ(Printed(group->Area(-1), 1), "942.5");
    EXPECT_EQ(Printed(group->BondPerimeter(-1), 1), "188.5");
    // Two bars of a bundle count as one position.
    group->PutInt(2, BA_BUNDLE);
    group->PutInt(1, BA_BARS);
    // Two bars that touch lose some bond surface, hence the division by 1.15. The area is not
    // reduced, and the equivalent diameter of 28.3 is that of one bar with the area of both.
    EXPECT_NEAR(group->BondPerimeter(-1), std::numbers::pi * 20.0 * 2.0 / 1.15, 1e-9);
    EXPECT_NEAR(group->Area(-1), 2.0 * BarArea(20.0), 1e-9);
    EXPECT_NEAR(group->EquivalentBundleDiameter(), 20.0 * std::sqrt(2.0), 1e-6);

    SpanModel slab(3);
    CBTArmSQvRec* mesh = slab.AddGroup(0, CM_LIST_GIVEN_BOTTOM, 10.0f, 0, 30.0f);
    EXPECT_TRUE(mesh->IsSlabKind());
    mesh->PutFloat(150.0f, BA_SPACING);
    // One bar of 10 has 78.54 mm2, and 78.54 x 1000 / 150 = 523.6 mm2 per metre.
    EXPECT_EQ(Printed(mesh->Area(-1), 1), "523.6");
    // A metre holds 1000 / 150 = 6.67 bars, counted as 7 with true. With false the answer is 0
    // here, where the stored number of bars is 0.
    EXPECT_EQ(mesh->BarCount(true), 7);
    EXPECT_EQ(mesh->BarCount(false), 0);
    EXPECT_NEAR(mesh->BondPerimeter(-1), std::numbers::pi * 10.0 * 1000.0 / 150.0, 1e-9);
    // A spacing of zero has to give zeros rather than a division by zero.
    mesh->PutFloat(0.0f, BA_SPACING);
    EXPECT_EQ(mesh->Area(-1), 0.0);
    EXPECT_EQ(mesh->BondPerimeter(-1), 0.0);
    EXPECT_EQ(mesh->BarCount(true), 0);
}

// A record added to a list starts with the diameter and cover of the section's reinforcement data
// for that face, and it knows from the list whether it lies at the bottom.
TEST(BarGroups, NewGroupTakesTheFaceDataOfTheSection)
{
    SpanModel beam(5);
    CBDekBjeTverr* section = beam.Section(0);
    // The flag is 1 for the bottom lists and 0 for the top lists, for given and required bars
    // alike.
    EXPECT_EQ(section->GetBarListById(CM_LIST_GIVEN_BOTTOM)->GetFaceFlag(), 1);
    EXPECT_EQ(section->GetBarListById(CM_LIST_REQUIRED_BOTTOM)->GetFaceFlag(), 1);
    EXPECT_EQ(section->GetBarListById(CM_LIST_GIVEN_TOP)->GetFaceFlag(), 0);
    EXPECT_EQ(section->GetBarListById(CM_LIST_REQUIRED_TOP)->GetFaceFlag(), 0);
    CKGenArmQvRec* data = section->GetReinforcementData();
    ASSERT_NE(data, nullptr);
    // Set before the group is added, because the new record takes these values when it is made.
    data->PutFloat(20.0f, GA_TOP_DIAMETER);
    data->PutFloat(50.0f, GA_TOP_COVER);
    CBTArmStrekk* top = section->GetBarListById(CM_LIST_GIVEN_TOP);
    auto* group = dynamic_cast<CBTArmSQvRec*>(top->GetRecordAt(top->AddTail(nullptr)));
    EXPECT_FALSE(group->IsBottom());
    EXPECT_EQ(group->BarDiameter(), 20.0f);
    EXPECT_EQ(group->GetFloat(BA_COVER), 50.0f);
    // Cover 50 plus half of 20 is 60 from the top face, which is 540 above the bottom of the 600
    // mm beam. The bottom group below lies at 45 + 8 = 53.
    EXPECT_DOUBLE_EQ(group->CentreDistance(), 60.0);
    EXPECT_DOUBLE_EQ(group->LevelAboveBottom(beam.geometry, -1), 540.0);
    CBTArmSQvRec* bottom = beam.AddGroup(0, CM_LIST_GIVEN_BOTTOM, 16.0f, 2, 45.0f);
    EXPECT_DOUBLE_EQ(bottom->LevelAboveBottom(beam.geometry, -1), 53.0);
    EXPECT_EQ(section->GetMaterial(), beam.model.Material());
    EXPECT_EQ(section->GetGeometry(), beam.geometry);
    EXPECT_EQ(group->GetStartGeometry(), beam.geometry);
}

// Type makes an edit that has consequences in the section: for the first group of a face the new
// diameter and cover reach the reinforcement data, while edits of the second group must leave that
// data alone.
TEST(BarGroups, EditsOfTheFirstGroupGoToTheReinforcementData)
{
    SpanModel beam(5);
    CKGenArmQvRec* data = beam.Section(2)->GetReinforcementData();
    CBTArmSQvRec* first = beam.AddGroup(2, CM_LIST_GIVEN_BOTTOM, 16.0f, 2, 45.0f);
    CBTArmSQvRec* second = beam.AddGroup(2, CM_LIST_GIVEN_BOTTOM, 16.0f, 2, 80.0f);
    ASSERT_TRUE(ConcreteModel::Type(first, BA_DIAMETER, 25.0f));
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_DIAMETER), 25.0f);
    ASSERT_TRUE(ConcreteModel::Type(first, BA_COVER, 30.0f));
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 30.0f); // taken as it is, also when smaller
    // The second group gets values that differ from those of the first, so a wrongly passed value
    // would show in the checks below.
    ASSERT_TRUE(ConcreteModel::Type(second, BA_DIAMETER, 32.0f));
    ASSERT_TRUE(ConcreteModel::Type(second, BA_COVER, 90.0f));
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_DIAMETER), 25.0f);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 30.0f);
    // Raised only when larger, with the flag.
    first->RaiseEffectiveCover(20.0f, true);
    // 20 is below the 30 typed before and changes nothing; 40 is above it and is taken.
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 30.0f);
    first->RaiseEffectiveCover(40.0f, true);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 40.0f);
}

// Passing on after reading differs from typing: a typed cover replaces the one in the data, while
// PassToReinforcementData lets a cover rise but not fall.
TEST(BarGroups, FirstGroupAndStirrupPassTheirDataOnAsADocumentThatWasRead)
{
    SpanModel beam(5);
    auto* section = dynamic_cast<CBBjelkeTverr*>(beam.Section(1));
    ASSERT_NE(section, nullptr);
    CKGenArmQvRec* data = section->GetReinforcementData();
    // The starting values differ from those of the groups and the stirrup, so that each value
    // passed on can be seen.
    data->PutFloat(16.0f, GA_BOTTOM_DIAMETER);
    data->PutFloat(10.0f, GA_STIRRUP_DIAMETER);
    for (const int id : {GA_BOTTOM_COVER, GA_TOP_COVER, GA_SIDE_COVER})
        data->PutFloat(45.0f, id);
    // AddGroup stores its values without passing them on, so the data still hold 16 and 45 until
    // the calls below.
    CBTArmSQvRec* first = beam.AddGroup(1, CM_LIST_GIVEN_BOTTOM, 25.0f, 3, 40.0f);
    CBTArmSQvRec* second = beam.AddGroup(1, CM_LIST_GIVEN_BOTTOM, 32.0f, 2, 90.0f);

    // A cover below the data's is not passed on; the diameter always is,
    // and only the first group of a face passes anything.
    EXPECT_EQ(second->PassToReinforcementData(), 1);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_DIAMETER), 16.0f);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 45.0f);
    EXPECT_EQ(first->PassToReinforcementData(), 1);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_DIAMETER), 25.0f);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 45.0f);
    // 60 exceeds the 45 of the bottom face and raises it; the top cover belongs to the other face
    // and stays.
    first->PutFloat(60.0f, BA_COVER);
    first->PassToReinforcementData();
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 60.0f);
    EXPECT_EQ(data->GetFloat(GA_TOP_COVER), 45.0f);

    // The stirrup: its diameter as given, the covers its cover plus that
    // diameter where they rise.
    auto* stirrup = dynamic_cast<CBTArmBQvRec*>(section->GetStirrupList(CM_LIST_GIVEN_STIRRUPS)->GetAt(0));
    ASSERT_NE(stirrup, nullptr);
    stirrup->PutFloat(12.0f, BQ_DIAMETER);
    stirrup->PutFloat(40.0f, BQ_COVER);
    // The stirrup asks for 40 + 12 = 52 behind it. The top and side covers rise from 45 to 52,
    // while the bottom cover keeps its 60.
    EXPECT_EQ(stirrup->PassToReinforcementData(), 1);
    EXPECT_EQ(data->GetFloat(GA_STIRRUP_DIAMETER), 12.0f);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 60.0f);
    EXPECT_EQ(data->GetFloat(GA_TOP_COVER), 52.0f);
    EXPECT_EQ(data->GetFloat(GA_SIDE_COVER), 52.0f);
    // With false the cover is set without a comparison, so 20 + 12 = 32 replaces the larger 60.
    EXPECT_EQ(stirrup->RaiseCoversByStirrup(20.0f, false), 1);
    EXPECT_EQ(data->GetFloat(GA_BOTTOM_COVER), 32.0f);

    // Without general reinforcement data nothing is passed.
    CBTArmSQvRec loose;
    EXPECT_EQ(loose.PassToReinforcementData(), 0);
    CBTArmBQvRec looseStirrup;
    EXPECT_EQ(looseStirrup.PassToReinforcementData(), 0);
}

// The flange list carries the face flag 0 like the top list, so the face alone does not tell the
// two apart. The flange bars must still not write to the data of the top bars.
TEST(BarGroups, FlangeBarsLeaveTheDataOfTheTopFaceAlone)
{
    SpanModel tbeam(6);
    auto* section = dynamic_cast<CBDekBjeTverr*>(tbeam.Section(0));
    CKGenArmQvRec* data = section->GetReinforcementData();
    data->PutFloat(20.0f, GA_TOP_DIAMETER);
    data->PutFloat(50.0f, GA_TOP_COVER);
    CBTArmStrekk* flange = section->GetBarListById(CM_LIST_GIVEN_FLANGE);
    auto* bars = dynamic_cast<CBTArmSQvRec*>(flange->GetRecordAt(flange->AddTail(nullptr)));
    ASSERT_NE(bars, nullptr);
    // The user's flange bars, and what a document that was read passes on.
    ASSERT_TRUE(ConcreteModel::Type(bars, BA_DIAMETER, 10.0f));
    ASSERT_TRUE(ConcreteModel::Type(bars, BA_COVER, 30.0f));
    // 70 lies above the 50 in the data, so it would raise the cover if flange bars passed theirs
    // on.
    bars->PutFloat(70.0f, BA_COVER);
    bars->PassToReinforcementData();
    EXPECT_EQ(data->GetFloat(GA_TOP_DIAMETER), 20.0f);
    EXPECT_EQ(data->GetFloat(GA_TOP_COVER), 50.0f);
    // The top bars still give theirs.
    CBTArmSQvRec* top = tbeam.AddGroup(0, CM_LIST_GIVEN_TOP, 25.0f, 2, 40.0f);
    // The typed diameter equals the one already stored by AddGroup, and it still has to reach the
    // data.
    ASSERT_TRUE(ConcreteModel::Type(top, BA_DIAMETER, 25.0f));
    EXPECT_EQ(data->GetFloat(GA_TOP_DIAMETER), 25.0f);
}

// The smallest distance between bar centres depends on diameter, bundle, edition and environment,
// and it decides how many bars a layer takes.
TEST(BarGroups, SmallestCentreDistanceAndTheBarsThatFit)
{
    SpanModel beam(5);
    CBMatQvRec* material = beam.model.Material();
    CBTArmSQvRec* group = beam.AddGroup(0, CM_LIST_GIVEN_BOTTOM, 32.0f, 2, 40.0f);
    // A bar of 32 needs 96, which is 64 clear or twice its diameter. A bar of 16 needs 56, which
    // is 40 clear and more than twice its diameter.
    EXPECT_DOUBLE_EQ(group->MinBarCentreDistance(material), 96.0);
    group->PutFloat(16.0f, BA_DIAMETER);
    EXPECT_DOUBLE_EQ(group->MinBarCentreDistance(material), 56.0);
    group->PutInt(2, BA_BUNDLE);
    EXPECT_DOUBLE_EQ(group->MinBarCentreDistance(material), 80.0);
    group->PutInt(1, BA_BUNDLE);
    // The 5th edition asks 45 mm clear in "MA" and "SA".
    material->PutBool(0, BM_SIXTH_EDITION);
    material->PutInt(CM_ENV_MA, BM_ENVIRONMENT);
    // 45 clear plus the diameter of 16 gives 61; in the other environment below, the distance is
    // again 56.
    EXPECT_DOUBLE_EQ(group->MinBarCentreDistance(material), 61.0);
    material->PutInt(CM_ENV_NA, BM_ENVIRONMENT);
    EXPECT_DOUBLE_EQ(group->MinBarCentreDistance(material), 56.0);
    // Switched back because the counts that follow rest on the 60 mm that the 6th edition gives a
    // bar of 20.
    material->PutBool(1, BM_SIXTH_EDITION);

    // Width 300 at centre distance 60 of bars of 20: 6 bars; less the side
    // covers (45) and one diameter: 190 wide, 4 bars.
    group->PutFloat(20.0f, BA_DIAMETER);
    // A layer has one bar more than it has gaps: 300 / 60 gives 5 gaps and 6 bars, and 190 / 60
    // gives 3 whole gaps and 4 bars.
    EXPECT_EQ(group->BarsThatFit(beam.geometry, false, material), 6);
    EXPECT_EQ(group->BarsThatFit(beam.geometry, true, material), 4);
    group->PutInt(3, BA_BARS);
    // AddBars answers the number it could not place. Three bars are there and four fit, so one of
    // the two is placed and one comes back.
    EXPECT_EQ(group->AddBars(2, beam.geometry, true, material), 1);
    EXPECT_EQ(group->GetInt(BA_BARS), 4);
    EXPECT_EQ(group->AddBars(0, beam.geometry, true, material), 0);
    // A layer that holds more bars than fit keeps them: only what is added
    // goes back to the caller.
    group->PutInt(6, BA_BARS);
    EXPECT_EQ(group->AddBars(1, beam.geometry, true, material), 1);
    EXPECT_EQ(group->GetInt(BA_BARS), 6);
}

TEST(BarGroups, CountsFromSizesBeyondAnyBarStayCountsAndLevelsBeyondTheSectionTakeItsEdge)
{
    // Sizes a damaged file or clipboard may give (a width of 1e20, an area
    // of 1e30, a level of 1e30 or none): the counts they make are no counts
    // an int holds.
    SpanModel tbeam(6);
    // One flange makes the top wider than the web, so the widths at the two edges can be told
    // apart.
    ASSERT_TRUE(ConcreteModel::Type(tbeam.geometry, TT_LEFT_FLANGE, 500.0f));
    const double height = tbeam.geometry->GetHeight();
    EXPECT_EQ(tbeam.geometry->WidthAt(1e30), tbeam.geometry->WidthAt(height - 1.0)); // the flange
    EXPECT_EQ(tbeam.geometry->WidthAt(std::nan("")), tbeam.geometry->WidthAt(0.0));   // the web
    EXPECT_NE(tbeam.geometry->WidthAt(0.0), tbeam.geometry->WidthAt(height - 1.0));

    SpanModel beam(5);
    CBTArmSQvRec* group = beam.AddGroup(0, CM_LIST_GIVEN_BOTTOM, 20.0f, 3, 40.0f);
    beam.geometry->PutFloat(1e20f, RT_WIDTH);
    // PutFloat stores the width alone, so the strip table has to be computed again before widths
    // are asked from it.
    beam.geometry->ComputeStripTable();
    // 1e20 / 60 is far beyond an int, and the count stops at INT_MAX.
    EXPECT_EQ(group->BarsThatFit(beam.geometry, false, beam.model.Material()), INT_MAX);
    // The layer takes what an int holds; the rest goes back.
    EXPECT_EQ(group->AddBars(INT_MAX, beam.geometry, false, beam.model.Material()), 3);
    EXPECT_EQ(group->GetInt(BA_BARS), INT_MAX);
}

// Top bars may use the whole top width or just the web, as the beam data say, while flange bars
// count the width outside the web.
TEST(BarGroups, TBeamTopAndFlangeBarsFitTheirWidths)
{
    SpanModel tbeam(6);
    CBMatQvRec* material = tbeam.model.Material();
    ASSERT_TRUE(ConcreteModel::Type(tbeam.geometry, TT_LEFT_FLANGE, 500.0f));
    ASSERT_TRUE(ConcreteModel::Type(tbeam.geometry, TT_RIGHT_FLANGE, 500.0f));
    CBTArmSQvRec* top = tbeam.AddGroup(0, CM_LIST_GIVEN_TOP, 20.0f, 0, 40.0f);
    // The top is 500 + 300 + 500 = 1300 wide, which holds 21 whole gaps of 60 and therefore 22
    // bars.
    EXPECT_EQ(top->BarsThatFit(tbeam.geometry, false, material), 22); // 1300 / 60 + 1
    // Beam data that keep the top bars in the web.
    CQvRecordList* dataList = material->GetReinforcementDataList();
    // The existing data are removed so that the new record, which carries the choice for the top
    // bars, is the one that is found. It is handed to the list and not deleted here.
    dataList->RemoveAll();
    auto* beamData = new CKGenArmBjeQvRec;
    dataList->AddTail(beamData);
    beamData->PutBool(0, GA_TOP_BARS_IN_FLANGE);
    // The web of 300 alone holds 300 / 60 + 1 = 6 bars.
    EXPECT_EQ(top->BarsThatFit(tbeam.geometry, false, material), 6);
    // Flange bars are laid beside the web: 1000 wide, or 1000 - 90 - 20.
    auto* section = dynamic_cast<CBDekBjeTverr*>(tbeam.Section(0));
    CBTArmStrekk* flange = section->GetBarListById(CM_LIST_GIVEN_FLANGE);
    ASSERT_NE(flange, nullptr);
    EXPECT_EQ(flange->GetFaceFlag(), 0);
    EXPECT_EQ(flange->GetFlangeFlag(), 1);
    auto* bars = dynamic_cast<CBTArmSFQvRec*>(flange->GetRecordAt(flange->AddTail(nullptr)));
    ASSERT_NE(bars, nullptr);
    bars->PutFloat(20.0f, BA_DIAMETER);
    bars->PutFloat(40.0f, BA_COVER);
    // 1000 / 60 gives 16 whole gaps and 17 bars; with covers and one diameter taken off, 890 / 60
    // gives 14 gaps and 15 bars.
    EXPECT_EQ(bars->BarsThatFit(tbeam.geometry, false, material), 17);
    EXPECT_EQ(bars->BarsThatFit(tbeam.geometry, true, material), 15);
}

// AddAreaPerMetre stores a spacing and answers the area it could not provide, so 0 means that the
// whole demand is met. Rounding down puts the bars closer, which keeps the area at or above the
// demand.
TEST(BarGroups, SpacingForAnAreaPerMetreIsRoundedDown)
{
    SpanModel slab(3);
    CBMatQvRec* material = slab.model.Material();
    CBTArmSQvRec* group = slab.AddGroup(0, CM_LIST_GIVEN_BOTTOM, 12.0f, 0, 30.0f);
    EXPECT_DOUBLE_EQ(group->AddAreaPerMetre(1000.0, slab.geometry, false, material), 0.0);
    EXPECT_EQ(group->GetFloat(BA_SPACING), 110.0f); // 113.1 rounded down
    CBTArmSQvRec* wide = slab.AddGroup(0, CM_LIST_GIVEN_BOTTOM, 12.0f, 0, 30.0f);
    EXPECT_DOUBLE_EQ(wide->AddAreaPerMetre(400.0, slab.geometry, false, material), 0.0);
    EXPECT_EQ(wide->GetFloat(BA_SPACING), 275.0f); // 282.7 rounded down to 25 mm steps
    // More than the smallest centre distance (52) carries: that distance,
    // and the rest goes back.
    const double largest = BarArea(12.0) * 1000.0 / 52.0;
    // The smallest distance is 12 + 40 = 52 and is stored without rounding. It carries 113.1 x
    // 1000 / 52 = 2175 mm2, so about 825 of the 3000 come back.
    CBTArmSQvRec* full = slab.AddGroup(0, CM_LIST_GIVEN_BOTTOM, 12.0f, 0, 30.0f);
    EXPECT_NEAR(full->AddAreaPerMetre(3000.0, slab.geometry, false, material), 3000.0 - largest, 1e-9);
    EXPECT_EQ(full->GetFloat(BA_SPACING), 52.0f);
    // The area there is counts: 400 more on top of 275 mm spacing (411.3)
    // asks 139.4 mm, stored as 130.
    EXPECT_DOUBLE_EQ(wide->AddAreaPerMetre(400.0, slab.geometry, false, material), 0.0);
    EXPECT_EQ(wide->GetFloat(BA_SPACING), 130.0f);
    // Nothing to space leaves the spacing as it is.
    CBTArmSQvRec* empty = slab.AddGroup(0, CM_LIST_GIVEN_BOTTOM, 12.0f, 0, 30.0f);
    // The group has no spacing yet and the demand is zero, so there is no area to divide by and
    // the 0 stays.
    EXPECT_EQ(empty->AddAreaPerMetre(0.0, slab.geometry, false, material), 0.0);
    EXPECT_EQ(empty->GetFloat(BA_SPACING), 0.0f);
    // A negative area changes nothing.
    EXPECT_EQ(wide->AddAreaPerMetre(-10.0, slab.geometry, false, material), 0.0);
    EXPECT_EQ(wide->GetFloat(BA_SPACING), 130.0f);
}

// Bars near an end carry just the share that their anchorage allows. The share is the factor of
// the end plus the distance from it over the anchorage length needed, with the whole area as the
// limit.
TEST(BarGroups, AnchoredAreaFollowsTheAnchorageLength)
{
    EXPECT_EQ(CBTArmSQvRec::CastingFactor(100.0), 1.0);
    // The tested points fit a fall of 0.002 per mm above 100 mm: 1 - 0.002 x 50 = 0.9 at 150, down
    // to 0.7 at 250, where it stays.
    EXPECT_NEAR(CBTArmSQvRec::CastingFactor(150.0), 0.9, 1e-12);
    EXPECT_NEAR(CBTArmSQvRec::CastingFactor(250.0), 0.7, 1e-12);
    EXPECT_EQ(CBTArmSQvRec::CastingFactor(300.0), 0.7);

    // 4 bars of 20 at clear cover 40 in a 300 x 600 beam of B30: centre
    // spacing (300 - 20 - 90) / 3.05, c = 21.15, kt = 1, fbd = 1.869,
    // lb = 1130.2; 500 mm from an end of factor 0.2 anchors 64.24 %.
    SpanModel beam(5);
    CBTArmSQvRec* group = beam.AddGroup(3, CM_LIST_GIVEN_BOTTOM, 20.0f, 4, 40.0f);
    group->PutFloat(500.0f, BA_ANCHORAGE_LENGTH);
    group->PutFloat(0.2f, BA_ANCHORAGE_FACTOR);
    CBTArmStrekk* list = beam.Bars(3, CM_LIST_GIVEN_BOTTOM);
    // Four bars have three gaps; the further 0.05 is the amount that CountBarsNearLevel also
    // answers above the true count.
    EXPECT_NEAR(list->BarCentreSpacing(group, beam.geometry, 45.0), 190.0 / 3.05, 1e-9);
    // The share is 0.2 + 500 / 1130.2 = 0.6424, and 0.6424 x 4 x 314.16 = 807.28 mm2. The list
    // holds this group alone, so its sum is the same.
    EXPECT_NEAR(group->AnchoredArea(-1), 807.28, 0.05);
    EXPECT_NEAR(list->AnchoredAreaSum(), 807.28, 0.05);
    // Far enough from the ends the bars are wholly anchored; without an
    // anchorage length the whole area counts.
    group->PutFloat(2000.0f, BA_ANCHORAGE_LENGTH);
    EXPECT_NEAR(group->AnchoredArea(-1), group->Area(-1), 1e-9);
    // A negative length stands for none given, not for a bar without anchorage.
    group->PutFloat(-1.0f, BA_ANCHORAGE_LENGTH);
    EXPECT_NEAR(group->AnchoredArea(-1), group->Area(-1), 1e-9);
    // Bars closer than their diameter leave no room to anchor.
    group->PutFloat(100.0f, BA_ANCHORAGE_LENGTH);
    // Twelve bars in the same width lie about 190 / 11.05 = 17.2 mm apart, less than their
    // diameter of 20, so the clear distance is negative and the area has to be 0.
    group->PutInt(12, BA_BARS);
    EXPECT_EQ(group->AnchoredArea(-1), 0.0);
}

// Sums over a list, the count of bars near a level, sorting by cover and copying between lists.
TEST(BarGroups, ListSumsCountsAndCopies)
{
    SpanModel beam(5);
    CBTArmStrekk* list = beam.Bars(1, CM_LIST_GIVEN_BOTTOM);
    EXPECT_EQ(list->SmallestCover(), 0.0);
    // An empty list answers 0.05 rather than 0, and the counts further down carry the same
    // addition.
    EXPECT_DOUBLE_EQ(list->CountBarsNearLevel(beam.geometry, 50.0, 20.0, false), 0.05);
    // The group with the larger cover is added first, so that sorting has something to change.
    beam.AddGroup(1, CM_LIST_GIVEN_BOTTOM, 20.0f, 3, 70.0f);
    beam.AddGroup(1, CM_LIST_GIVEN_BOTTOM, 16.0f, 2, 40.0f);
    EXPECT_NEAR(list->TotalArea(), 3.0 * BarArea(20.0) + 2.0 * BarArea(16.0), 1e-9);
    EXPECT_NEAR(list->BondPerimeterSum(), std::numbers::pi * (60.0 + 32.0), 1e-9);
    EXPECT_EQ(list->SmallestCover(), 40.0);
    // The centres lie at 70 + 10 = 80 and 40 + 8 = 48. Within 20 of level 48 there are just the 2
    // bars of 16; within 25 of level 70 there are both groups, 5 bars.
    EXPECT_DOUBLE_EQ(list->CountBarsNearLevel(beam.geometry, 48.0, 20.0, false), 2.05);
    EXPECT_DOUBLE_EQ(list->CountBarsNearLevel(beam.geometry, 70.0, 25.0, false), 5.05);
    EXPECT_EQ(list->SortGroups(), 1);
    EXPECT_EQ(list->GetAt(0)->GetFloat(BA_COVER), 40.0f);
    CBTArmStrekk* other = beam.Bars(1, CM_LIST_REQUIRED_BOTTOM);
    // These bars differ from those of the source in every value, and they must be gone after the
    // copy, which replaces the contents and does not append.
    beam.AddGroup(1, CM_LIST_REQUIRED_BOTTOM, 12.0f, 9, 99.0f);
    EXPECT_EQ(other->CopyBarsFrom(list), 1);
    ASSERT_EQ(other->GetCount(), 2);
    EXPECT_EQ(other->GetAt(1)->GetFloat(BA_DIAMETER), 20.0f);
    EXPECT_EQ(other->GetAt(1)->GetInt(BA_BARS), 3);
    EXPECT_NEAR(other->TotalArea(), list->TotalArea(), 1e-9);
}

// The circle is treated as six points 60 degrees apart, starting at the lowest one. Each index
// stands for a sixth of the bars, and -1 for the whole circle.
TEST(BarGroups, BarsOnACircleCountBySixths)
{
    SpanModel beam(5);
    CBTArmStrekk* list = beam.Bars(0, CM_LIST_GIVEN_BOTTOM);
    auto* circle = new CBTArmSSQvRec;
    list->AddTail(circle);
    circle->PutFloat(20.0f, BA_DIAMETER);
    circle->PutFloat(40.0f, BA_COVER);
    circle->PutInt(12, BA_BARS);
    EXPECT_NEAR(circle->Area(-1), 12.0 * BarArea(20.0), 1e-9);
    // A sixth of 12 bars is 2, for the area as for the bond perimeter.
    EXPECT_NEAR(circle->Area(0), 2.0 * BarArea(20.0), 1e-9);
    EXPECT_NEAR(circle->BondPerimeter(3), 2.0 * std::numbers::pi * 20.0, 1e-9);
    EXPECT_EQ(circle->AnchoredArea(-1), circle->Area(-1));
    // The circle of bar centres has the radius 300 - 40 - 10.
    EXPECT_NEAR(circle->LevelAboveBottom(beam.geometry, 0), 50.0, 1e-9);
    EXPECT_NEAR(circle->LevelAboveBottom(beam.geometry, 3), 550.0, 1e-9);
    // Index 1 lies 60 degrees from the lowest point: 300 - 250 x cos 60 = 175 above the bottom.
    EXPECT_NEAR(circle->LevelAboveBottom(beam.geometry, 1), 300.0 - 250.0 * 0.5, 1e-9);
    // The circumference of 2 x pi x 250 = 1571 divided by 60 gives 26 whole gaps. A closed ring
    // has as many bars as gaps, so none is added.
    EXPECT_EQ(circle->BarsThatFit(beam.geometry, false, beam.model.Material()), 26);
    // The value for the whole circle is kept apart from those of the points; setting one must not
    // change the other.
    circle->SetWorkValue(1.5, 4);
    circle->SetWorkValue(2.5, -1);
    EXPECT_EQ(circle->GetWorkValue(4), 1.5);
    EXPECT_EQ(circle->GetWorkValue(-1), 2.5);
}

// The span's lists carry the face and flange flags, and a record made by a list must answer the
// same flags as the list.
TEST(SpanReinforcement, BarDataListsKnowTheirFaces)
{
    SpanModel tbeam(6);
    struct Case {
        int typeId;
        int face;
        int flange;
    };
    // Flange bars have the face 0 like top bars, so the second flag is needed to tell them apart.
    for (const Case c : {Case{CM_LIST_BOTTOM_BAR_DATA, 1, 0}, Case{CM_LIST_TOP_BAR_DATA, 0, 0},
                         Case{CM_LIST_FLANGE_BAR_DATA, 0, 1}}) {
        SCOPED_TRACE(c.typeId);
        auto* list = dynamic_cast<CKLArmSQvListe*>(*tbeam.span->GetChildList(c.typeId));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetFaceFlag(), c.face);
        EXPECT_EQ(list->GetFlangeFlag(), c.flange);
        auto* bars = dynamic_cast<CKLArmSQvRec*>(tbeam.AddSpanRecord(c.typeId));
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->GetFaceFlag(), c.face);
        EXPECT_EQ(bars->GetFlangeFlag(), c.flange);
    }
    EXPECT_NE(dynamic_cast<CKLArmBQvRec*>(tbeam.AddSpanRecord(CM_LIST_STIRRUP_DATA)), nullptr);
}

// Bars entered for a length of the span are copied into the sections within it, together with the
// distance and the factor that AnchoredArea later needs.
TEST(SpanReinforcement, BarsArePlacedIntoTheSectionsOfTheirRange)
{
    SpanModel beam(5);
    CQvRecord* bars = beam.AddSpanRecord(CM_LIST_BOTTOM_BAR_DATA);
    bars->PutFloat(20.0f, LS_DIAMETER);
    bars->PutInt(3, LS_BARS);
    bars->PutFloat(40.0f, LS_COVER);
    bars->PutFloat(1000.0f, LS_START);
    bars->PutFloat(4000.0f, LS_END);
    bars->PutFloat(0.2f, LS_START_FACTOR);
    bars->PutFloat(0.5f, LS_END_FACTOR);
    // The placing runs after the fields are set, since it copies what the record holds at that
    // moment.
    EXPECT_EQ(dynamic_cast<CKLArmSQvRec*>(bars)->PlaceInSections(), 1);
    // Sections at 0, 1000, ..., 6000; the one at the end of the range too.
    struct Expected {
        int section;
        float length;
        float factor;
    };
    // The range from 1000 to 4000 includes both its ends, so sections 1 to 4 get one group and the
    // others none.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(beam.Bars(i, CM_LIST_GIVEN_BOTTOM)->GetCount(), i >= 1 && i <= 4 ? 1 : 0) << i;
    // The length is the distance to the nearer end of the range, and the factor is that of the
    // same end. Section 3 lies 2000 from the start but 1000 from the end, so it takes 0.5.
    for (const Expected e : {Expected{1, 0.0f, 0.2f}, Expected{2, 1000.0f, 0.2f}, Expected{3, 1000.0f, 0.5f},
                             Expected{4, 0.0f, 0.5f}}) {
        SCOPED_TRACE(e.section);
        CQvRecord* group = beam.Bars(e.section, CM_LIST_GIVEN_BOTTOM)->GetAt(0);
        EXPECT_EQ(group->GetFloat(BA_DIAMETER), 20.0f);
        EXPECT_EQ(group->GetInt(BA_BARS), 3);
        EXPECT_EQ(group->GetFloat(BA_COVER), 40.0f);
        EXPECT_EQ(group->GetFloat(BA_ANCHORAGE_LENGTH), e.length);
        EXPECT_EQ(group->GetFloat(BA_ANCHORAGE_FACTOR), e.factor);
    }
    EXPECT_EQ(beam.Bars(2, CM_LIST_GIVEN_TOP)->GetCount(), 0);

    // Top bars go to the top list; a range that covers no section places
    // nothing and still succeeds.
    CQvRecord* top = beam.AddSpanRecord(CM_LIST_TOP_BAR_DATA);
    top->PutFloat(16.0f, LS_DIAMETER);
    // No section lies between 5500 and 5800; moving the start to 5000 takes in section 5.
    top->PutFloat(5500.0f, LS_START);
    top->PutFloat(5800.0f, LS_END);
    EXPECT_EQ(dynamic_cast<CKLArmSQvRec*>(top)->PlaceInSections(), 1);
    top->PutFloat(5000.0f, LS_START);
    EXPECT_EQ(dynamic_cast<CKLArmSQvRec*>(top)->PlaceInSections(), 1);
    EXPECT_EQ(beam.Bars(5, CM_LIST_GIVEN_TOP)->GetCount(), 1);
    EXPECT_FALSE(dynamic_cast<CBTArmSQvRec*>(beam.Bars(5, CM_LIST_GIVEN_TOP)->GetAt(0))->IsBottom());

    // Stirrups fill the stirrup record of each section of their range.
    CQvRecord* stirrups = beam.AddSpanRecord(CM_LIST_STIRRUP_DATA);
    stirrups->PutFloat(10.0f, LB_DIAMETER);
    stirrups->PutInt(2, LB_LEGS);
    stirrups->PutFloat(35.0f, LB_COVER);
    stirrups->PutFloat(200.0f, LB_SPACING);
    stirrups->PutFloat(0.0f, LB_START);
    stirrups->PutFloat(2000.0f, LB_END);
    // A section already has its stirrup record, so the placing fills that record and adds none.
    // The range up to 2000 reaches sections 0 to 2, and the spacing of the others stays 0.
    EXPECT_EQ(dynamic_cast<CKLArmBQvRec*>(stirrups)->PlaceInSections(), 1);
    for (int i = 0; i < 7; ++i) {
        auto* section = dynamic_cast<CBBjelkeTverr*>(beam.Section(i));
        CQvRecord* stirrup = section->GetStirrupList(CM_LIST_GIVEN_STIRRUPS)->GetAt(0);
        ASSERT_NE(stirrup, nullptr);
        EXPECT_EQ(stirrup->GetFloat(BQ_SPACING), i <= 2 ? 200.0f : 0.0f) << i;
        if (i <= 2) {
            EXPECT_EQ(stirrup->GetFloat(BQ_DIAMETER), 10.0f);
            EXPECT_EQ(stirrup->GetInt(BQ_LEGS), 2);
            EXPECT_EQ(stirrup->GetFloat(BQ_COVER), 35.0f);
        }
        EXPECT_EQ(section->GetStirrupList(CM_LIST_REQUIRED_STIRRUPS)->GetCount(), 1);
    }
}

// The target list follows from both flags: flange bars share the face of the top bars, yet the top
// lists must stay empty.
TEST(SpanReinforcement, FlangeBarsGoToTheFlangeList)
{
    SpanModel tbeam(6);
    CQvRecord* flange = tbeam.AddSpanRecord(CM_LIST_FLANGE_BAR_DATA);
    flange->PutFloat(12.0f, LS_DIAMETER);
    flange->PutInt(8, LS_BARS);
    flange->PutFloat(0.0f, LS_START);
    flange->PutFloat(6000.0f, LS_END);
    dynamic_cast<CKLArmSQvRec*>(flange)->PlaceInSections();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(tbeam.Bars(i, CM_LIST_GIVEN_FLANGE)->GetCount(), 1) << i;
        // The flange list makes records of its own type, which count the width beside the web.
        EXPECT_NE(dynamic_cast<CBTArmSFQvRec*>(tbeam.Bars(i, CM_LIST_GIVEN_FLANGE)->GetAt(0)), nullptr);
        EXPECT_EQ(tbeam.Bars(i, CM_LIST_GIVEN_TOP)->GetCount(), 0) << i;
    }
}

// The document's data version decides which fields a file holds. The bundle count is in files from
// version 520 on, and a version newer than the program's is refused with 0.
TEST(BarGroups, OlderFilesLackTheBundleCount)
{
    SpanModel beam(5);
    CBTArmSQvRec* group = beam.AddGroup(0, CM_LIST_GIVEN_BOTTOM, 20.0f, 2, 40.0f);
    struct Case {
        int version;
        int accepted;
        bool bundle;
    };
    // 519 and 520 stand on the two sides of the change, and the last case lies one version past
    // what the program reads.
    for (const Case c : {Case{519, 1, false}, Case{520, 1, true}, Case{QV_PROGRAM_VERSION + 1, 0, true}}) {
        beam.model.doc.m_nDataVersion = c.version;
        int flags = 0;
        EXPECT_EQ(group->GetFileFormatFlags(flags), c.accepted) << c.version;
        EXPECT_EQ(group->IsFieldInFile(BA_BUNDLE), c.bundle) << c.version;
    }
    // The current version is put back before the model is destroyed.
    beam.model.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}
