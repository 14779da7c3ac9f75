// The reinforcement of walls and footings: the tension-bar groups, their
// rounding by the generator, the consistency of start, end and length,
// their defaults, weights and transfer onto the members; the splice bars
// and the column section; the printed tables; and the clipboard.
#include "MemberModel.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CKLArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBRSoyStav.h"
#include "concrete/plates/CBSSoyStav.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/CArchive.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/ReinforcementLayouts.h"
#include "programs/qvsoil/model/ReinforcementLists.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>
#include <string>
#include <vector>

namespace {

// A gtest ASSERT cannot stand in a function that returns a value, so a failed attach is recorded
// with EXPECT and the caller still gets the object, unattached.
COleDataObject Clipboard()
{
    COleDataObject data;
    EXPECT_TRUE(data.AttachClipboard());
    return data;
}

// The cast gives null when the list's records are not tension-bar groups, as with the splice bars,
// and the callers use the result unchecked. Those lists go through Append directly. Footing groups
// also come back as this base type and are cast down where their lateral fields are needed.
CLArmSGeoRec* AddGroup(SoilModel& model, int listType)
{
    return dynamic_cast<CLArmSGeoRec*>(model.Append(listType));
}

// A group as the generator sets it.
CLArmSGeoRec* AddGroup(SoilModel& model, int listType, float diameter, float spacing, float x1, float x2,
                       int count = 0)
{
    CLArmSGeoRec* group = AddGroup(model, listType);
    // The values go through the generator's rounding, so spacings and ends given in whole tens
    // arrive unchanged. The cover of 30, marker 0 and factors 0.5 and 1.0 are the same for each
    // group made here, and the expected rows of the transfer and print tests count on them.
    group->SetRoundedFields(diameter, count, 30.0f, spacing, x1, x2, 0, 0.5f, 1.0f);
    return group;
}

// The record returned is the model's own, not a test copy: what a test puts into it is what groups
// added afterwards take as their defaults.
CKGenArmQvRec* DataOf(SoilModel& model, int listType)
{
    return model.Problem()->GetMaterial()->GetReinforcementDataForList(listType);
}

} // namespace

