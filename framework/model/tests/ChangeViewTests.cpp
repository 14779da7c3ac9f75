// Change views: the places of records and lists in the project tree, as a
// tree of their own with its insert and remove rules, their clipboard
// formats, and the tree nodes that show them.
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/testmodel/TestModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int g_deleted = 0;

// A change view that counts its deletions.
class CCountedView : public CQvChangeView {
public:
    ~CCountedView() override { ++g_deleted; }
};

// A node that keeps what its change view tells it.
class CProbeNode : public CObject, public IQvTreeNode {
public:
    void SetChangeView(CQvChangeView* view) override { m_view = view; }
    void SetItemImages(int image, int selectedImage) override { m_images.emplace_back(image, selectedImage); }
    void UpdateImage(bool recursive) override { m_updates.push_back(recursive); }

    CQvChangeView* m_view = nullptr;
    std::vector<std::pair<int, int>> m_images;
    std::vector<bool> m_updates;
};

// A source that allows copying and pasting, and makes probe nodes.
class CCopyableSource : public CQvDataSource {
public:
    bool CanCopy() override { return true; }
    bool CanPaste() override { return true; }
    CObject* CreateTreeNode(CQvChangeView*) override { return new CProbeNode; }
};

std::vector<CQvChangeView*> Children(const CQvChangeView& parent)
{
    std::vector<CQvChangeView*> children;
    for (CQvChangeView* child = parent.GetFirstChild(); child; child = child->GetNextSibling())
        children.push_back(child);
    // The backward links tell the same order.
    std::vector<CQvChangeView*> backward;
    for (CQvChangeView* child = parent.GetLastChild(); child; child = child->GetPrevSibling())
        backward.insert(backward.begin(), child);
    EXPECT_EQ(children, backward);
    return children;
}

} // namespace

TEST(ChangeViewTree, InsertsGoFirstLastOrAfterADescendantOfTheParent)
{
    CQvChangeView root;
    CQvChangeView a;
    CQvChangeView b;
    CQvChangeView c;
    CQvChangeView d;
    CQvChangeView x;
    CQvChangeView e;
    EXPECT_TRUE(root.InsertAfter(&a, nullptr));
    EXPECT_TRUE(root.InsertAfter(&b, nullptr));
    EXPECT_TRUE(root.InsertAfter(&c, &root));
    EXPECT_TRUE(root.InsertAfter(&d, &a));
    EXPECT_EQ(Children(root), (std::vector<CQvChangeView*>{&c, &a, &d, &b}));
    // After a deeper descendant: under that one's parent.
    EXPECT_TRUE(a.InsertAfter(&x, nullptr));
    EXPECT_TRUE(root.InsertAfter(&e, &x));
    EXPECT_EQ(Children(a), (std::vector<CQvChangeView*>{&x, &e}));
    EXPECT_EQ(e.GetParent(), &a);
    EXPECT_TRUE(e.IsDescendantOf(&root));
    EXPECT_FALSE(root.IsDescendantOf(&e));
    EXPECT_EQ(e.GetRoot(), &root);

    // After a change view of another tree: refused, nothing moves.
    CQvChangeView otherRoot;
    CQvChangeView other;
    CQvChangeView f;
    otherRoot.InsertAfter(&other, nullptr);
    EXPECT_FALSE(root.InsertAfter(&f, &other));
    EXPECT_EQ(f.GetParent(), nullptr);
    EXPECT_EQ(Children(otherRoot), (std::vector<CQvChangeView*>{&other}));
    EXPECT_EQ(Children(root), (std::vector<CQvChangeView*>{&c, &a, &d, &b}));
    // Nor under itself or its own descendant.
    EXPECT_FALSE(a.InsertAfter(&root, nullptr));
    EXPECT_FALSE(x.InsertAfter(&a, nullptr));

    // A change view inserted elsewhere leaves its old place first.
    EXPECT_TRUE(otherRoot.InsertAfter(&d, nullptr));
    EXPECT_EQ(Children(root), (std::vector<CQvChangeView*>{&c, &a, &b}));
    EXPECT_EQ(Children(otherRoot), (std::vector<CQvChangeView*>{&other, &d}));
    // The links go before the objects do.
    otherRoot.RemoveChild(&d);
    otherRoot.RemoveChild(&other);
    for (CQvChangeView* child : {&x, &e})
        a.RemoveChild(child);
    for (CQvChangeView* child : {&c, &a, &b})
        root.RemoveChild(child);
}

TEST(ChangeViewTree, RemovingDeletesWhenTheRootOwnsElseDetaches)
{
    g_deleted = 0;
    {
        CQvChangeView root;
        root.SetOwnsChildren(TRUE);
        auto* a = new CCountedView;
        auto* b = new CCountedView;
        auto* grandChild = new CCountedView;
        root.InsertAfter(a, nullptr);
        root.InsertAfter(b, nullptr);
        a->InsertAfter(grandChild, nullptr);
        CQvChangeView stranger;
        EXPECT_FALSE(root.RemoveChild(&stranger));
        // The child and its own child go.
        EXPECT_TRUE(root.RemoveChild(a));
        EXPECT_EQ(g_deleted, 2);
        EXPECT_EQ(Children(root), (std::vector<CQvChangeView*>{b}));
        // The owning root deletes the rest with itself.
    }
    EXPECT_EQ(g_deleted, 3);

    // Without an owning root the removed one keeps living, its children
    // taken out of it; with keep-children they stay with it.
    CQvChangeView root;
    CQvChangeView a;
    CQvChangeView x;
    CQvChangeView y;
    root.InsertAfter(&a, nullptr);
    a.InsertAfter(&x, nullptr);
    a.InsertAfter(&y, nullptr);
    EXPECT_TRUE(root.RemoveChild(&a));
    EXPECT_EQ(a.GetParent(), nullptr);
    EXPECT_EQ(a.GetFirstChild(), nullptr);
    EXPECT_EQ(x.GetParent(), nullptr);
    EXPECT_EQ(y.GetPrevSibling(), nullptr);
    EXPECT_EQ(root.GetFirstChild(), nullptr);
    root.InsertAfter(&a, nullptr);
    a.InsertAfter(&x, nullptr);
    root.SetKeepChildren(TRUE);
    EXPECT_TRUE(root.RemoveChild(&a));
    EXPECT_EQ(a.GetFirstChild(), &x);
    a.RemoveChild(&x);
    EXPECT_EQ(g_deleted, 3);
}

