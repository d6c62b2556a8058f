// The made clips sound as written: the chime rings at its note with its overtones in their measure and
// fades at its rate.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/audio/ClipSynth.h"

namespace {

// How strongly `samples` [from, to) hold a tone of `hz`.
double Strength(const std::vector<float>& samples, double hz, std::size_t from, std::size_t to) {
    std::complex<double> sum;
    const double w = 2 * std::numbers::pi * hz / Engine::AudioClip::Rate;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * std::polar(1.0, -w * static_cast<double>(i));
    return std::abs(sum);
}

TEST(ClipSynth, TheChimeRingsAtItsNoteWithItsOvertonesAndFades) {
    const std::vector<Engine::AudioClip> clips = Engine::SynthesiseClips();
    const auto chime = std::find_if(clips.begin(), clips.end(), [](const Engine::AudioClip& c) { return c.name == "chime"; });
    ASSERT_NE(chime, clips.end());
    const std::vector<float>& x = chime->samples;
    constexpr double a5 = 880.0;
    const double note = Strength(x, a5, 0, x.size());
    for (const auto& [multiple, level] : {std::pair{2, 0.35}, {3, 0.12}, {4, 0.05}})
        EXPECT_NEAR(Strength(x, a5 * multiple, 0, x.size()) / note, level, 0.01) << "overtone " << multiple;
    EXPECT_LT(Strength(x, a5 * 1.06, 0, x.size()) / note, 0.05) << "a semitone off is all but silent";
    // 0.05-0.1 s against 0.25-0.3 s: the note falls by e^(-7/s) over the 0.2 s between.
    constexpr std::size_t window = Engine::AudioClip::Rate / 20;
    const double early = Strength(x, a5, window, 2 * window), late = Strength(x, a5, 5 * window, 6 * window);
    EXPECT_NEAR(late / early, std::exp(-7.0 * 0.2), 0.01);
}

}  // namespace
