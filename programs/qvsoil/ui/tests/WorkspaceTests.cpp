// The workspace of a geotechnics document: each model's tree node by node,
// the data and result commands and when they can be chosen, new and
// deleted load cases in the project tree with their undo, and the forms its
// items show.
#include "SoilViewProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/CFile.h"
#include "platform/dialog/CEdit.h"
#include "platform/dialog/CommonControls.h"
#include "platform/testsupport/TestSupport.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsoil/ui/CBMatGeotView.h"
#include "programs/qvsoil/ui/CBerLastGeoAlfaView.h"
#include "programs/qvsoil/ui/CGJordStotteView.h"
#include "programs/qvsoil/ui/CGeoKombItemNode.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/CGeotTreeControlView.h"
#include "programs/qvsoil/ui/CKombGeoAlfaView.h"
#include "programs/qvsoil/ui/CLastGeoAlfaView.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"

#include <set>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Opens the item, everything below it and its following siblings with theirs, so passing the root
// item opens the whole tree. A null reference ends both the loop and the recursion, which is how
// an item without children is handled.
void ExpandAll(CTreeItemRef item)
{
    for (; !item.IsNull(); item = item.GetNextSibling()) {
        item.GetTree()->Expand(item.GetHandle(), TVE_EXPAND);
        ExpandAll(item.GetChild());
    }
}

// Every item of the tree, depth first.
void CollectItems(CTreeItemRef item, std::vector<CTreeItemRef>& items)
{
    // An item is stored before its children, so the list runs from top to bottom as the open tree
    // shows it. Entries are added to what the vector already holds.
    for (; !item.IsNull(); item = item.GetNextSibling()) {
        items.push_back(item);
        CollectItems(item.GetChild(), items);
    }
}

// The whole tree open, every item in view.
std::vector<CTreeItemRef> OpenTree(CGeot3WaySplitter& workspace, CTreeCtrlEx& tree)
{
    // The tree's column gets an ideal width of 260 and a minimum of 10. The splitter applies new
    // column sizes only when the layout is recalculated, so the second call must follow the first.
    workspace.GetOuterSplitter().SetColumnInfo(0, 260, 10);
    workspace.GetOuterSplitter().RecalcLayout();
    // With the single-expand style the tree control closes other branches when an item is
    // selected. The style is removed so that clicks on one item after another leave the rest open
    // and in reach.
    tree.ModifyStyle(TVS_SINGLEEXPAND, 0);
    std::vector<CTreeItemRef> items;
    CollectItems(tree.GetRootItem(), items);
    for (const CTreeItemRef& item : items)
        tree.Expand(item.GetHandle(), TVE_EXPAND);
    // The references point at items of the live tree, so they serve only as long as the tree keeps
    // those items.
    return items;
}

// The order is wall, footing, strip. A test below uses the same index for its table of
// reinforcement forms, so both must change together.
const UINT kModelCommands[] = {ID_QVSOIL_MODEL_WALL, ID_QVSOIL_MODEL_FOOTING, ID_QVSOIL_MODEL_STRIP};

} // namespace

