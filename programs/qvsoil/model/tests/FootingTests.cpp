// The rectangular footing: its geometry test and input check, its statics
// model, the calculated load cases, the term factors of its combinations,
// the ground pressure under the effective area, and the footing of the
// hand calculation with its stability and bearing results.
#include "FootingModel.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBStatikkPlate.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/model/QvProgram.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CEnkLastGeoRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "framework/model/CQvChangeView.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/RecordsOf.h"

#include <cstdio>
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

// Gives the string of an id as a std::string, so that comparisons with ShownTexts() go by content
// and a failure prints readable text.
std::string Text(UINT id)
{
    return static_cast<LPCTSTR>(LoadStringText(id));
}

// The single loads of a case on one member.
std::vector<CEnkLastGeoRec*> LoadsOn(const CLastGeoRec* loadCase, const CStavQvElem* member)
{
    std::vector<CEnkLastGeoRec*> loads;
    for (CEnkLastGeoRec* load : RecordsOf<CEnkLastGeoRec>(loadCase->GetLoads())) {
        // The span is compared by identity, so the member must come from the same problem as the
        // case. The loads keep the order of the case's list, which the comparison of soil weight
        // and uplift relies on.
        if (load->GetRecordPtr(EL_SPAN) == member)
            loads.push_back(load);
    }
    return loads;
}

// The name of a section's geometry and the position of its station along the member. The name is a
// copy, so an entry stays readable after the model is built again.
struct Section {
    std::string name;
    float position;
};

std::vector<Section> SectionsOf(const CStavQvElem* member)
{
    std::vector<Section> sections;
    for (const CQvTverrElem* station : RecordsOf<CQvTverrElem>(member->GetStations())) {
        const CQvRecord* geometry = station->GetRecordPtr(TV_GEOMETRY);
        // A station without a geometry record has no section and is passed over. An empty result
        // therefore means that no station carries a section, not that the member has no stations.
        if (!geometry)
            continue;
        sections.push_back({static_cast<LPCTSTR>(geometry->GetString(TG_NAME)), station->GetFloat(TV_POSITION)});
    }
    return sections;
}

// A calculated term reduced to what the tests compare: the text id tells which load case it refers
// to, e.g. GT_CASE_SELF_WEIGHT, beside its largest and smallest factor.
struct Terms {
    int textId;
    float largest;
    float smallest;
};

std::vector<Terms> TermsOf(const CKombGeoRec* combination)
{
    std::vector<Terms> terms;
    for (const CEnkKombQvRec* term : RecordsOf<CEnkKombQvRec>(combination->GetCalculatedTerms())) {
        // A term whose record is absent or of another class gets text id 0 instead of being
        // dropped, so the number of entries still agrees with the combination's list.
        const auto* loadCase = dynamic_cast<const CLastGeoRec*>(term->GetRecordPtr(EK_LOAD_CASE));
        terms.push_back({loadCase ? loadCase->GetTextId() : 0, term->GetMaxFactor(), term->GetMinFactor()});
    }
    return terms;
}

COleDataObject Clipboard()
{
    COleDataObject data;
    // EXPECT and not ASSERT, which needs a function returning void. A failed attach marks the test
    // as failed, but the object is still returned.
    EXPECT_TRUE(data.AttachClipboard());
    return data;
}

} // namespace

TEST(Footing, TheColumnMustStandOnAFootingOfAtLeast100)
{
    // The limits follow from the default 300 x 300 column: half its side is 150, so the centre may
    // lie from 150 to 2000 - 150 = 1850, both included. One millimetre further out puts a column
    // face outside the footing. A thickness of exactly 100 passes and 99 fails.
    const struct {
        int field;
        float value;
        bool valid;
    } cases[] = {{FD_COLUMN_X, 150.0f, true},  {FD_COLUMN_X, 149.0f, false}, {FD_COLUMN_X, 1850.0f, true},
                 {FD_COLUMN_X, 1851.0f, false}, {FD_COLUMN_Z, 149.0f, false}, {FD_COLUMN_Z, 1851.0f, false},
                 {FD_THICKNESS, 99.0f, false},  {FD_THICKNESS, 100.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field * 10000 + c.value);
        FootingModel footing;
        footing.Set(c.field, c.value);
        EXPECT_EQ(footing.Footing()->IsGeometryValid(), c.valid);
        // The calculation state follows the geometry at once, 1 for a valid one and 0 for an
        // invalid one, without a call of CheckInput() in between.
        EXPECT_EQ(footing.Footing()->GetCalcState(), c.valid ? 1 : 0);
        // Drops earlier messages, so that ShownTexts() holds those of this CheckInput(). A footing
        // that is too thin gives the same text as a column outside the edge.
        TestResponder().Reset();
        if (!c.valid) {
            EXPECT_FALSE(footing.Footing()->CheckInput());
            EXPECT_EQ(ShownTexts(), std::vector<std::string>{Text(IDS_GF_COLUMN_OUTSIDE)});
        }
    }
    // A circular column by its diameter.
    FootingModel round;
    // Kind 1 is the round column. With the diameter 400 its radius of 200 is the smallest distance
    // to the edge, so 199 fails and 200 passes, where the rectangular column's limit was 150.
    round.Footing()->PutInt(1, FD_COLUMN_KIND);
    round.Set(FD_COLUMN_DIAMETER, 400.0f);
    round.Set(FD_COLUMN_X, 199.0f);
    EXPECT_FALSE(round.Footing()->IsGeometryValid());
    round.Set(FD_COLUMN_X, 200.0f);
    EXPECT_TRUE(round.Footing()->IsGeometryValid());
}

