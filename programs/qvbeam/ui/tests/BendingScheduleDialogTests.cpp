// "Data for bøyeliste": the shapes with their pictures, the grade lists,
// the slab width for slabs only, storing on OK only, and the defaults of
// new documents through "Hent standard" and "Sett standard".
#include "BeamViewProgram.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "platform/base/StandardIds.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"
#include "programs/qvbeam/ui/BendingScheduleUiResources.h"
#include "programs/qvbeam/ui/CBoyeListeKonvDial.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The number 2124 is not among the buttons, so they are listed one by one instead of counted
// through as a range.
constexpr int kRadioButtons[] = {2118, 2119, 2120, 2121, 2122, 2123, 2125, 2126, 2127, 2128, 2129, 2130, 2131};
constexpr int kGrades[] = {IDC_QB_STIRRUP_GRADE, IDC_QB_MAIN_BAR_GRADE, IDC_QB_HAIRPIN_GRADE};

// Asks the program for its open document's record at each call, so the checks see what is stored
// at that moment and not what the controls show.
CBoyeListeKonvRec* OptionsOf(BeamViewProgram& program)
{
    return program.Run()->GetBendingOptions();
}

// Runs the dialog on the program's document; the work sees it open and
// ends it. Answers how it ended.
int RunDialog(BeamViewProgram& program, bool slab, const std::function<void(CBoyeListeKonvDial&)>& work)
{
    // The focus lies somewhere inside the open dialog, so the walk goes from the focused window up
    // through its parents until one of them is the dialog. Capturing by reference works because
    // DoModal returns only after this work has run.
    WhenModalLoopRuns([&] {
        CBoyeListeKonvDial* dialog = nullptr;
        for (CWnd* window = CWnd::GetFocus(); window && !dialog; window = window->GetParent())
            dialog = dynamic_cast<CBoyeListeKonvDial*>(window);
        ASSERT_NE(dialog, nullptr);
        work(*dialog);
    });
    CBoyeListeKonvDial dialog(program.Document(), program.m_main);
    // Must come before DoModal, which creates the controls. The caller states whether the width is
    // shown; it is not derived here from the document's model kind, so the two have to be kept in
    // step by each test.
    dialog.SetShowSlabWidth(slab);
    return static_cast<int>(dialog.DoModal());
}

// Clicks the control's own window, as the mouse does, and then lets the pending events run so that
// the next check sees their effect. Used for the shapes, where the button itself must change its
// state.
void Click(CWnd& dialog, int id)
{
    ClickTestWindow(dialog.GetDlgItem(id)->m_hWnd);
    ProcessTestEvents();
}

// Sends the button's command straight to the dialog. With IDOK or IDCANCEL this ends the modal
// loop, so it is the last thing a work function does.
void Press(CWnd& dialog, int id)
{
    dialog.SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
    ProcessTestEvents();
}

int CheckedIn(CWnd& dialog, int first, int last)
{
    return dialog.GetCheckedRadioButton(first, last);
}

// The defaults of the record class as the program declares them.
struct DefaultsRestorer {
    // The defaults belong to the column information of the record class and not to one record, so
    // a change would reach later tests in the same process. Being a destructor, this also runs
    // when a failed ASSERT leaves the test early.
    ~DefaultsRestorer()
    {
        // A throwaway record is enough to reach the column information of the class.
        CBoyeListeKonvRec prototype;
        const CQvRecordInfo* info = prototype.GetRecordInfo();
        info->GetColInfo(BL_STIRRUP_SHAPE)->SetIntDefault(0);
        info->GetColInfo(BL_MAIN_BAR_SHAPE)->SetIntDefault(0);
        info->GetColInfo(BL_HAIRPIN_SHAPE)->SetIntDefault(0);
        info->GetColInfo(BL_HAIRPIN_LIMIT)->SetFloatDefault(0.5f);
        info->GetColInfo(BL_SLAB_WIDTH)->SetFloatDefault(1000.0f);
        for (const int grade : {BL_STIRRUP_GRADE, BL_MAIN_BAR_GRADE, BL_HAIRPIN_GRADE})
            info->GetColInfo(grade)->SetStringDefault("B500C");
    }
};

} // namespace

