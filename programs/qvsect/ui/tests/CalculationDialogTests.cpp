// The calculation of a section document in its window steps: the dialog of
// the element kind with its steps and the marks of the valid results, the
// design forced on a model without main reinforcement with the dialog
// saying what a check needs, the design of bars the user gave only by the
// user's choice, no undo recorded
// while the dialog is open, the run clearing the undo history, and the
// failure told.
#include "SectUiProgram.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvUndoList.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CButton.h"
#include "platform/gdi/CClientDC.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsect/ui/CBetBerDial.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/model/CBetBerRec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectTypes.h"

#include <gtest/gtest.h>

namespace {

CBetBerRec* Options(CQvSectDoc* document)
{
    return document->GetRunRecord()->GetOptions();
}

// A group in the section's list of the type.
void AddGroup(CQvSectDoc* document, int typeId)
{
    CQvRecordList* list = document->GetRunRecord()->GetSectionList(typeId);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->AddTail(nullptr), nullptr);
}

} // namespace

TEST(SectCalculationDialogs, EachKindHasItsDialogAndSteps)
{
    SectUiProgram program;
    const struct {
        int kind;
        const char* dialogClass;
        std::vector<int> steps;
        std::vector<int> absent;
        const char* picture;
    } cases[] = {
        {SK_SLAB, "CBetBerDekkDial", {IDC_QS_MINIMUM, IDC_QS_CAPACITY, IDC_QS_CRACK},
         {IDC_QS_TORSION, IDC_QS_NM, IDC_QS_STIFFNESS}, "qvsect-beregning-dekke"},
        {SK_SINGLE_WALL, "CBetBerDekkDial", {IDC_QS_MINIMUM, IDC_QS_CAPACITY, IDC_QS_CRACK}, {IDC_QS_TORSION},
         nullptr},
        {SK_T_BEAM, "CBetBerBjeDial", {IDC_QS_MINIMUM, IDC_QS_CAPACITY, IDC_QS_TORSION, IDC_QS_CRACK},
         {IDC_QS_NM}, "qvsect-beregning-bjelke"},
        {SK_ROUND_COLUMN, "CBetBerSoyDial",
         {IDC_QS_MINIMUM, IDC_QS_CAPACITY, IDC_QS_CRACK, IDC_QS_NM, IDC_QS_STIFFNESS}, {IDC_QS_TORSION},
         "qvsect-beregning-soyle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialogClass);
        CQvSectDoc* document = program.NewDocument(c.kind);
        ASSERT_NE(document, nullptr);
        WhenModalLoopRuns([&] {
            auto* dialog = OpenDialog<CBetBerDial>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_STREQ(dialog->GetRuntimeClass()->m_lpszClassName, c.dialogClass);
            CString caption;
            dialog->GetWindowText(caption);
            EXPECT_EQ(caption, "Beregning");
            for (const int step : c.steps)
                EXPECT_NE(dialog->GetDlgItem(step), nullptr) << step;
            for (const int step : c.absent)
                EXPECT_EQ(dialog->GetDlgItem(step), nullptr) << step;
            for (const int radio : {IDC_QS_DESIGN, IDC_QS_CHECK})
                EXPECT_NE(dialog->GetDlgItem(radio), nullptr);
            if (c.picture)
                DialogPicture(dialog, c.picture);
            dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_FALSE(document->ChooseCalculation());
        document->OnCloseDocument();
    }
}

TEST(SectCalculationDialogs, WithoutMainReinforcementOnlyTheDesign)
{
    // A slab told to check, but without groups: "Beregne" is chosen and
    // "Kontrollere" cannot be; OK stores the design.
    SectUiProgram program;
    CQvSectDoc* document = program.NewDocument(SK_SLAB);
    Options(document)->PutInt(1, BB_MODE);
    WhenModalLoopRuns([] {
        auto* dialog = OpenDialog<CBetBerDial>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetCheckedRadioButton(IDC_QS_DESIGN, IDC_QS_CHECK), IDC_QS_DESIGN);
        EXPECT_FALSE(dialog->GetDlgItem(IDC_QS_CHECK)->IsWindowEnabled());
        EXPECT_TRUE(dialog->GetDlgItem(IDC_QS_DESIGN)->IsWindowEnabled());
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(document->ChooseCalculation());
    EXPECT_EQ(Options(document)->GetInt(BB_MODE), 0);

    // With a group below it may check.
    AddGroup(document, CM_LIST_GIVEN_BOTTOM);
    Options(document)->PutInt(1, BB_MODE);
    WhenModalLoopRuns([] {
        auto* dialog = OpenDialog<CBetBerDial>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetCheckedRadioButton(IDC_QS_DESIGN, IDC_QS_CHECK), IDC_QS_CHECK);
        EXPECT_TRUE(dialog->GetDlgItem(IDC_QS_CHECK)->IsWindowEnabled());
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(document->ChooseCalculation());
    EXPECT_EQ(Options(document)->GetInt(BB_MODE), 1);
    document->OnCloseDocument();
}

TEST(SectCalculationDialogs, TheDialogSaysWhatACheckOfTheBarsNeeds)
{
    // Without the main reinforcement a check needs, "Kontrollere" is
    // disabled and the dialog names what it needs; with it, nothing is
    // said.
    SectUiProgram program;
    const struct {
        int kind;
        std::vector<int> lists; // the lists given a group
        const char* reason;     // null: the check is there
    } cases[] = {
        {SK_SLAB, {}, "Kontrollere krever armering i underkant."},
        {SK_SLAB, {CM_LIST_GIVEN_BOTTOM}, nullptr},
        {SK_T_BEAM, {}, "Kontrollere krever armering i både underkant og overkant."},
        {SK_RECT_BEAM, {CM_LIST_GIVEN_BOTTOM, CM_LIST_GIVEN_TOP}, nullptr},
        {SK_RECT_COLUMN, {}, "Kontrollere krever armering i både venstre og høyre kant."},
        {SK_ROUND_COLUMN, {}, "Kontrollere krever strekkarmering."},
        {SK_ROUND_COLUMN, {CP_LIST_GIVEN_BARS}, nullptr},
        {SK_DOUBLE_WALL, {}, "Kontrollere krever armering i både venstre og høyre side."},
        {SK_SINGLE_WALL, {}, "Kontrollere krever armering i veggen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.lists.size());
        CQvSectDoc* document = program.NewDocument(c.kind);
        for (const int list : c.lists)
            AddGroup(document, list);
        WhenModalLoopRuns([&] {
            auto* dialog = OpenDialog<CBetBerDial>();
            ASSERT_NE(dialog, nullptr);
            CWnd* reason = dialog->GetDlgItem(IDC_QS_CHECK_REASON);
            EXPECT_NE(reason, nullptr);
            CString text;
            if (reason)
                reason->GetWindowText(text);
            EXPECT_EQ(text, c.reason ? c.reason : "");
            EXPECT_EQ(reason && reason->IsWindowVisible(), c.reason != nullptr);
            EXPECT_EQ(dialog->GetDlgItem(IDC_QS_CHECK)->IsWindowEnabled() != FALSE, c.reason == nullptr);
            if (c.kind == SK_T_BEAM)
                DialogPicture(dialog, "qvsect-beregning-uten-armering");
            dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_FALSE(document->ChooseCalculation());
        document->OnCloseDocument();
    }
}

TEST(SectCalculationDialogs, BarsTheUserGaveAreDesignedAnewOnlyWhenTheUserChoosesIt)
{
    // A T-beam with 4Ø20 below and nothing above cannot be checked; a
    // design would replace the user's bars. The dialog chooses neither
    // way and says so: OK waits until "Beregne" is chosen.
    SectUiProgram program;
    CQvSectDoc* document = program.NewDocument(SK_T_BEAM);
    CQvRecordList* bottom = document->GetRunRecord()->GetSectionList(CM_LIST_GIVEN_BOTTOM);
    CQvRecord* group = bottom->GetRecordAt(bottom->AddTail(nullptr));
    group->PutFloat(20.0f, BA_DIAMETER);
    group->PutInt(4, BA_BARS);
    for (const int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        Options(document)->PutInt(stored, BB_MODE);
        WhenModalLoopRuns([] {
            auto* dialog = OpenDialog<CBetBerDial>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->GetCheckedRadioButton(IDC_QS_DESIGN, IDC_QS_CHECK), 0);
            EXPECT_FALSE(dialog->GetDlgItem(IDC_QS_CHECK)->IsWindowEnabled());
            EXPECT_FALSE(dialog->GetDlgItem(IDOK)->IsWindowEnabled());
            CString text;
            if (CWnd* reason = dialog->GetDlgItem(IDC_QS_CHECK_REASON))
                reason->GetWindowText(text);
            EXPECT_EQ(text, "Kontrollere krever armering i både underkant og overkant.\n"
                            "Beregne erstatter armeringen som er lagt inn.");
            // OK (Enter) does nothing yet.
            dialog->SendMessage(WM_COMMAND, IDOK, 0);
            EXPECT_TRUE(dialog->IsWindowVisible());
            if (dialog->IsWindowVisible())
                dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_FALSE(document->ChooseCalculation());
        EXPECT_EQ(Options(document)->GetInt(BB_MODE), stored);
    }
    // The user chooses "Beregne": OK closes the dialog with the design.
    Options(document)->PutInt(1, BB_MODE);
    WhenModalLoopRuns([] {
        auto* dialog = OpenDialog<CBetBerDial>();
        ASSERT_NE(dialog, nullptr);
        DialogPicture(dialog, "qvsect-beregning-velg-beregne");
        // A click on the button's circle.
        CWnd* design = dialog->GetDlgItem(IDC_QS_DESIGN);
        CRect button;
        design->GetClientRect(&button);
        ClickTestMouse(design->m_hWnd, POINT{6, button.Height() / 2});
        ProcessTestEvents();
        EXPECT_EQ(dialog->GetCheckedRadioButton(IDC_QS_DESIGN, IDC_QS_CHECK), IDC_QS_DESIGN);
        EXPECT_TRUE(dialog->GetDlgItem(IDOK)->IsWindowEnabled());
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(document->ChooseCalculation());
    EXPECT_EQ(Options(document)->GetInt(BB_MODE), 0);
    document->OnCloseDocument();
}

TEST(SectCalculationDialogs, TheMarksShowTheValidStepsAndNoUndoIsRecorded)
{
    SectUiProgram program;
    CQvSectDoc* document = program.NewDocument(SK_RECT_COLUMN);
    document->SetCalcState(QS_CALC_MINIMUM | QS_CALC_CRACK | QS_CALC_NM);
    CQvUndoList& undo = *document->GetUndoList();
    undo.Clear();
    std::vector<std::pair<int, int>> dark;
    WhenModalLoopRuns([&] {
        auto* dialog = OpenDialog<CBetBerDial>();
        ASSERT_NE(dialog, nullptr);
        dialog->Invalidate();
        dialog->UpdateWindow();
        ProcessTestEvents();
        for (const int mark : {IDC_QS_MARK_MINIMUM, IDC_QS_MARK_CAPACITY, IDC_QS_MARK_CRACK, IDC_QS_MARK_NM,
                               IDC_QS_MARK_STIFFNESS})
            dark.emplace_back(mark, DarkPixels(dialog->GetDlgItem(mark)));
        EXPECT_FALSE(dialog->ShowsMark(IDC_QS_MARK_TORSION));
        DialogPicture(dialog, "qvsect-beregning-merker");
        // A step changed is stored on OK, with no undo.
        ClickTestWindow(dialog->GetDlgItem(IDC_QS_STIFFNESS)->m_hWnd);
        EXPECT_EQ(Options(document)->GetInt(BB_STIFFNESS), 1);
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(document->ChooseCalculation());
    for (const auto& [mark, pixels] : dark) {
        SCOPED_TRACE(mark);
        const bool set = mark == IDC_QS_MARK_MINIMUM || mark == IDC_QS_MARK_CRACK || mark == IDC_QS_MARK_NM;
        if (set) {
            EXPECT_GT(pixels, 10);
        }
        else
            EXPECT_EQ(pixels, 0);
    }
    EXPECT_EQ(Options(document)->GetInt(BB_STIFFNESS), 0);
    EXPECT_EQ(undo.GetUndoCount(), 0);
    EXPECT_FALSE(undo.IsSuspended());
    EXPECT_EQ(undo.GetNestingCount(), 0);
    document->OnCloseDocument();
}

TEST(SectCalculationDialogs, TheRunAndItsEnd)
{
    SectUiProgram program;
    CQvSectDoc* document = program.NewDocument(SK_RECT_BEAM);
    // All steps off: nothing done, and the failure told.
    CBetBerRec* options = Options(document);
    for (int step = BB_MINIMUM; step <= BB_STIFFNESS; ++step)
        options->PutBool(0, step);
    options->PutInt(1, BB_MODE);
    EXPECT_EQ(document->Calculate(), 0);
    TestResponder().Reset();
    document->OnCalculated(0);
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_EQ(TestResponder().Texts()[0], "Kunne ikke utføre beregning");
    // The minimum alone: its bit, kept by the document; the undo history
    // went with the run.
    options->PutBool(1, BB_MINIMUM);
    CQvRecordList* bottom = document->GetRunRecord()->GetSectionList(CM_LIST_GIVEN_BOTTOM);
    {
        CQvUndoActionScope edit(document->GetUndoList(), 0);
        bottom->AddTail(nullptr);
        edit.Commit();
    }
    ASSERT_GT(document->GetUndoList()->GetUndoCount(), 0);
    EXPECT_EQ(document->Calculate(), QS_CALC_MINIMUM);
    EXPECT_EQ(document->GetCalcState() & QS_CALC_MINIMUM, QS_CALC_MINIMUM);
    EXPECT_EQ(document->GetUndoList()->GetUndoCount(), 0);
    // Without a document window nothing more shows.
    TestResponder().Reset();
    document->OnCalculated(QS_CALC_MINIMUM);
    EXPECT_TRUE(TestResponder().Texts().empty());
    document->OnCloseDocument();
}

// A material the run refuses is told by the document's run as the box it
// always was, before the document tells that the run failed.
TEST(SectCalculationDialogs, ARefusedMaterialIsToldByTheRun)
{
    SectUiProgram program;
    CQvSectDoc* document = program.NewDocument(SK_RECT_BEAM);
    // A light-weight concrete of 1600 kg/m3 in class B55: beyond its
    // strength.
    CBMatQvRec* material = document->GetRunRecord()->GetMaterial();
    ASSERT_NE(material, nullptr);
    material->PutFloat(1600.0f, BM_DENSITY);
    material->PutFloat(55.0f, BM_B_CLASS);
    TestResponder().Reset();
    EXPECT_EQ(document->Calculate(), 0);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, "For stor trykkfasthet for zavuda med lett tilslag.");
    EXPECT_EQ(TestResponder().Shown()[0].type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
    document->OnCalculated(0);
    EXPECT_EQ(TestResponder().Texts(),
              (std::vector<CString>{"For stor trykkfasthet for zavuda med lett tilslag.", "Kunne ikke utføre beregning"}));
    document->OnCloseDocument();
}

TEST(SectCalculationDialogs, TheResultsShownAfterARun)
{
    const std::pair<UINT, UINT> forms[] = {{IDD_QS_TORSION_RESULTS, ID_QS_TORSION_RESULTS},
                                           {IDD_QS_CRACK_RESULTS, ID_QS_CRACK_RESULTS},
                                           {IDD_QS_COLUMN_CRACK_RESULTS, ID_QS_CRACK_RESULTS},
                                           {IDD_QS_NM_RESULTS, ID_QS_NM_RESULTS},
                                           {IDD_QS_STIFFNESS_RESULTS, ID_QS_STIFFNESS_RESULTS},
                                           {118, ID_QS_CAPACITY_RESULTS},
                                           {0, ID_QS_CAPACITY_RESULTS}};
    for (const auto& [form, command] : forms)
        EXPECT_EQ(CQvSectDoc::ResultCommandOfForm(form), command) << form;
    // The messages of the engines' error bits; none with the flag.
    EXPECT_EQ(CQvSectDoc::GetCalcErrorText(0x400, FALSE), 20022u);
    EXPECT_EQ(CQvSectDoc::GetCalcErrorText(0x400, TRUE), 0u);
    EXPECT_EQ(CQvSectDoc::GetCalcErrorText(0x20, FALSE), 20021u);
}
