// A memory file in movable, shareable global memory that grows in steps of
// the grow size given at construction: the memory store of a print spool.
#pragma once

#include "platform/base/CMemFile.h"

class CQvLargeMemFile : public CSharedFile {
    DECLARE_DYNAMIC(CQvLargeMemFile)
public:
    explicit CQvLargeMemFile(UINT growBytes);
    // Closes the file when open and frees its memory.
    ~CQvLargeMemFile() override;

    UINT GetGrowBytes() const { return m_growBytes; }

    // Makes print spool files keep their memory stores in this class.
    static void UseForPrintSpool();
};
