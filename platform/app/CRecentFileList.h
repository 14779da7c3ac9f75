// The list of the files opened last, newest first, kept in the application
// profile (a section with the entries File1, File2, ...), and shown on the
// File menu as "&1 path", "&2 path", ... in place of the first recent-file
// command.
#pragma once

#include "platform/base/CString.h"

#include <vector>

class CCmdUI;

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen = 0);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return static_cast<int>(m_arrNames.size()); }
    CString& operator[](int nIndex) { return m_arrNames[static_cast<std::size_t>(nIndex)]; }
    const CString& operator[](int nIndex) const { return m_arrNames[static_cast<std::size_t>(nIndex)]; }

    // Puts the path first (moving it up when it is on the list already).
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    // The text of an entry on the menu: the path, without the current
    // folder when it lies in it; false for an empty entry.
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                BOOL bAtLeastName = TRUE) const;
    // Replaces the menu items of the recent-file commands with the entries.
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    virtual void ReadList();
    virtual void WriteList();

    CString m_strSectionName;
    CString m_strEntryFormat;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    CString m_strOriginal; // the menu text of the first command while the list is empty

private:
    std::vector<CString> m_arrNames;
};

// The current folder of the process; empty when it has a character
// Windows-1252 has no place for (relative paths name its files all the same).
CString VkaloCurrentFolder();
