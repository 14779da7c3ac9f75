// The commands of the document window and the tree in each model: the
// concrete "Data" and "Resultater" commands, the tools of the graphic
// windows, and "Nytt a&rmeringssnitt" with its undo step.
#include "BeamProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "platform/base/StandardIds.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CBArmFigure.h"
#include "programs/qvbeam/ui/CBetBjelk3WaySplitter.h"
#include "programs/qvbeam/ui/CLArmFigure.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"
#include "programs/qvbeam/ui/CQvBetBjelkeTreeCView.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsUiResources.h"

#include <string>

namespace {

using BeamCommands = BeamProgram;

// The concrete commands of the document window; the sections that can be
// drawn are shown in every beam document.
constexpr UINT kConcreteInputCommands[] = {ID_QVB_GENERAL_DATA, ID_QVB_BOTTOM_BARS, ID_QVB_TOP_BARS,
                                           ID_QVB_STIRRUPS, ID_QVB_MINIMUM_MAIN, ID_QVB_MINIMUM_STIRRUPS};
// The crack check is tested only as disabled; it has no row in the table of
// TheResultCommandsOfACheckedBeamShowTheirItems.
constexpr UINT kConcreteResultCommands[] = {ID_QVB_FLANGE_WIDTHS, ID_QVB_REQUIRED,     ID_QVB_UNMET,
                                            ID_QVB_SUMMARY_1,     ID_QVB_SUMMARY_2,    ID_QVB_MOMENT_CHECK,
                                            ID_QVB_SHEAR_CHECK,   ID_QVB_CRACK_CHECK,  ID_BJ_QUANTITIES};

} // namespace

// Fills the statics document with the same beam as the other tests, so the commands are off
// because of the model kind and not because data is missing.
TEST_F(BeamCommands, AStaticsDocumentHasEveryConcreteCommandDisabledButTheDrawnSections)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_STATICS), nullptr);
    BuildTwoSpanBeam();
    for (UINT id : kConcreteInputCommands)
        EXPECT_FALSE(Enabled(id)) << id;
    for (UINT id : kConcreteResultCommands)
        EXPECT_FALSE(Enabled(id)) << id;
    for (UINT id : {ID_QVB_TOOL_BARS, ID_QVB_TOOL_SECTION, ID_QVB_TOOL_AUTO, ID_QVB_TOOL_NEW_POINT})
        EXPECT_FALSE(Enabled(id)) << id;
    // The one concrete command that stays enabled in a statics document, which is why it is not in
    // the list of input commands above.
    EXPECT_TRUE(Enabled(ID_QVB_DRAWN_SECTIONS));
    // The statics' own commands stay.
    EXPECT_TRUE(Enabled(ID_BJ_SPAN_FORCES));
    EXPECT_TRUE(Enabled(ID_BJ_MATERIAL));
}

TEST_F(BeamCommands, TheInputCommandsOfABeamAndASlabShowTheirItems)
{
    ASSERT_TRUE(Start());
    const struct {
        UINT id;
        const char* item;
        bool slab; // enabled in a slab too
    } commands[] = {
        {ID_QVB_GENERAL_DATA, "Armering", true},
        {ID_QVB_BOTTOM_BARS, "Armering i underkant", true},
        {ID_QVB_TOP_BARS, "Armering i overkant", true},
        {ID_QVB_STIRRUPS, "Bøylearmering", false},
        {ID_QVB_MINIMUM_MAIN, "Minimumsarmering, lengderetning", true},
        {ID_QVB_DRAWN_SECTIONS, "Presentasjon av alle snitt", true},
    };
    // Both documents are opened in the same program. Commands and tree items follow the active
    // window, so the second round works on the slab.
    for (int kind : {QB_MODEL_BEAM, QB_MODEL_SLAB}) {
        SCOPED_TRACE(kind);
        ASSERT_NE(NewDocument(kind), nullptr);
        for (const auto& c : commands) {
            // In a beam each row is enabled; in a slab only the stirrup row is off, and it is then
            // skipped because there is no item to select.
            const bool enabled = kind == QB_MODEL_BEAM || c.slab;
            EXPECT_EQ(Enabled(c.id), enabled) << c.item;
            if (!enabled)
                continue;
            Command(c.id);
            EXPECT_EQ(Items().GetSelectedItem().GetText(), c.item);
            // A command counts as checked while its item is the selected one in the tree.
            EXPECT_EQ(Checked(c.id), 1) << c.item;
        }
    }
}

