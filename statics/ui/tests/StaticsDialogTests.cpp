// The statics dialogs: "Beregninger" with its marks of valid results,
// "Snittinndeling", "Velg tverrsnittstype" by the model kind, and
// "Generering kombinasjoner" with its grid of load cases, its reliability
// class and the generation as one undo step. Pictures of the four.
#include "StatikkProgram.h"

#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvStringMap.h"
#include "platform/dialog/CEdit.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StandardIds.h"
#include "platform/gdi/CClientDC.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/OpenDialog.h"
#include "statics/model/CKSnittDelKBRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CKSnittDelKBDial.h"
#include "statics/ui/CKombGenererDial.h"
#include "statics/ui/CStaBjeBerDial.h"
#include "statics/ui/CVelgGeomDial.h"

namespace {

using Texts = std::vector<CString>;

// Saves the dialog's picture and tells whether every text fits.
void Picture(CWnd* dialog, const char* name)
{
    // The window is painted and its waiting messages handled first, so the saved picture holds the
    // finished dialog and not a half-drawn one.
    dialog->UpdateWindow();
    ProcessTestEvents();
    EXPECT_TRUE(SaveWindowPicture(dialog->m_hWnd, TestOutputFolder() + "/" + name + ".png"));
    // Only the dialog's direct children are visited, in their window order. A text that does not
    // fit is reported without stopping the walk, so one run can name several controls.
    for (CWnd* child = dialog->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        // The push buttons' room is the style's own matter.
        if (child->GetDlgCtrlID() == IDOK || child->GetDlgCtrlID() == IDCANCEL)
            continue;
        // The control's text is read only to be streamed into the failure message, which then
        // tells which control was too small.
        CString text;
        child->GetWindowText(text);
        EXPECT_TRUE(TestTextFits(child->m_hWnd)) << text.c_str();
    }
}

// Starts the program with a new document before each test. Choices and Undo look up the run and
// the active document anew at each call, so after another NewDocument they answer for the new one;
// a reference kept from before would not.
class StaticsDialogs : public StatikkProgram {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // active document without checking it again.
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
    }
    // The cast and the index take for granted that the list holds its one record of choices from
    // the start; nothing here checks it.
    CStaBjeBerRec* Choices() const { return static_cast<CStaBjeBerRec*>(Run()->GetCalcOptionsList()->GetAt(0)); }
    CQvUndoList& Undo() const { return *ActiveDocument()->GetUndoList(); }
};

} // namespace

