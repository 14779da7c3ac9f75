// The retaining wall's stability and bearing calculation: its calculated
// load cases and their terms, the results of a wall by hand, the
// combinations the input check adds, the order of the results, the
// groundwater in the bearing check, and the correction of the earth
// pressure that the equilibrium needs.
#include "WallModel.h"

#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/ResultLists.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/RecordsOf.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

std::vector<int> TextIdsOf(const CQvRecordList* cases)
{
    std::vector<int> ids;
    for (const CLastGeoRec* loadCase : RecordsOf<CLastGeoRec>(cases))
        ids.push_back(loadCase->GetTextId());
    return ids;
}

struct Factors {
    int textId;
    float largest;
    float smallest;
};

std::vector<Factors> TermsOf(const CKombGeoRec* combination)
{
    std::vector<Factors> terms;
    for (const CEnkKombQvRec* term : RecordsOf<CEnkKombQvRec>(combination->GetCalculatedTerms())) {
        const auto* loadCase = dynamic_cast<const CLastGeoRec*>(term->GetRecordPtr(EK_LOAD_CASE));
        terms.push_back({loadCase ? loadCase->GetTextId() : 0, term->GetMaxFactor(), term->GetMinFactor()});
    }
    return terms;
}

} // namespace

TEST(WallCalculation, TheCalculatedCasesAndTheirTermsByKind)
{
    WallModel wall;
    CKombGeoRec* stability = wall.AddCombination(GT_COMBINATION_STABILITY);
    CKombGeoRec* bearing = wall.AddCombination(GT_COMBINATION_BEARING);
    ASSERT_TRUE(wall.Calculate());
    EXPECT_EQ(TextIdsOf(wall.Wall()->GetCalculatedCases()),
              (std::vector<int>{GT_CASE_SELF_WEIGHT, GT_CASE_ACTIVE, GT_CASE_SOIL_WEIGHT, GT_CASE_AT_REST,
                                GT_CASE_CORRECTION}));
    for (CKombGeoRec* combination : {stability, bearing}) {
        SCOPED_TRACE(combination->GetKind());
        EXPECT_EQ(TextIdsOf(combination->GetCalculatedCases()),
                  (std::vector<int>{GT_CASE_COMBINATION_ACTIVE, GT_CASE_COMBINATION_CORRECTION}));
        for (const CLastGeoRec* loadCase : RecordsOf<CLastGeoRec>(combination->GetCalculatedCases())) {
            EXPECT_TRUE(loadCase->IsCombinationCase());
            EXPECT_EQ(loadCase->GetRecordPtr(LG_COMBINATION), combination);
        }
        const float largest = combination == stability ? 1.2f : 1.0f;
        const float smallest = combination == stability ? 0.9f : 1.0f;
        const std::vector<Factors> terms = TermsOf(combination);
        ASSERT_EQ(terms.size(), 6u);
        const int order[] = {GT_CASE_SELF_WEIGHT, GT_CASE_SOIL_WEIGHT, GT_CASE_ACTIVE, GT_CASE_COMBINATION_ACTIVE,
                             GT_CASE_COMBINATION_CORRECTION, GT_CASE_CORRECTION};
        for (std::size_t i = 0; i < terms.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(terms[i].textId, order[i]);
            const bool correction = i >= 4;
            EXPECT_EQ(terms[i].largest, correction ? 0.0f : largest);
            EXPECT_EQ(terms[i].smallest, correction ? 0.0f : smallest);
        }
    }
    // A combination of capacity gets the ground pressure and the pressure
    // at rest of its surcharge instead.
    stability->SetInt(GT_COMBINATION_CRACKS, 0, nullptr, KB_KIND);
    ASSERT_TRUE(wall.Calculate());
    EXPECT_EQ(TextIdsOf(stability->GetCalculatedCases()),
              (std::vector<int>{GT_CASE_GROUND_PRESSURE, GT_CASE_COMBINATION_AT_REST}));
    std::vector<int> ids;
    for (const Factors& term : TermsOf(stability))
        ids.push_back(term.textId);
    EXPECT_EQ(ids, (std::vector<int>{GT_CASE_SELF_WEIGHT, GT_CASE_SOIL_WEIGHT, GT_CASE_AT_REST, GT_CASE_GROUND_PRESSURE,
                                     GT_CASE_COMBINATION_AT_REST}));
}

