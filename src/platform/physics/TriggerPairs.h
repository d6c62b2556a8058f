// The overlapping collider pairs of one physics sync, kept to the next to tell which overlaps began.
// Sorted vectors reused from frame to frame: no allocation once their capacity has grown.
#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace Engine {

class TriggerPairs {
public:
    struct Pair {
        ObjectId a;  // the lower id of the two colliders
        ObjectId b;
    };

    // Starts collecting the overlaps of this sync.
    void Begin();
    // An overlap found in this sync, in either order; each pair at most once.
    void Add(ObjectId first, ObjectId second);
    // Ends the sync: `began` gets the pairs that overlap now and did not in the previous sync.
    void End(std::vector<Pair>& began);
    // Drops the pairs of a collider that left the physics world, so a return counts as a new overlap.
    void Forget(ObjectId collider);

private:
    std::vector<Pair> previous;
    std::vector<Pair> current;
};

}  // namespace Engine
