// The load, geometry and combination forms: the name of a new load case or
// combination taking the focus, the read-only calculated case, the
// footing's column sizes by kind, the wall's bindings, the combination's
// grid with its heads and choices, the kinds offered, the load-case
// choices following the load cases, the typed load-case name, the locked
// psi of a permanent term, and the fixed rows of the calculated terms.
#include "SoilViewProgram.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CNodeListControlStatic.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/dialog/CComboBox.h"
#include "platform/dialog/CEdit.h"
#include "framework/model/CQvUndoList.h"
#include "programs/qvsoil/ui/CBerLastGeoAlfaView.h"
#include "programs/qvsoil/ui/CGFundamentProblemView.h"
#include "programs/qvsoil/ui/CKombGeoAlfaView.h"
#include "programs/qvsoil/ui/CLastGeoAlfaView.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CEnkLastGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombQvRec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Passed with the Set calls, which stand for input from a user. The Put calls take no flags and
// serve to lay down starting values directly in a record.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// Handling one event can post another, so a single pass may leave work behind. Five passes are a
// fixed number, not a wait for an empty queue; a longer chain of posted events would need more.
void Process()
{
    for (int i = 0; i < 5; ++i)
        ProcessTestEvents();
}

// Finds the grid through the form's own data, by control id. The result is null both when the
// window is no CQvFormView and when the id belongs to something other than a spread grid, so
// callers assert on it before use.
CSpreadControl* GridOf(CWnd& form, int id)
{
    auto* view = dynamic_cast<CQvFormView*>(&form);
    return view ? dynamic_cast<CSpreadControl*>(view->GetFormData().FindEventTarget(id)) : nullptr;
}

// Reads the choices a column offers in grid row 1, the first row below the heads. The grid answers
// for its current cell, so the function moves there and moves back afterwards; the caller must
// have put a record in that row first.
std::vector<std::string> ComboList(CSpreadControl& grid, long column)
{
    const long oldColumn = grid.GetCol();
    const long oldRow = grid.GetRow();
    grid.SetCol(column);
    grid.SetRow(1);
    std::vector<std::string> items;
    const long count = grid.GetLongProperty(SSP_COMBOCOUNT);
    for (long i = 0; i < count; ++i) {
        // The text property gives the item that the list index points at, so the index has to be
        // set before each read.
        grid.SetLongProperty(SSP_COMBOLISTINDEX, i);
        items.emplace_back(grid.GetStringProperty(SSP_COMBOITEMTEXT).c_str());
    }
    // The current cell is shared with everything else that uses the grid, so it is put back where
    // the caller had it.
    grid.SetCol(oldColumn);
    grid.SetRow(oldRow);
    return items;
}

// Whether the navigation command is enabled in the view.
bool Enabled(CVrkAlfaFormView& view, UINT id)
{
    // Starts as disabled, so a command the view never calls Enable for counts as disabled too.
    bool enabled = false;
    // Stands in for a menu or toolbar item: the view's update handler calls Enable on it, and the
    // override writes the answer to the local flag. The pointer must be set before the handler
    // runs.
    struct Probe : CCmdUI {
        bool* out;
        void Enable(BOOL on) override { *out = on != FALSE; }
    } probe;
    probe.m_nID = id;
    probe.out = &enabled;
    view.OnUpdateNavigation(&probe);
    return enabled;
}

// Each test opens its view through m_program, fills the problem with records, hands one to the
// view with SetChangeView, and runs Process before it looks at the controls. The record helpers
// need an open document, so they come after Open.
class InputViews : public ::testing::Test {
protected:
    // Looked up on each call rather than kept, since some tests close their documents and open
    // another view midway.
    CGeotekProblem* Problem() { return m_program.Run()->GetProblem(); }

    // The list is given no record to add; the one found at the new position is returned. Null
    // means that nothing was added or that the record has another type.
    CLastGeoRec* AddLoadCase()
    {
        CQvRecordList* cases = Problem()->GetLoadCases();
        const POSITION at = cases->AddTail(nullptr);
        return dynamic_cast<CLastGeoRec*>(at ? cases->GetRecordAt(at) : nullptr);
    }

