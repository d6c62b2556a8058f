// This program's allocation functions count (see support/AllocationCounter.h).
#include "framework/AllocationCounter.h"

#include "support/AllocationCounter.h"

std::size_t FrameworkTests::AllocationCount() { return AllocationCounter::calls; }
