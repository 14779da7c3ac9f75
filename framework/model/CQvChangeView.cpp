/*
 * Ties one data source to the tree nodes that show it and to its parent, children and siblings in
 * a doubly linked tree. Clipboard, calculation-state and removal questions are passed on to the
 * source, with a fixed answer when there is none. InsertAfter and RemoveChild reshape the tree
 * through Unlink, which leaves the parent link standing so that the root, whose flag decides
 * whether removed views are deleted, can still be reached. The function at the end sets up a
 * change view when a source first makes it.
 */
#include "framework/model/CQvChangeView.h"

#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecord.h"

#include <vector>

IMPLEMENT_DYNAMIC(CQvChangeView, CObject)

CQvChangeView::~CQvChangeView()
{
    // The root is found while the links still stand.
    const bool deleteChildren = RootOwnsChildren();
    for (POSITION pos = m_treeNodes.GetHeadPosition(); pos;) {
        if (IQvTreeNode* node = AsTreeNode(m_treeNodes.GetNext(pos)))
            node->SetChangeView(nullptr);
    }
    // Empties the list without deleting the nodes, which this object does not own.
    m_treeNodes.RemoveAll();
    if (m_pSource)
        m_pSource->RemoveChangeView(this, false);
    // This view stays linked to its parent until the children are gone, because each child's
    // destructor climbs through it to read the same root flag.
    if (deleteChildren) {
        // Each child unlinks itself from this one as it goes.
        while (m_pFirstChild)
            delete m_pFirstChild;
    } else {
        // The children survive as roots of their own trees, so no link to this view or to a former
        // sibling may remain; next is read before the links are cleared.
        for (CQvChangeView* child = m_pFirstChild; child;) {
            CQvChangeView* next = child->m_pNext;
            child->m_pParent = nullptr;
            child->m_pPrev = nullptr;
            child->m_pNext = nullptr;
            child = next;
        }
        m_pFirstChild = m_pLastChild = nullptr;
    }
    Unlink();
    m_pParent = nullptr;
}

IQvTreeNode* CQvChangeView::AsTreeNode(CObject* node)
{
    // CObject and IQvTreeNode are unrelated bases, so only a dynamic cast can cross between them;
    // it gives null for a node that does not implement the interface.
    return dynamic_cast<IQvTreeNode*>(node);
}

int CQvChangeView::GetIndexInSource() const
{
    return m_pSource ? m_pSource->IndexOfChangeView(this) : -1;
}

void CQvChangeView::SetViewClass(CRuntimeClass* upperViewClass, DWORD flags)
{
    m_pViewClass = upperViewClass;
    m_dwFlags = flags;
}

void CQvChangeView::SetFlags(DWORD value, BOOL add)
{
    // With add zero the whole word is replaced, not just the given bits: 0x02 and value 0x20 give
    // 0x22 with add, 0x20 without.
    m_dwFlags = add ? (m_dwFlags | value) : value;
}

void CQvChangeView::SetGraphicView(CRuntimeClass* lowerWindowClass, DWORD lowerFlags)
{
    m_pGraphicClass = lowerWindowClass;
    m_dwViewFlags = lowerFlags;
}

void CQvChangeView::SetViewFlags(DWORD value, BOOL add)
{
    m_dwViewFlags = add ? (m_dwViewFlags | value) : value;
}

void CQvChangeView::SetExtraFlags(DWORD value, BOOL add)
{
    m_dwExtraFlags = add ? (m_dwExtraFlags | value) : value;
}

UINT CQvChangeView::GetClipboardFormat(int index) const
{
    return index >= 0 && index < m_clipboardFormats.GetSize() ? m_clipboardFormats[index] : 0;
}

BOOL CQvChangeView::IsCopyEnabled()
{
    if (!m_pSource || m_clipboardFormats.GetSize() == 0)
        return FALSE;
    return m_pSource->IsCopyEnabled(this) ? TRUE : FALSE;
}

BOOL CQvChangeView::IsCutEnabled()
{
    if (!m_pSource || m_clipboardFormats.GetSize() == 0)
        return FALSE;
    return m_pSource->IsPasteEnabled(this) ? TRUE : FALSE;
}