TEST(Footing, TheStaticsModelHasSixNodesAndSixMembers)
{
    FootingModel footing;
    // The column stands off the middle, so the left and right parts differ, 700 and 2000 - 700 =
    // 1300, and an exchange of the two would show. In Z it stays at 1000.
    footing.Set(FD_COLUMN_X, 700.0f);
    ASSERT_TRUE(footing.Footing()->BuildStaticsModel());
    CGFundProblem* f = footing.Footing();
    const char* names[] = {"Venstre del", "Høyre del", "Øvre del", "Nedre del", "Søyle", "Gjennomlokk."};
    // Five lengths for six members: the last one is not compared, and the test of i < 5 below also
    // keeps the index inside this array.
    const float lengths[] = {700.0f, 1300.0f, 1000.0f, 1000.0f, 0.3f};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(f->GetMember(i), nullptr);
        EXPECT_EQ(std::string(static_cast<LPCTSTR>(f->GetMemberName(i))), names[i]);
        // Pointers are compared: the members share the problem's own material record and do not
        // hold equal copies.
        EXPECT_EQ(f->GetMember(i)->GetRecordPtr(SB_MATERIAL), f->GetMaterial());
        if (i < 5) {
            EXPECT_NEAR(f->GetMember(i)->GetLength(), lengths[i], 1e-4);
        }
    }
    EXPECT_EQ(f->GetMember(FD_MEMBER_COLUMN)->GetKindCode(), CP_KIND_RECT_COLUMN);
    EXPECT_NE(f->GetPunchingPlate(), nullptr);
    EXPECT_EQ(f->GetNode(FD_NODE_FOOT)->GetInt(KG_SUPPORT), 6);
    // Half the side of the 300 column.
    EXPECT_FLOAT_EQ(f->GetNode(FD_NODE_FOOT)->GetFloat(KG_EXTENT_Z), 150.0f);
    // Lk 0 gives a column of 0.3 from the footing; a given Lk its length.
    footing.Set(FD_BUCKLING_LENGTH, 3000.0f);
    // The given length takes effect when the model is built again. Members and plate are fetched
    // anew afterwards instead of being kept from the first build.
    ASSERT_TRUE(f->BuildStaticsModel());
    EXPECT_FLOAT_EQ(f->GetColumn()->GetLength(), 3000.0f);
    // The plate's edges from the column centre and its column.
    const CBStatikkPlate* statics = f->GetPunchingPlate()->GetModel();
    // Each coordinate is the edge's place minus the column centre: 0 - 700 and 2000 - 700 in X, 0
    // - 1000 and 2000 - 1000 in Z. The loop adds i to SP_HAS_LEFT and SP_LEFT, so both runs of
    // field ids must be consecutive and in this order.
    const float edges[] = {-700.0f, 1300.0f, -1000.0f, 1000.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(statics->GetInt(SP_HAS_LEFT + i), 1);
        EXPECT_FLOAT_EQ(statics->GetFloat(SP_LEFT + i), edges[i]);
    }
    EXPECT_EQ(f->GetPunchingPlate()->GetModel()->GetLoadAreas()->GetCount(), 1);
    // The punching lists by control-section kind.
    const struct {
        int kind;
        int flag;
        int list;
    } lists[] = {{0, 0, 325}, {0, 1, 1055}, {3, 0, 1054}, {3, 1, 1056}, {1, 0, 0}};
    for (const auto& l : lists) {
        // List 0 in the table means that a null pointer is expected, as for kind 1. For the other
        // rows the very list of the problem must come back, not one with the same content.
        CQvRecordList* expected = l.list ? footing.List(l.list) : nullptr;
        EXPECT_EQ(f->GetPunchingList(l.kind, l.flag), expected) << l.kind << l.flag;
    }
}

TEST(Footing, TheColumnSectionsByItsKind)
{
    FootingModel rectangular;
    ASSERT_TRUE(rectangular.Footing()->BuildStaticsModel());
    // A rectangular column gets a section about each axis, at stations 1 mm apart, so their order
    // along the member is fixed. A round one is alike about both axes and has a single section
    // that serves X and Z.
    const std::vector<Section> two = SectionsOf(rectangular.Footing()->GetColumn());
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].name, "om Z");
    EXPECT_FLOAT_EQ(two[0].position, 499.0f);
    EXPECT_EQ(two[1].name, "om X");
    EXPECT_FLOAT_EQ(two[1].position, 500.0f);
    // The first geometry must be the same record that station 0 refers to. SectionsOf() copies
    // names and positions and could not show this.
    EXPECT_EQ(rectangular.Footing()->GetFirstGeometry(), rectangular.Footing()->GetColumn()->GetStation(0)->GetRecordPtr(TV_GEOMETRY));

    FootingModel round;
    round.Footing()->PutInt(1, FD_COLUMN_KIND);
    ASSERT_TRUE(round.Footing()->BuildStaticsModel());
    EXPECT_EQ(round.Footing()->GetColumn()->GetKindCode(), CP_KIND_ROUND_COLUMN);
    const std::vector<Section> one = SectionsOf(round.Footing()->GetColumn());
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].name, "X + Z");
    EXPECT_FLOAT_EQ(one[0].position, 500.0f);
}

TEST(Footing, AColumnFaceInsideTheCoverLeavesThatStripWithoutASection)
{
    FootingModel footing;
    // Read from the footing rather than written as a number, so the test holds for another default
    // cover. It must be above 0, or the column face would lie on the footing's edge itself.
    const float cover = footing.Footing()->GetCoverForListType(GT_LIST_BOTTOM_X);
    ASSERT_GT(cover, 0.0f);
    // The column face lies exactly at the cover from the edge x = 0.
    footing.Set(FD_COLUMN_X, 150.0f + cover);
    ASSERT_TRUE(footing.Footing()->BuildStaticsModel());
    CGFundProblem* f = footing.Footing();
    EXPECT_TRUE(SectionsOf(f->GetMember(FD_MEMBER_LEFT)).empty());
    ASSERT_EQ(SectionsOf(f->GetMember(FD_MEMBER_RIGHT)).size(), 1u);
    EXPECT_EQ(SectionsOf(f->GetMember(FD_MEMBER_RIGHT))[0].name, "X");
    // Positions in the right strip count from the column centre, so 150 is the column face. In the
    // left strip they count from the outer edge: with the centre at 151 + cover the face lies at 1
    // + cover, the position expected below.
    EXPECT_FLOAT_EQ(SectionsOf(f->GetMember(FD_MEMBER_RIGHT))[0].position, 150.0f);
    // The Z strips see the column at the centre: both carry "Z".
    for (const int member : {FD_MEMBER_FRONT, FD_MEMBER_BACK})
        EXPECT_EQ(SectionsOf(f->GetMember(member)).size(), 1u) << member;
    // One millimetre more between edge and face is enough for a section in the left strip. At
    // exactly the cover there was none, so the limit itself belongs to the case without a section.
    footing.Set(FD_COLUMN_X, 151.0f + cover);
    ASSERT_TRUE(f->BuildStaticsModel());
    ASSERT_EQ(SectionsOf(f->GetMember(FD_MEMBER_LEFT)).size(), 1u);
    EXPECT_FLOAT_EQ(SectionsOf(f->GetMember(FD_MEMBER_LEFT))[0].position, 1.0f + cover);
}