    CKombGeoRec* AddCombination()
    {
        CQvRecordList* combinations = Problem()->GetCombinations();
        const POSITION at = combinations->AddTail(nullptr);
        return dynamic_cast<CKombGeoRec*>(at ? combinations->GetRecordAt(at) : nullptr);
    }

    // Adds a term at the tail, so terms take their rows in the order of the calls: the first is
    // row 0 in the layout and row 1 in the grid, where row 0 holds the heads. The load case is
    // linked as if typed, the criterion is put in directly. Returns null if no term could be
    // added.
    CQvRecord* AddTerm(CKombGeoRec* combination, CQvRecord* loadCase, int criterion)
    {
        CQvRecordList* terms = combination->GetEntries();
        const POSITION at = terms->AddTail(nullptr);
        CQvRecord* term = at ? terms->GetRecordAt(at) : nullptr;
        if (term) {
            term->SetRecordPtr(loadCase, kTyped, nullptr, EK_LOAD_CASE);
            term->PutInt(criterion, EK_CRITERION);
        }
        return term;
    }

    // The test framework builds a new fixture for each test, so no document or record carries over
    // from one test to the next.
    SoilViewProgram m_program;
};

} // namespace

// The same message is sent twice, before and after the case gets a name of its own. Only the first
// may move the focus, so a user who returns to a named case is not pulled away from the field in
// use.
TEST_F(InputViews, ANewLoadCaseStillNamedByDefaultTakesTheFocusInItsNameWithTheNameSelected)
{
    auto* view = dynamic_cast<CLastStotteView*>(m_program.Open(RUNTIME_CLASS(CLastStotteView), GT_MODEL_WALL));
    ASSERT_NE(view, nullptr);
    CLastGeoRec* fresh = AddLoadCase();
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(view->SetChangeView(fresh), 1);
    Process();
    auto* edit = dynamic_cast<CEdit*>(view->GetDlgItem(IDC_LOAD_NAME));
    ASSERT_NE(edit, nullptr);
    const CString name = fresh->GetString(LCF_NAME);
    EXPECT_EQ(ControlText(*view, IDC_LOAD_NAME), std::string(name));
    view->SendMessage(WM_QV_FOCUSFIRSTFIELD, 0, 0);
    Process();
    EXPECT_EQ(CWnd::GetFocus(), edit);
    // Neither -1 is an expected value, so a selection that is never filled in fails the checks
    // below.
    int start = -1;
    int end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 0);
    // From 0 to the length is the whole name, so the first key typed replaces it.
    EXPECT_EQ(end, name.GetLength());

    // Renamed, it keeps the focus where it is.
    fresh->SetString("Vind", kTyped, nullptr, LCF_NAME);
    CWnd* force = view->GetDlgItem(IDC_LOAD_WALL_N);
    ASSERT_NE(force, nullptr);
    // The focus is moved off the name first; otherwise a message that wrongly focused the name
    // would go unnoticed.
    force->SetFocus();
    Process();
    view->SendMessage(WM_QV_FOCUSFIRSTFIELD, 0, 0);
    Process();
    EXPECT_EQ(CWnd::GetFocus(), force);
}