// The expected tree of a model is put together from shared and own parts and compared with the
// real one, line by line. For the footing that is 1 root, 6 common lines, 4 bars, 10 results and 3
// extra, 24 in all; the wall has 20 and the strip 19.
TEST_F(SoilProgram, EachModelsTreeNodeByNode)
{
    ASSERT_TRUE(Start());
    // Leading spaces give the level, two for each step below the root, in the format of TreeTexts.
    // "    Jordparametre" is thus a child of "  Materialdata".
    const Texts common = {"  Materialdata", "    Materialdata for zavuda", "    Jordparametre", "  Geometri",
                          "  Armering", "    Generelle armeringsdata"};
    const Texts results = {"  Laster", "    Lasttilfeller", "    Lastkombinasjoner", "  Resultater",
                           "    Beregnete lasttilfeller", "    Beregnete kombinasjonsdata", "    Stabilitet",
                           "    Grunnbrudd", "    Kapasitetskontroll", "    Risskontroll"};
    const struct {
        UINT command;
        const char* root;
        Texts bars;
        Texts extra;
    } cases[] = {
        {ID_QVSOIL_MODEL_WALL, "Støttemur",
         {"    Strekkarmering i sålen", "    Strekkarmering i muren", "    Minimumsarmering"}, {}},
        {ID_QVSOIL_MODEL_FOOTING, "Rektangulært fundament",
         {"    Strekkarmering i bredderetningen", "    Strekkarmering i lengderetningen",
          "    Strekkarmering i søylen", "    Minimumsarmering"},
         {"    Søyleberegning", "    Gjennomlokking X-retn.", "    Gjennomlokking Z-retn."}},
        {ID_QVSOIL_MODEL_STRIP, "Stripefundament", {"    Strekkarmering i sålen", "    Minimumsarmering"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        Command(c.command);
        Texts expected = {c.root};
        expected.insert(expected.end(), common.begin(), common.end());
        // The order of the parts matters. The bars come right after the common lines because they
        // belong under "Armering", which ends that part, and the extra lines close the list
        // because they belong under "Resultater".
        expected.insert(expected.end(), c.bars.begin(), c.bars.end());
        expected.insert(expected.end(), results.begin(), results.end());
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        // The texts are compared before the tree is expanded; the window size and the opened
        // branches below serve only the picture.
        EXPECT_EQ(TreeTexts(), expected);
        // The whole tree open in a window that fills the program.
        MainFrame()->MoveWindow(0, 0, 1000, 700);
        MainFrame()->MDIMaximize(ActiveWorkspace());
        ActiveWorkspace()->GetOuterSplitter().SetColumnInfo(0, 260, 10);
        ActiveWorkspace()->GetOuterSplitter().RecalcLayout();
        CTreeCtrlEx& tree = ActiveTree()->GetTreeCtrlEx();
        tree.ModifyStyle(TVS_SINGLEEXPAND, 0);
        ExpandAll(tree.GetRootItem());
        Process();
        // WindowPicture adds the extension, so the wall's picture is "qvsoil-tre-Støttemur.png".
        // It also checks that the texts of the frame's direct children fit.
        WindowPicture(MainFrame(), (std::string("qvsoil-tre-") + c.root).c_str());
    }
}

// Clicks each item whose form is among the three listed classes and checks that the upper pane
// then shows that class. The classes shown are gathered in a set, so several items with the same
// form count once.
TEST_F(SoilProgram, EachFormItsTreeNamesShowsInTheUpperPaneWhenItsItemIsClicked)
{
    ASSERT_TRUE(Start());
    const std::set<const CRuntimeClass*> forms = {RUNTIME_CLASS(CBMat2GeotView), RUNTIME_CLASS(CGJordStotteView),
                                                  RUNTIME_CLASS(CGJordFundView)};
    for (const UINT command : kModelCommands) {
        Command(command);
        CGeot3WaySplitter* workspace = ActiveWorkspace();
        ASSERT_NE(workspace, nullptr);
        MainFrame()->MoveWindow(0, 0, 1000, 700);
        MainFrame()->MDIMaximize(workspace);
        CTreeCtrlEx& tree = ActiveTree()->GetTreeCtrlEx();
        std::set<const CRuntimeClass*> shown;
        // The tree is opened once, before the first pass; the returned list lives until the loop
        // ends.
        for (const CTreeItemRef& item : OpenTree(*workspace, tree)) {
            const CQvChangeView* place = item.GetDescriptor();
            // An item without a change view gives a null class here. Null is not in the set of
            // forms, so such an item is skipped by the same test as one with another form.
            const CRuntimeClass* form = place ? place->GetViewClass() : nullptr;
            if (!forms.count(form))
                continue;
            SCOPED_TRACE(static_cast<LPCTSTR>(item.GetText()));
            Process();
            CRect rect;
            // TRUE asks for the rectangle of the label alone, so its centre lies on the text and
            // not on the indent or the expand button. The call fails for an item that is not
            // visible, which is why the tree was opened first.
            ASSERT_TRUE(item.GetItemRect(&rect, TRUE));
            ClickTestMouse(tree.m_hWnd, rect.CenterPoint());
            Process();
            // The pane's view is fetched again after every click, since the window in the pane can
            // be another one for each form.
            CWnd* upper = workspace->GetFirstRightView();
            ASSERT_NE(upper, nullptr);
            EXPECT_EQ(upper->GetRuntimeClass(), form);
            EXPECT_TRUE(upper->IsWindowVisible());
            shown.insert(form);
        }
        // The material, and the soil of the model.
        EXPECT_EQ(shown.size(), 2u);
    }
}

// The form an item shows answers the index of the item's change view in the
// item's source: what its navigation hands back to the tree. Two items of
// one source (the material data and the concrete) show one form with
// different indices.
TEST_F(SoilProgram, TheFormOfAClickedItemAnswersTheIndexOfTheItemsChangeView)
{
    ASSERT_TRUE(Start());
    // The general reinforcement form of each model among them.
    const char* const general[] = {"CGStotArmView", "CGFundArmView", "CGStriArmView"};
    // The loop counts by index because the same number picks the model's command and the name of
    // its general reinforcement form.
    for (int model = 0; model < 3; ++model) {
        const UINT command = kModelCommands[model];
        SCOPED_TRACE(command);
        Command(command);
        CGeot3WaySplitter* workspace = ActiveWorkspace();
        ASSERT_NE(workspace, nullptr);
        MainFrame()->MoveWindow(0, 0, 1000, 700);
        MainFrame()->MDIMaximize(workspace);
        CTreeCtrlEx& tree = ActiveTree()->GetTreeCtrlEx();
        std::set<int> indices;
        std::set<std::string> shown;
        for (const CTreeItemRef& item : OpenTree(*workspace, tree)) {
            const CQvChangeView* place = item.GetDescriptor();
            const CRuntimeClass* form = place ? place->GetViewClass() : nullptr;
            // Items without a form, and items whose view is not a CQvFormView, are passed over,
            // since only that class is asked for a change view index below.
            if (!form || !form->IsDerivedFrom(RUNTIME_CLASS(CQvFormView)))
                continue;
            SCOPED_TRACE(static_cast<LPCTSTR>(item.GetText()));
            Process();
            CRect rect;
            // An item without a visible rectangle cannot be clicked and is skipped. The checks
            // after the loop make sure that enough forms were still reached.
            if (!item.GetItemRect(&rect, TRUE))
                continue;
            ClickTestMouse(tree.m_hWnd, rect.CenterPoint());
            Process();
            auto* upper = dynamic_cast<CQvFormView*>(workspace->GetFirstRightView());
            ASSERT_NE(upper, nullptr);
            EXPECT_EQ(upper->GetRuntimeClass(), form);
            // An item that passes its selection on ("Laster" to its load
            // cases) shows the place it lands on.
            const CQvChangeView* selected = tree.GetSelectedItem().GetDescriptor();
            ASSERT_NE(selected, nullptr);
            // The selection may differ from the clicked item only if that item does not show
            // itself. The index is therefore compared with that of the selected item, not of the
            // clicked one.
            EXPECT_TRUE(selected == place || !place->ShowsItself());
            EXPECT_EQ(upper->GetChangeViewIndex(), selected->GetIndexInSource());
            indices.insert(upper->GetChangeViewIndex());
            shown.insert(form->m_lpszClassName);
        }
        // These checks guard against a loop that tested too little: the general reinforcement form
        // must have been shown, and both index 0 and index 1 must have occurred. Without the
        // latter, a form that answered 0 for everything could pass.
        EXPECT_TRUE(shown.count(general[model]));
        EXPECT_TRUE(indices.count(0));
        EXPECT_TRUE(indices.count(1));
    }
}

// The commands are checked at each stage as the document gains what they need: first nothing, then
// a load case, then a combination, and last the calculation state for the minimum reinforcement.
TEST_F(SoilProgram, ResultCommandsWaitForTheirResultsAndTheirModel)
{
    ASSERT_TRUE(Start());
    for (const UINT model : {ID_QVSOIL_MODEL_WALL, ID_QVSOIL_MODEL_FOOTING}) {
        SCOPED_TRACE(model);
        Command(model);
        CQvSoilDoc* document = ActiveDocument();
        ASSERT_NE(document, nullptr);
        const bool footing = model == ID_QVSOIL_MODEL_FOOTING;
        EXPECT_FALSE(IsEnabled(ID_GT_MINIMUM));
        for (const UINT id : {ID_GT_STABILITY, ID_GT_BEARING, ID_GT_CAPACITY, ID_GT_CRACKS, ID_GT_COLUMN,
                              ID_GT_PUNCHING})
            EXPECT_FALSE(IsEnabled(id)) << id;
        // The combinations need a load case, but on the wall.
        EXPECT_EQ(IsEnabled(ID_GT_COMBINATIONS), !footing);
        CGeotekProblem* problem = document->GetProblem();
        ASSERT_NE(problem->GetLoadCases()->AddTail(nullptr), nullptr);
        // IsEnabled asks the command's update handler at the moment of the call, so the change to
        // the list shows without any events being processed first.
        EXPECT_TRUE(IsEnabled(ID_GT_COMBINATIONS));
        ASSERT_NE(problem->GetCombinations()->AddTail(nullptr), nullptr);
        // These four become available on both models as soon as a combination exists beside the
        // load case; no calculation has been run.
        for (const UINT id : {ID_GT_STABILITY, ID_GT_BEARING, ID_GT_CAPACITY, ID_GT_CRACKS})
            EXPECT_TRUE(IsEnabled(id)) << id;
        // The column and the punching only on the footing.
        EXPECT_EQ(IsEnabled(ID_GT_COLUMN), footing);
        EXPECT_EQ(IsEnabled(ID_GT_PUNCHING), footing);
        // The state is set directly in place of running a calculation. The lists alone did not
        // decide this command, which is why it was checked on its own above.
        document->SetCalcState(GT_STATE_MINIMUM);
        EXPECT_TRUE(IsEnabled(ID_GT_MINIMUM));
        // A data command selects its item and marks it.
        for (const UINT id : {ID_GT_MATERIAL, ID_GT_GEOMETRY, ID_GT_LOAD_CASES}) {
            Command(id);
            // IsEnabled overwrites this with the check state. Starting at -1 keeps a value that
            // was never written from passing as checked.
            int checked = -1;
            EXPECT_TRUE(IsEnabled(id, &checked)) << id;
            EXPECT_EQ(checked, 1) << id;
        }
    }
}

// Follows one load case through creation, deletion and undo, with the undo count checked on the
// way so that each command is seen to add exactly one action.
TEST_F(SoilProgram, TheTreeMakesAndDeletesLoadCasesWithUndo)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_FOOTING);
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    CGeotekProblem* problem = document->GetProblem();
    CGeotTreeControlView* tree = ActiveTree();
    ASSERT_NE(tree, nullptr);
    Command(ID_GT_NEW_LOAD_CASE);
    ASSERT_EQ(problem->GetLoadCases()->GetCount(), 1);
    CQvRecord* loadCase = problem->GetLoadCases()->GetAt(0);
    // The new case is selected with its name open for editing.
    EXPECT_EQ(tree->GetSelectedSource(), loadCase);
    CEdit* label = tree->GetTreeCtrlEx().GetEditControl();
    ASSERT_NE(label, nullptr);
    // Escape closes the label editor and keeps the name. The cancelled edit must leave no undo
    // action of its own: the count below is 1, for the creation alone.
    PressTestKey(label->m_hWnd, VK_ESCAPE);
    Process();
    ASSERT_EQ(document->GetUndoList()->GetUndoCount(), 1);

    // A user's case is deleted as one action, and one undo brings it back.
    EXPECT_TRUE(IsEnabled(ID_GT_DELETE_ITEM));
    Command(ID_GT_DELETE_ITEM);
    EXPECT_EQ(problem->GetLoadCases()->GetCount(), 0);
    ASSERT_EQ(document->GetUndoList()->GetUndoCount(), 2);
    // Two actions are recorded by now, creation and deletion. Undo takes back the latest, so the
    // case returns and the creation stands.
    document->GetUndoList()->Undo();
    Process();
    ASSERT_EQ(problem->GetLoadCases()->GetCount(), 1);
    // The pointers are compared, so the undo must put the same record object back and not a copy
    // with equal contents.
    EXPECT_EQ(problem->GetLoadCases()->GetAt(0), loadCase);

    // A calculated case cannot be deleted.
    CLastGeoRec* calculated = problem->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false);
    ASSERT_NE(calculated, nullptr);
    EXPECT_FALSE(calculated->CanPaste());
    EXPECT_TRUE(static_cast<CQvDataSource*>(loadCase)->CanPaste());
}

