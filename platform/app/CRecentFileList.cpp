/*
 * Holds a fixed number of path slots, filled from the front, and moves them between the
 * application profile and the menu. Adding and removing shift the entries but never change the
 * number of slots, so the command numbers and the profile entries covered stay the same. The menu
 * update turns the slots into items, stopping at the first empty one. Reading and writing use the
 * same section and entry format, so a written list is found again.
 */
#include "platform/app/CRecentFileList.h"

#include "platform/base/AppProfile.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/CFile.h"
#include "platform/window/CMenu.h"

#include <algorithm>
#include <unistd.h>

// Fails softly: when getcwd fails, as it does for a path that does not fit the buffer, or the name
// cannot be converted, the empty result makes the menu show full paths.
CString VkaloCurrentFolder()
{
    char buffer[4096] = {};
    CString folder;
    if (!::getcwd(buffer, sizeof buffer) || !VkaloPathFromSystem(buffer, folder))
        return CString(); // relative paths name the same files without it
    return folder;
}

// A negative size counts as 0, which gives a list that ignores every Add.
CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nStart(nStart),
      m_nMaxDisplayLength(nMaxDispLen), m_arrNames(static_cast<std::size_t>(std::max(nSize, 0)))
{
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (m_arrNames.empty() || !lpszPathName || !*lpszPathName)
        return;
    // Copied first because the argument may point into one of the entries that are about to move.
    const CString path(lpszPathName);
    auto it = std::find(m_arrNames.begin(), m_arrNames.end(), path);
    if (it == m_arrNames.end())
        it = m_arrNames.end() - 1; // the oldest entry drops off
    // Moves the slot at it to the front and the ones before it down by one. With A, B, C, D,
    // adding C gives C, A, B, D; adding E brings D's slot forward and overwrites it, giving E, A,
    // B, C.
    std::rotate(m_arrNames.begin(), it, it + 1);
    m_arrNames.front() = path;
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetSize())
        return;
    m_arrNames.erase(m_arrNames.begin() + nIndex);
    // The empty slot at the end restores the size after the erase.
    m_arrNames.emplace_back();
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir, BOOL) const
{
    if (nIndex < 0 || nIndex >= GetSize() || m_arrNames[static_cast<std::size_t>(nIndex)].IsEmpty())
        return FALSE;
    const CString& path = m_arrNames[static_cast<std::size_t>(nIndex)];
    strName = path;
    // The path must be longer than the folder, so the shown name is never empty. For the folder
    // "/home/a/" (8 characters), "/home/a/x.txt" shows as "x.txt".
    if (lpszCurDir && nCurDir > 0 && path.GetLength() > nCurDir && path.Left(nCurDir) == CString(lpszCurDir, nCurDir))
        strName = path.Mid(nCurDir);
    // Keeps the end of the path, where the file name is: a limit of 10 shows the dots and the last
    // 7 characters. A limit of 0 turns shortening off.
    if (m_nMaxDisplayLength > 0 && strName.GetLength() > m_nMaxDisplayLength)
        strName = "..." + strName.Right(m_nMaxDisplayLength - 3);
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* menu = pCmdUI->m_pMenu;
    // Saved before the item is deleted below, so that its text can return when the list becomes
    // empty.
    if (m_strOriginal.IsEmpty() && menu)
        menu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    if (m_arrNames.empty() || m_arrNames.front().IsEmpty()) {
        if (!m_strOriginal.IsEmpty())
            pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    if (!menu)
        return;
    // The old items go first, by command, since the new ones reuse the same command numbers.
    for (int i = 0; i < GetSize(); ++i)
        menu->DeleteMenu(pCmdUI->m_nID + static_cast<UINT>(i), MF_BYCOMMAND);

    // Paths in the current folder show without it.
    CString folder = VkaloCurrentFolder();
    // Without the closing slash, the folder "/home/a" would also match "/home/ab/x" and show it as
    // "b/x".
    if (!folder.IsEmpty() && folder.Right(1) != "/")
        folder += "/";
    for (int i = 0; i < GetSize(); ++i) {
        CString name;
        if (!GetDisplayName(name, i, folder, folder.GetLength()))
            break;
        name.Replace("&", "&&"); // an ampersand of a path is not a mnemonic
        CString text;
        // The digit wraps at ten: with m_nStart 0, the first entry gets 1, the ninth 9 and the
        // tenth 0.
        text.Format("&%u ", (static_cast<UINT>(i) + 1 + m_nStart) % 10);
        menu->InsertMenu(pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID++, text + name);
    }
    // The front entry is not empty here, so at least one item was inserted and the step back lands
    // on it.
    --pCmdUI->m_nIndex; // the last item inserted
    pCmdUI->m_nIndexMax = menu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE; // the entries are enabled
}

void CRecentFileList::ReadList()
{
    CAppProfile& profile = CAppProfile::Instance();
    for (int i = 0; i < GetSize(); ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        // A missing entry reads as an empty slot. Entries are numbered from 1 while slots start at
        // 0, so "File%d" puts File1 into slot 0.
        m_arrNames[static_cast<std::size_t>(i)] = profile.GetProfileString(m_strSectionName, entry, "");
    }
}

void CRecentFileList::WriteList()
{
    CAppProfile& profile = CAppProfile::Instance();
    // Covers the empty slots too, so entries that have moved or been removed do not keep their
    // earlier paths under the old numbers.
    for (int i = 0; i < GetSize(); ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        const CString& name = m_arrNames[static_cast<std::size_t>(i)];
        profile.WriteProfileString(m_strSectionName, entry, name.IsEmpty() ? nullptr : name.c_str());
    }
}
