/*
 * Wraps a tree control's item calls so that a null reference can be passed along without a test at
 * each step. Moves return another reference, so chains such as GetParent().GetParent() end in a
 * null one instead of failing. Node and change view are reached through the item data, and the
 * searches, image updates and refresh and store walks build on that. These walks recurse into the
 * first child and loop over the following siblings, so a walk started at an item also covers the
 * siblings after it, not just its own subtree.
 */
#include "framework/ui/CTreeItemRef.h"

#include "framework/model/CQvChangeView.h"
#include "framework/ui/CVrkTreeNode.h"
#include "platform/base/COleDataObject.h"
#include "platform/dialog/CTreeCtrl.h"

#include <vector>

CTreeItemRef CTreeItemRef::GetChild() const
{
    return {IsNull() ? nullptr : m_pTree->GetChildItem(m_hItem), m_pTree};
}

CTreeItemRef CTreeItemRef::GetNextSibling() const
{
    return {IsNull() ? nullptr : m_pTree->GetNextSiblingItem(m_hItem), m_pTree};
}

CTreeItemRef CTreeItemRef::GetPrevSibling() const
{
    return {IsNull() ? nullptr : m_pTree->GetPrevSiblingItem(m_hItem), m_pTree};
}

CTreeItemRef CTreeItemRef::GetParent() const
{
    return {IsNull() ? nullptr : m_pTree->GetParentItem(m_hItem), m_pTree};
}

CTreeItemRef CTreeItemRef::GetSelected() const
{
    // Only the tree is needed here and in GetRoot, so a reference with a null handle but a valid
    // tree can still be used to ask for them.
    return {m_pTree ? m_pTree->GetSelectedItem() : nullptr, m_pTree};
}

CTreeItemRef CTreeItemRef::GetRoot() const
{
    return {m_pTree ? m_pTree->GetRootItem() : nullptr, m_pTree};
}

CVrkTreeNode* CTreeItemRef::GetNode() const
{
    return IsNull() ? nullptr : CVrkTreeNode::OfItem(m_pTree, m_hItem);
}

void CTreeItemRef::SetNode(CVrkTreeNode* node)
{
    if (IsNull())
        return;
    // The old node is deleted before the new pointer is stored, so the node passed in must not be
    // the one already attached.
    delete GetNode();
    // The pointer is stored as a CObject*, so code reading the item data has to go back through
    // CObject* before it reaches the node type.
    m_pTree->SetItemData(m_hItem, reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(node)));
}

CQvChangeView* CTreeItemRef::GetDescriptor() const
{
    CVrkTreeNode* node = GetNode();
    return node ? node->GetDescriptor() : nullptr;
}

CString CTreeItemRef::GetText() const
{
    return IsNull() ? CString() : m_pTree->GetItemText(m_hItem);
}

void CTreeItemRef::SetText(LPCTSTR text)
{
    if (!IsNull())
        m_pTree->SetItemText(m_hItem, text);
}

BOOL CTreeItemRef::GetCheck() const
{
    return IsNull() ? FALSE : m_pTree->GetCheck(m_hItem);
}

void CTreeItemRef::SetCheck(BOOL check)
{
    if (!IsNull())
        m_pTree->SetCheck(m_hItem, check);
}

void CTreeItemRef::GetImages(int& image, int& selectedImage) const
{
    image = selectedImage = 0;
    if (!IsNull())
        m_pTree->GetItemImage(m_hItem, image, selectedImage);
}

void CTreeItemRef::SetImages(int image, int selectedImage)
{
    if (!IsNull())
        m_pTree->SetItemImage(m_hItem, image, selectedImage);
}

BOOL CTreeItemRef::GetItemRect(LPRECT rect, BOOL textOnly) const
{
    return IsNull() ? FALSE : m_pTree->GetItemRect(m_hItem, rect, textOnly);
}

BOOL CTreeItemRef::Select()
{
    // Only the tree is tested: a null handle goes through to SelectItem, which then clears the
    // selection.
    return m_pTree ? m_pTree->SelectItem(m_hItem) : FALSE;
}

BOOL CTreeItemRef::Delete()
{
    return IsNull() ? FALSE : m_pTree->DeleteItem(m_hItem);
}

void CTreeItemRef::EditLabel()
{
    if (!IsNull())
        m_pTree->EditLabel(m_hItem);
}

// Tests an item before its descendants and those before its next sibling. From A with child A1 and
// sibling B the order is A, A1, B. Siblings are handled by the loop, so the recursion is only as
// deep as the tree.
template <typename Test>
CTreeItemRef CTreeItemRef::FindFirst(const Test& test) const
{
    for (CTreeItemRef item = *this; !item.IsNull(); item = item.GetNextSibling()) {
        if (test(item))
            return item;
        const CTreeItemRef found = item.GetChild().FindFirst(test);
        if (!found.IsNull())
            return found;
    }
    return {};
}

CTreeItemRef CTreeItemRef::FindByChangeView(const CQvChangeView* view) const
{
    // A null view matches the first item that has no change view.
    return FindFirst([view](const CTreeItemRef& item) { return item.GetDescriptor() == view; });
}

