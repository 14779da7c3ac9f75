// A stack of GDI handles that a drawing surface selected before its own
// objects, to be selected again on the matching Pop.
#pragma once

#include "platform/gdi/CGdiObject.h"

#include <vector>

class CQvHandleStack : public CObject {
    DECLARE_DYNAMIC(CQvHandleStack)
public:
    // Keeps the object's handle (null for a null object).
    void Push(CGdiObject* object) { m_handles.push_back(object ? object->m_hObject : nullptr); }
    void PushHandle(HGDIOBJ handle) { m_handles.push_back(handle); }
    // The object for the last handle (a temporary one when no object owns
    // it), removed from the stack; null when the stack is empty.
    CGdiObject* Pop();
    HGDIOBJ PopHandle();
    bool IsEmpty() const { return m_handles.empty(); }
    int GetSize() const { return static_cast<int>(m_handles.size()); }

private:
    std::vector<HGDIOBJ> m_handles;
};
