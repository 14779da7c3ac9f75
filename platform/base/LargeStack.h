// A stack of its own for work that nests as deep as the model it walks. The
// archive reads and writes an object inside the object that points to it,
// so a chain of 100 000 linked records nests 100 000 objects deep: far more
// than the thread's own stack holds. Such work runs on the thread's large
// stack instead, on the same thread (windows and message boxes work as
// anywhere else), reserved once per thread and filled only as deep as the
// work goes.
#pragma once

#include <cstddef>
#include <functional>

// Runs the work on the large stack of the calling thread, directly when it
// runs there already. An exception of the work comes out of this call.
// Throws std::bad_alloc when the stack cannot be reserved.
void VkaloRunOnLargeStack(const std::function<void()>& work);

// Whether the caller runs on the large stack.
bool VkaloOnLargeStack();

// The bounds of the thread's large stack while work runs on it (null
// otherwise) and the deepest point the work reached, as far as it asked how
// much is left (the top before it asked). Plain values, which need no
// first-use check of the thread.
struct VkaloLargeStackBounds {
    const char* bottom = nullptr;
    const char* top = nullptr;
    const char* deepest = nullptr;
};
inline constinit thread_local VkaloLargeStackBounds t_vkaloLargeStackBounds;

// Bytes of the large stack left below the caller; 0 when the caller does
// not run on the large stack. Inline: a reader asks for every object it
// reads, and a call costs as much as the answer.
[[gnu::always_inline]] inline std::size_t VkaloLargeStackLeft()
{
    VkaloLargeStackBounds& bounds = t_vkaloLargeStackBounds;
    const char* here = static_cast<const char*>(__builtin_frame_address(0));
    if (here < bounds.bottom || here > bounds.top) // off the stack, or none runs
        return 0;
    if (here < bounds.deepest)
        bounds.deepest = here;
    return static_cast<std::size_t>(here - bounds.bottom);
}

// The size of the large stack: 2 GiB of address space, of which only what
// the work touches takes memory. Tests make it small to reach its end.
std::size_t VkaloLargeStackSize();
// Sets the size of the large stacks reserved from now on, and of the
// calling thread's own when it is not running; answers the size before.
std::size_t VkaloSetLargeStackSize(std::size_t bytes);
