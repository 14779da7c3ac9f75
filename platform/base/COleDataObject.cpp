#include "platform/base/COleDataObject.h"

#include "platform/base/CMemFile.h"

#include <cstring>

BOOL COleDataObject::AttachClipboard()
{
    m_attached = true;
    return TRUE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat) const
{
    return m_attached && IsClipboardFormatAvailable(cfFormat);
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat) const
{
    if (!m_attached)
        return nullptr;
    HGLOBAL kept = GetClipboardData(cfFormat);
    if (!kept)
        return nullptr;
    const std::size_t size = GlobalSize(kept);
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    // An empty block has no memory to lock or copy.
    if (copy && size > 0) {
        std::memcpy(GlobalLock(copy), GlobalLock(kept), size);
        GlobalUnlock(kept);
        GlobalUnlock(copy);
    }
    return copy;
}

CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat) const
{
    HGLOBAL block = GetGlobalData(cfFormat);
    if (!block)
        return nullptr;
    auto* file = new CSharedFile;
    file->SetHandle(block, false);
    GlobalFree(block);
    return file;
}
