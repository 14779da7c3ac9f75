// The problem of a model: its lists in their order, the check of the load
// input, the stability results that follow the combinations, the
// combinations a calculation needs, the calculated load cases, the views'
// calculation states, the tree entries and accessors of the run record, the
// sections' sets of reinforcement, and the printed crack table.
#include "SoilModel.h"

#include "concrete/members/CBDekkTGQvRec.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGJordMatRec.h"
#include "programs/qvsoil/model/CGeoChangeViewMinArm.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/ResultLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"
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

// The record-type ids of the child lists of a record, in their order.
std::vector<int> ListOrder(CQvRecord* record, std::size_t skip = 0)
{
    std::vector<int> types;
    // A record without child lists gives null here, and the loop then doesn't start, so the answer
    // is an empty vector.
    const CObList* lists = record->GetChildLists();
    std::size_t index = 0;
    // GetNext moves pos to the next list itself; the loop header only counts. With skip 2 the
    // lists at index 0 and 1 are passed over and index 2 is the first one whose type is taken.
    for (POSITION pos = lists ? lists->GetHeadPosition() : nullptr; pos; ++index) {
        auto* list = static_cast<CQvRecordList*>(lists->GetNext(pos));
        if (index >= skip)
            types.push_back(record->GetChildListType(list));
    }
    return types;
}

// Appends a combination through the model's list and then sets its kind, so whatever reacts to the
// appending sees the record before it has this kind. The caller gets a pointer to the record in
// the list.
CKombGeoRec* AddCombination(SoilModel& model, int kind)
{
    auto* combination = static_cast<CKombGeoRec*>(model.Append(ST_LIST_COMBINATIONS));
    combination->SetInt(kind, 0, nullptr, KB_KIND);
    return combination;
}

} // namespace

// The ids are compared as whole vectors, so a list that is added, dropped or moved fails the test
// even if the others are right. The run record is checked on the wall only, the problem on all
// three models.
TEST(Problem, TheListsStandInTheOrderADocumentStoresThem)
{
    SoilModel wall(GT_MODEL_WALL);
    // The run record: the two lists of the base, then its own three.
    EXPECT_EQ(ListOrder(wall.run, 2), (std::vector<int>{1011, 1012, 1021}));
    // These twelve lists come first in each of the three models, and a model's own lists follow
    // them. For the strip the expected order is therefore these twelve and then 1041, 1042 and
    // 902, fifteen in all.
    const std::vector<int> base = {114, 111, 115, 112, 117, 119, 911, 1025, 1029, 913, 914, 1032};
    const struct {
        int model;
        std::vector<int> own;
    } cases[] = {
        {GT_MODEL_WALL, {1047, 1048, 1049, 1050, 903, 902}},
        {GT_MODEL_FOOTING, {1041, 1042, 1043, 1044, 1052, 1053, 902, 1028, 1027, 325, 1054, 1055, 1056}},
        {GT_MODEL_STRIP, {1041, 1042, 902}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        SoilModel model(c.model);
        std::vector<int> expected = base;
        expected.insert(expected.end(), c.own.begin(), c.own.end());
        EXPECT_EQ(ListOrder(model.Problem()), expected);
        // The problem answers for its lists through the run record.
        for (const int typeId : expected)
            EXPECT_NE(model.List(typeId), nullptr) << typeId;
        // A new problem holds its material and a section geometry.
        EXPECT_EQ(model.List(114)->GetCount(), 1);
        EXPECT_EQ(model.List(112)->GetCount(), 1);
    }
}

// The argument tells whether missing input is accepted. With false, an empty list of load cases or
// combinations is refused with a message; with true, both may be empty. A term that has lost its
// load case is refused either way.
TEST(Problem, TheLoadInputIsCheckedBeforeACalculation)
{
    SoilModel model(GT_MODEL_FOOTING);
    CGeotekProblem* problem = model.Problem();
    // The responder collects the messages shown, so it is emptied before each check; otherwise
    // ShownTexts would also hold those of the calls before.
    TestResponder().Reset();
    EXPECT_FALSE(problem->CheckLoadInput(false));
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Det er ikke gitt inn noen lasttilfeller.",
                                                  "Det er ikke gitt inn noen kombinasjoner."}));
    // The type holds button and other flags besides the icon; the mask leaves the icon bits alone
    // for the comparison.
    EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
    TestResponder().Reset();
    EXPECT_TRUE(problem->CheckLoadInput(true));
    EXPECT_TRUE(TestResponder().Shown().empty());

    // A combination whose term lost its load case.
    CLastGeoRec* loadCase = static_cast<CLastGeoRec*>(model.Append(ST_LIST_LOAD_CASES));
    CKombGeoRec* combination = AddCombination(model, GT_COMBINATION_BEARING);
    // Null leaves the making of the term to the list. AddTail returns the place of the new term,
    // and GetRecordAt turns that into the record.
    CQvRecord* term = combination->GetEntries()->GetRecordAt(combination->GetEntries()->AddTail(nullptr));
    term->SetRecordPtr(loadCase, 0, nullptr, EK_LOAD_CASE);
    TestResponder().Reset();
    EXPECT_TRUE(problem->CheckLoadInput(false));
    EXPECT_TRUE(TestResponder().Shown().empty());
    // Removing the load cases sets the term's pointer to null instead of leaving it on a removed
    // record. That null is what tells a lost load case here, since the term itself still stands in
    // the combination.
    model.List(ST_LIST_LOAD_CASES)->RemoveAll();
    EXPECT_EQ(term->GetRecordPtr(EK_LOAD_CASE), nullptr);
    TestResponder().Reset();
    // One combination is left and no load case, so two messages come: the one for the empty list
    // and the one for the lost case. The text about missing combinations is not among them.
    EXPECT_FALSE(problem->CheckLoadInput(false));
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Det er ikke gitt inn noen lasttilfeller.",
                                                  "Noen lasttilfeller som inngår i kombinasjoner er blitt slettet."}));
    TestResponder().Reset();
    // With true the empty list of load cases passes, and only the message about the lost case
    // remains. The check still fails.
    EXPECT_FALSE(problem->CheckLoadInput(true));
    EXPECT_EQ(ShownTexts(),
              (std::vector<std::string>{"Noen lasttilfeller som inngår i kombinasjoner er blitt slettet."}));
}

