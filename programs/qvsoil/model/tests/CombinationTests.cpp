// The combinations of the geotechnical models: the runs through their
// factor sets, the calculated cases they leave out, the envelopes of their
// sections, whether they are complete, their calculated terms, the
// clipboard, the printout, the split of older documents, and a cancelled
// calculation.
#include "WallModel.h"

#include "framework/model/CQvCalcProgress.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/model/QvProgram.h"
#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/MessagePump.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CBeregneteLasterGeoList.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CKombGeoInfo.h"
#include "programs/qvsoil/model/CKombSnittGeoRec.h"
#include "programs/qvsoil/model/CKomberGeoList.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CLasterGeoList.h"
#include "programs/qvsoil/model/CLastSnittGeoRec.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A problem that records what a combination's run asks of it.
class CRecordingProblem : public CGeotekProblem {
public:
    // One call of AddLoadToResult. The run takes a load case out by adding it with the negated
    // factor, so a negative factor marks a removal.
    struct Addition {
        const CQvRecord* loadCase;
        float factor;
    };

    // Logs the call and keeps the net factor of each load case. Adding 1.5 and later -1.5 brings
    // the case's sum back to 0, which is how the tests see that a run has undone its own
    // additions. The result record is ignored.
    bool AddLoadToResult(CLastGeoRec* loadCase, float factor, CQvRecord*) override
    {
        additions.push_back({loadCase, factor});
        sums[loadCase] += factor;
        return true;
    }
    bool ApplyCombinationSurcharge(CKombGeoRec*) override
    {
        ++surcharges;
        return true;
    }
    // Copies the running sums, so sets[i] holds the net factors as they stood at evaluation i. The
    // count is raised before the comparison: failAt 2 makes the second evaluation fail.
    bool EvaluateCombination(CQvRecord*, CKombGeoRec*) override
    {
        ++evaluations;
        sets.push_back(sums);
        return evaluations != failAt;
    }
    // The sections of the capacity and crack kinds take the set as the
    // ground pressure's step would.
    bool ApplyGroundPressure(CQvRecord*, CKombGeoRec* combination) override
    {
        ++groundPressures;
        // UpdateSectionEnvelopes returns a number, and 0 ends up as a failed step.
        return combination->UpdateSectionEnvelopes() != 0;
    }
    // The factors the run added the case with, in order.
    std::vector<float> FactorsOf(const CQvRecord* loadCase) const
    {
        // Additions and removals both come out, so a term that takes two factors gives four
        // entries: smallest in, smallest out, largest in, largest out.
        std::vector<float> factors;
        for (const Addition& addition : additions) {
            if (addition.loadCase == loadCase)
                factors.push_back(addition.factor);
        }
        return factors;
    }

    std::vector<Addition> additions;
    // Keyed by record pointer and summed in double. A case appears here from its first addition on
    // and stays with sum 0 after it is taken out, so a case the run never added has no entry at
    // all.
    std::map<const CQvRecord*, double> sums;
    std::vector<std::map<const CQvRecord*, double>> sets;
    int evaluations = 0;
    int surcharges = 0;
    int groundPressures = 0;
    // The default -1 is never reached, since evaluations counts up from 1; with it no evaluation
    // fails.
    int failAt = -1;
};

// A wall whose combinations are run against the recorder instead of the wall's own calculation.
// The load cases, terms and result records still belong to the wall; only the steps of the run go
// to the recorder.
struct CombinationWall : WallModel {
    // The terms are added by the callback after the combination exists and before the run starts,
    // because a term needs its combination and the run reads the terms. A failed run is reported
    // here, so a test that expects failure has to call RunFactorCombinations itself.
    CKombGeoRec* Run(int kind, const std::function<void(CKombGeoRec*)>& terms)
    {
        CKombGeoRec* combination = AddCombination(kind);
        terms(combination);
        EXPECT_TRUE(combination->RunFactorCombinations(&recorder, ResultOf(combination)));
        return combination;
    }
    // A calculated term of the combination.
    CLastGeoRec* Calculated(CKombGeoRec* combination, int textId, float largest, float smallest, float psi = 1.0f)
    {
        // These four text ids are looked up per combination, so two combinations have separate
        // cases for them. The other ids are looked up on the wall alone and are shared by its
        // combinations.
        CLastGeoRec* loadCase = textId == GT_CASE_GROUND_PRESSURE || textId == GT_CASE_COMBINATION_ACTIVE ||
                                        textId == GT_CASE_COMBINATION_AT_REST ||
                                        textId == GT_CASE_COMBINATION_CORRECTION
                                    ? Wall()->FindCombinationLoadCase(textId, combination, false)
                                    : Wall()->FindCalculatedLoadCase(textId, false);
        combination->EnsureCalculatedTerm(loadCase, largest, smallest, psi);
        return loadCase;
    }

    CRecordingProblem recorder;
};

// Uses EXPECT because an ASSERT returns without a value, which a function that returns an object
// cannot do.
COleDataObject Clipboard()
{
    COleDataObject data;
    EXPECT_TRUE(data.AttachClipboard());
    return data;
}

