/*
 * Keeps raw handles in last-in, first-out order; popping an empty stack gives a null handle.
 */
#include "framework/graphics/CQvHandleStack.h"

IMPLEMENT_DYNAMIC(CQvHandleStack, CObject)

CGdiObject* CQvHandleStack::Pop()
{
    return CGdiObject::FromHandle(PopHandle());
}

HGDIOBJ CQvHandleStack::PopHandle()
{
    if (m_handles.empty())
        return nullptr;
    HGDIOBJ handle = m_handles.back();
    m_handles.pop_back();
    return handle;
}
