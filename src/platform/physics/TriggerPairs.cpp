/*
 * Finds the overlaps that are new by sorting the pairs gathered between Begin and End and merging
 * them with the sorted list the last End left, from which Forget can erase without upsetting the
 * order.
 */
#include "platform/physics/TriggerPairs.h"

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

// The index fills the high half, so ids sort by index first, then by generation.
std::uint64_t Key(ObjectId id) { return (static_cast<std::uint64_t>(id.index) << 32) | id.generation; }

bool Less(const TriggerPairs::Pair& x, const TriggerPairs::Pair& y) {
    const std::uint64_t xa = Key(x.a), ya = Key(y.a);
    return xa != ya ? xa < ya : Key(x.b) < Key(y.b);
}

}  // namespace

void TriggerPairs::Begin() { current.clear(); }

void TriggerPairs::Add(ObjectId first, ObjectId second) {
    if (Key(second) < Key(first)) std::swap(first, second);
    current.push_back({first, second});
}

void TriggerPairs::End(std::vector<Pair>& began) {
    began.clear();
    std::sort(current.begin(), current.end(), Less);
    // Both lists are sorted: one merge walk finds the pairs that are new.
    auto old = previous.begin();
    for (const Pair& pair : current) {
        while (old != previous.end() && Less(*old, pair)) ++old;
        if (old == previous.end() || Less(pair, *old)) began.push_back(pair);
    }
    // This sync's sorted pairs become the next End's reference; Begin clears the older ones.
    previous.swap(current);
}

void TriggerPairs::Forget(ObjectId collider) {
    std::erase_if(previous, [collider](const Pair& p) { return p.a == collider || p.b == collider; });
}

}  // namespace Engine
