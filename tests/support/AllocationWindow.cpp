// Replaces the global allocation functions with counting ones that forward to malloc.
#include "support/AllocationWindow.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;

void* CountedAllocate(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

AllocationWindow::AllocationWindow() : start(allocations) {}
std::size_t AllocationWindow::Count() const { return allocations - start; }

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
