// A calculation of a geotechnics document in its window steps: the
// choices dialog of the model with its marks, "Kun statikk", Cancel, the
// run of the footing of the hand calculation with the undo history
// emptied and its result window, the failure told, the result command of
// the form in view; and the document saved and opened again.
#include "SoilViewProgram.h"

#include "framework/model/CQvUndoList.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/model/QvCommandIds.h"
#include "platform/base/CFile.h"
#include "platform/base/StandardIds.h"
#include "platform/gdi/CClientDC.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/CGeotTreeControlView.h"
#include "programs/qvsoil/ui/CGeotekBerDial.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/StaticsListTypes.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

using Bytes = std::vector<unsigned char>;

// Binary mode and stream buffer iterators keep every byte, line ends and blanks included. A file
// that cannot be opened gives an empty vector rather than an error, so the caller has to check the
// size.
Bytes ReadBytes(const CString& path)
{
    std::ifstream in(VkaloSystemPath(path), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces a file that is already there and reports no failure. The stream closes on return, so
// the file can be opened straight afterwards.
void WriteBytes(const CString& path, const Bytes& bytes)
{
    std::ofstream out(VkaloSystemPath(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The footing of the hand calculation: 2000 x 2000, t 500, D 1000, a
// 300 x 300 column at the centre, N 600 kN in one bearing combination.
void EnterHandFooting(CQvSoilDoc* document)
{
    // The document must already hold the footing model; with the wall the cast gives null and the
    // check below fails.
    auto* footing = dynamic_cast<CGFundProblem*>(document->GetProblem());
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function that returns void.
    ASSERT_NE(footing, nullptr);
    // The column position 1000, 1000 is the middle of the 2000 x 2000 footing, so the load has no
    // eccentricity. The column's own size is not entered: it is the one a new footing starts with.
    const struct {
        int id;
        float value;
    } values[] = {{FD_WIDTH, 2000.0f}, {FD_LENGTH, 2000.0f}, {FD_COLUMN_X, 1000.0f},
                  {FD_COLUMN_Z, 1000.0f}, {FD_THICKNESS, 500.0f}, {FD_DEPTH, 1000.0f}};
    // A value that is refused ends the helper at once, before loads are put on a half-entered
    // footing.
    for (const auto& v : values)
        ASSERT_TRUE(footing->SetFloat(v.value, QV_CHANGE_VALIDATE, nullptr, v.id));
    CQvRecordList* loadCases = footing->GetLoadCases();
    // Given null, the list makes a record of its own kind, and what AddTail returns leads to it.
    // The combination and its term below are made the same way.
    auto* load = static_cast<CLastFundRec*>(loadCases->GetRecordAt(loadCases->AddTail(nullptr)));
    ASSERT_TRUE(load->SetFloat(600.0f, QV_CHANGE_VALIDATE, nullptr, LG_N));
    CQvRecordList* combinations = footing->GetCombinations();
    auto* bearing = static_cast<CKombGeoRec*>(combinations->GetRecordAt(combinations->AddTail(nullptr)));
    bearing->SetInt(GT_COMBINATION_BEARING, 0, nullptr, KB_KIND);
    CQvRecordList* terms = bearing->GetEntries();
    CQvRecord* term = terms->GetRecordAt(terms->AddTail(nullptr));
    // The term refers to the load case by pointer, so the load case has to exist before it. With
    // the factors and psi all 1, the 600 kN enter the calculation unscaled, as they do by hand.
    term->PutRecordPtr(load, EK_LOAD_CASE);
    term->PutInt(1, EK_CRITERION);
    term->PutFloat(1.0f, EK_MAX_FACTOR);
    term->PutFloat(1.0f, EK_MIN_FACTOR);
    term->PutFloat(1.0f, EK_PSI);
}

// Gives null when there is no result list and when its first record is of another type, so callers
// assert before they read. The record belongs to the document and has to be fetched again after
// the file is reopened.
const CStabilToveisRec* BearingResult(CQvSoilDoc* document)
{
    const CQvRecordList* results = document->GetProblem()->GetBearingResults();
    return results ? dynamic_cast<const CStabilToveisRec*>(results->GetAt(0)) : nullptr;
}

} // namespace

// Opens the choices dialog once for each model, examines it from inside its modal loop and leaves
// it with Cancel.
TEST_F(SoilProgram, EachModelHasItsChoicesDialogWithMarks)
{
    ASSERT_TRUE(Start());
    const struct {
        UINT model;
        const char* dialogClass;
        bool footing;
        const char* picture;
    } cases[] = {{ID_QVSOIL_MODEL_WALL, "CGeotekBerDial", false, "qvsoil-beregning-187"},
                 {ID_QVSOIL_MODEL_FOOTING, "CGeotekFundBerDial", true, "qvsoil-beregning-231"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialogClass);
        Command(c.model);
        CQvSoilDoc* document = ActiveDocument();
        ASSERT_NE(document, nullptr);
        // Three steps are declared valid without any calculation. The marks checked below follow
        // from these flags alone: stability and capacity have one, bearing has none.
        document->SetCalcState(GT_STATE_STABILITY | GT_STATE_CAPACITY | GT_STATE_COLUMN);
        // The choices the user leaves untouched, and one changed.
        CGeotekBerRec* options = document->GetRunRecord()->GetOptions();
        options->PutBool(0, GB_CRACKS);
        // The values are read back with the option id as index, so the ids must start at 0 with
        // GB_STABILITY and run without a gap to GB_REINFORCEMENT_MODE.
        std::vector<int> before;
        for (int id = GB_STABILITY; id <= GB_REINFORCEMENT_MODE; ++id)
            before.push_back(options->GetInt(id));
        // The lambda has to be handed over before ChooseCalculation is called, because that call
        // does not return until the dialog is closed.
        WhenModalLoopRuns([&] {
            // The footing's dialog is found through this class too, as it derives from it; the
            // runtime class name tells the two apart.
            auto* dialog = OpenDialog<CGeotekBerDial>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_STREQ(dialog->GetRuntimeClass()->m_lpszClassName, c.dialogClass);
            CString caption;
            dialog->GetWindowText(caption);
            EXPECT_EQ(caption, "Beregning");
            // In the wall's dialog the column and punching boxes do not exist at all, rather than
            // being hidden or disabled.
            EXPECT_EQ(dialog->GetDlgItem(IDC_CALC_COLUMN) != nullptr, c.footing);
            EXPECT_EQ(dialog->GetDlgItem(IDC_CALC_PUNCHING) != nullptr, c.footing);
            // Nothing given: "Kontrollere" cannot be chosen.
            EXPECT_FALSE(dialog->GetDlgItem(IDC_CALC_CHECK)->IsWindowEnabled());
            EXPECT_TRUE(dialog->ShowsMark(IDC_MARK_STABILITY));
            EXPECT_FALSE(dialog->ShowsMark(IDC_MARK_BEARING));
            // The capacity mark has a different id in each dialog.
            const int capacityMark = c.footing ? IDC_MARK_CAPACITY_FOOTING : IDC_MARK_CAPACITY;
            EXPECT_TRUE(dialog->ShowsMark(capacityMark));
            // The column flag is set for the wall as well, but its dialog must not report a mark
            // for a step it does not offer.
            EXPECT_EQ(dialog->ShowsMark(IDC_MARK_COLUMN), c.footing);
            WindowPicture(dialog, c.picture);
            // ShowsMark gives the dialog's own answer; the dark pixels prove that the mark was
            // really painted, and that nothing was painted for the bearing.
            EXPECT_GT(DarkPixels(dialog->GetDlgItem(IDC_MARK_STABILITY)), 0);
            EXPECT_EQ(DarkPixels(dialog->GetDlgItem(IDC_MARK_BEARING)), 0);
            // "Kun statikk" takes the concrete checks away.
            dialog->CheckRadioButton(IDC_CALC_COMPUTE, IDC_CALC_STATICS, IDC_CALC_STATICS);
            // CheckRadioButton changes the buttons without notifying the dialog, so the click
            // message a user would cause is sent by hand.
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALC_STATICS, BN_CLICKED),
                                reinterpret_cast<LPARAM>(dialog->GetDlgItem(IDC_CALC_STATICS)->m_hWnd));
            std::vector<int> checks = {IDC_CALC_CAPACITY, IDC_CALC_CRACKS};
            if (c.footing)
                checks.insert(checks.end(), {IDC_CALC_COLUMN, IDC_CALC_PUNCHING});
            for (const int id : checks) {
                EXPECT_EQ(dialog->IsDlgButtonChecked(id), 0u) << id;
                EXPECT_FALSE(dialog->GetDlgItem(id)->IsWindowEnabled()) << id;
            }
            // Stability is no concrete check, so it has to stay available.
            EXPECT_TRUE(dialog->GetDlgItem(IDC_CALC_STABILITY)->IsWindowEnabled());
            if (c.footing)
                WindowPicture(dialog, "qvsoil-beregning-231-kun-statikk");
            // "Beregne" gives them back, as they are.
            dialog->CheckRadioButton(IDC_CALC_COMPUTE, IDC_CALC_STATICS, IDC_CALC_COMPUTE);
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALC_COMPUTE, BN_CLICKED),
                                reinterpret_cast<LPARAM>(dialog->GetDlgItem(IDC_CALC_COMPUTE)->m_hWnd));
            EXPECT_TRUE(dialog->GetDlgItem(IDC_CALC_CAPACITY)->IsWindowEnabled());
            // The box can be used again but its tick does not return: enabling and ticking are
            // separate.
            EXPECT_EQ(dialog->IsDlgButtonChecked(IDC_CALC_CAPACITY), 0u);
            dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        // This call runs the modal loop, and with it the lambda above; Cancel makes it return
        // false.
        EXPECT_FALSE(document->ChooseCalculation());
        // Cancel changes nothing.
        for (int id = GB_STABILITY; id <= GB_REINFORCEMENT_MODE; ++id)
            EXPECT_EQ(options->GetInt(id), before[static_cast<std::size_t>(id)]) << id;
    }
}

// Follows one footing from input through the menu command to its results, then through saving and
// reopening, and last tries a file whose version is too new.
TEST_F(SoilProgram, TheHandFootingIsCalculatedInItsWindowSteps)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_FOOTING);
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    // Typed as the user types it: one undoable action.
    document->GetUndoList()->BeginAction(IDS_QVSOIL_ACTION_INSERT);
    EnterHandFooting(document);
    document->GetUndoList()->EndAction();
    // Shows that there is something to undo, so that the count of 0 after the calculation means
    // the history was emptied and not that it had never been filled.
    ASSERT_GT(document->GetUndoList()->GetUndoCount(), 0);
    ASSERT_TRUE(document->CheckInput());
    EXPECT_TRUE(IsEnabled(ID_QV_CALCULATE));
    // The material's form in view would choose the capacity results; the
    // geometry's and the soil's forms choose none, so the first step chosen
    // decides.
    Command(ID_GT_MATERIAL);
    EXPECT_EQ(document->GetResultCommand(), ID_GT_CAPACITY);
    Command(ID_GT_GEOMETRY);
    EXPECT_EQ(document->GetResultCommand(), ID_GT_BEARING);
    Command(ID_GT_SOIL);
    EXPECT_EQ(document->GetResultCommand(), ID_GT_BEARING);
    // With stability and cracks unticked and the concrete checks taken away by "Kun statikk", the
    // bearing capacity is the one check left. The calculation state expected below is therefore
    // statics and bearing and nothing else.
    WhenModalLoopRuns([] {
        auto* dialog = OpenDialog<CGeotekFundBerDial>();
        ASSERT_NE(dialog, nullptr);
        for (const int id : {IDC_CALC_STABILITY, IDC_CALC_CRACKS})
            dialog->CheckDlgButton(id, 0);
        dialog->CheckRadioButton(IDC_CALC_COMPUTE, IDC_CALC_STATICS, IDC_CALC_STATICS);
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALC_STATICS, BN_CLICKED),
                            reinterpret_cast<LPARAM>(dialog->GetDlgItem(IDC_CALC_STATICS)->m_hWnd));
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(ID_QV_CALCULATE);
    // A run without errors or warnings shows no message box.
    EXPECT_TRUE(TestResponder().Shown().empty());
    const CGeotekBerRec* options = document->GetRunRecord()->GetOptions();
    // 2 is what "Kun statikk" stores as the mode; the capacity choice is stored as 0 along with
    // it.
    EXPECT_EQ(options->GetInt(GB_REINFORCEMENT_MODE), 2);
    EXPECT_EQ(options->GetInt(GB_CAPACITY), 0);
    EXPECT_EQ(document->GetCalcState(), GT_STATE_STATICS | GT_STATE_BEARING);
    EXPECT_EQ(document->GetUndoList()->GetUndoCount(), 0);
    const CStabilToveisRec* result = BearingResult(document);
    ASSERT_NE(result, nullptr);
    // The tolerances are half a unit of the last digit given, so 172.55 to 172.65 agrees with
    // 172.6.
    EXPECT_NEAR(result->GetFloat(SR_PRESSURE), 172.6f, 0.05f);
    EXPECT_NEAR(result->GetFloat(SR_RESISTANCE), 555.7f, 0.05f);
    // The degree of use is the pressure over the resistance: 172.6 / 555.7 = 0.311, which lies
    // within 0.005 of 0.31.
    EXPECT_NEAR(result->GetFloat(SR_BEARING), 0.31f, 0.005f);
    // The result window of the bearing capacity, the first step chosen.
    CGeotTreeControlView* tree = ActiveTree();
    ASSERT_NE(tree, nullptr);
    // Compared by address: the tree must have selected the problem's own result list, not a list
    // with equal contents.
    EXPECT_EQ(tree->GetSelectedSource(), document->GetProblem()->GetBearingResults());
    // With the bearing view in the pane a new calculation shows the bearing
    // again, even when the stability comes first among the choices.
    CGeotekBerRec* choices = document->GetRunRecord()->GetOptions();
    choices->PutBool(0, GB_BEARING);
    choices->PutBool(1, GB_STABILITY);
    // The two functions have to disagree here: the choices alone point to stability, but the view
    // in the pane is asked first and wins.
    EXPECT_EQ(document->ResultCommandOfChoices(), ID_GT_STABILITY);
    EXPECT_EQ(document->GetResultCommand(), ID_GT_BEARING);
    // Restores the choices the results were calculated with before the document is saved.
    choices->PutBool(1, GB_BEARING);
    choices->PutBool(0, GB_STABILITY);


    // Saved and opened again: the same results, still valid.
    const CString path = m_folder + "/fundament på Ås.qv8";
    // The file name contains spaces and a letter outside ASCII, so the path conversion is tried on
    // the way out and again on the way in.
    ASSERT_TRUE(document->DoSave(path));
    // A copy for trying the program by hand.
    WriteBytes(CString((TestOutputFolder() + "/qvsoil-fundament.qv8").c_str()), ReadBytes(path));
    // The program ends here, so the document, result and tree pointers from before must not be
    // used any more. What follows can only come from the file.
    Stop();
    ASSERT_TRUE(Start({VkaloSystemPath(path)}));
    CQvSoilDoc* again = ActiveDocument();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetRunRecord()->GetModel(), GT_MODEL_FOOTING);
    // No calculation runs after opening: the state and the results are both read from the file.
    EXPECT_EQ(again->GetCalcState(), GT_STATE_STATICS | GT_STATE_BEARING);
    ASSERT_NE(BearingResult(again), nullptr);
    EXPECT_NEAR(BearingResult(again)->GetFloat(SR_PRESSURE), 172.6f, 0.05f);
    EXPECT_TRUE(TestResponder().Shown().empty());
    Stop();

    // A file of a newer data version opens nothing.
    Bytes newer = ReadBytes(path);
    // Makes sure there is a leading number to overwrite; it also fails if the file could not be
    // read, as that gives no bytes.
    ASSERT_GT(newer.size(), sizeof(int));
    const int version = 1234567890 + 623;
    // The version is the first int of the file. Copying its bytes avoids writing an int through a
    // pointer to unsigned char data.
    std::memcpy(newer.data(), &version, sizeof version);
    const CString newerPath = m_folder + "/nyere.qv8";
    WriteBytes(newerPath, newer);
    // The program itself must start even though it refuses the file; it then stands without a
    // document.
    ASSERT_TRUE(Start({VkaloSystemPath(newerPath)}));
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
    ASSERT_FALSE(TestResponder().Shown().empty());
    EXPECT_EQ(TestResponder().Shown()[0].text, "Filen er laget med en nyere programversjon enn den du benytter.");
}