// Writes a different number to each layout column and reads it back from the control meant to show
// it. With distinct values, two controls bound to each other's columns would fail.
TEST_F(InputViews, TheLoadFormsBindTheirModelsValues)
{
    const struct {
        CRuntimeClass* view;
        int model;
        std::vector<int> controls;
    } cases[] = {
        {RUNTIME_CLASS(CLastStotteView), GT_MODEL_WALL, {1508, 1512, 1516, 1520}},
        {RUNTIME_CLASS(CLastFundView), GT_MODEL_FOOTING, {1524, 1528, 1532, 1536, 1540}},
        {RUNTIME_CLASS(CLastStripeView), GT_MODEL_STRIP, {1524, 1532, 1536}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view->m_lpszClassName);
        CVrkAlfaFormView* view = m_program.Open(c.view, c.model);
        ASSERT_NE(view, nullptr);
        CLastGeoRec* loadCase = AddLoadCase();
        ASSERT_EQ(view->SetChangeView(loadCase), 1);
        Process();
        CQvSpreadInfo* layout = view->GetSpreadInfo();
        ASSERT_NE(layout, nullptr);
        for (std::size_t i = 0; i < c.controls.size(); ++i) {
            // The first control listed belongs to layout column 1. For the strip, 1524 gets 11,
            // 1532 gets 21 and 1536 gets 31: the list follows the columns, and 1528, which the
            // footing has, is left out.
            const int column = static_cast<int>(i) + 1;
            layout->SetFloatCell(static_cast<float>(10 * column + 1), kTyped, nullptr, column, 0);
            Process();
            EXPECT_EQ(ControlText(*view, c.controls[i]), std::to_string(10 * column + 1)) << c.controls[i];
        }
        // The next round opens another model, and Problem() must then give that document's problem
        // and not this one's.
        m_program.m_app.CloseAllDocuments(FALSE);
    }
}

// The load is added straight to the record, since the view itself takes no input. Typing is then
// tried in the grid, and both the shown text and the stored load must come out unchanged.
TEST_F(InputViews, TheCalculatedCaseShowsItsLoadsAndRefusesEveryEdit)
{
    CVrkAlfaFormView* opened = m_program.Open(RUNTIME_CLASS(CBerLastGeoAlfaView), GT_MODEL_WALL);
    auto* view = dynamic_cast<CBerLastGeoAlfaView*>(opened);
    ASSERT_NE(view, nullptr);
    CQvRecordList* calculated = Problem()->GetCalculatedCases();
    const POSITION at = calculated->AddTail(nullptr);
    auto* loadCase = dynamic_cast<CLastGeoRec*>(at ? calculated->GetRecordAt(at) : nullptr);
    ASSERT_NE(loadCase, nullptr);
    loadCase->PutString("Jordtrykk", LCF_NAME);
    ASSERT_NE(loadCase->AddLoad(GT_LOAD_UNIFORM, nullptr, GT_DIRECTION_X, GT_AXES_GLOBAL, 0.0f, 0.0f, 12500.0f, 0.0f),
              nullptr);
    ASSERT_EQ(view->SetChangeView(loadCase), 1);
    Process();
    EXPECT_EQ(ControlText(*view, IDC_LOAD_NAME), "Jordtrykk");
    CSpreadControl* grid = GridOf(*view, IDC_LOAD_GRID);
    ASSERT_NE(grid, nullptr);
    const char* heads[] = {"Felt", "Ltype", "Retn", "x1 (mm)", "q1/P/M", "x2 (mm)", "q2(kN/m)"};
    // Row 0 of the grid holds the heads and columns count from 1, while the array counts from 0.
    for (int column = 1; column <= 7; ++column)
        EXPECT_EQ(std::string(grid->GetCellText(column, 0).c_str()), heads[column - 1]) << column;
    EXPECT_EQ(std::string(grid->GetCellText(2, 1).c_str()), "Jevn last");
    EXPECT_TRUE(grid->TestOption(QV_GRID_READ_ONLY));
    EXPECT_FALSE(grid->TestOption(QV_GRID_LINE_EDITING));
    TypeIntoCell(*grid, 5, 1, "99");
    // Row 2 lies below the only load. A grid that still took new lines would add a second load
    // here, which the count after it would show.
    TypeIntoCell(*grid, 5, 2, "7");
    ASSERT_EQ(loadCase->GetLoads()->GetCount(), 1);
    CString q1;
    // The expected text comes from the layout, so the test need not know in which unit or with how
    // many decimals the stored 12500 is shown. Layout row 0 is grid row 1.
    ASSERT_TRUE(grid->GetSpreadInfo()->FormatCell(q1, ELC_Q1, 0, 0, 0));
    EXPECT_EQ(std::string(grid->GetCellText(5, 1).c_str()), std::string(q1));
    // The record is checked as well as the cell, since a grid could show the old text and still
    // have passed the typed 99 on.
    EXPECT_FLOAT_EQ(loadCase->GetLoads()->GetAt(0)->GetFloat(EL_Q1), 12500.0f);
}