TEST(Reinforcement, TheGeneratorRoundsToWholeTens)
{
    SoilModel model(GT_MODEL_WALL);
    CLArmSGeoRec* group = AddGroup(model, GT_LIST_BASE_BOTTOM);
    // None of the lengths is a whole ten: 1234 goes down to 1230 and 2345 up to 2350, so the group
    // never gets shorter by rounding. The length expected below is the difference of the rounded
    // ends, 2350 - 1230 = 1120, and not 2345 - 1234 = 1111.
    group->SetRoundedFields(16.0f, 3, 45.0f, 248.0f, 1234.0f, 2345.0f, 0, 0.5f, 0.75f);
    const struct {
        int fieldId;
        float value;
    } stored[] = {{LA_DIAMETER, 16},   {LA_COVER, 45},   {LA_SPACING, 240},       {LA_START, 1230},
                  {LA_END, 2350},      {LA_LENGTH, 1120}, {LA_START_FACTOR, 0.5f}, {LA_END_FACTOR, 0.75f}};
    // The field number is streamed into the message because the loop would otherwise not tell
    // which of the eight fields differed.
    for (const auto& s : stored)
        EXPECT_FLOAT_EQ(group->GetFloat(s.fieldId), s.value) << s.fieldId;
    EXPECT_EQ(group->GetInt(LA_COUNT), 3);
    EXPECT_EQ(group->GetInt(LA_MARKER), 0);

    // Each rounding by itself: down unless 0.8 mm (the spacing) or 2 mm
    // (the ends) short of the next ten; the end up unless 2 mm past a ten;
    // toward zero below it.
    // (248 is taken as 2 mm short: 24.8 + 0.2 in single precision is a
    // little above 25.) Below zero the start moves down and the end up as
    // above it.
    const struct {
        // One value is put through all three roundings. 1239 is 1 mm short of a ten: too much for
        // the spacing, which drops to 1230, but near enough for the start, which goes to 1240.
        // 2343 is 3 mm past a ten, so the end goes on to 2350, while 2341 is only 1 mm past and
        // falls back to 2340.
        float value, spacing, start, end;
    } cases[] = {{248, 240, 250, 250},    {249.3f, 250, 250, 250}, {1239, 1230, 1240, 1240},
                 {1237, 1230, 1230, 1240}, {2341, 2340, 2340, 2340}, {2343, 2340, 2340, 2350},
                 {2350, 2350, 2350, 2350}, {0, 0, 0, 0},           {-500, -500, -500, -500},
                 {-123, -130, -130, -120}, {-121, -130, -120, -120}, {-119, -120, -120, -120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Exact comparison is possible because whole tens of this size have an exact
        // single-precision value.
        EXPECT_EQ(CLArmSGeoRec::RoundSpacing(c.value), c.spacing);
        EXPECT_EQ(CLArmSGeoRec::RoundStart(c.value), c.start);
        EXPECT_EQ(CLArmSGeoRec::RoundEnd(c.value), c.end);
    }

    // The footing's groups round their lateral extent the same way.
    SoilModel footing(GT_MODEL_FOOTING);
    // The lateral fields are set through the footing's own record type, so the test stops here if
    // the list made another kind of record.
    auto* lateral = dynamic_cast<CLArmFGeoRec*>(AddGroup(footing, GT_LIST_BOTTOM_X));
    ASSERT_NE(lateral, nullptr);
    // The two edges move apart: -1234 goes down to -1240 and 1234 up to 1240. The length still
    // comes from the start and end along the bar, 0 and 1000, and is not touched by the lateral
    // extent.
    lateral->SetValues(12.0f, 0, 50.0f, 200.0f, 0.0f, 1000.0f, 0, 0.0f, 0.0f, -1234.0f, 1234.0f);
    EXPECT_EQ(lateral->GetFloat(LA_LATERAL_START), -1240.0f);
    EXPECT_EQ(lateral->GetFloat(LA_LATERAL_END), 1240.0f);
    EXPECT_EQ(lateral->GetFloat(LA_LENGTH), 1000.0f);
}

TEST(Reinforcement, StartEndAndLengthFollowAnEdit)
{
    SoilModel model(GT_MODEL_WALL);
    CLArmSGeoRec* group = AddGroup(model, GT_LIST_STEM_BACK, 12, 200, 100, 500);
    // Reads the three dependent fields together, so that each step checks the two that should
    // follow as well as the one that was set.
    const auto values = [group] {
        return std::vector<float>{group->GetFloat(LA_START), group->GetFloat(LA_END), group->GetFloat(LA_LENGTH)};
    };
    // The rows form a chain, each starting from the result of the one before, so their order
    // matters. After the start is set to 2000 the group is 2000, 2000, 0; setting it back to 400
    // leaves the end at 2000 and gives the length 1600. The length is never negative: an end that
    // is passed moves along and the length becomes 0.
    const struct {
        int fieldId;
        float value;
        std::vector<float> then; // X1, X2, X3
    } edits[] = {
        {LA_LENGTH, 900, {100, 1000, 900}},  // X3: X2 follows
        {LA_END, 1500, {100, 1500, 1400}},   // X2: X3 follows
        {LA_START, 2000, {2000, 2000, 0}},   // X1 past X2: X2 moves along
        {LA_START, 400, {400, 2000, 1600}},
        {LA_END, 300, {300, 300, 0}},        // X2 before X1: X1 moves along
        {LA_START, -200, {-200, 300, 500}},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(std::to_string(edit.fieldId) + " " + std::to_string(edit.value));
        // An edit that is refused ends the test, since the later rows expect its result as their
        // starting point.
        ASSERT_TRUE(SoilModel::Type(group, edit.fieldId, edit.value));
        EXPECT_EQ(values(), edit.then);
    }
    // Values of a pasted row are set one after the other: they do not move
    // each other.
    group->SetFloat(5000.0f, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_MORE_FOLLOW, nullptr, LA_START);
    EXPECT_EQ(values(), (std::vector<float>{5000, 300, 500}));
}

TEST(Reinforcement, ANewGroupTakesTheDiameterAndCoverOfItsFace)
{
    SoilModel model(GT_MODEL_WALL);
    CKGenArmQvRec* base = DataOf(model, GT_LIST_BASE_BOTTOM);
    CKGenArmQvRec* stem = DataOf(model, GT_LIST_STEM_BACK);
    // The two parts must have separate records. If they shared one, the stem's values put in below
    // would overwrite the base's and the cases could not tell the parts apart.
    ASSERT_TRUE(base && stem && base != stem);
    // All eight numbers differ, so a group that reads the wrong part, the wrong face or the wrong
    // field cannot pass by chance.
    base->PutFloat(16.0f, GA_BOTTOM_DIAMETER);
    base->PutFloat(10.0f, GA_TOP_DIAMETER);
    base->PutFloat(55.0f, GA_BOTTOM_COVER);
    base->PutFloat(40.0f, GA_TOP_COVER);
    stem->PutFloat(20.0f, GA_BOTTOM_DIAMETER);
    stem->PutFloat(25.0f, GA_TOP_DIAMETER);
    stem->PutFloat(60.0f, GA_BOTTOM_COVER);
    stem->PutFloat(65.0f, GA_TOP_COVER);
    // Face flag 1 goes with the bottom fields of the part's data and 0 with the top fields. For
    // the stem this means that the back takes the bottom values and the front the top values.
    const struct {
        int listType;
        int face;
        float diameter, cover;
    } cases[] = {{GT_LIST_BASE_BOTTOM, 1, 16, 55},
                 {GT_LIST_BASE_TOP, 0, 10, 40},
                 {GT_LIST_STEM_BACK, 1, 20, 60},
                 {GT_LIST_STEM_FRONT, 0, 25, 65}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listType);
        // The short form of AddGroup sets no fields, so what is read below are the defaults the
        // new record got. The general data must be filled in before this point.
        CLArmSGeoRec* group = AddGroup(model, c.listType);
        EXPECT_EQ(group->GetFaceFlag(), c.face);
        EXPECT_EQ(group->GetFloat(LA_DIAMETER), c.diameter);
        EXPECT_EQ(group->GetFloat(LA_COVER), c.cover);
    }
    // So do the bar groups of a section of the part its geometry names:
    // a stem's section ("Mur") takes the stem's data, a base slab's its.
    for (const auto& [name, diameters] : {std::pair{"Mur", std::pair{20.0f, 25.0f}},
                                          std::pair{"Såle", std::pair{16.0f, 10.0f}}}) {
        SCOPED_TRACE(name);
        // A fresh model for each name, so the geometry name and the groups of the first round do
        // not carry over to the second.
        MemberModel slab(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0});
        for (const int listType : {GT_LIST_BASE_BOTTOM, GT_LIST_STEM_BACK}) {
            DataOf(slab, listType)->PutFloat(listType == GT_LIST_STEM_BACK ? 20.0f : 16.0f, GA_BOTTOM_DIAMETER);
            DataOf(slab, listType)->PutFloat(listType == GT_LIST_STEM_BACK ? 25.0f : 10.0f, GA_TOP_DIAMETER);
        }
        CQvRecord* geometry = slab.Problem()->GetGeometries()->GetAt(0);
        // The name is set before the section and its groups are made, because it decides which
        // part's data the new groups start from.
        geometry->PutString(name, 0);
        CQvTverrElem* section = slab.AddSection(500.0f, geometry);
        for (const int typeId : {int(CM_LIST_GIVEN_BOTTOM), int(CM_LIST_GIVEN_TOP)}) {
            CQvRecordList* groups = *section->GetChildList(typeId);
            // AddTail is given no record, so the list makes one itself, with its defaults, and
            // returns its position. GetRecordAt then fetches it by that position.
            const CQvRecord* group = groups->GetRecordAt(groups->AddTail(nullptr));
            EXPECT_EQ(group->GetFloat(BA_DIAMETER),
                      typeId == CM_LIST_GIVEN_BOTTOM ? diameters.first : diameters.second);
        }
    }
    // The footing's splice bars take the column data's bottom diameter
    // and cover.
    SoilModel footing(GT_MODEL_FOOTING);
    CKGenArmQvRec* column = DataOf(footing, GT_LIST_COLUMN_BARS);
    column->PutFloat(25.0f, GA_BOTTOM_DIAMETER);
    column->PutFloat(48.0f, GA_BOTTOM_COVER);
    CQvRecord* splice = footing.Append(GT_LIST_COLUMN_BARS);
    EXPECT_EQ(splice->GetFloat(SA_DIAMETER), 25.0f);
    EXPECT_EQ(splice->GetFloat(SA_COVER), 48.0f);
}