TEST(Footing, SelfWeightSoilAndUplift)
{
    // The thickness is the default 500: D 1000 leaves 0.5 m of soil on the footing, D 500 none,
    // and D 400 puts the top above the ground. The last two must give no soil load at all, not a
    // zero or negative one. The uplift 5.0 equals 0.5 m of water at 10 kN/m3; it is expected on
    // sand with Dw 500, but neither on clay nor with Dw 0. stub tells whether the column carries
    // self weight.
    const struct {
        float D;
        float Dw;
        int soilKind;
        bool soil;
        float uplift;
        bool stub;
    } cases[] = {{1000.0f, 0.0f, GJ_SAND, true, 0.0f, true},  {1000.0f, 500.0f, GJ_SAND, true, 5.0f, true},
                 {1000.0f, 500.0f, GJ_CLAY, true, 0.0f, true}, {500.0f, 0.0f, GJ_SAND, false, 0.0f, false},
                 {400.0f, 0.0f, GJ_SAND, false, 0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.D + c.Dw + c.soilKind);
        FootingModel footing;
        footing.Set(FD_DEPTH, c.D);
        footing.Set(FD_WATER_LEVEL, c.Dw);
        ASSERT_TRUE(SoilModel::TypeInt(footing.Footing()->GetFoundationSoil(), GJ_KIND, c.soilKind));
        CGFundProblem* f = footing.Footing();
        // The inputs are complete before the model is built, and the load cases come after it
        // because their loads refer to its members.
        ASSERT_TRUE(f->BuildStaticsModel());
        ASSERT_TRUE(f->GenerateLoadCases());
        const CLastGeoRec* self = f->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, true);
        const CLastGeoRec* soil = f->FindCalculatedLoadCase(GT_CASE_SOIL_WEIGHT, true);
        ASSERT_NE(self, nullptr);
        ASSERT_NE(soil, nullptr);
        for (int member = FD_MEMBER_LEFT; member <= FD_MEMBER_BACK; ++member) {
            SCOPED_TRACE(member);
            const std::vector<CEnkLastGeoRec*> weight = LoadsOn(self, f->GetMember(member));
            ASSERT_EQ(weight.size(), 1u);
            // 0.5 m of concrete at 25 kN/m3 gives 12.5 kN/m2, negative because it acts downwards.
            EXPECT_FLOAT_EQ(weight[0]->GetFloat(EL_Q1), -12.5f);
            std::vector<float> soilLoads;
            for (const CEnkLastGeoRec* load : LoadsOn(soil, f->GetMember(member)))
                soilLoads.push_back(load->GetFloat(EL_Q1));
            std::vector<float> expected;
            // Soil weight first and uplift second, as the vectors are compared entry by entry. The
            // comparison has no tolerance, so this expression must give exactly the float that the
            // problem stores.
            if (c.soil)
                expected.push_back(-(f->GetFoundationSoil()->GetFloat(2) * (c.D - 500.0f) / 1000.0f));
            if (c.uplift > 0.0f)
                expected.push_back(c.uplift);
            EXPECT_EQ(soilLoads, expected);
        }
        EXPECT_EQ(LoadsOn(self, f->GetColumn()).size(), c.stub ? 1u : 0u);
    }
}

TEST(Footing, ATopAboveTheGroundWarnsAndTheCheckGoesOn)
{
    FootingModel footing;
    footing.AddCombination(GT_COMBINATION_BEARING);
    // The combination of the line above stays without terms, and this second one gets a load.
    // Neither adds a text to those expected below.
    footing.AddTerm(footing.AddCombination(GT_COMBINATION_BEARING), footing.AddLoadCase(600.0f), 1.0f, 1.0f);
    // Reinforcement and capacity are switched off, which leaves the warning about the top as the
    // one text to expect.
    footing.run->GetOptions()->PutBool(0, GB_REINFORCEMENT);
    footing.run->GetOptions()->PutBool(0, GB_CAPACITY);
    for (const float D : {500.0f, 499.0f}) {
        SCOPED_TRACE(D);
        // With the thickness 500 a depth of 500 puts the top level with the ground, and nothing is
        // shown. At 499 it stands 1 mm above, and the warning comes.
        footing.Set(FD_DEPTH, D);
        TestResponder().Reset();
        footing.Footing()->CheckInput();
        std::vector<std::string> expected;
        if (D < 500.0f)
            expected.push_back(Text(IDS_GF_TOP_ABOVE_GROUND));
        EXPECT_EQ(ShownTexts(), expected);
    }
}

TEST(Footing, ConflictingCoversAreMovedOnYesAndGivenBarsWarn)
{
    FootingModel footing;
    footing.AddTerm(footing.AddCombination(GT_COMBINATION_BEARING), footing.AddLoadCase(600.0f), 1.0f, 1.0f);
    CGFundProblem* f = footing.Footing();
    CKGenArmQvRec* x = f->GetMaterial()->GetReinforcementDataForList(GT_LIST_BOTTOM_X);
    CKGenArmQvRec* z = f->GetMaterial()->GetReinforcementDataForList(GT_LIST_BOTTOM_Z);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(z, nullptr);
    ASSERT_NE(x, z);
    // Equal bottom covers put the X and the Z bars at the same height, where they cannot cross.
    // This is the conflict that CheckInput() asks about.
    x->PutFloat(50.0f, GA_BOTTOM_COVER);
    z->PutFloat(50.0f, GA_BOTTOM_COVER);
    // Taken from the X data before the checks run. After Yes the Z bars lie against the X bars:
    // the bottom cover of Z is 50 plus the X diameter, its top cover the X top cover plus the X
    // top diameter.
    const float dX = x->GetFloat(GA_BOTTOM_DIAMETER);
    const float topX = x->GetFloat(GA_TOP_COVER) + x->GetFloat(GA_TOP_DIAMETER);
    // No leaves the data; Yes moves Z (B >= L) inside X.
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        TestResponder().Reset();
        TestResponder().Answer(answer);
        EXPECT_TRUE(f->CheckInput());
        EXPECT_EQ(ShownTexts(), std::vector<std::string>{Text(IDS_GF_COVER_CONFLICT)});
        EXPECT_FLOAT_EQ(z->GetFloat(GA_BOTTOM_COVER), answer == IDYES ? 50.0f + dX : 50.0f);
        if (answer == IDYES) {
            EXPECT_FLOAT_EQ(z->GetFloat(GA_TOP_COVER), topX);
        }
    }
    // Agreeing now: no question.
    TestResponder().Reset();
    // No answer is queued here: the covers moved in the Yes pass are still in the records, so the
    // check has nothing left to ask.
    EXPECT_TRUE(f->CheckInput());
    EXPECT_TRUE(ShownTexts().empty());

    // The given bars are checked instead when nothing is computed.
    footing.run->GetOptions()->PutBool(0, GB_REINFORCEMENT);
    for (const int list : {GT_LIST_BOTTOM_X, GT_LIST_BOTTOM_Z}) {
        // Both lists get a bar with the same values, so the two layers clash again. This conflict
        // is told and not asked about, hence no queued answer, and the check still returns true.
        CQvRecord* bar = footing.Append(list);
        bar->PutFloat(16.0f, 0);
        bar->PutFloat(50.0f, 2);
    }
    TestResponder().Reset();
    EXPECT_TRUE(f->CheckInput());
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{Text(IDS_GF_GIVEN_COVER_CONFLICT)});
}