// The stability results follow the list of combinations index by index, and field 0 of a result
// points to its combination. SplitStabilityResults then copies them by kind into the list of
// stability checks and the list of bearing results.
TEST(Problem, EveryCombinationHasItsStabilityResult)
{
    SoilModel model(GT_MODEL_WALL);
    CGeotekProblem* problem = model.Problem();
    CQvRecordList* results = problem->GetStabilityResults();
    CKombGeoRec* a = AddCombination(model, GT_COMBINATION_STABILITY);
    CKombGeoRec* b = AddCombination(model, GT_COMBINATION_BEARING);
    CKombGeoRec* c = AddCombination(model, GT_COMBINATION_CAPACITY);
    // The capacity combination has a result here too, although the split below copies it to
    // neither list: three results become one stability check and one bearing result.
    ASSERT_EQ(results->GetCount(), 3);
    EXPECT_EQ(results->GetAt(0)->GetRecordPtr(0), a);
    EXPECT_EQ(results->GetAt(2)->GetRecordPtr(0), c);
    EXPECT_NE(dynamic_cast<CStotStabilGeoList*>(results), nullptr);

    // The stability and bearing results are copied apart.
    results->GetAt(0)->PutFloat(0.61f, 5);
    // The two numbers are marks in different fields of different results. Finding 0.61 and 0.83
    // again after the split shows that the values were copied, and each from the right record.
    results->GetAt(1)->PutFloat(0.83f, 7);
    EXPECT_TRUE(problem->SplitStabilityResults());
    ASSERT_EQ(problem->GetStabilityCheckResults()->GetCount(), 1);
    ASSERT_EQ(problem->GetBearingResults()->GetCount(), 1);
    CQvRecord* stability = problem->GetStabilityCheckResults()->GetAt(0);
    EXPECT_EQ(stability->GetRecordPtr(0), a);
    EXPECT_EQ(stability->GetFloat(5), 0.61f);
    EXPECT_EQ(problem->GetBearingResults()->GetAt(0)->GetFloat(7), 0.83f);
    // The search prefers the copy made by the split. For c, which has no copy, it answers with the
    // record of the full list.
    EXPECT_EQ(problem->FindStabilityResult(a), stability);
    EXPECT_EQ(problem->FindStabilityResult(c), results->GetAt(2));

    // On rock the wall has no bearing capacity to check.
    CGJordMatRec* soil = static_cast<CGJordMatRec*>(model.List(GT_LIST_FOUNDATION_SOIL)->GetAt(0));
    ASSERT_TRUE(SoilModel::TypeInt(soil, GJ_KIND, GJ_ROCK));
    EXPECT_TRUE(problem->SkipsBearingCapacity());
    // A second split replaces the copies of the first instead of adding to them: the stability
    // list stays at one record, and the bearing list goes from one to none because the soil is now
    // rock.
    EXPECT_TRUE(problem->SplitStabilityResults());
    EXPECT_EQ(problem->GetBearingResults()->GetCount(), 0);
    EXPECT_EQ(problem->GetStabilityCheckResults()->GetCount(), 1);

    // A removed combination takes its result and its calculated cases.
    ASSERT_NE(problem->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, b, false), nullptr);
    // Index 1 is b. Its result goes with it, so the result of c moves up from index 2 to index 1
    // and the two lists keep in step.
    model.List(ST_LIST_COMBINATIONS)->RemoveAtIndex(1);
    ASSERT_EQ(results->GetCount(), 2);
    EXPECT_EQ(results->GetAt(1)->GetRecordPtr(0), c);

    // All removed: no results, and the calculated cases go with them.
    ASSERT_NE(problem->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false), nullptr);
    // The handler is called directly while a and c still stand in the list of combinations. The
    // emptying of the results and of the calculated cases is thus its own work and not an effect
    // of records being removed.
    problem->OnAllCombinationsRemoved();
    EXPECT_EQ(results->GetCount(), 0);
    EXPECT_EQ(problem->GetCalculatedCases()->GetCount(), 0);
}

