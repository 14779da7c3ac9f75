// The strip footing: its geometry test and input check, its bar model and
// sections, the self weight, the soil and the uplift, the strip of the
// hand calculation in a bearing combination, and the ground pressure from
// the edge the resultant leans to.
#include "SoilModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CEnkLastGeoRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGStripeProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fetches a message from the string table as a std::string, so that an expected text can be
// compared with what ShownTexts returns. The characters are copied, so the result does not depend
// on the string object LoadStringText gave. The conversion needs LPCTSTR to be a narrow string.
std::string Text(UINT id)
{
    return static_cast<LPCTSTR>(LoadStringText(id));
}

// Picks the loads of one load case that sit on one member, comparing the span record by pointer.
// The order of the load case is kept, and TheWeightsAndTheUplift relies on it: the soil weight is
// read from the front and the uplift from the back. The pointers still belong to the load case, so
// fetch them anew after the model is rebuilt or loads are generated again.
std::vector<CEnkLastGeoRec*> LoadsOn(const CLastGeoRec* loadCase, const CStavQvElem* member)
{
    std::vector<CEnkLastGeoRec*> loads;
    for (CEnkLastGeoRec* load : RecordsOf<CEnkLastGeoRec>(loadCase->GetLoads())) {
        if (load->GetRecordPtr(EL_SPAN) == member)
            loads.push_back(load);
    }
    return loads;
}

// The strip of the hand calculation: B 1200, bx 600, b 300, D 1000,
// t 400, dry; default sand and concrete.
struct StripModel : SoilModel {
    StripModel() : SoilModel(GT_MODEL_STRIP)
    {
        // One value per field id from SF_WIDTH to SF_THICKNESS, in the order of the ids; the index
        // is id - SF_WIDTH. A field id inserted in that range would shift the values that follow
        // it. The entry at SF_KIND only holds the place, since the loop leaves the kind as the
        // base model set it.
        const float values[] = {1200.0f, 600.0f, 0.0f, 300.0f, 1000.0f, 0.0f, 400.0f};
        for (int id = SF_WIDTH; id <= SF_THICKNESS; ++id) {
            if (id != SF_KIND)
                Set(id, values[id - SF_WIDTH]);
        }
    }

    // The unchecked cast holds because the constructor asks SoilModel for GT_MODEL_STRIP.
    CGStripeProblem* Strip() const { return static_cast<CGStripeProblem*>(Problem()); }
    void Set(int fieldId, float value) { Strip()->PutFloat(value, fieldId); }
    CKombGeoRec* AddCombination(int kind)
    {
        auto* combination = static_cast<CKombGeoRec*>(Append(ST_LIST_COMBINATIONS));
        combination->SetInt(kind, 0, nullptr, KB_KIND);
        return combination;
    }
    // A load case of the wall with N (kN/m, downwards) as a permanent term
    // of the combination.
    CLastGeoRec* AddWallLoad(CKombGeoRec* combination, float N)
    {
        auto* loadCase = static_cast<CLastGeoRec*>(Append(ST_LIST_LOAD_CASES));
        loadCase->PutFloat(N, LG_N);
        CQvRecordList* terms = combination->GetEntries();
        // AddTail gives the position of the new term, and the record found there is the one to
        // fill in. The term must point to the load case for the combination to include N.
        auto* term = static_cast<CEnkKombQvRec*>(terms->GetRecordAt(terms->AddTail(nullptr)));
        term->PutRecordPtr(loadCase, EK_LOAD_CASE);
        term->PutInt(EK_PERMANENT, EK_CRITERION);
        // All three factors are 1, so N enters the sums unchanged and the results can be compared
        // directly with the hand calculation.
        term->PutFloat(1.0f, EK_MAX_FACTOR);
        term->PutFloat(1.0f, EK_MIN_FACTOR);
        term->PutFloat(1.0f, EK_PSI);
        return loadCase;
    }
    // Gives null when the combination has no result, or one of another type than CStabilEnveisRec.
    CStabilEnveisRec* ResultOf(CKombGeoRec* combination) const
    {
        return dynamic_cast<CStabilEnveisRec*>(Problem()->FindStabilityResult(combination));
    }
    // The bar model comes first, and the combinations are not calculated if it cannot be built.
    bool Calculate() { return Strip()->BuildStaticsModel() && Strip()->CalculateCombinations(); }
};

} // namespace