// Keeps the order of the list, so one comparison of the vectors checks the count, the names and
// the order together.
std::vector<CString> NamesOf(const CQvRecordList* combinations)
{
    std::vector<CString> names;
    for (const CKombGeoRec* combination : RecordsOf<CKombGeoRec>(combinations))
        names.push_back(combination->GetString(KB_NAME));
    return names;
}

} // namespace

// Three terms, of which only c has two distinct factors, give 1 * 1 * 2 = 2 sets instead of 8. For
// a the factors differ by 1.5 - 1.497 = 0.003, below the limit of 0.005; for b the difference is 0
// once both factors are multiplied by psi.
TEST(Combinations, FactorsCloserThanHalfAHundredthApplyOnceWithTheSmallest)
{
    CombinationWall wall;
    CLastGeoRec* a = wall.AddLoadCase(10.0f, 0.0f, 0.0f, 0.0f);
    CLastGeoRec* b = wall.AddLoadCase(20.0f, 0.0f, 0.0f, 0.0f);
    CLastGeoRec* c = wall.AddLoadCase(30.0f, 0.0f, 0.0f, 0.0f);
    wall.Run(GT_COMBINATION_STABILITY, [&](CKombGeoRec* combination) {
        wall.AddTerm(combination, a, 1.5f, 1.497f);
        wall.AddTerm(combination, b, 1.5f, 0.9f, 0.0f); // psi 0: both products 0
        wall.AddTerm(combination, c, 1.5f, 0.0f);
    });
    EXPECT_EQ(wall.recorder.FactorsOf(a), (std::vector<float>{1.497f, -1.497f}));
    // The two zeros compare equal whatever their sign, so this checks that b was added once and
    // taken out once, both times with nothing.
    EXPECT_EQ(wall.recorder.FactorsOf(b), (std::vector<float>{0.0f, -0.0f}));
    // The smallest factor first, each taken out after the deeper terms.
    EXPECT_EQ(wall.recorder.FactorsOf(c), (std::vector<float>{0.0f, -0.0f, 1.5f, -1.5f}));
    // The surcharge step runs once for each evaluated set, hence the same count as the
    // evaluations.
    EXPECT_EQ(wall.recorder.evaluations, 2);
    EXPECT_EQ(wall.recorder.surcharges, 2);
    EXPECT_EQ(wall.recorder.groundPressures, 0); // a stability kind
    // In the second set c has been added with 0, taken out and added with 1.5, while a is still in
    // with its single factor from the level above.
    EXPECT_DOUBLE_EQ(wall.recorder.sets[1].at(c), 1.5);
    EXPECT_FLOAT_EQ(static_cast<float>(wall.recorder.sets[1].at(a)), 1.497f);
}

