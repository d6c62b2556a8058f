// The base of every player record: a load step and a save hook, run by the aggregate's load and save passes.
#pragma once

#include "platform/clock/DateTime.h"
#include "platform/text/JsonRecord.h"

// What the load steps may look at.
struct PrefsLoadContext {
    Engine::DateTime now;            // the game's time at the load pass
    const Engine::TimeZone& zone;    // decodes stored timestamps into local dates
    int busPassFreeLines = 0;        // rows of the free season-pass track
    int busPassIapLines = 0;         // rows of the premium season-pass track
};

// How a stored field is checked beyond its type when it is read back.
namespace FieldRule {
inline constexpr Engine::Json::FieldRule NonNegative = Engine::Json::FieldRule::AtLeast(0);
// A stored local moment: 0 (not set yet) or a binary date value.
inline bool IsStoredMoment(std::int64_t value) { return value == 0 || Engine::DateTime::IsValidBinary(value); }
inline constexpr Engine::Json::FieldRule Timestamp{.accepts = &IsStoredMoment, .wanted = "a date value"};
}  // namespace FieldRule

class BasePrefs {
public:
    virtual ~BasePrefs() = default;
    virtual void OnLoad(const PrefsLoadContext& context) = 0;
    virtual void OnSave() {}
    bool operator==(const BasePrefs&) const = default;

protected:
    BasePrefs() = default;
    BasePrefs(const BasePrefs&) = default;
    BasePrefs& operator=(const BasePrefs&) = default;
};