TEST(Strip, TheWallMustStandOnTheFooting)
{
    // The wall is 300 wide, so its faces lie at bx - 150 and bx + 150. With bx 150 the left face
    // is at 0, and with 149 at -1; with bx 1050 the right face is at 1200 = B, and with 1051 at
    // 1201. A face exactly at the edge is accepted.
    const struct {
        const char* name;
        float bx;
        bool valid;
    } cases[] = {
        {"wall face at the edge x = 0", 150.0f, true},
        {"1 mm beyond the edge x = 0", 149.0f, false},
        {"wall face at the edge x = B", 1050.0f, true},
        {"1 mm beyond the edge x = B", 1051.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StripModel strip;
        strip.Set(SF_WALL_POSITION, c.bx);
        strip.AddWallLoad(strip.AddCombination(GT_COMBINATION_BEARING), 100.0f);
        EXPECT_EQ(strip.Strip()->GetCalcState(), c.valid ? 1 : 0);
        // Clears the texts recorded so far, so that ShownTexts below holds only what CheckInput
        // shows.
        TestResponder().Reset();
        EXPECT_EQ(strip.Strip()->CheckInput(), c.valid);
        if (c.valid) {
            EXPECT_TRUE(ShownTexts().empty());
        }
        else
            EXPECT_EQ(ShownTexts(), std::vector<std::string>{Text(3407)});
        // The check leaves the list of combinations as it was, whether the input passes or not.
        EXPECT_EQ(strip.Strip()->GetCombinations()->GetCount(), 1);
    }
    // Without load cases and combinations the check fails, and adds none.
    StripModel empty;
    // Only the number of messages is checked here, not their wording.
    TestResponder().Reset();
    EXPECT_FALSE(empty.Strip()->CheckInput());
    EXPECT_EQ(ShownTexts().size(), 2u);
    EXPECT_EQ(empty.Strip()->GetCombinations()->GetCount(), 0);
}

TEST(Strip, TheBarModelAndItsSections)
{
    StripModel strip;
    ASSERT_TRUE(strip.Strip()->BuildStaticsModel());
    CGStripeProblem* p = strip.Strip();
    // Three bars meeting in one joint at the wall axis: the left side of length bx, the right side
    // of length B - bx and the wall of length D. The joint and the three free ends make the four
    // nodes.
    ASSERT_EQ(p->GetMembers()->GetCount(), 3);
    ASSERT_EQ(p->GetNodes()->GetCount(), 4);
    const float lengths[] = {600.0f, 600.0f, 1000.0f};
    const char* names[] = {"Venstre såle", "Høyre Såle", "Vegg"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(p->GetMember(i)->GetFloat(SB_LENGTH), lengths[i]);
        EXPECT_EQ(std::string(static_cast<LPCTSTR>(p->GetMemberName(i))), names[i]);
    }
    // "X" at both wall faces, "Vegg" listed but on no member.
    const CQvRecordList* geometries = p->GetGeometries();
    ASSERT_EQ(geometries->GetCount(), 2);
    EXPECT_EQ(std::string(static_cast<LPCTSTR>(geometries->GetAt(0)->GetString(TG_NAME))), "X");
    EXPECT_EQ(geometries->GetAt(0)->GetFloat(DT_THICKNESS), 400.0f);
    EXPECT_EQ(std::string(static_cast<LPCTSTR>(geometries->GetAt(1)->GetString(TG_NAME))), "Vegg");
    EXPECT_EQ(geometries->GetAt(1)->GetFloat(DT_THICKNESS), 300.0f);
    // Lists the positions of the stations that have a section; a station without a geometry is
    // passed over. The member is looked up at each call, so the same lambda can be used after the
    // model is rebuilt.
    const auto positions = [&](int member) {
        std::vector<float> xs;
        for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(p->GetMember(member)->GetStations())) {
            if (station->GetRecordPtr(TV_GEOMETRY))
                xs.push_back(station->GetPosition());
        }
        return xs;
    };
    // Positions run along each member from its own start: the left face is at 600 - 150 = 450 from
    // x = 0, the right face 150 from the wall axis.
    EXPECT_EQ(positions(SF_MEMBER_LEFT), std::vector<float>{450.0f});
    EXPECT_EQ(positions(SF_MEMBER_RIGHT), std::vector<float>{150.0f});
    EXPECT_TRUE(positions(SF_MEMBER_WALL).empty());
    // A wall face nearer the edge than the cover has no section there.
    strip.Set(SF_WALL_POSITION, 160.0f);
    // The left face is now at 160 - 150 = 10 mm from x = 0. The right face keeps its 150 from the
    // axis, because that distance is half the wall and does not depend on bx.
    ASSERT_TRUE(p->BuildStaticsModel());
    EXPECT_TRUE(positions(SF_MEMBER_LEFT).empty());
    EXPECT_EQ(positions(SF_MEMBER_RIGHT), std::vector<float>{150.0f});
    strip.Set(SF_WALL_POSITION, 1040.0f);
    // The mirrored case: the left face is at 1040 - 150 = 890, and the right one at 1190, 10 mm
    // from x = B.
    ASSERT_TRUE(p->BuildStaticsModel());
    EXPECT_EQ(positions(SF_MEMBER_LEFT), std::vector<float>{890.0f});
    EXPECT_TRUE(positions(SF_MEMBER_RIGHT).empty());
}