// The last argument of the two Find methods chooses between looking and making: with true a case
// that does not exist gives null, with false it is made and put in its list. Later calls for the
// same kind give the same record.
TEST(Problem, TheCalculatedLoadCasesAreMadeOnceAndNamedByTheirKind)
{
    SoilModel model(GT_MODEL_WALL);
    CGeotekProblem* problem = model.Problem();
    EXPECT_EQ(problem->FindCalculatedLoadCase(GT_CASE_SOIL_WEIGHT, true), nullptr);
    CLastGeoRec* soil = problem->FindCalculatedLoadCase(GT_CASE_SOIL_WEIGHT, false);
    ASSERT_NE(soil, nullptr);
    // The space at the end is part of the name, so the comparison needs it.
    EXPECT_EQ(soil->GetString(LCF_NAME), "Egenvekt jord ");
    EXPECT_EQ(soil->GetTextId(), GT_CASE_SOIL_WEIGHT);
    EXPECT_EQ(problem->FindCalculatedLoadCase(GT_CASE_SOIL_WEIGHT, false), soil);
    // Three calls have been made by now, one that only looked and two that could make a case, and
    // there is still a single case.
    EXPECT_EQ(problem->GetCalculatedCases()->GetCount(), 1);
    EXPECT_FALSE(soil->IsCombinationCase());

    CKombGeoRec* combination = AddCombination(model, GT_COMBINATION_CAPACITY);
    EXPECT_EQ(problem->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, combination, true), nullptr);
    CLastGeoRec* ground = problem->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, combination, false);
    ASSERT_NE(ground, nullptr);
    // A case that belongs to one combination stands in that combination's own list, not in the
    // problem's list of calculated cases. It also points back to the combination through
    // LG_COMBINATION.
    EXPECT_EQ(ground->GetOwnerList(), combination->GetCalculatedCases());
    EXPECT_EQ(ground->GetString(LCF_NAME), "Grunntrykk fra komb:");
    EXPECT_EQ(ground->GetRecordPtr(LG_COMBINATION), combination);
    EXPECT_TRUE(ground->IsCombinationCase());
    EXPECT_NE(ground->GetChangeView(0, true), nullptr);
    EXPECT_EQ(problem->FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, combination, false), ground);
    // The combination keeps the ground pressure out of its own evaluation in
    // the kinds of section forces, and the corrected earth pressures in the
    // others.
    EXPECT_FALSE(combination->IncludesLoadCase(GT_INCLUDE_CALCULATION, ground));
    // The ground pressure is left out only when the question is asked for the calculation; with 0
    // the same combination includes the same case.
    EXPECT_TRUE(combination->IncludesLoadCase(0, ground));
    EXPECT_TRUE(combination->IncludesLoadCase(GT_INCLUDE_CALCULATION, soil));
    // The kind is changed on the same combination, with the same ground pressure case, and the
    // answer turns round. The kind is thus read when the question is asked and not kept from
    // before.
    combination->PutInt(GT_COMBINATION_STABILITY, KB_KIND);
    EXPECT_TRUE(combination->IncludesLoadCase(GT_INCLUDE_CALCULATION, ground));
    // The correction case does not exist yet; the false makes it here, in the middle of the
    // question.
    EXPECT_FALSE(
        combination->IncludesLoadCase(GT_INCLUDE_CALCULATION, problem->FindCalculatedLoadCase(GT_CASE_CORRECTION, false)));
    ground->RemoveAllChangeViews(true);
}

