// The calculation driver: which steps of the problem run for the choices
// and the calculation state the document holds, and the bits it answers.
#include "SoilModel.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvProgram.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A problem whose steps only note that they ran; CheckCapacity answers the
// check bits the choices ask for.
class RecordingProblem : public CGeotekProblem {
public:
    bool BuildStaticsModel() override { return Note("statics"); }
    bool CalculateCombinations() override { return Note("combinations"); }
    bool CheckInput() override { return Note("input") && inputValid; }
    bool CalculateSectionForces() override { return Note("sections"); }
    bool DesignReinforcement() override { return Note("reinforcement"); }
    bool CalculateMinimumReinforcement() override { return Note("minimum"); }
    int CheckCapacity() override
    {
        Note("checks");
        const CGeotekBerRec* options = CQvGeotekKjor::Of(this)->GetOptions();
        int bits = 0;
        const int fields[] = {GB_CAPACITY, GB_CRACKS, GB_COLUMN, GB_PUNCHING};
        const int states[] = {GT_STATE_CAPACITY, GT_STATE_CRACKS, GT_STATE_COLUMN, GT_STATE_PUNCHING};
        for (int i = 0; i < 4; ++i)
            bits |= options->GetInt(fields[i]) ? states[i] : 0;
        return bits;
    }
    void EndCalculation() override { Note("end"); }

    bool Note(const char* step)
    {
        steps.emplace_back(step);
        return true;
    }

    std::vector<std::string> steps;
    bool inputValid = true;
};

struct Driver : SoilModel {
    Driver() : SoilModel(GT_MODEL_WALL)
    {
        CQvRecordList* problems = List(GT_LIST_PROBLEM);
        problems->RemoveAll();
        problem = new RecordingProblem;
        problems->AddTail(problem);
        options = run->GetOptions();
        TestResponder().Reset();
    }
    // The choices: stability, bearing, capacity, cracks, column, punching,
    // and the reinforcement mode.
    void Choose(std::vector<int> checks, int mode)
    {
        const int fields[] = {GB_STABILITY, GB_BEARING, GB_CAPACITY, GB_CRACKS, GB_COLUMN, GB_PUNCHING};
        for (int i = 0; i < 6; ++i)
            options->PutBool(checks[i], fields[i]);
        options->PutInt(mode, GB_REINFORCEMENT_MODE);
    }
    int Run(int state)
    {
        doc.SetCalcState(state);
        problem->steps.clear();
        return options->Calculate(&message);
    }

    RecordingProblem* problem;
    CGeotekBerRec* options;
    UINT message = 0; // of the last run
};

constexpr int kAllChecks = GT_STATE_CAPACITY | GT_STATE_CRACKS | GT_STATE_COLUMN | GT_STATE_PUNCHING;
constexpr int kEverything = 0x1FF;

using Steps = std::vector<std::string>;

} // namespace

TEST(Driver, StaticsOnlyRunsTheStabilityAndKeepsEarlierChecks)
{
    Driver driver;
    // The dialog has cleared the checks of "Kun statikk".
    driver.Choose({1, 1, 0, 0, 0, 0}, 2);
    const int earlier = GT_STATE_REINFORCEMENT | kAllChecks;
    EXPECT_EQ(driver.Run(earlier), GT_STATE_STATICS | GT_STATE_STABILITY | GT_STATE_BEARING | earlier);
    EXPECT_EQ(driver.problem->steps, (Steps{"input", "statics", "combinations", "end"}));
    EXPECT_EQ(driver.options->GetInt(GB_REINFORCEMENT), 0);
    // Nothing earlier: nothing but the statics and the stability.
    EXPECT_EQ(driver.Run(0), GT_STATE_STATICS | GT_STATE_STABILITY | GT_STATE_BEARING);
}

