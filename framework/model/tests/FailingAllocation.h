// Running out of memory on purpose: the test program's allocations go
// through operator new of FailingAllocation.cpp, which can be told to fail
// one of them, to show what a function leaves behind when memory runs out
// part of the way through it.
#pragma once

namespace FailingAllocation {

// The allocation after the next `count` ones throws std::bad_alloc, once;
// a negative count fails none.
void FailAfter(long count);
// Whether the allocation asked to fail has failed since FailAfter.
bool Failed();

} // namespace FailingAllocation