TEST_F(InputViews, ACircularColumnShowsItsDiameterInsteadOfWidthAndThickness)
{
    auto* view =
        dynamic_cast<CGFundamentProblemView*>(m_program.Open(RUNTIME_CLASS(CGFundamentProblemView), GT_MODEL_FOOTING));
    ASSERT_NE(view, nullptr);
    view->OnInitialUpdate();
    Process();
    EXPECT_EQ(ComboItems(*view, IDC_FOOTING_COLUMN_KIND), (std::vector<std::string>{"Rektangulær", "Sirkulær"}));
    EXPECT_TRUE(ShowsControl(*view, IDC_FOOTING_COLUMN_B));
    // The label and the unit go with each field; hiding the field alone would leave a stray text
    // on the form.
    const int rectangular[] = {IDC_FOOTING_COLUMN_B, IDC_FOOTING_COLUMN_B_LABEL, IDC_FOOTING_COLUMN_B_UNIT,
                               IDC_FOOTING_COLUMN_L, IDC_FOOTING_COLUMN_L_LABEL, IDC_FOOTING_COLUMN_L_UNIT};
    const int circular[] = {IDC_FOOTING_COLUMN_D, IDC_FOOTING_COLUMN_D_LABEL, IDC_FOOTING_COLUMN_D_UNIT};
    // Item 0 is rectangular and item 1 circular. Going 0, 1, 0 checks the change in both
    // directions, and also that choosing the kind already set changes nothing.
    const struct {
        int item;
        bool rectangularShown;
    } choices[] = {{0, true}, {1, false}, {0, true}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.item);
        ASSERT_TRUE(ChooseItem(*view, IDC_FOOTING_COLUMN_KIND, choice.item));
        for (const int id : rectangular)
            EXPECT_EQ(ShowsControl(*view, id), choice.rectangularShown) << id;
        for (const int id : circular)
            EXPECT_EQ(ShowsControl(*view, id), !choice.rectangularShown) << id;
    }
    // Undone, the sizes follow the kind back.
    ASSERT_TRUE(ChooseItem(*view, IDC_FOOTING_COLUMN_KIND, 1));
    // The loop ended on the rectangular kind and the line above chose the circular one, so a
    // single undo must bring the rectangular sizes back. The command goes to the frame, the way a
    // menu sends it.
    view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    Process();
    EXPECT_TRUE(ShowsControl(*view, IDC_FOOTING_COLUMN_B));
    EXPECT_FALSE(ShowsControl(*view, IDC_FOOTING_COLUMN_D));
}

// Layout column i is shown in control 1148 + 4 * i, so column 0 is in 1148 and column 3 in 1160.
// In the record the same value is field i + 1.
TEST_F(InputViews, TheWallGeometryBindsEveryFourthControlToItsField)
{
    auto* view = dynamic_cast<CGStotteProblemView*>(m_program.Open(RUNTIME_CLASS(CGStotteProblemView), GT_MODEL_WALL));
    ASSERT_NE(view, nullptr);
    // Opened again on the results after a calculation, it keeps its values.
    view->OnInitialUpdate();
    Process();
    for (int i = 0; i < WALL_GEOMETRY_FIELDS; ++i) {
        SCOPED_TRACE(i);
        CString expected;
        ASSERT_TRUE(view->GetLayout().FormatCell(expected, i, 0, 0, 0));
        EXPECT_EQ(ControlText(*view, 1148 + 4 * i), std::string(expected));
        // A number typed in the control reaches field i + 1.
        CQvRecord* problem = Problem();
        const float before = problem->GetFloat(i + 1);
        // Adding to the present value makes sure that there is a change to show, whatever the
        // field starts with.
        view->GetLayout().SetFloatCell(before + 1.0f, kTyped, nullptr, i, 0);
        Process();
        CString after;
        view->GetLayout().FormatCell(after, i, 0, 0, 0);
        // Compared with the layout's own text, so the rounding and unit of the display do not
        // matter here.
        EXPECT_EQ(ControlText(*view, 1148 + 4 * i), std::string(after));
    }
}

