// The windows' tree: parents and their children in z-order, owners, and
// finding windows in it.
#include "platform/window/CWnd.h"

#include "platform/window/CFrameWnd.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>
#include <vector>

using namespace vkalo::peer;

// Windows form a tree through the parent and children fields of their records, and those without a
// parent stand in a separate top-level list. Linking and unlinking keep the two sides in step, so
// a window is moved by unlinking it first and then linking it. Ownership is a separate link that
// does not affect these lists. The searches and walks read the same fields, and the CWnd methods
// turn the handles they find into objects with FromHandle.
void LinkChild(HWND parent, HWND child)
{
    child->parent = parent;
    if (parent)
        parent->children.push_back(child);
    else
        AddTopLevelWindow(child);
}

void UnlinkChild(HWND child)
{
    if (child->parent) {
        auto& siblings = child->parent->children;
        // Removing this way keeps the order of the remaining siblings, which GetWindow relies on
        // for next and previous.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
        child->parent = nullptr;
    } else {
        RemoveTopLevelWindow(child);
    }
}

namespace {

// Windows without a parent count as each other's siblings. The result refers to the list itself,
// not a copy.
const std::vector<HWND>& SiblingsOf(HWND hWnd)
{
    return hWnd->parent ? hWnd->parent->children : TopLevelWindows();
}

} // namespace

bool IsChildStyle(DWORD style)
{
    return (style & WS_CHILD) != 0;
}

HWND GetParent(HWND hWnd)
{
    if (!IsLiveWindow(hWnd))
        return nullptr;
    // The style decides, not which link is set: without WS_CHILD the answer is the owner, even if
    // the record has a parent.
    return IsChildStyle(hWnd->style) ? hWnd->parent : hWnd->owner;
}

HWND GetWindow(HWND hWnd, UINT nCmd)
{
    if (!IsLiveWindow(hWnd))
        return nullptr;
    if (nCmd == GW_CHILD)
        return hWnd->children.empty() ? nullptr : hWnd->children.front();
    if (nCmd == GW_OWNER)
        return hWnd->owner;
    const std::vector<HWND>& siblings = SiblingsOf(hWnd);
    const auto it = std::find(siblings.begin(), siblings.end(), hWnd);
    switch (nCmd) {
    case GW_HWNDFIRST: return siblings.empty() ? nullptr : siblings.front();
    case GW_HWNDLAST: return siblings.empty() ? nullptr : siblings.back();
    // The end is tested before stepping on, so a window missing from the list, like the last one,
    // has no next.
    case GW_HWNDNEXT: return it == siblings.end() || it + 1 == siblings.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == siblings.end() || it == siblings.begin() ? nullptr : *(it - 1);
    default: return nullptr;
    }
}

HWND GetDlgItem(HWND hDlg, int nID)
{
    if (!IsLiveWindow(hDlg))
        return nullptr;
    // Only direct children are searched, and the first in list order wins when ids repeat;
    // GetDescendantWindow goes deeper.
    for (HWND child : hDlg->children) {
        if (child->id == nID)
            return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? hWnd->id : 0;
}

BOOL IsChild(HWND hWndParent, HWND hWnd)
{
    if (!IsLiveWindow(hWndParent) || !IsLiveWindow(hWnd))
        return FALSE;
    // The climb stops at the first window without WS_CHILD, so nothing inside a popup counts as a
    // child of what lies above the popup. A window is not its own child.
    for (HWND h = hWnd; h && IsChildStyle(h->style); h = h->parent) {
        if (h->parent == hWndParent)
            return TRUE;
    }
    return FALSE;
}

HWND GetDesktopWindow()
{
    return nullptr;
}

BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    // The list is copied because the callback may create or destroy windows, which would upset a
    // loop over the original. Handles that have died meanwhile are skipped.
    const std::vector<HWND> tops = TopLevelWindows();
    for (HWND top : tops) {
        if (IsWindow(top) && !lpEnumFunc(top, lParam))
            return FALSE;
    }
    return TRUE;
}