BOOL CQvChangeView::IsPasteEnabled()
{
    if (!m_pSource || m_clipboardFormats.GetSize() == 0)
        return FALSE;
    return m_pSource->ForwardIsCopyEnabled(this) ? TRUE : FALSE;
}

COleDataSource* CQvChangeView::CopyToClipboard()
{
    return m_pSource ? m_pSource->CopyToClipboard() : nullptr;
}

BOOL CQvChangeView::Paste(COleDataObject* data)
{
    if (!m_pSource)
        return FALSE;
    m_pSource->PasteFromClipboard(data);
    // TRUE means only that the data was handed to the source, not that anything was pasted.
    return TRUE;
}

int CQvChangeView::GetCalcState() const
{
    return m_pSource ? m_pSource->GetViewCalcState(this) : 0;
}

BOOL CQvChangeView::ShowsItself() const
{
    if (!m_pSource || (m_dwFlags & QV_VIEW_PASS_THROUGH))
        return FALSE;
    return m_pSource->ReturnTrueHook() ? TRUE : FALSE;
}

BOOL CQvChangeView::CanRemoveSourceOf(const CQvChangeView* other) const
{
    // The IsRecord test must come before the downcast to CQvRecord below, since a source may also
    // be a record list.
    if (!other || !other->m_pSource || !m_pSource || !other->m_pSource->IsRecord())
        return FALSE;
    return m_pSource->CanRemoveRecord(static_cast<CQvRecord*>(other->m_pSource)) ? TRUE : FALSE;
}

void CQvChangeView::RemoveSourceOf(const CQvChangeView* other)
{
    if (m_pSource && other && other->m_pSource)
        m_pSource->RemoveChild(other->m_pSource);
}

CObject* CQvChangeView::CreateTreeNode()
{
    if (!m_pSource)
        return nullptr;
    CObject* node = m_pSource->CreateTreeNode(this);
    if (!node)
        return nullptr;
    if (IQvTreeNode* treeNode = AsTreeNode(node))
        treeNode->SetChangeView(this);
    // A node without the tree-node interface is listed and returned too, but is never told of its
    // change view.
    m_treeNodes.AddTail(node);
    return node;
}

BOOL CQvChangeView::RemoveTreeNode(CObject* node)
{
    POSITION pos = m_treeNodes.Find(node);
    if (!pos)
        return FALSE;
    // Drops only the list entry; the node is neither deleted nor told to forget this view.
    m_treeNodes.RemoveAt(pos);
    return TRUE;
}

void CQvChangeView::SetImageIndex(int index)
{
    if (index == m_nImageIndex)
        return;
    m_nImageIndex = index;
    for (POSITION pos = m_treeNodes.GetHeadPosition(); pos;) {
        if (IQvTreeNode* node = AsTreeNode(m_treeNodes.GetNext(pos)))
            node->SetItemImages(index - 1, index);
    }
}

void CQvChangeView::UpdateTreeNodes(int recursive)
{
    // A node may leave the list while it refreshes.
    std::vector<CObject*> nodes;
    for (POSITION pos = m_treeNodes.GetHeadPosition(); pos;)
        nodes.push_back(m_treeNodes.GetNext(pos));
    for (CObject* node : nodes) {
        // Compares the pointer alone, so a node that left the list during an earlier refresh is
        // skipped before anything in it is touched.
        if (!m_treeNodes.Find(node))
            continue;
        if (IQvTreeNode* treeNode = AsTreeNode(node))
            treeNode->UpdateImage(recursive != 0);
    }
}

CQvChangeView* CQvChangeView::GetRoot()
{
    CQvChangeView* root = this;
    while (root->m_pParent)
        root = root->m_pParent;
    return root;
}

bool CQvChangeView::RootOwnsChildren()
{
    // The flag of an inner view has no effect, so moving a subtree under another root puts it
    // under that root's rule.
    return GetRoot()->m_bOwnsChildren != FALSE;
}

