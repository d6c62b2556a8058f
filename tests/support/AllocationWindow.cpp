// This program's allocation functions count (see AllocationCounter.h).
#include "support/AllocationWindow.h"

#include "support/AllocationCounter.h"

AllocationWindow::AllocationWindow() : start(AllocationCounter::calls) {}
std::size_t AllocationWindow::Count() const { return AllocationCounter::calls - start; }
