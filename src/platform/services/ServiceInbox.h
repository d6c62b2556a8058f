// Answers of the outside services (an ad loaded, a purchase charged, remote values fetched) wait here
// and are delivered on the main thread at a frame boundary, in the order they fell due, never inside
// the call that asked. A service's own thread may post; only the frame loop delivers.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class ServiceInbox {
public:
    using Answer = std::function<void()>;

    // Delivered at the next frame boundary.
    void Post(Answer answer) { PostAfter(0.0, std::move(answer)); }
    // Delivered at the first frame boundary at least `seconds` of unscaled time after the boundary
    // last delivered (so a pause of the game's time does not hold a service's answer back).
    void PostAfter(double seconds, Answer answer);

    // Runs every answer due at unscaled time `now`, earliest due first and in posting order among
    // equals. Answers posted while delivering wait for the next boundary.
    void Deliver(double now);

    // Answers not yet delivered (for dumps and tests).
    int Waiting() const;
    // Drops every waiting answer (the world is going).
    void Clear();

private:
    struct Entry {
        double due;
        std::uint64_t order;
        Answer answer;
    };
    mutable std::mutex mutex;
    std::vector<Entry> waiting;
    double lastDelivery = 0.0;
    std::uint64_t nextOrder = 0;
};

}  // namespace Engine