TEST(Combinations, TheGroundPressureAndTheCorrectionsAreLeftToTheirKinds)
{
    // For each kind, the calculated cases the run must pass over and some that it must take. The
    // corrections are passed over for stability and bearing, the ground pressure for capacity and
    // cracks.
    const struct {
        int kind;
        std::vector<int> excluded;
        std::vector<int> included;
    } cases[] = {
        {GT_COMBINATION_CAPACITY, {GT_CASE_GROUND_PRESSURE}, {GT_CASE_CORRECTION, GT_CASE_COMBINATION_AT_REST}},
        {GT_COMBINATION_CRACKS, {GT_CASE_GROUND_PRESSURE}, {GT_CASE_CORRECTION, GT_CASE_SELF_WEIGHT}},
        {GT_COMBINATION_STABILITY, {GT_CASE_CORRECTION, GT_CASE_COMBINATION_CORRECTION}, {GT_CASE_GROUND_PRESSURE}},
        {GT_COMBINATION_BEARING, {GT_CASE_CORRECTION, GT_CASE_COMBINATION_CORRECTION}, {GT_CASE_ACTIVE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new wall for each kind, since the recorder's counts, sums and additions would
        // otherwise carry over from the kind before.
        CombinationWall wall;
        std::vector<CLastGeoRec*> excluded;
        std::vector<CLastGeoRec*> included;
        wall.Run(c.kind, [&](CKombGeoRec* combination) {
            for (const int textId : c.excluded)
                excluded.push_back(wall.Calculated(combination, textId, 1.5f, 1.0f));
            for (const int textId : c.included)
                included.push_back(wall.Calculated(combination, textId, 1.5f, 1.0f));
        });
        // Passing over means that AddLoadToResult is never called for the case, not even with a
        // factor of 0.
        for (CLastGeoRec* loadCase : excluded)
            EXPECT_TRUE(wall.recorder.FactorsOf(loadCase).empty()) << loadCase->GetTextId();
        for (CLastGeoRec* loadCase : included)
            EXPECT_FALSE(wall.recorder.FactorsOf(loadCase).empty()) << loadCase->GetTextId();
        // An excluded term still runs the rest once per factor.
        EXPECT_EQ(wall.recorder.evaluations, 1 << (c.excluded.size() + c.included.size()));
        const bool sections = c.kind == GT_COMBINATION_CAPACITY || c.kind == GT_COMBINATION_CRACKS;
        // The ground pressure step belongs to the section kinds and then runs once per set; for
        // stability and bearing it must not run at all.
        EXPECT_EQ(wall.recorder.groundPressures, sections ? wall.recorder.evaluations : 0);
    }
}

// Checks the enumeration from one term to six, that is from 2 to 64 sets, on the net factors in
// the recorder as well as on the running forces in the section's envelope.
TEST(Combinations, NDistinctTermsRunTwoToTheNSetsAndLeaveEverySumAtNothing)
{
    // A wall with one member and one section: the load cases' section
    // forces reach the combination's envelope at every set.
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        CombinationWall wall;
        // The model is built first because the stem, which gets the section, is fetched from it.
        ASSERT_TRUE(wall.Wall()->BuildStaticsModel());
        CStavQvElem* stem = wall.Wall()->GetMember(GS_MEMBER_STEM);
        auto* section = static_cast<CQvTverrElem*>(stem->GetStations()->GetRecordAt(stem->GetStations()->AddTail(nullptr)));
        ASSERT_NE(section, nullptr);
        std::vector<CLastGeoRec*> cases;
        for (int i = 0; i < n; ++i)
            cases.push_back(wall.AddLoadCase(0.0f, 0.0f, 0.0f, 0.0f));
        for (int i = 0; i < n; ++i) {
            float x = 0.0f;
            CTLastSnittRec* forces = section->FindLoadCaseResult(x, cases[static_cast<std::size_t>(i)]);
            ASSERT_NE(forces, nullptr);
            // The moments grow with the index, 1000, 2000 and so on, while every axial force is
            // -1000. All moments are positive, so the largest factors together give the maximum
            // and the smallest together the minimum.
            forces->PutFloat(1000.0f * static_cast<float>(i + 1), LS_MOMENT);
            forces->PutFloat(-1000.0f, LS_AXIAL);
        }
        // The section forces have to be in place before the run, since the envelope is updated
        // while the sets are being run. Capacity is chosen because its run calls
        // ApplyGroundPressure, where the recorder updates the section envelopes.
        CKombGeoRec* combination = wall.Run(GT_COMBINATION_CAPACITY, [&](CKombGeoRec* c) {
            for (int i = 0; i < n; ++i) {
                // Half of them user terms, half calculated terms.
                CLastGeoRec* loadCase = cases[static_cast<std::size_t>(i)];
                // The even indexes become user terms and the odd ones calculated terms, so n = 1
                // tests a user term alone and both sorts take part from n = 2.
                if (i % 2)
                    c->EnsureCalculatedTerm(loadCase, 1.5f, 0.0f, 1.0f);
                else
                    wall.AddTerm(c, loadCase, 1.5f, 0.0f);
            }
        });
        EXPECT_EQ(wall.recorder.evaluations, 1 << n);
        // Exact equality holds because 1.5 has an exact binary form: the same value is added and
        // subtracted without rounding.
        for (const auto& [loadCase, sum] : wall.recorder.sums)
            EXPECT_EQ(sum, 0.0);
        auto* envelope = dynamic_cast<CKombSnittGeoRec*>(section->GetCombinationResult(combination, -1));
        ASSERT_NE(envelope, nullptr);
        // The running forces are what the envelope holds after the last removal. They are compared
        // with a tolerance, unlike the sums above, which are exact.
        EXPECT_NEAR(envelope->GetRunningMoment(), 0.0f, 1e-7f);
        EXPECT_NEAR(envelope->GetRunningAxial(), 0.0f, 1e-6f);
        // Every moment of its case with 1.5, or none at all.
        EXPECT_NEAR(envelope->GetValue(KS_MOMENT_MAX), 1.5f * n * (n + 1) / 2 / 1000.0f, 1e-6f);
        EXPECT_NEAR(envelope->GetValue(KS_AXIAL_AT_MAX), -1.5f * n, 1e-5f);
        // The lowest moment is the set in which every term has its smallest factor 0, so the axial
        // force belonging to it is 0 too.
        EXPECT_EQ(envelope->GetValue(KS_MOMENT_MIN), 0.0f);
        EXPECT_EQ(envelope->GetValue(KS_AXIAL_AT_MIN), 0.0f);
    }
}

// Evaluate finds the extremes by choosing a factor for each term, without the recorder. It has to
// take user terms and calculated terms alike, and this section needs both to reach either extreme.
TEST(Combinations, TheTermWiseEvaluationTakesTheCalculatedTermsToo)
{
    // A section with a moment of 10 kNm from one case and -4 kNm from
    // another: the user's term and a calculated term, each on the side it
    // makes worse.
    CombinationWall wall;
    ASSERT_TRUE(wall.Wall()->BuildStaticsModel());
    CStavQvElem* stem = wall.Wall()->GetMember(GS_MEMBER_STEM);
    auto* section = static_cast<CQvTverrElem*>(stem->GetStations()->GetRecordAt(stem->GetStations()->AddTail(nullptr)));
    CLastGeoRec* user = wall.AddLoadCase(0.0f, 0.0f, 0.0f, 0.0f);
    CLastGeoRec* calculated = wall.AddLoadCase(0.0f, 0.0f, 0.0f, 0.0f);
    float x = 0.0f;
    section->FindLoadCaseResult(x, user)->PutFloat(10.0e6f, LS_MOMENT);
    section->FindLoadCaseResult(x, calculated)->PutFloat(-4.0e6f, LS_MOMENT);
    CKombGeoRec* combination = wall.AddCombination(GT_COMBINATION_CAPACITY);
    wall.AddTerm(combination, user, 1.5f, 0.0f);
    combination->EnsureCalculatedTerm(calculated, 1.35f, 1.0f, 1.0f);
    EXPECT_EQ(combination->Evaluate(0), 1);
    auto* envelope = dynamic_cast<CKombSnittGeoRec*>(section->GetCombinationResult(combination, -1));
    ASSERT_NE(envelope, nullptr);
    // The maximum takes the helpful case with its largest factor and the opposing one with its
    // smallest: 1.5 * 10 + 1.0 * -4 = 11 kNm. The minimum turns both choices round: 0 * 10 + 1.35
    // * -4 = -5.4 kNm.
    EXPECT_FLOAT_EQ(envelope->GetValue(KS_MOMENT_MAX), 15.0f - 4.0f);
    EXPECT_FLOAT_EQ(envelope->GetValue(KS_MOMENT_MIN), -4.0f * 1.35f);
}

// Two terms with distinct factors would give four sets. The second evaluation fails, and the count
// staying at 2 shows that the remaining two are not tried.
TEST(Combinations, AFailedStepEndsTheRun)
{
    CombinationWall wall;
    CLastGeoRec* a = wall.AddLoadCase(10.0f, 0.0f, 0.0f, 0.0f);
    CKombGeoRec* combination = wall.AddCombination(GT_COMBINATION_STABILITY);
    wall.AddTerm(combination, a, 1.5f, 0.0f);
    wall.AddTerm(combination, wall.AddLoadCase(1.0f, 0.0f, 0.0f, 0.0f), 1.5f, 0.0f);
    wall.recorder.failAt = 2;
    EXPECT_FALSE(combination->RunFactorCombinations(&wall.recorder, wall.ResultOf(combination)));
    EXPECT_EQ(wall.recorder.evaluations, 2);
}

TEST(Combinations, WithoutTermsAWallsCombinationIsCompleteAFootingsIsNot)
{
    // The expected state of a model with no terms: 1 is complete, 0 is not.
    const struct {
        int model;
        int empty;
    } cases[] = {{GT_MODEL_WALL, 1}, {GT_MODEL_FOOTING, 0}, {GT_MODEL_STRIP, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        SoilModel model(c.model);
        auto* list = dynamic_cast<CKomberGeoList*>(model.List(ST_LIST_COMBINATIONS));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCalcState(), c.empty);
        auto* combination = static_cast<CKombGeoRec*>(model.Append(ST_LIST_COMBINATIONS));
        // A combination without terms has the same state as a list without combinations, so adding
        // an empty one leaves the list's state as it was.
        EXPECT_EQ(combination->GetCalcState(), c.empty);
        EXPECT_EQ(list->GetCalcState(), c.empty);
        auto* loadCase = model.Append(ST_LIST_LOAD_CASES);
        CQvRecord* term = combination->GetEntries()->GetRecordAt(combination->GetEntries()->AddTail(nullptr));
        term->PutRecordPtr(loadCase, EK_LOAD_CASE);
        // One term with a load case is enough for all three models, so from here on the expected
        // values no longer depend on the model.
        EXPECT_EQ(combination->GetCalcState(), 1);
        EXPECT_EQ(list->GetCalcState(), 1);
        // A smallest factor above the largest makes it incomplete.
        term->PutFloat(2.0f, EK_MIN_FACTOR);
        EXPECT_EQ(combination->GetCalcState(), 0);
        EXPECT_EQ(list->GetCalcState(), 0);
        EXPECT_EQ(combination->CheckEntries(), 1550);
    }
}

TEST(Combinations, ALostLoadCaseBlocksTheCalculation)
{
    WallModel wall;
    CLastGeoRec* loadCase = wall.AddLoadCase(10.0f, 0.0f, 0.0f, 0.0f);
    CKombGeoRec* combination = wall.AddCombination(GT_COMBINATION_BEARING);
    wall.AddTerm(combination, loadCase, 1.5f, 1.0f);
    EXPECT_EQ(combination->CheckEntries(), 0);
    // The term stays in the combination when its load case is removed, and CheckEntries goes from
    // 0 to 1550, the same code as for factors in the wrong order.
    wall.Wall()->GetLoadCases()->RemoveAll();
    EXPECT_EQ(combination->CheckEntries(), 1550);
    // Reset just before the check, so that the single text counted below is the one CheckLoadInput
    // shows.
    TestResponder().Reset();
    EXPECT_FALSE(wall.Wall()->CheckLoadInput(true));
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_EQ(TestResponder().Texts()[0], "Noen lasttilfeller som inngår i kombinasjoner er blitt slettet.");
}

// The combination is given no terms here; the calculation adds the calculated ones with their
// starting factors. A second calculation must then tell factors the user may change from those it
// sets itself.
TEST(Combinations, TheCalculatedTermsKeepTheUsersFactorsButTheCorrectionsStartFromNothing)
{
    WallModel wall;
    CKombGeoRec* combination = wall.AddCombination(GT_COMBINATION_STABILITY);
    ASSERT_TRUE(wall.Calculate());
    CLastGeoRec* selfWeight = wall.Wall()->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, true);
    CLastGeoRec* correction = wall.Wall()->FindCalculatedLoadCase(GT_CASE_CORRECTION, true);
    float largest = 0.0f, smallest = 0.0f, psi = 0.0f;
    ASSERT_EQ(combination->GetCalculatedTermFactors(selfWeight, largest, smallest, psi), 1);
    EXPECT_EQ(largest, 1.2f);
    EXPECT_EQ(smallest, 0.9f);
    EXPECT_EQ(psi, 1.0f);
    // The user's change stays; the corrections' factors are set again.
    ASSERT_EQ(combination->SetCalculatedTermFactors(selfWeight, 1.1f, 1.0f, 1.0f), 1);
    // 0.5 differs from the 0 expected after the next calculation, so the test can see that the
    // correction's factors were really set again.
    ASSERT_EQ(combination->SetCalculatedTermFactors(correction, 0.5f, 0.5f, 1.0f), 1);
    ASSERT_TRUE(wall.Calculate());
    combination->GetCalculatedTermFactors(selfWeight, largest, smallest, psi);
    EXPECT_EQ(largest, 1.1f);
    combination->GetCalculatedTermFactors(correction, largest, smallest, psi);
    EXPECT_EQ(largest, 0.0f);
    EXPECT_EQ(smallest, 0.0f);
    // Asking for a term that is already there succeeds as well, while a missing load case gives 0
    // from the lookup below.
    EXPECT_EQ(combination->EnsureCalculatedTerm(selfWeight, 9.0f, 9.0f, 9.0f), 1);
    EXPECT_EQ(combination->GetCalculatedTermFactors(nullptr, largest, smallest, psi), 0);
    // Its own cases follow the kind: 3372 and 3375 for stability and
    // bearing, 3369 and 3373 for capacity and cracks.
    const auto ownCases = [&] {
        std::vector<int> ids;
        for (const CLastGeoRec* loadCase : RecordsOf<CLastGeoRec>(combination->GetCalculatedCases()))
            ids.push_back(loadCase->GetTextId());
        return ids;
    };
    EXPECT_EQ(ownCases(), (std::vector<int>{GT_CASE_COMBINATION_ACTIVE, GT_CASE_COMBINATION_CORRECTION}));
    // The change of kind takes effect on the combination's own cases at the next calculation. The
    // correction loses its term at the same time, so its lookup returns 0 afterwards.
    combination->SetInt(GT_COMBINATION_CAPACITY, 0, nullptr, KB_KIND);
    ASSERT_TRUE(wall.Calculate());
    EXPECT_EQ(ownCases(), (std::vector<int>{GT_CASE_GROUND_PRESSURE, GT_CASE_COMBINATION_AT_REST}));
    EXPECT_EQ(combination->GetCalculatedTermFactors(correction, largest, smallest, psi), 0);
}

