// The test programs' counting allocator: every form of new is counted, and what it hands out the
// matching delete gives back (the sanitizers check the pairing).
#include <algorithm>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "framework/AllocationCounter.h"

namespace {

TEST(CountingAllocator, TakesBackThroughDeleteWhatItsNothrowFormsHandOut) {
    const std::size_t before = FrameworkTests::AllocationCount();
    void* plain = ::operator new(24, std::nothrow);
    ASSERT_NE(plain, nullptr);
    ::operator delete(plain);
    int* array = new (std::nothrow) int[4];
    ASSERT_NE(array, nullptr);
    delete[] array;
    EXPECT_EQ(FrameworkTests::AllocationCount(), before + 2);

    // std::stable_sort takes its buffer through the nothrow new and returns it through the plain delete.
    std::vector<int> values = {3, 1, 2};
    std::stable_sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
}

}  // namespace
