// The ad mediation stand-in: in-process and deterministic, steered by the "ads" knobs of the sandbox
// file and by scripts. Loads answer after a delay with a fill or a no-fill (the fill rate spreads fills
// evenly over the loads, so a rate of 0.5 fills every second one); a shown ad is a full-screen screen of
// the game's own with a countdown, and the reward follows its end before, after or without the close
// notice.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AdMediation.h"

namespace Engine {

class Settings;

struct AdSandboxKnobs {
    enum class RewardNotice { BeforeClose, AfterClose, Never };
    double initSeconds = 0;            // until the initialised notice
    double loadSeconds = 1;            // until a load answers
    double fillRate = 1;               // share of loads that fill, 0..1
    bool noFill = false;               // every load answers no-fill
    bool rewardedNoFill = false;       // every rewarded load answers no-fill (interstitials as above)
    bool neverAnswer = false;          // loads never answer
    bool showFailure = false;          // every show fails to display
    RewardNotice reward = RewardNotice::BeforeClose;
    double revenuePerImpression = 0.002;  // in the account's currency
    double adSeconds = 5;              // the countdown of a shown ad

    // The "ads" section; a value out of range or of another type keeps its default with a warning.
    static AdSandboxKnobs From(const Settings& sandbox);
};

// What draws the shown ad: the screens install one (platform cannot reach them). The player's close
// comes back through AdSandbox::Close.
class SandboxAdScreen {
public:
    virtual ~SandboxAdScreen() = default;
    virtual void Open(AdKind kind) = 0;
    virtual void Close() = 0;
};

class AdSandbox final : public AdMediation {
public:
    AdSandbox(World& world, AdSandboxKnobs knobs);

    void Initialise(const std::string& sdkKey) override;
    bool IsInitialised() const override { return initialised; }
    void SetListener(AdListener* value) override { listener = value; }
    void CreateBanner(const std::string& unit) override;
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, float, float, float, float) override {}
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void Load(AdKind kind, const std::string& unit) override;
    bool IsReady(AdKind kind, const std::string& unit) const override;
    void Show(AdKind kind, const std::string& unit) override;

    // Steering, for scripts and tests: later loads fill or answer no-fill, answer after `seconds` or
    // never; the next show fails to display.
    void SetFill(bool fills);
    void SetLoadSeconds(double seconds);
    void SetNeverAnswer();
    void FailNextShow() { failNextShow = true; }

    // The ad on screen: its countdown runs to the end (a rewarded one earns its reward), or the
    // player closes it where it stands (before the end, a rewarded one earns nothing). False when no
    // ad is showing.
    bool WatchToEnd();
    bool Close();

    struct Showing {
        AdKind kind;
        std::string unit;
        double endsAt;   // unscaled time
        double seconds;  // the whole countdown
        bool watched;
        std::uint64_t id;
    };
    const std::optional<Showing>& Current() const { return showing; }
    double SecondsLeft() const;

    struct Counts {
        int loads = 0;
        int fills = 0;
        int noFills = 0;
        int shown = 0;
        int displayFailures = 0;
    };
    const Counts& CountsOf(AdKind kind) const { return slots[Index(kind)].counts; }
    int Rewards() const { return rewards; }
    bool BannerShown() const { return bannerShown; }

    void SetScreen(std::unique_ptr<SandboxAdScreen> value) { screen = std::move(value); }

    // The world's sandbox, or null when another service (or none) is installed.
    static AdSandbox* Find(const World& world);

private:
    struct Slot {
        std::string unit;
        bool ready = false;
        bool loading = false;
        std::uint64_t generation = 0;  // a load in flight answers only for its own generation
        Counts counts;
    };
    static size_t Index(AdKind kind) { return static_cast<size_t>(kind); }
    bool FillsNext(AdKind kind, const Slot& slot) const;
    void Reward(const Showing& ad);
    AdRevenueInfo Revenue(AdKind kind, const std::string& unit) const;
    template <class F>
    void Notify(double seconds, F notice);

    World& world;
    AdSandboxKnobs knobs;
    AdListener* listener = nullptr;
    bool initialised = false;
    bool failNextShow = false;
    bool bannerShown = false;
    std::string bannerUnit;
    std::array<Slot, 3> slots;
    std::optional<Showing> showing;
    std::uint64_t nextShowId = 1;
    int rewards = 0;
    std::unique_ptr<SandboxAdScreen> screen;
};

}  // namespace Engine
