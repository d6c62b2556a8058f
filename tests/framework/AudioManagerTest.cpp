// The sound manager on the world's mixer: names to clips, pitch runs, the player's switches, the
// pooled channels' lifetimes, and what reaches the output.
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/LoopSoundController.h"
#include "framework/audio/SoundSettingEvents.h"
#include "framework/audio/Sounder.h"
#include "framework/events/Server.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

using namespace Corvan::Framework;
// Plays named sounds through an AudioManager living in a World and judges it by two things: the
// manager's own play log and the samples the world's mixer hands to a recording sink. The
// fixture's Make must come before any use of the manager; after that a test plays something, lets
// time pass with Run, and counts loud samples with Audible. Samples arrive only as the world
// steps, so a check on heard means nothing before Run. The last test drives a bare mixer without a
// world.
constexpr float kDt = 1.0f / 60.0f;

// A steady half-level tone of `seconds`, so every mixed sample of it is far from zero.
Engine::AudioClip Tone(float seconds) {
    Engine::AudioClip clip{"tone", std::vector<float>(static_cast<std::size_t>(seconds * Engine::AudioClip::Rate))};
    // The sign flips every 24 samples: 0 to 23 are -0.5, 24 to 47 are 0.5, and so on. No sample is
    // zero, which lets tests measure sounding time by counting samples.
    for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = (i / 24) % 2 ? 0.5f : -0.5f;
    return clip;
}

SoundPice Entry(const char* name, PitchType pitch = PitchType::Normal) {
    SoundPice pice;
    pice.keyName = name;
    pice.pitchType = pitch;
    return pice;
}

class Sounds : public ::testing::Test {
protected:
    Engine::World world;
    SoundSwitches switches;
    std::vector<std::int16_t> heard;
    // Owned by world.services; null until Make has run.
    AudioManager* audio = nullptr;

    // A manager whose entries all play the clip "tone" (the clips move into the manager, so the entries
    // are pointed at them afterwards).
    void Make(std::vector<SoundPice> entries, float toneSeconds = 0.5f) {
        std::vector<Engine::AudioClip> clips{Tone(toneSeconds), Tone(2.0f)};
        // StartMusic needs a clip under this name, so the second, two-second tone is renamed to
        // it.
        clips[1].name = AudioManager::MusicClip;
        SoundList list;
        list.pices = std::move(entries);
        audio = &world.services.Emplace<AudioManager>(world, std::move(clips), std::move(list), 7);
        for (SoundPice& pice : const_cast<SoundList&>(audio->List()).pices) pice.clip = audio->Clip("tone");
        // Returns the fixture's switches afresh on each call, so a test can flip a field and the
        // manager sees it the next time it asks.
        audio->switches = [this] { return switches; };
        world.audio.SetOutput(Engine::AudioMixer::Sink::Recording,
                              [this](std::span<const std::int16_t> block) { heard.insert(heard.end(), block.begin(), block.end()); });
    }
    void Run(float seconds) {
        // Rounds to the nearest step count, as the float quotient may land just under a whole
        // number: 0.1 s must give 6 steps, and truncation could give 5.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kDt)); ++i) world.Step(kDt);
    }
    std::size_t Audible() const {
        std::size_t n = 0;
        // A half-level tone is around 16000 in 16 bits, so the limit of 1000 clearly separates
        // sound from silence.
        for (const std::int16_t s : heard) n += std::abs(s) > 1000;
        return n;
    }
};

TEST_F(Sounds, AChannelLivesAsLongAsItsClipTakesAtItsPitch) {
    SoundPice slow = Entry("Slow", PitchType::Random);
    // Equal ends turn the random range into one fixed pitch, which makes the expected length
    // computable.
    slow.randomPictRange[0] = slow.randomPictRange[1] = 0.9f;
    Make({slow});
    audio->PlayOneShot("Slow");
    Run(1.0f);
    // 0.5 s at pitch 0.9 sound for 0.556 s; a channel cut after the clip's 0.5 s loses the last tenth.
    EXPECT_NEAR(static_cast<double>(Audible()), 0.5 / 0.9 * Engine::AudioClip::Rate, 0.01 * Engine::AudioClip::Rate);
}