TEST(Strip, TheWeightsAndTheUplift)
{
    // gc = 2500 kg/m3 x 1e-5: 10 kN/m2 of footing, 7.5 kN/m of wall from
    // t to D, 20 x 0.6 = 12 kN/m2 of soil beside the wall.
    const struct {
        const char* name;
        float D, Dw;
        int soilKind;
        std::size_t wallLoads, soilLoads;
        float uplift;
    } cases[] = {
        {"buried, dry", 1000.0f, 0.0f, GJ_SAND, 1, 2, 0.0f},
        {"water on sand lifts", 1000.0f, 500.0f, GJ_SAND, 1, 4, 5.0f},
        {"water on clay does not", 1000.0f, 500.0f, GJ_CLAY, 1, 2, 0.0f},
        {"top at the ground", 400.0f, 0.0f, GJ_SAND, 0, 0, 0.0f},
        {"top above the ground", 200.0f, 0.0f, GJ_SAND, 0, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StripModel strip;
        strip.Set(SF_DEPTH, c.D);
        strip.Set(SF_WATER_LEVEL, c.Dw);
        ASSERT_TRUE(SoilModel::TypeInt(strip.Strip()->GetFoundationSoil(), GJ_KIND, c.soilKind));
        CGStripeProblem* p = strip.Strip();
        // The members must exist before the load cases are generated, since each load refers to
        // the member it acts on.
        ASSERT_TRUE(p->BuildStaticsModel());
        ASSERT_TRUE(p->GenerateLoadCases());
        const CLastGeoRec* self = p->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, true);
        const CLastGeoRec* soil = p->FindCalculatedLoadCase(GT_CASE_SOIL_WEIGHT, true);
        const std::vector<CEnkLastGeoRec*> wall = LoadsOn(self, p->GetMember(SF_MEMBER_WALL));
        // With D at or below the footing thickness of 400 no wall is left between t and D, so no
        // wall load is expected.
        ASSERT_EQ(wall.size(), c.wallLoads);
        if (!wall.empty()) {
            EXPECT_EQ(wall[0]->GetKind(), GT_LOAD_TRAPEZOID);
            // The wall bar starts at the underside of the footing, so its weight begins at 400 and
            // runs for D - 400, for example 600 with D 1000. Starting at 0 would count the
            // concrete within the footing twice.
            EXPECT_FLOAT_EQ(wall[0]->GetFloat(EL_X1), 400.0f);
            EXPECT_FLOAT_EQ(wall[0]->GetFloat(EL_LENGTH), c.D - 400.0f);
            EXPECT_FLOAT_EQ(wall[0]->GetFloat(EL_Q1), -7.5f);
        }
        for (const int member : {SF_MEMBER_LEFT, SF_MEMBER_RIGHT}) {
            const std::vector<CEnkLastGeoRec*> base = LoadsOn(self, p->GetMember(member));
            ASSERT_EQ(base.size(), 1u);
            // Downward loads are negative. The weight of the footing is the same in every case,
            // whatever the depth, the water or the soil.
            EXPECT_FLOAT_EQ(base[0]->GetFloat(EL_Q1), -10.0f);
        }
        ASSERT_EQ(soil->GetLoads()->GetCount(), static_cast<int>(c.soilLoads));
        const std::vector<CEnkLastGeoRec*> left = LoadsOn(soil, p->GetMember(SF_MEMBER_LEFT));
        const std::vector<CEnkLastGeoRec*> right = LoadsOn(soil, p->GetMember(SF_MEMBER_RIGHT));
        if (c.soilLoads >= 2) {
            // The soil lies beside the wall only: 0 to 450 on the left member and 150 to 600 on
            // the right. Its weight stays at 12 when there is water, as the uplift comes as loads
            // of its own.
            EXPECT_FLOAT_EQ(left[0]->GetFloat(EL_X1), 0.0f);
            EXPECT_FLOAT_EQ(left[0]->GetFloat(EL_LENGTH), 450.0f);
            EXPECT_FLOAT_EQ(left[0]->GetFloat(EL_Q1), -12.0f);
            EXPECT_FLOAT_EQ(right[0]->GetFloat(EL_X1), 150.0f);
            EXPECT_FLOAT_EQ(right[0]->GetFloat(EL_LENGTH), 450.0f);
        }
        if (c.uplift > 0.0f) {
            // The uplift is positive, against the weights, and is the last load on each side: 500
            // mm of water at 10 kN/m3 gives 5 kN/m2.
            EXPECT_FLOAT_EQ(left.back()->GetFloat(EL_Q1), c.uplift);
            EXPECT_FLOAT_EQ(right.back()->GetFloat(EL_Q1), c.uplift);
        }
    }
}

