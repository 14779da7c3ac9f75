// Data on the clipboard, read by format: whether a format is there, its
// block (a copy the caller frees) or a memory file over it (which the
// caller deletes).
#pragma once

#include "platform/base/Clipboard.h"

class CFile;

class COleDataObject {
public:
    COleDataObject() = default;
    ~COleDataObject() = default;

    BOOL AttachClipboard();
    void Release() { m_attached = false; }
    BOOL IsDataAvailable(CLIPFORMAT cfFormat) const;
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat) const;
    CFile* GetFileData(CLIPFORMAT cfFormat) const;

private:
    bool m_attached = false;
};