CTreeItemRef CTreeItemRef::FindByNode(const CVrkTreeNode* node) const
{
    return FindFirst([node](const CTreeItemRef& item) { return item.GetNode() == node; });
}

CTreeItemRef CTreeItemRef::FindByViewClass(const CRuntimeClass* viewClass) const
{
    return FindFirst([viewClass](const CTreeItemRef& item) {
        const CQvChangeView* view = item.GetDescriptor();
        return view && view->GetViewClass() == viewClass;
    });
}

CTreeItemRef CTreeItemRef::FindByText(LPCTSTR text) const
{
    return FindFirst([text](const CTreeItemRef& item) { return item.GetText() == text; });
}

CTreeItemRef CTreeItemRef::FindForData(COleDataObject* data) const
{
    if (!data)
        return {};
    // The first format of a change view is tested before the item's
    // descendants, its other formats after them.
    for (CTreeItemRef item = *this; !item.IsNull(); item = item.GetNextSibling()) {
        CQvChangeView* view = item.GetDescriptor();
        // An item without a change view counts zero formats; it is never returned itself, but its
        // children are still searched.
        const int count = view ? view->GetClipboardFormatCount() : 0;
        if (count > 0 && data->IsDataAvailable(static_cast<CLIPFORMAT>(view->GetClipboardFormat(0))))
            return item;
        const CTreeItemRef found = item.GetChild().FindForData(data);
        if (!found.IsNull())
            return found;
        for (int i = 1; i < count; ++i)
            if (data->IsDataAvailable(static_cast<CLIPFORMAT>(view->GetClipboardFormat(i))))
                return item;
    }
    return {};
}

bool CTreeItemRef::IsPassThrough() const
{
    // A null reference is not pass-through, so callers that redirect pass-through items leave it
    // alone.
    if (IsNull())
        return false;
    const CQvChangeView* view = GetDescriptor();
    return !view || !view->ShowsItself();
}

bool CTreeItemRef::IsDescendantOf(const CTreeItemRef& ancestor) const
{
    // Starts at the parent, so an item is not its own descendant.
    for (CTreeItemRef item = GetParent(); !item.IsNull(); item = item.GetParent())
        if (item == ancestor)
            return true;
    return false;
}

bool CTreeItemRef::IsBefore(const CTreeItemRef& other) const
{
    if (IsNull() || other.IsNull() || *this == other)
        return false;
    // The paths from the roots; compared among the children of the lowest
    // common ancestor.
    auto pathOf = [](CTreeItemRef item) {
        std::vector<CTreeItemRef> path;
        for (; !item.IsNull(); item = item.GetParent())
            path.insert(path.begin(), item);
        return path;
    };
    const std::vector<CTreeItemRef> mine = pathOf(*this);
    const std::vector<CTreeItemRef> theirs = pathOf(other);
    std::size_t level = 0;
    // Skips the shared part of both paths. For R/A/A1 and R/B it stops at level 1, where A and B
    // differ, and the scan below meets A first, so A1 comes before B.
    while (level < mine.size() && level < theirs.size() && mine[level] == theirs[level])
        ++level;
    // Equal items were turned away at the top, so a path used up here belongs to an ancestor of
    // the other item.
    if (level == mine.size())
        return true; // an ancestor comes before its descendants
    if (level == theirs.size())
        return false;
    // At level 0 the paths share no item, so the top-level items are scanned from the tree's root
    // item.
    CTreeItemRef first = level == 0 ? GetRoot() : mine[level - 1].GetChild();
    for (; !first.IsNull(); first = first.GetNextSibling()) {
        if (first == mine[level])
            return true;
        if (first == theirs[level])
            return false;
    }
    return false;
}

void CTreeItemRef::UpdateImage(bool recursive) const
{
    if (CVrkTreeNode* node = GetNode())
        node->UpdateImage(recursive);
}

void CTreeItemRef::UpdateAllImages() const
{
    for (CTreeItemRef item = *this; !item.IsNull(); item = item.GetNextSibling()) {
        item.UpdateImage(false);
        item.GetChild().UpdateAllImages();
    }
}

int CTreeItemRef::RefreshAll() const
{
    // A node that fails does not stop the walk: the rest are still refreshed and the failure is
    // kept in the result. Items without a node do not count as failures, and an empty range
    // answers 1. StoreAll works the same way.
    int result = 1;
    for (CTreeItemRef item = *this; !item.IsNull(); item = item.GetNextSibling()) {
        if (CVrkTreeNode* node = item.GetNode())
            if (node->Refresh() != 1)
                result = 0;
        if (item.GetChild().RefreshAll() != 1)
            result = 0;
    }
    return result;
}

int CTreeItemRef::StoreAll() const
{
    int result = 1;
    for (CTreeItemRef item = *this; !item.IsNull(); item = item.GetNextSibling()) {
        if (CVrkTreeNode* node = item.GetNode())
            if (node->Store() != 1)
                result = 0;
        if (item.GetChild().StoreAll() != 1)
            result = 0;
    }
    return result;
}
