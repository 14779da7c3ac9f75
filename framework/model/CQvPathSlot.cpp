/*
 * Counts users down, never below zero, and clears the path at zero.
 */
#include "framework/model/CQvPathSlot.h"

void CQvPathSlot::RemoveUser()
{
    if (m_nUsers > 0 && --m_nUsers == 0)
        Set(nullptr);
}

void CQvPathSlot::Set(LPCTSTR path)
{
    m_bHasPath = path != nullptr;
    m_strPath = path;
}
