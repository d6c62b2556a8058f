// Counts global operator new calls on this thread while a window is open, so a scenario can assert
// that a steady board frame allocates nothing. Linking it replaces the program's allocation functions.
#pragma once

#include <cstddef>

class AllocationWindow {
public:
    AllocationWindow();
    // Allocations since the window opened.
    std::size_t Count() const;

private:
    std::size_t start;
};
