// A file in memory that grows as it is written.
#pragma once

#include "platform/base/CFile.h"
#include "platform/base/GlobalMemory.h"

#include <vector>

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT growBytes = 1024);
    // A file over a copy of the given bytes, read from the start.
    CMemFile(const BYTE* buffer, UINT size, UINT growBytes = 0);

    bool Open(LPCTSTR, UINT, CFileException* = nullptr) override { return true; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    LONG Seek(LONG offset, UINT from) override;
    DWORD GetPosition() const override { return m_position; }
    DWORD GetLength() const override { return static_cast<DWORD>(m_data.size()); }
    void SetLength(DWORD newLength) override;
    void Flush() override {}
    void Close() override;
    void Abort() override { Close(); }

    // Replaces the contents by a copy of the given bytes.
    void Attach(const BYTE* buffer, UINT size, UINT growBytes = 0);
    // The contents, handed over; the file is empty afterwards.
    std::vector<BYTE> Detach();
    const std::vector<BYTE>& Data() const { return m_data; }

protected:
    std::vector<BYTE> m_data;
    DWORD m_position = 0;
    UINT m_growBytes;
};

// A memory file whose contents become a global memory block, as the
// clipboard takes them.
class CSharedFile : public CMemFile {
    DECLARE_DYNAMIC(CSharedFile)
public:
    explicit CSharedFile(UINT allocFlags = GMEM_MOVEABLE_SHARE, UINT growBytes = 4096);

    // A new global block holding the contents; the file is empty afterwards.
    HGLOBAL Detach();
    // Replaces the contents by those of a global block (copied).
    void SetHandle(HGLOBAL block, bool allowGrow = true);

    static constexpr UINT GMEM_MOVEABLE_SHARE = 0x2002;

private:
    UINT m_allocFlags;
};
