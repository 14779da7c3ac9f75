// The lists of load cases and combinations of a geotechnics document, each
// opened by a click on its tree item, by its "&Data" command or by the
// "Oversikt" button of one of its records' forms; what their rows open,
// add and remove; the cases the program calculated shown with their loads;
// and what the tree lets the user cut or delete.
#include "SoilViewProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/CEdit.h"
#include "platform/dialog/CommonControls.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/TreeItemPath.h"
#include "platform/testsupport/UpdateHandlerState.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsoil/ui/CBerLastGeoAlfaView.h"
#include "programs/qvsoil/ui/CGeoBasGrafView.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/CGeotTreeControlView.h"
#include "programs/qvsoil/ui/CGeotekBerDial.h"
#include "programs/qvsoil/ui/CKombGeoAlfaView.h"
#include "programs/qvsoil/ui/CKombListView.h"
#include "programs/qvsoil/ui/CLastGeoAlfaView.h"
#include "programs/qvsoil/ui/CLastListView.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/model/CBMatGeotRec.h"
#include "programs/qvsoil/model/CGeotekBerRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The order matters: the test of all tree items uses an index into this array to pick the matching
// name from its own firstBars array, so wall, footing and strip must stay in step with it.
const UINT kEveryModel[] = {ID_QVSOIL_MODEL_WALL, ID_QVSOIL_MODEL_FOOTING, ID_QVSOIL_MODEL_STRIP};

// Drives the program through commands and mouse clicks and reads the result from the views and
// from the model. The helpers look up the active workspace, tree and upper view anew on each call,
// because a click or command may put another view in the pane; a view pointer kept across such a
// step may no longer be the one shown.
class SoilLists : public SoilProgram {
protected:
    // A new document of the model in a large window, its tree open.
    CQvSoilDoc* NewDocument(UINT modelCommand)
    {
        Command(modelCommand);
        // Without an active workspace the command opened no usable window, and null tells the
        // caller so. Callers check for it before they use the document.
        CGeot3WaySplitter* workspace = ActiveWorkspace();
        if (!workspace)
            return nullptr;
        // The tests click at points computed from item and cell rectangles, so the tree and the
        // grids need room to show them. The frame is sized first, then the child window fills it.
        MainFrame()->MoveWindow(0, 0, 1200, 800);
        MainFrame()->MDIMaximize(workspace);
        // The tree's column gets an ideal width of 260 and a minimum of 10. SetColumnInfo only
        // stores the widths; RecalcLayout is what moves the panes.
        workspace->GetOuterSplitter().SetColumnInfo(0, 260, 10);
        workspace->GetOuterSplitter().RecalcLayout();
        Process();
        return ActiveDocument();
    }

    // Appends a record, names it as an edit would and returns it. The record stays in the list, so
    // the pointer is for further setup only. nameField differs by list: LCF_NAME for load cases,
    // KB_NAME for combinations.
    CQvRecord* AddNamed(CQvRecordList* list, const char* name, int nameField)
    {
        CQvRecord* record = list->GetRecordAt(list->AddTail(nullptr));
        // The name goes in with validation, post hook and echo, not as a bare store. Process then
        // lets pending messages run, so that a following click or read meets the tree and lists
        // after the change.
        record->SetString(name, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, nameField);
        Process();
        return record;
    }

    // The tree item of the path below the root, opened and in view.
    CTreeItemRef Item(const std::vector<const char*>& path)
    {
        CTreeCtrlEx& tree = ActiveTree()->GetTreeCtrlEx();
        // With TVS_SINGLEEXPAND a selection opens the selected item and closes the one left, which
        // would shift items between measuring a rectangle and clicking it. Without the style,
        // opened branches stay open.
        tree.ModifyStyle(TVS_SINGLEEXPAND, 0);
        CTreeItemRef item = tree.GetRootItem();
        // Goes down one level per text: for {"Laster", "Lasttilfeller"} it opens the root, finds
        // "Laster" among its children, opens that and finds "Lasttilfeller". The text must match
        // exactly, and the first sibling that matches is taken. An empty path gives the root.
        for (const char* text : path) {
            tree.Expand(item.GetHandle(), TVE_EXPAND);
            item = item.GetChild();
            while (!item.IsNull() && std::string(item.GetText()) != text)
                item = item.GetNextSibling();
            // The search ran past the last sibling. The null item is handed back as the sign of a
            // missing path, and Click turns it into false.
            if (item.IsNull())
                return item;
        }
        tree.EnsureVisible(item.GetHandle());
        Process();
        return item;
    }

    // A click on the item's label, as the user clicks it.
    bool Click(const std::vector<const char*>& path)
    {
        CTreeItemRef item = Item(path);
        CRect rect;
        // TRUE asks for the rectangle of the text alone, so that the centre lies on the label and
        // not on the expand button or the indent. The item must be tested for null first, as it
        // has no rectangle then.
        if (item.IsNull() || !item.GetItemRect(&rect, TRUE))
            return false;
        ClickTestMouse(ActiveTree()->GetTreeCtrlEx().m_hWnd, rect.CenterPoint());
        Process();
        return true;
    }

    // Needs an open workspace. The view returned is the one in the pane at this moment, so tests
    // call this again after each click.
    CWnd* Upper() { return ActiveWorkspace()->GetFirstRightView(); }

    // Null when the upper pane holds something other than a form, or when the form has no
    // spreadsheet under the list's id. It finds the grid of whichever list is open, so the same
    // helpers serve load cases, combinations and calculated ones.
    CSpreadControl* ListGrid()
    {
        auto* form = dynamic_cast<CQvFormView*>(Upper());
        return form ? dynamic_cast<CSpreadControl*>(form->GetFormData().FindEventTarget(IDC_QV_LIST_GRID)) : nullptr;
    }