// Column and punching checks depend on a valid capacity. The test asks for both without one and
// expects the document to drop them, tell the user once and carry on.
TEST_F(SoilProgram, AColumnCheckWithoutAValidCapacityIsSwitchedOffAndTold)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_FOOTING);
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    EnterHandFooting(document);
    CGeotekBerRec* options = document->GetRunRecord()->GetOptions();
    // Bearing, column and punching without the capacity check, the
    // reinforcement as given.
    const struct {
        int id;
        int value;
    } choices[] = {{GB_STABILITY, 0}, {GB_BEARING, 1}, {GB_CAPACITY, 0},
                   {GB_CRACKS, 0},    {GB_COLUMN, 1},  {GB_PUNCHING, 1}};
    for (const auto& c : choices)
        options->PutBool(c.value, c.id);
    options->PutInt(1, GB_REINFORCEMENT_MODE);
    // Forgets messages shown earlier, so that the count of exactly one belongs to this
    // calculation.
    TestResponder().Reset();
    // Calling Calculate directly passes by the choices dialog, so no modal handler is needed. The
    // result is not 0: the bearing still runs after the two checks are dropped.
    EXPECT_NE(document->Calculate(), 0);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text,
              "Søylekapasitet og Gjennomlokking krever at kapasitetsberegningen er gyldig.");
    EXPECT_EQ(TestResponder().Shown()[0].type, static_cast<UINT>(MB_OK));
    // The options themselves are changed, so a later calculation does not ask for these checks
    // again unless the user does.
    EXPECT_EQ(options->GetInt(GB_COLUMN), 0);
    EXPECT_EQ(options->GetInt(GB_PUNCHING), 0);
}