TEST(WallCalculation, StabilityAndBearingOfAWallByHand)
{
    // H 3000, D 400, B 2000, b 500, c = ct 300, t 400, level backfill of
    // sand (gamma 20, tan phi 0.8, gamma_m 1.4), sand under it, concrete of
    // 2500 kg/m3 with the reinforcement.
    WallModel wall;
    CKombGeoRec* stability = wall.AddCombination(GT_COMBINATION_STABILITY);
    CKombGeoRec* bearing = wall.AddCombination(GT_COMBINATION_BEARING);
    TestResponder().Reset();
    ASSERT_TRUE(wall.Calculate());
    EXPECT_TRUE(TestResponder().Texts().empty());
    // Stability: the weights with 0.9 and the earth pressure with 1.2
    // govern: 36.4 kNm/m overturn about the toe, -108.0 stabilise.
    const CStabilEnveisRec* s = wall.ResultOf(stability);
    EXPECT_NEAR(s->GetFloat(SR_MOMENT_OVER), 36.4f, 0.05f);
    EXPECT_NEAR(s->GetFloat(SR_MOMENT_STAB), -108.0f, 0.05f);
    EXPECT_NEAR(s->GetFloat(SR_OVERTURNING), 0.47f, 0.005f);
    EXPECT_NEAR(s->GetFloat(SR_WIDTH), 1563.0f, 0.5f);
    EXPECT_NEAR(s->GetFloat(SR_PRESSURE), 58.7f, 0.05f);
    EXPECT_EQ(s->GetFloat(SR_BEARING), FLT_MAX);
    // Bearing: V 101.9 kN/m at 119 mm in front of the middle; 125.2 kN/m2
    // of drained capacity against 57.9.
    const CStabilEnveisRec* b = wall.ResultOf(bearing);
    EXPECT_NEAR(b->GetFloat(SR_ECCENTRICITY), 119.0f, 0.5f);
    EXPECT_NEAR(b->GetFloat(SR_WIDTH), 1761.0f, 0.5f);
    EXPECT_NEAR(b->GetFloat(SR_PRESSURE), 57.9f, 0.05f);
    EXPECT_NEAR(b->GetFloat(SR_RESISTANCE), 125.2f, 0.05f);
    EXPECT_NEAR(b->GetFloat(SR_BEARING), 0.46f, 0.005f);
    EXPECT_EQ(b->GetFloat(SR_OVERTURNING), FLT_MAX);
    // The copies of the results by kind.
    ASSERT_EQ(wall.Wall()->GetStabilityCheckResults()->GetCount(), 1);
    ASSERT_EQ(wall.Wall()->GetBearingResults()->GetCount(), 1);
    EXPECT_EQ(wall.Wall()->GetBearingResults()->GetAt(0)->GetFloat(SR_RESISTANCE), b->GetFloat(SR_RESISTANCE));
}

TEST(WallCalculation, TheCombinationsTheInputCheckAddsCarryTheLoadsOfTheUser)
{
    // A new wall (H 3000, B 2000, the other values as a new document has
    // them) with a load case "Trafikk", N 50 kN/m and p 10 kN/m2, and no
    // combination. Without the load the bearing combination would hold the
    // weights of 113.75 kN/m alone: B0 1655, e 172.5, qv 68.7, Sg 0.43.
    // With it, about the toe: weights 124.44 and N 50 x 0.45 = 22.5 kNm
    // stabilise, the active pressure 30.31 and that of the surcharge
    // 3.368 x 3.0 x 1.5 = 15.16 kNm overturn, so e = 1.0 - 101.47 / 163.75
    // = 0.380 m and B0 = 1239 mm.
    WallModel wall;
    const float values[] = {3000.0f, 500.0f, 0.0f, 2000.0f, 300.0f, 300.0f, 300.0f, 500.0f, 0.0f};
    for (int id = GS_HEIGHT; id <= GS_BACKFILL_SLOPE; ++id)
        wall.Set(id, values[id - GS_HEIGHT]);
    CLastGeoRec* traffic = wall.AddLoadCase(50.0f, 0.0f, 0.0f, 10.0f);
    traffic->PutString("Trafikk", LCF_NAME);
    TestResponder().Reset();
    ASSERT_TRUE(wall.Wall()->CheckInput());
    ASSERT_TRUE(wall.Calculate());
    EXPECT_TRUE(TestResponder().Texts().empty());
    const CQvRecordList* combinations = wall.Wall()->GetCombinations();
    ASSERT_EQ(combinations->GetCount(), 2);
    const CStabilEnveisRec* bearing = wall.ResultOf(static_cast<CKombGeoRec*>(combinations->GetAt(0)));
    EXPECT_NEAR(bearing->GetFloat(SR_WIDTH), 1239.0f, 0.5f);
    EXPECT_NEAR(bearing->GetFloat(SR_ECCENTRICITY), 380.0f, 0.5f);
    EXPECT_NEAR(bearing->GetFloat(SR_PRESSURE), 132.1f, 0.05f);
    EXPECT_NEAR(bearing->GetFloat(SR_BEARING), 0.86f, 0.005f);
    // The capacity combination takes the load too (without it: qv 100.5).
    // The governing set has the concrete's weight 43.75 kN/m and the
    // pressure at rest 28.13 kN/m with 1.35, the soil's 70 kN/m with 1.0,
    // N and the surcharge's 14 kN/m on the heel and 11.25 kN/m at rest on
    // the stem: V 193.06 kN/m, about the toe 176.84 kNm stabilise and
    // 1.35 x 37.5 + 19.69 = 70.31 kNm overturn, e = 1.0 - 106.53 / 193.06.
    const CStabilEnveisRec* capacity = wall.ResultOf(static_cast<CKombGeoRec*>(combinations->GetAt(1)));
    EXPECT_NEAR(capacity->GetFloat(SR_ECCENTRICITY), 448.2f, 0.5f);
    EXPECT_NEAR(capacity->GetFloat(SR_WIDTH), 1103.6f, 0.5f);
    EXPECT_NEAR(capacity->GetFloat(SR_PRESSURE), 174.9f, 0.1f);
}