// Each row turns on some calculation choices and lists the combination kinds the problem then asks
// for. On rock the wall needs no bearing combination even with the bearing choice on, so that row
// expects none.
TEST(Problem, ACalculationNeedsTheCombinationsOfItsChoices)
{
    const struct {
        int model;
        bool rock;
        std::vector<int> choices; // fields of the calculation choices left on
        std::vector<int> needed;
    } cases[] = {
        {GT_MODEL_WALL, false, {GB_STABILITY}, {GT_COMBINATION_STABILITY}},
        {GT_MODEL_WALL, false, {GB_BEARING}, {GT_COMBINATION_BEARING}},
        {GT_MODEL_WALL, true, {GB_BEARING}, {}},
        {GT_MODEL_FOOTING, false, {GB_CAPACITY, GB_CRACKS}, {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS}},
        {GT_MODEL_STRIP, false, {GB_STABILITY, GB_BEARING, GB_CAPACITY, GB_CRACKS},
         {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, GT_COMBINATION_STABILITY, GT_COMBINATION_BEARING}},
    };
    for (const auto& c : cases) {
        // The trace number joins the model and the rock flag, so that the wall on rock can be told
        // from the wall on soil in a failure message.
        SCOPED_TRACE(c.model * 10 + c.rock);
        SoilModel model(c.model);
        if (c.rock)
            model.List(GT_LIST_FOUNDATION_SOIL)->GetAt(0)->ChangeKind(GJ_ROCK, GJ_KIND);
        CGeotekBerRec* options = model.run->GetOptions();
        // All four choices are turned off first, so that a row depends on its own choices and not
        // on what a new model has turned on.
        for (const int field : {GB_STABILITY, GB_BEARING, GB_CAPACITY, GB_CRACKS})
            options->PutBool(0, field);
        for (const int field : c.choices)
            options->PutBool(1, field);
        std::vector<int> needed;
        // The kinds are asked in rising order, so a row of the table must list its kinds in that
        // order too. This is why the strip's row starts with capacity and cracks although its
        // choices start with stability.
        for (int kind = 0; kind <= 5; ++kind) {
            if (model.Problem()->IsCombinationKindNeeded(kind))
                needed.push_back(kind);
        }
        EXPECT_EQ(needed, c.needed);
        // Needing a kind and having it are separate questions: even where bearing is needed, the
        // answer here is no until a combination of that kind is added.
        EXPECT_FALSE(model.Problem()->HasCombinationOfKind(GT_COMBINATION_BEARING));
        AddCombination(model, GT_COMBINATION_BEARING);
        EXPECT_TRUE(model.Problem()->HasCombinationOfKind(GT_COMBINATION_BEARING));
    }
}

namespace {

// A problem that tells which steps of the combinations' loop ran for which
// combination, and fails the result of one.
class CLoopProblem : public CGeotekProblem {
public:
    // The problem makes the records of its lists. The three result lists get plain result records
    // here, and the other lists are left to the base class.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override
    {
        if (list == GetStabilityResults() || list == GetBearingResults() || list == GetStabilityCheckResults())
            return new CStabilEnveisRec;
        return CGeotekProblem::CreateChild(list, kind, fieldId);
    }
    // The steps that are not under test answer true at once, so that only InitCombinationResult
    // can bring a failure into the loop.
    bool GenerateLoadCases() override { return true; }
    bool CalculateLoads() override { return true; }
    void PrepareCombinationLoads(CKombGeoRec* combination, int) override { Note("cases", combination); }
    void SetCombinationFactors(CKombGeoRec* combination, int) override { Note("factors", combination); }
    bool InitCombinationResult(CQvRecord* result) override
    {
        // Field 0 of a result is its combination. A missing result gives null, which is noted as
        // \"?\" and then counts as a failure. The note is written before the answer, so a failing
        // combination also shows its result step.
        CQvRecord* combination = result ? result->GetRecordPtr(0) : nullptr;
        Note("result", combination);
        return combination && combination != failing;
    }
    bool AddLoadToResult(CLastGeoRec*, float, CQvRecord*) override { return true; }
    bool AddCalculatedLoadToResult(int textId, float factor, CQvRecord* result, CKombGeoRec*) override
    {
        // The loop calls this with other cases too, but only the correction is noted. The sign of
        // the factor tells whether the correction is put in or taken out again.
        if (textId == GT_CASE_CORRECTION)
            Note(factor > 0 ? "+correction" : "-correction", result ? result->GetRecordPtr(0) : nullptr);
        return true;
    }
    bool EvaluateCombination(CQvRecord*, CKombGeoRec*) override { return true; }
    // The ground pressure of each factor set is the models' own; this loop
    // only notes the pressure of the combination's result.
    bool ApplyGroundPressure(CQvRecord*, CKombGeoRec*) override { return true; }
    bool CalculateGroundPressure(CQvRecord*, CKombGeoRec* combination, int) override
    {
        Note("ground", combination);
        return true;
    }