namespace {

bool EnumChildren(HWND parent, WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    const std::vector<HWND> children = parent->children;
    for (HWND child : children) {
        if (!IsWindow(child))
            continue;
        // A child is reported before its own descendants, and a false answer ends the whole walk,
        // through all levels of the recursion.
        if (!lpEnumFunc(child, lParam))
            return false;
        if (!EnumChildren(child, lpEnumFunc, lParam))
            return false;
    }
    return true;
}

} // namespace

BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    if (!IsWindow(hWndParent))
        return FALSE;
    return EnumChildren(hWndParent, lpEnumFunc, lParam) ? TRUE : FALSE;
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    CWnd* old = FromHandle(m_hWnd->parent);
    // Unlinking must come first: it finds the old list through the parent field, which LinkChild
    // overwrites. The old parent was read above because unlinking clears it.
    UnlinkChild(m_hWnd);
    LinkChild(pWndNewParent ? pWndNewParent->m_hWnd : nullptr, m_hWnd);
    PeerSetParent(m_hWnd);
    return old;
}

CWnd* CWnd::GetOwner() const
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    return m_hWnd->owner ? FromHandle(m_hWnd->owner) : GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    if (IsLiveWindow(m_hWnd))
        m_hWnd->owner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr;
}

CWnd* CWnd::GetParentOwner() const
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    return FromHandle(IsChildStyle(m_hWnd->style) ? m_hWnd->parent : m_hWnd->owner);
}

CWnd* CWnd::GetTopLevelParent() const
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    HWND top = m_hWnd;
    while (IsChildStyle(top->style) && top->parent)
        top = top->parent;
    return FromHandle(top);
}

CWnd* CWnd::GetTopLevelOwner() const
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    // The climb goes through parents first and owners after: for a button in a dialog owned by a
    // frame it reaches the dialog, then the frame.
    HWND top = GetTopLevelParent()->m_hWnd;
    while (top->owner)
        top = top->owner;
    return FromHandle(top);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent()) {
        if (parent->IsFrameWnd())
            return static_cast<CFrameWnd*>(parent);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* frame = IsFrameWnd() ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
    while (frame) {
        // Each round moves to the frame around the current one, so the outermost frame is
        // returned, or null when there is none.
        CFrameWnd* outer = frame->GetParentFrame();
        if (!outer)
            break;
        frame = outer;
    }
    return frame;
}

namespace {

HWND FindDescendant(HWND parent, int nID)
{
    // All direct children are tried before going deeper, so a direct child with the id wins over a
    // grandchild under an earlier sibling.
    for (HWND child : parent->children) {
        if (child->id == nID)
            return child;
    }
    for (HWND child : parent->children) {
        if (HWND found = FindDescendant(child, nID))
            return found;
    }
    return nullptr;
}

} // namespace

CWnd* CWnd::GetDescendantWindow(int nID, BOOL) const
{
    return IsLiveWindow(m_hWnd) ? FromHandle(FindDescendant(m_hWnd, nID)) : nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}

CWnd* CWnd::GetTopWindow() const
{
    return GetWindow(GW_CHILD);
}

CWnd* CWnd::GetNextWindow(UINT nFlag) const
{
    return GetWindow(nFlag);
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    if (!IsLiveWindow(m_hWnd))
        return nullptr;
    // The first child in list order whose rectangle holds the point is taken, hidden and disabled
    // ones included.
    for (HWND child : m_hWnd->children) {
        if (child->rect.PtInRect(point))
            return FromHandle(child);
    }
    CRect client;
    GetClientRect(&client);
    return client.PtInRect(point) ? const_cast<CWnd*>(this) : nullptr;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd);
}

CWnd* CWnd::GetDesktopWindow()
{
    return nullptr;
}
