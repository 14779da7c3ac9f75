#include "platform/base/SmallBlockPool.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VKALO_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VKALO_POOL_POISONS 1
#endif
#endif

#ifdef VKALO_POOL_POISONS
#include <sanitizer/asan_interface.h>
#define VKALO_POOL_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define VKALO_POOL_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define VKALO_POOL_POISON(block, size) ((void)(block), (void)(size))
#define VKALO_POOL_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace SmallBlockPool {

namespace {

constexpr std::size_t kSizeClasses = kLargestBlock / kGranule;
// A chunk holds blocks of one size; chunks are carved from regions taken
// from the system, at addresses that are multiples of the chunk size, so a
// block finds its chunk from its own address.
constexpr std::size_t kChunksPerRegion = 32;
// A region is one large page of the processor (2 MB), at an address that is
// a multiple of it, and the system is asked to back it with one such page:
// the records of a long beam spread over hundreds of megabytes, and in pages
// of 4 KB a walk over them would miss the processor's table of pages at
// nearly every record it reads.
constexpr std::size_t kRegionSize = kChunksPerRegion * kChunkSize;
static_assert(kRegionSize == std::size_t(2) << 20);

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass;

struct Chunk {
    Chunk* nextWithRoom = nullptr; // in its size's list of chunks with room
    SizeClass* owner = nullptr;    // the size class whose blocks it holds
    FreeBlock* free = nullptr;     // blocks freed since the chunk was last empty
    char* unused = nullptr;        // blocks never handed out since then start here
    std::uint32_t live = 0;
    std::uint32_t blockSize = 0;
    bool listed = false;

    char* FirstBlock() { return reinterpret_cast<char*>(this) + kFirstBlockOffset; }
    char* End() { return reinterpret_cast<char*>(this) + kChunkSize; }
    bool HasRoom() { return free || static_cast<std::size_t>(End() - unused) >= blockSize; }

    static constexpr std::size_t kFirstBlockOffset = 64;
};
static_assert(sizeof(Chunk) <= Chunk::kFirstBlockOffset);

// The chunk a block is handed out from, and the other chunks of its size
// with room for one more.
struct SizeClass {
    Chunk* current = nullptr;
    Chunk* withRoom = nullptr;
};

// The pool's lock. It is held for a few dozen instructions at a time (only
// a new region waits on the system), so a thread that finds it taken tries
// again at once, and after a while lets other threads run between tries.
// Taking and giving it back is an exchange and a store, where a mutex
// costs a call into the thread library each way: reading a document takes
// it for every object.
class PoolLock {
public:
    void lock() noexcept
    {
        if (!try_lock())
            WaitAndTake();
    }
    bool try_lock() noexcept { return !m_taken.exchange(true, std::memory_order_acquire); }
    void unlock() noexcept { m_taken.store(false, std::memory_order_release); }

private:
    // Apart from lock, whose callers would otherwise keep their values
    // safe across the yield on every call.
    [[gnu::noinline]] void WaitAndTake() noexcept
    {
        do {
            for (int tries = 0; m_taken.load(std::memory_order_relaxed);) {
                if (++tries > kTriesBeforeYielding)
                    std::this_thread::yield();
            }
        } while (m_taken.exchange(true, std::memory_order_acquire));
    }

    static constexpr int kTriesBeforeYielding = 100;
    std::atomic<bool> m_taken{false};
};

struct Pool {
    PoolLock lock;
    SizeClass classes[kSizeClasses];
    // The size classes of the blocks taken while a KeptApart lives.
    SizeClass apartClasses[kSizeClasses];
    // Regions stay reachable for the life of the process.
    std::vector<void*> regions;
    char* nextChunk = nullptr;
    char* regionEnd = nullptr;
    std::size_t chunkBytes = 0;
};

// The pool is there before any code runs (no guard to pass on each call)
// and is never destroyed: objects freed while the process ends still give
// their blocks back to it.
union PoolStorage {
    Pool pool;
    constexpr PoolStorage() : pool() {}
    ~PoolStorage() {}
};
constinit PoolStorage g_pool;

Pool& ThePool()
{
    return g_pool.pool;
}

// The size classes the thread takes blocks from now: the pool's classes,
// or its classes apart while a KeptApart lives.
constinit thread_local SizeClass* t_classes = g_pool.pool.classes;

Chunk* ChunkOf(void* block)
{
    return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkSize - 1));
}