    // Steps are kept as the step, a space and the combination's name, for example \"cases A\". The
    // text of GetString lasts to the end of the statement, long enough to be copied into the
    // vector.
    void Note(const char* step, const CQvRecord* combination)
    {
        steps.push_back(std::string(step) + " " + (combination ? combination->GetString(KB_NAME).c_str() : "?"));
    }

    std::vector<std::string> steps;
    // Null means that no combination fails, because InitCombinationResult has already turned away
    // a null combination before it compares.
    const CQvRecord* failing = nullptr;
};

} // namespace

TEST(Problem, EachNeededCombinationRunsItsStepsAndAFailureLeavesTheLaterOnesWithoutResults)
{
    SoilModel model(GT_MODEL_STRIP);
    CQvRecordList* problems = model.List(GT_LIST_PROBLEM);
    // The model's own problem is replaced by the one that takes notes. The list must be empty
    // first, so that model.Problem() finds the new one, which is checked before anything is added
    // to it.
    problems->RemoveAll();
    auto* problem = new CLoopProblem;
    ASSERT_NE(problems->AddTail(problem), nullptr);
    ASSERT_EQ(model.Problem(), problem);
    CQvRecord* loadCase = model.Append(ST_LIST_LOAD_CASES);
    // Gives each combination a name for the notes and one term with a real load case, so that none
    // of them is without content.
    const auto add = [&](int kind, const char* name) {
        CKombGeoRec* combination = AddCombination(model, kind);
        combination->PutString(name, KB_NAME);
        CQvRecord* term = combination->GetEntries()->GetRecordAt(combination->GetEntries()->AddTail(nullptr));
        term->PutRecordPtr(loadCase, EK_LOAD_CASE);
        return combination;
    };
    add(GT_COMBINATION_CAPACITY, "A");
    CKombGeoRec* b = add(GT_COMBINATION_STABILITY, "B");
    // C stands between B and D but must leave no note at all, since its kind is not needed by any
    // choice.
    add(GT_COMBINATION_UNUSED, "C");
    add(GT_COMBINATION_CRACKS, "D");
    add(GT_COMBINATION_BEARING, "E");

    // Every choice: all but the kind never needed, each with its steps; the
    // capacity and crack kinds also their ground pressure.
    const auto stepsOf = [](const char* name, bool result, bool ground) {
        // Builds the notes expected for one combination in the order of the loop. A with result
        // and ground gives six: cases, factors, result, +correction, -correction, ground. B
        // without ground gives five.
        std::vector<std::string> steps = {std::string("cases ") + name, std::string("factors ") + name};
        if (result)
            steps.push_back(std::string("result ") + name);
        steps.push_back(std::string("+correction ") + name);
        steps.push_back(std::string("-correction ") + name);
        if (ground)
            steps.push_back(std::string("ground ") + name);
        return steps;
    };
    const auto joined = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    EXPECT_TRUE(problem->CalculateCombinations());
    // The combinations run in the order of their list, not of their kinds: stability (B) comes
    // before cracks (D) here. The full run leaves 6 + 5 + 6 + 5 = 22 notes.
    EXPECT_EQ(problem->steps, joined({stepsOf("A", true, true), stepsOf("B", true, false), stepsOf("D", true, true),
                                      stepsOf("E", true, false)}));
    // The results are split by kind at the end.
    ASSERT_EQ(problem->GetStabilityCheckResults()->GetCount(), 1);
    EXPECT_EQ(problem->GetStabilityCheckResults()->GetAt(0)->GetRecordPtr(0), b);
    ASSERT_EQ(problem->GetBearingResults()->GetCount(), 1);

    // B fails: the later ones still get their cases, factors and corrections,
    // but no results; the run fails.
    problem->steps.clear();
    // The notes add up from run to run, so they are cleared before each new one; then B is told to
    // fail.
    problem->failing = b;
    EXPECT_FALSE(problem->CalculateCombinations());
    // A is complete before the failure. B shows its result step, which is where it fails, and
    // still gets its corrections. D loses both its result and its ground pressure, so it is down
    // to four notes like E: 6 + 5 + 4 + 4 = 19.
    EXPECT_EQ(problem->steps, joined({stepsOf("A", true, true), stepsOf("B", true, false), stepsOf("D", false, false),
                                      stepsOf("E", false, false)}));

    // Only the stability choice: only B.
    problem->steps.clear();
    problem->failing = nullptr;
    CGeotekBerRec* options = model.run->GetOptions();
    // Only the stability choice is left on. A, D and E are still in the list but are now passed
    // over without a note.
    for (const int field : {GB_BEARING, GB_CAPACITY, GB_CRACKS})
        options->PutBool(0, field);
    EXPECT_TRUE(problem->CalculateCombinations());
    EXPECT_EQ(problem->steps, stepsOf("B", true, false));
}