TEST(Footing, ARunShowsWhatItTellsInTheOrderOfItsStepsAroundItsQuestion)
{
    // A top above the ground is told before the covers of the computed
    // reinforcement are asked about; the checks without a combination of
    // their kind after the answer. Checking the given reinforcement asks
    // nothing: the run only tells.
    const struct {
        int mode;
        std::vector<UINT> shown; // the first line of each box
        std::vector<UINT> types;
    } cases[] = {
        {0, {IDS_GF_TOP_ABOVE_GROUND, IDS_GF_COVER_CONFLICT, IDS_GB_CHECKS_NOT_RUN},
         {MB_OK | MB_ICONEXCLAMATION, MB_YESNO | MB_ICONQUESTION, MB_OK | MB_ICONEXCLAMATION}},
        {1, {IDS_GF_TOP_ABOVE_GROUND, IDS_GB_CHECKS_NOT_RUN}, {MB_OK | MB_ICONEXCLAMATION, MB_OK | MB_ICONEXCLAMATION}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        FootingModel footing;
        footing.AddTerm(footing.AddCombination(GT_COMBINATION_BEARING), footing.AddLoadCase(600.0f), 1.0f, 1.0f);
        footing.Set(FD_DEPTH, 499.0f);
        footing.run->GetOptions()->PutInt(c.mode, GB_REINFORCEMENT_MODE);
        TestResponder().Reset();
        // One answer is queued for each expected box, in the order of the boxes: No to the
        // question, which leaves the covers alone, and OK to the warnings. PendingAnswers() and
        // UnexpectedCount() at the end tell whether the boxes and the answers matched.
        for (const UINT type : c.types)
            TestResponder().Answer(type == (MB_YESNO | MB_ICONQUESTION) ? IDNO : IDOK);
        footing.run->Calculate();
        std::vector<UINT> shown;
        std::vector<UINT> types;
        for (const MessageBoxRequest& box : TestResponder().Shown()) {
            const std::string text = static_cast<LPCTSTR>(box.text);
            for (const UINT id : {IDS_GF_TOP_ABOVE_GROUND, IDS_GF_COVER_CONFLICT, IDS_GB_CHECKS_NOT_RUN}) {
                // A box may hold more lines than the string, so its first line is compared;
                // without a line break find() gives npos and the whole text is taken. A box that
                // matches none of the ids adds its type but no id, so one of the two comparisons
                // below fails.
                if (text.substr(0, text.find('\n')) == Text(id))
                    shown.push_back(id);
            }
            types.push_back(box.type);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(TestResponder().PendingAnswers(), 0);
        EXPECT_EQ(TestResponder().UnexpectedCount(), 0);
        TestResponder().Reset();
    }
}

TEST(Footing, TheTermFactorsByKindAndTheGroundPressureCaseOnlyForSections)
{
    FootingModel footing;
    CLastFundRec* load = footing.AddLoadCase(600.0f);
    const int kinds[] = {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, GT_COMBINATION_STABILITY,
                         GT_COMBINATION_BEARING};
    std::vector<CKombGeoRec*> combinations;
    for (const int kind : kinds) {
        combinations.push_back(footing.AddCombination(kind));
        // The user's term has 1.5 / 1.0 in all four combinations. That must not reach the
        // calculated terms, whose factors come from the kind alone, e.g. 1.35 / 1.0 for capacity
        // and 1.2 / 0.9 for stability.
        footing.AddTerm(combinations.back(), load, 1.5f, 1.0f);
    }
    ASSERT_TRUE(footing.Calculate());
    const float factors[][2] = {{1.35f, 1.0f}, {1.0f, 1.0f}, {1.2f, 0.9f}, {1.0f, 1.0f}};
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        SCOPED_TRACE(kinds[i]);
        // Capacity and crack combinations need the ground pressure as a load on the strips, so
        // they get a third term and one calculated case of their own. Stability and bearing stop
        // at self weight and soil weight.
        const bool sections = kinds[i] == GT_COMBINATION_CAPACITY || kinds[i] == GT_COMBINATION_CRACKS;
        const std::vector<Terms> terms = TermsOf(combinations[i]);
        // ASSERT on the size, because the lines below index into the vector.
        ASSERT_EQ(terms.size(), sections ? 3u : 2u);
        EXPECT_EQ(terms[0].textId, GT_CASE_SELF_WEIGHT);
        EXPECT_EQ(terms[1].textId, GT_CASE_SOIL_WEIGHT);
        for (int t = 0; t < 2; ++t) {
            EXPECT_FLOAT_EQ(terms[t].largest, factors[i][0]);
            EXPECT_FLOAT_EQ(terms[t].smallest, factors[i][1]);
        }
        EXPECT_EQ(combinations[i]->GetCalculatedCases()->GetCount(), sections ? 1 : 0);
        if (sections) {
            EXPECT_EQ(terms[2].textId, GT_CASE_GROUND_PRESSURE);
            EXPECT_FLOAT_EQ(terms[2].largest, 1.0f);
        }
    }
    // A factor the user changed stays.
    CLastGeoRec* self = footing.Footing()->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, true);
    // Changes the self weight's term to 1.5 / 0.8, a pair that no kind uses. The next Calculate()
    // must keep it instead of writing capacity's 1.35 / 1.0 again.
    ASSERT_TRUE(combinations[0]->SetCalculatedTermFactors(self, 1.5f, 0.8f, 1.0f));
    ASSERT_TRUE(footing.Calculate());
    EXPECT_FLOAT_EQ(TermsOf(combinations[0])[0].largest, 1.5f);
    EXPECT_FLOAT_EQ(TermsOf(combinations[0])[0].smallest, 0.8f);
    // A capacity combination that becomes a bearing one loses its case.
    combinations[0]->SetInt(GT_COMBINATION_BEARING, 0, nullptr, KB_KIND);
    ASSERT_TRUE(footing.Calculate());
    EXPECT_EQ(combinations[0]->GetCalculatedCases()->GetCount(), 0);
}

