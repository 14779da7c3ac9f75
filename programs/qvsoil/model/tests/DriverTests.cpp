// The calculation driver: which steps of the problem run for the choices
// and the calculation state the document holds, the bits it answers, and
// what it says of the checks chosen that it cannot make.
#include "SoilModel.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvProgram.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/StaticsListTypes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A problem whose steps only note that they ran; CheckCapacity answers the
// check bits the choices ask for, after it has asked and told what it is
// given to.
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
        if (!question.empty())
            AskUser(question.c_str(), MB_YESNO | MB_ICONQUESTION);
        if (!told.empty())
            TellUser(told.c_str(), MB_OK | MB_ICONEXCLAMATION);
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
    std::string question; // asked in the checks when not empty
    std::string told;     // told in the checks after it when not empty
};

struct Driver : SoilModel {
    Driver() : SoilModel(GT_MODEL_WALL)
    {
        CQvRecordList* problems = List(GT_LIST_PROBLEM);
        problems->RemoveAll();
        problem = new RecordingProblem;
        problems->AddTail(problem);
        // A combination of every kind: each check has its own.
        for (const int kind : {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, GT_COMBINATION_STABILITY,
                               GT_COMBINATION_BEARING})
            Append(ST_LIST_COMBINATIONS)->PutInt(kind, KB_KIND);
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
        return options->Calculate();
    }

    RecordingProblem* problem;
    CGeotekBerRec* options;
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
    const std::string switchedOff = "Søylekapasitet og Gjennomlokking krever at kapasitetsberegningen er gyldig.";
    driver.Run(0);
    // Told once, as a plain box with the text's id as its help id.
    ASSERT_EQ(ShownTexts(), std::vector<std::string>{switchedOff});
    EXPECT_EQ(TestResponder().Shown()[0].type, MB_OK);
    EXPECT_EQ(TestResponder().Shown()[0].helpId, IDS_GB_COLUMN_NEEDS_CAPACITY);
    EXPECT_EQ(driver.options->GetInt(GB_COLUMN), 0);
    EXPECT_EQ(driver.options->GetInt(GB_PUNCHING), 0);
    TestResponder().Reset();
    driver.Run(0);
    EXPECT_TRUE(TestResponder().Shown().empty());
    // With a valid capacity result they stay.
    driver.Choose({1, 1, 0, 0, 1, 1}, 1);
    driver.Run(GT_STATE_CAPACITY);
    EXPECT_TRUE(TestResponder().Shown().empty());
    EXPECT_EQ(driver.options->GetInt(GB_COLUMN), 1);
    // The message stands between the two parts: before what the checks
    // (of cracks) ask and tell.
    driver.Choose({1, 1, 0, 1, 1, 1}, 1);
    driver.problem->question = "Fortsette?";
    driver.problem->told = "Sjekk dekningen.";
    EXPECT_NE(driver.Run(0), 0);
    EXPECT_EQ(driver.problem->steps, (Steps{"input", "statics", "combinations", "sections", "minimum", "checks",
                                            "combinations", "sections", "checks", "end"}));
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{switchedOff, "Fortsette?", "Sjekk dekningen.", "Fortsette?",
                                                      "Sjekk dekningen."}));
    TestResponder().Reset();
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

