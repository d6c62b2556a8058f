// The persisted state of the season pass, its reward lines and its rules: the event's states on the
// game's clock, pumpkins to pass levels, and the reward tracks.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/clock/DateTime.h"
#include "playerdata/economy/Enums.h"
#include "playerdata/records/BasePrefs.h"

class DB_BusPassLevel;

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

    static constexpr std::int64_t SecondsPerDay = 86'400;

    // Grows each track to its table's row count.
    void OnLoad(const PrefsLoadContext& context) override;
    // Appends LOCKED lines (id = index) until each track has at least that many; lines are never removed.
    void EnsureLines(int freeLines, int iapLines);

    // The event's state at `now` for a player on `levelReal`. Opens the event (stamps `now`, logs
    // "Unlock Event") at the first query once the player has reached the opening level; Closed is final.
    BusPassEventState GetStateBusPassEvent(const Engine::DateTime& now, int levelReal);
    // Seconds from `now` to the event's end (open + 15 days) and to its close (one day later); negative
    // once past. Both are 0 while the event has not opened: there is no moment to count to.
    int GetSecEndEvent(const Engine::DateTime& now) const;
    int GetSecCloseEvent(const Engine::DateTime& now) const;

    // Adds pumpkins towards the next pass level of `levels`; reaching it starts the next from 0 (the
    // surplus is dropped), one level at most per call. At the top level the pumpkins are lost ("Max Level
    // Bus Pass"); a negative number is refused. Raises OnPumpkinChanged and the pumpkin dot.
    void AddPumpkin(int number, const DB_BusPassLevel& levels);
    // Every LOCKED line whose level is reached becomes CAN_CLAIM; premium lines only once bought.
    void CheckUnlockBusPassReward();
    // The premium track is bought: its reached lines unlock; raises OnBusPassChanged and the pumpkin dot.
    void ActivateBussPass();
    void ClaimBonusPig();
    // Every line of both tracks is CLAIMED (true for empty tracks).
    bool ClaimedAllBusPass() const;
    // The menu's dot: something to collect on an opened event (a line, or the bonus bank once all are).
    bool CanClaimReward() const;
    // Won levels earn pumpkins: the event is open, Unlocked at `now`, and the top level not reached.
    bool IsClaimPumpkin(const Engine::DateTime& now, int levelReal, const DB_BusPassLevel& levels);
    // The bonus bank can be collected: the pass is bought and the top level reached.
    bool IsActiveBonusPig(const DB_BusPassLevel& levels) const;
    void SetFirstOpen();
    void SetShowPopupEndEventOneTime() { showPopupEndEventOneTime = true; }
    // The reward line the pass screen scrolls to: one before the first uncollected line of the free
    // track, or of either track once bought, whichever comes first; 0 when nothing is left.
    int LevelScrollToReward() const;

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