// Goes through the dialog three times on the same beam: OK with displacements cleared, OK with
// them chosen again, and Cancel. The rounds build on each other: the marks in the second come from
// the calculation in the first. In each round the lambda is handed over before the call that opens
// the dialog, since that call does not return until the dialog closes.
TEST_F(StaticsDialogs, TheCalculationChoicesMarkTheValidStepsAndRecordNoUndo)
{
    BuildBeam({KB_KIND_ULS});
    // Displacements not asked for: the statics alone.
    WhenModalLoopRuns([] {
        // An ASSERT inside the lambda leaves the lambda only, not the test, so the checks after
        // the dialog still run.
        auto* dialog = OpenDialog<CStaBjeBerDial>();
        ASSERT_NE(dialog, nullptr);
        // Nothing is valid yet: no mark.
        EXPECT_FALSE(dialog->ShowsMark(IDC_BJ_MARK_STATICS));
        // The click toggles the box. Here it clears it, which is why the stored choice reads 0
        // after OK; the same click in the next round brings it back to 1.
        ClickTestWindow(dialog->GetDlgItem(IDC_BJ_CALC_DISPLACEMENTS)->m_hWnd);
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(ID_QV_CALCULATE);
    EXPECT_TRUE(TestResponder().Texts().empty());
    EXPECT_EQ(Choices()->GetInt(BB_DISPLACEMENTS), 0);
    // A fatal check, because the marks tested below depend on the statics being valid and the
    // displacements not.
    ASSERT_EQ(ActiveDocument()->GetCalcState(), BJ_CALC_STATICS);

    // The dialog again: the mark beside "Statikk" only. A choice changed and
    // taken with OK records no undo step.
    Undo().Clear();
    // The counts start at -1 so that a dialog that never opened fails both checks below: -1 is
    // neither greater than 10 nor equal to 0.
    int statics = -1;
    int displacements = -1;
    WhenModalLoopRuns([&] {
        auto* dialog = OpenDialog<CStaBjeBerDial>();
        ASSERT_NE(dialog, nullptr);
        // Forces a repaint before the pixels are counted. ShowsMark gives the dialog's own answer,
        // while the dark pixels show that the mark was really drawn.
        dialog->Invalidate();
        dialog->UpdateWindow();
        EXPECT_TRUE(dialog->ShowsMark(IDC_BJ_MARK_STATICS));
        EXPECT_FALSE(dialog->ShowsMark(IDC_BJ_MARK_DISPLACEMENTS));
        statics = DarkPixels(dialog->GetDlgItem(IDC_BJ_MARK_STATICS));
        displacements = DarkPixels(dialog->GetDlgItem(IDC_BJ_MARK_DISPLACEMENTS));
        Picture(dialog, "statics-beregninger");
        ClickTestWindow(dialog->GetDlgItem(IDC_BJ_CALC_DISPLACEMENTS)->m_hWnd);
        // Not stored before OK.
        EXPECT_EQ(Choices()->GetInt(BB_DISPLACEMENTS), 0);
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    // Called directly instead of through the command, so that its result can be tested: true after
    // OK, and false after Cancel further down.
    EXPECT_TRUE(ActiveDocument()->ChooseCalculation());
    EXPECT_GT(statics, 10);
    EXPECT_EQ(displacements, 0);
    EXPECT_EQ(Choices()->GetInt(BB_DISPLACEMENTS), 1);
    // The changed choice leaves no undo step, and the undo list must also come back neither
    // suspended nor inside an open group, so that later changes are recorded as usual.
    EXPECT_EQ(Undo().GetUndoCount(), 0);
    EXPECT_FALSE(Undo().IsSuspended());
    EXPECT_EQ(Undo().GetNestingCount(), 0);

    // Cancel leaves the choices as they were.
    WhenModalLoopRuns([] {
        auto* dialog = OpenDialog<CStaBjeBerDial>();
        ASSERT_NE(dialog, nullptr);
        // The click would clear the statics box, but Cancel drops it and the stored value stays 1.
        ClickTestWindow(dialog->GetDlgItem(IDC_BJ_CALC_STATICS)->m_hWnd);
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(ActiveDocument()->ChooseCalculation());
    EXPECT_EQ(Choices()->GetInt(BB_STATICS), 1);
}

// Checks both directions between the record and the radio buttons: mode 0 opens with
// IDC_BJ_ALL_SECTIONS checked, and IDC_BJ_EVERY_SECOND_EXTRA taken with OK is stored as mode 2.
TEST_F(StaticsDialogs, TheSectionDivisionOfTheFirstSpan)
{
    AddSection();
    AddSpan(6000.0f);
    // The division record belongs to the span, and the dialog writes into this same record, so the
    // pointer taken here also serves for the check after OK.
    CQvRecord* division = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0))->GetSubdivision()->GetAt(0);
    ASSERT_EQ(division->GetInt(SD_MODE), 0);
    WhenModalLoopRuns([] {
        auto* dialog = OpenDialog<CKSnittDelKBDial>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetCheckedRadioButton(IDC_BJ_ALL_SECTIONS, IDC_BJ_EVERY_SECOND_EXTRA), IDC_BJ_ALL_SECTIONS);
        Picture(dialog, "statics-snittinndeling");
        ClickTestWindow(dialog->GetDlgItem(IDC_BJ_EVERY_SECOND_EXTRA)->m_hWnd);
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(ID_BJ_SECTION_DIVISION);
    EXPECT_EQ(division->GetInt(SD_MODE), 2);
}

TEST_F(StaticsDialogs, TheSectionKindsMapToTheirButtons)
{
    // Each pair is tested both ways, so a kind that is turned into a button and back comes out
    // unchanged.
    const std::pair<int, int> pairs[] = {{3, IDC_BJ_KIND_SLAB},
                                         {5, IDC_BJ_KIND_RECTANGLE},
                                         {6, IDC_BJ_KIND_T_BEAM},
                                         {7, IDC_BJ_KIND_ANY},
                                         {0, IDC_BJ_KIND_GENERAL}};
    for (const auto& [kind, radio] : pairs) {
        EXPECT_EQ(CVelgGeomDial::RadioOfKind(kind), radio);
        EXPECT_EQ(CVelgGeomDial::KindOfRadio(radio), kind);
    }
    // Other kinds fall back to the general button. That way is not reversible: kind 4 gives
    // IDC_BJ_KIND_GENERAL, which gives back kind 0.
    for (int other : {1, 2, 4, 8, -1})
        EXPECT_EQ(CVelgGeomDial::RadioOfKind(other), IDC_BJ_KIND_GENERAL);
}

// Runs the same command in three modules: the statics asks nothing, the concrete beam asks with a
// limited choice, and the working drawings ask with the full choice. The module is set before
// NewDocument because the new document's model kind follows from it.
TEST_F(StaticsDialogs, ANewSectionAsksItsKindOnlyWhereTheModelOffersAChoice)
{
    // The statics: a general section, no question.
    bool asked = false;
    // No dialog is the expected outcome here, so a missing one is not a failure inside the lambda.
    // Should one open after all, Cancel closes it and the test goes on to report it.
    WhenModalLoopRuns([&] {
        if (auto* dialog = OpenDialog<CVelgGeomDial>()) {
            asked = true;
            dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        }
    });
    Command(ID_BJ_NEW_SECTION);
    EXPECT_FALSE(asked);
    ASSERT_EQ(Run()->GetSectionGeometries()->GetCount(), 1);
    EXPECT_EQ(Run()->GetSectionGeometries()->GetAt(0)->GetInt(1), 0);
    ASSERT_NE(Items().GetEditControl(), nullptr);
    // The new section's name stands open for editing in the tree; Escape ends that before another
    // document is made.
    PressTestKey(Items().GetEditControl()->m_hWnd, VK_ESCAPE);

    // A concrete beam: the dialog on "Rektangulær bjelke", the slab and the
    // general section not offered; Cancel makes none.
    m_app->SetCurrentModuleId(1);
    ASSERT_NE(NewDocument(), nullptr);
    CStatBjelkQvRec* beam = Run();
    ASSERT_EQ(beam->GetModelKind(), 1);
    ASSERT_EQ(beam->GetSectionGeometries()->GetCount(), 0);
    // Filled while the dialog is open and compared after the command has returned, when its
    // controls are gone.
    struct State {
        int checked = 0;
        std::vector<bool> enabled;
    } state;
    WhenModalLoopRuns([&] {
        auto* dialog = OpenDialog<CVelgGeomDial>();
        ASSERT_NE(dialog, nullptr);
        state.checked = dialog->GetCheckedRadioButton(IDC_BJ_KIND_SLAB, IDC_BJ_KIND_GENERAL);
        // Walks the buttons by id, so the ids from IDC_BJ_KIND_SLAB to IDC_BJ_KIND_GENERAL must
        // stay consecutive. The first and last values in the expected list are these two, both
        // disabled.
        for (int radio = IDC_BJ_KIND_SLAB; radio <= IDC_BJ_KIND_GENERAL; ++radio)
            state.enabled.push_back(dialog->GetDlgItem(radio)->IsWindowEnabled() != FALSE);
        Picture(dialog, "statics-velg-tverrsnittstype");
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    Command(ID_BJ_NEW_SECTION);
    EXPECT_EQ(state.checked, IDC_BJ_KIND_RECTANGLE);
    EXPECT_EQ(state.enabled, (std::vector<bool>{false, true, true, true, false}));
    EXPECT_EQ(beam->GetSectionGeometries()->GetCount(), 0);
    // A pending kind of -1 means that no choice is left waiting. It must hold after Cancel as well
    // as after a section has been made, or a later section could take over an old answer.
    EXPECT_EQ(beam->GetSectionGeometries()->GetPendingKind(), -1);
    EXPECT_EQ(Run(), beam);

    // Working drawings offer every kind; the general section chosen is made
    // as one step, its name ready to be typed.
    m_app->SetCurrentModuleId(3);
    ASSERT_NE(NewDocument(), nullptr);
    WhenModalLoopRuns([&] {
        auto* dialog = OpenDialog<CVelgGeomDial>();
        ASSERT_NE(dialog, nullptr);
        for (int radio = IDC_BJ_KIND_SLAB; radio <= IDC_BJ_KIND_GENERAL; ++radio)
            EXPECT_TRUE(dialog->GetDlgItem(radio)->IsWindowEnabled());
        ClickTestWindow(dialog->GetDlgItem(IDC_BJ_KIND_GENERAL)->m_hWnd);
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(ID_BJ_NEW_SECTION);
    ASSERT_EQ(Run()->GetSectionGeometries()->GetCount(), 1);
    EXPECT_EQ(Run()->GetSectionGeometries()->GetAt(0)->GetInt(1), 0);
    EXPECT_EQ(Run()->GetSectionGeometries()->GetPendingKind(), -1);
    EXPECT_NE(Items().GetEditControl(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetUndoList()->GetUndoCount(), 1);
}

// The "Ny" button of the section list is the same command as the tree's:
// in a concrete beam it asks the kind (Cancel makes none); in the statics
// a general section comes at once.
TEST_F(StaticsDialogs, TheSectionListsNewButtonAsksTheKindAsTheTreeDoes)
{
    // One row for each module tested. The count is the number of sections expected afterwards and
    // also the number of undo steps: 1 when the section comes at once, 0 when the dialog is
    // cancelled.
    struct Case {
        int module;
        bool asks;
        int count;
    };
    for (const Case c : {Case{0, false, 1}, Case{1, true, 0}}) {
        SCOPED_TRACE(c.module);
        m_app->SetCurrentModuleId(c.module);
        ASSERT_NE(NewDocument(), nullptr);
        // The section list must be shown first, since the general "new" command acts on the view
        // that is open.
        Command(ID_BJ_SECTIONS);
        ASSERT_TRUE(Enabled(ID_QV_NAV_NEW));
        bool asked = false;
        WhenModalLoopRuns([&] {
            if (auto* dialog = OpenDialog<CVelgGeomDial>()) {
                asked = true;
                dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
            }
        });
        Command(ID_QV_NAV_NEW);
        EXPECT_EQ(asked, c.asks);
        CTverrGeomKBList* geometries = Run()->GetSectionGeometries();
        ASSERT_EQ(geometries->GetCount(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(geometries->GetAt(0)->GetInt(TG_KIND), 0);
        }
        EXPECT_EQ(geometries->GetPendingKind(), -1);
        EXPECT_EQ(Undo().GetUndoCount(), c.count);
        // In the statics the new section's label is being edited; it is closed here so that the
        // next round starts without an open edit control.
        if (CEdit* label = Items().GetEditControl())
            PressTestKey(label->m_hWnd, VK_ESCAPE);
        Process();
    }
}

// Reads the grid while the dialog is open and compares the collected texts after DoModal has
// returned. The beam brings the load case "Nyttelast" and the test adds "Snø", which gives the two
// rows.
TEST_F(StaticsDialogs, TheGenerationGridShowsTheLoadCasesWithTheirCategories)
{
    BuildBeam({});
    AddLoadCase("Snø", 2.0f);
    // The dialog is made here and not by a command, so the lambda can use it directly. Its
    // controls exist only once DoModal runs.
    CKombGenererDial dialog(ActiveDocument());
    Texts categories;
    Texts dominant;
    Texts rows;
    WhenModalLoopRuns([&] {
        CSpreadControl* grid = dialog.GetGrid();
        ASSERT_NE(grid, nullptr);
        // GetColData counts from 0 while the cells count their columns from 1, so index 1 is the
        // category in column 2 and index 2 the dominant mark in column 3.
        const CQvStringMap& map = grid->GetColData(1)->StringMap();
        for (int i = 0; i < map.GetCount(); ++i)
            categories.push_back(map.TextAt(i));
        const CQvStringMap& yes = grid->GetColData(2)->StringMap();
        for (int i = 0; i < yes.GetCount(); ++i)
            dominant.push_back(yes.TextAt(i));
        EXPECT_EQ(grid->GetMaxRows(), 2);
        // Row 0 is the heading, so two load cases give three collected rows.
        for (long row = 0; row <= 2; ++row)
            rows.push_back(grid->GetCellText(1, row) + "|" + grid->GetCellText(2, row) + "|" +
                           grid->GetCellText(3, row));
        CString reliability;
        dialog.GetDlgItemText(IDC_BJ_RELIABILITY_CLASS, reliability);
        EXPECT_EQ(reliability, "3");
        // The reliability class names itself on the status line.
        dialog.GetDlgItem(IDC_BJ_RELIABILITY_CLASS)->SetFocus();
        ProcessTestEvents();
        EXPECT_EQ(MainFrame()->GetStatusBar().GetPaneText(0), "Pålitelighetsklasse");
        // "Dominerende" shows whole, its drop-down button inside the grid
        // even with a scroll bar beside it.
        constexpr int kScrollBar = 20;
        // The room set aside for a scroll bar, in pixels. If the last column ended at 300, the
        // grid's client area would have to reach at least 320.
        CRect last;
        grid->GetCellRect(3, 1, last);
        CRect client;
        grid->GetClientRect(&client);
        EXPECT_LE(last.right + kScrollBar, client.right);
        Picture(&dialog, "statics-generering-kombinasjoner");
        dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    dialog.DoModal();
    EXPECT_EQ(categories, (Texts{"Ikke med i generering", "Egenvekt", "A: Boliger", "B: Kontorer",
                                 "C: Forsamlingslokaler", "D: Butikker", "E: Lager", "F: Kjøretøy < 30 kN",
                                 "G: Kjøretøy < 160 kN", "H: Tak", "Snølaster", "Vindlaster", "Temperaturlaster"}));
    EXPECT_EQ(dominant, (Texts{"Nei", "Ja"}));
    EXPECT_EQ(rows, (Texts{"LTnavn|Kategori|Dominerende", "Nyttelast|Ikke med i generering|Nei",
                           "Snø|Ikke med i generering|Nei"}));
}

TEST_F(StaticsDialogs, AReliabilityClassOutsideOneToFourIsRefused)
{
    BuildBeam({});
    CKombGenererDial dialog(ActiveDocument());
    bool stillOpen = false;
    WhenModalLoopRuns([&] {
        // 5 is the first whole number above the allowed range.
        dialog.SetDlgItemText(IDC_BJ_RELIABILITY_CLASS, "5");
        // The answer is laid ready before OK is sent, because the message box opens and waits
        // while OK is being handled.
        TestResponder().Answer(IDNO); // the limits stay
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
        stillOpen = dialog.IsWindowVisible() != FALSE;
        // The refused OK leaves the modal loop running; without this Cancel, DoModal would not
        // return.
        dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(TestResponder().Texts().empty());
    EXPECT_EQ(Run()->GetInt(RB_RELIABILITY_CLASS), 3);
    EXPECT_EQ(Run()->GetCombinations()->GetCount(), 0);
}

// The generation tells the user of a dominant mark on the self-weight case
// once for each kind of combinations made, as the dialog closes.
TEST_F(StaticsDialogs, ADominantMarkOnTheSelfWeightIsToldForEachKindOfCombinationsMade)
{
    BuildBeam({});
    CKombGenererDial dialog(ActiveDocument());
    WhenModalLoopRuns([&] {
        CSpreadControl* grid = dialog.GetGrid();
        // Row 1 is the first load case. The texts set must be among the choices of their columns.
        grid->SetCellText(2, 1, "Egenvekt");
        grid->SetCellText(3, 1, "Ja");
        ClickTestWindow(dialog.GetDlgItem(IDC_BJ_MAKE_ULS)->m_hWnd);
        ClickTestWindow(dialog.GetDlgItem(IDC_BJ_MAKE_SLS)->m_hWnd);
        // Clears earlier messages so that the count below covers only what OK brings up: two
        // boxes, one for each kind checked.
        TestResponder().Reset();
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(TestResponder().Shown().size(), 2u);
    for (const MessageBoxRequest& box : TestResponder().Shown()) {
        EXPECT_EQ(box.text,
                  "Du har angitt egenvekt og dominerende på samme lasttilfelle. Bruk NS3490 som kveldslektyre i kveld.");
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK));
    }
    // The common combination of each kind, none with the marked case
    // dominant.
    EXPECT_EQ(Run()->GetCombinations()->GetCount(), 2);
}

// Runs the dialog twice with the same values, first without and then with the ultimate
// combinations. In both runs everything OK stores must form one undo step, and undoing it must
// bring back the old values.
TEST_F(StaticsDialogs, GenerationStoresTheCategoriesAndMakesOnlyTheCombinationsAskedFor)
{
    BuildBeam({});
    CLastKBRec* snow = AddLoadCase("Snø", 2.0f);
    auto* live = static_cast<CLastKBRec*>(Run()->GetLoadCases()->GetAt(0));
    // Building the beam and adding the snow leave steps of their own; they are cleared so that a
    // count of 1 means the dialog alone.
    Undo().Clear();
    // The grid's cells as the user chose them: live load of offices,
    // dominant; snow.
    auto choose = [&](CKombGenererDial& dialog, bool uls) {
        CSpreadControl* grid = dialog.GetGrid();
        grid->SetCellText(2, 1, "B: Kontorer");
        grid->SetCellText(3, 1, "Ja");
        grid->SetCellText(2, 2, "Snølaster");
        dialog.SetDlgItemText(IDC_BJ_RELIABILITY_CLASS, "2");
        // The box starts unchecked, so a single click asks for the combinations and no click
        // leaves them out.
        if (uls)
            ClickTestWindow(dialog.GetDlgItem(IDC_BJ_MAKE_ULS)->m_hWnd);
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
    };

    // Both boxes unchecked: the values, and no combination.
    {
        CKombGenererDial dialog(ActiveDocument());
        WhenModalLoopRuns([&] { choose(dialog, false); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    // The stored category is the text's place in the column's list, counted from 0: "Ikke med i
    // generering" is 0, "B: Kontorer" 3 and "Snølaster" 10.
    EXPECT_EQ(live->GetCategory(), 3);
    EXPECT_TRUE(live->IsDominant());
    EXPECT_EQ(snow->GetCategory(), 10);
    EXPECT_EQ(Run()->GetInt(RB_RELIABILITY_CLASS), 2);
    EXPECT_EQ(Run()->GetCombinations()->GetCount(), 0);
    EXPECT_EQ(Undo().GetUndoCount(), 1);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(live->GetCategory(), 0);
    EXPECT_EQ(Run()->GetInt(RB_RELIABILITY_CLASS), 3);

    // The ultimate combinations asked for: values and combinations undo as
    // one step.
    Undo().Clear();
    {
        CKombGenererDial dialog(ActiveDocument());
        WhenModalLoopRuns([&] { choose(dialog, true); });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    // The number is kept for the loop but not fixed to a value; the test asks only that some were
    // made and that they are all ultimate.
    const int made = Run()->GetCombinations()->GetCount();
    EXPECT_GT(made, 0);
    for (int i = 0; i < made; ++i)
        EXPECT_EQ(static_cast<CKombKBRec*>(Run()->GetCombinations()->GetAt(i))->GetKind(), KB_KIND_ULS);
    EXPECT_EQ(Undo().GetUndoCount(), 1);
    EXPECT_EQ(Undo().GetUndoNameId(), 27443);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Run()->GetCombinations()->GetCount(), 0);
    EXPECT_EQ(live->GetCategory(), 0);
    EXPECT_EQ(snow->GetCategory(), 0);
}