    // The names the list grid shows, row by row.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        CSpreadControl* grid = ListGrid();
        if (!grid)
            return rows;
        // Row 0 is the heading, so the records are rows 1 to the count and the name is in column
        // 1. The result is empty both for a list without records and for a pane without a grid; a
        // test that must tell these apart checks ListGrid itself.
        for (long row = 1; row <= grid->GetRecordCount(); ++row)
            rows.push_back(grid->GetCellText(1, row).c_str());
        return rows;
    }

    // The model's side of the comparison with Rows. The list counts from 0 and the grid from 1, so
    // element i here belongs to grid row i + 1. Comparing the two vectors checks number, order and
    // text at once.
    static std::vector<std::string> Names(const CQvRecordList* list, int field)
    {
        std::vector<std::string> names;
        for (int i = 0; i < list->GetCount(); ++i)
            names.push_back(static_cast<LPCTSTR>(list->GetAt(i)->GetString(field)));
        return names;
    }

    // Returns nothing because the ASSERT macros leave a function with a plain return. A failure
    // here ends this helper and is recorded, but control goes back to the calling test.
    void DoubleClickRow(long row)
    {
        CSpreadControl* grid = ListGrid();
        ASSERT_NE(grid, nullptr);
        CRect cell;
        ASSERT_TRUE(grid->GetCellRect(1, row, cell));
        DoubleClickTestMouse(grid->m_hWnd, cell.CenterPoint());
        Process();
    }

    // A click on a button of the navigation bar of the form in the upper
    // pane.
    void ClickNavigation(UINT command)
    {
        auto* view = dynamic_cast<CListOrItemView*>(Upper());
        ASSERT_NE(view, nullptr);
        CToolBar& bar = view->GetNavigationBar();
        // CommandToIndex gives -1 for a command the bar has no button for; the check stops before
        // that is used to fetch a rectangle.
        const int index = bar.CommandToIndex(command);
        ASSERT_GE(index, 0);
        CRect button;
        bar.GetItemRect(index, &button);
        ClickTestMouse(bar.m_hWnd, button.CenterPoint());
        Process();
    }

    // False also when the upper pane is no list or item view. The tests that expect a disabled
    // command therefore first assert which view is open, so that false can only come from the
    // command's state.
    bool NavigationEnabled(UINT command)
    {
        auto* view = dynamic_cast<CListOrItemView*>(Upper());
        return view && IsEnabled(command);
    }

    // A wall with the load case "Nyttelast" in the bearing combination
    // "Grunnbrudd", calculated; null when the bearing was not.
    CQvSoilDoc* CalculatedWall();

    // A calculation with the choices the dialog offers.
    void Calculate()
    {
        // The reaction is registered before the command is sent, because the modal dialog keeps
        // Command from returning until it is closed. The callback runs inside the dialog's own
        // loop and presses OK; set up afterwards, it would come too late.
        WhenModalLoopRuns([] {
            if (auto* dialog = OpenDialog<CGeotekBerDial>())
                dialog->SendMessage(WM_COMMAND, IDOK, 0);
        });
        Command(ID_QV_CALCULATE);
        Process();
    }
};

// A load case of the wall: N, M, H and the surcharge behind it.
CQvRecord* WallLoad(CQvRecord* load)
{
    // Writes 50 to LG_N and 10 to LG_H and leaves the other fields as they were when the record
    // was added. Returning the same pointer lets a call wrap AddNamed.
    load->SetFloat(50.0f, QV_CHANGE_VALIDATE, nullptr, LG_N);
    load->SetFloat(10.0f, QV_CHANGE_VALIDATE, nullptr, LG_H);
    return load;
}

// Adds one term to the combination that refers to the given load, with factors 1.5 at most and 0
// at least and a psi of 1. The load is referred to, not owned, so several combinations can share
// it, as three do in the test of the result tables.
void AddTerm(CKombGeoRec* combination, CQvRecord* load)
{
    CQvRecordList* terms = combination->GetEntries();
    CQvRecord* term = terms->GetRecordAt(terms->AddTail(nullptr));
    term->PutRecordPtr(load, EK_LOAD_CASE);
    term->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
    term->PutFloat(1.5f, EK_MAX_FACTOR);
    term->PutFloat(0.0f, EK_MIN_FACTOR);
    term->PutFloat(1.0f, EK_PSI);
}

} // namespace

// Builds the document in the order the parts depend on: the load first, then the combination and
// its kind, then the term that points to the load, and last the calculation. The result is null
// when no document opened or when the bearing bit is not set afterwards, so one null check covers
// both.
CQvSoilDoc* SoilLists::CalculatedWall()
{
    CQvSoilDoc* document = NewDocument(ID_QVSOIL_MODEL_WALL);
    if (!document)
        return nullptr;
    CGeotekProblem* problem = document->GetProblem();
    CQvRecord* load = WallLoad(AddNamed(problem->GetLoadCases(), "Nyttelast", LCF_NAME));
    auto* combination = static_cast<CKombGeoRec*>(AddNamed(problem->GetCombinations(), "Grunnbrudd", KB_NAME));
    combination->SetInt(GT_COMBINATION_BEARING, QV_CHANGE_VALIDATE, nullptr, KB_KIND);
    AddTerm(combination, load);
    Calculate();
    // The mask binds tighter than the conditional, so this tests the bearing bit alone; other bits
    // in the state do not count.
    return document->GetCalcState() & GT_STATE_BEARING ? document : nullptr;
}

