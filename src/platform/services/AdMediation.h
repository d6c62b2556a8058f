// The ad mediation service as the game sees it: one account key, a banner, and one interstitial and one
// rewarded video per unit, each loaded before it can show. Every answer is a notice to the listener,
// delivered through the world's inbox at a frame boundary, never inside the call that asked.
#pragma once

#include <memory>
#include <string>

#include "platform/services/AdRevenueInfo.h"
#include "platform/services/AdServiceReadiness.h"

namespace Engine {

class World;

enum class AdKind { Banner, Interstitial, Rewarded };
const char* AdKindName(AdKind kind);

// The notices of the service, per unit. Defaults do nothing, so a listener names only what it uses.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdLoaded(AdKind, const std::string& /*unit*/) {}
    virtual void OnAdLoadFailed(AdKind, const std::string& /*unit*/, const std::string& /*reason*/) {}
    virtual void OnAdDisplayed(AdKind, const std::string& /*unit*/) {}
    virtual void OnAdDisplayFailed(AdKind, const std::string& /*unit*/, const std::string& /*reason*/) {}
    virtual void OnAdClicked(AdKind, const std::string& /*unit*/) {}
    virtual void OnAdHidden(AdKind, const std::string& /*unit*/) {}
    virtual void OnAdRewarded(const std::string& /*unit*/) {}
    virtual void OnAdRevenuePaid(AdKind, const AdRevenueInfo&) {}
};

// The boot scene reads it as its AdServiceReadiness: `Initialise` takes the account key, which no
// implementation writes to a log.
class AdMediation : public AdServiceReadiness {
public:
    // One listener at a time; null unregisters. Notices already waiting in the inbox for a listener
    // that has gone are dropped.
    virtual void SetListener(AdListener* listener) = 0;

    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b, float a) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    // Interstitials and rewarded videos: load, ask whether one is ready, show the ready one.
    virtual void Load(AdKind kind, const std::string& unit) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unit) const = 0;
    virtual void Show(AdKind kind, const std::string& unit) = 0;

    // The world's service, or null when none is installed (then nothing ever loads).
    static AdMediation* Find(const World& world);
    static void Install(World& world, std::unique_ptr<AdMediation> service);
};

}  // namespace Engine