TEST(Combinations, TheListOfCalculatedCasesRefusesEveryEdit)
{
    WallModel wall;
    ASSERT_TRUE(wall.Calculate());
    CKombGeoRec* combination = wall.AddCombination(GT_COMBINATION_STABILITY);
    // Calculated again because the combination was added after the first calculation and needs its
    // own calculated cases for the loop below.
    ASSERT_TRUE(wall.Calculate());
    for (CQvRecordList* list : {wall.Wall()->GetCalculatedCases(), combination->GetCalculatedCases()}) {
        auto* calculated = dynamic_cast<CBeregneteLasterGeoList*>(list);
        ASSERT_NE(calculated, nullptr);
        const int count = calculated->GetCount();
        // The lists must hold something, otherwise the refused removal of index 0 would prove
        // nothing.
        EXPECT_GT(count, 0);
        EXPECT_FALSE(calculated->CanAdd());
        EXPECT_FALSE(calculated->CanRemove(0));
        EXPECT_FALSE(calculated->CanCopy());
        EXPECT_FALSE(calculated->CanPaste());
        EXPECT_EQ(calculated->CopyToClipboard(), nullptr);
        // A load-case payload on the clipboard is not taken.
        COleDataSource* data = static_cast<CLasterGeoList*>(wall.Wall()->GetLoadCases())->CopyToClipboard();
        ASSERT_NE(data, nullptr);
        data->SetClipboard();
        COleDataObject clipboard = Clipboard();
        calculated->PasteFromClipboard(&clipboard);
        EXPECT_EQ(calculated->GetCount(), count);
    }
}