TEST(Reinforcement, TheWeightOfAGroup)
{
    SoilModel model(GT_MODEL_WALL);
    // The section area is pi/4 times 12 squared, about 113.1 mm2. Times 2000 mm that is about 226
    // 195 mm3, and at 7.85e-6 kg per mm3 it gives the 1.7756 kg.
    const double bar = std::numbers::pi / 4 * 144 * 2000 * 7.85e-6; // one bar of 12 mm, 2000 long: 1.7756 kg
    // 12 mm at 200 mm, 2000 long: five bars per metre, 8.878 kg.
    CLArmSGeoRec* spaced = AddGroup(model, GT_LIST_BASE_BOTTOM, 12, 200, 0, 2000);
    // The first check pins the weight to a written-out number, and the second to the formula with
    // a far tighter tolerance. An error in the formula for one bar would show in the first.
    EXPECT_NEAR(spaced->GetWeight(), 8.878, 0.0005);
    EXPECT_NEAR(spaced->GetWeight(), 5 * bar, 1e-9);
    // A group given by its count (no spacing) weighs its bars.
    CLArmSGeoRec* counted = AddGroup(model, GT_LIST_BASE_BOTTOM, 12, 0, 0, 2000, 4);
    EXPECT_NEAR(counted->GetWeight(), 4 * bar, 1e-9);
    // With neither spacing nor count there are no bars: the weight is exactly 0, and the spacing
    // of 0 must not end up as a divisor.
    EXPECT_EQ(AddGroup(model, GT_LIST_BASE_BOTTOM, 12, 0, 0, 2000, 0)->GetWeight(), 0.0);

    // A footing group weighs all its bars: 12 mm at 200 over 1000 mm.
    SoilModel footing(GT_MODEL_FOOTING);
    auto* group = dynamic_cast<CLArmFGeoRec*>(AddGroup(footing, GT_LIST_BOTTOM_X));
    // The lateral extent of 1000 over the spacing of 200 gives five bars; no extra bar is counted
    // for the far edge.
    group->SetValues(12.0f, 0, 50.0f, 200.0f, 0.0f, 2000.0f, 0, 0.0f, 0.0f, 0.0f, 1000.0f);
    EXPECT_NEAR(group->GetWeight(), 5 * bar, 1e-9);
    // With spacing 0 the count of 7 decides alone, and the lateral extent of 1000 has no part in
    // the weight.
    group->SetValues(12.0f, 7, 50.0f, 0.0f, 0.0f, 2000.0f, 0, 0.0f, 0.0f, 0.0f, 1000.0f);
    EXPECT_NEAR(group->GetWeight(), 7 * bar, 1e-9);
}

