// The in-place callable: calls, moves, captures' lifetimes, and empty sources.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/InplaceFunction.h"

using Engine::InplaceFunction;

namespace {

// Counts live copies of a capture, to see that moves and resets destroy exactly once.
struct Tracked {
    // Static, so the count carries over between tests; each test has to bring it back to 0.
    static inline int alive = 0;
    Tracked() { ++alive; }
    Tracked(Tracked&&) noexcept { ++alive; }
    Tracked(const Tracked&) { ++alive; }
    ~Tracked() { --alive; }
};

TEST(InplaceFunction, CallsMovesAndDestroysItsCaptureOnce) {
    {
        int total = 0;
        // The lambda is a temporary with a Tracked of its own. Once it has been moved into place
        // and destroyed, one live copy remains.
        InplaceFunction<int(int), 32> add = [&total, t = Tracked()](int v) {
            total += v;
            return total;
        };
        EXPECT_EQ(Tracked::alive, 1);
        EXPECT_EQ(add(2), 2);
        InplaceFunction<int(int), 32> moved = std::move(add);
        // The move must empty the source and destroy the capture left there, or the count below
        // would be 2. The total is captured by reference, so the moved function goes on from 2 to
        // 5.
        EXPECT_FALSE(add);
        EXPECT_EQ(moved(3), 5);
        EXPECT_EQ(Tracked::alive, 1);
        // This lambda holds no Tracked, so the count drops at the assignment itself, not at the
        // end of the scope.
        moved = [](int v) { return -v; };
        EXPECT_EQ(Tracked::alive, 0) << "assigning replaced the old callable";
        EXPECT_EQ(moved(4), -4);
        moved = [t = Tracked()](int) { return 0; };
        EXPECT_EQ(Tracked::alive, 1);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(InplaceFunction, MutableLambdasKeepStateAndMoveOnlyCapturesWork) {
    // The second call gives 2, so calls run on the stored lambda and not on a copy.
    InplaceFunction<int()> counter = [n = 0]() mutable { return ++n; };
    counter();
    EXPECT_EQ(counter(), 2);
    // A unique_ptr capture makes the lambda move-only, which std::function would not accept.
    InplaceFunction<int()> owner = [p = std::make_unique<int>(7)] { return *p; };
    EXPECT_EQ(owner(), 7);
}

TEST(InplaceFunction, EmptySourcesGiveAnEmptyFunction) {
    std::function<void()> none;
    // An empty std::function is still an object that could be stored, and calling it would throw.
    // Its emptiness has to be carried over instead.
    InplaceFunction<void(), 48> a = none;
    EXPECT_FALSE(a);
    void (*nullFunction)() = nullptr;
    InplaceFunction<void()> b = nullFunction;
    EXPECT_FALSE(b);
    InplaceFunction<void()> c = nullptr;
    EXPECT_FALSE(c);
    std::function<void()> some = [] {};
    InplaceFunction<void(), 48> d = some;
    EXPECT_TRUE(d);
}

}  // namespace
