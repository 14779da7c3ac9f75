// One place where a data source (a record or a record list) shows in the
// project tree: the view class that shows it in the upper record pane, the
// window class of the lower graphic pane, its tree image, the clipboard
// formats it accepts and offers, and its links in the tree of change views
// that mirrors the tree items. The source keeps it in its array of change
// views (index 0 its main place); the tree items that show it hang their
// nodes on it.
#pragma once

#include "platform/base/CArray.h"
#include "platform/base/CList.h"
#include "platform/base/CObject.h"

#include <functional>

class COleDataObject;
class COleDataSource;
class CQvChangeView;
class CQvDataSource;

// Flag of the change view: selecting its item moves the selection on to a
// descendant with the same upper view class, or to the first child.
constexpr DWORD QV_VIEW_PASS_THROUGH = 0x02;
// Lower window flag: the lower class is a frame window with its own bars.
constexpr DWORD QV_VIEW_LOWER_FRAME = 0x20;
// Item flags: the item's label may be edited; the upper view is told the
// change view itself when the item is selected.
constexpr DWORD QV_ITEM_EDIT_LABEL = 0x01;
constexpr DWORD QV_ITEM_TELL_VIEW = 0x02;

// What a change view asks of the project-tree nodes that show it; the
// framework's user interface gives the node classes.
class IQvTreeNode {
public:
    virtual ~IQvTreeNode() = default;
    // The node shows this change view from now on; null: it forgets it.
    virtual void SetChangeView(CQvChangeView* view) = 0;
    virtual void SetItemImages(int image, int selectedImage) = 0;
    // Refreshes the image of its item (and with recursive those of the
    // item's parents) from the calculation state.
    virtual void UpdateImage(bool recursive) = 0;
};

class CQvChangeView : public CObject {
    DECLARE_DYNAMIC(CQvChangeView)
public:
    CQvChangeView() = default;
    // Its nodes forget it, its source lets it go; a change view of a tree
    // whose root owns its children deletes its children; the links of its
    // parent and siblings skip it.
    ~CQvChangeView() override;
    CQvChangeView(const CQvChangeView&) = delete;
    CQvChangeView& operator=(const CQvChangeView&) = delete;

    CQvDataSource* GetSource() const { return m_pSource; }
    void SetSource(CQvDataSource* source) { m_pSource = source; }
    // The entry's index in its source's array, -1 when unbound.
    int GetIndexInSource() const;

    // Classes and flags; with add non-zero a value is OR-ed in.
    void SetViewClass(CRuntimeClass* upperViewClass, DWORD flags);
    void SetFlags(DWORD value, BOOL add);
    void SetGraphicView(CRuntimeClass* lowerWindowClass, DWORD lowerFlags);
    void SetViewFlags(DWORD value, BOOL add);
    void SetExtraFlags(DWORD value, BOOL add);
    CRuntimeClass* GetViewClass() const { return m_pViewClass; }
    DWORD GetFlags() const { return m_dwFlags; }
    CRuntimeClass* GetGraphicViewClass() const { return m_pGraphicClass; }
    DWORD GetViewFlags() const { return m_dwViewFlags; }
    DWORD GetExtraFlags() const { return m_dwExtraFlags; }

    // Clipboard formats; copy, paste and drop need at least one.
    void AddClipboardFormat(UINT format) { m_clipboardFormats.Add(format); }
    UINT GetClipboardFormat(int index) const;
    int GetClipboardFormatCount() const { return m_clipboardFormats.GetSize(); }
    BOOL IsCopyEnabled();
    BOOL IsCutEnabled();
    BOOL IsPasteEnabled();
    // A new data source with the source's data; null without a source.
    COleDataSource* CopyToClipboard();
    BOOL Paste(COleDataObject* data);
    int GetCalcState() const;
    // 0 for a pass-through place (or one without a source).
    BOOL ShowsItself() const;
    BOOL CanRemoveSourceOf(const CQvChangeView* other) const;
    void RemoveSourceOf(const CQvChangeView* other);