// Covers what the user is told when a calculation fails, then the tables that lead from a form, a
// choice or a warning bit to a command or a text.
TEST_F(SoilProgram, AFailedCalculationIsToldAndTheFormChoosesTheResults)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_FOOTING);
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    TestResponder().Reset();
    // Reports a failed run directly, with 0 as its result, without having to provoke one.
    document->OnCalculated(0);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "Kunne ikke utføre beregning");
    // The failure is told in two places, the message box and the first pane of the status bar.
    EXPECT_EQ(MainFrame()->GetStatusBar().GetPaneText(0), "Kunne ikke utføre beregning");
    // The column outside the footing: nothing runs.
    document->GetProblem()->PutFloat(100.0f, FD_COLUMN_X);
    TestResponder().Reset();
    // 0 means that nothing was run, in contrast to the previous test, where the calculation goes
    // on without two of its checks.
    EXPECT_EQ(document->Calculate(), 0);
    ASSERT_FALSE(TestResponder().Shown().empty());
    EXPECT_EQ(TestResponder().Shown()[0].text, "Søylen ligger utenfor eller under fundamentet");

    // A command of 0 marks a form that belongs to no result, in which case the user's choices
    // decide. Form 102 is the concrete material, whose capacity command the calculation test meets
    // through the menu.
    const struct {
        UINT form;
        UINT command;
    } forms[] = {{102, ID_GT_CAPACITY}, {206, ID_GT_CAPACITY}, {209, ID_GT_CAPACITY}, {211, ID_GT_CAPACITY},
                 {213, ID_GT_CAPACITY}, {225, ID_GT_CAPACITY}, {227, ID_GT_CAPACITY}, {237, ID_GT_CAPACITY},
                 {238, ID_GT_CAPACITY}, {202, ID_GT_STABILITY}, {204, ID_GT_STABILITY}, {264, ID_GT_BEARING},
                 {265, ID_GT_BEARING},  {215, ID_GT_COLUMN},    {219, ID_GT_COLUMN},    {221, ID_GT_MINIMUM},
                 {223, ID_GT_MINIMUM},  {229, ID_GT_PUNCHING},  {268, ID_GT_CRACKS},    {190, 0},
                 {203, 0},              {210, 0},               {263, 0},               {266, 0}};
    for (const auto& f : forms)
        EXPECT_EQ(CQvSoilDoc::ResultCommandOfForm(f.form), f.command) << f.form;
    // Without a form: the first step chosen.
    CGeotekBerRec* options = document->GetRunRecord()->GetOptions();
    // Bearing is asked before stability. Both are chosen in a new footing, as clearing the bearing
    // in the next step brings the stability forward.
    EXPECT_EQ(document->ResultCommandOfChoices(), ID_GT_BEARING);
    options->PutBool(0, GB_BEARING);
    EXPECT_EQ(document->ResultCommandOfChoices(), ID_GT_STABILITY);
    // Punching is now the only step still chosen, which shows that the last place in the order is
    // reached too.
    for (const int id : {GB_STABILITY, GB_CAPACITY, GB_CRACKS, GB_COLUMN})
        options->PutBool(0, id);
    EXPECT_EQ(document->ResultCommandOfChoices(), ID_GT_PUNCHING);
    options->PutBool(0, GB_PUNCHING);
    // With nothing chosen the answer falls back to stability instead of 0, so there is still a
    // result to show.
    EXPECT_EQ(document->ResultCommandOfChoices(), ID_GT_STABILITY);
    EXPECT_EQ(document->GetCalcStepText(32, 0), 20021);
    EXPECT_EQ(document->GetCalcStepText(2097152, 0), 20026);
    // The second argument matters as well: bit 32 has a text with 0 and none with 1. Bit 64 has no
    // text, which is told by 0.
    EXPECT_EQ(document->GetCalcStepText(32, 1), 0);
    EXPECT_EQ(document->GetCalcStepText(64, 0), 0);
    // The warnings' texts, as the document shows them once each.
    const std::pair<int, const char*> warnings[] = {
        {32, "Trykkbruddkapasiteten overskredet"},
        {1024, "Momentkapasiteten er overskredet"},
        {2048, "Skjærkapasiteten er overskredet"},
        {4096, "Risskapasiteten er overskredet"},
        {2097152, "Vennligst bruk samme fortegn for påført moment og grenseverdi!"},
    };
    // Loading the text by its id also proves that the string tables with these warnings are
    // registered.
    for (const auto& [bit, text] : warnings)
        EXPECT_EQ(LoadStringText(static_cast<UINT>(document->GetCalcStepText(bit, 0))), text) << bit;
}

