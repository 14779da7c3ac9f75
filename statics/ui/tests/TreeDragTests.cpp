// Dragging records from the tree of one document onto the tree of another:
// the screen's drag starts when the user drags an item, the other
// document's tree copies what it takes, and a tree of the document the
// drag came from takes nothing (the no-drop cursor).
#include "StatikkProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CBjelkeMainFrame.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"
#include "statics/ui/CStatBjelkeTreeControlView.h"

namespace {

class TreeDrag : public StatikkProgram {
protected:
    // The middle of the item of the record's place in the tree.
    static CPoint PointOf(CStatBjelkeTreeControlView* tree, CQvDataSource* source)
    {
        CTreeCtrlEx& items = tree->GetTreeCtrlEx();
        CTreeItemRef item = items.FindItemByChangeView(source->GetChangeView(0, true));
        EXPECT_FALSE(item.IsNull());
        items.EnsureVisible(item.GetHandle());
        CRect rect;
        EXPECT_TRUE(item.GetItemRect(&rect, TRUE));
        return rect.CenterPoint();
    }
    // The user drags the item a little down.
    static void DragItem(CStatBjelkeTreeControlView* tree, CPoint from)
    {
        DragTestMouse(tree->m_hWnd, from, CPoint(from.x, from.y + 40));
        Process();
    }
};

} // namespace

TEST_F(TreeDrag, ALoadCaseDraggedOntoAnotherDocumentsTreeIsCopied)
{
    ASSERT_TRUE(Start());
    MainFrame()->MoveWindow(0, 0, 1200, 820);
    CBjelkeDocument* source = NewDocument();
    ASSERT_NE(source, nullptr);
    AddSection();
    AddSpan(6000.0f);
    CLastKBRec* snow = AddLoadCase("Snølast", 3.5f);
    CStatBjelkeTreeControlView* sourceTree = Tree();
    CBjelkeDocument* target = NewDocument();
    ASSERT_NE(target, nullptr);
    AddSection();
    AddSpan(4000.0f);
    CStatBjelkeTreeControlView* targetTree = Tree();
    CQvRecordList* targetCases = target->GetStatBjelkRec()->GetLoadCases();
    ASSERT_EQ(targetCases->GetCount(), 0);
    const int targetSteps = target->GetUndoList()->GetUndoCount();

    // Onto the other document's tree: a copy, as one undo step.
    // The source's window in front.
    for (POSITION pos = source->GetFirstViewPosition(); pos;)
        source->GetNextView(pos)->GetParentFrame()->ActivateFrame();
    Process();
    CRect client;
    targetTree->GetClientRect(&client);
    TestDragDrops().DropAt(targetTree->m_hWnd, client.CenterPoint());
    DragItem(sourceTree, PointOf(sourceTree, snow));
    ASSERT_EQ(TestDragDrops().Drags().size(), 1u);
    const CTestDragDrops::Drag& drag = TestDragDrops().Drags()[0];
    EXPECT_EQ(drag.allowed, DROPEFFECT_COPY);
    ASSERT_EQ(drag.contents.data.size(), 1u);
    EXPECT_EQ(drag.contents.data[0].first, "VRKS DozeRovez Et Lasttilfelle");
    EXPECT_EQ(drag.entered, DROPEFFECT_COPY);
    EXPECT_EQ(drag.done, DROPEFFECT_COPY);
    ASSERT_EQ(targetCases->GetCount(), 1);
    EXPECT_EQ(targetCases->GetAt(0)->GetString(LCF_NAME), "Snølast");
    EXPECT_EQ(target->GetUndoList()->GetUndoCount(), targetSteps + 1);
    EXPECT_EQ(source->GetStatBjelkRec()->GetLoadCases()->GetCount(), 1);
    EXPECT_EQ(CTreeViewEx::GetDragSourceDocument(), nullptr);

    // Over a tree of its own document: the no-drop cursor, and nothing taken.
    sourceTree->GetClientRect(&client);
    TestDragDrops().DropAt(sourceTree->m_hWnd, client.CenterPoint());
    DragItem(sourceTree, PointOf(sourceTree, snow));
    ASSERT_EQ(TestDragDrops().Drags().size(), 2u);
    EXPECT_EQ(TestDragDrops().Drags()[1].entered, DROPEFFECT_NONE);
    EXPECT_EQ(TestDragDrops().Drags()[1].done, DROPEFFECT_NONE);
    EXPECT_EQ(source->GetStatBjelkRec()->GetLoadCases()->GetCount(), 1);
    EXPECT_EQ(targetCases->GetCount(), 1);
}
