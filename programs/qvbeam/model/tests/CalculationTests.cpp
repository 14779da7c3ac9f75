// The calculation run of a concrete beam: which steps run for the options
// chosen, the bits the run answers, the messages it shows, and a beam
// designed from its loads that gives the same answer after it was saved
// and read back.
#include "BeamModel.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTRisBDResult.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBetStavQvElem.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmBjeQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteStrings.h"
#include "framework/model/CQvCalcProgress.h"
#include "framework/model/CQvRecordList.h"
#include "platform/base/CException.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CBMatKBRec.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/model/CMinMangelKBListe.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// A rectangular beam 300 x 600 of spans of 6 m on supports 300 mm wide,
// under 30 kN/m in one ultimate and one serviceability combination.
struct DesignBeam : BeamModel {
    explicit DesignBeam(int spans = 2, int model = QB_MODEL_BEAM, bool uls = true, bool sls = true)
        : BeamModel(model)
    {
        if (model == QB_MODEL_SLAB) {
            Type(AddGeometry(QB_KIND_SLAB), DT_THICKNESS, 250.0f);
        } else {
            CBetTGQvRec* beam = AddGeometry(QB_KIND_RECTANGLE);
            Type(beam, RT_WIDTH, 300.0f);
            Type(beam, RT_HEIGHT, 600.0f);
        }
        for (int i = 0; i < spans; ++i)
            AppendSpan(6000.0f);
        GenerateSections(500.0f);
        CLastKBRec* loadCase = AddLoadCase("q");
        for (int i = 0; i < spans; ++i)
            AddLoad(loadCase, LT_UNIFORM, i, 0.0f, 0.0f, 30.0f);
        if (uls)
            AddEntry(AddCombination(KB_KIND_ULS), loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
        if (sls)
            AddEntry(AddCombination(KB_KIND_SLS), loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
    }
    CBetBjeBerRec* Options() const { return dynamic_cast<CBetBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0)); }
    // The boxes 0 to 6 as given, the mode as given.
    void Choose(std::vector<int> boxes, int mode)
    {
        for (int field = 0; field <= 6; ++field)
            Options()->PutBool(boxes[static_cast<size_t>(field)], field);
        Options()->PutInt(mode, BB_MODE);
    }
    int Calculate()
    {
        TestResponder().Reset();
        return Options()->Calculate();
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : TestResponder().Shown())
            texts.emplace_back(static_cast<LPCTSTR>(shown.text));
        return texts;
    }
};

std::string Text(UINT id)
{
    CString text;
    text.LoadString(id);
    return static_cast<LPCTSTR>(text);
}

} // namespace