TEST(BendingScheduleDialog, ABeamShowsTheShapesAndGradesButNoSlabWidth)
{
    BeamViewProgram program;
    ASSERT_NE(program.Open(BeamView::Material, QB_MODEL_BEAM), nullptr);
    const int result = RunDialog(program, false, [&](CBoyeListeKonvDial& dialog) {
        // A button without a picture answers the image request with a null handle.
        for (const int id : kRadioButtons)
            EXPECT_NE(dialog.GetDlgItem(id)->SendMessage(BM_GETIMAGE, IMAGE_BITMAP, 0), 0) << id;
        // The lists are compared whole, so the order of the grades counts as well as their names.
        const std::vector<std::string> grades = {"B500A", "B500B", "B500C", "G250"};
        for (const int id : kGrades) {
            EXPECT_EQ(ComboItems(dialog, id), grades) << id;
            EXPECT_EQ(ControlText(dialog, id), "B500C") << id;
        }
        EXPECT_FALSE(ShowsControl(dialog, IDC_QB_SLAB_WIDTH));
        EXPECT_FALSE(ShowsControl(dialog, IDC_QB_SLAB_WIDTH_LABEL));
        for (const int id : {IDC_QB_STIRRUP_ANGLE, IDC_QB_MAIN_BAR_ANGLE, IDC_QB_HAIRPIN_ANGLE,
                             IDC_QB_STIRRUP_ANGLE_LABEL, IDC_QB_MAIN_BAR_ANGLE_LABEL, IDC_QB_HAIRPIN_ANGLE_LABEL})
            EXPECT_FALSE(ShowsControl(dialog, id)) << id;
        EXPECT_TRUE(ShowsControl(dialog, IDC_QB_HAIRPIN_LIMIT));
        // The stored default 0.5 is shown with two decimals.
        EXPECT_EQ(ControlText(dialog, IDC_QB_HAIRPIN_LIMIT), Number("0", "50"));
        EXPECT_EQ(CheckedIn(dialog, IDC_QB_STIRRUP_FIRST, IDC_QB_STIRRUP_LAST), IDC_QB_STIRRUP_FIRST);
        EXPECT_EQ(CheckedIn(dialog, IDC_QB_MAIN_BAR_FIRST, IDC_QB_MAIN_BAR_LAST), IDC_QB_MAIN_BAR_FIRST);
        EXPECT_EQ(CheckedIn(dialog, IDC_QB_HAIRPIN_FIRST, IDC_QB_HAIRPIN_LAST), IDC_QB_HAIRPIN_FIRST);
        SaveViewPicture(dialog, "Data for bøyeliste.png");
        // The helper answers the ids of the controls whose text is cut off, so an empty list means
        // that all the texts fit.
        EXPECT_EQ(TextsThatDoNotFit(dialog), std::vector<int>{});
        // Each work function has to close the dialog itself, as RunDialog waits in DoModal until
        // then.
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST(BendingScheduleDialog, ASlabShowsItsStripWidth)
{
    BeamViewProgram program;
    ASSERT_NE(program.Open(BeamView::Material, QB_MODEL_SLAB), nullptr);
    RunDialog(program, true, [&](CBoyeListeKonvDial& dialog) {
        EXPECT_TRUE(ShowsControl(dialog, IDC_QB_SLAB_WIDTH));
        EXPECT_TRUE(ShowsControl(dialog, IDC_QB_SLAB_WIDTH_LABEL));
        // The default strip width, shown without decimals.
        EXPECT_EQ(ControlText(dialog, IDC_QB_SLAB_WIDTH), "1000");
        SaveViewPicture(dialog, "Data for bøyeliste, dekke.png");
        Press(dialog, IDCANCEL);
    });
}

// The two numbers name themselves on the status line when they get the
// focus.
TEST(BendingScheduleDialog, TheNumbersShowTheirPromptsOnTheStatusLine)
{
    BeamViewProgram program;
    ASSERT_NE(program.Open(BeamView::Material, QB_MODEL_SLAB), nullptr);
    const struct {
        int id;
        const char* prompt;
    } numbers[] = {{IDC_QB_HAIRPIN_LIMIT, "Grense for forankringsfaktor mellom hovedarmering og hårnåler"},
                   {IDC_QB_SLAB_WIDTH, "Dekkebredde for denne armering"}};
    // Filled while the dialog is open and compared after it has closed, since the status line is
    // read anew for each focused control.
    std::vector<std::string> shown;
    RunDialog(program, true, [&](CBoyeListeKonvDial& dialog) {
        for (const auto& number : numbers) {
            dialog.GetDlgItem(number.id)->SetFocus();
            // The events are run between moving the focus and reading the pane, so that the prompt
            // has time to arrive.
            ProcessTestEvents();
            shown.push_back(std::string(program.m_main->GetStatusBar().GetPaneText(0).c_str()));
        }
        Press(dialog, IDCANCEL);
    });
    // Stops here if the dialog work was cut short, before the texts are matched to the controls by
    // index.
    ASSERT_EQ(shown.size(), std::size(numbers));
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], numbers[i].prompt) << numbers[i].id;
}

// The shapes clicked, a grade typed that the list does not hold, the limit
// typed: stored on OK, and not before.
TEST(BendingScheduleDialog, OkStoresTheChoicesAndATypedGradeIsKept)
{
    BeamViewProgram program;
    ASSERT_NE(program.Open(BeamView::Material, QB_MODEL_SLAB), nullptr);
    const int result = RunDialog(program, true, [&](CBoyeListeKonvDial& dialog) {
        // One click in each of the three groups: stirrups, main bars and hairpins. Button 2122
        // stands for stirrup shape 4, the pair that LoadStandardSetsTheControlsOnly also relies
        // on.
        Click(dialog, 2122);
        Click(dialog, 2127);
        Click(dialog, 2131);
        // Not one of the four grades in the list, so the field must take free text and not only a
        // choice.
        TypeInto(dialog, IDC_QB_MAIN_BAR_GRADE, "B550NC");
        TypeInto(dialog, IDC_QB_HAIRPIN_LIMIT, Number("0", "3"));
        TypeInto(dialog, IDC_QB_SLAB_WIDTH, "1200");
        // The controls are changed by now, but the record must still hold its defaults 0 and 0.5
        // until OK.
        EXPECT_EQ(OptionsOf(program)->GetInt(BL_STIRRUP_SHAPE), 0);
        EXPECT_FLOAT_EQ(OptionsOf(program)->GetFloat(BL_HAIRPIN_LIMIT), 0.5f);
        Press(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    const CBoyeListeKonvRec* options = OptionsOf(program);
    EXPECT_EQ(options->GetInt(BL_STIRRUP_SHAPE), BL_STIRRUP_DOUBLE_HOOKS);
    EXPECT_EQ(options->GetInt(BL_MAIN_BAR_SHAPE), BL_BAR_BENT_HOOKS);
    EXPECT_EQ(options->GetInt(BL_HAIRPIN_SHAPE), BL_HAIRPIN_VERTICAL_HOOKS);
    EXPECT_EQ(options->GetString(BL_MAIN_BAR_GRADE), "B550NC");
    // This grade was left alone in the dialog, so OK must store it unchanged.
    EXPECT_EQ(options->GetString(BL_STIRRUP_GRADE), "B500C");
    EXPECT_FLOAT_EQ(options->GetFloat(BL_HAIRPIN_LIMIT), 0.3f);
    EXPECT_FLOAT_EQ(options->GetFloat(BL_SLAB_WIDTH), 1200.0f);
}

TEST(BendingScheduleDialog, CancelStoresNothing)
{
    BeamViewProgram program;
    ASSERT_NE(program.Open(BeamView::Material, QB_MODEL_BEAM), nullptr);
    const int result = RunDialog(program, false, [&](CBoyeListeKonvDial& dialog) {
        // A shape, a grade and a number are changed, one of each kind of control, so that none of
        // them can slip into the record unnoticed.
        Click(dialog, 2120);
        TypeInto(dialog, IDC_QB_STIRRUP_GRADE, "B500A");
        TypeInto(dialog, IDC_QB_HAIRPIN_LIMIT, Number("0", "8"));
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    const CBoyeListeKonvRec* options = OptionsOf(program);
    EXPECT_EQ(options->GetInt(BL_STIRRUP_SHAPE), 0);
    EXPECT_EQ(options->GetString(BL_STIRRUP_GRADE), "B500C");
    EXPECT_FLOAT_EQ(options->GetFloat(BL_HAIRPIN_LIMIT), 0.5f);
}

// "Hent standard" puts the defaults into the controls only; the record
// takes them through OK.
TEST(BendingScheduleDialog, LoadStandardSetsTheControlsOnly)
{
    BeamViewProgram program;
    ASSERT_NE(program.Open(BeamView::Material, QB_MODEL_BEAM), nullptr);
    CBoyeListeKonvRec* options = OptionsOf(program);
    // All four values differ from the defaults 0, 0, 0.5 and B500C, so loading the standard has a
    // visible effect on each of them.
    options->PutInt(4, BL_STIRRUP_SHAPE);
    options->PutInt(2, BL_HAIRPIN_SHAPE);
    options->PutFloat(0.8f, BL_HAIRPIN_LIMIT);
    options->PutString("G250", BL_HAIRPIN_GRADE);
    // Cancel must come first: it leaves the record as set above, so the second pass opens with
    // button 2122 checked again. With OK first, the record would hold shape 0 and the opening
    // checks of the next pass would fail.
    for (const bool ok : {false, true}) {
        RunDialog(program, false, [&](CBoyeListeKonvDial& dialog) {
            EXPECT_EQ(CheckedIn(dialog, IDC_QB_STIRRUP_FIRST, IDC_QB_STIRRUP_LAST), 2122);
            EXPECT_EQ(ControlText(dialog, IDC_QB_HAIRPIN_GRADE), "G250");
            Press(dialog, IDC_QB_LOAD_STANDARD);
            EXPECT_EQ(CheckedIn(dialog, IDC_QB_STIRRUP_FIRST, IDC_QB_STIRRUP_LAST), IDC_QB_STIRRUP_FIRST);
            EXPECT_EQ(CheckedIn(dialog, IDC_QB_HAIRPIN_FIRST, IDC_QB_HAIRPIN_LAST), IDC_QB_HAIRPIN_FIRST);
            EXPECT_EQ(ControlText(dialog, IDC_QB_HAIRPIN_LIMIT), Number("0", "50"));
            EXPECT_EQ(ControlText(dialog, IDC_QB_HAIRPIN_GRADE), "B500C");
            // The controls already show the defaults here, while the record keeps 4 and 0.8.
            EXPECT_EQ(options->GetInt(BL_STIRRUP_SHAPE), 4);
            EXPECT_FLOAT_EQ(options->GetFloat(BL_HAIRPIN_LIMIT), 0.8f);
            Press(dialog, ok ? IDOK : IDCANCEL);
        });
        // After Cancel the stored 4 remains; after OK the loaded default 0 replaces it.
        EXPECT_EQ(options->GetInt(BL_STIRRUP_SHAPE), ok ? 0 : 4) << ok;
        EXPECT_EQ(options->GetInt(BL_HAIRPIN_SHAPE), ok ? 0 : 2) << ok;
        EXPECT_FLOAT_EQ(options->GetFloat(BL_HAIRPIN_LIMIT), ok ? 0.5f : 0.8f) << ok;
        EXPECT_EQ(options->GetString(BL_HAIRPIN_GRADE), ok ? "B500C" : "G250") << ok;
    }
}

// "Sett standard" with "Grense S/N" 0.3: new documents start with 0.3, and
// the user's settings keep it; the open document keeps its own value.
TEST(BendingScheduleDialog, SaveStandardMakesTheDefaultsOfNewDocuments)
{
    // Declared first and therefore destroyed last, so the defaults are put back only after both
    // programs below are gone.
    DefaultsRestorer restore;
    {
        // Lives in its own block, so this program has ended before the second one starts and reads
        // the defaults.
        BeamViewProgram program;
        ASSERT_NE(program.Open(BeamView::Material, QB_MODEL_BEAM), nullptr);
        RunDialog(program, false, [&](CBoyeListeKonvDial& dialog) {
            TypeInto(dialog, IDC_QB_HAIRPIN_LIMIT, Number("0", "3"));
            Click(dialog, 2129);
            TypeInto(dialog, IDC_QB_HAIRPIN_GRADE, "B500B");
            Press(dialog, IDC_QB_SAVE_STANDARD);
            // Cancel after saving the standard shows that the defaults do not depend on OK, and
            // that the open record stays at 0.5.
            Press(dialog, IDCANCEL);
        });
        EXPECT_FLOAT_EQ(OptionsOf(program)->GetFloat(BL_HAIRPIN_LIMIT), 0.5f);
    }
    // Any text for this field in the user's settings will do; the value itself is checked through
    // the new document below.
    EXPECT_FALSE(CAppUserFile().ReadFieldLimits("CBoyeListeKonvRec", BL_HAIRPIN_LIMIT).IsEmpty());
    BeamViewProgram fresh;
    ASSERT_NE(fresh.Open(BeamView::Material, QB_MODEL_BEAM), nullptr);
    const CBoyeListeKonvRec* options = OptionsOf(fresh);
    EXPECT_FLOAT_EQ(options->GetFloat(BL_HAIRPIN_LIMIT), 0.3f);
    EXPECT_EQ(options->GetInt(BL_HAIRPIN_SHAPE), BL_HAIRPIN_VERTICAL);
    EXPECT_EQ(options->GetString(BL_HAIRPIN_GRADE), "B500B");
    // Not changed in the dialog, so it was saved as the standard with the value it already had.
    EXPECT_EQ(options->GetString(BL_STIRRUP_GRADE), "B500C");
}
