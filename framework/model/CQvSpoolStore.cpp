/*
 * Keeps a file in memory as a row of blocks of equal size: byte p lies in block p / kBlockBytes at
 * offset p % kBlockBytes. Reserve adds blocks without setting their bytes, so bytes past m_length
 * are undefined, and whatever lengthens the file must clear or write them first.
 */
#include "framework/model/CQvSpoolStore.h"

#include "platform/base/CException.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

IMPLEMENT_DYNAMIC(CQvSpoolStore, CSharedFile)

CQvSpoolStore::CQvSpoolStore(UINT growBytes) : CSharedFile(GMEM_MOVEABLE_SHARE, growBytes) {}

void CQvSpoolStore::Reserve(std::size_t length)
{
    // Rounds up: one byte more than a full block takes two blocks.
    const std::size_t blocks = (length + kBlockBytes - 1) / kBlockBytes;
    while (m_blocks.size() < blocks)
        m_blocks.push_back(std::make_unique_for_overwrite<BYTE[]>(kBlockBytes));
}

// Covers from up to, but not including, to; the blocks must exist already.
void CQvSpoolStore::Clear(std::size_t from, std::size_t to)
{
    while (from < to) {
        const std::size_t offset = from % kBlockBytes;
        const std::size_t n = std::min(kBlockBytes - offset, to - from);
        std::memset(m_blocks[from / kBlockBytes].get() + offset, 0, n);
        from += n;
    }
}

UINT CQvSpoolStore::Read(void* buffer, UINT count)
{
    // Seek may leave the position beyond the end; then nothing is left to read.
    const std::size_t left = m_position < m_length ? m_length - m_position : 0;
    const std::size_t n = std::min<std::size_t>(count, left);
    auto* out = static_cast<BYTE*>(buffer);
    std::size_t at = m_position;
    for (std::size_t done = 0; done < n;) {
        const std::size_t offset = at % kBlockBytes;
        const std::size_t piece = std::min(kBlockBytes - offset, n - done);
        std::memcpy(out + done, m_blocks[at / kBlockBytes].get() + offset, piece);
        done += piece;
        at += piece;
    }
    m_position += static_cast<DWORD>(n);
    return static_cast<UINT>(n);
}

void CQvSpoolStore::Write(const void* buffer, UINT count)
{
    // Writing nothing after seeking beyond the end therefore does not lengthen the file.
    if (count == 0)
        return;
    const std::size_t end = static_cast<std::size_t>(m_position) + count;
    // Tested before Reserve, so a refused write changes nothing.
    if (end > UINT32_MAX)
        AfxThrowFileException(CFileException::diskFull);
    Reserve(end);
    // The bytes between the end and a position sought beyond it read as 0.
    if (m_position > m_length)
        Clear(m_length, m_position);
    const auto* in = static_cast<const BYTE*>(buffer);
    std::size_t at = m_position;
    for (std::size_t done = 0; done < count;) {
        const std::size_t offset = at % kBlockBytes;
        const std::size_t piece = std::min(kBlockBytes - offset, count - done);
        std::memcpy(m_blocks[at / kBlockBytes].get() + offset, in + done, piece);
        done += piece;
        at += piece;
    }
    m_position = static_cast<DWORD>(end);
    m_length = std::max(m_length, m_position);
}

LONG CQvSpoolStore::Seek(LONG offset, UINT from)
{
    // The base stays 0 for any origin other than current and end.
    std::int64_t base = 0;
    if (from == current)
        base = m_position;
    else if (from == end)
        base = m_length;
    const std::int64_t pos = base + offset;
    // The upper limit keeps the result within LONG; the file itself grows only on a later Write.
    if (pos < 0 || pos > INT32_MAX)
        AfxThrowFileException(CFileException::badSeek);
    m_position = static_cast<DWORD>(pos);
    return static_cast<LONG>(pos);
}

void CQvSpoolStore::SetLength(DWORD newLength)
{
    if (newLength < m_length) {
        // The last block kept may still hold old bytes past the new length, which is why growing
        // clears them.
        m_blocks.resize((static_cast<std::size_t>(newLength) + kBlockBytes - 1) / kBlockBytes);
    } else {
        Reserve(newLength);
        Clear(m_length, newLength);
    }
    m_length = newLength;
    m_position = std::min(m_position, newLength);
}

void CQvSpoolStore::Close()
{
    m_blocks.clear();
    m_length = 0;
    m_position = 0;
    CSharedFile::Close();
}
