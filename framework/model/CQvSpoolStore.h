// The memory store of a print spool: the bytes in blocks of a fixed size
// that stay where they were made, so a long report grows without copying
// what it has written and holds at most one block beyond its length.
// It is a shared memory file to those who ask what the store is; its
// contents are read through the file's reading and seeking alone.
#pragma once

#include "platform/base/CMemFile.h"

#include <cstddef>
#include <memory>
#include <vector>

class CQvSpoolStore : public CSharedFile {
    DECLARE_DYNAMIC(CQvSpoolStore)
public:
    explicit CQvSpoolStore(UINT growBytes);

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    LONG Seek(LONG offset, UINT from) override;
    DWORD GetPosition() const override { return m_position; }
    DWORD GetLength() const override { return m_length; }
    // Bytes beyond the old length read as 0.
    void SetLength(DWORD newLength) override;
    void Close() override;

    static constexpr std::size_t kBlockBytes = 256 * 1024;

private:
    // Blocks enough for the length; what they hold beyond the length is
    // not read before it is written or cleared.
    void Reserve(std::size_t length);
    // Clears the bytes from the one offset up to the other.
    void Clear(std::size_t from, std::size_t to);

    std::vector<std::unique_ptr<BYTE[]>> m_blocks;
    DWORD m_length = 0;
};