TEST(WallCalculation, TheResultsStandInTheOrderOfTheCombinations)
{
    // The wall of the hand calculations with a load case N 20, M 0, H -3
    // (as typed), p 10; two combinations A (1.5 / 0.0) and B (1.0 / 1.0)
    // calculated, then C (1.2 / 0.9) inserted before A and all calculated
    // again: the results stand C, A, B, as the combinations do, in the
    // results of every combination, in those of the kind, in print, and
    // after the document is stored and read again.
    for (const int kind : {GT_COMBINATION_STABILITY, GT_COMBINATION_BEARING}) {
        SCOPED_TRACE(kind);
        WallModel wall;
        CLastGeoRec* load = wall.AddLoadCase(20.0f, 0.0f, 0.0f, 10.0f);
        ASSERT_TRUE(SoilModel::Type(load, LG_H, -3.0f));
        CQvRecordList* combinations = wall.Wall()->GetCombinations();
        const auto make = [&](CKombGeoRec* combination, const char* name, float largest, float smallest) {
            combination->SetInt(kind, 0, nullptr, KB_KIND);
            combination->PutString(name, KB_NAME);
            wall.AddTerm(combination, load, largest, smallest);
        };
        make(wall.AddCombination(kind), "Komb A", 1.5f, 0.0f);
        make(wall.AddCombination(kind), "Komb B", 1.0f, 1.0f);
        ASSERT_TRUE(wall.Calculate());
        const POSITION at = combinations->InsertBeforeIndex(0, nullptr);
        make(static_cast<CKombGeoRec*>(combinations->GetRecordAt(at)), "Komb C", 1.2f, 0.9f);
        ASSERT_TRUE(wall.Calculate());

        const std::vector<std::string> order = {"Komb C", "Komb A", "Komb B"};
        const auto names = [](const CQvRecordList* results) {
            std::vector<std::string> named;
            for (const CQvRecord* result : RecordsOf<CQvRecord>(results)) {
                const CQvRecord* combination = result->GetRecordPtr(SR_COMBINATION);
                named.emplace_back(combination ? static_cast<LPCTSTR>(combination->GetString(KB_NAME)) : "");
            }
            return named;
        };
        const auto ofKind = [&](const SoilModel& model) {
            return kind == GT_COMBINATION_STABILITY ? model.Problem()->GetStabilityCheckResults()
                                                    : model.Problem()->GetBearingResults();
        };
        EXPECT_EQ(names(wall.Wall()->GetStabilityResults()), order);
        EXPECT_EQ(names(ofKind(wall)), order);
        {
            TestPrintFile file(wall);
            ASSERT_TRUE(PrintResultList(ofKind(wall), *file));
            const std::string printed = PrintedBody(*file);
            const std::size_t c = printed.find("Komb C");
            const std::size_t a = printed.find("Komb A");
            const std::size_t b = printed.find("Komb B");
            ASSERT_NE(b, std::string::npos);
            EXPECT_LT(c, a);
            EXPECT_LT(a, b);
        }
        ReadSoilModel again(StoreModel(wall));
        EXPECT_EQ(names(again.Problem()->GetStabilityResults()), order);
        EXPECT_EQ(names(ofKind(again)), order);
    }
}