// Factors typed by the user must survive a calculation, both in the user's own terms and in the
// self weight term the program adds. They are checked first in the records and then in the grids
// of the two forms.
TEST_F(SoilProgram, ACalculationKeepsTheFactorsOfTheTermsAndTheGridsShowThem)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_WALL);
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    CGeotekProblem* problem = document->GetProblem();
    CQvRecordList* loadCases = problem->GetLoadCases();
    CQvRecord* load = loadCases->GetRecordAt(loadCases->AddTail(nullptr));
    load->SetString("Nyttelast på mur", QV_CHANGE_VALIDATE, nullptr, LCF_NAME);
    load->SetFloat(50.0f, QV_CHANGE_VALIDATE, nullptr, LG_N);
    load->SetFloat(10.0f, QV_CHANGE_VALIDATE, nullptr, LG_H);
    CQvRecordList* combinations = problem->GetCombinations();
    auto* bearing = static_cast<CKombGeoRec*>(combinations->GetRecordAt(combinations->AddTail(nullptr)));
    bearing->SetInt(GT_COMBINATION_BEARING, QV_CHANGE_VALIDATE, nullptr, KB_KIND);
    // The user's terms: a permanent one and a variable one whose smallest
    // factor the user typed.
    const struct {
        int criterion;
        float largest, smallest, psi;
        const char* shown[3];
    } given[] = {
        {EK_PERMANENT, 1.2f, 1.0f, 1.0f, {"1,20", "1,00", "1,00"}},
        {EK_VARIABLE_TOTAL, 1.5f, 0.9f, 0.7f, {"1,50", "0,90", "0,70"}},
    };
    // The terms are added in the order of the table, so entry i of the table is term i of the list
    // and row i + 1 of the grid.
    CQvRecordList* terms = bearing->GetEntries();
    for (const auto& g : given) {
        CQvRecord* term = terms->GetRecordAt(terms->AddTail(nullptr));
        term->PutRecordPtr(load, EK_LOAD_CASE);
        term->PutInt(g.criterion, EK_CRITERION);
        term->PutFloat(g.largest, EK_MAX_FACTOR);
        term->PutFloat(g.smallest, EK_MIN_FACTOR);
        term->PutFloat(g.psi, EK_PSI);
    }
    // Each run opens the dialog anew, so each run first installs a handler that accepts the
    // choices as they stand.
    const auto calculate = [&] {
        WhenModalLoopRuns([] {
            auto* dialog = OpenDialog<CGeotekBerDial>();
            ASSERT_NE(dialog, nullptr);
            dialog->SendMessage(WM_COMMAND, IDOK, 0);
        });
        Command(ID_QV_CALCULATE);
        Process();
    };
    // The grid of a form the tree shows for the combination.
    const auto grid = [&](int index) -> CSpreadControl* {
        // Index 0 selects the form of the user's terms and index 1 that of the calculated ones.
        // Both keep their grid under the same id.
        ActiveWorkspace()->SelectSourceInTree(bearing, index);
        Process();
        auto* form = dynamic_cast<CQvFormView*>(ActiveWorkspace()->GetFirstRightView());
        // Null when the pane shows another kind of view or the form has no such grid, so callers
        // assert first.
        return form ? dynamic_cast<CSpreadControl*>(form->GetFormData().FindEventTarget(IDC_COMBINATION_GRID))
                    : nullptr;
    };
    calculate();
    // The bearing has to have run, for the calculated self weight read next comes from it.
    ASSERT_NE(document->GetCalcState() & GT_STATE_BEARING, 0);
    // The calculated self weight, given other factors by the user, keeps
    // them through the next calculation too.
    CQvRecord* selfWeight = bearing->GetCalculatedTerms()->GetAt(0);
    ASSERT_NE(selfWeight, nullptr);
    // Only the smallest factor is changed; the largest must still be 1.0 afterwards.
    selfWeight->SetFloat(0.9f, QV_CHANGE_VALIDATE, nullptr, EK_MIN_FACTOR);
    // The self weight is read through the same pointer after this run, so the calculation has to
    // keep the record and update it in place.
    calculate();
    for (std::size_t i = 0; i < std::size(given); ++i) {
        SCOPED_TRACE(i);
        const CQvRecord* term = terms->GetAt(static_cast<int>(i));
        EXPECT_EQ(term->GetInt(EK_CRITERION), given[i].criterion);
        EXPECT_FLOAT_EQ(term->GetFloat(EK_MAX_FACTOR), given[i].largest);
        EXPECT_FLOAT_EQ(term->GetFloat(EK_MIN_FACTOR), given[i].smallest);
        EXPECT_FLOAT_EQ(term->GetFloat(EK_PSI), given[i].psi);
    }
    EXPECT_FLOAT_EQ(selfWeight->GetFloat(EK_MAX_FACTOR), 1.0f);
    EXPECT_FLOAT_EQ(selfWeight->GetFloat(EK_MIN_FACTOR), 0.9f);
    // Max gamma, Min gamma and Psi in grid columns 3 to 5 of the form.
    CSpreadControl* input = grid(0);
    ASSERT_NE(input, nullptr);
    // Grid rows count from 1, and column 3 belongs to the first text: for the variable term, row 2
    // must read 1,50, 0,90 and 0,70 with decimal commas.
    for (std::size_t i = 0; i < std::size(given); ++i) {
        for (long column = 3; column <= 5; ++column) {
            EXPECT_EQ(std::string(input->GetCellText(column, static_cast<long>(i) + 1).c_str()),
                      given[i].shown[column - 3])
                << i << ", " << column;
        }
    }
    // Asked for only after the first grid has been read, since selecting the other entry changes
    // the form in the pane.
    CSpreadControl* calculated = grid(1);
    ASSERT_NE(calculated, nullptr);
    EXPECT_EQ(std::string(calculated->GetCellText(3, 1).c_str()), "1,00");
    // The typed 0.9 has to reach the grid, and not the factor the term had before.
    EXPECT_EQ(std::string(calculated->GetCellText(4, 1).c_str()), "0,90");
    // A copy for trying the program by hand.
    EXPECT_TRUE(document->DoSave(CString((TestOutputFolder() + "/qvsoil-mur-grunnbrudd.qv8").c_str())));
}
