// The persisted state of the season pass and its reward lines.
#pragma once

#include <cstdint>
#include <vector>

#include "playerdata/economy/Enums.h"
#include "playerdata/records/BasePrefs.h"

// One reward line of a track: its row key in the track's table (also its index) and its state.
struct BusPassDataPrefs {
    int id = 0;
    ItemState itemState = ItemState::LOCKED;

    // CLAIMED, then the pumpkin dot notification.
    void Claim();
    void SetCanClaim() { itemState = ItemState::CAN_CLAIM; }
    bool Claimed() const { return itemState == ItemState::CLAIMED; }
    bool CanClaim() const { return itemState == ItemState::CAN_CLAIM; }
    bool Locked() const { return itemState == ItemState::LOCKED; }

    // A line read from a list starts as the LOCKED line of its index.
    static BusPassDataPrefs ListElement(std::size_t index) { return BusPassDataPrefs{static_cast<int>(index)}; }

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("id", self.id, FieldRule::NonNegative);
        v("itemState", self.itemState);
    }
    bool operator==(const BusPassDataPrefs&) const = default;
};

class BusPassPrefs : public BasePrefs {
public:
    std::int64_t timeOpenEventData = 0;  // binary local moment the event opened (0: not yet)
    bool activeMode = false;             // the event has opened; never reset
    int pumpkin = 0;                     // pumpkins towards the next pass level
    int level = 0;                       // pass level reached (0: none)
    bool activateBusPass = false;        // the premium track is bought
    bool claimBonusPig = false;          // the bonus bank was collected
    bool firstOpen = false;              // the new-event announcement was shown
    bool showPopupEndEventOneTime = false;  // the event-ended announcement was shown
    std::vector<BusPassDataPrefs> lstBusPassDataPrefs_Free;  // free track, index = reward id
    std::vector<BusPassDataPrefs> lstBusPassDataPrefs_IAP;   // premium track, likewise

    // Grows each track to its table's row count.
    void OnLoad(const PrefsLoadContext& context) override;
    // Appends LOCKED lines (id = index) until each track has at least that many; lines are never removed.
    void EnsureLines(int freeLines, int iapLines);

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("timeOpenEventData", self.timeOpenEventData, FieldRule::Timestamp);
        v("activeMode", self.activeMode);
        v("pumpkin", self.pumpkin);
        v("level", self.level, FieldRule::NonNegative);
        v("activateBusPass", self.activateBusPass);
        v("claimBonusPig", self.claimBonusPig);
        v("firstOpen", self.firstOpen);
        v("showPopupEndEventOneTime", self.showPopupEndEventOneTime);
        v("lstBusPassDataPrefs_Free", self.lstBusPassDataPrefs_Free);
        v("lstBusPassDataPrefs_IAP", self.lstBusPassDataPrefs_IAP);
    }
    bool operator==(const BusPassPrefs&) const = default;
};
