// The revival offers' video button: hidden when coins pay, and its counter against the table's limit.
#include <gtest/gtest.h>

#include "screens/lose/RevivalPrice.h"

namespace {

struct VideoCase {
    int coins, price, number, used;
    bool shown;
    const char* counter;
};

TEST(RevivalVideoButton, FollowsTheBalanceAndTheLimit) {
    const VideoCase cases[] = {
        {250, 250, 1, 0, false, ""},    // coins equal to the price: the coin button only
        {249, 250, 1, 0, true, "0/1"},
        {0, 250, -1, 5, true, ""},      // no limit: shown without a counter however many were paid
        {0, 250, 0, 0, false, ""},      // never by video
        {0, 250, 2, 1, true, "1/2"},
        {0, 250, 2, 2, false, ""},      // the limit reached on this board
    };
    for (const VideoCase& c : cases) {
        const RevivalVideo video = RevivalVideoButton(c.coins, c.price, c.number, c.used);
        EXPECT_EQ(video.shown, c.shown) << c.coins << " coins, limit " << c.number << ", used " << c.used;
        EXPECT_EQ(video.counter, c.counter) << c.coins << " coins, limit " << c.number << ", used " << c.used;
    }
}

}  // namespace
