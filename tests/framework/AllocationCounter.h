// Counts global operator new calls, so tests can assert that a hot path allocates nothing.
#pragma once

#include <cstddef>

namespace FrameworkTests {

// Allocations made by this thread since program start.
std::size_t AllocationCount();

}  // namespace FrameworkTests