TEST(Reinforcement, AGroupIsLaidOntoTheMembersItReaches)
{
    // A base slab strip from 1000 to 3000 of the part.
    MemberModel model(GT_MODEL_WALL, {0, 0, 0}, {2000, 0, 0});
    // The positions are measured along the member, while the groups below are given along the
    // part, 1000 further on. The second section thus lies at 1500 of the part.
    CQvTverrElem* sections[] = {model.AddSection(0), model.AddSection(500), model.AddSection(1500)};
    auto* bottom = static_cast<CLArmSGeoListe*>(model.List(GT_LIST_BASE_BOTTOM));
    auto* top = static_cast<CLArmSGeoListe*>(model.List(GT_LIST_BASE_TOP));
    // This group and the 10 mm one only touch the strip at 1000 and 3000. Sharing an end point is
    // not enough to be laid, which is why a single bar is expected on the bottom face.
    AddGroup(model, GT_LIST_BASE_BOTTOM, 12, 200, 0, 1000);    // ends at the member's start: not laid
    AddGroup(model, GT_LIST_BASE_BOTTOM, 16, 150, 500, 1600);  // 0 to 600 of the member
    AddGroup(model, GT_LIST_BASE_BOTTOM, 10, 250, 3000, 4000); // starts at its end: not laid
    AddGroup(model, GT_LIST_BASE_TOP, 20, 100, 2000, 3500);    // 1000 to 2500, not clipped
    CQvRecordList* bottomBars = *model.member->GetChildList(CM_LIST_BOTTOM_BAR_DATA);
    CQvRecordList* topBars = *model.member->GetChildList(CM_LIST_TOP_BAR_DATA);
    // The second pass runs on a member and sections that already hold bars, and must leave the
    // same counts as the first.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(bottom->TransferToMember(true, model.member, 1000.0f, 3000.0f), 1);
        ASSERT_EQ(top->TransferToMember(true, model.member, 1000.0f, 3000.0f), 1);
        // Laid again, the bars replace those laid before.
        ASSERT_EQ(bottomBars->GetCount(), 1);
        ASSERT_EQ(topBars->GetCount(), 1);
        const CQvRecord* bar = bottomBars->GetAt(0);
        // Start and end are the group's less the 1000 where the strip begins: 500 becomes -500 and
        // 1600 becomes 600. The start ahead of the member is kept as a negative position rather
        // than cut to 0. Cover and factors are those set by AddGroup.
        const float expected[] = {16, 30, 150, -500, 600, 0.5f, 1};
        int i = 0;
        for (const int fieldId : {LS_DIAMETER, LS_COVER, LS_SPACING, LS_START, LS_END, LS_START_FACTOR, LS_END_FACTOR})
            EXPECT_FLOAT_EQ(bar->GetFloat(fieldId), expected[i++]) << fieldId;
        EXPECT_FLOAT_EQ(topBars->GetAt(0)->GetFloat(LS_START), 1000);
        EXPECT_FLOAT_EQ(topBars->GetAt(0)->GetFloat(LS_END), 2500);
        // The sections in a bar's range have its group in their face.
        const auto groups = [](CQvTverrElem* section, int typeId) { return (*section->GetChildList(typeId))->GetCount(); };
        // The bottom bar runs from -500 to 600 and so covers the sections at 0 and 500 but not
        // 1500. The top bar, from 1000 to 2500, covers only the one at 1500.
        EXPECT_EQ(groups(sections[0], CM_LIST_GIVEN_BOTTOM), 1);
        EXPECT_EQ(groups(sections[1], CM_LIST_GIVEN_BOTTOM), 1);
        EXPECT_EQ(groups(sections[2], CM_LIST_GIVEN_BOTTOM), 0);
        EXPECT_EQ(groups(sections[0], CM_LIST_GIVEN_TOP), 0);
        EXPECT_EQ(groups(sections[2], CM_LIST_GIVEN_TOP), 1);
        EXPECT_FLOAT_EQ((*sections[1]->GetChildList(CM_LIST_GIVEN_BOTTOM))->GetAt(0)->GetFloat(BA_DIAMETER), 16);
    }
    // Without sections only the member's bars are replaced.
    bottom->RemoveAll();
    // The list is empty now, yet the call still succeeds and clears the member's bars. The section
    // keeps the group laid in the passes above, because the first argument is false.
    ASSERT_EQ(bottom->TransferToMember(false, model.member, 1000.0f, 3000.0f), 1);
    EXPECT_EQ(bottomBars->GetCount(), 0);
    EXPECT_EQ((*sections[0]->GetChildList(CM_LIST_GIVEN_BOTTOM))->GetCount(), 1);
    // Without a member the first group fails the list.
    AddGroup(model, GT_LIST_BASE_BOTTOM, 16, 150, 500, 1600);
    EXPECT_EQ(bottom->TransferToMember(false, nullptr, 1000.0f, 3000.0f), 0);

    // A footing group of spacing 200 over 1000 mm of a section 2000 wide
    // spreads its bars over the whole width: 400. Given by count, or as
    // wide as the section, it keeps its spacing.
    MemberModel footing(GT_MODEL_FOOTING, {0, 0, 0}, {2000, 0, 0});
    auto* list = static_cast<CLArmFGeoListe*>(footing.List(GT_LIST_BOTTOM_X));
    // When bars are spread, the spacing is multiplied by width over lateral extent and rounded
    // down to a whole ten: 250 * 2000 / 1500 = 333.3 gives 330. A section width of 0 and a group
    // whose two lateral edges are both 500 keep their spacing, so no division by a zero extent
    // arises.
    const struct {
        int count;
        float z1, z2, spacing, width, laid;
    } cases[] = {{0, 0, 1000, 200, 2000, 400}, {0, 0, 2000, 200, 2000, 200}, {3, 0, 1000, 200, 2000, 200},
                 {0, 0, 1000, 200, 0, 200},    {0, 500, 500, 200, 2000, 200}, {0, 0, 1500, 250, 2000, 330}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.z2) + " " + std::to_string(c.width));
        // Leaves one group in the list for each case, so the first bar on the member is the one
        // that belongs to it.
        list->RemoveAll();
        auto* group = dynamic_cast<CLArmFGeoRec*>(AddGroup(footing, GT_LIST_BOTTOM_X));
        group->SetValues(12.0f, c.count, 50.0f, c.spacing, 0.0f, 2000.0f, 0, 0.0f, 0.0f, c.z1, c.z2);
        ASSERT_EQ(list->TransferToMember(false, footing.member, 0.0f, 2000.0f, c.width), 1);
        EXPECT_FLOAT_EQ((*footing.member->GetChildList(CM_LIST_BOTTOM_BAR_DATA))->GetAt(0)->GetFloat(LS_SPACING),
                        c.laid);
    }
}