TEST(BeamCalculation, TheStepsAndBitsOfTheOptions)
{
    struct Case {
        const char* name;
        std::vector<int> boxes; // statics, cracks, minimum, required, (generate), capacity, quantities
        int mode;
        int model;
        bool uls;
        bool staticsValid;
        int result;
        std::vector<UINT> messages;
    };
    const Case cases[] = {
        {"nothing ticked, check mode, statics valid", {0, 0, 0, 0, 0, 0, 0}, BB_MODE_CHECK, QB_MODEL_BEAM, true, true,
         0x002, {}},
        {"nothing ticked, check mode, statics outdated", {0, 0, 0, 0, 0, 0, 0}, BB_MODE_CHECK, QB_MODEL_BEAM, true,
         false, 0x002, {}},
        {"required reinforcement in check mode", {0, 0, 0, 1, 0, 0, 0}, BB_MODE_CHECK, QB_MODEL_BEAM, true, true,
         0x612, {}},
        {"no ultimate combination in design mode", {0, 0, 0, 0, 0, 0, 0}, BB_MODE_DESIGN, QB_MODEL_BEAM, false, true,
         0x002, {IDS_QB_NO_ULS_COMBINATIONS}},
        // In a beam the missing stirrups are told instead (the later finding).
        {"capacity check without bars in a slab", {0, 0, 0, 0, 0, 1, 0}, BB_MODE_CHECK, QB_MODEL_SLAB, true, true, 0,
         {IDS_QB_NO_LONGITUDINAL_BARS}},
        {"capacity check without bars in a beam", {0, 0, 0, 0, 0, 1, 0}, BB_MODE_CHECK, QB_MODEL_BEAM, true, true, 0,
         {IDS_QB_SPAN_WITHOUT_STIRRUPS}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignBeam beam(2, c.model, c.uls);
        if (c.staticsValid) {
            ASSERT_EQ(beam.run->SolveStiffness(), 1);
            beam.doc.AddCalcState(QB_CALC_STATICS);
        }
        beam.Choose(c.boxes, c.mode);
        EXPECT_EQ(beam.Calculate(), c.result);
        std::vector<std::string> expected;
        for (const UINT id : c.messages)
            expected.push_back(Text(id));
        EXPECT_EQ(beam.Messages(), expected);
        EXPECT_EQ(beam.Options()->GetInt(BB_GENERATE), c.mode == BB_MODE_DESIGN ? 1 : 0);
    }
}

TEST(BeamCalculation, DesignWithNothingTickedGeneratesTheReinforcement)
{
    DesignBeam beam;
    beam.Choose({0, 0, 0, 0, 0, 0, 0}, BB_MODE_DESIGN);
    EXPECT_EQ(beam.Calculate(), 0x422);
    EXPECT_TRUE(beam.Messages().empty());
    EXPECT_GT(beam.run->GetBottomBars()->GetCount(), 0);
    EXPECT_GT(beam.run->GetTopBars()->GetCount(), 0);
    EXPECT_GT(beam.run->GetStirrups()->GetCount(), 0);
}

TEST(BeamCalculation, TheProposalModeDecidesWhetherTheGenerationRuns)
{
    struct Case {
        const char* name;
        int proposal;
        int result;
        std::vector<UINT> messages;
    };
    const Case cases[] = {
        // No proposal together with generation is refused before the run.
        {"no proposal", GA_NO_PROPOSAL, 0, {IDS_QB_PROPOSAL_CONFLICT}},
        // Any other mode than 0 skips the generation without a word.
        {"mode 1", 1, 0x402, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignBeam beam;
        beam.run->GetTopBars()->AddTail(nullptr);
        beam.run->GetGeneralReinforcement()->PutInt(c.proposal, GA_PROPOSAL_MODE);
        beam.Choose({0, 0, 0, 0, 0, 0, 0}, BB_MODE_DESIGN);
        EXPECT_EQ(beam.Calculate(), c.result);
        std::vector<std::string> expected;
        for (const UINT id : c.messages)
            expected.push_back(Text(id));
        EXPECT_EQ(beam.Messages(), expected);
    }
}

TEST(BeamCalculation, ARunShowsWhatItTellsInTheOrderOfItsStepsAroundItsQuestion)
{
    // A slab with bars on both faces checked for cracks without a
    // serviceability combination. Designed for a load it cannot carry, the
    // missing combination is told, the section asks whether to show more,
    // then the failed step is told; with a spanwise combination alone the
    // run only tells, each message once.
    const std::string cannotFit = "Nødvendig armering rommes ikke\nØnsker du mere info?";
    const struct {
        const char* what;
        int kind;   // of the one combination
        float load; // kN/m on each span
        std::vector<int> boxes;
        std::vector<int> answers;
        std::vector<std::string> shown;
        std::vector<UINT> types;
    } cases[] = {
        {"a load the slab cannot carry", KB_KIND_ULS, 3000.0f, {0, 1, 0, 1, 0, 0, 0}, {IDOK, IDNO, IDOK},
         {Text(IDS_ST_NO_SLS_COMBINATIONS), cannotFit, Text(IDS_QB_REQUIRED_FAILED)},
         {MB_OK | MB_ICONHAND, MB_YESNO | MB_ICONERROR, MB_OK | MB_ICONHAND}},
        {"a spanwise combination alone", KB_KIND_SPANWISE, 30.0f, {0, 1, 0, 0, 0, 0, 0}, {IDOK, IDOK},
         {Text(IDS_ST_NO_ULS_COMBINATIONS), Text(IDS_ST_NO_SLS_COMBINATIONS)},
         {MB_OK | MB_ICONEXCLAMATION, MB_OK | MB_ICONHAND}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignBeam slab(2, QB_MODEL_SLAB, false, false);
        CLastKBRec* load = slab.AddLoadCase("p");
        for (int i = 0; i < 2; ++i)
            slab.AddLoad(load, LT_UNIFORM, i, 0.0f, 0.0f, c.load);
        slab.AddEntry(slab.AddCombination(c.kind), load, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
        slab.AddBars(slab.run->GetBottomBars(), 0.0f, 12000.0f);
        slab.AddBars(slab.run->GetTopBars(), 0.0f, 12000.0f);
        slab.Choose(c.boxes, BB_MODE_CHECK);
        TestResponder().Reset();
        for (const int answer : c.answers)
            TestResponder().Answer(answer);
        EXPECT_EQ(slab.Options()->Calculate(), QB_CALC_STATICS | (c.kind == KB_KIND_ULS ? QB_CALC_ULS_FORCES : 0));
        EXPECT_EQ(slab.Messages(), c.shown);
        std::vector<UINT> types;
        for (const auto& shown : TestResponder().Shown())
            types.push_back(shown.type);
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(TestResponder().PendingAnswers(), 0);
        EXPECT_EQ(TestResponder().UnexpectedCount(), 0);
        TestResponder().Reset();
    }
}

TEST(BeamCalculation, AFailingMinimumStepIsReportedAndTheRunGoesOn)
{
    DesignBeam beam;
    CQvRecordList** minimum = beam.Geometry(0)->GetChildList(CM_LIST_BEAM_MINIMUM);
    ASSERT_TRUE(minimum && *minimum);
    (*minimum)->RemoveAll();
    beam.Choose({1, 0, 1, 1, 0, 0, 0}, BB_MODE_CHECK);
    const int result = beam.Calculate();
    EXPECT_EQ(result & QB_CALC_MINIMUM, 0);
    EXPECT_NE(result & QB_CALC_REQUIRED, 0);
    EXPECT_EQ(beam.Messages(), std::vector<std::string>{Text(IDS_QB_MINIMUM_FAILED)});
}

TEST(BeamCalculation, ALoadCaseThatCannotBeSolvedEndsTheStaticsWithOneMessage)
{
    // A load without a value, set past the input check: its load case has
    // no rotations, so the run stops there with the statics' message once,
    // not again for the section forces formed from it.
    DesignBeam beam;
    CLastKBRec* broken = beam.AddLoadCase("g");
    beam.AddLoad(broken, LT_UNIFORM, 0, 0.0f, 0.0f, std::nanf(""));
    TestResponder().Reset();
    EXPECT_EQ(beam.run->SolveStiffness(), 0);
    const std::vector<CString> texts = TestResponder().Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(std::string(static_cast<LPCTSTR>(texts[0])).rfind("Feil ved matriseinvertering", 0), 0u);
}

TEST(BeamCalculation, CrackChecksThatFailUnderTheShortTermAdditionAreListedOnce)
{
    // One span of 6 m, 300 x 600, under a permanent 10 kN/m and a variable
    // load of 40 kN/m, with no long-term share and the crack-load
    // coefficient 0.7. Lifting the beam, the variable load reverses the
    // permanent moment: at midspan Mp = -10 x 6^2 / 8 = -45 kNm (sagging)
    // and Mv = +40 x 6^2 / 8 = +180 kNm, so the crack section takes Mw = -45
    // and Mk = 0.7 x 180 = 126. The short-term addition of the long-term
    // strain solution turns the crack state the other way and finds no
    // stiffness (20041): the check goes on, the section is listed as a
    // problem and the run says so once. The faces (150 mm in) stay
    // uncracked: Mp + Mv = (-10 + 40) x 0.15 x 5.85 / 2 = 13.2 kNm. Pressing
    // down, the same load gives no problem.
    struct Case {
        float variable;
        int problems;
    };
    for (const Case c : {Case{-40.0f, 13}, Case{40.0f, 0}}) {
        SCOPED_TRACE(c.variable);
        DesignBeam beam(1, QB_MODEL_BEAM, false, false);
        CLastKBRec* permanent = beam.AddLoadCase("g");
        beam.AddLoad(permanent, LT_UNIFORM, 0, 0.0f, 0.0f, 10.0f);
        CLastKBRec* variable = beam.AddLoadCase("p");
        beam.AddLoad(variable, LT_UNIFORM, 0, 0.0f, 0.0f, c.variable);
        for (const int kind : {KB_KIND_ULS, KB_KIND_SLS}) {
            CKombKBRec* combination = beam.AddCombination(kind);
            beam.AddEntry(combination, permanent, EK_PERMANENT, 1.0f, 1.0f);
            CEnkKombQvRec* entry = beam.AddEntry(combination, variable, EK_VARIABLE_TOTAL, 1.0f, 0.0f, 1.0f);
            entry->PutFloat(0.0f, EK_LONG_TERM);
            entry->PutFloat(0.7f, EK_CRACK_LOAD);
        }
        // The uniform load of the fixture is left out of both.
        beam.Choose({1, 1, 1, 1, 1, 1, 1}, BB_MODE_DESIGN);
        const int result = beam.Calculate();
        EXPECT_NE(result & QB_CALC_CRACKS, 0);
        EXPECT_NE(result & QB_CALC_DEFLECTIONS, 0);
        EXPECT_EQ(beam.Messages(), c.problems ? std::vector<std::string>{Text(IDS_QB_CRACK_PROBLEMS)}
                                              : std::vector<std::string>{});
        std::vector<float> positions;
        for (CQvRecord* r : RecordsOf<CQvRecord>(beam.run->GetUnmetRequirements())) {
            if (r->GetInt(2) != static_cast<int>(IDS_CM_SMALL_FORCE_SINGULAR))
                continue;
            EXPECT_EQ(r->GetInt(0), 1);
            EXPECT_EQ(r->GetFloat(3), -1.0f);
            positions.push_back(r->GetFloat(1));
        }
        // The stations 6000 / 14 apart between the faces.
        ASSERT_EQ(static_cast<int>(positions.size()), c.problems);
        for (int i = 0; i < c.problems; ++i)
            EXPECT_NEAR(positions[static_cast<size_t>(i)], 6000.0f / 14.0f * static_cast<float>(i + 1), 0.1f);
        // The check itself shows no box: it answers the message for the
        // run to show.
        TestResponder().Reset();
        UINT message = 1;
        EXPECT_TRUE(beam.run->CheckCracks(message));
        EXPECT_EQ(message, c.problems ? IDS_QB_CRACK_PROBLEMS : 0u);
        EXPECT_TRUE(beam.run->CalcDeflections(message));
        EXPECT_EQ(message, 0u);
        EXPECT_TRUE(TestResponder().Shown().empty());
    }
}

namespace {

// The bar groups and stirrups of a model as numbers, to compare two runs.
std::vector<std::vector<float>> Reinforcement(CBetBjelkeQvRec* run)
{
    std::vector<std::vector<float>> rows;
    for (CQvRecordList* list : {static_cast<CQvRecordList*>(run->GetBottomBars()),
                                static_cast<CQvRecordList*>(run->GetTopBars()),
                                static_cast<CQvRecordList*>(run->GetStirrups())}) {
        rows.push_back({-1.0f});
        for (CQvRecord* r : RecordsOf<CQvRecord>(list)) {
            std::vector<float> row;
            for (int field = 0; field <= 9; ++field)
                row.push_back(r->GetFloat(field) + static_cast<float>(r->GetInt(field)));
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace

TEST(BeamCalculation, ADesignedModelIsDesignedAlikeAfterSavingAndReading)
{
    for (const int model : {QB_MODEL_BEAM, QB_MODEL_SLAB}) {
        SCOPED_TRACE(model);
        DesignBeam beam(2, model);
        beam.Choose({1, 1, 1, 1, 1, 1, 1}, BB_MODE_DESIGN);
        const int first = beam.Calculate();
        EXPECT_NE(first & QB_CALC_GENERATED_CHECKED, 0);
        EXPECT_NE(first & QB_CALC_ULS_CHECK, 0);
        EXPECT_NE(first & QB_CALC_QUANTITIES, 0);
        const auto designed = Reinforcement(beam.run);
        EXPECT_GT(beam.run->GetBottomBars()->GetCount(), 0);

        ReadBeamModel read(StoreModel(beam));
        EXPECT_EQ(Reinforcement(read.run), designed);
        auto* options = dynamic_cast<CBetBjeBerRec*>(read.run->GetCalcOptionsList()->GetAt(0));
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->GetInt(BB_MODE), BB_MODE_DESIGN);
        TestResponder().Reset();
        EXPECT_EQ(options->Calculate(), first);
        EXPECT_EQ(Reinforcement(read.run), designed);
    }
}

TEST(BeamCalculation, ANumberFromAFileThatTypingWouldRefuseStopsTheRunBeforeItBegins)
{
    // A designed beam whose file was damaged in one number, its given
    // reinforcement checked: the run shows the value with the field's
    // limits, computes nothing and keeps the state it had.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const auto material = [](int field, float value) {
        return [=](BeamModel& beam) { beam.run->GetConcreteMaterial()->PutFloat(value, field); };
    };
    const struct {
        const char* what;
        std::function<void(BeamModel&)> damage;
        const char* message;
    } cases[] = {
        {"stirrups of a yield strength that is no number", material(BM_FSKB, nan),
         "Noen inndata har en verdi som ikke er tillatt (ikke et tall).\nGrensene for gyldige verdier er 230 og 1700."},
        {"bars of an infinite yield strength", material(BM_FSK, inf),
         "Noen inndata har en verdi som ikke er tillatt (uendelig).\nGrensene for gyldige verdier er 230 og 1700."},
        {"a tensile strength that is no number", material(BM_FTN, nan),
         "Noen inndata har en verdi som ikke er tillatt (ikke et tall).\nGrensene for gyldige verdier er 0,00 og 5,00."},
        // The statics' own check of the sections comes first.
        {"a beam 10^30 mm wide", [](BeamModel& beam) { beam.Geometry(0)->PutFloat(1e30f, RT_WIDTH); },
         "Noen staver mangler geometridata."},
        {"a group of 10^8 bars", [](BeamModel& beam) { beam.run->GetBottomBars()->GetAt(0)->PutInt(100000000, LA_BARS); },
         "Noen inndata har en verdi som ikke er tillatt (100000000).\nGrensene for gyldige verdier er 1 og 20."},
        {"stirrups of 10^9 legs", [](BeamModel& beam) { beam.run->GetStirrups()->GetAt(0)->PutInt(1000000000, BO_LEGS); },
         "Noen inndata har en verdi som ikke er tillatt (1000000000).\nGrensene for gyldige verdier er 2 og 8."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignBeam beam;
        beam.Choose({1, 1, 1, 1, 1, 1, 1}, BB_MODE_DESIGN);
        ASSERT_NE(beam.Calculate(), 0);
        c.damage(beam);
        ReadBeamModel read(StoreModel(beam));
        auto* options = dynamic_cast<CBetBjeBerRec*>(read.run->GetCalcOptionsList()->GetAt(0));
        options->PutInt(BB_MODE_CHECK, BB_MODE);
        options->PutBool(0, BB_GENERATE); // kept the negation of the mode
        read.doc.SetCalcState(0x402);
        const std::vector<BYTE> before = StoreModel(read);
        TestResponder().Reset();
        EXPECT_EQ(options->Calculate(), 0);
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text, c.message);
        EXPECT_EQ(read.doc.GetCalcState(), 0x402);
        EXPECT_TRUE(StoreModel(read) == before);
    }
    // A design makes the bars anew: damaged ones are not read.
    DesignBeam beam;
    beam.Choose({1, 1, 1, 1, 1, 1, 1}, BB_MODE_DESIGN);
    const int designed = beam.Calculate();
    beam.run->GetBottomBars()->GetAt(0)->PutInt(100000000, LA_BARS);
    EXPECT_EQ(beam.Calculate(), designed);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(BeamCalculation, ATBeamDesignedWithFlangeBars)
{
    // Two spans of a T-beam under 30 kN/m, flange bars asked for: the
    // proposal is made and checked, not refused.
    BeamModel beam(QB_MODEL_BEAM);
    CBetTGQvRec* tbeam = beam.AddGeometry(QB_KIND_TBEAM);
    BeamModel::Type(tbeam, RT_WIDTH, 300.0f);
    BeamModel::Type(tbeam, RT_HEIGHT, 600.0f);
    beam.AppendSpan(6000.0f);
    beam.AppendSpan(6000.0f);
    CLastKBRec* loadCase = beam.AddLoadCase("q");
    for (int i = 0; i < 2; ++i)
        beam.AddLoad(loadCase, LT_UNIFORM, i, 0.0f, 0.0f, 30.0f);
    beam.AddEntry(beam.AddCombination(KB_KIND_ULS), loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
    beam.AddEntry(beam.AddCombination(KB_KIND_SLS), loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
    beam.run->GetGeneralReinforcement()->PutBool(1, GA_FLANGE_DISTRIBUTION);
    auto* options = dynamic_cast<CBetBjeBerRec*>(beam.run->GetCalcOptionsList()->GetAt(0));
    for (int field = 0; field <= 6; ++field)
        options->PutBool(1, field);
    options->PutInt(BB_MODE_DESIGN, BB_MODE);
    TestResponder().Reset();
    const int result = options->Calculate();
    for (const auto& shown : TestResponder().Shown())
        ADD_FAILURE() << static_cast<LPCTSTR>(shown.text);
    EXPECT_NE(result & QB_CALC_ULS_CHECK, 0);
    EXPECT_GT(beam.run->GetBottomBars()->GetCount(), 0);
    EXPECT_GT(beam.run->GetTopBars()->GetCount(), 0);
    EXPECT_GT(beam.run->GetStirrups()->GetCount(), 0);
}


namespace {

// Two spans of 6 m of a T-beam 300 x 600 with a flange 60 mm thick
// overhanging 1000 mm on each side, under 30 kN/m, flange reinforcement
// asked for or not, every step ticked in mode "Beregne".
struct FlangedTBeam : BeamModel {
    explicit FlangedTBeam(bool flangeBars) : BeamModel(QB_MODEL_BEAM)
    {
        tbeam = AddGeometry(QB_KIND_TBEAM);
        Type(tbeam, TT_FLANGE, 60.0f);
        Type(tbeam, TT_LEFT_FLANGE, 1000.0f);
        Type(tbeam, TT_RIGHT_FLANGE, 1000.0f);
        AppendSpan(6000.0f);
        AppendSpan(6000.0f);
        GenerateSections(500.0f);
        CLastKBRec* loadCase = AddLoadCase("q");
        for (int i = 0; i < 2; ++i)
            AddLoad(loadCase, LT_UNIFORM, i, 0.0f, 0.0f, 30.0f);
        AddEntry(AddCombination(KB_KIND_ULS), loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
        AddEntry(AddCombination(KB_KIND_SLS), loadCase, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
        run->GetGeneralReinforcement()->PutBool(flangeBars ? 1 : 0, GA_FLANGE_DISTRIBUTION);
        auto* options = dynamic_cast<CBetBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0));
        for (int field = 0; field <= 6; ++field)
            options->PutBool(1, field);
        options->PutInt(BB_MODE_DESIGN, BB_MODE);
    }
    int Calculate()
    {
        TestResponder().Reset();
        return dynamic_cast<CBetBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0))->Calculate();
    }
    CBetTGQvRec* tbeam = nullptr;
};

} // namespace

TEST(BeamCalculation, TheFlangeOfATBeamIsDesignedWithItsEffectiveWidth)
{
    // The beam above, designed ("Beregne", every step). The first span's
    // effective flange width is 8 t = 480 mm (its longest zone L0 is at
    // least 4800 mm, so 0.075 L0 per side and 0.1 L0 do not govern); 240 mm
    // act on each side during the design.
    // The minimum flange area over the middle support, where the moment is
    // hogging: t x B x ftk / fsk = 60 x 480 x 2.65 / 500 = 152.6 mm2, that
    // is 2 bars of 12 mm (trunc(152.6 / 113.1 + 0.995) = 2): 226.2 mm2.
    // With the whole overhangs it would be 636 mm2, 6 bars: 678.6 mm2.
    struct Case {
        const char* name;
        bool asked;
        double required;  // mm2 in the section at the support
        int proposedBars; // flange bars proposed over the support
    };
    const Case cases[] = {
        {"flange reinforcement asked for", true, 2 * 113.097, 2},
        {"not asked for", false, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlangedTBeam beam(c.asked);
        CBetTGQvRec* tbeam = beam.tbeam;
        const double area = tbeam->GetArea();
        const int result = beam.Calculate();
        for (const auto& shown : TestResponder().Shown())
            ADD_FAILURE() << static_cast<LPCTSTR>(shown.text);
        EXPECT_NE(result & QB_CALC_GENERATED_CHECKED, 0);
        EXPECT_NE(result & QB_CALC_ULS_CHECK, 0);

        auto* first = dynamic_cast<CBetStavQvElem*>(beam.Span(0));
        ASSERT_NE(first, nullptr);
        EXPECT_FLOAT_EQ(first->GetFlanges()->GetAt(0)->GetFloat(0), 480.0f);
        // The section at the right end of the first span, at the support.
        CQvTverrElem* support = beam.Station(0, first->GetStations()->GetCount() - 1);
        ASSERT_NE(support, nullptr);
        auto* required = dynamic_cast<CBTArmStrekk*>(*support->GetChildList(CM_LIST_REQUIRED_FLANGE));
        ASSERT_NE(required, nullptr);
        EXPECT_NEAR(required->TotalArea(), c.required, 0.01);

        // The proposal lays flange top bars of 12 mm over the support.
        int bars = 0;
        for (CQvRecord* b : RecordsOf<CQvRecord>(beam.run->GetFlangeBars())) {
            EXPECT_FLOAT_EQ(b->GetFloat(LA_DIAMETER), 12.0f);
            if (b->GetFloat(LA_START) < 6000.0f && b->GetFloat(LA_END) > 6000.0f)
                bars += b->GetInt(LA_BARS);
        }
        EXPECT_EQ(bars, c.proposedBars);

        // The user's section is as it was.
        EXPECT_FLOAT_EQ(tbeam->GetFloat(TT_LEFT_FLANGE), 1000.0f);
        EXPECT_FLOAT_EQ(tbeam->GetFloat(TT_RIGHT_FLANGE), 1000.0f);
        EXPECT_DOUBLE_EQ(tbeam->GetArea(), area);
        EXPECT_FLOAT_EQ(tbeam->GetFloat(TG_AREA), 300000.0f);
    }
}

TEST(BeamCalculation, ATBeamsCrackCheckTakesTheLongTermValuesOfTheSectionAsTyped)
{
    // The beam above: the crack check runs with 240 mm of flange acting on
    // each side, but creep and shrinkage are those of the member as built,
    // whose whole flange dries: h0 = A / (b + h + bfv + bfh - t) = 300000 /
    // 2840 = 105.6 mm, not that of the acting section, 208800 / 1320 =
    // 158.2 mm.
    FlangedTBeam beam(false);
    ASSERT_NE(beam.Calculate() & QB_CALC_CRACKS, 0);
    const CQvRecord* typed = beam.tbeam->FindMaterialSection(beam.run->GetConcreteMaterial());
    ASSERT_NE(typed, nullptr);
    const float shrinkage = typed->GetFloat(MS_SHRINKAGE);
    const double rh = beam.run->GetConcreteMaterial()->GetFloat(BM_HUMIDITY) / 100.0;
    const auto shrinkageOf = [rh](double h0) {
        return -0.55 * (1.0 - rh * rh * rh) * std::sqrt(25500.0 / (0.035 * h0 * h0 + 25500.0));
    };
    EXPECT_NEAR(shrinkage, shrinkageOf(300000.0 / 2840.0), 1e-5);
    ASSERT_GT(std::fabs(shrinkageOf(208800.0 / 1320.0) - shrinkage), 1e-3);
    int cracked = 0;
    for (int span = 0; span < 2; ++span) {
        for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(beam.Span(span)->GetStations())) {
            for (const CQvRecord* result : RecordsOf<CQvRecord>(station->GetList(CM_LIST_CRACK_RESULTS))) {
                if (result->GetFloat(RR_SHRINKAGE) > 1e30f)
                    continue; // uncracked
                ++cracked;
                EXPECT_FLOAT_EQ(result->GetFloat(RR_SHRINKAGE), shrinkage) << station->GetPosition();
            }
        }
    }
    EXPECT_GT(cracked, 0);
}

TEST(BeamCalculation, ACancelledTBeamDesignLeavesTheFlangeAsTyped)
{
    FlangedTBeam beam(true);
    beam.Calculate();
    const double area = beam.tbeam->GetArea();
    auto* span = dynamic_cast<CBetStavQvElem*>(beam.Span(0));
    ASSERT_NE(span, nullptr);
    // The user cancels the calculation while the sections are designed.
    CQvCalcProgress progress;
    beam.doc.SetCalcProgress(&progress);
    progress.RequestCancel();
    EXPECT_THROW(span->DesignSections(nullptr, 0), CUserException);
    EXPECT_THROW(span->CheckSectionCapacities(nullptr, 0), CUserException);
    beam.doc.SetCalcProgress(nullptr);
    EXPECT_FLOAT_EQ(beam.tbeam->GetFloat(TT_LEFT_FLANGE), 1000.0f);
    EXPECT_FLOAT_EQ(beam.tbeam->GetFloat(TT_RIGHT_FLANGE), 1000.0f);
    EXPECT_DOUBLE_EQ(beam.tbeam->GetArea(), area);
}

TEST(BeamCalculation, ASlabProposalNeedingTwoLayersIsToldBeforeTheStepFails)
{
    // 30 + 30 kN/m on the slab 250 thick: the bottom requirement needs two
    // layers. The proposal answers its message; the run shows it, then its
    // own, and stops with the bits reached.
    DesignBeam slab(2, QB_MODEL_SLAB);
    CLastKBRec* more = slab.AddLoadCase("p");
    for (int i = 0; i < 2; ++i)
        slab.AddLoad(more, LT_UNIFORM, i, 0.0f, 0.0f, 30.0f);
    slab.AddEntry(dynamic_cast<CKombKBRec*>(slab.run->GetCombinations()->GetAt(0)), more, EK_VARIABLE_TOTAL, 1.0f,
                  0.0f);
    slab.Choose({0, 0, 0, 0, 0, 0, 0}, BB_MODE_DESIGN);
    EXPECT_EQ(slab.Calculate(), QB_CALC_STATICS | QB_CALC_ULS_FORCES);
    EXPECT_EQ(slab.Messages(), (std::vector<std::string>{Text(IDS_QB_SLAB_LAYERS), Text(IDS_QB_GENERATION_FAILED)}));
    for (const auto& shown : TestResponder().Shown())
        EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(slab.run->GetBottomBars()->GetCount(), 0);
}