// The document's calculation state is a set of bits, one for each step. A view or result list
// answers from the bits it depends on, so the test sets different bits and reads the answers back.
TEST(Problem, TheViewsOfTheResultsShowCurrentValuesByTheirStep)
{
    SoilModel model(GT_MODEL_WALL);
    CGeotekProblem* problem = model.Problem();
    TreeEntriesOf runEntries(model.run);
    TreeEntriesOf stabilityEntries(problem->GetStabilityResults());
    CQvChangeView* loads = model.run->GetChangeView(1, false);
    CQvChangeView* stability0 = problem->GetStabilityResults()->GetChangeView(0, false);
    CQvChangeView* stability1 = problem->GetStabilityResults()->GetChangeView(1, false);
    ASSERT_TRUE(loads && stability0 && stability1);
    model.doc.SetCalcState(0);
    EXPECT_EQ(loads->GetCalcState(), 0);
    model.doc.SetCalcState(GT_STATE_STABILITY);
    EXPECT_NE(loads->GetCalcState(), 0);
    EXPECT_EQ(stability0->GetCalcState(), 0); // no results yet
    // The two views of the same list differ: the first answers 0 while the list is empty, the
    // second gives the stability bit without any results.
    EXPECT_EQ(stability1->GetCalcState(), GT_STATE_STABILITY);
    AddCombination(model, GT_COMBINATION_STABILITY);
    // The state is set again after the combination is added, so that the check does not rest on
    // what the appending does to it. The first view now answers 1, not the bit itself.
    model.doc.SetCalcState(GT_STATE_STABILITY);
    EXPECT_EQ(stability0->GetCalcState(), 1);
    // With the bearing and crack bits alone, the lists show that a bit counts only for its own
    // step: the capacity results answer 0 and the crack results give their bit.
    model.doc.SetCalcState(GT_STATE_BEARING | GT_STATE_CRACKS);
    EXPECT_EQ(stability0->GetCalcState(), 0);
    EXPECT_EQ(problem->GetCapacityResults()->GetCalcStateVirtual(), 0);
    EXPECT_EQ(problem->GetCrackResults()->GetCalcStateVirtual(), GT_STATE_CRACKS);
    // 0x1FF has the nine lowest bits set, yet the capacity results give back only their own bit
    // and not the whole state.
    model.doc.SetCalcState(0x1FF);
    EXPECT_EQ(problem->GetCapacityResults()->GetCalcStateVirtual(), GT_STATE_CAPACITY);
}