TEST(Reinforcement, TheSpliceBarsGoIntoTheColumnSectionAndBack)
{
    for (const bool circular : {false, true}) {
        SCOPED_TRACE(circular);
        // The two member types are unrelated pointers to the conditional operator, so one branch
        // is cast to their common base for the other to convert to.
        MemberModel column(GT_MODEL_FOOTING, {0, 0, 0}, {0, 1000, 0}, 6, 0,
                           circular ? static_cast<CStavQvElem*>(new CBSSoyStav) : new CBRSoyStav);
        CQvTverrElem* section = column.AddSection(0.0f);
        auto* splices = static_cast<CSArmSGeoListe*>(column.List(GT_LIST_COLUMN_BARS));
        // Cover and count are derived from the diameter: 20 gives cover 50 and five bars, 16 gives
        // cover 46 and four bars. The checks below rely on these numbers and on the order of the
        // two groups.
        for (const float d : {20.0f, 16.0f}) {
            CQvRecord* bars = column.Append(GT_LIST_COLUMN_BARS);
            bars->PutFloat(d, SA_DIAMETER);
            bars->PutFloat(d + 30.0f, SA_COVER);
            bars->PutInt(int(d) / 4, SA_COUNT);
        }
        // A circular section has one list for its bars, so the same list is checked twice.
        // Otherwise every splice group goes into both the bottom and the top list.
        const int targets[] = {circular ? int(CP_LIST_GIVEN_BARS) : int(CM_LIST_GIVEN_BOTTOM),
                               circular ? int(CP_LIST_GIVEN_BARS) : int(CM_LIST_GIVEN_TOP)};
        for (int pass = 0; pass < 2; ++pass) {
            // Copied a second time, the section must still hold two groups in each list and not
            // four.
            ASSERT_EQ(splices->CopyToSection(circular, section), 1);
            for (const int typeId : targets) {
                CQvRecordList* groups = *section->GetChildList(typeId);
                ASSERT_EQ(groups->GetCount(), 2);
                EXPECT_EQ(groups->GetAt(1)->GetFloat(BA_DIAMETER), 16.0f);
                EXPECT_EQ(groups->GetAt(1)->GetFloat(BA_COVER), 46.0f);
                EXPECT_EQ(groups->GetAt(1)->GetInt(BA_BARS), 4);
            }
        }
        // Read back from the section.
        (*section->GetChildList(targets[0]))->GetAt(0)->PutFloat(32.0f, BA_DIAMETER);
        splices->ReadFromSection(circular, section);
        // Reading back replaces the splice groups instead of adding to them, and does not add up
        // the bottom and top lists; either would give more than two.
        ASSERT_EQ(splices->GetCount(), 2);
        EXPECT_EQ(splices->GetAt(0)->GetFloat(SA_DIAMETER), 32.0f);
        EXPECT_EQ(splices->GetAt(0)->GetFloat(SA_COVER), 50.0f);
        EXPECT_EQ(splices->GetAt(0)->GetInt(SA_COUNT), 5);
    }
}