TEST(Combinations, PastingAListReplacesAndOneCombinationIsAppended)
{
    WallModel wall;
    CLastGeoRec* a = wall.AddLoadCase(10.0f, 0.0f, 0.0f, 0.0f);
    CLastGeoRec* b = wall.AddLoadCase(20.0f, 0.0f, 0.0f, 0.0f);
    CKombGeoRec* first = wall.AddCombination(GT_COMBINATION_STABILITY);
    first->SetString("Velt", 0, nullptr, KB_NAME);
    wall.AddTerm(first, a, 1.5f, 0.0f, 0.7f);
    wall.AddTerm(first, b, 1.2f, 0.9f, 1.0f, EK_PERMANENT);
    CKombGeoRec* second = wall.AddCombination(GT_COMBINATION_CAPACITY);
    second->SetString("Brudd", 0, nullptr, KB_NAME);
    auto* list = static_cast<CKomberGeoList*>(wall.List(ST_LIST_COMBINATIONS));
    // The copy is taken before the list is emptied, so the paste has to work from the clipboard
    // alone.
    COleDataSource* all = list->CopyToClipboard();
    ASSERT_NE(all, nullptr);
    all->SetClipboard();
    // Onto a list of one other combination: the two replace it.
    list->RemoveAll();
    wall.AddCombination(GT_COMBINATION_BEARING)->SetString("Annen", 0, nullptr, KB_NAME);
    EXPECT_EQ(list->Paste(Clipboard()), QvPasteResult::kPasted);
    EXPECT_EQ(NamesOf(list), (std::vector<CString>{"Velt", "Brudd"}));
    auto* pasted = static_cast<CKombGeoRec*>(list->GetAt(0));
    EXPECT_EQ(pasted->GetKind(), GT_COMBINATION_STABILITY);
    ASSERT_EQ(pasted->GetEntries()->GetCount(), 2);
    const CQvRecord* term = pasted->GetEntries()->GetAt(0);
    // The pasted terms point to the very load cases of this document, not to copies of them. That
    // works because only the combinations were removed and a and b are still in the wall.
    EXPECT_EQ(term->GetRecordPtr(EK_LOAD_CASE), a);
    EXPECT_EQ(term->GetFloat(EK_MAX_FACTOR), 1.5f);
    EXPECT_EQ(term->GetFloat(EK_MIN_FACTOR), 0.0f);
    EXPECT_EQ(term->GetFloat(EK_PSI), 0.7f);
    EXPECT_EQ(pasted->GetEntries()->GetAt(1)->GetRecordPtr(EK_LOAD_CASE), b);
    EXPECT_EQ(pasted->GetEntries()->GetAt(1)->GetFloat(EK_MIN_FACTOR), 0.9f);
    // The stability results follow the combinations: two after the replacement, with none left for
    // the removed ones, and three once one more is appended.
    EXPECT_EQ(wall.Wall()->GetStabilityResults()->GetCount(), 2);
    // One combination, from a combination, is appended.
    COleDataSource* one = pasted->CopyToClipboard();
    ASSERT_NE(one, nullptr);
    one->SetClipboard();
    COleDataObject clipboard = Clipboard();
    // The paste is sent to the combination at index 1, yet the new one goes to the end of the list
    // and not after its receiver.
    list->GetAt(1)->PasteFromClipboard(&clipboard);
    EXPECT_EQ(NamesOf(list), (std::vector<CString>{"Velt", "Brudd", "Velt"}));
    EXPECT_EQ(static_cast<CKombGeoRec*>(list->GetAt(2))->GetEntries()->GetCount(), 2);
    EXPECT_EQ(wall.Wall()->GetStabilityResults()->GetCount(), 3);
    // The format of one combination is offered by its place in the tree.
    CQvChangeView* view = pasted->GetChangeView(0, false);
    // The view is asked for a second time so that the count below also shows that the format is
    // not registered twice.
    pasted->GetChangeView(0, false);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetClipboardFormatCount(), 1);
    EXPECT_EQ(view->GetClipboardFormat(0), QvClipboardFormat(GT_CLIP_COMBINATION));
    TreeEntriesOf entries(pasted);
}