TEST(Footing, ACombinationOfAnotherKindTakesThatKindsFactorsForItsCalculatedTerms)
{
    // The user chooses another kind for a calculated combination: its
    // self weight and soil weight start again from the new kind's factors;
    // the same kind chosen again keeps a factor the user changed.
    const struct {
        int from;
        int to;
        float largest;
        float smallest;
    } cases[] = {{GT_COMBINATION_STABILITY, GT_COMBINATION_BEARING, 1.0f, 1.0f},
                 {GT_COMBINATION_BEARING, GT_COMBINATION_STABILITY, 1.2f, 0.9f},
                 {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, 1.0f, 1.0f},
                 {GT_COMBINATION_CRACKS, GT_COMBINATION_CAPACITY, 1.35f, 1.0f},
                 {GT_COMBINATION_STABILITY, GT_COMBINATION_STABILITY, 1.5f, 0.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        FootingModel footing;
        CKombGeoRec* combination = footing.AddCombination(c.from);
        footing.AddTerm(combination, footing.AddLoadCase(600.0f), 1.5f, 1.0f);
        ASSERT_TRUE(footing.Calculate());
        CLastGeoRec* self = footing.Footing()->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, true);
        // The pair 1.5 / 0.8 belongs to no kind, so the result shows its origin. From stability to
        // bearing, 1.5 / 0.8 would be the user's old factors, 1.2 / 0.9 the old kind's, and the
        // expected 1.0 / 1.0 the new kind's.
        ASSERT_TRUE(combination->SetCalculatedTermFactors(self, 1.5f, 0.8f, 1.0f));
        // The kind is entered with kTyped, where AddCombination() passes 0. It changes between two
        // runs, and the second Calculate() has to fill the terms again.
        ASSERT_TRUE(combination->SetInt(c.to, kTyped, nullptr, KB_KIND));
        ASSERT_TRUE(footing.Calculate());
        const std::vector<Terms> terms = TermsOf(combination);
        ASSERT_GE(terms.size(), 2u);
        EXPECT_EQ(terms[0].textId, GT_CASE_SELF_WEIGHT);
        EXPECT_FLOAT_EQ(terms[0].largest, c.largest);
        EXPECT_FLOAT_EQ(terms[0].smallest, c.smallest);
        EXPECT_EQ(terms[1].textId, GT_CASE_SOIL_WEIGHT);
        // The soil weight's term was not edited, so after the same kind is chosen again it is not
        // expected to hold 1.5 / 0.8. The table's pair applies to it when the kind really changes.
        if (c.from != c.to) {
            EXPECT_FLOAT_EQ(terms[1].largest, c.largest);
            EXPECT_FLOAT_EQ(terms[1].smallest, c.smallest);
        }
    }
    // The kind's change and the terms it emptied are one undo step.
    FootingModel footing;
    CKombGeoRec* combination = footing.AddCombination(GT_COMBINATION_STABILITY);
    footing.AddTerm(combination, footing.AddLoadCase(600.0f), 1.5f, 1.0f);
    ASSERT_TRUE(footing.Calculate());
    {
        // What happens until Commit() is gathered into one action, so the single Undo() below must
        // bring back the kind and the terms together. No Calculate() follows the change, which is
        // why the terms are still empty when they are counted.
        CQvUndoActionScope action(footing.doc.GetUndoList(), 0);
        ASSERT_TRUE(combination->SetInt(GT_COMBINATION_BEARING, kTyped, nullptr, KB_KIND));
        action.Commit();
    }
    EXPECT_EQ(combination->GetCalculatedTerms()->GetCount(), 0);
    footing.doc.GetUndoList()->Undo();
    EXPECT_EQ(combination->GetKind(), GT_COMBINATION_STABILITY);
    // Both terms are back with stability's 1.2 / 0.9 although nothing was calculated after the
    // undo, so they were restored and not generated anew.
    const std::vector<Terms> terms = TermsOf(combination);
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_FLOAT_EQ(terms[0].largest, 1.2f);
    EXPECT_FLOAT_EQ(terms[0].smallest, 0.9f);
}