TEST(Reinforcement, ThePrintedTables)
{
    // The three wall groups have different diameters, spacings and ends, so a table printed from
    // the wrong list shows other numbers.
    SoilModel wall(GT_MODEL_WALL);
    AddGroup(wall, GT_LIST_BASE_BOTTOM, 12, 200, 0, 1500);
    AddGroup(wall, GT_LIST_STEM_BACK, 16, 150, 100, 2900);
    AddGroup(wall, GT_LIST_STEM_FRONT, 10, 300, 0, 1000);
    SoilModel footing(GT_MODEL_FOOTING);
    // The start of -500 makes the length 2000, longer than the end position of 1500, which shows
    // that the third column is a difference and not the end repeated.
    dynamic_cast<CLArmFGeoRec*>(AddGroup(footing, GT_LIST_BOTTOM_Z))
        ->SetValues(20.0f, 0, 60.0f, 250.0f, -500.0f, 1500.0f, 0, 0.25f, 1.0f, 0.0f, 1200.0f);
    dynamic_cast<CLArmFGeoRec*>(AddGroup(footing, GT_LIST_TOP_Z))
        ->SetValues(12.0f, 0, 40.0f, 200.0f, 0.0f, 1000.0f, 0, 1.0f, 1.0f, -600.0f, 600.0f);
    dynamic_cast<CLArmFGeoRec*>(AddGroup(footing, GT_LIST_TOP_X))
        ->SetValues(12.0f, 0, 40.0f, 200.0f, 0.0f, 1000.0f, 0, 1.0f, 1.0f, -600.0f, 600.0f);
    CQvRecord* splice = footing.Append(GT_LIST_COLUMN_BARS_2);
    splice->PutFloat(25.0f, SA_DIAMETER);
    splice->PutInt(6, SA_COUNT);
    splice->PutFloat(45.0f, SA_COVER);
    // The expected texts give the headings and then the values, one cell to a line, with a decimal
    // comma and a space between thousands. Wall bars have eight columns, footing bars ten, as the
    // lateral extent is added under the name of the other axis. The comparison is exact: the
    // caption for GT_LIST_TOP_Z ends in a space that has to stay.
    const struct {
        SoilModel* model;
        std::function<bool(CVrkPrintFile&)> print;
        const char* expected;
    } cases[] = {
        {&wall,
         [&](CVrkPrintFile& file) {
             return static_cast<CLArmSGeoListe*>(wall.List(GT_LIST_BASE_BOTTOM))->Print(file, 0);
         },
         "0.1\nArmering i underkant såle\nØ (mm)\ncc (mm)\nc (mm)\nX1 (mm)\nX2 (mm)\nX3 (mm)\nF1\nF2\n"
         "12,0\n200\n30\n0\n1 500\n1 500\n0,50\n1,00\n"},
        {&wall,
         [&](CVrkPrintFile& file) {
             return static_cast<CLArmSGeoListe*>(wall.List(GT_LIST_STEM_BACK))->Print(file, 1402);
         },
         "0.1\nArmering i bakkant mur\nØ (mm)\ncc (mm)\nc (mm)\nY1 (mm)\nY2 (mm)\nY3 (mm)\nF1\nF2\n"
         "16,0\n150\n30\n100\n2 900\n2 800\n0,50\n1,00\n"},
        {&footing,
         [&](CVrkPrintFile& file) {
             return static_cast<CLArmSGeoListe*>(footing.List(GT_LIST_BOTTOM_Z))->Print(file, 0);
         },
         "0.1\nArmering i underkant lengderetningen\nØ (mm)\ncc (mm)\nc (mm)\nZ1 (mm)\nZ2 (mm)\nZ3 (mm)\nX1 (mm)\n"
         "X2 (mm)\nF1\nF2\n20,0\n250\n60\n-500\n1 500\n2 000\n0\n1 200\n0,25\n1,00\n"},
        {&wall,
         [&](CVrkPrintFile& file) {
             return static_cast<CLArmSGeoListe*>(wall.List(GT_LIST_STEM_FRONT))->Print(file, 0);
         },
         "0.1\nArmering i forkant mur\nØ (mm)\ncc (mm)\nc (mm)\nY1 (mm)\nY2 (mm)\nY3 (mm)\nF1\nF2\n"
         "10,0\n300\n30\n0\n1 000\n1 000\n0,50\n1,00\n"},
        {&footing,
         [&](CVrkPrintFile& file) {
             return static_cast<CLArmSGeoListe*>(footing.List(GT_LIST_TOP_Z))->Print(file, 0);
         },
         "0.1\nArmering i overkant lengderetningen \nØ (mm)\ncc (mm)\nc (mm)\nZ1 (mm)\nZ2 (mm)\nZ3 (mm)\nX1 (mm)\n"
         "X2 (mm)\nF1\nF2\n12,0\n200\n40\n0\n1 000\n1 000\n-600\n600\n1,00\n1,00\n"},
        {&footing,
         [&](CVrkPrintFile& file) {
             return static_cast<CLArmSGeoListe*>(footing.List(GT_LIST_TOP_X))->Print(file, 0);
         },
         "0.1\nArmering i overkant bredderetningen\nØ (mm)\ncc (mm)\nc (mm)\nX1 (mm)\nX2 (mm)\nX3 (mm)\nZ1 (mm)\n"
         "Z2 (mm)\nF1\nF2\n12,0\n200\n40\n0\n1 000\n1 000\n-600\n600\n1,00\n1,00\n"},
        {&footing,
         [&](CVrkPrintFile& file) {
             return static_cast<CSArmSGeoListe*>(footing.List(GT_LIST_COLUMN_BARS_2))->Print(file, 3, true);
         },
         "0.1\nSøylearmering på øvre og nedre side\nØ (mm)\nn (stk)\nc (mm)\n25,0\n6\n45\n"},
    };
    for (const auto& c : cases) {
        // Each table gets a print file of its own, so nothing printed by an earlier case is part
        // of the body compared.
        TestPrintFile file(*c.model);
        EXPECT_TRUE(c.print(*file));
        const std::string body = PrintedBody(*file);
        EXPECT_EQ(body, c.expected);
    }
}

