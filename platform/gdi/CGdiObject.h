// The class library's wrapper of a GDI handle. An object made by the
// program owns its handle and deletes it when destroyed; FromHandle answers
// the object that stands for a handle, a temporary one for handles no object
// owns (such as the previous object a device context answers on selecting).
#pragma once

#include "platform/base/CObject.h"
#include "platform/base/GdiTypes.h"

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;
    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    bool Attach(HGDIOBJ handle);
    HGDIOBJ Detach();
    // Deletes the handle; a stock object is only detached.
    BOOL DeleteObject();
    BOOL CreateStockObject(int index);
    // Copies the object's logical description (LOGPEN, LOGBRUSH, LOGFONT or
    // BITMAP) into the buffer; answers the bytes copied, 0 on failure.
    int GetObject(int size, void* buffer) const;

    static CGdiObject* FromHandle(HGDIOBJ handle);
};

// The handle of a stock object, never deleted.
HGDIOBJ GetStockObject(int index);
// Deletes a GDI object; FALSE for a handle that is not live or is stock.
BOOL DeleteObject(HGDIOBJ handle);
int GetObject(HGDIOBJ handle, int size, void* buffer);