TEST(Footing, TheHandCalculatedFootingInOneBearingCombination)
{
    FootingModel footing;
    CLastFundRec* load = footing.AddLoadCase(600.0f);
    CKombGeoRec* bearing = footing.AddCombination(GT_COMBINATION_BEARING);
    footing.AddTerm(bearing, load, 1.0f, 1.0f);
    ASSERT_TRUE(footing.Calculate());
    CGFundProblem* f = footing.Footing();
    // The footing's 50 kN counted once although the X and the Z strips
    // both carry it; the soil above it; the column stub in the soil.
    const auto* self = dynamic_cast<CLastFundRec*>(f->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, true));
    const auto* soil = dynamic_cast<CLastFundRec*>(f->FindCalculatedLoadCase(GT_CASE_SOIL_WEIGHT, true));
    ASSERT_NE(self, nullptr);
    ASSERT_NE(soil, nullptr);
    // The footing weighs 2 x 2 x 0.5 m3 x 25 = 50 kN. The remaining 0.225 kN is the stub, 0.3 x
    // 0.3 x 0.5 = 0.045 m3 at 5 kN/m3: concrete's 25 less the soil's 20, because the soil weight
    // of 2 x 2 x 0.5 x 20 = 40 kN already covers the column's area.
    EXPECT_NEAR(self->GetFootingSums().vertical, 50.225, 1e-3);
    EXPECT_NEAR(soil->GetFootingSums().vertical, 40.0, 1e-3);
    EXPECT_NEAR(self->GetFootingSums().vertical + soil->GetFootingSums().vertical + 600.0, 690.2, 0.05);
    CStabilToveisRec* result = footing.ResultOf(bearing);
    ASSERT_NE(result, nullptr);
    footing.doc.SetCalcState(GT_STATE_STABILITY | GT_STATE_BEARING);
    EXPECT_FLOAT_EQ(result->GetFloat(SR_WIDTH), 2000.0f);
    EXPECT_FLOAT_EQ(result->GetFloat(SR_WIDTH_Z), 2000.0f);
    // 690.2 kN on the full 2 x 2 m gives 172.6 kN/m2, and 172.6 / 555.7 = 0.31. Load and footing
    // are symmetric, so X and Z have the same capacity.
    EXPECT_NEAR(result->GetFloat(SR_PRESSURE), 172.6f, 0.05f);
    EXPECT_NEAR(result->GetFloat(SR_RESISTANCE), 555.7f, 0.05f);
    EXPECT_FLOAT_EQ(result->GetFloat(SR_RESISTANCE_Z), result->GetFloat(SR_RESISTANCE));
    EXPECT_NEAR(result->GetFloat(SR_BEARING), 0.31f, 0.005f);
    // Sand has no sliding capacity of its own: no sliding utilisation.
    EXPECT_EQ(result->GetFloat(SR_SLIDING), FLT_MAX);
    // Filled beforehand, so the empty string shows that FormatField() clears the text for FLT_MAX
    // and does not just leave it untouched.
    CString text = "****";
    result->FormatField(text, SR_SLIDING, 0, 0);
    EXPECT_STREQ(static_cast<LPCTSTR>(text), "");

    // A moment about Z moves the resultant in X.
    load->PutFloat(60.0f, LG_M);
    ASSERT_TRUE(footing.Calculate());
    // The resultant moves 60 / 690.2 = 0.087 m, and the effective side loses twice that: 2000 -
    // 174 = 1826. The pressure rises to 690.2 / (1.826 x 2) = 189.0 and the utilisation to 189.0 /
    // 538.5 = 0.35. result is still the pointer from the first run, so the second run has to write
    // into the same record.
    EXPECT_NEAR(result->GetFloat(SR_WIDTH), 1826.0f, 0.5f);
    EXPECT_FLOAT_EQ(result->GetFloat(SR_WIDTH_Z), 2000.0f);
    EXPECT_NEAR(result->GetFloat(SR_PRESSURE), 189.0f, 0.05f);
    EXPECT_NEAR(result->GetFloat(SR_RESISTANCE), 538.5f, 0.05f);
    EXPECT_NEAR(result->GetFloat(SR_BEARING), 0.35f, 0.005f);
}

TEST(Footing, TheGroundPressureFollowsTheEccentricity)
{
    FootingModel footing;
    footing.Set(FD_COLUMN_X, 1700.0f);
    CGFundProblem* f = footing.Footing();
    ASSERT_TRUE(f->BuildStaticsModel());
    CKombGeoRec* capacity = footing.AddCombination(GT_COMBINATION_CAPACITY);
    // Prepares the combination's loads before the pressure is calculated. The steps are called one
    // by one and the result record is filled by hand, so the resultant can be placed freely
    // without load cases or a full Calculate().
    f->PrepareCombinationLoads(capacity, GT_COMBINATION_CAPACITY);
    CStabilToveisRec result;
    result.ResetResult();
    // V 100 kN at x = 300 (ex 0.7 m, B0 600 < member 0's 1700) and at the
    // middle in Z (L0 2000).
    result.AddLoad({-30.0, 0.0, 0.0, 0.0, -100.0, 0.0}, {100.0, 0.0, 0.0, 0.0, 0.0}, 1.0);
    ASSERT_TRUE(f->CalculateGroundPressure(&result, capacity, 0));
    const CLastGeoRec* pressure = f->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true);
    ASSERT_NE(pressure, nullptr);
    const std::vector<CEnkLastGeoRec*> left = LoadsOn(pressure, f->GetMember(FD_MEMBER_LEFT));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->GetKind(), GT_LOAD_TRAPEZOID);
    EXPECT_FLOAT_EQ(left[0]->GetFloat(EL_X1), 0.0f);
    EXPECT_FLOAT_EQ(left[0]->GetFloat(EL_LENGTH), 600.0f);
    // The load over the effective area, 100 / (600 x 2000) kN/mm2, times 1e6 for square metres:
    // 83.3 kN/m2. The factor 2.0 below equals the effective 2000 across the X strip in metres, and
    // the 0.6 of the back strip equals the 600 across it.
    const float q = 1e6f * 100.0f / (600.0f * 2000.0f);
    EXPECT_NEAR(left[0]->GetFloat(EL_Q1), q, 1e-3);
    EXPECT_NEAR(left[0]->GetSecondFactor(), 2.0, 1e-9);
    // The loaded part ends at x = 600, before the column centre at 1700 where the right strip
    // begins.
    EXPECT_TRUE(LoadsOn(pressure, f->GetMember(FD_MEMBER_RIGHT)).empty());
    // In Z the pressure covers both strips: back uniform, front over the rest.
    EXPECT_EQ(LoadsOn(pressure, f->GetMember(FD_MEMBER_BACK)).size(), 1u);
    EXPECT_EQ(LoadsOn(pressure, f->GetMember(FD_MEMBER_FRONT)).size(), 1u);
    EXPECT_NEAR(LoadsOn(pressure, f->GetMember(FD_MEMBER_BACK))[0]->GetFirstFactor(), 0.6, 1e-6);
}

TEST(Footing, AResultantOutsideTheFootingWritesNoGroundPressure)
{
    FootingModel footing;
    CGFundProblem* f = footing.Footing();
    ASSERT_TRUE(f->BuildStaticsModel());
    CKombGeoRec* capacity = footing.AddCombination(GT_COMBINATION_CAPACITY);
    f->PrepareCombinationLoads(capacity, GT_COMBINATION_CAPACITY);
    CLastGeoRec* pressure = f->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true);
    CStabilToveisRec result;
    result.ResetResult();
    // A resultant inside the footing comes first, so that the case really holds loads. Without
    // them the empty list at the end would prove nothing.
    result.AddLoad({-30.0, 0.0, 0.0, 0.0, -100.0, 0.0}, {100.0, 0.0, 0.0, 0.0, 0.0}, 1.0);
    ASSERT_TRUE(f->CalculateGroundPressure(&result, capacity, 0));
    ASSERT_GT(pressure->GetLoads()->GetCount(), 0);
    // The resultant 300 mm beyond the edge x = 0: B0 below 0.
    result.AddLoad({130.0, 0.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0, 0.0}, 1.0);
    TestResponder().Reset();
    // The loads of the first call must disappear too, or the case would keep a pressure that
    // belongs to another resultant. The failure is both returned and shown to the user.
    EXPECT_FALSE(f->CalculateGroundPressure(&result, capacity, 0));
    EXPECT_EQ(pressure->GetLoads()->GetCount(), 0);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{Text(IDS_GT_OVERTURNING_MOMENT)});
}

