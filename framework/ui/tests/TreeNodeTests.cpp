// The nodes of project-tree items: a list node keeps one child item per
// record of its list in the list's order and follows inserts and removals;
// list items are labelled from a field of their record; a plain node binds
// its item's check mark to a yes/no field.
#include "FormProgram.h"

#include "framework/model/CQvDataCell.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/ui/CVrkListNode.h"
#include "platform/dialog/CTreeCtrl.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int IDC_TREE = 1147;
constexpr int kLabelColumn = 5;

// The window around the tree: it keeps the nodes of deleted items (as the
// project tree deletes them) until the test has looked at them.
class CTreeHost : public CWnd {
public:
    ~CTreeHost() override { DeleteNodes(); }
    void DeleteNodes()
    {
        for (CObject* node : m_deleted)
            delete node;
        m_deleted.clear();
    }
    std::vector<CObject*> m_deleted;

protected:
    void OnDeleteItem(NMHDR* header, LRESULT* result)
    {
        m_deleted.push_back(reinterpret_cast<CObject*>(reinterpret_cast<NMTREEVIEW*>(header)->itemOld.lParam));
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeHost, CWnd)
    ON_NOTIFY(TVN_DELETEITEM, IDC_TREE, OnDeleteItem)
END_MESSAGE_MAP()

class TreeNodes : public testing::Test {
protected:
    TreeNodes()
    {
        EXPECT_TRUE(m_host.CreateEx(0, nullptr, "Prosjekt", WS_POPUP, CRect(0, 0, 300, 400), nullptr, 0));
        EXPECT_TRUE(m_tree.Create(WS_VISIBLE | WS_CHILD | TVS_CHECKBOXES, CRect(0, 0, 300, 400), &m_host, IDC_TREE));
        for (const char* name : {"Felt 1", "Felt 2", "Felt 3"})
            AddSpan(name);
    }
    ~TreeNodes() override
    {
        m_tree.DeleteAllItems();
        m_tree.DestroyWindow();
        m_host.DestroyWindow();
        // The nodes go, then the places the test and the tree asked for
        // (the sources do not own them): the records', then the list's
        // with those of the removed records under it.
        m_host.DeleteNodes();
        for (int i = 0; i < Spans().GetCount(); ++i)
            Span(i)->RemoveAllChangeViews(true);
        if (CQvChangeView* list = Spans().GetChangeView(0, true))
            list->SetOwnsChildren(TRUE);
        Spans().RemoveAllChangeViews(true);
    }

    CQvRecordList& Spans() { return *m_program.Form().m_spansList; }
    CSpanRecord* Span(int index) { return static_cast<CSpanRecord*>(Spans().GetAt(index)); }
    void AddSpan(LPCTSTR name)
    {
        Spans().AddTail(nullptr, 0, nullptr);
        Span(Spans().GetCount() - 1)->SetString(name, 0x800, nullptr, 0);
    }
    // The list node of the spans, set up as the project tree does.
    CVrkListNode* ListNode(BOOL createPlaces)
    {
        auto* node = new CVrkListNode;
        node->SetChangeView(Spans().GetChangeView(0, false));
        HTREEITEM item = m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "Spenn", 0, 0, 0, 0,
                                           reinterpret_cast<LPARAM>(static_cast<CObject*>(node)), TVI_ROOT, TVI_LAST);
        node->Attach(item, &m_tree);
        node->CreateLayout(&m_program.Form(), &Spans());
        node->SetLabelColumn(0, kLabelColumn);
        node->Setup(4, createPlaces, 0, -1);
        return node;
    }
    std::vector<CString> ChildTexts(HTREEITEM parent)
    {
        std::vector<CString> texts;
        for (HTREEITEM child = m_tree.GetChildItem(parent); child; child = m_tree.GetNextSiblingItem(child))
            texts.push_back(m_tree.GetItemText(child));
        return texts;
    }
    std::vector<int> ChildRows(HTREEITEM parent)
    {
        std::vector<int> rows;
        for (HTREEITEM child = m_tree.GetChildItem(parent); child; child = m_tree.GetNextSiblingItem(child))
            rows.push_back(CVrkTreeNode::OfItem(&m_tree, child)->GetRow());
        return rows;
    }

    FormProgram m_program;
    CTreeHost m_host;
    CTreeCtrl m_tree;
};

} // namespace