TEST(WallCalculation, TheBearingCheckTakesTheGroundwaterAsEntered)
{
    // Water 1 m below the base leaves the soil under it half dry: more
    // capacity than water at the base. The loads are the same (no uplift).
    double capacity[2] = {};
    float widths[2] = {};
    const float levels[2] = {0.0f, -1000.0f};
    for (int i = 0; i < 2; ++i) {
        WallModel wall;
        wall.Set(GS_WATER_LEVEL, levels[i]);
        CKombGeoRec* bearing = wall.AddCombination(GT_COMBINATION_BEARING);
        ASSERT_TRUE(wall.Calculate());
        capacity[i] = wall.ResultOf(bearing)->GetFloat(SR_RESISTANCE);
        widths[i] = wall.ResultOf(bearing)->GetFloat(SR_WIDTH);
    }
    EXPECT_EQ(widths[0], widths[1]);
    WallModel wall;
    UINT message = 0;
    auto* sand = dynamic_cast<CGSandUnderRec*>(wall.Wall()->GetFoundationSoil());
    ASSERT_NE(sand, nullptr);
    const CGSandUnderRec::Factors factors = sand->BearingFactors(widths[1], -101.9, 30.31, message);
    const double gammaE = 20.0 - 10.0 * (1.0 - 1000.0 / widths[1]);
    EXPECT_NEAR(capacity[1], gammaE * widths[1] * factors.Ngamma / 2000.0 + 8.0 * factors.Nq, 0.1);
    EXPECT_GT(capacity[1], capacity[0] + 20.0);
}

TEST(WallCalculation, AResultantBehindTheMiddleRaisesTheEarthPressureTowardsRest)
{
    // A force at the wall top towards the backfill puts the resultant
    // behind the middle: the corrected earth pressure with the share that
    // the equilibrium needs goes into the terms of the governing set.
    WallModel wall;
    CLastGeoRec* backwards = wall.AddLoadCase(0.0f, 0.0f, 5.0f, 0.0f);
    CKombGeoRec* bearing = wall.AddCombination(GT_COMBINATION_BEARING);
    wall.AddTerm(bearing, backwards, 1.0f, 1.0f, 1.0f, EK_PERMANENT);
    TestResponder().Reset();
    ASSERT_TRUE(wall.Calculate());
    CLastGeoRec* correction = wall.Wall()->FindCalculatedLoadCase(GT_CASE_CORRECTION, true);
    CLastGeoRec* own = wall.Wall()->FindCombinationLoadCase(GT_CASE_COMBINATION_CORRECTION, bearing, true);
    float largest = 0.0f, smallest = 0.0f, psi = 0.0f;
    ASSERT_EQ(bearing->GetCalculatedTermFactors(correction, largest, smallest, psi), 1);
    EXPECT_GT(largest, 0.0f);
    EXPECT_LT(largest, 1.0f); // a share of it suffices
    EXPECT_EQ(largest, smallest);
    ASSERT_EQ(bearing->GetCalculatedTermFactors(own, smallest, smallest, psi), 1);
    EXPECT_EQ(smallest, largest);
    // With the share the resultant stands at the middle.
    EXPECT_NEAR(wall.ResultOf(bearing)->GetFloat(SR_ECCENTRICITY), 0.0f, 0.5f);
    EXPECT_NEAR(wall.ResultOf(bearing)->GetFloat(SR_WIDTH), 2000.0f, 1.0f);
    // The next calculation starts the corrections from nothing again.
    backwards->PutFloat(0.0f, LG_H);
    ASSERT_TRUE(wall.Calculate());
    bearing->GetCalculatedTermFactors(correction, largest, smallest, psi);
    EXPECT_EQ(largest, 0.0f);
}

TEST(WallCalculation, AResultantThatTheWholeCorrectionCannotBringBackSaysSo)
{
    // A force at the wall top towards the backfill so large that all of
    // the corrected earth pressure leaves the resultant behind the middle:
    // one box says so for the combination, not one per factor set, and the
    // whole correction goes into the terms.
    for (const int kind : {GT_COMBINATION_STABILITY, GT_COMBINATION_BEARING}) {
        SCOPED_TRACE(kind);
        WallModel wall;
        CLastGeoRec* backwards = wall.AddLoadCase(0.0f, 0.0f, 20.0f, 0.0f);
        CKombGeoRec* combination = wall.AddCombination(kind);
        wall.AddTerm(combination, backwards, 1.0f, 1.0f, 1.0f, EK_PERMANENT);
        TestResponder().Reset();
        EXPECT_TRUE(wall.Calculate());
        std::vector<std::string> shown;
        for (const CString& text : TestResponder().Texts())
            shown.emplace_back(static_cast<LPCTSTR>(text));
        EXPECT_EQ(shown, std::vector<std::string>{"Større jordtrykk enn passivt trykk bak muren."});
        CLastGeoRec* correction = wall.Wall()->FindCalculatedLoadCase(GT_CASE_CORRECTION, true);
        float largest = 0.0f, smallest = 0.0f, psi = 0.0f;
        ASSERT_EQ(combination->GetCalculatedTermFactors(correction, largest, smallest, psi), 1);
        EXPECT_EQ(largest, 1.0f);
        EXPECT_LT(wall.ResultOf(combination)->GetFloat(SR_ECCENTRICITY), 0.0f);
    }
}