// Types with real key presses instead of writing through the layout, so the way from the control
// to the record is tested too. Layout columns are one less than the fields: control 1212 shows
// column 1 and stores 1150 in field 2.
TEST_F(InputViews, TheStripGeometryShowsItsSixValuesAndStoresWhatIsTypedInEach)
{
    auto* view = dynamic_cast<CGStripeProblemView*>(m_program.Open(RUNTIME_CLASS(CGStripeProblemView), GT_MODEL_STRIP));
    ASSERT_NE(view, nullptr);
    view->OnInitialUpdate();
    Process();
    // Control, field, and a value typed into it; the wall's kind (field 3)
    // has no control.
    const struct {
        int control;
        int field;
        const char* typed;
        float stored;
    } values[] = {
        {1200, 1, "2400", 2400.0f}, {1212, 2, "1150", 1150.0f}, {1228, 4, "250", 250.0f},
        {1244, 5, "1300", 1300.0f}, {1248, 7, "450", 450.0f},   {1252, 6, "700", 700.0f},
    };
    CQvRecord* problem = Problem();
    // Kept to show that typing in the six controls leaves the field without a control alone.
    const int kind = problem->GetInt(3);
    for (const auto& value : values) {
        SCOPED_TRACE(value.control);
        CString shown;
        ASSERT_TRUE(view->GetLayout().FormatCell(shown, value.field - 1, 0, 0, 0));
        EXPECT_EQ(ControlText(*view, value.control), std::string(shown));
        CWnd* edit = view->GetDlgItem(value.control);
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        // Selects the whole text, so the typed number replaces the old one instead of being added
        // to it.
        edit->SendMessage(EM_SETSEL, 0, -1);
        TypeTestText(edit->m_hWnd, value.typed);
        // Tab leaves the control, and the record is read only after that. Without leaving, the
        // number could still be mere text in the edit control.
        PressTestKey(edit->m_hWnd, VK_TAB);
        Process();
        EXPECT_FLOAT_EQ(problem->GetFloat(value.field), value.stored);
    }
    EXPECT_EQ(problem->GetInt(3), kind);
    // Opened again after a calculation, the form shows the values typed.
    view->OnInitialUpdate();
    Process();
    for (const auto& value : values)
        EXPECT_EQ(std::stod(ControlText(*view, value.control)), value.stored) << value.control;
}