    // Tree nodes that show this change view.
    // A node made by the source for this change view, in the node list;
    // null when the source could make none.
    CObject* CreateTreeNode();
    BOOL RemoveTreeNode(CObject* node);
    int GetTreeNodeCount() const { return m_treeNodes.GetCount(); }
    POSITION GetFirstTreeItem() const { return m_treeNodes.GetHeadPosition(); }
    CObject* GetNextTreeNode(POSITION& position) const { return m_treeNodes.GetNext(position); }

    // Images: the selected image of its items; the normal image is one or
    // two less (two while the source's results are valid).
    void SetImageIndex(int index);
    int GetImageIndex() const { return m_nImageIndex; }
    // Every node refreshes the image of its item (with recursive non-zero
    // also the item's parents).
    virtual void UpdateTreeNodes(int recursive);

    // The tree of change views.
    CQvChangeView* GetParent() const { return m_pParent; }
    CQvChangeView* GetFirstChild() const { return m_pFirstChild; }
    CQvChangeView* GetLastChild() const { return m_pLastChild; }
    CQvChangeView* GetNextSibling() const { return m_pNext; }
    CQvChangeView* GetPrevSibling() const { return m_pPrev; }
    CQvChangeView* GetRoot();
    // True when other is this change view's parent or an ancestor of it.
    BOOL IsDescendantOf(const CQvChangeView* other) const;
    // Called on the parent-to-be: the child goes first (after is this
    // change view), right after after under after's parent (after must be
    // a descendant of this one, else 0 and nothing changes), or last (after
    // null). A child linked elsewhere leaves its old place first.
    BOOL InsertAfter(CQvChangeView* child, CQvChangeView* after);
    // Called on an ancestor: takes the child out of the tree; deletes it
    // when the root owns its children (and this one keeps none), else
    // takes its own children out of it. 0 when the child is no
    // descendant of this one.
    BOOL RemoveChild(CQvChangeView* child);
    // Read on the root: removed change views are deleted with their children.
    void SetOwnsChildren(BOOL owns) { m_bOwnsChildren = owns; }
    BOOL GetOwnsChildren() const { return m_bOwnsChildren; }
    void SetKeepChildren(BOOL keep) { m_bKeepChildren = keep; }

private:
    // Mends the links of the parent and the siblings to skip this change
    // view and clears its sibling links; the parent link stays, so that the
    // root can still be found.
    void Unlink();
    bool RootOwnsChildren();
    static IQvTreeNode* AsTreeNode(CObject* node);

    CRuntimeClass* m_pViewClass = nullptr;
    DWORD m_dwFlags = 0;
    CRuntimeClass* m_pGraphicClass = nullptr;
    DWORD m_dwViewFlags = 0;
    CQvDataSource* m_pSource = nullptr;
    DWORD m_dwExtraFlags = 0;
    CQvChangeView* m_pParent = nullptr;
    CQvChangeView* m_pFirstChild = nullptr;
    CQvChangeView* m_pLastChild = nullptr;
    CQvChangeView* m_pNext = nullptr;
    CQvChangeView* m_pPrev = nullptr;
    BOOL m_bOwnsChildren = FALSE;
    CUIntArray m_clipboardFormats;
    BOOL m_bKeepChildren = FALSE;
    int m_nImageIndex = -1;
    CObList m_treeNodes; // the nodes (CVrkTreeNode) of the items that show it
};

// The run-time class of the view or window of the name; null while the
// program has none of it (a model names the views of the program above it
// by name).
CRuntimeClass* QvViewClass(LPCSTR name);

// The source's change view of the index through the base's lookup; the
// setup runs once, on the one that was made by this call (none is made when
// only looked up).
CQvChangeView* QvChangeViewSetUpOnce(CQvDataSource& source, int index, bool lookupOnly,
                                     const std::function<CQvChangeView*(int, bool)>& base,
                                     const std::function<void(CQvChangeView&)>& setup);
