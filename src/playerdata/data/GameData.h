// The player's aggregate record: the eight records, stored together as one JSON text.
#pragma once

#include "playerdata/records/BusPassPrefs.h"
#include "playerdata/records/DayPrefs.h"
#include "playerdata/records/GameCurrencyPrefs.h"
#include "playerdata/records/GameInfoPrefs.h"
#include "playerdata/records/GamePackagePrefs.h"
#include "playerdata/records/GameSettingPrefs.h"
#include "playerdata/records/RemotePrefs.h"
#include "playerdata/records/UserInfoPrefs.h"

// Each field is named after its record type, as the stored text names it.
struct GameData {
    ::DayPrefs DayPrefs;
    ::GameCurrencyPrefs GameCurrencyPrefs;
    ::GameSettingPrefs GameSettingPrefs;
    ::GamePackagePrefs GamePackagePrefs;
    ::UserInfoPrefs UserInfoPrefs;
    ::RemotePrefs RemotePrefs;
    ::GameInfoPrefs GameInfoPrefs;
    ::BusPassPrefs BusPassPrefs;

    // The load steps of the day, currency, setting, remote, info and season-pass records, in that order;
    // the package and user records take no part. Records missing from the stored text already hold
    // their defaults.
    void LoadData(const PrefsLoadContext& context);
    // The save hooks, in the same order.
    void OnSave();

    // The records in stored order.
    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("DayPrefs", self.DayPrefs);
        v("GameCurrencyPrefs", self.GameCurrencyPrefs);
        v("GameSettingPrefs", self.GameSettingPrefs);
        v("GamePackagePrefs", self.GamePackagePrefs);
        v("UserInfoPrefs", self.UserInfoPrefs);
        v("RemotePrefs", self.RemotePrefs);
        v("GameInfoPrefs", self.GameInfoPrefs);
        v("BusPassPrefs", self.BusPassPrefs);
    }
    bool operator==(const GameData&) const = default;

private:
    template <class F>
    void ForPassRecords(F&& f) {
        for (BasePrefs* record : {static_cast<BasePrefs*>(&DayPrefs), static_cast<BasePrefs*>(&GameCurrencyPrefs),
                                  static_cast<BasePrefs*>(&GameSettingPrefs), static_cast<BasePrefs*>(&RemotePrefs),
                                  static_cast<BasePrefs*>(&GameInfoPrefs), static_cast<BasePrefs*>(&BusPassPrefs)}) {
            f(*record);
        }
    }
};

// The record of the save-game file store: no fields in this version, kept as an extension point.
struct GameDataFileStream {
    virtual ~GameDataFileStream() = default;
    virtual void OnLoad() {}
    virtual void OnSave() {}
    void LoadData() { OnLoad(); }
};