TEST_F(TreeNodes, AListNodeShowsEveryRecordAndFollowsRemovalsAndInserts)
{
    CVrkListNode* list = ListNode(TRUE);
    HTREEITEM listItem = list->GetTreeItem();
    EXPECT_EQ(ChildTexts(listItem), (std::vector<CString>{"Felt 1", "Felt 2", "Felt 3"}));
    EXPECT_EQ(ChildRows(listItem), (std::vector<int>{0, 1, 2}));
    // The places of the records hang under the list's, in its order, with
    // the children's item flags; the items have the default image.
    CQvChangeView* listView = Spans().GetChangeView(0, true);
    std::vector<CQvChangeView*> places;
    for (CQvChangeView* place = listView->GetFirstChild(); place; place = place->GetNextSibling())
        places.push_back(place);
    ASSERT_EQ(places.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(places[i], Span(i)->GetChangeView(0, true));
        EXPECT_EQ(places[i]->GetExtraFlags(), 3u);
        EXPECT_EQ(places[i]->GetTreeNodeCount(), 1);
    }
    int image = 0;
    int selected = 0;
    m_tree.GetItemImage(m_tree.GetChildItem(listItem), image, selected);
    EXPECT_EQ(image, 3);
    EXPECT_EQ(selected, 4);

    // The first record goes: its node is detached, its item deleted (the
    // list's item selected first), and the rows after it move up.
    m_tree.SelectItem(m_tree.GetChildItem(listItem));
    CQvChangeView* removedPlace = places[0];
    Spans().RemoveAtIndex(0);
    EXPECT_EQ(ChildTexts(listItem), (std::vector<CString>{"Felt 2", "Felt 3"}));
    EXPECT_EQ(ChildRows(listItem), (std::vector<int>{0, 1}));
    EXPECT_EQ(m_tree.GetSelectedItem(), listItem);
    ASSERT_EQ(m_host.m_deleted.size(), 1u);
    auto* removed = dynamic_cast<CVrkTreeNode*>(m_host.m_deleted[0]);
    ASSERT_NE(removed, nullptr);
    EXPECT_TRUE(removed->IsDetached());
    EXPECT_EQ(removed->GetDescriptor(), nullptr);

    // The removed record keeps its place for an undo.
    EXPECT_EQ(listView->GetFirstChild(), removedPlace);

    // A record inserted in the middle gets its item and place there, and
    // the rows after it move down.
    Spans().InsertBeforeIndex(1, nullptr, 0, nullptr);
    Span(1)->SetString("Midtfelt", 0x800, nullptr, 0);
    EXPECT_EQ(ChildTexts(listItem), (std::vector<CString>{"Felt 2", "Midtfelt", "Felt 3"}));
    EXPECT_EQ(ChildRows(listItem), (std::vector<int>{0, 1, 2}));
    places.clear();
    for (CQvChangeView* place = listView->GetFirstChild(); place; place = place->GetNextSibling())
        places.push_back(place);
    EXPECT_EQ(places, (std::vector<CQvChangeView*>{removedPlace, Span(0)->GetChangeView(0, true),
                                                   Span(1)->GetChangeView(0, true), Span(2)->GetChangeView(0, true)}));
    // And one appended at the end.
    AddSpan("Endefelt");
    EXPECT_EQ(ChildTexts(listItem), (std::vector<CString>{"Felt 2", "Midtfelt", "Felt 3", "Endefelt"}));
    EXPECT_EQ(ChildRows(listItem), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TreeNodes, WithoutCreatingPlacesOnlyRecordsThatHaveOneShow)
{
    Span(1)->GetChangeView(0, false);
    CVrkListNode* list = ListNode(FALSE);
    EXPECT_EQ(ChildTexts(list->GetTreeItem()), (std::vector<CString>{"Felt 2"}));
    EXPECT_EQ(ChildRows(list->GetTreeItem()), (std::vector<int>{1}));
}

TEST_F(TreeNodes, AListItemsLabelFollowsItsFieldAndRenamingWritesIt)
{
    CVrkListNode* list = ListNode(TRUE);
    HTREEITEM second = m_tree.GetNextSiblingItem(m_tree.GetChildItem(list->GetTreeItem()));
    auto* node = dynamic_cast<CVrkListItemNode*>(CVrkTreeNode::OfItem(&m_tree, second));
    ASSERT_NE(node, nullptr);
    Span(1)->SetString("Spenn B", 0x800, nullptr, 0);
    EXPECT_EQ(m_tree.GetItemText(second), "Spenn B");
    CString text;
    node->GetText(text);
    EXPECT_EQ(text, "Spenn: Spenn B");
    EXPECT_TRUE(node->CanEditLabel("Spenn C"));
    EXPECT_TRUE(node->RenameRecord("Spenn C"));
    EXPECT_EQ(Span(1)->m_name, "Spenn C");
    EXPECT_EQ(m_tree.GetItemText(second), "Spenn C");
    // The other items keep their labels.
    EXPECT_EQ(m_tree.GetItemText(m_tree.GetChildItem(list->GetTreeItem())), "Felt 1");
}

TEST_F(TreeNodes, APlainNodeBindsItsCheckMarkToAYesNoField)
{
    CQvSpreadInfo layout;
    layout.SetMainSource(&m_program.Form());
    layout.SetSource(&m_program.Form());
    layout.SetColumn(0, kSelfWeight);
    auto* node = new CVrkTreeNode;
    HTREEITEM item = m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "Egenvekt", 0, 0, 0, 0,
                                       reinterpret_cast<LPARAM>(static_cast<CObject*>(node)), TVI_ROOT, TVI_LAST);
    node->Attach(item, &m_tree);
    node->SetSource(&layout, 0, 0);
    EXPECT_FALSE(node->CanEditLabel("x"));

    m_program.Form().SetInt(1, 0x800, nullptr, kSelfWeight);
    EXPECT_TRUE(m_tree.GetCheck(item));
    m_tree.SetCheck(item, FALSE);
    EXPECT_EQ(node->Store(), 1);
    EXPECT_EQ(m_program.Form().m_selfWeight, 0);
    EXPECT_EQ(m_program.Form().FlagsOf(kSelfWeight), 0x7800u);
    m_tree.DeleteItem(item);
}
