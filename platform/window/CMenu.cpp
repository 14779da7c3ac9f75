/*
 * Keeps menus as heap structures behind HMENU values, with a set of live handles that decides
 * whether a handle may be followed. Handles enter the set in NewMenu and leave it in DestroyMenu,
 * which also takes down the popups below. Item edits go by position or through FindItem, and then
 * raise the version of the menu that holds the item. A CMenu is either the owner of an attached
 * handle or the wrapper that belongs to the handle itself, and its destructor tells the two apart.
 * The CWnd menu functions at the end only store and look up a window's handle.
 */
#include "platform/window/CMenu.h"

#include "platform/window/CWnd.h"
#include "platform/window/MenuHandle.h"
#include "platform/app/Resources.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

using namespace vkalo::peer;

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

// Never destroyed: the application object, a global, destroys its
// templates' menus after the function statics made later are gone.
std::unordered_set<HMENU>& LiveMenus()
{
    static auto* const live = new std::unordered_set<HMENU>;
    return *live;
}

// Every menu must be made here: a handle missing from the live set is refused by IsMenu and so by
// the functions that check it.
HMENU NewMenu(bool popup)
{
    HMENU menu = new HMENU__;
    menu->popup = popup;
    LiveMenus().insert(menu);
    return menu;
}

// The index of an item by position or by command (searched in popups too);
// the menu that holds it comes back in *holder.
int FindItem(HMENU menu, UINT nPosition, UINT nFlags, HMENU* holder)
{
    // On -1 *holder is not set, so callers must test the index before they use the holder.
    if (!IsMenu(menu))
        return -1;
    if (nFlags & MF_BYPOSITION) {
        *holder = menu;
        // A position counts in this menu alone and never leads into a popup.
        return nPosition < menu->items.size() ? static_cast<int>(nPosition) : -1;
    }
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        // Popups and separators never match a command id, even though a popup built from a
        // template carries an id too.
        if (!(item.flags & MF_POPUP) && !(item.flags & MF_SEPARATOR) && item.id == nPosition) {
            *holder = menu;
            return static_cast<int>(i);
        }
    }
    // Popups are searched only after all items of this level, so a command here wins over the same
    // id deeper down.
    for (const MenuItem& item : menu->items) {
        if ((item.flags & MF_POPUP) && item.popup) {
            const int index = FindItem(item.popup, nPosition, nFlags, holder);
            if (index >= 0)
                return index;
        }
    }
    return -1;
}

MenuItem MakeItem(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    MenuItem item;
    // Only state and type bits are stored. MF_BYPOSITION says how to find an item and is dropped.
    item.flags = nFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR | MF_MENUBARBREAK |
                           MF_MENUBREAK | MF_HELP | MF_DEFAULT | MFT_RADIOCHECK);
    // With MF_POPUP the integer argument carries a menu handle, which from then on is destroyed
    // together with the menu that holds it.
    if (nFlags & MF_POPUP)
        item.popup = reinterpret_cast<HMENU>(nIDNewItem);
    else
        item.id = static_cast<UINT>(nIDNewItem);
    if (!(nFlags & MF_SEPARATOR) && lpszNewItem)
        item.text = lpszNewItem;
    return item;
}

void Changed(HMENU menu)
{
    // Counts for the one menu that holds the item; the menus above it keep their version.
    ++menu->version;
}

std::size_t BuildFromTemplate(HMENU menu, const MenuTemplateItem* items, std::size_t count, std::size_t index,
                              int depth)
{
    // The template is a flat list in which depth marks the nesting. For depths 0, 1, 1, 0 with a
    // popup first, the outer call takes item 0, the inner call takes 1 and 2 and returns 3, and
    // the outer call goes on with item 3.
    while (index < count && items[index].depth >= depth) {
        const MenuTemplateItem& source = items[index];
        if (source.depth > depth) {
            ++index; // a stray deeper item: skip it
            continue;
        }
        MenuItem item;
        // Depth already shows where a level ends, so the end mark is not kept.
        item.flags = source.flags & ~MF_END;
        item.id = source.id;
        item.text = source.text ? source.text : "";
        ++index;
        if (source.flags & MF_POPUP) {
            item.popup = NewMenu(true);
            index = BuildFromTemplate(item.popup, items, count, index, depth + 1);
        }
        menu->items.push_back(item);
    }
    return index;
}

} // namespace