TEST_F(SoilLists, EachLoadAndCombinationItemOpensItsListInTheUpperPane)
{
    ASSERT_TRUE(Start());
    for (const UINT command : kEveryModel) {
        SCOPED_TRACE(command);
        CQvSoilDoc* document = NewDocument(command);
        ASSERT_NE(document, nullptr);
        CGeotekProblem* problem = document->GetProblem();
        AddNamed(problem->GetLoadCases(), "Egenlast tak", LCF_NAME);
        AddNamed(problem->GetLoadCases(), "Snø på tak", LCF_NAME);
        AddNamed(problem->GetCombinations(), "Grunnbrudd æøå", KB_NAME);
        // "Laster" and its child "Lasttilfeller" lead to the same list of load cases. The
        // combinations also stand behind two items, but there each item has its own view over the
        // same records, one for input and one for results.
        const struct {
            std::vector<const char*> path;
            const CRuntimeClass* view;
            const CQvRecordList* list;
            int nameField;
            const char* head;
        } items[] = {
            {{"Laster"}, RUNTIME_CLASS(CLastListView), problem->GetLoadCases(), LCF_NAME, "Navn på lasttilfelle"},
            {{"Laster", "Lasttilfeller"}, RUNTIME_CLASS(CLastListView), problem->GetLoadCases(), LCF_NAME,
             "Navn på lasttilfelle"},
            {{"Laster", "Lastkombinasjoner"}, RUNTIME_CLASS(CKombListView), problem->GetCombinations(), KB_NAME,
             "Navn på lastkombinasjon"},
            {{"Resultater", "Beregnete lasttilfeller"}, RUNTIME_CLASS(CBerLastListView),
             problem->GetCalculatedCases(), LCF_NAME, "Navn på lasttilfelle"},
            {{"Resultater", "Beregnete kombinasjonsdata"}, RUNTIME_CLASS(CBerKombListView),
             problem->GetCombinations(), KB_NAME, "Navn på lastkombinasjon"},
        };
        for (const auto& item : items) {
            SCOPED_TRACE(item.path.back());
            // From the geometry's form, whose fields must not stay in view.
            ASSERT_TRUE(Click({"Geometri"}));
            ASSERT_TRUE(Click(item.path));
            CWnd* upper = Upper();
            ASSERT_NE(upper, nullptr);
            // Compares the runtime class objects, so the view must be of exactly this class; one
            // derived from it would fail. This tells the input list from its calculated
            // counterpart, which share the template checked below.
            EXPECT_EQ(upper->GetRuntimeClass(), item.view);
            EXPECT_TRUE(upper->IsWindowVisible());
            auto* form = dynamic_cast<CQvFormView*>(upper);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->m_nIDTemplate, IDD_GEO_LIST);
            CSpreadControl* grid = ListGrid();
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(std::string(grid->GetCellText(1, 0).c_str()), item.head);
            // The expected names are read from the model at this point, not written out, so the
            // check also holds for a calculated list whose content depends on the model, and for
            // an empty one.
            EXPECT_EQ(Rows(), Names(item.list, item.nameField));
        }
        // The user's lists hold what was entered; a footing's calculated
        // cases are its own self weights.
        ASSERT_TRUE(Click({"Laster", "Lasttilfeller"}));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"Egenlast tak", "Snø på tak"}));
        // The documents of one round are closed before the next begins, so that the active
        // document, tree and workspace the helpers look up belong to the model under test.
        m_app->CloseAllDocuments(FALSE);
        Process();
    }
}

TEST_F(SoilLists, EveryTreeItemShowsItsOwnFormOrAnEmptyPaneNeverTheFormBefore)
{
    ASSERT_TRUE(Start());
    // The first tension bars of each model have their form.
    const char* const firstBars[] = {"CLArmSGeoStotSalView", "CLArmSGeoFundBreView", "CLArmSGeoStriView"};
    for (int model = 0; model < 3; ++model) {
        SCOPED_TRACE(model);
        CQvSoilDoc* document = NewDocument(kEveryModel[model]);
        ASSERT_NE(document, nullptr);
        AddNamed(document->GetProblem()->GetLoadCases(), "Nyttelast", LCF_NAME);
        AddNamed(document->GetProblem()->GetCombinations(), "Brudd", KB_NAME);
        CTreeCtrlEx& tree = ActiveTree()->GetTreeCtrlEx();
        tree.ModifyStyle(TVS_SINGLEEXPAND, 0);
        std::vector<std::vector<std::string>> paths;
        // Walks the tree depth first with a stack of items and the texts that lead to them. The
        // root starts with an empty path and is left out of the list; a child's path is its
        // parent's plus its own text, as {"Laster"} becomes {"Laster", "Lasttilfeller"}.
        std::vector<std::pair<CTreeItemRef, std::vector<std::string>>> pending{{tree.GetRootItem(), {}}};
        while (!pending.empty()) {
            // A copy, not a reference: pop_back on the next line destroys the element, and the
            // pushes below may move the others.
            auto [item, path] = pending.back();
            pending.pop_back();
            if (!path.empty())
                paths.push_back(path);
            // Opened before its children are asked for, as in Item, so that a branch is in place
            // when the walk reads it.
            tree.Expand(item.GetHandle(), TVE_EXPAND);
            for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling()) {
                std::vector<std::string> longer = path;
                longer.push_back(static_cast<LPCTSTR>(child.GetText()));
                pending.push_back({child, longer});
            }
        }
        std::set<std::string> shown;
        for (const std::vector<std::string>& path : paths) {
            SCOPED_TRACE(path.back());
            ASSERT_TRUE(Click({"Geometri"}));
            // Holds pointers into the strings of path, which the loop only refers to and does not
            // change. They stay valid through the call to Click.
            std::vector<const char*> texts;
            for (const std::string& text : path)
                texts.push_back(text.c_str());
            ASSERT_TRUE(Click(texts));
            // A click on an item that is selected already can begin editing its label, as happens
            // here for "Geometri", clicked twice in a row. Escape ends the edit without renaming
            // anything.
            if (CEdit* label = tree.GetEditControl())
                PressTestKey(label->m_hWnd, VK_ESCAPE);
            Process();
            const CQvChangeView* place = tree.GetSelectedItem().GetDescriptor();
            ASSERT_NE(place, nullptr);
            CWnd* upper = Upper();
            ASSERT_NE(upper, nullptr);
            // The item's descriptor names the view it stands for, and that decides the
            // expectation. With a class the pane must show exactly that one; without, it must not
            // show a form at all, which catches a form left from "Geometri".
            if (const CRuntimeClass* form = place->GetViewClass()) {
                EXPECT_EQ(upper->GetRuntimeClass(), form);
                shown.insert(form->m_lpszClassName);
            } else {
                EXPECT_EQ(dynamic_cast<CQvFormView*>(upper), nullptr) << upper->GetRuntimeClass()->m_lpszClassName;
            }
        }
        // The loop above would accept a tree where an item had lost its form, since it asks the
        // item what to expect. This check names one form per model that must have come up.
        EXPECT_TRUE(shown.count(firstBars[model]));
        m_app->CloseAllDocuments(FALSE);
        Process();
    }
}

