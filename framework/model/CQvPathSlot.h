// The file path of a settings class whose objects all share one path: set
// by any of them, seen by all of them, and cleared when the last of them is
// destroyed (never while another one still uses it).
#pragma once

#include "platform/base/CString.h"

class CQvPathSlot {
public:
    // An object that shares the slot begins and ends its use of it.
    void AddUser() { ++m_nUsers; }
    void RemoveUser();

    void Set(LPCTSTR path);
    // The path, or null when none is set.
    LPCTSTR Get() const { return m_bHasPath ? m_strPath.c_str() : nullptr; }
    int GetUserCount() const { return m_nUsers; }

private:
    CString m_strPath;
    bool m_bHasPath = false;
    int m_nUsers = 0;
};
