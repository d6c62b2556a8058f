// A sound held in memory: mono samples in -1..1 at the mixer's rate.
#pragma once

#include <string>
#include <vector>

namespace Engine {

struct AudioClip {
    static constexpr int Rate = 48000;  // samples per second of every clip and of the mix

    std::string name;
    std::vector<float> samples;

    float Length() const { return static_cast<float>(samples.size()) / Rate; }
};

}  // namespace Engine