// Takes a name through both directions: typed in the tree's label it must reach the record and the
// form, and set on the record it must reach the label. Both kinds of record run in one document,
// so the load case is still there when the combination is made.
TEST_F(SoilProgram, ANewLoadCaseOrCombinationIsNamedInItsTreeLabelAndTheLabelFollowsItsName)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_WALL);
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    CGeotekProblem* problem = document->GetProblem();
    CGeotTreeControlView* tree = ActiveTree();
    ASSERT_NE(tree, nullptr);
    const struct {
        UINT command;
        CQvRecordList* list;
        // The name's field number in the record and the number of the control that shows it in the
        // form are separate for each kind of record.
        int nameField;
        // The typed names contain Norwegian letters, so the comparisons also cover their way
        // through the editor, the record, the tree and the form.
        const char* typed;
        const char* renamed;
        int nameBox;
    } cases[] = {
        {ID_GT_NEW_LOAD_CASE, problem->GetLoadCases(), LCF_NAME, "Snø på tak", "Vind", 1504},
        {ID_GT_NEW_COMBINATION, problem->GetCombinations(), KB_NAME, "Grunnbrudd æøå", "Stabilitet", 1552},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Command(c.command);
        ASSERT_EQ(c.list->GetCount(), 1);
        CQvRecord* record = c.list->GetAt(0);
        EXPECT_EQ(tree->GetSelectedSource(), record);
        CEdit* label = tree->GetTreeCtrlEx().GetEditControl();
        ASSERT_NE(label, nullptr);
        // Selects the whole default name, so that the typed text replaces it instead of being
        // added to it.
        label->SendMessage(EM_SETSEL, 0, -1);
        TypeTestText(label->m_hWnd, c.typed);
        // Return accepts the edit, where Escape would drop it; the record has the new name only
        // after this.
        PressTestKey(label->m_hWnd, VK_RETURN);
        Process();
        EXPECT_EQ(std::string(record->GetString(c.nameField)), c.typed);
        CTreeCtrl& items = tree->GetTreeCtrlEx();
        // The handle is read once and used again after the renaming, so the label must change on
        // this same item.
        HTREEITEM item = items.GetSelectedItem();
        EXPECT_EQ(std::string(items.GetItemText(item)), c.typed);
        // The form shows the record with its new name.
        CWnd* upper = ActiveWorkspace()->GetFirstRightView();
        ASSERT_NE(upper, nullptr);
        CWnd* nameBox = upper->GetDlgItem(c.nameBox);
        ASSERT_NE(nameBox, nullptr);
        CString shownName;
        nameBox->GetWindowText(shownName);
        EXPECT_EQ(std::string(shownName), c.typed);
        // Renamed elsewhere (the form's name box), the label follows.
        record->SetString(c.renamed, QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO, nullptr, c.nameField);
        Process();
        EXPECT_EQ(std::string(items.GetItemText(item)), c.renamed);
    }
}

