// Memory for the program's many small objects (records, back-references,
// list entries): blocks carved from large chunks and, once freed, kept in a
// free list per block size for the next object of that size. A model freed
// when its document closes leaves its blocks to the model of the next
// document; its memory is not handed back to the system only to have every
// page of it supplied again, page by page, while the next file is read.
//
// The chunks stay with the process. One pool serves every thread, behind a
// short lock: a block freed on any thread goes back to the chunk it was
// carved from.
//
// Builds with the address sanitizer do not give objects their memory from
// here (VKALO_POOLED_OBJECTS is 0): the sanitizer must see every object's
// block freed, and its leak check every object left behind. The pool itself
// poisons the blocks it keeps in such a build.
#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VKALO_POOLED_OBJECTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VKALO_POOLED_OBJECTS 0
#endif
#endif
#ifndef VKALO_POOLED_OBJECTS
#define VKALO_POOLED_OBJECTS 1
#endif

namespace SmallBlockPool {

// Block sizes are multiples of this (the alignment of every block).
constexpr std::size_t kGranule = 16;
// Larger objects take their memory from the heap.
constexpr std::size_t kLargestBlock = 512;
// Blocks are carved from chunks of this size, at addresses that are
// multiples of it; a chunk holds blocks of one size.
constexpr std::size_t kChunkSize = std::size_t(64) << 10;

// A block of the size class (blocks of (sizeClass + 1) * kGranule bytes);
// throws std::bad_alloc when the system has no memory left.
void* AllocateInSizeClass(std::size_t sizeClass);

// A block of at least the size; throws std::bad_alloc when the system has
// no memory left. Inline: where an object is made, the size of its class
// and so the size class of its block are known.
inline void* Allocate(std::size_t size)
{
    if (size > kLargestBlock)
        return ::operator new(size);
    return AllocateInSizeClass(size == 0 ? 0 : (size - 1) / kGranule);
}
// Gives back a block Allocate gave for the same size (null is ignored).
void Free(void* block, std::size_t size) noexcept;
// While one lives on a thread, the blocks the thread takes come from chunks
// of their own: for objects that walks over the model seldom touch (the
// back-references a record keeps of its referrers), so that they do not
// lie between the records and list entries the walks do touch, and a walk
// fetches fewer lines of memory. Blocks are freed as any other.
class KeptApart {
public:
    KeptApart() noexcept;
    ~KeptApart();
    KeptApart(const KeptApart&) = delete;
    KeptApart& operator=(const KeptApart&) = delete;

private:
    void* m_previous; // the size classes taken from before
};

// The bytes of the chunks the pool took from the system in this process.
std::size_t ChunkBytes();

} // namespace SmallBlockPool

// The allocation functions of a class whose objects come from the pool (in
// builds where objects are pooled). The placement form is kept, the
// non-throwing forms are not used on these classes, and over-aligned types
// take their memory from the heap.
#if VKALO_POOLED_OBJECTS
#define VKALO_POOLED_ALLOCATION()                                                                    \
    static void* operator new(std::size_t size) { return SmallBlockPool::Allocate(size); }          \
    static void* operator new(std::size_t size, std::align_val_t align)                             \
    {                                                                                                \
        return ::operator new(size, align);                                                          \
    }                                                                                                \
    static void* operator new(std::size_t, void* place) noexcept { return place; }                  \
    static void operator delete(void* block, std::size_t size) noexcept                             \
    {                                                                                                \
        SmallBlockPool::Free(block, size);                                                           \
    }                                                                                                \
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept          \
    {                                                                                                \
        ::operator delete(block, align);                                                             \
    }                                                                                                \
    static void operator delete(void*, void*) noexcept {}
#else
#define VKALO_POOLED_ALLOCATION()
#endif
