// One item of a project tree, by value: the item handle and its tree. All
// item operations go through it: moving about, the item's node and change
// view, text, check mark and images, and the depth-first searches (the item,
// then its first child's subtree, then the following siblings' subtrees).
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

class COleDataObject;
class CQvChangeView;
class CRuntimeClass;
class CTreeCtrl;
class CVrkTreeNode;

class CTreeItemRef {
public:
    CTreeItemRef() = default;
    CTreeItemRef(HTREEITEM item, CTreeCtrl* tree) : m_hItem(item), m_pTree(tree) {}

    HTREEITEM GetHandle() const { return m_hItem; }
    CTreeCtrl* GetTree() const { return m_pTree; }
    bool IsNull() const { return m_hItem == nullptr || m_pTree == nullptr; }
    bool operator==(const CTreeItemRef& other) const { return m_hItem == other.m_hItem; }
    bool operator!=(const CTreeItemRef& other) const { return m_hItem != other.m_hItem; }

    CTreeItemRef GetChild() const;
    CTreeItemRef GetNextSibling() const;
    CTreeItemRef GetPrevSibling() const;
    CTreeItemRef GetParent() const;
    CTreeItemRef GetSelected() const;
    CTreeItemRef GetRoot() const;

    // The item data (null for a null reference); SetNode deletes the old.
    CVrkTreeNode* GetNode() const;
    void SetNode(CVrkTreeNode* node);
    // The node's change view, or null.
    CQvChangeView* GetDescriptor() const;
    CString GetText() const;
    void SetText(LPCTSTR text);
    BOOL GetCheck() const;
    void SetCheck(BOOL check);
    void GetImages(int& image, int& selectedImage) const;
    void SetImages(int image, int selectedImage);
    BOOL GetItemRect(LPRECT rect, BOOL textOnly) const;
    BOOL Select();
    BOOL Delete();
    void EditLabel();

    CTreeItemRef FindByChangeView(const CQvChangeView* view) const;
    CTreeItemRef FindByNode(const CVrkTreeNode* node) const;
    CTreeItemRef FindByViewClass(const CRuntimeClass* viewClass) const;
    CTreeItemRef FindByText(LPCTSTR text) const;
    // The first item whose change view accepts one of the data's formats.
    CTreeItemRef FindForData(COleDataObject* data) const;

    // An item whose change view does not show itself (or that has none).
    bool IsPassThrough() const;
    bool IsDescendantOf(const CTreeItemRef& ancestor) const;
    // This item comes before the other in tree order.
    bool IsBefore(const CTreeItemRef& other) const;

    // The item's images by its change view's state; with recursive set, up
    // through its parents too.
    void UpdateImage(bool recursive) const;
    // The item, its subtree and its following siblings' subtrees.
    void UpdateAllImages() const;
    // Every node of that range shows its bound value again, or stores it;
    // 1 only when every node answered 1.
    int RefreshAll() const;
    int StoreAll() const;

private:
    template <typename Test>
    CTreeItemRef FindFirst(const Test& test) const;

    HTREEITEM m_hItem = nullptr;
    CTreeCtrl* m_pTree = nullptr;
};
