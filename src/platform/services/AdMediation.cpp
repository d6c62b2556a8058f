/*
 * Keeps the world's ad mediation service in the world's service registry under a private wrapper
 * type, so one lookup finds it whatever its concrete class.
 */
#include "platform/services/AdMediation.h"

#include "platform/core/World.h"

namespace Engine {

namespace {

struct InstalledAdMediation {
    explicit InstalledAdMediation(std::unique_ptr<AdMediation> installed) : service(std::move(installed)) {}
    std::unique_ptr<AdMediation> service;
};

}  // namespace

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
    }
    return "?";
}

// The pointer is borrowed: the wrapper's unique_ptr stays the owner, so callers must not delete
// it.
AdMediation* AdMediation::Find(const World& world) {
    const InstalledAdMediation* installed = world.services.Find<InstalledAdMediation>();
    return installed ? installed->service.get() : nullptr;
}

void AdMediation::Install(World& world, std::unique_ptr<AdMediation> service) {
    world.services.Emplace<InstalledAdMediation>(std::move(service));
}

}  // namespace Engine
