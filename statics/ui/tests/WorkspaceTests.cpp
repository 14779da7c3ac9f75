// The statics workspace: the states of the "Data" commands, the tool
// commands of the main-geometry window, new records and deleting data
// groups from the tree, the span items' numbers, and the main window's tool
// bar kept when it closes.
#include "StatikkProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/AppProfile.h"
#include "platform/dialog/CEdit.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CBjelkeMainFrame.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"
#include "statics/ui/CStatBjelkeTreeControlView.h"
#include "statics/ui/StaticsGraphicWindows.h"
#include "statics/ui/StaticsTreeItems.h"

namespace {

using Texts = std::vector<CString>;

// A main-geometry window whose first tool and first status pane answer (the
// tool enabled whatever the window allows).
class CToolProbeFrame : public CKnuteOpplKBGrafFrame {
    // Lets the workspace create the frame from its runtime class, which is all that
    // ReplaceLowerPane is given.
    DECLARE_DYNCREATE(CToolProbeFrame)
public:
    // Static because the workspace makes the frame and the test holds no pointer to it; the count
    // can also still be read when another frame has taken the pane.
    static int s_tools;

protected:
    void OnTool() { ++s_tools; }
    // Serves both the tool and the status pane, so an enabled state shows that the update request
    // reached this frame.
    void OnUpdatePane(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CToolProbeFrame, CKnuteOpplKBGrafFrame)
BEGIN_MESSAGE_MAP(CToolProbeFrame, CKnuteOpplKBGrafFrame)
    ON_COMMAND(ID_BJ_FIRST_TOOL, OnTool)
    ON_UPDATE_COMMAND_UI(ID_BJ_FIRST_TOOL, OnUpdatePane)
    ON_UPDATE_COMMAND_UI(ID_BJ_FIRST_STATUS_PANE, OnUpdatePane)
END_MESSAGE_MAP()
int CToolProbeFrame::s_tools = 0;

class WorkspaceWindow : public StatikkProgram {
protected:
    // The program must run before it can have a document, and the tree belongs to the document's
    // window. A fatal failure here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        ASSERT_NE(Tree(), nullptr);
    }
    // Asks for the active document at each call, so the list is not kept across a change of
    // document.
    CQvUndoList& Undo() const { return *ActiveDocument()->GetUndoList(); }
    // The item of the source's place.
    CTreeItemRef ItemOf(CQvDataSource* source, int index = 0) const
    {
        // A source without a place at this index gives a null item, which the callers can test
        // with IsNull.
        CQvChangeView* place = source->GetChangeView(index, true);
        return place ? Items().FindItemByChangeView(place) : CTreeItemRef();
    }
};

} // namespace

// Follows the states as the data grow: an empty document has its main geometry open, the span
// brings load cases and section division, and the load case brings combinations.
TEST_F(WorkspaceWindow, LoadCasesWaitForASpanAndCombinationsForALoadCase)
{
    EXPECT_FALSE(Enabled(ID_BJ_LOAD_CASES));
    EXPECT_FALSE(Enabled(ID_BJ_COMBINATIONS));
    EXPECT_TRUE(Enabled(ID_BJ_MAIN_GEOMETRY));
    EXPECT_FALSE(Enabled(ID_BJ_SECTION_DIVISION));
    AddSection();
    AddSpan(5000.0f);
    EXPECT_TRUE(Enabled(ID_BJ_LOAD_CASES));
    EXPECT_FALSE(Enabled(ID_BJ_COMBINATIONS));
    EXPECT_TRUE(Enabled(ID_BJ_SECTION_DIVISION));
    AddLoadCase("Egenlast", 5.0f);
    EXPECT_TRUE(Enabled(ID_BJ_COMBINATIONS));

    // A command shows its place, and its state is ticked while shown.
    Command(ID_BJ_COMBINATIONS);
    EXPECT_EQ(Items().GetSelectedItem().GetText(), "Lastkombinasjon");
    EXPECT_EQ(Checked(ID_BJ_COMBINATIONS), 1);
    EXPECT_EQ(Checked(ID_BJ_LOAD_CASES), 0);
    Command(ID_BJ_MATERIAL);
    EXPECT_EQ(Items().GetSelectedItem().GetText(), "Materialdata");
    // The CString on the right makes this a comparison of texts; two plain character pointers
    // would be compared by address.
    EXPECT_EQ(Workspace()->GetFirstRightView()->GetRuntimeClass()->m_lpszClassName, CString("CGenMatKBAlfaView"));
    // Openings have no command here.
    EXPECT_FALSE(Enabled(ID_BJ_OPENINGS));
}