// One term is added before the view gets the combination, because the choices are read from grid
// row 1, which needs a term behind it.
TEST_F(InputViews, TheCombinationGridHasItsHeadsAndChoicesAndTheKindsWithoutKindTwo)
{
    auto* view = dynamic_cast<CKombGeoAlfaView*>(m_program.Open(RUNTIME_CLASS(CKombGeoAlfaView), GT_MODEL_WALL));
    ASSERT_NE(view, nullptr);
    CLastGeoRec* dead = AddLoadCase();
    dead->PutString("Egenlast", LCF_NAME);
    CKombGeoRec* combination = AddCombination();
    ASSERT_NE(combination, nullptr);
    AddTerm(combination, dead, EK_PERMANENT);
    ASSERT_EQ(view->SetChangeView(combination), 1);
    Process();
    CSpreadControl* grid = GridOf(*view, IDC_COMBINATION_GRID);
    ASSERT_NE(grid, nullptr);
    const char* heads[] = {"LTnavn", "Ltype", "Max gamma", "Min gamma", "Psi"};
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(std::string(grid->GetCellText(column, 0).c_str()), heads[column - 1]) << column;
    // The choices are texts with a decimal comma, and both gamma columns offer the same list.
    const std::vector<std::string> factors = {"0", "0,9", "1,0", "1,2", "1,35", "1,5"};
    EXPECT_EQ(ComboList(*grid, 3), factors);
    EXPECT_EQ(ComboList(*grid, 4), factors);
    EXPECT_EQ(ComboList(*grid, 5), (std::vector<std::string>{"0,4", "0,5", "0,6", "0,7", "0,9", "1,0"}));
    EXPECT_EQ(ComboList(*grid, 2), (std::vector<std::string>{"Permanent", "Variabel total"}));
    EXPECT_EQ(std::string(grid->GetCellText(1, 1).c_str()), "Egenlast");
    EXPECT_EQ(ComboItems(*view, IDC_COMBINATION_KIND),
              (std::vector<std::string>{"Bruddgrense (dimensjonering og kapasitetskontroll)", "Bruksgrense (Risskontroll)",
                                        "Stabilitetsberegning", "Grunnbruddsberegning"}));
    // A kind read as 2 shows no choice; 3 shows the third item.
    auto* kinds = dynamic_cast<CComboBox*>(view->GetDlgItem(IDC_COMBINATION_KIND));
    ASSERT_NE(kinds, nullptr);
    // The item index and the stored kind part ways after the gap: kind 3 is the third item, index
    // 2.
    combination->SetInt(3, kTyped, nullptr, KB_KIND);
    Process();
    EXPECT_EQ(kinds->GetCurSel(), 2);
    // Put in directly, without change flags, and the record is then handed to the view once more
    // so that the form reads it again.
    combination->PutInt(2, KB_KIND);
    view->SetChangeView(combination);
    Process();
    // A combo box gives -1 when no item is chosen. Falling back to a neighbouring item would show
    // the user a kind the record does not have.
    EXPECT_EQ(kinds->GetCurSel(), -1);
}

// The grid's list of names is read again after a rename and after an addition, to see that it is
// kept in step with the problem's load cases while the view stays open.
TEST_F(InputViews, TheLoadCaseChoicesFollowTheLoadCasesAndAnUnknownNameLeavesTheTerm)
{
    auto* view = dynamic_cast<CKombGeoAlfaView*>(m_program.Open(RUNTIME_CLASS(CKombGeoAlfaView), GT_MODEL_WALL));
    ASSERT_NE(view, nullptr);
    CLastGeoRec* dead = AddLoadCase();
    dead->PutString("Egenlast", LCF_NAME);
    CKombGeoRec* combination = AddCombination();
    CQvRecord* term = AddTerm(combination, dead, EK_PERMANENT);
    ASSERT_NE(term, nullptr);
    view->SetChangeView(combination);
    Process();
    CSpreadControl* grid = GridOf(*view, IDC_COMBINATION_GRID);
    ASSERT_NE(grid, nullptr);
    const std::vector<std::string> before = ComboList(*grid, 1);
    dead->SetString("Egenvekt", kTyped, nullptr, LCF_NAME);
    Process();
    std::vector<std::string> renamed = ComboList(*grid, 1);
    // Both checks are needed: the new name must be there and the old one gone, so a list that only
    // grew would fail.
    EXPECT_NE(std::find(renamed.begin(), renamed.end(), "Egenvekt"), renamed.end());
    EXPECT_EQ(std::find(renamed.begin(), renamed.end(), "Egenlast"), renamed.end());
    CLastGeoRec* wind = AddLoadCase();
    wind->SetString("Vind", kTyped, nullptr, LCF_NAME);
    Process();
    const std::vector<std::string> added = ComboList(*grid, 1);
    // A new case adds exactly one choice, at the end, in the order of the load cases.
    EXPECT_EQ(added.size(), renamed.size() + 1);
    EXPECT_EQ(added.back(), "Vind");

    // By name: a known one changes the term's case, an unknown one not.
    CQvSpreadInfo& terms = view->GetTermLayout();
    // The layout looks the name up among the load cases and answers 1 when the term was changed.
    // For a name that matches none it answers 0, and the term keeps the case it had.
    EXPECT_EQ(terms.SetStringCell("Vind", kTyped, nullptr, EKC_LOAD_CASE, 0), 1);
    EXPECT_EQ(term->GetRecordPtr(EK_LOAD_CASE), wind);
    EXPECT_EQ(terms.SetStringCell("Snø", kTyped, nullptr, EKC_LOAD_CASE, 0), 0);
    EXPECT_EQ(term->GetRecordPtr(EK_LOAD_CASE), wind);
}

