// This program's allocation functions count (see support/AllocationCounter.h).
#include "platform/AllocationCount.h"

#include "support/AllocationCounter.h"

std::size_t PlatformTests::AllocationCount() { return AllocationCounter::calls; }
