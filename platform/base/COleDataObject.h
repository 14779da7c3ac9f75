// Data on the clipboard, or dropped on a window, read by format: whether a
// format is there, its block (a copy the caller frees) or a memory file
// over it (which the caller deletes).
#pragma once

#include "platform/base/Clipboard.h"

#include <optional>
#include <string>

class CFile;

class COleDataObject {
public:
    COleDataObject() = default;
    ~COleDataObject() = default;

    BOOL AttachClipboard();
    // The data being dragged or dropped, instead of the clipboard's.
    void AttachContents(const ClipboardContents& contents);
    void Release();
    BOOL IsDataAvailable(CLIPFORMAT cfFormat) const;
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat) const;
    CFile* GetFileData(CLIPFORMAT cfFormat) const;

private:
    // The bytes of the program's format in the attached contents; null
    // when they hold none.
    const std::string* FindDropped(CLIPFORMAT cfFormat) const;

    bool m_attached = false;
    std::optional<ClipboardContents> m_dropped;
};
