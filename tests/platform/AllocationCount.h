// Counts global operator new calls of this thread, so tests can show that a hot path allocates nothing.
#pragma once

#include <cstddef>

namespace PlatformTests {

// Allocations this thread made since the program started.
std::size_t AllocationCount();

// Allocations since construction.
class AllocationWindow {
public:
    AllocationWindow() : start(AllocationCount()) {}
    std::size_t Calls() const { return AllocationCount() - start; }

private:
    std::size_t start;
};

}  // namespace PlatformTests
