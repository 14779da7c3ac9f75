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

// Bytes of the large stack left below the caller; 0 when the caller does
// not run on the large stack.
std::size_t VkaloLargeStackLeft();

// The size of the large stack: 2 GiB of address space, of which only what
// the work touches takes memory. Tests make it small to reach its end.
std::size_t VkaloLargeStackSize();
// Sets the size of the large stacks reserved from now on, and of the
// calling thread's own when it is not running; answers the size before.
std::size_t VkaloSetLargeStackSize(std::size_t bytes);
