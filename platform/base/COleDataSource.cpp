/*
 * Collects global memory blocks by format and offers copies of them to the clipboard or to a drag.
 * CacheGlobalData takes over each block, and Empty or the destructor frees it. SetClipboard also
 * hands the source itself to a static owner, so the source must be made with new and its caller
 * must not delete it afterwards.
 */
#include "platform/base/COleDataSource.h"

#include <cstring>
#include <memory>
#include <string>

IMPLEMENT_DYNAMIC(COleDataSource, CObject)

namespace {

std::unique_ptr<COleDataSource>& ClipboardOwner()
{
    // Holds the source last passed to SetClipboard; putting another in its place deletes the
    // earlier one.
    static std::unique_ptr<COleDataSource> owner;
    return owner;
}

} // namespace

COleDataSource::~COleDataSource()
{
    Empty();
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, FORMATETC*)
{
    if (hGlobal)
        m_cache.emplace_back(cfFormat, hGlobal);
}

void COleDataSource::Empty()
{
    for (auto& entry : m_cache)
        GlobalFree(entry.second);
    m_cache.clear();
}

void COleDataSource::SetClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        for (auto& entry : m_cache) {
            // The clipboard takes a copy; the source keeps its own.
            const std::size_t size = GlobalSize(entry.second);
            HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
            if (copy) {
                // An empty block has no memory to lock or copy.
                if (size > 0) {
                    std::memcpy(GlobalLock(copy), GlobalLock(entry.second), size);
                    GlobalUnlock(entry.second);
                    GlobalUnlock(copy);
                }
                // The clipboard owns the copy once it accepts it, so it is not freed here.
                SetClipboardData(entry.first, copy);
            }
        }
        CloseClipboard();
    }
    // Resetting the pointer to the source it already holds would delete that source while it is in
    // use. Ownership passes even when the clipboard could not be opened.
    if (ClipboardOwner().get() != this)
        ClipboardOwner().reset(this);
}

ClipboardContents COleDataSource::GetContents() const
{
    ClipboardContents contents;
    for (const auto& [format, block] : m_cache) {
        const std::size_t size = GlobalSize(block);
        std::string bytes(size, '\0');
        if (size > 0) {
            std::memcpy(bytes.data(), GlobalLock(block), size);
            GlobalUnlock(block);
        }
        // Text goes into its own field instead of under a format name; if both text formats are
        // cached, the later one wins.
        if (format == CF_TEXT || format == CF_OEMTEXT) {
            contents.hasText = true;
            contents.text = bytes.c_str(); // up to its end mark
            continue;
        }
        char name[256] = {};
        // A format that yields no name is left out, since the receiver looks data up by name.
        if (GetClipboardFormatName(format, name, static_cast<int>(sizeof name)) > 0)
            contents.data.emplace_back(CString(name), std::move(bytes));
    }
    return contents;
}

DROPEFFECT COleDataSource::DoDragDrop(DROPEFFECT allowed)
{
    IDragDropService* service = GetDragDropService();
    return service ? service->DoDragDrop(GetContents(), allowed) : DROPEFFECT_NONE;
}

COleDataSource* COleDataSource::GetClipboardOwner()
{
    return ClipboardOwner().get();
}