TEST(Footing, TheGeometryGoesOverTheClipboardAndOlderFilesLackThePunchingLists)
{
    FootingModel source;
    // Values other than the defaults, since two new footings are alike and would compare equal
    // even if nothing had been pasted.
    source.Set(FD_COLUMN_X, 700.0f);
    source.Footing()->PutInt(1, FD_COLUMN_KIND);
    source.Set(FD_WATER_LEVEL, -250.0f);
    COleDataSource* data = source.Footing()->CopyToClipboard();
    ASSERT_NE(data, nullptr);
    data->SetClipboard();
    FootingModel target;
    COleDataObject clipboard = Clipboard();
    target.Footing()->PasteFromClipboard(&clipboard);
    for (int id = FD_WIDTH; id <= FD_THICKNESS; ++id) {
        // The column kind is an int among the consecutive float ids, so the loop leaves it out and
        // GetInt() compares it afterwards.
        if (id != FD_COLUMN_KIND) {
            EXPECT_EQ(target.Footing()->GetFloat(id), source.Footing()->GetFloat(id)) << id;
        }
    }
    EXPECT_EQ(target.Footing()->GetInt(FD_COLUMN_KIND), 1);
    // The tree offers the format at the footing's place.
    CQvChangeView* place = target.Footing()->GetChangeView(0, false);
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place->GetClipboardFormatCount(), 1);
    EXPECT_EQ(place->GetClipboardFormat(0), QvClipboardFormat(GT_CLIP_GEOMETRY_FOOTING));
    // Asking a second time gives the same view and does not add the format once more.
    EXPECT_EQ(target.Footing()->GetChangeView(0, false), place);
    EXPECT_EQ(place->GetClipboardFormatCount(), 1);
    TreeEntriesOf entries(target.Footing());

    const struct {
        int version;
        bool punchingLists;
        bool asksLists;
    } cases[] = {{603, false, true}, {604, false, true}, {605, true, false}, {622, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        target.doc.m_nDataVersion = c.version;
        for (const int typeId : {325, 1054, 1055, 1056})
            EXPECT_EQ(target.Footing()->IsMemberInFile(target.List(typeId)), c.punchingLists) << typeId;
        // This list does not depend on the version and is in the file in all four cases.
        EXPECT_TRUE(target.Footing()->IsMemberInFile(target.List(GT_LIST_PUNCHING)));
        int flags = 0;
        EXPECT_NE(target.Footing()->GetFileFormatFlags(flags), 0);
        EXPECT_EQ((flags & GT_FILE_ASK_LISTS) != 0, c.asksLists);
    }
    // The loop leaves 622 in the document, so the program's own version is put back before the
    // document goes out of scope.
    target.doc.m_nDataVersion = QV_PROGRAM_VERSION;
}

TEST(Footing, ACentredLoadWithASmallHorizontalForceHardlyTipsTheFootingEitherWay)
{
    // N 600 kN at the middle of a 2000 x 2000 footing and 20 kN sideways,
    // in X and then in Z: the weight of the load and the footing
    // stabilises (about 680 kNm about every edge), the force overturns
    // (20 kN times 1 m). Both directions show the overturning moment
    // positive and the stabilising one negative.
    struct Case {
        const char* name;
        int field;
    };
    for (const Case& c : {Case{"Hx", LG_H}, Case{"Hz", LF_HZ}}) {
        FootingModel footing;
        CLastFundRec* load = footing.AddLoadCase(600.0f);
        load->PutFloat(20.0f, c.field);
        CKombGeoRec* stability = footing.AddCombination(GT_COMBINATION_STABILITY);
        // The load enters with 1.0, the weights with stability's smaller factor because they
        // stabilise: 600 + 0.9 x (50.225 + 40) = 681.2 kN, which acts 1 m from each edge and so
        // gives 681.2 kNm.
        footing.AddTerm(stability, load, 1.0f, 1.0f);
        ASSERT_TRUE(footing.Calculate()) << c.name;
        CStabilToveisRec* result = footing.ResultOf(stability);
        ASSERT_NE(result, nullptr);
        // Chooses the fields that belong to the direction of the force. The same numbers are
        // expected for X and Z, so a calculation that mixed up the two directions would fail in
        // one of the passes.
        const bool inX = c.field == LG_H;
        const float overX = result->GetFloat(SR_MOMENT_OVER), stabX = result->GetFloat(SR_MOMENT_STAB);
        const float overZ = result->GetFloat(SR_MOMENT_OVER_Z), stabZ = result->GetFloat(SR_MOMENT_STAB_Z);
        EXPECT_NEAR(inX ? overX : overZ, 20.0f, 0.01f) << c.name;
        EXPECT_NEAR(inX ? stabX : stabZ, -681.2f, 0.1f) << c.name;
        // With the material factor 1.4 of the stability check.
        EXPECT_NEAR(result->GetFloat(inX ? SR_OVERTURNING : SR_OVERTURNING_Z), 1.4f * 20.0f / 681.2f, 0.0005f)
            << c.name;
        // Nothing overturns the other way.
        EXPECT_EQ(result->GetFloat(inX ? SR_OVERTURNING_Z : SR_OVERTURNING), 0.0f) << c.name;
        // The resultant 20/681.2 m off the middle in the loaded direction
        // only: the same effective width in X and in Z.
        const float narrowed = 2000.0f - 2000.0f * 20.0f / 681.2f;
        EXPECT_NEAR(result->GetFloat(SR_WIDTH), inX ? narrowed : 2000.0f, 0.5f) << c.name;
        EXPECT_NEAR(result->GetFloat(SR_WIDTH_Z), inX ? 2000.0f : narrowed, 0.5f) << c.name;
    }
}