TEST(Combinations, ADamagedPasteShowsItsMessageAndChangesNothing)
{
    WallModel wall;
    CLastGeoRec* a = wall.AddLoadCase(10.0f, 0.0f, 0.0f, 0.0f);
    CKombGeoRec* kept = wall.AddCombination(GT_COMBINATION_STABILITY);
    kept->SetString("Beholdt", 0, nullptr, KB_NAME);
    wall.AddTerm(kept, a, 1.5f, 0.0f);
    auto* list = static_cast<CKomberGeoList*>(wall.List(ST_LIST_COMBINATIONS));
    // Puts hand-written bytes on the clipboard under a given format, which lets a test offer
    // payloads that CopyToClipboard would not write.
    const auto put = [](const char* format, const std::function<void(CArchive&)>& write) {
        COleDataSource* data = QvCreateClipboardData(format, write);
        ASSERT_NE(data, nullptr);
        data->SetClipboard();
    };
    const std::function<void(CArchive&)> payloads[] = {
        // Two combinations counted, one there.
        [&](CArchive& ar) {
            // The first combination can be read in full and the fault shows only at the second.
            // The paste must therefore not touch the list before the whole payload has been read.
            ar << 2;
            kept->WriteRows(ar);
        },
        // A count far beyond the bytes.
        [](CArchive& ar) {
            ar << 100000000;
            ar << 0;
        },
        // A combination cut short in its terms.
        [&](CArchive& ar) {
            ar << 1;
            CKombGeoInfo header;
            header.BindRecord(wall.run, kept);
            // Writes the combination's own row without its terms. The 3 that follows announces
            // three terms, and the data ends there.
            header.CopyRows(ar);
            ar << 3;
        },
    };
    for (std::size_t i = 0; i < std::size(payloads); ++i) {
        SCOPED_TRACE(i);
        put(GT_CLIP_COMBINATIONS, payloads[i]);
        // Reset for each payload, so that exactly one message per failed paste can be required.
        TestResponder().Reset();
        EXPECT_EQ(list->Paste(Clipboard()), QvPasteResult::kFailed);
        ASSERT_EQ(TestResponder().Texts().size(), 1u);
        EXPECT_EQ(TestResponder().Texts()[0], "Dette gikk til @&* @@£$!");
        EXPECT_EQ(NamesOf(list), (std::vector<CString>{"Beholdt"}));
        // Compares the record itself, not just its name: the list must still hold the same
        // combination, not an equal one restored after the failure.
        ASSERT_EQ(list->GetAt(0), kept);
        EXPECT_EQ(kept->GetEntries()->GetCount(), 1);
        ASSERT_EQ(wall.Wall()->GetStabilityResults()->GetCount(), 1);
        EXPECT_EQ(wall.Wall()->GetStabilityResults()->GetAt(0)->GetRecordPtr(0), kept);
    }
    // One combination whose term rows are missing.
    put(GT_CLIP_COMBINATION, [&](CArchive& ar) {
        CKombGeoInfo header;
        header.BindRecord(wall.run, kept);
        header.CopyRows(ar);
    });
    TestResponder().Reset();
    EXPECT_EQ(list->Paste(Clipboard()), QvPasteResult::kFailed);
    EXPECT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_EQ(NamesOf(list), (std::vector<CString>{"Beholdt"}));
    EXPECT_EQ(wall.Wall()->GetStabilityResults()->GetCount(), 1);
}

