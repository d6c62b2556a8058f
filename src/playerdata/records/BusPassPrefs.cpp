// Season-pass rules: reward lines, the event's states and countdowns, pumpkins and the tracks.
#include "playerdata/records/BusPassPrefs.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

#include "framework/events/Server.h"
#include "platform/core/Log.h"
#include "playerdata/events/DotKeys.h"
#include "playerdata/events/PlayerEvents.h"
#include "playerdata/records/Saturating.h"
#include "tables/DB_BusPassLevel.h"
#include "tables/DataConnector.h"

namespace {

void ShowPumpkinDot() { Corvan::Framework::Server::Get<OnShowDotNotifi>().Dispatch(DotKeys::pumpkin); }

// The zone of `now`: a stored moment only needs its universal ticks, the offset is carried along.
class ZoneOf final : public Engine::TimeZone {
public:
    // Takes the offset from `now` and returns it for whatever moment is asked, so decoding a
    // stored moment needs no real time zone from the caller.
    explicit ZoneOf(const Engine::DateTime& now) : offset(now.OffsetSeconds()) {}
    int UtcOffsetSeconds(std::int64_t) const override { return offset; }

private:
    int offset;
};

// Limits a 64-bit second count to the int range, so a very distant moment gives INT_MAX or INT_MIN
// instead of a wrapped value with the wrong sign.
int ClampToInt(std::int64_t seconds) { return static_cast<int>(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX)); }

// Index of the first line not collected yet.
std::optional<int> FirstUnclaimed(const std::vector<BusPassDataPrefs>& lines) {
    // LOCKED lines count as unclaimed too, not just those ready to collect. An empty or fully
    // claimed track gives no index.
    const auto found = std::find_if(lines.begin(), lines.end(), [](const BusPassDataPrefs& line) { return !line.Claimed(); });
    if (found == lines.end()) return std::nullopt;
    return static_cast<int>(found - lines.begin());
}

// Seconds from `now` to `days` after the opening, in whole seconds truncated toward zero.
std::int64_t SecondsToDay(const BusPassPrefs& pass, const Engine::DateTime& now, std::int64_t days) {
    // A stored value that cannot be decoded falls back to a default DateTime below. With days = 15
    // the target lies 15 * 86,400 = 1,296,000 seconds after the opening.
    const std::optional<Engine::DateTime> open = Engine::DateTime::FromBinary(pass.timeOpenEventData, ZoneOf(now));
    return Engine::DateTime::SecondsBetween(now, open.value_or(Engine::DateTime{}).AddSeconds(days * BusPassPrefs::SecondsPerDay));
}

}  // namespace

void BusPassDataPrefs::Claim() {
    itemState = ItemState::CLAIMED;
    ShowPumpkinDot();
}

void BusPassPrefs::OnLoad(const PrefsLoadContext& context) {
    EnsureLines(context.busPassFreeLines, context.busPassIapLines);
}

void BusPassPrefs::EnsureLines(int freeLines, int iapLines) {
    // The pairs hold pointers to the member vectors, so the lines are appended to the record
    // itself and not to copies.
    for (auto [track, count] : {std::pair{&lstBusPassDataPrefs_Free, freeLines}, std::pair{&lstBusPassDataPrefs_IAP, iapLines}}) {
        while (static_cast<int>(track->size()) < count) {
            // The size is read before the push, so the new id equals the new line's index: a track
            // of 3 grown to 5 gains ids 3 and 4.
            track->push_back({static_cast<int>(track->size()), ItemState::LOCKED});
        }
    }
}

// Not a pure query: it can open the event and change the persisted fields. Once the event is open,
// `levelReal` no longer matters and the state follows from the clock alone.
BusPassEventState BusPassPrefs::GetStateBusPassEvent(const Engine::DateTime& now, int levelReal) {
    if (activeMode) {
        const std::int64_t days = DataConnector::GetDayOfBusPassEvent();
        if (SecondsToDay(*this, now, days) > 0) return BusPassEventState::Unlocked;
        // With a 15-day event, Ended covers the day after the end, and from 16 days after the
        // opening the state is Closed.
        return SecondsToDay(*this, now, days + 1) <= 0 ? BusPassEventState::Closed : BusPassEventState::Ended;
    }
    if (levelReal < DataConnector::GetLevelUnlockBusPassEvent()) return BusPassEventState::Lock;
    timeOpenEventData = now.ToBinary();
    activeMode = true;
    Engine::Log::Error("Unlock Event");
    return BusPassEventState::Unlocked;
}

