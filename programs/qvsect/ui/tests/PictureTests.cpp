// The windows of the section program as the user sees them, saved as
// pictures: every pane of every kind's tree, and the corner editor with its
// rulers. Every label of the forms has the room for its text.
#include "SectUiProgram.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "framework/model/CQvRecordList.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/ui/CBVBjeTGB1GrafFrame.h"

#include <cstdio>
#include <string>

namespace {

// The tree's items, depth first.
void Collect(CTreeCtrlEx& tree, HTREEITEM item, std::vector<HTREEITEM>& items)
{
    // Siblings are taken by the loop and children by the recursion, so an item comes before its
    // whole subtree. A null item, from a leaf or an empty tree, ends the loop at once.
    for (; item; item = tree.GetNextSiblingItem(item)) {
        items.push_back(item);
        Collect(tree, tree.GetChildItem(item), items);
    }
}

// The labels of the window and its children that lack the room for their
// text.
void ClippedTexts(CWnd* window, std::vector<std::string>& clipped)
{
    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        // Hidden controls are passed over, since no user sees their text, but the recursion below
        // still goes through them.
        if (child->IsWindowVisible() && !TestTextFits(child->m_hWnd)) {
            CString text;
            child->GetWindowText(text);
            clipped.push_back(text.c_str());
        }
        ClippedTexts(child, clipped);
    }
}

std::string Name(const char* format, int a, int b)
{
    // A longer name would be cut at 63 characters, as snprintf keeps the last place for the
    // closing zero. The format has to take exactly two ints.
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

} // namespace

// A fatal failure in SetUp keeps the test body from running, so the tests can use the program
// without checking that it started.
class SectPictures : public SectProgram {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
};

TEST_F(SectPictures, EveryPaneOfEveryKind)
{
    for (const int kind : kSectKinds) {
        SCOPED_TRACE(kind);
        NewDocument(kind);
        Maximise();
        CTreeCtrlEx* tree = Tree();
        ASSERT_NE(tree, nullptr);
        std::vector<HTREEITEM> items;
        // The qualified call picks the base class's function, whatever CTreeCtrlEx declares under
        // that name.
        Collect(*tree, tree->CTreeCtrl::GetRootItem(), items);
        ASSERT_GE(items.size(), 8u);
        for (size_t i = 0; i < items.size(); ++i) {
            tree->SelectItem(items[i]);
            // The selection is processed before the panes are looked at, so the checks and the
            // picture concern the pane of this item.
            Process();
            SCOPED_TRACE(tree->GetItemText(items[i]).c_str());
            ASSERT_NE(UpperPane(), nullptr);
            std::vector<std::string> clipped;
            ClippedTexts(ActiveFrame(), clipped);
            // These failures don't stop the test: every clipped text of the pane is named, and the
            // picture is still saved.
            for (const std::string& text : clipped)
                ADD_FAILURE() << "no room for \"" << text << "\"";
            // The number is the item's place in the depth-first order, from 0: the fifth item of a
            // kind with the value 3 gives "qvsect-vis-03-04".
            Picture(ActiveFrame(), Name("qvsect-vis-%02d-%02d", kind, static_cast<int>(i)).c_str());
        }
        ActiveDocument()->OnCloseDocument();
        Process();
    }
}

TEST_F(SectPictures, TheCornerEditorWithItsRulers)
{
    NewDocument(SK_ARBITRARY_BEAM);
    Maximise();
    auto* geometry = dynamic_cast<CBVBjeTGQvRec*>(Run()->GetGeometry());
    ASSERT_NE(geometry, nullptr);
    CQvRecordList* points = geometry->GetPoints();
    points->RemoveAll();
    // The corners go once round a T: a web 400 wide and 500 high, and a flange 1200 wide (-400 to
    // 800) and 200 high (500 to 700). The last corner joins the first, which isn't repeated.
    for (const auto& [z, y] : {std::pair{0.0f, 0.0f}, std::pair{400.0f, 0.0f}, std::pair{400.0f, 500.0f},
                               std::pair{800.0f, 500.0f}, std::pair{800.0f, 700.0f}, std::pair{-400.0f, 700.0f},
                               std::pair{-400.0f, 500.0f}, std::pair{0.0f, 500.0f}}) {
        CQvRecord* point = points->GetRecordAt(points->AddTail(nullptr));
        point->PutFloat(z, PT_Z);
        point->PutFloat(y, PT_Y);
    }
    // The corners are in the record before the item is selected, so that the editor opens on them.
    ASSERT_TRUE(SelectTreeItem("Vilkårlig bjelketverrsnitt"));
    auto* editor = dynamic_cast<CBVBjeTGB1GrafFrame*>(ActiveFrame()->GetEmbeddedFrame());
    ASSERT_NE(editor, nullptr);
    editor->ActivateFrame();
    Process();
    Picture(ActiveFrame(), "qvsect-hjorneredigering");
}
