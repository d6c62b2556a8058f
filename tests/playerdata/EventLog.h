// Records every player-data event raised while it lives, as short readable lines.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/events/Server.h"
#include "playerdata/events/PlayerEvents.h"

// Subscribes to nine player-data events on construction and turns each one into a text line, in
// the order they are raised. The hooks go through the shared Server events and stay in place until
// the destructor takes them off, so a test creates the log before the action it watches and then
// compares lines.
class EventLog {
public:
    EventLog() { HookAll(true); }
    ~EventLog() { HookAll(false); }
    // The listeners hold this object's address, so a copy would receive nothing itself, and its
    // destructor would try to remove hooks it never added.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::vector<std::string> lines;

private:
    template <class E, class Method>
    void Hook(bool on, Method method) {
        // Adding and removing use the same pair of object and method, so the removal matches what
        // was added.
        auto& event = Corvan::Framework::Server::Get<E>();
        if (on) {
            event.AddListener({this, method});
        } else {
            event.RemoveListener({this, method});
        }
    }
    void HookAll(bool on) {
        Hook<OnCoinChanged>(on, &EventLog::Coin);
        Hook<OnBoosterChanged>(on, &EventLog::Booster);
        Hook<OnPumpkinChanged>(on, &EventLog::Pumpkin);
        Hook<OnBusPassChanged>(on, &EventLog::BusPass);
        Hook<OnShowDotNotifi>(on, &EventLog::Dot);
        Hook<OnPackageChanged>(on, &EventLog::Package);
        Hook<OnSettingChanged>(on, &EventLog::Setting);
        Hook<OnVipSlotChanged>(on, &EventLog::VipSlot);
        Hook<OnAcceptShowBannerChanged>(on, &EventLog::AcceptShowBanner);
    }

    void Coin(int coin) { lines.push_back(fmt::format("coin {}", coin)); }
    void Booster(BoosterType booster, int stock) { lines.push_back(fmt::format("booster {} {}", EnumName(booster), stock)); }
    void Pumpkin(int pumpkin, bool levelUp) { lines.push_back(fmt::format("pumpkin {} {}", pumpkin, levelUp)); }
    void BusPass() { lines.push_back("buspass"); }
    void Dot(const std::string& key) { lines.push_back("dot " + key); }
    void Package(PackageType package) { lines.push_back(fmt::format("package {}", EnumName(package))); }
    void Setting() { lines.push_back("setting"); }
    void VipSlot() { lines.push_back("vipslot"); }
    void AcceptShowBanner() { lines.push_back("acceptbanner"); }
};