TEST(ChangeViewTree, ADeletedChangeViewLeavesItsParentAndSource)
{
    CQvChangeView root;
    root.SetOwnsChildren(TRUE);
    CCopyableSource source;
    CQvChangeView* middle = source.GetChangeView(0, false);
    auto* first = new CQvChangeView;
    auto* last = new CQvChangeView;
    root.InsertAfter(first, nullptr);
    root.InsertAfter(middle, nullptr);
    root.InsertAfter(last, nullptr);
    auto* below = new CCountedView;
    middle->InsertAfter(below, nullptr);
    g_deleted = 0;
    delete middle;
    EXPECT_EQ(g_deleted, 1);
    EXPECT_EQ(Children(root), (std::vector<CQvChangeView*>{first, last}));
    EXPECT_EQ(source.GetChangeView(0, true), nullptr);
}

TEST(ChangeView, ClipboardNeedsAFormatWhateverTheSourceAllows)
{
    CCopyableSource source;
    CQvChangeView* view = source.GetChangeView(0, false);
    EXPECT_FALSE(view->IsCopyEnabled());
    EXPECT_FALSE(view->IsCutEnabled());
    EXPECT_FALSE(view->IsPasteEnabled());
    view->AddClipboardFormat(0xC010);
    EXPECT_TRUE(view->IsCopyEnabled());
    EXPECT_TRUE(view->IsCutEnabled());
    EXPECT_TRUE(view->IsPasteEnabled());
    EXPECT_EQ(view->GetClipboardFormat(0), 0xC010u);
    EXPECT_EQ(view->GetClipboardFormat(1), 0u);
    // A source that allows nothing stays closed with formats too.
    TestModel model;
    CQvDataSource* item = model.AddItem();
    CQvChangeView* closed = item->GetChangeView(0, false);
    closed->AddClipboardFormat(0xC010);
    EXPECT_FALSE(closed->IsCopyEnabled());
    item->RemoveAllChangeViews(true);
    // Without a source everything answers 0.
    CQvChangeView loose;
    loose.AddClipboardFormat(0xC010);
    EXPECT_FALSE(loose.IsCopyEnabled());
    EXPECT_EQ(loose.CopyToClipboard(), nullptr);
    EXPECT_FALSE(loose.Paste(nullptr));
    EXPECT_FALSE(loose.ShowsItself());

    // Pass-through places do not show themselves.
    EXPECT_TRUE(view->ShowsItself());
    view->SetFlags(QV_VIEW_PASS_THROUGH, TRUE);
    EXPECT_FALSE(view->ShowsItself());
    // The sources do not own their change views: the tree that asked does.
    source.RemoveAllChangeViews(true);
}

TEST(ChangeView, NodesShowItsImageAndForgetItWhenItGoes)
{
    CCopyableSource source;
    auto* view = new CQvChangeView;
    source.SetChangeView(view, 2);
    auto* first = dynamic_cast<CProbeNode*>(view->CreateTreeNode());
    auto* second = dynamic_cast<CProbeNode*>(view->CreateTreeNode());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_view, view);
    EXPECT_EQ(view->GetTreeNodeCount(), 2);
    EXPECT_EQ(view->GetIndexInSource(), 2);

    view->SetImageIndex(6);
    view->SetImageIndex(6); // unchanged: nothing to tell
    EXPECT_EQ(first->m_images, (std::vector<std::pair<int, int>>{{5, 6}}));
    EXPECT_EQ(second->m_images, first->m_images);
    view->UpdateTreeNodes(1);
    EXPECT_EQ(first->m_updates, (std::vector<bool>{true}));

    EXPECT_TRUE(view->RemoveTreeNode(second));
    EXPECT_FALSE(view->RemoveTreeNode(second));
    delete view;
    EXPECT_EQ(first->m_view, nullptr);
    EXPECT_EQ(second->m_view, view); // no longer its node: not told
    EXPECT_EQ(source.GetChangeView(2, true), nullptr);
    delete first;
    delete second;
}

TEST(ChangeView, APlaceThatHangsNowhereGoesWithItsSource)
{
    g_deleted = 0;
    CQvChangeView root;
    root.SetOwnsChildren(TRUE);
    auto* shown = new CCountedView;
    {
        CCopyableSource source;
        // A place asked for (a command's state, say) but never shown.
        source.SetChangeView(new CCountedView, 0);
        source.SetChangeView(shown, 1);
        root.InsertAfter(shown, nullptr);
    }
    // The place in the tree stays with the tree, without its source.
    EXPECT_EQ(g_deleted, 1);
    EXPECT_EQ(shown->GetSource(), nullptr);
    EXPECT_EQ(Children(root), (std::vector<CQvChangeView*>{shown}));
}
