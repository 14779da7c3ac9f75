#include "CheckedTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The checker's cache, where the checker is built in.
extern "C" __attribute__((weak)) std::uintptr_t __ubsan_vptr_type_cache[];

namespace {

constexpr std::size_t kCheckedTypeCacheSlots = 128;

} // namespace

void ForgetCheckedTypes()
{
    if (__ubsan_vptr_type_cache)
        std::memset(__ubsan_vptr_type_cache, 0, kCheckedTypeCacheSlots * sizeof(std::uintptr_t));
}