TEST_F(Sounds, PianoRunsRiseWithinTheIntervalAndStartOverAfterIt) {
    SoundPice piano = Entry("Seat", PitchType::Piano);
    Engine::RandomGenerator random;
    // The time is passed in as an argument, so runs can be tested without stepping the world.
    EXPECT_EQ(piano.GetPitch(random, 10.0), 1.0f);
    EXPECT_EQ(piano.GetPitch(random, 10.3), 1.0f);
    std::vector<float> run;
    for (int i = 0; i < 5; ++i) run.push_back(piano.GetPitch(random, 20.0 + 0.1 * i));
    // The first quick repeat still plays at 1.0; the pitch climbs by 0.1 only from the third note
    // on.
    EXPECT_EQ(run, (std::vector<float>{1.0f, 1.0f, 1.1f, 1.2f, 1.3f}));
    // Continues the same run from 1.3: the seventh of these calls reaches 2.0 and the rest must
    // stay there. The check below comes 0.2 s after the last call, which still counts as the same
    // run.
    for (int i = 0; i < 20; ++i) piano.GetPitch(random, 20.5 + 0.1 * i);
    EXPECT_EQ(piano.GetPitch(random, 22.6), 2.0f) << "a long run stops at MaxPitch";
}

TEST_F(Sounds, RandomPitchAndClipStayInTheirRanges) {
    SoundPice pice = Entry("Coin", PitchType::Random);
    const std::vector<Engine::AudioClip> clips = Engine::SynthesiseClips();
    pice.useRandom = true;
    // The entry holds plain pointers into clips, so that vector must stay unchanged while the
    // entry is in use.
    pice.randomClips = {&clips[0], &clips[1]};
    Engine::RandomGenerator random;
    bool sawEach[2]{};
    for (int i = 0; i < 200; ++i) {
        // The entry's pitch range is left untouched, so the bounds below are its defaults.
        const float pitch = pice.GetPitch(random, 0);
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
        sawEach[pice.GetPlayClip(random) == &clips[1]] = true;
    }
    EXPECT_TRUE(sawEach[0] && sawEach[1]);
}

TEST_F(Sounds, ARepeatedNameKeepsTheFirstEntryAndIsReported) {
    // The capture has to start before Make, because the duplicate is reported while the manager is
    // being built.
    Engine::Log::Capture log;
    SoundPice second = Entry("Seat");
    second.Volume = 0.25f;
    Make({Entry("Seat"), second});
    EXPECT_TRUE(log.Contains("Sound same key name! : Seat"));
    audio->PlayOneShot("Seat");
    ASSERT_EQ(audio->Log().size(), 1u);
    // 1.0 is the first entry's default volume; 0.25 here would mean the second entry had replaced
    // it.
    EXPECT_EQ(audio->Log()[0].volume, 1.0f);
}

TEST_F(Sounds, AMissingNameIsAnErrorUnlessTheSoundSettingIsOff) {
    Make({Entry("Seat")});
    {
        // The inner scope ends this capture before the second one starts, so each sees only its
        // own half of the test.
        Engine::Log::Capture log;
        switches.sound = false;
        audio->PlayOneShot("Nope");
        audio->PlayOneShot("Seat");
        EXPECT_TRUE(log.lines.empty()) << "the setting is looked at first";
        EXPECT_TRUE(audio->Log().empty());
    }
    Engine::Log::Capture log;
    switches.sound = true;
    audio->PlayOneShot("Nope");
    EXPECT_TRUE(log.Contains("Sound not found: Nope"));
    EXPECT_TRUE(audio->Log().empty());
    Run(0.1f);
    EXPECT_EQ(Audible(), 0u);
}

TEST_F(Sounds, TheMusicFollowsTheMusicSettingAndStartsMutedAtTheFirstLevel) {
    Make({});
    // The flag marks the first level: the music starts muted although the music switch is on, and
    // stays so until ApplySettings reads the switch.
    audio->StartMusic(true);
    EXPECT_TRUE(world.audio.IsMuted(audio->MusicSource())) << "first level";
    audio->ApplySettings();
    EXPECT_FALSE(world.audio.IsMuted(audio->MusicSource()));
    switches.music = false;
    audio->ApplySettings();
    EXPECT_TRUE(world.audio.IsMuted(audio->MusicSource()));
    switches.music = true;
    audio->ApplySettings();
    EXPECT_FALSE(world.audio.IsMuted(audio->MusicSource()));
    // Three seconds cross the seam of the two-second clip, so a gap at the loop point would leave
    // quiet samples and break the equality.
    Run(3.0f);
    EXPECT_EQ(Audible(), heard.size()) << "the loop goes on past its two seconds";
}