TEST_F(SoilLists, TheDataCommandsAndTheOverviewButtonsLeadToTheLists)
{
    ASSERT_TRUE(Start());
    CQvSoilDoc* document = CalculatedWall();
    ASSERT_NE(document, nullptr);
    CGeotekProblem* problem = document->GetProblem();
    CQvRecord* load = problem->GetLoadCases()->GetAt(0);
    auto* combination = static_cast<CKombGeoRec*>(problem->GetCombinations()->GetAt(0));

    // The "&Data" commands.
    Command(ID_GT_GEOMETRY);
    Command(ID_GT_LOAD_CASES);
    EXPECT_EQ(Upper()->GetRuntimeClass(), RUNTIME_CLASS(CLastListView));
    EXPECT_EQ(Rows(), std::vector<std::string>{"Nyttelast"});
    Command(ID_GT_GEOMETRY);
    Command(ID_GT_COMBINATIONS);
    EXPECT_EQ(Upper()->GetRuntimeClass(), RUNTIME_CLASS(CKombListView));
    EXPECT_EQ(Rows(), std::vector<std::string>{"Grunnbrudd"});

    // "Oversikt" on the form of a record: the list the record is one of.
    CQvRecord* selfWeight = problem->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, true);
    ASSERT_NE(selfWeight, nullptr);
    // The place tells apart the items one record has in the tree. The combination appears twice:
    // at place 0 with its input form, and at place 1 with its results. "Oversikt" must lead to the
    // list that belongs to the place, not just to the record.
    const struct {
        CQvRecord* record;
        int place;
        const CRuntimeClass* form;
        const CRuntimeClass* list;
    } forms[] = {
        {load, 0, RUNTIME_CLASS(CLastStotteView), RUNTIME_CLASS(CLastListView)},
        {combination, 0, RUNTIME_CLASS(CKombGeoAlfaView), RUNTIME_CLASS(CKombListView)},
        {combination, 1, RUNTIME_CLASS(CKombGeoResultView), RUNTIME_CLASS(CBerKombListView)},
        {selfWeight, 0, RUNTIME_CLASS(CBerLastGeoAlfaView), RUNTIME_CLASS(CBerLastListView)},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form->m_lpszClassName);
        ASSERT_TRUE(ActiveWorkspace()->SelectSourceInTree(f.record, f.place));
        Process();
        ASSERT_EQ(Upper()->GetRuntimeClass(), f.form);
        // The button is checked before it is clicked, so that a disabled one is reported as such
        // and not as a wrong list afterwards.
        ASSERT_TRUE(NavigationEnabled(ID_QV_NAV_OVERVIEW));
        ClickNavigation(ID_QV_NAV_OVERVIEW);
        EXPECT_EQ(Upper()->GetRuntimeClass(), f.list);
    }
}