// The run record finds the lists of its problem whichever model is used. Each row gives the type
// ids expected for one model, and where the model has no such list the accessor must answer null.
TEST(Problem, TheRunRecordsTreeEntriesAndAccessorsFollowTheModel)
{
    const struct {
        int model;
        int tension1;
        int tension2; // 0: none
        int extra;    // 0: none
        bool column;
    } cases[] = {
        {GT_MODEL_WALL, 1047, 0, 1049, false},
        {GT_MODEL_FOOTING, 1041, 1043, 1052, true},
        {GT_MODEL_STRIP, 1041, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        SoilModel model(c.model);
        CQvGeotekKjor* run = model.run;
        TreeEntriesOf entries(run);
        // Turns a 0 in the table into null, so that one comparison serves both for a list that
        // exists and for one that does not.
        const auto listOf = [&](int typeId) { return typeId ? model.List(typeId) : nullptr; };
        EXPECT_EQ(run->GetTensionReinforcementList(true), listOf(c.tension1));
        EXPECT_EQ(run->GetTensionReinforcementList(false), listOf(c.tension2));
        EXPECT_EQ(run->GetExtraReinforcementList(), listOf(c.extra));
        EXPECT_EQ(run->GetCapacityList(), c.column ? model.List(1028) : nullptr);
        EXPECT_EQ(run->GetStabilityList(GT_COMBINATION_STABILITY), model.List(914));
        EXPECT_EQ(run->GetStabilityList(GT_COMBINATION_BEARING), model.List(913));
        // The stability and bearing kinds have lists of their own, 914 and 913. The capacity kind
        // gets 911, the list of results for all combinations.
        EXPECT_EQ(run->GetStabilityList(GT_COMBINATION_CAPACITY), model.List(911));
        EXPECT_EQ(run->GetResultList(GT_COMBINATION_CRACKS), model.List(1032));
        EXPECT_EQ(run->GetResultList(GT_COMBINATION_BEARING), model.List(1025));
        // With -1 the model decides which soil is meant: the backfill for the wall, the foundation
        // soil for the others. Asked with the footing's kind, the wall gives its foundation soil
        // as well.
        EXPECT_EQ(run->GetSoilRecord(-1),
                  model.List(c.model == GT_MODEL_WALL ? GT_LIST_BACKFILL : GT_LIST_FOUNDATION_SOIL)->GetAt(0));
        EXPECT_EQ(run->GetSoilRecord(GT_MODEL_FOOTING), model.List(GT_LIST_FOUNDATION_SOIL)->GetAt(0));
        EXPECT_EQ(run->GetMaterial(), model.List(114)->GetAt(0));
        // The footing's punching list of the section kind; none in the others.
        EXPECT_EQ(run->GetFootingList(0, 0), c.model == GT_MODEL_FOOTING ? model.List(325) : nullptr);
        EXPECT_EQ(model.Problem()->GetReinforcedConcreteDensity(), 2500.0f);
        float share = 0.0f;
        float crack = 0.0f;
        EXPECT_TRUE(run->GetMaterialFactors(share, crack));
        EXPECT_EQ(share, run->GetMaterial()->GetFloat(BM_LONG_TERM_SHARE));

        // The tree entries: the model's view, the loads, the minimum
        // reinforcement; no fourth.
        for (const int index : {0, 1, 2}) {
            CQvChangeView* view = run->GetChangeView(index, false);
            ASSERT_NE(view, nullptr) << index;
            EXPECT_EQ(view->GetViewFlags(), 0u);
            // Asking with true gives back the view that the call with false gave, so there is one
            // view for each index.
            EXPECT_EQ(run->GetChangeView(index, true), view);
        }
        EXPECT_EQ(run->GetChangeView(0, false)->GetFlags(), 2u);
        EXPECT_EQ(run->GetChangeView(1, false)->GetFlags(), 2u);
        EXPECT_NE(dynamic_cast<CGeoChangeViewMinArm*>(run->GetChangeView(2, false)), nullptr);
        EXPECT_EQ(run->GetChangeView(3, false), nullptr);
        EXPECT_EQ(run->GetChangeView(-1, false), nullptr);
    }
}

namespace {

// A section that answers the choice of its set of reinforcement as told and
// counts the questions.
class CChoosingSection : public CQvTverrElem {
public:
    bool SelectBarLists(int kind) override
    {
        // The question is noted before it is answered, so a section that refuses is still counted
        // as asked.
        asked.push_back(kind);
        return answer;
    }
    bool answer = true;
    std::vector<int> asked;
};

} // namespace

TEST(Problem, EveryMemberChoosesTheSetsOfItsSectionsUntilOneRefuses)
{
    SoilModel model(GT_MODEL_WALL);
    auto* empty = static_cast<CStavQvElem*>(model.Append(ST_LIST_SPANS));
    // A member without sections has nothing that could refuse, so it agrees. CheckMembers at the
    // end of the test judges the same member differently.
    EXPECT_TRUE(empty->SelectSectionSets(1));
    auto* member = static_cast<CStavQvElem*>(model.Append(ST_LIST_SPANS));
    std::vector<CChoosingSection*> sections;
    for (int i = 0; i < 3; ++i) {
        sections.push_back(new CChoosingSection);
        // The sections stand in the member's list of stations; the vector only keeps pointers to
        // them, to read what they were asked.
        member->GetStations()->AddTail(sections.back());
    }
    EXPECT_TRUE(member->SelectSectionSets(4));
    for (const CChoosingSection* section : sections)
        EXPECT_EQ(section->asked, std::vector<int>{4});
    sections[1]->answer = false;
    // The second section refuses, so the third is not reached: the first two have now been asked
    // twice and the last once, from the round with 4.
    EXPECT_FALSE(member->SelectSectionSets(1));
    EXPECT_EQ(sections[0]->asked.size(), 2u);
    EXPECT_EQ(sections[1]->asked.size(), 2u);
    EXPECT_EQ(sections[2]->asked.size(), 1u); // not asked again
    // The problem stops at the first member that refuses.
    EXPECT_FALSE(model.Problem()->PrepareMemberSections(4));
    EXPECT_TRUE(model.Problem()->CheckMembers() == false); // the first member has no sections
}

// Prints one result with only its name and section filled in, and compares the text from its
// start. The wall and the footing differ in the heading of the first column and in the name of the
// row.
TEST(Problem, TheCrackTableOfThePrintout)
{
    for (const int m : {GT_MODEL_WALL, GT_MODEL_FOOTING}) {
        SCOPED_TRACE(m);
        SoilModel model(m);
        CQvRecord* result = model.Append(GT_LIST_CRACKS);
        result->PutString(m == GT_MODEL_WALL ? "Mur" : "X", 0);
        result->PutFloat(250.0f, 1);
        // The state is set after the result is filled in, just before printing, so that all steps
        // count as calculated when the table is written.
        model.doc.SetCalcState(0x1FF);
        TestPrintFile file(model);
        EXPECT_TRUE(model.run->PrintCrackResults(*file));
        const std::string body = PrintedBody(*file);
        const std::string headings =
            std::string("RISSKONTROLL\n") + (m == GT_MODEL_WALL ? "Del" : "Retning") +
            "\nSnitt\nMg (kN)\nMp (kN)\nsrk (mm)\nw0k (mm)\nw1k (mm)\nc1/c2\nwd (mm)\nwk/wd\nEps.cs\n" +
            (m == GT_MODEL_WALL ? "Mur" : "X") + "\n250\n";
        // Only the start of the text is compared, up to the section printed as 250 without
        // decimals. What follows, such as the cells of the fields left unset, is not fixed by this
        // test.
        EXPECT_EQ(body.substr(0, headings.size()), headings);
        // w1k is printed before the cover ratio, which comes before wd.
        EXPECT_LT(body.find("w1k (mm)"), body.find("c1/c2"));
        EXPECT_LT(body.find("c1/c2"), body.find("wd (mm)"));
        EXPECT_LT(body.find("wd (mm)"), body.find("wk/wd"));
    }
}

TEST(Problem, TheSlabSectionsAreAsThickAsTheModelSays)
{
    // The design of a slab section reads the height its geometry computes
    // from the thickness: a thickness stored alone would leave the default.
    for (const int kind : {GT_MODEL_WALL, GT_MODEL_FOOTING, GT_MODEL_STRIP}) {
        SCOPED_TRACE(kind);
        SoilModel model(kind);
        // Only the footing gets a thickness other than its default. The wall and the strip are
        // checked with the values a new model has.
        if (kind == GT_MODEL_FOOTING) {
            ASSERT_TRUE(SoilModel::Type(model.Problem(), FD_THICKNESS, 650.0f));
        }
        ASSERT_TRUE(model.Problem()->BuildStaticsModel());
        // Counts the slabs found, since a loop that met none would otherwise pass without having
        // compared anything.
        int slabs = 0;
        for (CQvRecord* record : RecordsOf<CQvRecord>(model.Problem()->GetGeometries())) {
            // The list may hold sections of other shapes; the cast gives null for those and they
            // are passed over.
            auto* slab = dynamic_cast<CBDekkTGQvRec*>(record);
            if (!slab)
                continue;
            ++slabs;
            // Compares the height the geometry has computed with the thickness it stores. They
            // differ if the thickness was stored without the height being computed again.
            EXPECT_EQ(slab->GetHeight(), slab->GetFloat(DT_THICKNESS)) << slab->GetString(TG_NAME).c_str();
        }
        EXPECT_GT(slabs, 0);
        if (kind == GT_MODEL_FOOTING) {
            // Equal height and thickness could both still be the default, so the footing's first
            // section must also show the 650 typed in above.
            EXPECT_EQ(static_cast<CBDekkTGQvRec*>(model.Problem()->GetGeometries()->GetAt(0))->GetHeight(), 650.0);
        }
    }
}
