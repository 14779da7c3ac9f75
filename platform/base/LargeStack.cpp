#include "platform/base/LargeStack.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <new>
#include <sys/mman.h>
#include <utility>
#include <ucontext.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VKALO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VKALO_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef VKALO_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

std::atomic<std::size_t> g_size{std::size_t(2) << 30};

// Pages below the stack that fault instead of letting the work run on into
// other memory.
constexpr std::size_t kGuardBytes = std::size_t(64) << 10;
// The pages the work touched down to this depth stay with the stack for the
// next work; deeper ones go back to the system once the work is done. A
// deep document is read on the same pages each time it is opened (a chain
// of 92 000 linked records on 35 MB), and having the system supply every
// one of them anew costs about as much as reading the model.
constexpr std::size_t kKeptBytes = std::size_t(64) << 20;

// The large stack of one thread and the switch between it and the thread's
// own stack.
struct ThreadStack {
    char* region = nullptr; // guard pages, then the stack
    std::size_t regionSize = 0;
    bool running = false;
    const std::function<void()>* work = nullptr;
    std::exception_ptr error;
    ucontext_t caller{};
    ucontext_t callee{};
#ifdef VKALO_ADDRESS_SANITIZER
    const void* callerBottom = nullptr;
    std::size_t callerSize = 0;
#endif

    ThreadStack() = default;
    ThreadStack(const ThreadStack&) = delete;
    ThreadStack& operator=(const ThreadStack&) = delete;
    ~ThreadStack() { Release(); }

    char* Bottom() const { return region + kGuardBytes; }
    std::size_t Size() const { return regionSize - kGuardBytes; }
    char* Top() const { return region + regionSize; }

    void Reserve()
    {
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t wanted = g_size.load();
        const std::size_t size = (wanted + kGuardBytes + page - 1) / page * page;
        if (region && regionSize == size)
            return;
        Release();
        void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
                              -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        region = static_cast<char*>(memory);
        regionSize = size;
        ::mprotect(region, kGuardBytes, PROT_NONE);
    }

    void Release()
    {
        if (!region)
            return;
#ifdef VKALO_ADDRESS_SANITIZER
        ASAN_UNPOISON_MEMORY_REGION(Bottom(), Size());
#endif
        ::munmap(region, regionSize);
        region = nullptr;
        regionSize = 0;
    }

    // Gives the pages the work touched back to the system when it went deep.
    void Trim(const char* deepest)
    {
        if (!deepest || deepest < Bottom() || static_cast<std::size_t>(Top() - deepest) <= kKeptBytes)
            return;
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        char* from = Bottom();
        char* to = reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(Top() - kKeptBytes) / page * page);
#ifdef VKALO_ADDRESS_SANITIZER
        ASAN_UNPOISON_MEMORY_REGION(from, static_cast<std::size_t>(to - from));
#endif
        ::madvise(from, static_cast<std::size_t>(to - from), MADV_DONTNEED);
    }
};

thread_local ThreadStack t_stack;

void RunWork()
{
    ThreadStack& stack = t_stack;
#ifdef VKALO_ADDRESS_SANITIZER
    __sanitizer_finish_switch_fiber(nullptr, &stack.callerBottom, &stack.callerSize);
#endif
    try {
        (*stack.work)();
    } catch (...) {
        stack.error = std::current_exception();
    }
#ifdef VKALO_ADDRESS_SANITIZER
    // This stack's frames end here; the thread's own stack takes over.
    __sanitizer_start_switch_fiber(nullptr, stack.callerBottom, stack.callerSize);
#endif
    ::setcontext(&stack.caller);
}

} // namespace

void VkaloRunOnLargeStack(const std::function<void()>& work)
{
    ThreadStack& stack = t_stack;
    if (stack.running) {
        work();
        return;
    }
    stack.Reserve();
    ::getcontext(&stack.callee);
    stack.callee.uc_stack.ss_sp = stack.Bottom();
    stack.callee.uc_stack.ss_size = stack.Size();
    stack.callee.uc_link = nullptr;
    ::makecontext(&stack.callee, RunWork, 0);

    stack.work = &work;
    stack.error = nullptr;
    stack.running = true;
    t_vkaloLargeStackBounds = {stack.Bottom(), stack.Top(), stack.Top()};
#ifdef VKALO_ADDRESS_SANITIZER
    void* fakeStack = nullptr;
    __sanitizer_start_switch_fiber(&fakeStack, stack.Bottom(), stack.Size());
#endif
    ::swapcontext(&stack.caller, &stack.callee);
#ifdef VKALO_ADDRESS_SANITIZER
    __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
#endif
    stack.running = false;
    stack.work = nullptr;
    stack.Trim(t_vkaloLargeStackBounds.deepest);
    t_vkaloLargeStackBounds = {};
    if (stack.error)
        std::rethrow_exception(std::exchange(stack.error, nullptr));
}

bool VkaloOnLargeStack()
{
    return t_stack.running;
}

std::size_t VkaloLargeStackSize()
{
    return g_size.load();
}

std::size_t VkaloSetLargeStackSize(std::size_t bytes)
{
    const std::size_t before = g_size.exchange(bytes);
    if (!t_stack.running)
        t_stack.Release();
    return before;
}