TEST(Combinations, ACombinationOfAnOlderDocumentIsSplitByItsChecks)
{
    // The soil under the foundation decides which check is split off: bearing on sand, stability
    // on rock.
    const struct {
        int soil;
        int kind;
        const char* suffix;
    } cases[] = {{GJ_SAND, GT_COMBINATION_BEARING, "A: Grunnbrudd"}, {GJ_ROCK, GT_COMBINATION_STABILITY, "A: Stabilitet"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soil);
        WallModel wall;
        ASSERT_TRUE(SoilModel::TypeInt(wall.Wall()->GetFoundationSoil(), GJ_KIND, c.soil));
        CLastGeoRec* loadCase = wall.AddLoadCase(10.0f, 0.0f, 0.0f, 0.0f);
        CKombGeoRec* a = wall.AddCombination(GT_COMBINATION_CAPACITY);
        a->SetString("A", 0, nullptr, KB_NAME);
        wall.AddTerm(a, loadCase, 1.5f, 0.0f, 0.7f);
        CKombGeoRec* b = wall.AddCombination(GT_COMBINATION_CRACKS);
        b->SetString("B", 0, nullptr, KB_NAME);
        // The older version applies only while the links are resolved, which is when the split
        // takes place. It is set back before the results are read.
        wall.doc.m_nDataVersion = GT_VERSION_603;
        {
            // The braces limit the opening operation to ResolveLinks; the scope object ends it
            // when the block is left.
            CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
            wall.run->ResolveLinks("");
        }
        wall.doc.m_nDataVersion = QV_PROGRAM_VERSION;
        CQvRecordList* list = wall.List(ST_LIST_COMBINATIONS);
        const CString bSuffix = CString("B") + (c.soil == GJ_ROCK ? ": Stabilitet" : ": Grunnbrudd");
        // Each split-off combination stands directly before the one it came from. The source keeps
        // its kind and only gets a suffix, so B is still a cracks combination at index 3 although
        // its name ends in Kapasitet.
        EXPECT_EQ(NamesOf(list), (std::vector<CString>{c.suffix, "A: Kapasitet", bSuffix, "B: Kapasitet"}));
        const std::vector<CKombGeoRec*> combinations = RecordsOf<CKombGeoRec>(list);
        ASSERT_EQ(combinations.size(), 4u);
        EXPECT_EQ(combinations[0]->GetKind(), c.kind);
        EXPECT_EQ(combinations[1]->GetKind(), GT_COMBINATION_CAPACITY);
        EXPECT_EQ(combinations[3]->GetKind(), GT_COMBINATION_CRACKS);
        ASSERT_EQ(combinations[0]->GetEntries()->GetCount(), 1);
        const CQvRecord* copy = combinations[0]->GetEntries()->GetAt(0);
        // The split-off combination has its own term with the same factors, but the load case is
        // shared with the source.
        EXPECT_EQ(copy->GetRecordPtr(EK_LOAD_CASE), loadCase);
        EXPECT_EQ(copy->GetFloat(EK_PSI), 0.7f);
        EXPECT_EQ(combinations[1]->GetEntries()->GetCount(), 1);
        // Every combination has its stability result.
        for (CKombGeoRec* combination : combinations)
            EXPECT_NE(wall.Wall()->FindStabilityResult(combination), nullptr);
        EXPECT_EQ(wall.Wall()->GetStabilityResults()->GetCount(), 4);
    }
}