TEST_F(SoilProgram, TheFormShowsTheLoadCaseOrCombinationChosenInTheTreeAfterAnotherOfItsKind)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_WALL);
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    CGeotekProblem* problem = document->GetProblem();
    CGeot3WaySplitter* workspace = ActiveWorkspace();
    ASSERT_NE(workspace, nullptr);
    // Two records of each kind are needed, so that the form can be asked to change from one to
    // another of the same kind.
    for (CQvRecordList* list : {problem->GetLoadCases(), problem->GetCombinations()}) {
        for (int i = 0; i < 2; ++i)
            list->AddTail(nullptr);
    }
    Process();
    // The record each form shows.
    const auto shown = [&]() -> CQvRecord* {
        // Reads the pane's current view on each call. Any other kind of view gives null, which
        // never equals the record expected, so a wrong form fails the comparison too.
        CWnd* upper = workspace->GetFirstRightView();
        if (auto* load = dynamic_cast<CLastGeoAlfaView*>(upper))
            return load->GetLoadCase();
        if (auto* combination = dynamic_cast<CKombGeoAlfaView*>(upper))
            return combination->GetCombination();
        return nullptr;
    };
    const struct {
        CQvRecordList* list;
        // The combinations are tried with place 0 and place 1, the second argument of
        // SelectSourceInTree.
        int place;
    } cases[] = {{problem->GetLoadCases(), 0}, {problem->GetCombinations(), 0}, {problem->GetCombinations(), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // The return to record 0 matters: the form must change back from a record of the same
        // kind, not just show the first one it was given.
        for (const int i : {0, 1, 0}) {
            CQvRecord* record = c.list->GetAt(i);
            ASSERT_TRUE(workspace->SelectSourceInTree(record, c.place)) << i;
            Process();
            EXPECT_EQ(shown(), record) << i;
        }
    }
}