TEST(Strip, TheBearingOfTheStripByHand)
{
    // N 200 + footing 0.025 x 400 x 1.2 = 12 + wall 0.025 x 300 x 0.6 = 4.5
    // + soil 20 x 0.6 x 0.9 = 10.8: V 227.3 kN/m centred, 189.4 kN/m2 on
    // 1200 mm against 476.4 of drained capacity.
    StripModel strip;
    CKombGeoRec* bearing = strip.AddCombination(GT_COMBINATION_BEARING);
    strip.AddWallLoad(bearing, 200.0f);
    TestResponder().Reset();
    ASSERT_TRUE(strip.Calculate());
    EXPECT_TRUE(ShownTexts().empty());
    const CStabilEnveisRec* r = strip.ResultOf(bearing);
    // A centred resultant leaves the whole width effective, so the pressure is 227.3 / 1.2 =
    // 189.4. Multiplying it by 1.2 gives V back, to be checked against the sum of the weights.
    EXPECT_NEAR(r->GetFloat(SR_WIDTH), 1200.0f, 0.5f);
    EXPECT_NEAR(r->GetFloat(SR_ECCENTRICITY), 0.0f, 0.5f);
    EXPECT_NEAR(r->GetFloat(SR_PRESSURE) * 1.2f, 227.3f, 0.05f);
    EXPECT_NEAR(r->GetFloat(SR_PRESSURE), 189.4f, 0.05f);
    EXPECT_NEAR(r->GetFloat(SR_RESISTANCE), 476.4f, 0.05f);
    // The degree of use is the pressure over the resistance: 189.4 / 476.4 = 0.398.
    EXPECT_NEAR(r->GetFloat(SR_BEARING), 0.40f, 0.005f);
}

