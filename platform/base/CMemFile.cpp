/*
 * Keeps a file's bytes in a vector, with one position that Read, Write and Seek share. The
 * position may lie past the end: Read then gives 0 bytes, and the next non-empty Write fills the
 * gap with zeros. CSharedFile copies such contents to and from global memory blocks.
 */
#include "platform/base/CMemFile.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)
IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes) {}

CMemFile::CMemFile(const BYTE* buffer, UINT size, UINT growBytes) : m_growBytes(growBytes)
{
    Attach(buffer, size, growBytes);
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // Compared before subtracting because both values are unsigned: at position 10 in 4 bytes the
    // difference would wrap to a huge count.
    const DWORD left = m_position < m_data.size() ? static_cast<DWORD>(m_data.size()) - m_position : 0;
    const UINT n = std::min<UINT>(count, left);
    if (n > 0)
        std::memcpy(buffer, m_data.data() + m_position, n);
    m_position += n;
    return n;
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    const std::size_t end = static_cast<std::size_t>(m_position) + count;
    // Checked before the resize, so a refused write leaves contents and position as they were.
    if (end > UINT32_MAX)
        AfxThrowFileException(CFileException::diskFull);
    if (end > m_data.size())
        m_data.resize(end);
    std::memcpy(m_data.data() + m_position, buffer, count);
    m_position = static_cast<DWORD>(end);
}

LONG CMemFile::Seek(LONG offset, UINT from)
{
    std::int64_t base = 0;
    if (from == current)
        base = m_position;
    else if (from == end)
        base = static_cast<std::int64_t>(m_data.size());
    const std::int64_t pos = base + offset;
    // The result must fit the LONG returned. With 10 bytes, offset -3 from the end gives 7, and
    // offset -11 throws with the position unchanged.
    if (pos < 0 || pos > INT32_MAX)
        AfxThrowFileException(CFileException::badSeek);
    m_position = static_cast<DWORD>(pos);
    return static_cast<LONG>(pos);
}

void CMemFile::SetLength(DWORD newLength)
{
    m_data.resize(newLength);
    // Shortening pulls the position back to the new end; lengthening leaves it alone.
    m_position = std::min<DWORD>(m_position, newLength);
}

void CMemFile::Close()
{
    m_data.clear();
    m_position = 0;
}

void CMemFile::Attach(const BYTE* buffer, UINT size, UINT growBytes)
{
    m_data.assign(buffer, buffer + size);
    m_position = 0;
    m_growBytes = growBytes;
}

std::vector<BYTE> CMemFile::Detach()
{
    std::vector<BYTE> data;
    data.swap(m_data);
    m_position = 0;
    return data;
}

CSharedFile::CSharedFile(UINT allocFlags, UINT growBytes) : CMemFile(growBytes), m_allocFlags(allocFlags) {}

// Hides the CMemFile method, which is not virtual: a call through a CMemFile reference returns the
// vector instead of a block.
HGLOBAL CSharedFile::Detach()
{
    const std::vector<BYTE> data = CMemFile::Detach();
    HGLOBAL block = GlobalAlloc(m_allocFlags, data.size());
    if (!block)
        AfxThrowMemoryException();
    if (!data.empty())
        std::memcpy(GlobalLock(block), data.data(), data.size());
    return block;
}

void CSharedFile::SetHandle(HGLOBAL block, bool)
{
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
    Attach(bytes, static_cast<UINT>(GlobalSize(block)), m_growBytes);
}