HMENU CreateMenu()
{
    return NewMenu(false);
}

HMENU CreatePopupMenu()
{
    return NewMenu(true);
}

BOOL IsMenu(HMENU hMenu)
{
    // The handle is only looked up, not followed, so it may be null or already destroyed.
    return hMenu && LiveMenus().count(hMenu) != 0;
}

BOOL DestroyMenu(HMENU hMenu)
{
    if (!IsMenu(hMenu))
        return FALSE;
    // Leaves the live set first, so whatever runs during the teardown already sees this menu as
    // gone.
    LiveMenus().erase(hMenu);
    for (const MenuItem& item : hMenu->items) {
        // Popups go down with their menu. To keep one, take its item out with RemoveMenu first.
        if ((item.flags & MF_POPUP) && item.popup)
            DestroyMenu(item.popup);
    }
    if (hMenu->wrapper) {
        // Cleared before the delete, so the wrapper's destructor finds no menu to destroy.
        hMenu->wrapper->m_hMenu = nullptr;
        delete hMenu->wrapper;
    }
    delete hMenu;
    return TRUE;
}

int GetMenuItemCount(HMENU hMenu)
{
    // The -1 for a dead or null handle makes a loop that counts up to it run zero times.
    return IsMenu(hMenu) ? static_cast<int>(hMenu->items.size()) : -1;
}

HMENU GetSubMenu(HMENU hMenu, int nPos)
{
    if (!IsMenu(hMenu) || nPos < 0 || nPos >= static_cast<int>(hMenu->items.size()))
        return nullptr;
    const MenuItem& item = hMenu->items[static_cast<std::size_t>(nPos)];
    return (item.flags & MF_POPUP) ? item.popup : nullptr;
}

HMENU LoadMenu(HINSTANCE, UINT nIDResource)
{
    std::size_t count = 0;
    const MenuTemplateItem* items = FindMenuResource(nIDResource, &count);
    if (!items)
        return nullptr;
    // The top level is made as a bar, whatever the resource is for; its popups are reached through
    // GetSubMenu. The caller owns the result.
    HMENU menu = NewMenu(false);
    BuildFromTemplate(menu, items, count, 0, 0);
    return menu;
}

CMenu::~CMenu()
{
    // An object that holds an attached handle owns the menu and destroys it. The wrapper does not:
    // it is itself deleted by DestroyMenu. The live check covers a menu that was destroyed earlier
    // through its handle.
    if (IsMenu(m_hMenu) && m_hMenu->wrapper != this)
        ::DestroyMenu(m_hMenu);
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (!IsMenu(hMenu))
        return nullptr;
    // Made on first request and then the same object until the menu is destroyed. Callers must not
    // delete it.
    if (!hMenu->wrapper) {
        hMenu->wrapper = new CMenu;
        hMenu->wrapper->m_hMenu = hMenu;
    }
    return hMenu->wrapper;
}

BOOL CMenu::Attach(HMENU hMenu)
{
    // An object that already has a menu refuses another, so an owned handle is never overwritten;
    // Detach comes first.
    if (m_hMenu || !IsMenu(hMenu))
        return FALSE;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    // Ownership passes to the caller, since the destructor no longer has a handle.
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    HMENU menu = ::LoadMenu(nullptr, nIDResource);
    return menu ? Attach(menu) : FALSE;
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    // Only ids packed into the pointer are accepted. A real name is refused, as resources are
    // looked up by number.
    if (!IS_INTRESOURCE(lpszResourceName))
        return FALSE;
    return LoadMenu(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(lpszResourceName)));
}