// A region of the system's memory, aligned to its size; throws
// std::bad_alloc when there is none.
char* NewRegion()
{
    // Twice the size is mapped, and what lies outside the aligned region
    // is given back.
    void* mapped = ::mmap(nullptr, 2 * kRegionSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    char* const start = static_cast<char*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    char* const region = start + ((kRegionSize - (address & (kRegionSize - 1))) & (kRegionSize - 1));
    if (region != start)
        ::munmap(start, static_cast<std::size_t>(region - start));
    if (char* const end = region + kRegionSize; end != start + 2 * kRegionSize)
        ::munmap(end, static_cast<std::size_t>(start + 2 * kRegionSize - end));
#ifdef MADV_HUGEPAGE
    ::madvise(region, kRegionSize, MADV_HUGEPAGE);
#endif
    return region;
}

[[gnu::noinline]] Chunk* NewChunk(Pool& pool, SizeClass& owner, std::size_t blockSize)
{
    if (pool.nextChunk == pool.regionEnd) {
        pool.regions.reserve(pool.regions.size() + 1);
        char* region = NewRegion();
        pool.regions.push_back(region);
        pool.nextChunk = region;
        pool.regionEnd = region + kRegionSize;
        VKALO_POOL_POISON(pool.nextChunk, kRegionSize);
    }
    char* place = pool.nextChunk;
    pool.nextChunk += kChunkSize;
    pool.chunkBytes += kChunkSize;
    VKALO_POOL_UNPOISON(place, Chunk::kFirstBlockOffset);
    auto* chunk = new (place) Chunk;
    chunk->owner = &owner;
    chunk->blockSize = static_cast<std::uint32_t>(blockSize);
    chunk->unused = chunk->FirstBlock();
    return chunk;
}

// The chunk the next block of the size comes from: the current one while
// it has room, else one with room, else a new one.
Chunk* ChunkWithRoom(Pool& pool, SizeClass& sizeClass, std::size_t blockSize)
{
    Chunk* chunk = sizeClass.current;
    if (chunk && chunk->HasRoom())
        return chunk;
    if ((chunk = sizeClass.withRoom)) {
        sizeClass.withRoom = chunk->nextWithRoom;
        chunk->nextWithRoom = nullptr;
        chunk->listed = false;
    } else {
        chunk = NewChunk(pool, sizeClass, blockSize);
    }
    sizeClass.current = chunk;
    return chunk;
}

// A block of the chunk, which has room for one: a freed block first, else
// the first never handed out.
void* TakeBlock(Chunk* chunk, std::size_t blockSize)
{
    ++chunk->live;
    if (FreeBlock* block = chunk->free) {
        VKALO_POOL_UNPOISON(block, blockSize);
        chunk->free = block->next;
        return block;
    }
    char* block = chunk->unused;
    chunk->unused += blockSize;
    VKALO_POOL_UNPOISON(block, blockSize);
    return block;
}

// A block when the current chunk of the size class has no room (or there is
// none yet), or when another thread holds the lock: the same block the
// common case would hand out, once the lock is taken. Kept apart, so that
// the common case saves and restores no registers for the calls made here.
[[gnu::noinline]] void* AllocateSlowly(std::size_t sizeClass)
{
    const std::size_t blockSize = (sizeClass + 1) * kGranule;
    Pool& pool = ThePool();
    const std::lock_guard<PoolLock> held(pool.lock);
    return TakeBlock(ChunkWithRoom(pool, t_classes[sizeClass], blockSize), blockSize);
}

} // namespace

void* AllocateInSizeClass(std::size_t sizeClass)
{
    Pool& pool = ThePool();
    if (pool.lock.try_lock()) [[likely]] {
        Chunk* chunk = t_classes[sizeClass].current;
        if (chunk && chunk->HasRoom()) [[likely]] {
            void* block = TakeBlock(chunk, chunk->blockSize);
            pool.lock.unlock();
            return block;
        }
        pool.lock.unlock();
    }
    return AllocateSlowly(sizeClass);
}

void Free(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (size > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    Pool& pool = ThePool();
    const std::lock_guard<PoolLock> held(pool.lock);
    Chunk* chunk = ChunkOf(block);
    if (--chunk->live == 0) {
        // An empty chunk hands its blocks out again from the start, in
        // the order of their addresses.
        chunk->free = nullptr;
        chunk->unused = chunk->FirstBlock();
        VKALO_POOL_POISON(chunk->FirstBlock(), kChunkSize - Chunk::kFirstBlockOffset);
    } else {
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = chunk->free;
        chunk->free = freed;
        VKALO_POOL_POISON(block, chunk->blockSize);
    }
    SizeClass& sizeClass = *chunk->owner;
    if (chunk != sizeClass.current && !chunk->listed) {
        chunk->nextWithRoom = sizeClass.withRoom;
        sizeClass.withRoom = chunk;
        chunk->listed = true;
    }
}

KeptApart::KeptApart() noexcept : m_previous(t_classes)
{
    t_classes = ThePool().apartClasses;
}

KeptApart::~KeptApart()
{
    t_classes = static_cast<SizeClass*>(m_previous);
}

std::size_t ChunkBytes()
{
    Pool& pool = ThePool();
    const std::lock_guard<PoolLock> held(pool.lock);
    return pool.chunkBytes;
}

} // namespace SmallBlockPool