TEST_F(SoilLists, TheRowsOfAListOpenTheirRecordsAndTheUsersListsAddAndRemove)
{
    ASSERT_TRUE(Start());
    CQvSoilDoc* document = NewDocument(ID_QVSOIL_MODEL_WALL);
    ASSERT_NE(document, nullptr);
    CGeotekProblem* problem = document->GetProblem();
    CQvRecordList* loads = problem->GetLoadCases();
    CQvRecordList* combinations = problem->GetCombinations();
    for (const char* name : {"Nyttelast", "Snø", "Vind"})
        WallLoad(AddNamed(loads, name, LCF_NAME));
    AddNamed(combinations, "Stabilitet", KB_NAME);
    AddNamed(combinations, "Grunnbrudd", KB_NAME);

    // A double click on the second load case opens its form, the "Editere"
    // button of the list the third's.
    ASSERT_TRUE(Click({"Laster", "Lasttilfeller"}));
    // Grid rows count from 1 and the model's list from 0, so row 2 is the record at index 1,
    // "Snø".
    DoubleClickRow(2);
    auto* loadForm = dynamic_cast<CLastGeoAlfaView*>(Upper());
    ASSERT_NE(loadForm, nullptr);
    EXPECT_EQ(loadForm->GetLoadCase(), loads->GetAt(1));
    ASSERT_TRUE(Click({"Laster"}));
    ASSERT_EQ(Upper()->GetRuntimeClass(), RUNTIME_CLASS(CLastListView));
    // A list opens with its first row active, so two steps forward make row 3 active, which is
    // "Vind" at index 2. That the second case was opened just before must not matter.
    ClickNavigation(ID_QV_NAV_NEXT);
    ClickNavigation(ID_QV_NAV_NEXT);
    ASSERT_TRUE(NavigationEnabled(ID_QV_NAV_EDIT));
    ClickNavigation(ID_QV_NAV_EDIT);
    loadForm = dynamic_cast<CLastGeoAlfaView*>(Upper());
    ASSERT_NE(loadForm, nullptr);
    EXPECT_EQ(loadForm->GetLoadCase(), loads->GetAt(2));

    // "Slette" removes the case of the active row, one undo brings it back.
    ASSERT_TRUE(Click({"Laster", "Lasttilfeller"}));
    ClickNavigation(ID_QV_NAV_NEXT);
    // The pointer is kept before the deletion so that the undo can be checked by identity: the
    // same record must return to index 1, not a new one with the same name.
    CQvRecord* snow = loads->GetAt(1);
    ASSERT_TRUE(NavigationEnabled(ID_QV_NAV_DELETE));
    ClickNavigation(ID_QV_NAV_DELETE);
    EXPECT_EQ(Names(loads, LCF_NAME), (std::vector<std::string>{"Nyttelast", "Vind"}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Nyttelast", "Vind"}));
    document->GetUndoList()->Undo();
    Process();
    EXPECT_EQ(loads->GetAt(1), snow);

    // "Ny" in the combinations: a new one, shown in its form.
    ASSERT_TRUE(Click({"Laster", "Lastkombinasjoner"}));
    ASSERT_TRUE(NavigationEnabled(ID_QV_NAV_NEW));
    ClickNavigation(ID_QV_NAV_NEW);
    // Two combinations were added above, so the new one is the third, at index 2. The count is
    // asserted first because the lookup below needs that index to exist.
    ASSERT_EQ(combinations->GetCount(), 3);
    auto* combinationForm = dynamic_cast<CKombGeoAlfaView*>(Upper());
    ASSERT_NE(combinationForm, nullptr);
    EXPECT_EQ(combinationForm->GetCombination(), combinations->GetAt(2));

    // The calculated combinations: a row opens the calculated terms of its
    // combination; nothing is added or removed there.
    ASSERT_TRUE(Click({"Resultater", "Beregnete kombinasjonsdata"}));
    ASSERT_EQ(Upper()->GetRuntimeClass(), RUNTIME_CLASS(CBerKombListView));
    // The view's class was asserted just above, so these falses speak of the commands and not of a
    // wrong pane. "Oversikt" is off because the list itself is already open, while stepping
    // through the rows stays possible.
    EXPECT_FALSE(NavigationEnabled(ID_QV_NAV_NEW));
    EXPECT_FALSE(NavigationEnabled(ID_QV_NAV_DELETE));
    EXPECT_FALSE(NavigationEnabled(ID_QV_NAV_OVERVIEW));
    EXPECT_TRUE(NavigationEnabled(ID_QV_NAV_NEXT));
    // No calculation was run in this test, yet the row must open the result form of its
    // combination: row 2 is "Grunnbrudd" at index 1.
    DoubleClickRow(2);
    auto* terms = dynamic_cast<CKombGeoResultView*>(Upper());
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->GetCombination(), combinations->GetAt(1));

    // The calculated cases can only be looked at.
    ASSERT_TRUE(Click({"Resultater", "Beregnete lasttilfeller"}));
    ASSERT_EQ(Upper()->GetRuntimeClass(), RUNTIME_CLASS(CBerLastListView));
    EXPECT_FALSE(NavigationEnabled(ID_QV_NAV_NEW));
    EXPECT_FALSE(NavigationEnabled(ID_QV_NAV_DELETE));
}

TEST_F(SoilLists, TheWallsCalculatedCasesAreListedAndEachShowsTheLoadsTheProgramApplied)
{
    ASSERT_TRUE(Start());
    CQvSoilDoc* document = CalculatedWall();
    ASSERT_NE(document, nullptr);
    CGeotekProblem* problem = document->GetProblem();

    ASSERT_TRUE(Click({"Resultater", "Beregnete lasttilfeller"}));
    ASSERT_EQ(Upper()->GetRuntimeClass(), RUNTIME_CLASS(CBerLastListView));
    // Copied while the list is open. Once a row is opened the upper pane holds another view, and
    // Rows would no longer read this list.
    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(rows, Names(problem->GetCalculatedCases(), LCF_NAME));
    const auto earth = std::find(rows.begin(), rows.end(), "Jordtrykk KA på muren");
    ASSERT_NE(earth, rows.end());
    // Under the list's item, one item per case.
    std::vector<std::string> items;
    for (const CString& text : ChildTextsOf(Item({"Resultater", "Beregnete lasttilfeller"})))
        items.push_back(static_cast<LPCTSTR>(text));
    EXPECT_EQ(items, rows);

    // The earth pressure's row opens its loads: the stem's and the base's
    // trapezoids of the active pressure.
    const long row = static_cast<long>(earth - rows.begin()) + 1;
    DoubleClickRow(row);
    auto* form = dynamic_cast<CBerLastGeoAlfaView*>(Upper());
    ASSERT_NE(form, nullptr);
    CLastGeoRec* earthPressure = problem->FindCalculatedLoadCase(GT_CASE_ACTIVE, true);
    ASSERT_NE(earthPressure, nullptr);
    EXPECT_EQ(form->GetLoadCase(), earthPressure);
    CString shownName;
    form->GetDlgItemText(IDC_LOAD_NAME, shownName);
    EXPECT_EQ(std::string(shownName), "Jordtrykk KA på muren");
    CSpreadControl* grid = form->GetLoadGrid();
    ASSERT_NE(grid, nullptr);
    // At least one load must exist before row 1 is read below. The grid must then have one row per
    // load of the case.
    ASSERT_GT(earthPressure->GetLoads()->GetCount(), 0);
    EXPECT_EQ(grid->GetRecordCount(), earthPressure->GetLoads()->GetCount());
    EXPECT_EQ(std::string(grid->GetCellText(2, 1).c_str()), "Trapeslast");
    EXPECT_FALSE(std::string(grid->GetCellText(5, 1).c_str()).empty());
    // Back to the list by "Oversikt".
    ClickNavigation(ID_QV_NAV_OVERVIEW);
    EXPECT_EQ(Upper()->GetRuntimeClass(), RUNTIME_CLASS(CBerLastListView));
}

TEST_F(SoilLists, AWallWithLoadCasesAndNoCombinationIsCalculatedWithTheDefaultCombinations)
{
    ASSERT_TRUE(Start());
    // The same steps run for the three models, and only the flag differs: with a load case but no
    // combination, the wall can be calculated while the footing and the strip cannot.
    const struct {
        UINT model;
        bool calculable;
    } cases[] = {{ID_QVSOIL_MODEL_WALL, true}, {ID_QVSOIL_MODEL_FOOTING, false}, {ID_QVSOIL_MODEL_STRIP, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        CQvSoilDoc* document = NewDocument(c.model);
        ASSERT_NE(document, nullptr);
        CGeotekProblem* problem = document->GetProblem();
        // Without a load case nothing is calculated.
        EXPECT_FALSE(IsEnabled(ID_QV_CALCULATE));
        // The name and a value of 50 in LG_N are the whole input. No combination is added, so
        // those counted after the calculation were not entered by the test.
        AddNamed(problem->GetLoadCases(), "Nyttelast", LCF_NAME)
            ->SetFloat(50.0f, QV_CHANGE_VALIDATE, nullptr, LG_N);
        EXPECT_EQ(IsEnabled(ID_QV_CALCULATE), c.calculable);
        if (c.calculable) {
            Calculate();
            // The bearing and the capacity combinations, and the results
            // of the bearing one.
            const CQvRecordList* combinations = problem->GetCombinations();
            // Asserted, not expected, because the next two lines read index 0 and 1. The order is
            // part of the check: bearing first, then capacity.
            ASSERT_EQ(combinations->GetCount(), 2);
            EXPECT_EQ(combinations->GetAt(0)->GetInt(KB_KIND), GT_COMBINATION_BEARING);
            EXPECT_EQ(combinations->GetAt(1)->GetInt(KB_KIND), GT_COMBINATION_CAPACITY);
            EXPECT_NE(document->GetCalcState() & GT_STATE_BEARING, 0);
            EXPECT_EQ(problem->GetBearingResults()->GetCount(), 1);
        }
        m_app->CloseAllDocuments(FALSE);
        Process();
    }
}

TEST_F(SoilLists, OnlyTheUsersLoadCasesAndCombinationsAreCutOrDeletedInTheTree)
{
    ASSERT_TRUE(Start());
    CQvSoilDoc* document = NewDocument(ID_QVSOIL_MODEL_FOOTING);
    ASSERT_NE(document, nullptr);
    CGeotekProblem* problem = document->GetProblem();
    CQvRecordList* loads = problem->GetLoadCases();
    CQvRecordList* combinations = problem->GetCombinations();
    AddNamed(loads, "Egenlast", LCF_NAME);
    AddNamed(loads, "Snø", LCF_NAME);
    AddNamed(combinations, "Brudd", KB_NAME);
    AddNamed(combinations, "Riss", KB_NAME);
    // The footing has its self weight case without any calculation, so the tree holds a
    // program-made load case that the loop below must find locked.
    ASSERT_NE(problem->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false), nullptr);
    Process();
    CTreeCtrlEx& tree = ActiveTree()->GetTreeCtrlEx();
    tree.ModifyStyle(TVS_SINGLEEXPAND, 0);
    // Items are gathered first and clicked afterwards. Each is expanded on the way and stays so,
    // because the single-expand style is off; an item under a closed parent would have no
    // rectangle to click.
    std::vector<CTreeItemRef> all;
    std::vector<CTreeItemRef> pending{tree.GetRootItem()};
    while (!pending.empty()) {
        CTreeItemRef item = pending.back();
        pending.pop_back();
        all.push_back(item);
        tree.Expand(item.GetHandle(), TVE_EXPAND);
        for (CTreeItemRef child = item.GetChild(); !child.IsNull(); child = child.GetNextSibling())
            pending.push_back(child);
    }
    // Every item, clicked: the tree's commands (its menu's) are enabled
    // only on the user's cases and combinations among the input.
    CGeotTreeControlView* view = ActiveTree();
    // Asks the tree view's update handler for the state of the command, so no menu has to be
    // opened to learn whether its entry would be enabled.
    const auto enabled = [&](UINT id) { return UpdateHandlerStateOf(view, id).enabled; };
    const auto command = [&](UINT id) {
        view->SendMessage(WM_COMMAND, id);
        Process();
    };
    int users = 0;
    for (CTreeItemRef& item : all) {
        SCOPED_TRACE(static_cast<LPCTSTR>(item.GetText()));
        tree.EnsureVisible(item.GetHandle());
        CRect rect;
        ASSERT_TRUE(item.GetItemRect(&rect, TRUE));
        ClickTestMouse(tree.m_hWnd, rect.CenterPoint());
        Process();
        if (CEdit* label = tree.GetEditControl())
            PressTestKey(label->m_hWnd, VK_ESCAPE);
        Process();
        const CQvChangeView* place = tree.GetSelectedItem().GetDescriptor();
        auto* record = place ? dynamic_cast<CQvRecord*>(place->GetSource()) : nullptr;
        // Two conditions are needed. The owner list tells the user's records from calculated
        // cases, materials and the like. The place tells a combination's input item, at 0, from
        // its result item, which has the same record and owner but must stay locked.
        const bool user = record && place->GetIndexInSource() == 0 &&
                          (record->GetOwnerList() == loads || record->GetOwnerList() == combinations);
        EXPECT_EQ(enabled(ID_GT_DELETE_ITEM), user);
        EXPECT_EQ(enabled(ID_EDIT_CUT), user);
        users += user ? 1 : 0;
    }
    // Two load cases and two combinations make four. Without this count the loop would also pass
    // if no item were recognised as the user's and the commands were disabled everywhere.
    EXPECT_EQ(users, 4);
    // The commands on the others take nothing away.
    const CQvDataSource* material = document->GetRunRecord()->GetMaterial();
    for (const std::vector<const char*>& path : {std::vector<const char*>{"Materialdata"},
                                                  std::vector<const char*>{"Laster", "Lastkombinasjoner"},
                                                  std::vector<const char*>{"Laster", "Lasttilfeller"},
                                                  std::vector<const char*>{"Resultater", "Beregnete kombinasjonsdata"}}) {
        ASSERT_TRUE(Click(path));
        command(ID_GT_DELETE_ITEM);
        command(ID_EDIT_CUT);
    }
    EXPECT_EQ(static_cast<const CQvDataSource*>(document->GetRunRecord()->GetMaterial()), material);
    EXPECT_EQ(Names(loads, LCF_NAME), (std::vector<std::string>{"Egenlast", "Snø"}));
    EXPECT_EQ(Names(combinations, KB_NAME), (std::vector<std::string>{"Brudd", "Riss"}));
    // On a case or a combination each takes that one away.
    ASSERT_TRUE(Click({"Laster", "Lasttilfeller", "Egenlast"}));
    command(ID_GT_DELETE_ITEM);
    EXPECT_EQ(Names(loads, LCF_NAME), std::vector<std::string>{"Snø"});
    ASSERT_TRUE(Click({"Laster", "Lastkombinasjoner", "Brudd"}));
    command(ID_EDIT_CUT);
    EXPECT_EQ(Names(combinations, KB_NAME), std::vector<std::string>{"Riss"});
}

TEST_F(SoilLists, TheStabilityAndBearingTablesNameTheirCombinationsAndOpenWithTheFirstRowsArea)
{
    ASSERT_TRUE(Start());
    CQvSoilDoc* document = NewDocument(ID_QVSOIL_MODEL_WALL);
    ASSERT_NE(document, nullptr);
    CGeotekProblem* problem = document->GetProblem();
    CQvRecord* load = WallLoad(AddNamed(problem->GetLoadCases(), "Nyttelast", LCF_NAME));
    // One stability combination comes before two bearing ones, so position among all combinations
    // differs from position among the results: "Grunnbrudd vår" is the second combination but the
    // first bearing result.
    const struct {
        const char* name;
        int kind;
    } given[] = {{"Velting", GT_COMBINATION_STABILITY},
                 {"Grunnbrudd vår", GT_COMBINATION_BEARING},
                 {"Grunnbrudd høst", GT_COMBINATION_BEARING}};
    for (const auto& g : given) {
        auto* combination = static_cast<CKombGeoRec*>(AddNamed(problem->GetCombinations(), g.name, KB_NAME));
        combination->SetInt(g.kind, QV_CHANGE_VALIDATE, nullptr, KB_KIND);
        AddTerm(combination, load);
    }
    // Set before Calculate, since the options are input to the run; the stability state asserted
    // below depends on it.
    document->GetRunRecord()->GetOptions()->PutBool(1, GB_STABILITY);
    Calculate();
    ASSERT_NE(document->GetCalcState() & GT_STATE_STABILITY, 0);
    ASSERT_NE(document->GetCalcState() & GT_STATE_BEARING, 0);
    // Finds a grid by id in the form now in the upper pane. It is called again after each command
    // because the bearing and stability tables have different grids; null means the expected form
    // did not open.
    const auto table = [&](int gridId) {
        auto* form = dynamic_cast<CQvFormView*>(Upper());
        return form ? dynamic_cast<CSpreadControl*>(form->GetFormData().FindEventTarget(gridId)) : nullptr;
    };
    // The lower pane's figure, fetched anew for each check; null when that pane shows another kind
    // of view.
    const auto figure = [&] {
        return dynamic_cast<CGeotekStabilResultGrafView*>(ActiveWorkspace()->GetSecondRightView());
    };

    // The bearing table: "Komb" names each combination; a click on the
    // second row shows its area.
    Command(ID_GT_BEARING);
    CSpreadControl* bearing = table(IDC_GEO_GRID_BEARING_WALL);
    ASSERT_NE(bearing, nullptr);
    EXPECT_EQ(std::string(bearing->GetCellText(1, 0).c_str()), "Komb");
    EXPECT_EQ(std::string(bearing->GetCellText(1, 1).c_str()), "Grunnbrudd vår");
    EXPECT_EQ(std::string(bearing->GetCellText(1, 2).c_str()), "Grunnbrudd høst");
    CRect cell;
    // Column 2 of row 2 is just a cell to hit; the row is what counts. Row 2 is the bearing result
    // at index 1, and the figure must follow to that record.
    ASSERT_TRUE(bearing->GetCellRect(2, 2, cell));
    ClickTestMouse(bearing->m_hWnd, cell.CenterPoint());
    Process();
    ASSERT_NE(figure(), nullptr);
    EXPECT_EQ(figure()->GetFigureRecord(), problem->GetBearingResults()->GetAt(1));

    // The stability table opens with its own first row's area.
    Command(ID_GT_STABILITY);
    CSpreadControl* stability = table(IDC_GEO_GRID_STABILITY_WALL);
    ASSERT_NE(stability, nullptr);
    EXPECT_EQ(std::string(stability->GetCellText(1, 1).c_str()), "Velting");
    ASSERT_NE(figure(), nullptr);
    // The bearing table was left on its second row. Neither that row nor its record may carry
    // over: the figure must show the stability result at index 0.
    EXPECT_EQ(figure()->GetFigureRecord(), problem->GetStabilityCheckResults()->GetAt(0));
    // And the bearing table, opened again, with its first.
    Command(ID_GT_BEARING);
    // The second row was the last one clicked in this table, so index 0 here shows that opening
    // the table starts over from the top.
    EXPECT_EQ(figure()->GetFigureRecord(), problem->GetBearingResults()->GetAt(0));
}

TEST_F(SoilLists, TheStatusBarTellsTheFieldWithTheFocusAndForgetsItWithItsForm)
{
    ASSERT_TRUE(Start());
    for (const UINT command : kEveryModel) {
        SCOPED_TRACE(command);
        CQvSoilDoc* document = NewDocument(command);
        ASSERT_NE(document, nullptr);
        AddNamed(document->GetProblem()->GetLoadCases(), "Nyttelast", LCF_NAME);
        for (const std::vector<const char*>& path :
             {std::vector<const char*>{"Geometri"}, std::vector<const char*>{"Laster", "Lasttilfeller", "Nyttelast"}}) {
            ASSERT_TRUE(Click(path));
            CWnd* form = Upper();
            int fields = 0;
            // Goes through the form's direct children and keeps those that are visible, can take
            // the focus by Tab and have a string under their own control id. That string is what
            // the status bar must show, so a control without one has nothing to compare.
            for (CWnd* child = form->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
                if (!child->IsWindowVisible() || !(child->GetStyle() & WS_TABSTOP) ||
                    LoadStringText(static_cast<UINT>(child->GetDlgCtrlID())).IsEmpty())
                    continue;
                SCOPED_TRACE(child->GetDlgCtrlID());
                CRect rect;
                child->GetClientRect(&rect);
                ClickTestMouse(child->m_hWnd, rect.CenterPoint());
                Process();
                EXPECT_EQ(MainFrame()->GetStatusBar().GetPaneText(0),
                          LoadStringText(static_cast<UINT>(child->GetDlgCtrlID())));
                ++fields;
            }
            // Guards the loop above: if its conditions skipped every control, no comparison would
            // have run and the test would still pass.
            EXPECT_GE(fields, 3);
        }
        // A field's text goes with its form: no item that shows another
        // form, or none, keeps it.
        for (const std::vector<const char*>& path :
             {std::vector<const char*>{"Armering"}, std::vector<const char*>{"Laster", "Lastkombinasjoner"},
              std::vector<const char*>{"Resultater", "Beregnete lasttilfeller"}, std::vector<const char*>{"Resultater"}}) {
            SCOPED_TRACE(path.back());
            ASSERT_TRUE(Click({"Geometri"}));
            // The geometry's first field, B or H.
            const UINT id = command == ID_QVSOIL_MODEL_WALL ? IDC_WALL_FIRST : IDC_FOOTING_B;
            CWnd* field = Upper()->GetDlgItem(static_cast<int>(id));
            ASSERT_NE(field, nullptr);
            CRect rect;
            field->GetClientRect(&rect);
            ClickTestMouse(field->m_hWnd, rect.CenterPoint());
            Process();
            // Asserts that the field's text is there first. Otherwise the check after the click
            // could pass merely because the text had never been shown.
            ASSERT_EQ(MainFrame()->GetStatusBar().GetPaneText(0), LoadStringText(id));
            ASSERT_TRUE(Click(path));
            EXPECT_NE(MainFrame()->GetStatusBar().GetPaneText(0), LoadStringText(id));
        }
        // Nor does a new window of a model opened beside it: the field's
        // text stays with its window.
        ASSERT_TRUE(Click({"Geometri"}));
        // The field is clicked once more because the loop above ended on another item, and the
        // text must be showing when the second window opens.
        const UINT id = command == ID_QVSOIL_MODEL_WALL ? IDC_WALL_FIRST : IDC_FOOTING_B;
        CWnd* field = Upper()->GetDlgItem(static_cast<int>(id));
        ASSERT_NE(field, nullptr);
        CRect rect;
        field->GetClientRect(&rect);
        ClickTestMouse(field->m_hWnd, rect.CenterPoint());
        Process();
        ASSERT_EQ(MainFrame()->GetStatusBar().GetPaneText(0), LoadStringText(id));
        // The first document stays open while a strip is opened beside it. The new window has no
        // field in focus, so the bar must fall back to the idle message; both are closed together
        // at the end of the round.
        ASSERT_NE(NewDocument(ID_QVSOIL_MODEL_STRIP), nullptr);
        EXPECT_EQ(MainFrame()->GetStatusBar().GetPaneText(0), LoadStringText(AFX_IDS_IDLEMESSAGE));
        m_app->CloseAllDocuments(FALSE);
        Process();
    }
}

TEST_F(SoilLists, OnlyTheWallsLoadCaseHelpSpeaksOfEarthPressure)
{
    ASSERT_TRUE(Start());
    for (const UINT command : kEveryModel) {
        SCOPED_TRACE(command);
        CQvSoilDoc* document = NewDocument(command);
        ASSERT_NE(document, nullptr);
        AddNamed(document->GetProblem()->GetLoadCases(), "Nyttelast", LCF_NAME);
        ASSERT_TRUE(Click({"Laster", "Lasttilfeller", "Nyttelast"}));
        auto* form = dynamic_cast<CLastGeoAlfaView*>(Upper());
        ASSERT_NE(form, nullptr);
        // The help is taken by the string id the open form reports, so the test reads the text
        // that belongs to this model's form and not a fixed resource.
        const std::string help = static_cast<LPCTSTR>(LoadStringText(static_cast<UINT>(form->GetDrawingTitleId())));
        // Compares two truth values, so it works both ways: the word must be in the wall's text
        // and must be missing from the footing's and the strip's. The text itself is printed on
        // failure.
        EXPECT_EQ(help.find("Jordtrykk") != std::string::npos, command == ID_QVSOIL_MODEL_WALL) << help;
        // Both tell what the program adds of itself.
        EXPECT_NE(help.find("genvekt av jord og zavuda blir beregnet av programmet"), std::string::npos) << help;
        m_app->CloseAllDocuments(FALSE);
        Process();
    }
}