int BusPassPrefs::GetSecEndEvent(const Engine::DateTime& now) const {
    if (!activeMode) return 0;
    return ClampToInt(SecondsToDay(*this, now, DataConnector::GetDayOfBusPassEvent()));
}

int BusPassPrefs::GetSecCloseEvent(const Engine::DateTime& now) const {
    if (!activeMode) return 0;
    return ClampToInt(SecondsToDay(*this, now, DataConnector::GetDayOfBusPassEvent() + 1));
}

void BusPassPrefs::AddPumpkin(int number, const DB_BusPassLevel& levels) {
    if (number < 0) {
        Engine::Log::Error("Pumpkins cannot be taken away: {} refused", number);
        return;
    }
    // The row of the next level holds the pumpkins needed to reach it; no such row means the top
    // level, and the call ends without raising an event.
    const DB_BusPassLevel_Model* next = levels.Find(level + 1);
    if (!next) {
        Engine::Log::Error("Max Level Bus Pass");
        return;
    }
    pumpkin = SaturatingAdd(pumpkin, number);
    bool levelUp = false;
    // Example: 8 pumpkins plus 5 against a need of 10 makes 13, so the level rises by one and the
    // count restarts at 0, dropping 3.
    if (pumpkin >= next->number) {
        pumpkin = 0;
        level += 1;
        // Must follow the level increase, since it compares the lines with the new level. The
        // event goes out last, so listeners find the lines already unlocked.
        CheckUnlockBusPassReward();
        levelUp = true;
    }
    Corvan::Framework::Server::Get<OnPumpkinChanged>().Dispatch(pumpkin, levelUp);
    ShowPumpkinDot();
}

void BusPassPrefs::CheckUnlockBusPassReward() {
    for (auto [track, open] : {std::pair{&lstBusPassDataPrefs_Free, true}, std::pair{&lstBusPassDataPrefs_IAP, activateBusPass}}) {
        if (!open) continue;
        for (std::size_t i = 0; i < track->size(); ++i)
            if ((*track)[i].Locked() && level >= static_cast<int>(i) + 1) (*track)[i].SetCanClaim();
    }
}

void BusPassPrefs::ActivateBussPass() {
    // Set before the unlock check, which skips the premium track while this flag is false; levels
    // reached before the purchase then pay out at once.
    activateBusPass = true;
    CheckUnlockBusPassReward();
    Corvan::Framework::Server::Get<OnBusPassChanged>().Dispatch();
    ShowPumpkinDot();
}

void BusPassPrefs::ClaimBonusPig() {
    claimBonusPig = true;
    ShowPumpkinDot();
}

// The premium track counts even when it is not bought, so its unclaimed lines keep this false.
bool BusPassPrefs::ClaimedAllBusPass() const { return !FirstUnclaimed(lstBusPassDataPrefs_Free) && !FirstUnclaimed(lstBusPassDataPrefs_IAP); }

bool BusPassPrefs::CanClaimReward() const {
    if (!activeMode) return false;
    const auto canClaim = [](const BusPassDataPrefs& line) { return line.CanClaim(); };
    if (std::any_of(lstBusPassDataPrefs_Free.begin(), lstBusPassDataPrefs_Free.end(), canClaim) ||
        std::any_of(lstBusPassDataPrefs_IAP.begin(), lstBusPassDataPrefs_IAP.end(), canClaim))
        return true;
    return !claimBonusPig && ClaimedAllBusPass();
}

bool BusPassPrefs::IsClaimPumpkin(const Engine::DateTime& now, int levelReal, const DB_BusPassLevel& levels) {
    // Testing activeMode first keeps this check from opening the event, which GetStateBusPassEvent
    // would otherwise do for a player at the opening level.
    return activeMode && level < levels.Count() && GetStateBusPassEvent(now, levelReal) == BusPassEventState::Unlocked;
}

bool BusPassPrefs::IsActiveBonusPig(const DB_BusPassLevel& levels) const { return activateBusPass && level >= levels.Count(); }

void BusPassPrefs::SetFirstOpen() {
    firstOpen = true;
    ShowPumpkinDot();
}

int BusPassPrefs::LevelScrollToReward() const {
    const std::optional<int> free = FirstUnclaimed(lstBusPassDataPrefs_Free);
    const int a = free ? std::max(*free - 1, 0) : 0;
    if (!activateBusPass) return a;
    const std::optional<int> premium = FirstUnclaimed(lstBusPassDataPrefs_IAP);
    const int b = premium ? std::max(*premium - 1, 0) : 0;
    if (free && premium) return std::min(a, b);
    if (free) return a;
    return b;
}