namespace {

// The texts of an item's children, in the tree's order.
std::vector<std::string> ChildTexts(CTreeCtrl& items, HTREEITEM item)
{
    std::vector<std::string> texts;
    // Only direct children are read, not their own children. An item without children gives an
    // empty list, which the test below uses to see that the cases are gone.
    for (HTREEITEM child = items.GetChildItem(item); child; child = items.GetNextSiblingItem(child))
        texts.push_back(std::string(items.GetItemText(child)));
    return texts;
}

} // namespace

// Only a load case is added by hand. The two combinations counted further down come from
// CheckInput, and the tree must show them with their names as labels.
TEST_F(SoilProgram, TheCombinationsAWallsInputCheckAddsShowUnderTheirNames)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_WALL);
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    CGeotekProblem* problem = document->GetProblem();
    CQvRecordList* loadCases = problem->GetLoadCases();
    ASSERT_NE(loadCases->AddTail(nullptr), nullptr);
    Process();
    ASSERT_TRUE(problem->CheckInput());
    Process();
    CGeot3WaySplitter* workspace = ActiveWorkspace();
    CTreeCtrl& items = ActiveTree()->GetTreeCtrlEx();
    const char* names[] = {"Grunnbrudd", "Kapasitet"};
    // The count is required before the loop, since the loop takes records 0 and 1 from the list.
    ASSERT_EQ(problem->GetCombinations()->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(workspace->SelectSourceInTree(problem->GetCombinations()->GetAt(i), 0)) << i;
        Process();
        EXPECT_EQ(std::string(items.GetItemText(items.GetSelectedItem())), names[i]);
    }
}