BOOL CQvChangeView::IsDescendantOf(const CQvChangeView* other) const
{
    if (!other)
        return FALSE;
    // The climb starts at the parent, so a view is not its own descendant; callers test for
    // equality separately.
    for (const CQvChangeView* up = m_pParent; up; up = up->m_pParent) {
        if (up == other)
            return TRUE;
    }
    return FALSE;
}

BOOL CQvChangeView::InsertAfter(CQvChangeView* child, CQvChangeView* after)
{
    // A change view cannot go under itself or one of its own descendants.
    if (!child || child == this || child == after || IsDescendantOf(child))
        return FALSE;
    if (after && after != this && !after->IsDescendantOf(this))
        return FALSE;
    // Otherwise the child could end up under itself, closing a loop that GetRoot would never
    // leave. All refusals come before the first link changes.
    if (after && after != this && after->IsDescendantOf(child))
        return FALSE;
    // A child that stands somewhere else leaves that place first.
    if (child->m_pParent) {
        // Unlink needs the old parent to correct its first and last child, so the parent link is
        // cleared afterwards. The neighbours are looked up only after this, so that moving the
        // last child to the end does not find the child itself as previous.
        child->Unlink();
        child->m_pParent = nullptr;
    }
    CQvChangeView* parent = (after && after != this) ? after->m_pParent : this;
    CQvChangeView* previous = nullptr;
    if (!after)
        previous = m_pLastChild;
    else if (after != this)
        previous = after;
    // With children A, B, C, inserting D after B gives previous B and next C; with after equal to
    // this view, previous is null and next is A.
    CQvChangeView* next = previous ? previous->m_pNext : parent->m_pFirstChild;
    child->m_pParent = parent;
    child->m_pPrev = previous;
    child->m_pNext = next;
    if (previous)
        previous->m_pNext = child;
    else
        parent->m_pFirstChild = child;
    if (next)
        next->m_pPrev = child;
    else
        parent->m_pLastChild = child;
    return TRUE;
}

BOOL CQvChangeView::RemoveChild(CQvChangeView* child)
{
    if (!child || !child->IsDescendantOf(this))
        return FALSE;
    // The child may lie several levels down, since Unlink works on its own parent. Its parent link
    // must outlast the delete below, whose destructor looks for the root through it.
    child->Unlink();
    BOOL result = TRUE;
    if (!m_bKeepChildren) {
        if (RootOwnsChildren()) {
            delete child;
            return TRUE;
        }
        // Takes the subtree apart level by level; each call unlinks the first grandchild, so the
        // loop advances. A view that keeps its children stops this below itself.
        while (CQvChangeView* grandChild = child->m_pFirstChild) {
            if (!child->RemoveChild(grandChild)) {
                result = FALSE;
                break;
            }
        }
    }
    child->m_pParent = nullptr;
    return result;
}

void CQvChangeView::Unlink()
{
    // The comparisons with the parent's first and last child make a second call harmless, as when
    // RemoveChild unlinks a view and its destructor does so again.
    if (m_pPrev)
        m_pPrev->m_pNext = m_pNext;
    else if (m_pParent && m_pParent->m_pFirstChild == this)
        m_pParent->m_pFirstChild = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrev = m_pPrev;
    else if (m_pParent && m_pParent->m_pLastChild == this)
        m_pParent->m_pLastChild = m_pPrev;
    m_pPrev = nullptr;
    m_pNext = nullptr;
}

CRuntimeClass* QvViewClass(LPCSTR name)
{
    return name ? CRuntimeClass::FromName(name) : nullptr;
}

CQvChangeView* QvChangeViewSetUpOnce(CQvDataSource& source, int index, bool lookupOnly,
                                     const std::function<CQvChangeView*(int, bool)>& base,
                                     const std::function<void(CQvChangeView&)>& setup)
{
    // Must be asked before the call that may make the entry. With one change view and index 1 the
    // count test fails, so the view made next is set up; a later call finds it and skips the
    // setup.
    const bool existed = source.GetChangeViewCount() > index && base(index, true) != nullptr;
    CQvChangeView* view = base(index, lookupOnly);
    if (view && !existed && !lookupOnly)
        setup(*view);
    return view;
}
