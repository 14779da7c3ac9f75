/*
 * Reads data by format either from contents copied in by AttachContents or from the clipboard
 * after AttachClipboard. GetGlobalData hands out a fresh block in both cases, and GetFileData
 * wraps that block's bytes in a memory file.
 */
#include "platform/base/COleDataObject.h"

#include "platform/base/CMemFile.h"

#include <cstring>

BOOL COleDataObject::AttachClipboard()
{
    m_attached = true;
    return TRUE;
}

void COleDataObject::AttachContents(const ClipboardContents& contents)
{
    m_attached = false;
    m_dropped = contents;
}

void COleDataObject::Release()
{
    m_attached = false;
    m_dropped.reset();
}

// Attached contents are keyed by name, so the format number is first turned into its name; a
// format that yields no name finds nothing. The pointer returned leads into m_dropped and ends
// with the next AttachContents or Release.
const std::string* COleDataObject::FindDropped(CLIPFORMAT cfFormat) const
{
    char name[256] = {};
    if (!m_dropped || GetClipboardFormatName(cfFormat, name, static_cast<int>(sizeof name)) <= 0)
        return nullptr;
    for (const auto& [formatName, bytes] : m_dropped->data) {
        if (formatName == name)
            return &bytes;
    }
    return nullptr;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat) const
{
    if (m_dropped)
        return FindDropped(cfFormat) != nullptr;
    return m_attached && IsClipboardFormatAvailable(cfFormat);
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat) const
{
    if (const std::string* bytes = FindDropped(cfFormat)) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes->size());
        if (block && !bytes->empty()) {
            std::memcpy(GlobalLock(block), bytes->data(), bytes->size());
            GlobalUnlock(block);
        }
        return block;
    }
    if (!m_attached)
        return nullptr;
    // This block still belongs to the clipboard, so the caller gets a copy that it can free.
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
    // SetHandle copied the bytes into the file, so the file does not need the block any longer.
    GlobalFree(block);
    return file;
}