// Follows the calculated cases below a combination's item: prepared, replaced by another kind,
// hidden and shown, saved and opened again, cleared, and last deleted and restored with the
// combination.
TEST_F(SoilProgram, ACombinationsItemHoldsItsOwnCalculatedLoadCasesAsTheyComeAndGo)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_WALL);
    CQvSoilDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    CGeotekProblem* problem = document->GetProblem();
    CGeotTreeControlView* tree = ActiveTree();
    ASSERT_NE(tree, nullptr);
    Command(ID_GT_NEW_COMBINATION);
    Process();
    auto* combination = dynamic_cast<CKombGeoRec*>(problem->GetCombinations()->GetAt(0));
    ASSERT_NE(combination, nullptr);
    CTreeCtrl& items = tree->GetTreeCtrlEx();
    // The new combination may still have its label open for editing. Escape closes the editor with
    // the name unchanged before the item is used.
    if (CEdit* label = items.GetEditControl())
        PressTestKey(label->m_hWnd, VK_ESCAPE);
    Process();
    // The command leaves the new combination selected, so the selected item is the one to follow.
    // Its handle is used until the program is stopped, so the changes below must keep the item.
    HTREEITEM item = items.GetSelectedItem();
    ASSERT_NE(item, nullptr);
    auto* node = dynamic_cast<CGeoKombItemNode*>(CVrkTreeNode::OfItem(&items, item));
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->ShowsCalculatedTerms());
    const CString name = items.GetItemText(item);
    // Before a calculation the combination has no cases of its own.
    EXPECT_TRUE(ChildTexts(items, item).empty());
    // The calculation prepares the cases of the combination's kind; a
    // change of kind between the groups replaces them.
    const struct {
        int kind;
        std::vector<std::string> cases;
    } kinds[] = {
        {GT_COMBINATION_BEARING, {"Jordtrykk KA i komb:", "Korr. jordtrykk i komb:"}},
        {GT_COMBINATION_CAPACITY, {"Grunntrykk fra komb:", "Jordtrykk K0 i komb:"}},
        {GT_COMBINATION_STABILITY, {"Jordtrykk KA i komb:", "Korr. jordtrykk i komb:"}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // The cases are prepared directly for the given kind; no full calculation is needed to
        // fill the item.
        problem->PrepareCombinationLoads(combination, k.kind);
        Process();
        EXPECT_EQ(ChildTexts(items, item), k.cases);
        // The combination's own label stays its name.
        EXPECT_EQ(items.GetItemText(item), name);
        // The count is required here because the loop below uses the child's row as index in this
        // list.
        ASSERT_EQ(combination->GetCalculatedCases()->GetCount(), static_cast<int>(k.cases.size()));
        // Each case has the image of a calculated case and shows itself.
        int row = 0;
        for (HTREEITEM child = items.GetChildItem(item); child; child = items.GetNextSiblingItem(child), ++row) {
            int image = -1;
            int selected = -1;
            ASSERT_TRUE(items.GetItemImage(child, image, selected));
            EXPECT_EQ(selected, CGeoKombItemNode::kCalculatedCaseImage);
            // Selecting the child must lead to the record at the same row, so the tree's order and
            // the order in the list have to agree.
            items.SelectItem(child);
            Process();
            EXPECT_EQ(tree->GetSelectedSource(), combination->GetCalculatedCases()->GetAt(row));
            // Its form shows that case.
            auto* form = dynamic_cast<CBerLastGeoAlfaView*>(ActiveWorkspace()->GetFirstRightView());
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->GetLoadCase(), combination->GetCalculatedCases()->GetAt(row));
            CString shownName;
            // This is the same control number that the naming test above uses for a load case's
            // name.
            form->GetDlgItemText(1504, shownName);
            EXPECT_EQ(std::string(shownName), k.cases[static_cast<std::size_t>(row)]);
        }
    }
    // Without the flag the item has no children; with it they are back.
    node->ShowCalculatedTerms(FALSE);
    EXPECT_FALSE(node->ShowsCalculatedTerms());
    EXPECT_TRUE(ChildTexts(items, item).empty());
    // The loop left the last case selected. When its item goes, the selection must fall back to
    // the combination's own item.
    EXPECT_EQ(items.GetSelectedItem(), item);
    node->ShowCalculatedTerms(TRUE);
    EXPECT_EQ(ChildTexts(items, item).size(), 2u);
    // Saved and opened again: the cases are under their combination and
    // each shows its own form.
    // The model's own calculated cases are there too, as after a
    // calculation.
    ASSERT_NE(problem->FindCalculatedLoadCase(GT_CASE_SELF_WEIGHT, false), nullptr);
    const CString path = m_folder + "/mur på Ås.qv8";
    // The last kind prepared was stability, so the file holds that kind's two cases, and those are
    // the names expected after reopening. The file name has a Norwegian letter, so saving and
    // opening cover that as well.
    ASSERT_TRUE(document->DoSave(path));
    // Stopping the program ends the life of its document, tree and nodes. The pointers and
    // references taken above must not be used from here on, so everything is fetched again from
    // the new start.
    Stop();
    // The path is handed over as a start argument, so the program itself opens the document.
    ASSERT_TRUE(Start({VkaloSystemPath(path)}));
    CQvSoilDoc* again = ActiveDocument();
    ASSERT_NE(again, nullptr);
    auto* reopened = dynamic_cast<CKombGeoRec*>(again->GetProblem()->GetCombinations()->GetAt(0));
    ASSERT_NE(reopened, nullptr);
    CQvRecordList* cases = reopened->GetCalculatedCases();
    ASSERT_EQ(cases->GetCount(), 2);
    ASSERT_TRUE(ActiveWorkspace()->SelectSourceInTree(reopened, 0));
    Process();
    CTreeCtrl& reopenedItems = ActiveTree()->GetTreeCtrlEx();
    HTREEITEM reopenedItem = reopenedItems.GetSelectedItem();
    EXPECT_EQ(ChildTexts(reopenedItems, reopenedItem),
              (std::vector<std::string>{"Jordtrykk KA i komb:", "Korr. jordtrykk i komb:"}));
    int row = 0;
    for (HTREEITEM child = reopenedItems.GetChildItem(reopenedItem); child;
         child = reopenedItems.GetNextSiblingItem(child), ++row) {
        SCOPED_TRACE(row);
        reopenedItems.SelectItem(child);
        Process();
        auto* form = dynamic_cast<CBerLastGeoAlfaView*>(ActiveWorkspace()->GetFirstRightView());
        ASSERT_NE(form, nullptr);
        // The form must show the case that was read from the file, at the same row as its item in
        // the tree.
        EXPECT_EQ(form->GetLoadCase(), cases->GetAt(row));
        CString shownName;
        form->GetDlgItemText(1504, shownName);
        EXPECT_EQ(shownName, cases->GetAt(row)->GetString(LCF_NAME));
        // Its loads in the grid with their heads.
        CSpreadControl* grid = form->GetLoadGrid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(std::string(grid->GetCellText(1, 0).c_str()), "Felt");
    }
    EXPECT_EQ(row, 2);
    // The cases taken away, the item keeps none.
    reopened->ClearCalculatedCases();
    Process();
    EXPECT_TRUE(ChildTexts(reopenedItems, reopenedItem).empty());
    // A combination deleted with its cases in the tree, and brought back.
    again->GetProblem()->PrepareCombinationLoads(reopened, GT_COMBINATION_BEARING);
    Process();
    ASSERT_TRUE(ActiveWorkspace()->SelectSourceInTree(reopened, 0));
    Process();
    ASSERT_TRUE(IsEnabled(ID_GT_DELETE_ITEM));
    Command(ID_GT_DELETE_ITEM);
    Process();
    EXPECT_EQ(again->GetProblem()->GetCombinations()->GetCount(), 0);
    again->GetUndoList()->Undo();
    Process();
    ASSERT_EQ(again->GetProblem()->GetCombinations()->GetCount(), 1);
    // The combination is taken from the list again instead of relying on the earlier pointer, and
    // its tree item is looked up again as well, since the deletion removed the old one.
    auto* restored = dynamic_cast<CKombGeoRec*>(again->GetProblem()->GetCombinations()->GetAt(0));
    ASSERT_NE(restored, nullptr);
    ASSERT_TRUE(ActiveWorkspace()->SelectSourceInTree(restored, 0));
    Process();
    HTREEITEM back = reopenedItems.GetSelectedItem();
    ASSERT_NE(back, nullptr);
    // The number of children is compared with the record's own count, not a fixed number: whatever
    // the undo brings back, the tree has to match it.
    EXPECT_EQ(ChildTexts(reopenedItems, back).size(),
              static_cast<std::size_t>(restored->GetCalculatedCases()->GetCount()));
}

// Closing must work while the tree has a label editor open and has just been changed beneath it.
// The order of commands creates that situation, so it must be kept.
TEST_F(SoilProgram, ADocumentClosesWhileALabelIsBeingEdited)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_FOOTING);
    CGeotTreeControlView* tree = ActiveTree();
    ASSERT_NE(tree, nullptr);
    // A new load case opens its name for editing; a new combination
    // rebuilds the tree under the editor, and the window closes.
    Command(ID_GT_NEW_LOAD_CASE);
    // The editor has to be open at this point, or the rest would run without the situation it is
    // meant for. Unlike the tests above, no Escape is sent.
    ASSERT_NE(tree->GetTreeCtrlEx().GetEditControl(), nullptr);
    Command(ID_GT_NEW_COMBINATION);
    Process();
    m_app->CloseAllDocuments(FALSE);
    Process();
    // After closing, only the application is asked for its active document. The tree pointer
    // belongs to the closed window and must not be used any more.
    EXPECT_EQ(ActiveDocument(), nullptr);
}