TEST(Strip, TheGroundPressureStartsAtTheEdgeTheResultantLeansTo)
{
    const struct {
        const char* name;
        // A positive e leans towards x = 0 and a negative one towards x = B. B0 is the width under
        // pressure, laid off from that edge.
        float e, B0;
        int member;     // the member of the trapezoid
        // Measured along the member, each 600 long. To x = B, a width of 500 starts at 600 - 500 =
        // 100 on the right member. A width of 900 covers the right member and the last 300 of the
        // left, from 600 - 300 = 300.
        float x1, length;
        int uniform;    // the member loaded over its length; -1 none
    } cases[] = {
        {"short, from x = 0", 100.0f, 500.0f, SF_MEMBER_LEFT, 0.0f, 500.0f, -1},
        {"long, from x = 0", 100.0f, 900.0f, SF_MEMBER_RIGHT, 0.0f, 300.0f, SF_MEMBER_LEFT},
        {"short, to x = B", -100.0f, 500.0f, SF_MEMBER_RIGHT, 100.0f, 500.0f, -1},
        {"long, to x = B", -100.0f, 900.0f, SF_MEMBER_LEFT, 300.0f, 300.0f, SF_MEMBER_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StripModel strip;
        CKombGeoRec* capacity = strip.AddCombination(GT_COMBINATION_CAPACITY);
        strip.AddWallLoad(capacity, 200.0f);
        ASSERT_TRUE(strip.Calculate());
        // The result is filled in by hand, so that e and B0 can be chosen freely, apart from what
        // the loads of the model would give. Calculate has run first to build the members the
        // pressure is put on.
        CStabilEnveisRec result;
        result.PutFloat(c.B0, SR_WIDTH);
        result.PutFloat(c.e, SR_ECCENTRICITY);
        result.PutFloat(150.0f, SR_PRESSURE);
        ASSERT_TRUE(strip.Strip()->CalculateGroundPressure(&result, capacity, 1));
        CLastGeoRec* pressure = strip.Strip()->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true);
        // The count is exact: one load when B0 fits on one member, two when it passes the wall
        // axis. A load left over from an earlier calculation would show here.
        ASSERT_EQ(pressure->GetLoads()->GetCount(), c.uniform < 0 ? 1 : 2);
        const std::vector<CEnkLastGeoRec*> part = LoadsOn(pressure, strip.Strip()->GetMember(c.member));
        ASSERT_EQ(part.size(), 1u);
        EXPECT_EQ(part[0]->GetKind(), GT_LOAD_TRAPEZOID);
        EXPECT_FLOAT_EQ(part[0]->GetFloat(EL_X1), c.x1);
        EXPECT_FLOAT_EQ(part[0]->GetFloat(EL_LENGTH), c.length);
        EXPECT_FLOAT_EQ(part[0]->GetFloat(EL_Q1), 150.0f);
        if (c.uniform >= 0) {
            const std::vector<CEnkLastGeoRec*> whole = LoadsOn(pressure, strip.Strip()->GetMember(c.uniform));
            ASSERT_EQ(whole.size(), 1u);
            EXPECT_EQ(whole[0]->GetKind(), GT_LOAD_UNIFORM);
        }
    }
    // No effective width: no pressure, and the overturning message.
    StripModel strip;
    CKombGeoRec* capacity = strip.AddCombination(GT_COMBINATION_CAPACITY);
    strip.AddWallLoad(capacity, 200.0f);
    ASSERT_TRUE(strip.Calculate());
    CStabilEnveisRec result;
    result.PutFloat(0.0f, SR_WIDTH);
    TestResponder().Reset();
    EXPECT_FALSE(strip.Strip()->CalculateGroundPressure(&result, capacity, 1));
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{Text(IDS_GT_OVERTURNING_MOMENT)});
    // The load case is still found after the failure, but it holds no loads.
    EXPECT_EQ(strip.Strip()->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, capacity, true)->GetLoads()->GetCount(),
              0);
}

TEST(Strip, AFootingAtTheGroundHasNoWallStubAndTakesTheWallsLoadsAtTheAxis)
{
    // D = 0: the footing alone, 0.025 x 400 x 1.2 = 12 besides N 200 and
    // no soil above it; H 10 at the underside turns nothing.
    StripModel strip;
    strip.Set(SF_DEPTH, 0.0f);
    CKombGeoRec* bearing = strip.AddCombination(GT_COMBINATION_BEARING);
    CLastGeoRec* wallLoad = strip.AddWallLoad(bearing, 200.0f);
    wallLoad->PutFloat(10.0f, LG_H);
    TestResponder().Reset();
    ASSERT_TRUE(strip.Calculate());
    EXPECT_EQ(strip.Problem()->GetMembers()->GetCount(), 2);
    // N and H (no moment was given) at the wall axis, 600 along the left
    // side.
    const std::vector<CEnkLastGeoRec*> loads = LoadsOn(wallLoad, strip.Strip()->GetMember(SF_MEMBER_LEFT));
    // A term of zero gives no load: the moment was left out, so only N and H appear.
    ASSERT_EQ(loads.size(), 2u);
    for (const CEnkLastGeoRec* load : loads)
        EXPECT_EQ(load->GetFloat(EL_X1), 600.0f);
    const CStabilEnveisRec* r = strip.ResultOf(bearing);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->GetFloat(SR_ECCENTRICITY), 0.0f, 0.5f);
    // The pressure over the full 1.2 m gives back 200 + 12 = 212 kN/m, with nothing from wall or
    // soil.
    EXPECT_NEAR(r->GetFloat(SR_PRESSURE) * 1.2f, 212.0f, 0.05f);
    // Any depth above 0 has the stub again, loaded at its top.
    strip.Set(SF_DEPTH, 1.0f);
    // A depth of 1 mm is enough to bring the wall bar back. The same load case is used again, and
    // its N and H now act on the wall, with exactly two loads there.
    ASSERT_TRUE(strip.Calculate());
    EXPECT_EQ(strip.Problem()->GetMembers()->GetCount(), 3);
    EXPECT_EQ(LoadsOn(wallLoad, strip.Strip()->GetMember(SF_MEMBER_WALL)).size(), 2u);
}