TEST(Reinforcement, EachOfTheNineFormatsGoesToTheClipboardAndBack)
{
    // The two entries of lists are the pair that travels together in one format. Several rows copy
    // from one list of the pair and paste into the other: either may start the copy or receive the
    // paste, and each list must still get its own groups.
    const struct {
        int model;
        int copiedFrom; // a list type; 0 the general data
        int pastedInto;
        const char* format;
        int lists[2];
    } cases[] = {
        {GT_MODEL_WALL, GT_LIST_BASE_BOTTOM, GT_LIST_BASE_BOTTOM, GT_CLIP_BARS_BASE, {GT_LIST_BASE_BOTTOM, GT_LIST_BASE_TOP}},
        {GT_MODEL_WALL, GT_LIST_STEM_FRONT, GT_LIST_STEM_BACK, GT_CLIP_BARS_STEM, {GT_LIST_STEM_BACK, GT_LIST_STEM_FRONT}},
        {GT_MODEL_STRIP, GT_LIST_TOP_X, GT_LIST_TOP_X, GT_CLIP_BARS_STRIP, {GT_LIST_BOTTOM_X, GT_LIST_TOP_X}},
        {GT_MODEL_FOOTING, GT_LIST_BOTTOM_X, GT_LIST_TOP_X, GT_CLIP_BARS_FOOTING_WIDTH, {GT_LIST_BOTTOM_X, GT_LIST_TOP_X}},
        {GT_MODEL_FOOTING, GT_LIST_TOP_Z, GT_LIST_BOTTOM_Z, GT_CLIP_BARS_FOOTING_LENGTH, {GT_LIST_BOTTOM_Z, GT_LIST_TOP_Z}},
        {GT_MODEL_FOOTING, GT_LIST_COLUMN_BARS, GT_LIST_COLUMN_BARS_2, GT_CLIP_COLUMN_BARS,
         {GT_LIST_COLUMN_BARS, GT_LIST_COLUMN_BARS_2}},
        {GT_MODEL_WALL, 0, 0, GT_CLIP_GENERAL_WALL, {GT_LIST_BASE_BOTTOM, GT_LIST_STEM_BACK}},
        {GT_MODEL_FOOTING, 0, 0, GT_CLIP_GENERAL_FOOTING, {GT_LIST_BOTTOM_Z, GT_LIST_COLUMN_BARS}},
        {GT_MODEL_STRIP, 0, 0, GT_CLIP_GENERAL_STRIP, {GT_LIST_BOTTOM_X, GT_LIST_STEM_BACK}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        SoilModel model(c.model);
        const bool general = c.copiedFrom == 0;
        // The general data has one list for the whole run, so it is both source and target. For
        // bars it depends on the list type.
        CQvRecordList* source = general ? model.run->GetGeneralReinforcementList() : model.List(c.copiedFrom);
        // The values: two groups in the first list, one in the second (their
        // diameters and covers); or the bottom diameter and cover of the
        // general data of two parts.
        const int second = general ? int(GA_BOTTOM_COVER) : 2;
        // The base value marks who wrote the data: 10 for what is copied, 20 for what the paste
        // has to replace.
        const auto fill = [&](float base) {
            if (general) {
                for (const int listType : c.lists) {
                    DataOf(model, listType)->PutFloat(base, GA_BOTTOM_DIAMETER);
                    DataOf(model, listType)->PutFloat(base + 30.0f, GA_BOTTOM_COVER);
                }
                return;
            }
            for (const int listType : c.lists)
                model.List(listType)->RemoveAll();
            // The halved index puts groups 0 and 1 into the first list and group 2 into the
            // second. With base 10 the diameters are 10 and 11, then 12, and the covers 40 and 41,
            // then 42. The unequal counts show up if the lists are swapped.
            for (int i = 0; i < 3; ++i) {
                CQvRecord* record = model.Append(c.lists[i / 2]);
                record->PutFloat(base + static_cast<float>(i), 0);
                record->PutFloat(base + 30.0f + static_cast<float>(i), second);
            }
        };
        // Reads in the order in which fill writes. As each group adds two numbers, the length of
        // the result also checks the number of groups.
        const auto values = [&] {
            std::vector<float> seen;
            for (const int listType : c.lists) {
                if (general) {
                    seen.push_back(DataOf(model, listType)->GetFloat(GA_BOTTOM_DIAMETER));
                    seen.push_back(DataOf(model, listType)->GetFloat(GA_BOTTOM_COVER));
                    continue;
                }
                for (int i = 0; i < model.List(listType)->GetCount(); ++i) {
                    seen.push_back(model.List(listType)->GetAt(i)->GetFloat(0));
                    seen.push_back(model.List(listType)->GetAt(i)->GetFloat(second));
                }
            }
            return seen;
        };
        fill(10.0f);
        const std::vector<float> copied = values();
        EXPECT_TRUE(source->CanCopy());
        COleDataSource* data = source->CopyToClipboard();
        ASSERT_NE(data, nullptr);
        data->SetClipboard();
        COleDataObject clipboard = Clipboard();
        EXPECT_TRUE(clipboard.IsDataAvailable(static_cast<CLIPFORMAT>(QvClipboardFormat(c.format))));
        // Without other values in the lists, a paste that did nothing would pass; the check after
        // it makes sure that they do differ.
        fill(20.0f);
        ASSERT_NE(values(), copied);
        CQvRecordList* target = general ? source : model.List(c.pastedInto);
        target->PasteFromClipboard(&clipboard);
        // Three groups and not six: the paste replaces what both lists held.
        EXPECT_EQ(values(), copied);
        // The paste is one action that undo takes back.
        model.doc.GetUndoList()->Undo();
        EXPECT_NE(values(), copied);
    }
}

TEST(Reinforcement, ADamagedOrOverlongPasteShowsItsMessageAndChangesNothing)
{
    SoilModel model(GT_MODEL_WALL);
    auto* back = static_cast<CLArmSGeoListe*>(model.List(GT_LIST_STEM_BACK));
    AddGroup(model, GT_LIST_STEM_BACK, 12, 200, 0, 1000);
    AddGroup(model, GT_LIST_STEM_FRONT, 16, 150, 0, 2000);
    COleDataSource* copied = back->CopyToClipboard();
    ASSERT_NE(copied, nullptr);
    copied->SetClipboard();
    // Takes the bytes as they were copied, without reading them as rows, so that they can be cut
    // and altered below and put back under the same format.
    std::vector<BYTE> good;
    {
        // The inner block ends the hold on the clipboard object before new data is put there.
        COleDataObject data = Clipboard();
        QvReadClipboardData(data, QvClipboardFormat(GT_CLIP_BARS_STEM), [&](CArchive& ar) {
            good.resize(ar.GetBytesLeft());
            ar.Read(good.data(), static_cast<UINT>(good.size()));
        });
    }
    // The payloads below take off 6 bytes, keep the first 12 and overwrite an int at the front, so
    // the copy must be long enough for all three.
    ASSERT_GT(good.size(), 20u);
    // What the lists hold before the pastes.
    AddGroup(model, GT_LIST_STEM_BACK, 20, 100, 0, 3000);
    const auto state = [&] {
        std::vector<float> seen;
        for (const int listType : {GT_LIST_STEM_BACK, GT_LIST_STEM_FRONT}) {
            for (int i = 0; i < model.List(listType)->GetCount(); ++i)
                seen.push_back(model.List(listType)->GetAt(i)->GetFloat(LA_DIAMETER));
        }
        return seen;
    };
    const std::vector<float> before = state();
    const int undoBefore = model.doc.GetUndoList()->GetUndoCount();
    std::vector<BYTE> overlong = good;
    const int rows = 1000000;
    // The data begins with the row count of the first list, and only that is overwritten; the rows
    // behind it are still those of the good copy.
    std::memcpy(overlong.data(), &rows, sizeof rows);
    // In the first payload the first list can be read without error before the second one fails.
    // Nothing may be put into the lists until the whole content has been read.
    const std::vector<std::vector<BYTE>> payloads = {
        // The first list whole, the second cut short.
        std::vector<BYTE>(good.begin(), good.end() - 6),
        // The first list's rows cut short.
        std::vector<BYTE>(good.begin(), good.begin() + 12),
        // A million rows counted.
        overlong,
    };
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<BYTE>& payload = payloads[i];
        COleDataSource* data = QvCreateClipboardData(GT_CLIP_BARS_STEM, [&](CArchive& ar) {
            ar.Write(payload.data(), static_cast<UINT>(payload.size()));
        });
        ASSERT_NE(data, nullptr);
        data->SetClipboard();
        // Clears the messages of the previous payload, so that exactly one is expected each time.
        TestResponder().Reset();
        COleDataObject object = Clipboard();
        back->PasteFromClipboard(&object);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, "Dette gikk til @&* @@£$!");
        EXPECT_EQ(state(), before);
        // A failed paste must not leave an action on the undo list either, or the next undo would
        // appear to do nothing.
        EXPECT_EQ(model.doc.GetUndoList()->GetUndoCount(), undoBefore);
    }
}

