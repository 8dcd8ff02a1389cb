#include "support/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

// GCC sees the replaced operators inlined next to malloc/free and warns wrongly.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<uint64_t> g_allocations{0};
}

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace testing_support {
uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace testing_support
