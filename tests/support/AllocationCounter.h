// Replaces the program's global allocation functions with ones that count this thread's calls and
// bytes before forwarding to malloc, so tests and benchmarks can show that a hot path allocates
// nothing. Include it in exactly one file of a program.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace AllocationCounter {

inline thread_local std::size_t calls = 0;
inline thread_local std::size_t bytes = 0;

// Null when the memory is not there.
inline void* TryAllocate(std::size_t size, std::size_t alignment = 0) noexcept {
    ++calls;
    bytes += size;
    return alignment == 0 ? std::malloc(size == 0 ? 1 : size)
                          : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

inline void* Allocate(std::size_t size, std::size_t alignment = 0) {
    void* p = TryAllocate(size, alignment);
    if (!p) throw std::bad_alloc();
    return p;
}

// Counts from construction: Calls() and Bytes() are what this thread allocated since.
class Window {
public:
    Window() : startCalls(calls), startBytes(bytes) {}
    std::size_t Calls() const { return calls - startCalls; }
    std::size_t Bytes() const { return bytes - startBytes; }

private:
    std::size_t startCalls;
    std::size_t startBytes;
};

}  // namespace AllocationCounter

void* operator new(std::size_t size) { return AllocationCounter::Allocate(size); }
void* operator new[](std::size_t size) { return AllocationCounter::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocationCounter::Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocationCounter::Allocate(size, static_cast<std::size_t>(a)); }
// The nothrow forms too: the standard library takes its temporary buffers (std::stable_sort) through
// them and gives them back through the plain delete below, which must free what they took.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocationCounter::TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocationCounter::TryAllocate(size); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocationCounter::TryAllocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocationCounter::TryAllocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
