/*
 * Implements the global memory calls on the ordinary heap: a handle is the address of a block that
 * owns a byte vector. An atomic counter follows the blocks from successful allocation to release.
 */
#include "platform/base/GlobalMemory.h"

#include <atomic>
#include <new>
#include <vector>

struct GlobalBlock {
    std::vector<BYTE> bytes;
};

namespace {

std::atomic<std::size_t> g_blocksInUse{0};

} // namespace

HGLOBAL GlobalAlloc(UINT, std::size_t bytes)
{
    auto* block = new (std::nothrow) GlobalBlock;
    if (!block)
        return nullptr;
    try {
        block->bytes.assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        delete block;
        return nullptr;
    }
    ++g_blocksInUse;
    return block;
}

HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, UINT)
{
    if (!block)
        return nullptr;
    try {
        // Growing may move the bytes, so pointers from GlobalLock must be fetched again. If memory
        // runs out, the block stays as it was.
        block->bytes.resize(bytes, 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return block;
}

void* GlobalLock(HGLOBAL block)
{
    return block ? block->bytes.data() : nullptr;
}

bool GlobalUnlock(HGLOBAL)
{
    return false;
}

std::size_t GlobalSize(HGLOBAL block)
{
    return block ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    if (block)
        --g_blocksInUse;
    delete block;
    return nullptr;
}

std::size_t VkaloGlobalBlocksInUse()
{
    return g_blocksInUse.load();
}