TEST_F(Sounds, ASounderPlaysOnEnableAndALoopFollowsTheSoundSwitch) {
    Make({Entry("Horn")});
    Engine::Node* node = world.CreateNode("Sounder");
    // Adding the component to an active node would enable it before soundName is set. Activating
    // the node last makes the enable happen with the name in place.
    node->SetActive(false);
    node->AddComponent<Sounder>()->soundName = "Horn";
    node->SetActive(true);
    ASSERT_EQ(audio->Log().size(), 1u);
    EXPECT_EQ(audio->Log()[0].name, "Horn");
    EXPECT_EQ(Sounder::GetSoundNameInList(audio->List()), std::vector<std::string>{"Horn"});

    auto* loop = world.CreateNode("Fountain")->AddComponent<LoopSoundController>();
    loop->source = world.audio.Play(*audio->Clip("tone"), 1, 1, true);
    // The source is assigned by hand after the component was created, so Refresh is called to
    // bring it in line with the switch.
    loop->Refresh();
    EXPECT_FALSE(world.audio.IsMuted(loop->source));
    switches.sound = false;
    // Changing the switch alone does not reach the loop; this event is what makes it look again.
    Server::Get<OnSoundSettingChanged>().Dispatch();
    EXPECT_TRUE(world.audio.IsMuted(loop->source));
}

TEST_F(Sounds, PlayingAllocatesNothingOnceThePoolHasGrown) {
    Make({Entry("Seat", PitchType::Piano)});
    // The fixture's sink appends to heard, and that vector's growth would be counted as an
    // allocation of the playing path.
    world.audio.SetOutput(Engine::AudioMixer::Sink::Recording, nullptr);  // the test's recorder grows
    for (int i = 0; i < 12; ++i) audio->PlayOneShot("Seat");
    // Outlasts the 0.5 s clips, so the twelve channels are finished and can be reused by the
    // second batch of the same size.
    Run(1.0f);
    const std::size_t before = FrameworkTests::AllocationCount();
    for (int i = 0; i < 12; ++i) audio->PlayOneShot("Seat");
    EXPECT_EQ(FrameworkTests::AllocationCount(), before);
    Run(1.0f);
    // Checked again after running, so that mixing and the return of finished channels are covered
    // as well as starting them.
    EXPECT_EQ(FrameworkTests::AllocationCount(), before);
}

TEST(Mixer, PitchResamplesAndAFullTableRefusesAVoice) {
    Engine::AudioMixer mixer;
    const Engine::AudioClip clip = Tone(0.1f);
    std::size_t heard = 0;
    mixer.SetOutput(Engine::AudioMixer::Sink::Recording, [&](std::span<const std::int16_t> block) {
        for (const std::int16_t s : block) heard += s != 0;
    });
    ASSERT_TRUE(mixer.Play(clip, 2.0f, 1.0f));
    mixer.Advance(0.2);
    // At pitch 2 a 0.1 s clip is used up in 0.05 s. The mixer was advanced 0.2 s, so the voice has
    // ended and its place is free again.
    EXPECT_NEAR(static_cast<double>(heard), 0.05 * Engine::AudioClip::Rate, 2);
    EXPECT_FALSE(mixer.Play(clip, 0.0f, 1.0f));
    // Filling the whole table works only if the finished voice and the refused zero pitch hold no
    // place in it.
    for (int i = 0; i < Engine::AudioMixer::MaxVoices; ++i) ASSERT_TRUE(mixer.Play(clip, 1.0f, 0.01f));
    EXPECT_FALSE(mixer.Play(clip, 1.0f, 1.0f));
    heard = 0;
    mixer.SetMasterMute(true);
    // Shorter than the 0.1 s clips, so the voices are still running and the silence comes from the
    // master mute.
    mixer.Advance(0.05);
    EXPECT_EQ(heard, 0u);
}

}  // namespace
