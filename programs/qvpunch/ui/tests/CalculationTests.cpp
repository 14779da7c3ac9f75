// The calculation command of a punching document: a run that succeeds opens
// the table of the punching reinforcement of the X direction with the
// calculation state 1; a run that fails shows only "Kunne ikke utføre
// beregning" and leaves the state 0; the input check wants a load and bars
// in both directions, and the greyed command's prompt says which it misses; the oblique table waits for an oblique failure line;
// a file older than data version 604 loses its results; and the graphic
// window's edit modes need a graphic pane.
#include "PunchProgram.h"

#include <cmath>

#include "concrete/plates/CBStatikkPlate.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/testmodel/ModelWalk.h"
#include "concrete/plates/CTGPLastRec.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/ui/CGjen3WaySplitter.h"
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"
#include "programs/qvpunch/ui/CGjenSkjaerArmView.h"
#include "programs/qvpunch/ui/CGjenTreeControlView.h"
#include "programs/qvpunch/ui/CQvPunchDoc.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/PunchTypes.h"

namespace {

class Calculation : public PunchProgram {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        Enlarge();
    }
};

// A document whose file version the test sets.
class CVersionedDoc : public CQvPunchDoc {
public:
    void SetFileVersion(int version) { m_nDataVersion = version; }
};

} // namespace

TEST_F(Calculation, ARunThatSucceedsOpensTheShearTableOfTheXDirection)
{
    TypeWorkedColumn();
    SelectItem({"Gjennomlokking", "Materialdata"});
    ActiveDocument()->GetUndoList()->BeginAction(27426);
    ActiveDocument()->GetUndoList()->EndAction();
    Calculate();
    EXPECT_TRUE(TestResponder().Texts().empty());
    EXPECT_EQ(ActiveDocument()->GetCalcState(), 1);
    auto* shear = DynamicDowncast<CGjenSkjaerArmView>(UpperView());
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(shear->GetKind(), QP_KIND_X);
    EXPECT_EQ(Items().GetSelectedItem().GetText(), "Skjærarmering i X-retningen");
    EXPECT_EQ(Checked(ID_QP_SHEAR_X), 1);
    // The calculation cleared the undo list.
    EXPECT_EQ(ActiveDocument()->GetUndoList()->GetUndoCount(), 0);
}

TEST_F(Calculation, ARunThatFailsShowsOnlyItsMessageAndLeavesTheStateZero)
{
    // A load area outside the plate: the model tells why, then the program.
    TypeWorkedColumn();
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    Run()->GetPlateModel()->SetInt(1, kTyped, nullptr, SP_HAS_LEFT);
    Run()->GetPlateModel()->SetFloat(-100.0f, kTyped, nullptr, SP_LEFT);
    SelectItem({"Gjennomlokking", "Krefter"});
    TestResponder().Reset();
    Calculate();
    const std::vector<CString> texts = TestResponder().Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Kunne ikke utføre beregning");
    EXPECT_EQ(ActiveDocument()->GetCalcState(), 0);
    EXPECT_EQ(Items().GetSelectedItem().GetText(), "Krefter");
    EXPECT_EQ(MainFrame()->GetStatusBar().GetPaneText(0), "Kunne ikke utføre beregning");
    // A run that succeeds no longer says so.
    Run()->GetPlateModel()->SetInt(0, kTyped, nullptr, SP_HAS_LEFT);
    TestResponder().Reset();
    Calculate();
    EXPECT_TRUE(TestResponder().Texts().empty());
    EXPECT_NE(MainFrame()->GetStatusBar().GetPaneText(0), "Kunne ikke utføre beregning");
}

TEST_F(Calculation, ANumberThatIsNoneIsRefusedBeforeTheRun)
{
    // The column calculated, then a number that is none put into its
    // document as a file may hold it: in the load, where the calculation
    // names its input, and in a page margin, which it does not. Refused,
    // the run fails as any run that fails.
    TypeWorkedColumn();
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), QP_CALC_PUNCHING);
    const char* load = Run()->GetLoads()->GetAt(0)->GetRuntimeClass()->m_lpszClassName;
    const struct {
        const char* what;
        const char* record;
        int field;
        double value;
        double typed;
        const char* shown;
    } cases[] = {
        {"a load that is no number", load, PL_FORCE, std::nan(""), 600.0, "(ikke et tall)"},
        {"an infinite page margin", "CQvGjennomKjor", KJ_TOP_MARGIN, HUGE_VAL, 10.0, "(uendelig)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(PutNumberAsRead(Run(), c.record, c.field, c.value));
        TestResponder().Reset();
        ActiveDocument()->OnCalculate();
        Process();
        const std::vector<CString> texts = TestResponder().Texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].Left(47), "Noen inndata har en verdi som ikke er tillatt (");
        EXPECT_NE(texts[0].Find(c.shown), -1);
        // A run that fails leaves the state zero here.
        EXPECT_EQ(ActiveDocument()->GetCalcState(), 0);
        EXPECT_EQ(texts.back(), "Kunne ikke utføre beregning");
        ASSERT_TRUE(PutNumberAsRead(Run(), c.record, c.field, c.typed));
        Calculate();
        ASSERT_EQ(ActiveDocument()->GetCalcState(), QP_CALC_PUNCHING);
    }
}