BOOL CMenu::DestroyMenu()
{
    // Detached first, so an owner is left empty and can be used again. On a wrapper from
    // FromHandle the global call deletes this very object, so nothing of it may be touched
    // afterwards.
    HMENU menu = Detach();
    return ::DestroyMenu(menu);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!IsMenu(m_hMenu))
        return FALSE;
    m_hMenu->items.push_back(MakeItem(nFlags, nIDNewItem, lpszNewItem));
    Changed(m_hMenu);
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!IsMenu(m_hMenu))
        return FALSE;
    HMENU holder = m_hMenu;
    int index = -1;
    // The value -1 appends whatever the flags say. A position past the end is cut to the end: 9 in
    // a menu of four items gives index 4. A command id puts the new item before the found one,
    // perhaps inside a popup, which then becomes the holder.
    if (nPosition == static_cast<UINT>(-1))
        index = static_cast<int>(m_hMenu->items.size());
    else if (nFlags & MF_BYPOSITION)
        index = static_cast<int>(std::min<std::size_t>(nPosition, m_hMenu->items.size()));
    else
        index = FindItem(m_hMenu, nPosition, nFlags, &holder);
    if (index < 0)
        return FALSE;
    holder->items.insert(holder->items.begin() + index, MakeItem(nFlags, nIDNewItem, lpszNewItem));
    Changed(holder);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    HMENU holder = nullptr;
    const int index = FindItem(m_hMenu, nPosition, nFlags, &holder);
    if (index < 0)
        return FALSE;
    MenuItem& item = holder->items[static_cast<std::size_t>(index)];
    // The radio mark lives outside the flags and would be lost with the new item, so it is carried
    // over. Check and grey state come from nFlags alone: a call that omits MF_CHECKED clears the
    // check.
    const bool radio = item.radio;
    item = MakeItem(nFlags, nIDNewItem, lpszNewItem);
    item.radio = radio;
    Changed(holder);
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    HMENU holder = nullptr;
    const int index = FindItem(m_hMenu, nPosition, nFlags, &holder);
    if (index < 0)
        return FALSE;
    // The popup of a removed item stays alive and is the caller's to destroy or reuse.
    holder->items.erase(holder->items.begin() + index);
    Changed(holder);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    HMENU holder = nullptr;
    const int index = FindItem(m_hMenu, nPosition, nFlags, &holder);
    if (index < 0)
        return FALSE;
    // A copy, because the erase ends the item's life while its popup handle is still needed.
    // Erasing before destroying means the menu never lists a dead popup.
    const MenuItem item = holder->items[static_cast<std::size_t>(index)];
    holder->items.erase(holder->items.begin() + index);
    if ((item.flags & MF_POPUP) && item.popup)
        ::DestroyMenu(item.popup);
    Changed(holder);
    return TRUE;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    HMENU holder = nullptr;
    // nCheck carries two things: MF_BYPOSITION decides how the item is found, MF_CHECKED is the
    // new state.
    const int index = FindItem(m_hMenu, nIDCheckItem, nCheck, &holder);
    if (index < 0)
        return static_cast<UINT>(-1);
    MenuItem& item = holder->items[static_cast<std::size_t>(index)];
    const UINT previous = item.flags & MF_CHECKED;
    item.flags = (item.flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    Changed(holder);
    return previous;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    HMENU holder = nullptr;
    const int index = FindItem(m_hMenu, nIDEnableItem, nEnable, &holder);
    if (index < 0)
        return static_cast<UINT>(-1);
    MenuItem& item = holder->items[static_cast<std::size_t>(index)];
    const UINT previous = item.flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so MF_ENABLED, which is zero, clears grey and disabled at
    // once.
    item.flags = (item.flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    Changed(holder);
    return previous;
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    if (!IsMenu(m_hMenu))
        return FALSE;
    bool found = false;
    for (UINT id = nIDFirst; id <= nIDLast; ++id) {
        HMENU holder = nullptr;
        const int index = FindItem(m_hMenu, id, nFlags, &holder);
        // Gaps in the id range are allowed and skipped.
        if (index < 0)
            continue;
        MenuItem& item = holder->items[static_cast<std::size_t>(index)];
        // For a range of 10 to 12 and item 11, items 10 and 12 lose mark and check and 11 gets
        // both. The result is true only if item 11 exists, but the others are cleared in any case.
        item.radio = id == nIDItem;
        item.flags = (item.flags & ~MF_CHECKED) | (id == nIDItem ? MF_CHECKED : 0);
        found = found || id == nIDItem;
        Changed(holder);
    }
    return found;
}

void CMenu::SetRadioMark(UINT nPosition, bool on)
{
    // Works by position on this menu's own items. Mark and check are set together, so switching
    // off removes both.
    if (!IsMenu(m_hMenu) || nPosition >= m_hMenu->items.size())
        return;
    MenuItem& item = m_hMenu->items[nPosition];
    item.radio = on;
    item.flags = (item.flags & ~MF_CHECKED) | (on ? MF_CHECKED : 0);
    Changed(m_hMenu);
}

UINT CMenu::GetMenuItemCount() const
{
    return IsMenu(m_hMenu) ? static_cast<UINT>(m_hMenu->items.size()) : static_cast<UINT>(-1);
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (!IsMenu(m_hMenu) || nPos < 0 || nPos >= static_cast<int>(m_hMenu->items.size()))
        return static_cast<UINT>(-1);
    const MenuItem& item = m_hMenu->items[static_cast<std::size_t>(nPos)];
    if (item.flags & MF_POPUP)
        return static_cast<UINT>(-1);
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    HMENU holder = nullptr;
    const int index = FindItem(m_hMenu, nID, nFlags, &holder);
    if (index < 0)
        return static_cast<UINT>(-1);
    const MenuItem& item = holder->items[static_cast<std::size_t>(index)];
    UINT state = item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR | MF_HELP);
    // A popup with five items adds 0x500. Test MF_POPUP before the other bits: eight items give
    // 0x800, which is also the value of MF_SEPARATOR.
    if ((item.flags & MF_POPUP) && IsMenu(item.popup))
        state |= static_cast<UINT>(item.popup->items.size()) << 8;
    return state;
}

