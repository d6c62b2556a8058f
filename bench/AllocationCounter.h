// Replaces the global allocation functions of a benchmark program with ones that count calls and bytes
// before forwarding to malloc. Include it in exactly one file of the program.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace BenchAllocations {
inline std::size_t calls = 0;
inline std::size_t bytes = 0;

inline void* Allocate(std::size_t size, std::size_t alignment = 0) {
    ++calls;
    bytes += size;
    void* p = alignment == 0 ? std::malloc(size == 0 ? 1 : size)
                             : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace BenchAllocations

void* operator new(std::size_t size) { return BenchAllocations::Allocate(size); }
void* operator new[](std::size_t size) { return BenchAllocations::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) {
    return BenchAllocations::Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return BenchAllocations::Allocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