// Takes the same beam from no results to calculated ones, and then goes through the result
// commands one after the other.
TEST_F(BeamCommands, TheResultCommandsOfACheckedBeamShowTheirItems)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    // Before the calculation there is nothing to show.
    for (UINT id : kConcreteResultCommands)
        EXPECT_FALSE(Enabled(id)) << id;
    // Only field 1 is off.
    ChooseOptions({1, 0, 1, 1, 1, 1, 1}, BB_MODE_DESIGN);
    Calculate();
    // Four of the rows lead to items with the same text, "Feltnummer: 1", one under each of
    // several results. The text alone cannot tell them apart, so the checked state of the command
    // is tested too.
    const struct {
        UINT id;
        const char* item;
    } commands[] = {
        {ID_QVB_SUMMARY_1, "Sammendrag av kapasitetskontroll"},
        {ID_QVB_UNMET, "Minimumskrav som ikke er oppfylt"},
        {ID_QVB_FLANGE_WIDTHS, "Effektive flensbredder"},
        {ID_QVB_REQUIRED, "Feltnummer: 1"},
        {ID_QVB_SUMMARY_2, "Feltnummer: 1"},
        {ID_QVB_MOMENT_CHECK, "Feltnummer: 1"},
        {ID_QVB_SHEAR_CHECK, "Feltnummer: 1"},
        {ID_BJ_QUANTITIES, "Mengder"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.id);
        // Has to stop the test: a disabled command would leave the previous item selected, which
        // may carry the very text expected here.
        ASSERT_TRUE(Enabled(c.id));
        Command(c.id);
        CTreeItemRef selected = Items().GetSelectedItem();
        EXPECT_EQ(selected.GetText(), c.item);
        EXPECT_EQ(Checked(c.id), 1);
    }
    // The moment check of the first span sits under its own item.
    Command(ID_QVB_MOMENT_CHECK);
    EXPECT_EQ(Items().GetSelectedItem().GetParent().GetText(), "Kapasitetskontroll for moment");
}

TEST_F(BeamCommands, TheReinforcementDrawingBelowShowsTheBarsAndStirrupsOfADesignedBeam)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    ChooseOptions({1, 1, 1, 1, 1, 1, 1}, BB_MODE_DESIGN);
    Calculate();
    // Without calculated bars the drawing would have nothing to show, and the part counts below
    // would say nothing about the drawing.
    ASSERT_GT(Run()->GetBottomBars()->GetCount(), 0);
    Command(ID_QVB_BOTTOM_BARS);
    CArmGrafFrame* frame = Workspace()->GetReinforcementFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetBarFigure(), nullptr);
    EXPECT_GT(frame->GetBarFigure()->GetPartCount(), 0);
    EXPECT_GT(frame->GetStirrupFigure()->GetPartCount(), 0);
    // The same after the document was saved and opened again.
    const CString path = CString(TestOutputFolder()) + "/tegning.qv3";
    ASSERT_TRUE(ActiveDocument()->OnSaveDocument(path));
    // Closing the document takes its window along, so the frame fetched above must not be used
    // after this; it is asked for again once the file is open.
    Command(ID_FILE_CLOSE);
    // Opened through the application with the path given, so no file dialog is involved.
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    Process();
    Command(ID_QVB_BOTTOM_BARS);
    frame = Workspace()->GetReinforcementFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(frame->GetBarFigure()->GetPartCount(), 0);
    EXPECT_GT(frame->GetStirrupFigure()->GetPartCount(), 0);
}