// Two views in turn: first the input form with one permanent and one variable term, then the
// result form with a calculated term.
TEST_F(InputViews, ThePsiOfAPermanentTermIsLockedAndTheCalculatedTermsHaveFixedRows)
{
    auto* view = dynamic_cast<CKombGeoAlfaView*>(m_program.Open(RUNTIME_CLASS(CKombGeoAlfaView), GT_MODEL_WALL));
    ASSERT_NE(view, nullptr);
    CLastGeoRec* dead = AddLoadCase();
    CLastGeoRec* live = AddLoadCase();
    CKombGeoRec* combination = AddCombination();
    AddTerm(combination, dead, EK_PERMANENT);
    AddTerm(combination, live, EK_VARIABLE_TOTAL);
    view->SetChangeView(combination);
    Process();
    // Rows follow the order of the AddTerm calls, so row 0 is the permanent term and row 1 the
    // variable one.
    EXPECT_EQ(view->GetTermLayout().IsCellLocked(EKC_PSI, 0), 1);
    EXPECT_EQ(view->GetTermLayout().IsCellLocked(EKC_PSI, 1), 0);
    // From here on the view, load cases and combination of the first half must not be used; the
    // second half opens its own document and adds its own combination.
    m_program.m_app.CloseAllDocuments(FALSE);

    auto* result =
        dynamic_cast<CKombGeoResultView*>(m_program.Open(RUNTIME_CLASS(CKombGeoResultView), GT_MODEL_WALL));
    ASSERT_NE(result, nullptr);
    CKombGeoRec* calculated = AddCombination();
    // The calculated terms are a list of their own, apart from the entries that AddTerm fills.
    CQvRecordList* terms = calculated->GetCalculatedTerms();
    ASSERT_NE(terms, nullptr);
    terms->AddTail(nullptr);
    result->SetChangeView(calculated);
    Process();
    CSpreadControl* grid = GridOf(*result, IDC_COMBINATION_GRID);
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->TestOption(QV_GRID_LINE_EDITING));
    // The rows come from the calculation, so the view offers neither a new line nor a deletion,
    // while the way to the overview stays open.
    EXPECT_FALSE(Enabled(*result, ID_QV_NAV_NEW));
    EXPECT_FALSE(Enabled(*result, ID_QV_NAV_DELETE));
    EXPECT_TRUE(Enabled(*result, ID_QV_NAV_OVERVIEW));
}