TEST_F(WorkspaceWindow, ToolCommandsReachOnlyAnEmbeddedMainGeometryWindow)
{
    // The counter is static and would otherwise carry over from an earlier run of this test in the
    // same process.
    CToolProbeFrame::s_tools = 0;
    ASSERT_TRUE(Workspace()->ReplaceLowerPane(RUNTIME_CLASS(CToolProbeFrame), QV_LOWER_PANE_FRAME, TRUE));
    EXPECT_TRUE(Enabled(ID_BJ_FIRST_TOOL));
    EXPECT_TRUE(Enabled(ID_BJ_FIRST_STATUS_PANE));
    Command(ID_BJ_FIRST_TOOL);
    EXPECT_EQ(CToolProbeFrame::s_tools, 1);
    // The section-force window takes no tool.
    ASSERT_TRUE(Workspace()->ReplaceLowerPane(RUNTIME_CLASS(CTKombKBSnittGrafFrame), QV_LOWER_PANE_FRAME, FALSE));
    // The pane still holds a frame, but not a main-geometry one, and so the workspace reports
    // none.
    EXPECT_EQ(Workspace()->GetMainGeometryFrame(), nullptr);
    for (UINT id : {ID_BJ_FIRST_TOOL, ID_BJ_LAST_TOOL_A, ID_BJ_FIRST_TOOL_B, ID_BJ_LAST_TOOL, ID_BJ_FIRST_STATUS_PANE,
                    ID_BJ_LAST_STATUS_PANE}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Enabled(id));
    }
    // Sent although the command is disabled. The count stays at 1 from the first half, so the
    // command no longer reaches a probe frame.
    Command(ID_BJ_FIRST_TOOL);
    EXPECT_EQ(CToolProbeFrame::s_tools, 1);
}

// Making the record and naming it are separate undo steps: the record is there as soon as the
// command has run, while its label is still being edited.
TEST_F(WorkspaceWindow, ANewCombinationIsNamedInItsItemAndUndoneInOneStep)
{
    BuildBeam({});
    // Drops the steps of building the beam, so that the count of 1 below belongs to the new
    // combination alone.
    Undo().Clear();
    ASSERT_EQ(Run()->GetCombinations()->GetCount(), 0);
    Command(ID_BJ_NEW_COMBINATION);
    ASSERT_EQ(Run()->GetCombinations()->GetCount(), 1);
    auto* combination = static_cast<CKombKBRec*>(Run()->GetCombinations()->GetAt(0));
    EXPECT_EQ(Items().GetSelectedItem(), ItemOf(combination));
    CEdit* label = Items().GetEditControl();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Undo().GetUndoCount(), 1);
    // The user types the name.
    TypeTestText(label->m_hWnd, "Bruddgrense A");
    // Return accepts the label, which must then appear both in the record's name field and in its
    // tree item.
    PressTestKey(label->m_hWnd, VK_RETURN);
    Process();
    EXPECT_EQ(combination->GetString(KB_NAME), "Bruddgrense A");
    EXPECT_EQ(ItemOf(combination).GetText(), "Bruddgrense A");
    // The name, then the combination, each in one step.
    Command(ID_EDIT_UNDO);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Run()->GetCombinations()->GetCount(), 0);
    EXPECT_TRUE(ChildTexts(Find({"Statikk for kontinuerlig bjelke", "Laster", "Lastkombinasjon"})).empty());
}