TEST(Driver, AChosenCheckThatCannotRunIsNamedBeforeTheRun)
{
    // The checks chosen (stability, bearing, capacity, cracks, column,
    // punching), the reinforcement mode and the combinations the user
    // gave (the wall adds its own when there are none); the lines of the
    // warning after its heading, none when every check can run.
    const char* stability = "Stabilitet: ingen lastkombinasjon av typen \"Stabilitetsberegning\".";
    const char* bearing = "Grunnbrudd: ingen lastkombinasjon av typen \"Grunnbruddsberegning\".";
    const char* cracks = "Risskontroll: ingen lastkombinasjon av typen \"Bruksgrense (Risskontroll)\".";
    const char* uls = "\"Bruddgrense (dimensjonering og kapasitetskontroll)\".";
    const std::string capacity = std::string("Kapasitetskontroll: ingen lastkombinasjon av typen ") + uls;
    const std::string design = std::string("Beregning av armering: ingen lastkombinasjon av typen ") + uls;
    const std::string column = std::string("Søyleberegning: ingen lastkombinasjon av typen ") + uls;
    const std::string punching = std::string("Gjennomlokking: ingen lastkombinasjon av typen ") + uls;
    const char* rock = "Grunnbrudd: kontrolleres ikke for mur på fjell.";
    const struct {
        const char* name;
        int model;
        bool rock;
        std::vector<int> kinds;
        std::vector<int> checks;
        int mode;
        std::vector<std::string> lines;
    } cases[] = {
        // A strip with one combination, of the first kind.
        {"strip, stability and bearing", GT_MODEL_STRIP, false, {GT_COMBINATION_CAPACITY}, {1, 1, 1, 0, 0, 0}, 0,
         {stability, bearing}},
        {"strip, everything", GT_MODEL_STRIP, false, {GT_COMBINATION_CAPACITY}, {1, 1, 1, 1, 1, 1}, 0,
         {stability, bearing, cracks}},
        {"footing without the first kind", GT_MODEL_FOOTING, false, {GT_COMBINATION_BEARING}, {0, 1, 1, 0, 1, 1}, 0,
         {capacity, design, column, punching}},
        // The run's own message says that column and punching need the
        // capacity check.
        {"footing, column without capacity", GT_MODEL_FOOTING, false, {GT_COMBINATION_BEARING}, {0, 1, 0, 0, 1, 1}, 1,
         {}},
        {"footing, statics only", GT_MODEL_FOOTING, false, {GT_COMBINATION_BEARING}, {0, 1, 0, 0, 0, 0}, 2, {}},
        {"footing with every kind", GT_MODEL_FOOTING, false,
         {GT_COMBINATION_CAPACITY, GT_COMBINATION_CRACKS, GT_COMBINATION_STABILITY, GT_COMBINATION_BEARING},
         {1, 1, 1, 1, 1, 1}, 0, {}},
        {"new wall", GT_MODEL_WALL, false, {}, {1, 1, 1, 1, 1, 1}, 0, {stability, cracks}},
        {"new wall on rock", GT_MODEL_WALL, true, {}, {1, 1, 1, 1, 1, 1}, 0, {cracks, rock}},
        {"wall, checking its bars", GT_MODEL_WALL, false, {GT_COMBINATION_BEARING}, {0, 1, 1, 0, 0, 0}, 1,
         {capacity}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoilModel model(c.model);
        CGeotekProblem* problem = model.Problem();
        if (c.model == GT_MODEL_STRIP) {
            // B 1500, bx 750; "Vegglast", N 300, Hx 50.
            problem->PutFloat(1500.0f, 1);
            problem->PutFloat(750.0f, 2);
        }
        if (c.rock) {
            ASSERT_TRUE(SoilModel::TypeInt(model.List(GT_LIST_FOUNDATION_SOIL)->GetAt(0), 0, 2));
        }
        CQvRecord* load = model.Append(ST_LIST_LOAD_CASES);
        load->PutString("Vegglast", LCF_NAME);
        load->PutFloat(300.0f, LG_N);
        load->PutFloat(50.0f, LG_H);
        for (const int kind : c.kinds) {
            auto* combination = static_cast<CKombQvRec*>(model.Append(ST_LIST_COMBINATIONS));
            combination->PutInt(kind, KB_KIND);
            CQvRecordList* terms = combination->GetEntries();
            terms->GetRecordAt(terms->AddTail(nullptr))->PutRecordPtr(load, EK_LOAD_CASE);
        }
        CGeotekBerRec* options = model.run->GetOptions();
        const int fields[] = {GB_STABILITY, GB_BEARING, GB_CAPACITY, GB_CRACKS, GB_COLUMN, GB_PUNCHING};
        for (int i = 0; i < 6; ++i)
            options->PutBool(c.checks[i], fields[i]);
        options->PutInt(c.mode, GB_REINFORCEMENT_MODE);
        model.doc.SetCalcState(0);
        TestResponder().Reset();
        // The run goes on with what it can make.
        EXPECT_NE(options->Calculate() & GT_STATE_STATICS, 0);
        std::vector<std::string> warned;
        for (const MessageBoxRequest& request : TestResponder().Shown()) {
            const std::string text = static_cast<LPCTSTR>(request.text);
            if (text.rfind("Noen av de valgte beregningene blir ikke utført:", 0) != 0)
                continue;
            EXPECT_EQ(request.type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
            std::istringstream lines(text);
            std::string line;
            std::getline(lines, line);
            while (std::getline(lines, line))
                warned.push_back(line);
        }
        EXPECT_EQ(warned, c.lines);
    }
}