TEST(Footing, AHorizontalForceInZSlidesAndBearsAsTheSameForceInX)
{
    // N 600 kN at the middle of the 2000 x 2000 footing (t 500, D 1000)
    // and a horizontal force in X or in Z, one bearing combination 1.0 /
    // 1.0. On clay (su 50, gamma_m 1.4, gamma 20) the 100 kN force at 1 m
    // above the underside moves the resultant 100 / 690.2 m off the middle:
    // an effective side of 1710 mm, 201.8 kN/m2 against the capacity
    // s_ud (1 + pi - omega + cos omega) + 20 = 165.7 of m = 0.7, sliding
    // 100 / (35.71 x 4) = 0.70, and the warning of the pressure. On the
    // default sand 150 kN leaves 298.4 kN/m2 in the direction of the force
    // (its resultant 75 kN/m on the full width across it).
    struct Case {
        int soilKind;
        int field;
        float force;
        float sliding;
        float capacity;
        float utilisation;
        bool warns;
    };
    // The utilisation is pressure over capacity. Clay gives 201.8 / 165.7 = 1.22, above 1 and
    // therefore with the warning. Sand has the effective side 1565, so 690.2 / (1.565 x 2) = 220.5
    // kN/m2, and 220.5 / 298.4 = 0.74 stays below 1. FLT_MAX stands for no sliding value.
    const Case cases[] = {
        {GJ_CLAY, LG_H, 100.0f, 0.70f, 165.7f, 1.22f, true},
        {GJ_CLAY, LF_HZ, 100.0f, 0.70f, 165.7f, 1.22f, true},
        {GJ_SAND, LG_H, 150.0f, FLT_MAX, 298.4f, 0.74f, false},
        {GJ_SAND, LF_HZ, 150.0f, FLT_MAX, 298.4f, 0.74f, false},
    };
    for (const Case& c : cases) {
        const bool inX = c.field == LG_H;
        SCOPED_TRACE(std::string(inX ? "Hx " : "Hz ") + (c.soilKind == GJ_CLAY ? "clay" : "sand"));
        FootingModel footing;
        CGJordUnderRec* soil = footing.Footing()->GetFoundationSoil();
        ASSERT_TRUE(SoilModel::TypeInt(soil, GJ_KIND, c.soilKind));
        // The record is fetched again after the change of kind, so the clay's values go into the
        // soil that the problem holds now and not through the pointer from before.
        soil = footing.Footing()->GetFoundationSoil();
        if (c.soilKind == GJ_CLAY) {
            soil->PutFloat(50.0f, JU_SHEAR_STRENGTH);
            soil->PutFloat(1.4f, GJ_MATERIAL_FACTOR);
            // At 20 kN/m3 the soil on the footing weighs the same 40 kN as the default sand, so
            // the vertical 690.2 kN holds for all four cases.
            soil->PutFloat(20.0f, GJ_UNIT_WEIGHT);
        }
        CLastFundRec* load = footing.AddLoadCase(600.0f);
        load->PutFloat(c.force, c.field);
        CKombGeoRec* bearing = footing.AddCombination(GT_COMBINATION_BEARING);
        footing.AddTerm(bearing, load, 1.0f, 1.0f);
        TestResponder().Reset();
        ASSERT_TRUE(footing.Calculate());
        CStabilToveisRec* result = footing.ResultOf(bearing);
        ASSERT_NE(result, nullptr);
        // The side across the force keeps its full width.
        EXPECT_NEAR(result->GetFloat(inX ? SR_WIDTH : SR_WIDTH_Z), 2000.0f - 2000.0f * c.force / 690.2f, 1.0f);
        EXPECT_FLOAT_EQ(result->GetFloat(inX ? SR_WIDTH_Z : SR_WIDTH), 2000.0f);
        // Compared exactly, because FLT_MAX is a marker and not a calculated value.
        if (c.sliding == FLT_MAX) {
            EXPECT_EQ(result->GetFloat(SR_SLIDING), FLT_MAX);
        }
        else
            EXPECT_NEAR(result->GetFloat(SR_SLIDING), c.sliding, 0.005f);
        // The capacity is read in the direction of the force, while SR_BEARING is one value for
        // the footing as a whole.
        EXPECT_NEAR(result->GetFloat(inX ? SR_RESISTANCE : SR_RESISTANCE_Z), c.capacity, 0.05f);
        EXPECT_NEAR(result->GetFloat(SR_BEARING), c.utilisation, 0.005f);
        std::vector<std::string> expected;
        if (c.warns)
            expected.push_back(Text(IDS_GT_PRESSURE));
        EXPECT_EQ(ShownTexts(), expected);
    }
}

TEST(Footing, BothDirectionsShowTheOverturningMomentPositiveAndTheStabilisingNegative)
{
    // The 2000 x 2000 footing with D 800, t 400 on the default sand, N 300,
    // Mz 180 and Mx 90, one stability combination 1.5 / 1.0: the moments
    // overturn with 1.5 x 180 = 270 and 1.5 x 90 = 135 kNm; 1.5 x 300 and
    // 0.9 x the weights of footing and soil (72.2 kN) stabilise with
    // 515.0 kNm about every edge. The same moments turned tip the footing
    // over the opposite edges and show alike.
    for (const float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign);
        FootingModel footing;
        footing.Set(FD_DEPTH, 800.0f);
        footing.Set(FD_THICKNESS, 400.0f);
        CLastFundRec* load = footing.AddLoadCase(300.0f, sign * 180.0f, sign * 90.0f);
        CKombGeoRec* stability = footing.AddCombination(GT_COMBINATION_STABILITY);
        // One factor applies to the whole load case, to N as well as its moments. The larger one
        // is the worse here: 270 / 515.0 = 0.52, against 180 / (300 + 65.0) = 0.49 with 1.0.
        footing.AddTerm(stability, load, 1.5f, 1.0f);
        ASSERT_TRUE(footing.Calculate());
        CStabilToveisRec* result = footing.ResultOf(stability);
        ASSERT_NE(result, nullptr);
        EXPECT_NEAR(result->GetFloat(SR_MOMENT_OVER), 270.0f, 0.05f);
        // The weights are 40 kN of footing, 32 kN of soil and 0.3 x 0.3 x 0.4 x 5 = 0.18 kN of
        // stub. 450 + 0.9 x 72.18 = 515.0 kN act at the middle, 1 m from each edge, so X and Z
        // share the same stabilising moment.
        EXPECT_NEAR(result->GetFloat(SR_MOMENT_STAB), -515.0f, 0.05f);
        EXPECT_NEAR(result->GetFloat(SR_MOMENT_OVER_Z), 135.0f, 0.05f);
        EXPECT_NEAR(result->GetFloat(SR_MOMENT_STAB_Z), -515.0f, 0.05f);
        // With the material factor 1.4 this is 0.73 in X, and half of it, 0.37, in Z, as Mx is
        // half of Mz.
        EXPECT_NEAR(result->GetFloat(SR_OVERTURNING), 1.4f * 270.0f / 515.0f, 0.0005f);
        EXPECT_NEAR(result->GetFloat(SR_OVERTURNING_Z), 1.4f * 135.0f / 515.0f, 0.0005f);
    }
}