int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    CString text;
    GetMenuString(nIDItem, text, nFlags);
    // Without a buffer the answer is the full length, which lets a caller measure first.
    if (!lpString || nMaxCount <= 0)
        return text.GetLength();
    // One place is kept for the closing null: "Open" with nMaxCount 4 gives "Ope" and the answer
    // 3.
    const int count = std::min(text.GetLength(), nMaxCount - 1);
    std::memcpy(lpString, text.c_str(), static_cast<std::size_t>(count));
    lpString[count] = '\0';
    return count;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    HMENU holder = nullptr;
    const int index = FindItem(m_hMenu, nIDItem, nFlags, &holder);
    // A missing item gives an empty text and 0, the same as an item without text.
    rString = index < 0 ? CString() : holder->items[static_cast<std::size_t>(index)].text;
    return rString.GetLength();
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    return FromHandle(::GetSubMenu(m_hMenu, nPos));
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT)
{
    if (!IsMenu(m_hMenu))
        return FALSE;
    const UINT chosen = PeerTrackPopupMenu(m_hMenu, x, y, pWnd ? pWnd->m_hWnd : nullptr);
    // Zero means that nothing was chosen.
    if (nFlags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    // Posted, so the command runs after this call has returned and the caller may already have
    // destroyed the menu.
    if (chosen && pWnd && !(nFlags & TPM_NONOTIFY))
        pWnd->PostMessage(WM_COMMAND, chosen, 0);
    return TRUE;
}

CMenu* CWnd::GetMenu() const
{
    return IsLiveWindow(m_hWnd) ? CMenu::FromHandle(m_hWnd->menu) : nullptr;
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    if (!IsLiveWindow(m_hWnd))
        return FALSE;
    // The window stores the bare handle and takes no ownership. The previous menu is not
    // destroyed, and a CMenu that owns the new one must outlive its use here or be detached.
    m_hWnd->menu = pMenu ? pMenu->m_hMenu : nullptr;
    PeerMenuChanged(m_hWnd);
    return TRUE;
}

void CWnd::DrawMenuBar()
{
    PeerMenuChanged(m_hWnd);
}