TEST_F(InputViews, TheCalculatedTermsListInAReadOnlyListGridWhoseFactorsStillTakeTyping)
{
    auto* result =
        dynamic_cast<CKombGeoResultView*>(m_program.Open(RUNTIME_CLASS(CKombGeoResultView), GT_MODEL_WALL));
    ASSERT_NE(result, nullptr);
    CKombGeoRec* calculated = AddCombination();
    CQvRecordList* terms = calculated->GetCalculatedTerms();
    ASSERT_NE(terms, nullptr);
    const POSITION at = terms->AddTail(nullptr);
    CQvRecord* term = at ? terms->GetRecordAt(at) : nullptr;
    ASSERT_NE(term, nullptr);
    // A permanent term would have its psi locked. The variable criterion keeps all three factors
    // open to the typing further down.
    term->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
    result->SetChangeView(calculated);
    Process();
    CSpreadControl* grid = GridOf(*result, IDC_COMBINATION_GRID);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsKindOf(RUNTIME_CLASS(CNodeListControlStatic)));
    EXPECT_EQ(grid->GetLongProperty(76), 0);
    EXPECT_EQ(result->GetTermLayout().IsCellLocked(EKC_PSI, 0), 0);
    EXPECT_EQ(term->GetInt(EK_CRITERION), EK_VARIABLE_TOTAL);
    // The load case and the criterion are shown, the factors chosen.
    const struct {
        long column;
        long type;
    } types[] = {{1, SS_CELL_STATICTEXT}, {2, SS_CELL_STATICTEXT}, {3, SS_CELL_COMBOBOX},
                 {4, SS_CELL_COMBOBOX},   {5, SS_CELL_COMBOBOX}};
    for (const auto& type : types) {
        // The cell type, like the choices, is read for the grid's current cell, so the cell is
        // chosen first.
        grid->SetCol(type.column);
        grid->SetRow(1);
        EXPECT_EQ(grid->GetLongProperty(SSP_CELLTYPE), type.type) << type.column;
    }
    // New factors typed in columns 3 to 5 reach the term.
    const struct {
        long column;
        int field;
        const char* typed;
        float stored;
    } factors[] = {{3, EK_MAX_FACTOR, "1,35", 1.35f}, {4, EK_MIN_FACTOR, "0,9", 0.9f}, {5, EK_PSI, "0,7", 0.7f}};
    // Tab out of the psi cell goes past the last cell of the only row: the
    // psi is stored all the same.
    for (const auto& factor : factors) {
        SCOPED_TRACE(factor.typed);
        // Clears the messages of the round before, so that one shown below belongs to this factor.
        TestResponder().Reset();
        TypeIntoCell(*grid, factor.column, 1, factor.typed);
        EXPECT_FLOAT_EQ(term->GetFloat(factor.field), factor.stored);
        // Values within the limits must go in without a question; a message that does appear is
        // reported with its text.
        for (const auto& shown : TestResponder().Shown())
            ADD_FAILURE() << shown.text.c_str();
    }
    // Leaving the last cell of the only row must not start a new one, as it might in a grid with
    // line editing.
    EXPECT_EQ(terms->GetCount(), 1);
}

// The term is variable because the psi of a permanent one is locked, and the second case would
// then never get as far as the question.
TEST_F(InputViews, AFactorOrPsiBeyondItsLimitsAsksAndNoLeavesTheTerm)
{
    auto* view = dynamic_cast<CKombGeoAlfaView*>(m_program.Open(RUNTIME_CLASS(CKombGeoAlfaView), GT_MODEL_WALL));
    ASSERT_NE(view, nullptr);
    CLastGeoRec* live = AddLoadCase();
    CKombGeoRec* combination = AddCombination();
    CQvRecord* term = AddTerm(combination, live, EK_VARIABLE_TOTAL);
    ASSERT_NE(term, nullptr);
    view->SetChangeView(combination);
    Process();
    CSpreadControl* grid = GridOf(*view, IDC_COMBINATION_GRID);
    ASSERT_NE(grid, nullptr);
    const struct {
        long column;
        int field;
        const char* typed;
    } cases[] = {{3, EK_MAX_FACTOR, "3,5"}, {5, EK_PSI, "1,2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const float before = term->GetFloat(c.field);
        TestResponder().Reset();
        // The answer has to be ready before the typing, since the question comes up while the cell
        // is being left. It is given after the reset, which starts each round afresh.
        TestResponder().Answer(IDNO);
        TypeIntoCell(*grid, c.column, 1, c.typed);
        // Stops the test here if nothing was asked, because the next line reads the first message.
        ASSERT_FALSE(TestResponder().Shown().empty());
        // Finding the text at position 0 means that the message begins with it. The limits that
        // follow differ between the two fields and are not compared.
        EXPECT_EQ(std::string(TestResponder().Shown()[0].text.c_str()).rfind("Grensene for gyldige verdier er", 0), 0u)
            << TestResponder().Shown()[0].text.c_str();
        EXPECT_FLOAT_EQ(term->GetFloat(c.field), before);
        TestResponder().Reset();
    }
}