TEST_F(BeamCommands, TheReinforcementToolsWorkOnlyInTheReinforcementDrawing)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    // Calculated with the options a new document has, as this test does not choose its own.
    Calculate();
    // The material page has no reinforcement drawing below it, so the frame is null and the tools
    // have nothing to work on.
    Command(ID_BJ_MATERIAL);
    EXPECT_EQ(Workspace()->GetReinforcementFrame(), nullptr);
    for (UINT id : {ID_QVB_TOOL_BARS, ID_QVB_TOOL_SECTION, ID_QVB_TOOL_AUTO, ID_QVB_TOOL_NEW_POINT})
        EXPECT_FALSE(Enabled(id)) << id;
    // The bottom bars show the reinforcement drawing below.
    Command(ID_QVB_BOTTOM_BARS);
    ASSERT_NE(Workspace()->GetReinforcementFrame(), nullptr);
    EXPECT_TRUE(Enabled(ID_QVB_TOOL_AUTO));
    EXPECT_EQ(Checked(ID_QVB_TOOL_AUTO), Run()->GetAutoRecalc() ? 1 : 0);
    // The state before is remembered instead of assumed, so the test holds whether recalculation
    // starts on or off.
    const int before = Run()->GetAutoRecalc();
    Command(ID_QVB_TOOL_AUTO);
    EXPECT_NE(Run()->GetAutoRecalc(), before);
    // The section editor's tool stays off there.
    EXPECT_FALSE(Enabled(ID_QVB_TOOL_NEW_POINT));
}

TEST_F(BeamCommands, ANewReinforcementSectionIsOneUndoStepAndWaitsForTheSectionReinforcement)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(QB_MODEL_BEAM), nullptr);
    BuildTwoSpanBeam();
    CQvRecordList* sections = Run()->GetDrawnSections();
    ASSERT_NE(sections, nullptr);
    EXPECT_FALSE(Enabled(ID_QVB_NEW_DRAWN_SECTION));
    // Sent although it is disabled: the main window's routing must drop it, so no section appears.
    Command(ID_QVB_NEW_DRAWN_SECTION);
    EXPECT_EQ(sections->GetCount(), 0);

    // Sets the two calculation states by hand instead of running a calculation. They are added to
    // the present state, so bits already set are kept.
    ActiveDocument()->SetCalcState(ActiveDocument()->GetCalcState() | QB_CALC_STATICS |
                                   QB_CALC_SECTION_REINFORCEMENT);
    Process();
    ASSERT_TRUE(Enabled(ID_QVB_NEW_DRAWN_SECTION));
    CQvUndoList* undo = ActiveDocument()->GetUndoList();
    ASSERT_NE(undo, nullptr);
    // Two sections are made so that the undo below can show that each insertion is a step of its
    // own.
    for (int made = 1; made <= 2; ++made) {
        Command(ID_QVB_NEW_DRAWN_SECTION);
        EXPECT_EQ(sections->GetCount(), made);
        CString text;
        EXPECT_TRUE(ActiveDocument()->GetUndoCommandText(text));
        // The undo text is a menu text: the tab separates the name of the step from its shortcut.
        EXPECT_EQ(text, "Angre Sett inn\tCtrl+Z");
    }
    // The new section's item is selected below "Presentasjon av alle snitt".
    const std::initializer_list<const char*> list = {"Dimensjonering av rarizevideza", "Armering",
                                                     "Presentasjon av alle snitt"};
    EXPECT_EQ(ChildTexts(Find(list)).size(), 2u);
    EXPECT_EQ(Items().GetSelectedItem().GetParent().GetText(), "Presentasjon av alle snitt");
    // Each undo takes away exactly one section, from 2 to 1 and then to 0, and the tree items must
    // go with them.
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(sections->GetCount(), 1);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(sections->GetCount(), 0);
    EXPECT_TRUE(ChildTexts(Find(list)).empty());
}