TEST(Combinations, TheCombinationsPrintTheirTermsAndCalculatedCases)
{
    WallModel wall;
    CLastGeoRec* loadCase = wall.AddLoadCase(10.0f, 0.0f, 0.0f, 0.0f);
    loadCase->SetString("Trafikk", 0, nullptr, LCF_NAME);
    CKombGeoRec* combination = wall.AddCombination(GT_COMBINATION_STABILITY);
    combination->SetString("Velt", 0, nullptr, KB_NAME);
    wall.AddTerm(combination, loadCase, 1.5f, 0.0f);
    // The calculated terms come with the calculation, so it has to run before the printout can
    // show them.
    ASSERT_TRUE(wall.Calculate());
    TestPrintFile file(wall);
    EXPECT_TRUE(static_cast<CKomberGeoList*>(wall.List(ST_LIST_COMBINATIONS))->PrintAll(*file));
    const std::string text = PrintedBody(*file);
    for (const char* expected : {"Lastkombinasjoner", "Velt (Stabilitetsberegning)", "LTnavn", "Ltype", "Max gamma",
                                 "Min gamma", "Psi", "Trafikk", "Beregnete lasttilfeller", "Egenvekt fundament",
                                 "Jordtrykk KA i komb:"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    EXPECT_LT(text.find("LTnavn"), text.find("Ltype"));
    EXPECT_LT(text.find("Ltype"), text.find("Max gamma"));
    EXPECT_LT(text.find("Max gamma"), text.find("Min gamma"));
    // The criterion by its name, as the combination's grid shows it: the
    // user's variable term, the calculated permanent ones.
    EXPECT_NE(text.find("Trafikk\nVariabel total\n1,50\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Egenvekt fundament\nPermanent\n"), std::string::npos);
}

namespace {

// The message pump is set as a plain function pointer, which can carry no state of its own, so the
// count and the progress to cancel are kept here.
int g_pumps = 0;
CQvCalcProgress* g_progress = nullptr;

bool CancelAtTheThousandthPump()
{
    // Equality makes the request happen once, at exactly the thousandth call. The pump goes on
    // returning true; the cancel travels through the progress object alone.
    if (++g_pumps == 1000)
        g_progress->RequestCancel();
    return true;
}

} // namespace

TEST(Combinations, CancelStopsALongEnumeration)
{
    // Twenty distinct terms and the calculated ones: millions of sets, of
    // which the cancel lets a few run.
    WallModel wall;
    CKombGeoRec* combination = wall.AddCombination(GT_COMBINATION_STABILITY);
    // The user's terms alone give 2^20 = 1048576 sets, so the run is still going at the thousandth
    // pump.
    for (int i = 0; i < 20; ++i)
        wall.AddTerm(combination, wall.AddLoadCase(1.0f, 0.0f, -1.0f, 0.0f), 1.5f, 0.0f);
    CGStotteProblem* problem = wall.Wall();
    CStabilEnveisRec* result = wall.ResultOf(combination);
    // The wall itself is the problem here, not the recorder, so the steps that precede a run are
    // made by hand. The order counts: the model, then the load cases, then their loads, and after
    // that the combination's loads and factors and its result record.
    ASSERT_TRUE(problem->BuildStaticsModel() && problem->GenerateLoadCases() && problem->CalculateLoads());
    problem->PrepareCombinationLoads(combination, GT_COMBINATION_STABILITY);
    problem->SetCombinationFactors(combination, GT_COMBINATION_STABILITY);
    ASSERT_TRUE(problem->InitCombinationResult(result));
    CQvCalcProgress progress;
    g_progress = &progress;
    g_pumps = 0;
    const PendingMessagePump previous = SetPendingMessagePump(&CancelAtTheThousandthPump);
    // The run is given no progress directly; it is set on the document for as long as the run
    // lasts.
    wall.doc.SetCalcProgress(&progress);
    bool cancelled = false;
    try {
        combination->RunFactorCombinations(problem, result);
    } catch (const CUserException&) {
        cancelled = true;
    }
    wall.doc.SetCalcProgress(nullptr);
    SetPendingMessagePump(previous);
    g_progress = nullptr;
    EXPECT_TRUE(cancelled);
    // Not one pump follows the request: the run notices the cancel before it pumps again.
    EXPECT_EQ(g_pumps, 1000);
}
