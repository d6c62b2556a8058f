// One entry of the offer sequence: which offer, whether it belongs to the start-of-session list, and its
// state in this run.
#pragma once

#include "playerdata/economy/Enums.h"

struct UserPackageData {
    PackageType packageType = PackageType::None;
    bool isStartSession = false;  // belongs to the start-of-session list
    bool hasAppeared = false;     // already shown in this run
    bool isBreak = false;         // not eligible in the current check

    void UpdateHasAppeared() { hasAppeared = true; }
    void SetIsBreak() { isBreak = true; }
    void ResetIsBreak() { isBreak = false; }
    bool operator==(const UserPackageData&) const = default;
};
