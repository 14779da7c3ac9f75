// A hint that memory is read soon. The walks over every station of a long
// beam meet records that have left the caches: asking for the records of
// the next station while the current one is worked keeps several misses
// in flight at once instead of waiting for each in turn. A hint only: it
// changes no value and may be ignored.
#pragma once

#include <cstddef>
#include <cstdint>

// Asks for the cache lines that hold the given number of bytes from address
// on to be brought in for reading; a null address asks nothing.
inline void PrefetchForRead(const void* address, size_t bytes = 1)
{
#if defined(__GNUC__) || defined(__clang__)
    constexpr std::uintptr_t kLine = 64;
    if (!address || bytes == 0)
        return;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(address) & ~(kLine - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(address) + bytes - 1;
    for (std::uintptr_t line = first; line <= last; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line), 0, 3);
#else
    (void)address;
    (void)bytes;
#endif
}