TEST(Driver, ComputingTheReinforcementDropsEarlierCheckBits)
{
    Driver driver;
    driver.Choose({1, 0, 1, 0, 0, 0}, 0);
    const int result = driver.Run(kEverything);
    EXPECT_EQ(result, GT_STATE_STATICS | GT_STATE_STABILITY | GT_STATE_BEARING | GT_STATE_REINFORCEMENT |
                          GT_STATE_MINIMUM | GT_STATE_CAPACITY);
    EXPECT_EQ(driver.problem->steps,
              (Steps{"input", "combinations", "sections", "reinforcement", "minimum", "checks", "end"}));
    // The capacity combinations ran for the reinforcement even when the
    // capacity check is off; the choice stays off.
    driver.Choose({1, 0, 0, 0, 0, 0}, 0);
    EXPECT_EQ(driver.Run(kEverything) & kAllChecks, 0);
    EXPECT_EQ(driver.options->GetInt(GB_CAPACITY), 0);
}

TEST(Driver, ACrackRunAfterACheckRunKeepsTheStaticsAndTheReinforcement)
{
    Driver driver;
    driver.Choose({1, 1, 1, 1, 1, 1}, 1);
    const int checked = driver.Run(0);
    EXPECT_EQ(checked, kEverything & ~GT_STATE_REINFORCEMENT);
    // The statics were built in this run: combinations and checks again.
    EXPECT_EQ(driver.problem->steps, (Steps{"input", "statics", "combinations", "sections", "minimum",
                                            "checks", "combinations", "sections", "checks", "end"}));
    driver.Choose({0, 0, 0, 1, 0, 0}, 1);
    const int state = checked | GT_STATE_REINFORCEMENT;
    EXPECT_EQ(driver.Run(state), state);
    EXPECT_EQ(driver.problem->steps, (Steps{"input", "combinations", "sections", "checks", "end"}));
}

TEST(Driver, ColumnAndPunchingWithoutAValidCapacityAreSwitchedOffOnce)
{
    Driver driver;
    driver.Choose({1, 1, 0, 0, 1, 1}, 1);
    driver.Run(0);
    // The run shows no box: it answers the message for its caller to show.
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(std::string(static_cast<LPCTSTR>(LoadStringText(driver.message))),
              "Søylekapasitet og Gjennomlokking krever at kapasitetsberegningen er gyldig.");
    EXPECT_EQ(driver.options->GetInt(GB_COLUMN), 0);
    EXPECT_EQ(driver.options->GetInt(GB_PUNCHING), 0);
    TestResponder().Reset();
    driver.Run(0);
    EXPECT_EQ(driver.message, 0u);
    // With a valid capacity result they stay.
    driver.Choose({1, 1, 0, 0, 1, 1}, 1);
    driver.Run(GT_STATE_CAPACITY);
    EXPECT_EQ(driver.message, 0u);
    EXPECT_EQ(driver.options->GetInt(GB_COLUMN), 1);
    // In two parts the message stands between them, before the checks run.
    driver.Choose({1, 1, 0, 0, 1, 1}, 1);
    driver.doc.SetCalcState(0);
    driver.problem->steps.clear();
    CGeotekRun run = driver.options->Begin();
    EXPECT_EQ(run.message, IDS_GB_COLUMN_NEEDS_CAPACITY);
    EXPECT_EQ(driver.problem->steps, (Steps{"input", "statics", "combinations", "sections", "minimum"}));
    EXPECT_NE(driver.options->Finish(run), 0);
    EXPECT_EQ(driver.problem->steps.back(), "end");
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(Driver, InvalidInputRunsNothing)
{
    Driver driver;
    driver.problem->inputValid = false;
    EXPECT_EQ(driver.Run(kEverything), 0);
    EXPECT_EQ(driver.problem->steps, Steps{"input"});
}

TEST(Driver, AnOldDocumentWithoutComputedReinforcementChecksTheGiven)
{
    const struct {
        int version;
        int reinforcement;
        int mode;
    } cases[] = {{515, 0, 1}, {515, 1, 0}, {520, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version * 10 + c.reinforcement);
        Driver driver;
        driver.options->PutInt(2, GB_REINFORCEMENT_MODE);
        driver.options->PutBool(c.reinforcement, GB_REINFORCEMENT);
        driver.doc.m_nDataVersion = c.version;
        driver.options->ResetState(true);
        EXPECT_EQ(driver.options->GetInt(GB_REINFORCEMENT_MODE), c.mode);
        driver.doc.m_nDataVersion = QV_PROGRAM_VERSION;
    }
}