TEST_F(WorkspaceWindow, NewSectionsColumnsAndLoadCasesComeWithTheirItems)
{
    // The list is a function so that it is fetched from the run each time it is needed, not when
    // the table is built.
    struct Case {
        UINT command;
        std::function<CQvRecordList*()> list;
        int nameField;
        const char* kind;
    };
    // Each is named by its kind and its number in the list, not by the
    // name field's placeholder ("Navn på lasttilfelle"); the second of a
    // kind takes the next number.
    const Case cases[] = {
        {ID_BJ_NEW_SECTION, [&] { return Run()->GetSectionGeometries(); }, TG_NAME, "Tverrsnitt"},
        {ID_BJ_NEW_COLUMN, [&] { return Run()->GetColumns(); }, SO_NAME, "Søyle"},
        {ID_BJ_NEW_LOAD_CASE, [&] { return Run()->GetLoadCases(); }, LCF_NAME, "Lasttilfelle"},
        {ID_BJ_NEW_LOAD_CASE, [&] { return Run()->GetLoadCases(); }, LCF_NAME, "Lasttilfelle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Holds on a document without any span, where the command that shows the load cases is
        // still disabled.
        EXPECT_TRUE(Enabled(c.command));
        // The count before the command is also the index of the new record, and its number is one
        // higher. For the second load case the count is 1, so it is found at index 1 and named
        // "Lasttilfelle 2".
        const int count = c.list()->GetCount();
        const int undo = Undo().GetUndoCount();
        Command(c.command);
        ASSERT_EQ(c.list()->GetCount(), count + 1);
        EXPECT_EQ(Items().GetSelectedItem(), ItemOf(c.list()->GetAt(count)));
        EXPECT_EQ(c.list()->GetAt(count)->GetString(c.nameField),
                  CString(c.kind) + " " + std::to_string(count + 1).c_str());
        ASSERT_NE(Items().GetEditControl(), nullptr);
        // Escape leaves the label without renaming, so the name adds no undo step of its own and
        // the next command starts with no open edit.
        PressTestKey(Items().GetEditControl()->m_hWnd, VK_ESCAPE);
        Process();
        EXPECT_EQ(Undo().GetUndoCount(), undo + 1);
    }
}

// Only single records can be deleted, not the items of whole lists, and a combination is refused
// although it is a single record.
TEST_F(WorkspaceWindow, OnlySectionsColumnsAndLoadCasesAreDataGroupsToDelete)
{
    BuildBeam({KB_KIND_ULS});
    Command(ID_BJ_NEW_COLUMN);
    // The new column's label is open for editing; it is closed before the tree is used further.
    PressTestKey(Items().GetEditControl()->m_hWnd, VK_ESCAPE);
    // Comes behind the beam's own load case, which is why the table finds it at index 1.
    ASSERT_EQ(Run()->GetLoadCaseList()->AddSelfWeightCase(), 1);
    Process();
    CStatBjelkQvRec* run = Run();
    struct Case {
        const char* name;
        CTreeItemRef item;
        bool deletable;
    };
    const Case cases[] = {
        {"material", ItemOf(run->GetFirstMaterial()), false},
        {"main geometry", ItemOf(run->GetNodes()), false},
        {"sections", ItemOf(run->GetSectionGeometries()), false},
        {"a section", ItemOf(run->GetSectionGeometries()->GetAt(0)), true},
        {"columns", ItemOf(run->GetColumns()), false},
        {"a column", ItemOf(run->GetColumns()->GetAt(0)), true},
        {"load cases", ItemOf(run->GetLoadCases()), false},
        {"a load case", ItemOf(run->GetLoadCases()->GetAt(0)), true},
        {"the self-weight case", ItemOf(run->GetLoadCases()->GetAt(1)), true},
        {"combinations", ItemOf(run->GetCombinations()), false},
        {"a combination", ItemOf(run->GetCombinations()->GetAt(0)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.item.IsNull());
        // The case is const, so the selection is made through a copy of the reference, which names
        // the same tree item.
        CTreeItemRef(c.item).Select();
        Process();
        EXPECT_EQ(Enabled(ID_BJ_DELETE_GROUP), c.deletable);
    }

    // The column goes in one step, and comes back with it.
    const int undo = ActiveDocument()->GetUndoList()->GetUndoCount();
    ItemOf(run->GetColumns()->GetAt(0)).Select();
    Command(ID_BJ_DELETE_GROUP);
    EXPECT_EQ(run->GetColumns()->GetCount(), 0);
    EXPECT_EQ(ActiveDocument()->GetUndoList()->GetUndoCount(), undo + 1);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(run->GetColumns()->GetCount(), 1);
    // Record and item are both looked up again, since the ones from before the deletion need not
    // be those that the undo brings back.
    EXPECT_FALSE(ItemOf(run->GetColumns()->GetAt(0)).IsNull());
}

TEST_F(WorkspaceWindow, ASpanInsertedOrRemovedRenumbersTheSpanItemsBehindIt)
{
    AddSection();
    for (float length : {4000.0f, 5000.0f, 6000.0f})
        AddSpan(length);
    // The spans' item as the results show it.
    CStavKBList* spans = Run()->GetSpans();
    const ListItemSetup setup{Run(), spans, 0, 41, 0, QV_ITEM_TELL_VIEW, TRUE};
    // The test calculates nothing, so it puts the results' item into the tree itself. Find then
    // looks it up by the label given here.
    InsertListItem(Items(), "Snittkrefter", 40, 41, spans->GetChangeView(1, false), Items().GetRootItem(), setup);
    const CTreeItemRef item = Find({"Statikk for kontinuerlig bjelke", "Snittkrefter"});
    ASSERT_EQ(ChildTexts(item), (Texts{"Feltnummer: 1", "Feltnummer: 2", "Feltnummer: 3"}));
    // Kept as a pointer to follow one span while its index changes: its number goes from 2 to 3
    // and back to 2.
    CQvRecord* second = spans->GetAt(1);

    // The new span takes index 1 and pushes the old second one to index 2. The number shown is the
    // index plus one, so that span now reads 3.
    spans->InsertBeforeIndex(1, nullptr);
    Process();
    EXPECT_EQ(ChildTexts(item), (Texts{"Feltnummer: 1", "Feltnummer: 2", "Feltnummer: 3", "Feltnummer: 4"}));
    EXPECT_EQ(ItemOf(second).GetText(), "Feltnummer: 3");
    EXPECT_EQ(ItemOf(spans->GetAt(1)).GetText(), "Feltnummer: 2");

    // Everything behind the removed span moves down: the inserted one to index 0 and the followed
    // one to index 1, which shows as 2.
    spans->RemoveAtIndex(0);
    Process();
    EXPECT_EQ(ChildTexts(item), (Texts{"Feltnummer: 1", "Feltnummer: 2", "Feltnummer: 3"}));
    EXPECT_EQ(ItemOf(second).GetText(), "Feltnummer: 2");
}

TEST_F(WorkspaceWindow, ClosingTheMainWindowKeepsItsToolBarUnderMainToolBar)
{
    CControlBar* toolBar = MainFrame()->GetMainToolBar();
    ASSERT_NE(toolBar, nullptr);
    ASSERT_TRUE(toolBar->IsWindowVisible());
    // Nothing is stored beforehand, so the entry found after Stop must have been written in this
    // run.
    EXPECT_TRUE(CAppProfile::Instance().GetProfileString("MainToolBar", "Bars", "").IsEmpty());
    // Hidden on purpose: the bar is visible by default, so a restart could not otherwise show
    // whether the stored state was used.
    MainFrame()->ShowControlBar(toolBar, FALSE, FALSE);
    Stop();
    EXPECT_FALSE(CAppProfile::Instance().GetProfileString("MainToolBar", "Bars", "").IsEmpty());

    // The next start shows the bars as they were left.
    ASSERT_TRUE(Start());
    // The bar is fetched from the new main window; the earlier pointer belongs to the one that
    // Stop closed.
    EXPECT_FALSE(MainFrame()->GetMainToolBar()->IsWindowVisible());
}

TEST_F(WorkspaceWindow, ARightClickSelectsTheItemTheMenuActsOn)
{
    AddSection();
    AddSpan(5000.0f);
    AddLoadCase("Egenlast", 5.0f);
    AddLoadCase("Nyttelast", 10.0f);
    // A tree wide enough to show the labels.
    MainFrame()->MoveWindow(0, 0, 1200, 800);
    Workspace()->MDIMaximize();
    Process();
    Workspace()->GetOuterSplitter().SetColumnInfo(0, 300, 10);
    // A new column width takes effect only when the splitter lays out its panes again.
    Workspace()->GetOuterSplitter().RecalcLayout();
    Process();
    CQvRecord* first = Run()->GetLoadCases()->GetAt(0);
    CQvRecord* second = Run()->GetLoadCases()->GetAt(1);
    const CTreeItemRef target = ItemOf(second);
    ASSERT_FALSE(target.IsNull());
    // The other load case is selected first, so a menu that acted on the old selection would
    // delete the wrong record and fail at the end.
    Items().SelectItem(ItemOf(first).GetHandle());
    // An item that is not visible has no rectangle, and scrolling moves the items, so this comes
    // before the rectangle is read.
    Items().EnsureVisible(target.GetHandle());
    Process();
    CRect rect;
    ASSERT_TRUE(Items().GetItemRect(target.GetHandle(), &rect, TRUE));
    // "Slett datagruppe" from the menu of the second load case deletes the
    // second, not the one selected before.
    WhenModalLoopRuns([] { CloseTestMenu(ID_BJ_DELETE_GROUP); });
    // The click does not return until the menu's own loop has ended, so the choice in the menu had
    // to be arranged beforehand.
    ClickTestMouse(Tree()->m_hWnd, rect.CenterPoint(), {.right = true});
    Process();
    ASSERT_EQ(Run()->GetLoadCases()->GetCount(), 1);
    EXPECT_EQ(Run()->GetLoadCases()->GetAt(0), first);
}

TEST_F(WorkspaceWindow, TheTreesContextMenuMakesAndDeletesDataGroups)
{
    // Filled by the function below while the menu is open, and declared out here so that the
    // entries can be checked after it has closed.
    std::vector<TestMenuItem> items;
    WhenModalLoopRuns([&] {
        items = OpenTestMenuItems();
        CloseTestMenu(ID_BJ_NEW_LOAD_CASE);
    });
    CRect client;
    Tree()->GetClientRect(&client);
    ClickTestMouse(Tree()->m_hWnd, client.CenterPoint(), {.right = true});
    Process();
    // Stops the test on any other count, since the loop indexes the five texts by the number of
    // items and the fifth item is read directly.
    ASSERT_EQ(items.size(), 5u);
    const char* const texts[] = {"Nytt &tverrsnitt", "Ny &søyle", "&Nytt lasttilfelle", "Ny &kombinasjon",
                                 "&Slett datagruppe"};
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].text, texts[i]);
    // The deletion is listed but greyed, as this test has added no section, column or load case
    // yet.
    EXPECT_FALSE(items[4].enabled);
    // The command chosen on closing the menu must have run: one load case exists, and its item is
    // the selected one.
    ASSERT_EQ(Run()->GetLoadCases()->GetCount(), 1);
    EXPECT_EQ(Items().GetSelectedItem(), ItemOf(Run()->GetLoadCases()->GetAt(0)));
}