TEST_F(Calculation, TheInputCheckWantsALoadAndBarsInBothDirections)
{
    EXPECT_FALSE(ActiveDocument()->CheckInput()); // a new document has no load
    TypeWorkedColumn();
    EXPECT_TRUE(ActiveDocument()->CheckInput());
    EXPECT_TRUE(Enabled(ID_QV_CALCULATE));
    struct Case {
        const char* what;
        CQvRecordList* (*list)(CQvGjennomKjor&);
    };
    const Case cases[] = {
        {"no load", [](CQvGjennomKjor& run) -> CQvRecordList* { return run.GetLoads(); }},
        {"no bars in X", [](CQvGjennomKjor& run) -> CQvRecordList* { return run.GetTensionReinforcement(0); }},
        {"no bars in Z", [](CQvGjennomKjor& run) -> CQvRecordList* { return run.GetTensionReinforcement(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQvRecordList* list = c.list(*Run());
        CQvUndoList* undo = ActiveDocument()->GetUndoList();
        undo->BeginAction(27442);
        list->RemoveAll();
        undo->EndAction();
        EXPECT_FALSE(ActiveDocument()->CheckInput());
        // The command is not offered, and the run hook refuses to run.
        EXPECT_FALSE(Enabled(ID_QV_CALCULATE));
        EXPECT_EQ(ActiveDocument()->Calculate(), 0);
        EXPECT_EQ(ActiveDocument()->GetCalcState(), 0);
        // Back as it was.
        ActiveDocument()->OnEditUndo();
        EXPECT_TRUE(ActiveDocument()->CheckInput());
    }
}

TEST_F(Calculation, TheGreyedCalculationSaysWhatItWaitsFor)
{
    // The prompt of "Beregning" (menu, button, F9) in the status bar names
    // what the input check misses while the command is greyed.
    TypeWorkedColumn();
    constexpr int kLoads = -1;
    struct Case {
        std::vector<int> emptied; // kLoads, or the bars of the direction
        const char* prompt;
    };
    const Case cases[] = {
        {{}, "Beregn resultater"},
        {{kLoads}, "Beregningen venter på en last (Krefter)."},
        {{QP_KIND_X}, "Beregningen venter på strekkarmering i X-retningen."},
        {{QP_KIND_Z}, "Beregningen venter på strekkarmering i Z-retningen."},
        {{QP_KIND_X, QP_KIND_Z}, "Beregningen venter på strekkarmering i X-retningen og strekkarmering i Z-retningen."},
        {{kLoads, QP_KIND_X, QP_KIND_Z},
         "Beregningen venter på en last (Krefter), strekkarmering i X-retningen og strekkarmering i Z-retningen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        CQvUndoList* undo = ActiveDocument()->GetUndoList();
        undo->BeginAction(27442);
        for (const int list : c.emptied) {
            if (list == kLoads)
                Run()->GetLoads()->RemoveAll();
            else
                Run()->GetTensionReinforcement(list)->RemoveAll();
        }
        undo->EndAction();
        EXPECT_EQ(Enabled(ID_QV_CALCULATE), c.emptied.empty());
        MainFrame()->SendMessage(WM_SETMESSAGESTRING, ID_QV_CALCULATE);
        EXPECT_EQ(MainFrame()->GetStatusBar().GetPaneText(0), CString(c.prompt));
        if (!c.emptied.empty())
            ActiveDocument()->OnEditUndo();
    }
}

TEST_F(Calculation, TheObliqueTableWaitsForAnObliqueFailureLine)
{
    TypeWorkedColumn();
    EXPECT_FALSE(Enabled(ID_QP_SHEAR_OBLIQUE));
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    EXPECT_FALSE(Run()->HasObliqueFailureLine());
    EXPECT_FALSE(Enabled(ID_QP_SHEAR_OBLIQUE));
    EXPECT_TRUE(Enabled(ID_QP_SHEAR_X));
    EXPECT_TRUE(Enabled(ID_QP_SHEAR_Z));
    // Edges X2 = 500 and Z1 = -500: a plate corner near the column.
    CStatGjenPlate* model = Run()->GetPlateModel();
    model->SetInt(1, kTyped, nullptr, SP_HAS_RIGHT);
    model->SetFloat(500.0f, kTyped, nullptr, SP_RIGHT);
    model->SetInt(1, kTyped, nullptr, SP_HAS_TOP);
    model->SetFloat(-500.0f, kTyped, nullptr, SP_TOP);
    Calculate();
    ASSERT_EQ(ActiveDocument()->GetCalcState(), 1);
    EXPECT_TRUE(Run()->HasObliqueFailureLine());
    EXPECT_TRUE(Enabled(ID_QP_SHEAR_OBLIQUE));
    Command(ID_QP_SHEAR_OBLIQUE);
    auto* shear = DynamicDowncast<CGjenSkjaerArmView>(UpperView());
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(shear->GetKind(), QP_KIND_OBLIQUE);
}

TEST(PunchDocument, AFileOlderThanVersion604LosesItsResults)
{
    CVersionedDoc document;
    document.SetCalcState(1);
    int flags = 0;
    document.SetFileVersion(604);
    EXPECT_EQ(document.GetFileFormatFlags(flags), 1);
    EXPECT_EQ(document.GetCalcState(), 1);
    document.SetFileVersion(603);
    EXPECT_EQ(document.GetFileFormatFlags(flags), 1);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(document.GetCalcState(), 0);
    // The oldest format, 16-bit values, too.
    document.SetCalcState(1);
    document.SetFileVersion(0);
    EXPECT_EQ(document.GetFileFormatFlags(flags), 1);
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(document.GetCalcState(), 0);
}

TEST_F(Calculation, TheEditModesNeedAGraphicPane)
{
    SelectItem({"Gjennomlokking", "Geometri"});
    ASSERT_NE(GraphicFrame(), nullptr);
    for (UINT id = ID_QP_MODE_SELECT; id <= ID_QP_MODE_CIRCLE_OPENING; ++id)
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(Checked(ID_QP_MODE_SELECT), 1);
    Command(ID_QP_MODE_RECT_OPENING);
    EXPECT_EQ(GraphicFrame()->GetMode(), 6);
    EXPECT_EQ(Checked(ID_QP_MODE_RECT_OPENING), 1);
    EXPECT_EQ(Checked(ID_QP_MODE_SELECT), 0);
    SelectItem({"Gjennomlokking", "Resultater", "Minimumsarmering"});
    EXPECT_EQ(GraphicFrame(), nullptr);
    for (UINT id = ID_QP_MODE_SELECT; id <= ID_QP_MODE_CIRCLE_OPENING; ++id)
        EXPECT_FALSE(Enabled(id)) << id;
    Command(ID_QP_MODE_SELECT); // nothing happens
}

TEST_F(Calculation, TheGraphicPaneTakesItsRowAgainAfterAResultWindow)
{
    // Geometry, a result window, the material: the graphic window comes
    // back below the form, as large as before.
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Geometri"}));
    ASSERT_NE(GraphicFrame(), nullptr);
    CRect first;
    GraphicFrame()->GetWindowRect(&first);
    ASSERT_GT(first.Height(), 100);
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Resultater", "Minimumsarmering"}));
    EXPECT_EQ(GraphicFrame(), nullptr);
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Materialdata"}));
    ASSERT_NE(GraphicFrame(), nullptr);
    CRect again;
    GraphicFrame()->GetWindowRect(&again);
    EXPECT_EQ(again, first);
    CRect upper;
    UpperView()->GetWindowRect(&upper);
    EXPECT_LT(upper.bottom, again.top);
}

TEST_F(Calculation, TheResultTableComesInTheWindowOfTheDocumentCalculated)
{
    // Two documents; the focus in the form of the second when its run
    // replaces that form: the second stays the active one, its result table
    // taking the focus (a window losing the focus hands it on to the next
    // that takes it, in any document).
    CQvPunchDoc* second = NewDocument();
    ASSERT_NE(second, nullptr);
    Enlarge();
    CGjen3WaySplitter* workspace = Workspace();
    TypeWorkedColumn();
    ASSERT_TRUE(SelectItem({"Gjennomlokking", "Armering"}));
    CWnd* angle = UpperView()->GetDlgItem(IDC_QP_SHEAR_ANGLE);
    ASSERT_NE(angle, nullptr);
    CRect field;
    angle->GetClientRect(&field);
    ClickTestMouse(angle->m_hWnd, field.CenterPoint());
    Process();
    ASSERT_EQ(CWnd::GetFocus(), angle);
    Calculate();
    Process();
    ASSERT_EQ(second->GetCalcState(), 1);
    EXPECT_EQ(Workspace(), workspace);
    EXPECT_EQ(ActiveDocument(), second);
    ASSERT_NE(DynamicDowncast<CGjenSkjaerArmView>(UpperView()), nullptr);
    CWnd* focus = CWnd::GetFocus();
    EXPECT_TRUE(focus && (focus == UpperView() || UpperView()->IsChild(focus)));
    // A button of the tool bar, which takes no focus, replaces the table
    // that has it: the new form takes it.
    Command(ID_QP_MATERIAL);
    Process();
    EXPECT_EQ(Workspace(), workspace);
    focus = CWnd::GetFocus();
    EXPECT_TRUE(focus && (focus == UpperView() || UpperView()->IsChild(focus)));
}
