/*
 * Simulates an ad service whose answers all travel through the world's inbox. Load stamps the slot
 * of its kind with a generation and posts the answer; Show uses up the ready ad, makes it the
 * single current showing and posts its notices and the end of its countdown; WatchToEnd and Close
 * then finish it. Posted callbacks hold a bare pointer to the sandbox, so it must still exist when
 * they run.
 */
#include "platform/services/AdSandbox.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"

namespace Engine {

namespace {

// Both ends of the range are accepted, and NaN or infinity counts as out of range. With a limit of
// 1, a value of 0.25 is kept while 1.5 gives the fallback.
double NonNegative(const Settings& sandbox, const char* key, double fallback, double most) {
    const double value = sandbox.GetDouble(key, fallback);
    if (std::isfinite(value) && value >= 0 && value <= most) return value;
    Log::Warning("Sandbox knob {}: {} is out of range 0..{}, {} is used", key, value, most, fallback);
    return fallback;
}

AdSandboxKnobs::RewardNotice RewardNoticeOf(const Settings& sandbox) {
    using Notice = AdSandboxKnobs::RewardNotice;
    // The match is exact and case-sensitive, so "Before" draws the warning and then acts as
    // "before".
    const std::string value = sandbox.GetString("ads.reward", "before");
    if (value == "before") return Notice::BeforeClose;
    if (value == "after") return Notice::AfterClose;
    if (value == "none") return Notice::Never;
    Log::Warning("Sandbox knob ads.reward: \"{}\" is not before, after or none; before is used", value);
    return Notice::BeforeClose;
}

}  // namespace

AdSandboxKnobs AdSandboxKnobs::From(const Settings& sandbox) {
    constexpr double Day = 86400;
    AdSandboxKnobs knobs;
    // The numeric and boolean knobs pass their own member default as the fallback, so those
    // defaults are set only in the struct.
    knobs.initSeconds = NonNegative(sandbox, "ads.initSeconds", knobs.initSeconds, Day);
    knobs.loadSeconds = NonNegative(sandbox, "ads.loadSeconds", knobs.loadSeconds, Day);
    knobs.fillRate = NonNegative(sandbox, "ads.fillRate", knobs.fillRate, 1);
    knobs.noFill = sandbox.GetBool("ads.noFill", knobs.noFill);
    knobs.rewardedNoFill = sandbox.GetBool("ads.rewardedNoFill", knobs.rewardedNoFill);
    knobs.neverAnswer = sandbox.GetBool("ads.neverAnswer", knobs.neverAnswer);
    knobs.showFailure = sandbox.GetBool("ads.showFailure", knobs.showFailure);
    knobs.reward = RewardNoticeOf(sandbox);
    knobs.revenuePerImpression = NonNegative(sandbox, "ads.revenuePerImpression", knobs.revenuePerImpression, 1000);
    knobs.adSeconds = NonNegative(sandbox, "ads.adSeconds", knobs.adSeconds, 600);
    return knobs;
}

AdSandbox::AdSandbox(World& world, AdSandboxKnobs knobs) : world(world), knobs(knobs) {}

// The cast gives null both when no service is installed and when the installed one is of another
// class.
AdSandbox* AdSandbox::Find(const World& world) { return dynamic_cast<AdSandbox*>(AdMediation::Find(world)); }

// The listener is read at delivery, not at posting. A notice therefore goes to whoever is
// registered by then, and is dropped when nobody is.
template <class F>
void AdSandbox::Notify(double seconds, F notice) {
    world.inbox.PostAfter(seconds, [this, notice = std::move(notice)] {
        if (listener) notice(*listener);
    });
}

void AdSandbox::Initialise(const std::string& sdkKey) {
    // The key is an account secret: only its length is logged.
    Log::Info("Ad sandbox: initialising with an account key of {} characters", sdkKey.size());
    world.inbox.PostAfter(knobs.initSeconds, [this] { initialised = true; });
}

AdRevenueInfo AdSandbox::Revenue(AdKind kind, const std::string& unit) const {
    // The order must follow the AdKind enumerators, because Index turns a kind into a position:
    // Interstitial is 1 and gives "INTER".
    static constexpr const char* Formats[] = {"BANNER", "INTER", "REWARDED"};
    return {knobs.revenuePerImpression, "sandbox", unit, Formats[Index(kind)], ""};
}

void AdSandbox::CreateBanner(const std::string& unit) { bannerUnit = unit; }

void AdSandbox::ShowBanner(const std::string& unit) {
    // Only the unit created last can be shown, and repeated calls while it is up post nothing, so
    // each showing reports one display and one revenue.
    if (unit != bannerUnit || bannerShown) return;
    bannerShown = true;
    Notify(0, [unit](AdListener& l) { l.OnAdDisplayed(AdKind::Banner, unit); });
    Notify(0, [revenue = Revenue(AdKind::Banner, unit)](AdListener& l) { l.OnAdRevenuePaid(AdKind::Banner, revenue); });
}

void AdSandbox::HideBanner(const std::string& unit) {
    if (unit == bannerUnit) bannerShown = false;
}

bool AdSandbox::FillsNext(AdKind kind, const Slot& slot) const {
    if (knobs.noFill || (kind == AdKind::Rewarded && knobs.rewardedNoFill)) return false;
    // The k-th load fills when floor(k × rate) steps up: fills spread evenly, the same every run.
    const int k = slot.counts.loads;
    // With a rate of 0.5, load 1 compares floor(0.5) with floor(0) and gets no fill, while load 2
    // compares floor(1) with floor(0.5) and fills. Load must raise the count before asking, so
    // that k starts at 1.
    return std::floor(k * knobs.fillRate) > std::floor((k - 1) * knobs.fillRate);
}

void AdSandbox::Load(AdKind kind, const std::string& unit) {
    Slot& slot = slots[Index(kind)];
    // Each kind has one slot. A repeat for the unit already loading is ignored, while a different
    // unit takes the slot over and discards what it held.
    if (kind == AdKind::Banner || (slot.loading && slot.unit == unit)) return;
    slot.unit = unit;
    slot.ready = false;
    slot.loading = true;
    ++slot.counts.loads;
    // A later load raises the number again, so the answer to an earlier one no longer matches and
    // is dropped without a count or a notice.
    const std::uint64_t generation = ++slot.generation;
    // By now the load is counted and the slot stays marked as loading, just as with a service that
    // never replies.
    if (knobs.neverAnswer) return;
    // The outcome is fixed at the request, so a SetFill call during the delay affects only later
    // loads.
    const bool fills = FillsNext(kind, slot);
    world.inbox.PostAfter(knobs.loadSeconds, [this, kind, unit, generation, fills] {
        Slot& answered = slots[Index(kind)];
        if (answered.generation != generation) return;
        answered.loading = false;
        answered.ready = fills;
        ++(fills ? answered.counts.fills : answered.counts.noFills);
        if (!listener) return;
        if (fills) listener->OnAdLoaded(kind, unit);
        else listener->OnAdLoadFailed(kind, unit, "no fill");
    });
}

bool AdSandbox::IsReady(AdKind kind, const std::string& unit) const {
    const Slot& slot = slots[Index(kind)];
    return slot.ready && slot.unit == unit;
}

void AdSandbox::Show(AdKind kind, const std::string& unit) {
    Slot& slot = slots[Index(kind)];
    std::string reason;
    // The first matching reason wins, and an empty reason lets the show go ahead.
    if (showing) reason = "another ad is showing";
    else if (!IsReady(kind, unit)) reason = "no ad is loaded";
    else if (knobs.showFailure || failNextShow) reason = "the sandbox was told to fail this show";
    if (!reason.empty()) {
        // A failed show uses the loaded ad up, as a real service's does.
        if (!showing) slot.ready = false;
        // Any failed show clears the one-off request, even when it failed for another reason.
        failNextShow = false;
        ++slot.counts.displayFailures;
        Notify(0, [kind, unit, reason](AdListener& l) { l.OnAdDisplayFailed(kind, unit, reason); });
        return;
    }
    slot.ready = false;
    ++slot.counts.shown;
    const std::uint64_t id = nextShowId++;
    showing = Showing{kind, unit, world.time.unscaledTime + knobs.adSeconds, knobs.adSeconds, false, id};
    if (screen) screen->Open(kind);
    Notify(0, [kind, unit](AdListener& l) { l.OnAdDisplayed(kind, unit); });
    Notify(0, [kind, revenue = Revenue(kind, unit)](AdListener& l) { l.OnAdRevenuePaid(kind, revenue); });
    // The id ties this countdown to its own ad. If that ad is closed early and another opens, the
    // old countdown finds a different id and leaves the new ad alone.
    world.inbox.PostAfter(knobs.adSeconds, [this, id] {
        if (showing && showing->id == id) WatchToEnd();
    });
}

double AdSandbox::SecondsLeft() const {
    if (!showing || showing->watched) return 0;
    // The clock can pass endsAt before the countdown callback is delivered, so the result is held
    // at zero.
    return std::max(0.0, showing->endsAt - world.time.unscaledTime);
}

void AdSandbox::Reward(const Showing& ad) {
    ++rewards;
    Notify(0, [unit = ad.unit](AdListener& l) { l.OnAdRewarded(unit); });
}

bool AdSandbox::WatchToEnd() {
    if (!showing) return false;
    // The countdown may end after a script has already called this, so a second call succeeds
    // without paying the reward twice.
    if (showing->watched) return true;
    showing->watched = true;
    if (showing->kind == AdKind::Rewarded && knobs.reward == AdSandboxKnobs::RewardNotice::BeforeClose) Reward(*showing);
    return true;
}

bool AdSandbox::Close() {
    if (!showing) return false;
    // The copy keeps the ad's details for the posted notice. Clearing the showing before the
    // screen closes means a nested Close finds nothing to do.
    const Showing ad = *showing;
    showing.reset();
    if (screen) screen->Close();
    // An ad closed before its end has watched still false and earns nothing; with BeforeClose,
    // WatchToEnd has already paid.
    const bool rewardAfter = ad.kind == AdKind::Rewarded && ad.watched &&
                             knobs.reward == AdSandboxKnobs::RewardNotice::AfterClose;
    world.inbox.Post([this, ad, rewardAfter] {
        if (listener) listener->OnAdHidden(ad.kind, ad.unit);
        // Posted from the delivery: it arrives at the next frame boundary, after the close was handled.
        if (rewardAfter) Reward(ad);
    });
    return true;
}

// Turning fills off needs only noFill, which FillsNext tests first. Turning them on must lift
// every knob that could refuse: a rate of 1 makes the floor step up at each load.
void AdSandbox::SetFill(bool fills) {
    knobs.noFill = !fills;
    if (!fills) return;
    knobs.fillRate = 1;
    knobs.rewardedNoFill = false;
}

// Setting a delay also cancels an earlier SetNeverAnswer for the loads that follow.
void AdSandbox::SetLoadSeconds(double seconds) {
    knobs.loadSeconds = seconds;
    knobs.neverAnswer = false;
}

void AdSandbox::SetNeverAnswer() { knobs.neverAnswer = true; }

}  // namespace Engine