TEST(Reinforcement, TheLayoutsBindTheFieldsOfTheirColumns)
{
    // The general data: column -> (data of the list type, field).
    const struct {
        int model;
        std::vector<std::pair<int, int>> columns;
    } general[] = {
        {GT_MODEL_WALL,
         {{1047, 0}, {1047, 3}, {1047, 1}, {1047, 4}, {1049, 0}, {1049, 3}, {1049, 1}, {1049, 4}}},
        {GT_MODEL_FOOTING,
         {{1041, 0}, {1041, 3}, {1041, 1}, {1041, 4}, {1043, 0}, {1043, 3}, {1043, 1}, {1043, 4},
          {1041, 7}, {1043, 7}, {1052, 0}, {1052, 3}, {1041, 8}, {1043, 8}, {1041, 9}, {1043, 9}}},
        {GT_MODEL_STRIP, {{1041, 0}, {1041, 3}, {1041, 1}, {1041, 4}, {1049, 0}, {1049, 3}, {1041, 7}}},
    };
    for (const auto& g : general) {
        SCOPED_TRACE(g.model);
        SoilModel model(g.model);
        // Create hands over a new layout, which the test has to delete.
        const std::unique_ptr<CGeoGenArmInfo> layout(CGeoGenArmInfo::Create(g.model));
        layout->SetMainSource(model.run);
        EXPECT_EQ(layout->GetColumnCount(), static_cast<int>(g.columns.size()));
        for (std::size_t column = 0; column < g.columns.size(); ++column) {
            SCOPED_TRACE(column);
            // Starts at a value that is no field number, so a layout that leaves it unset fails
            // the check.
            int fieldId = -1;
            EXPECT_EQ(layout->GetCellRecord(static_cast<int>(column), 0, fieldId),
                      DataOf(model, g.columns[column].first));
            EXPECT_EQ(fieldId, g.columns[column].second);
        }
    }
    EXPECT_EQ(CGeoGenArmInfo::Create(GT_MODEL_NONE), nullptr);

    // Tension bars and splice bars: column -> field of the row's record.
    SoilModel footing(GT_MODEL_FOOTING);
    // One record in each list is enough, but it has to be there: the cells are looked up in row 0.
    AddGroup(footing, GT_LIST_TOP_Z);
    footing.Append(GT_LIST_COLUMN_BARS_2);
    // The plain and the lateral layout are tried on the same footing list, so they differ only in
    // the columns they offer.
    CLArmSGeoInfo plain(GT_LIST_TOP_Z);
    CLArmFGeoInfo lateral(GT_LIST_TOP_Z);
    CSArmSGeoInfo splices(3);
    // Columns are named by number, and the numbers have gaps: the bar layouts skip 1, so nine
    // columns reach up to number 9. In the lateral layout the last two are also shifted, column 10
    // showing field 11 and column 11 field 12.
    const struct {
        CQvSpreadInfo* layout;
        CQvRecordList* list;
        std::vector<std::pair<int, int>> columns;
    } rows[] = {
        {&plain, footing.List(GT_LIST_TOP_Z), {{0, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
        {&lateral,
         footing.List(GT_LIST_TOP_Z),
         {{0, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 11}, {11, 12}}},
        {&splices, footing.List(GT_LIST_COLUMN_BARS_2), {{0, 0}, {1, 1}, {2, 2}}},
    };
    for (const auto& r : rows) {
        // The layouts were made with only a list type or number; from the run they find the list
        // itself, so this must come before any cell is asked for.
        r.layout->SetMainSource(footing.run);
        EXPECT_EQ(r.layout->GetSource(), r.list);
        EXPECT_EQ(r.layout->GetColumnCount(), static_cast<int>(r.columns.size()));
        for (const auto& [column, field] : r.columns) {
            int fieldId = -1;
            EXPECT_EQ(r.layout->GetCellRecord(column, 0, fieldId), r.list->GetAt(0)) << column;
            EXPECT_EQ(fieldId, field) << column;
        }
    }
}
