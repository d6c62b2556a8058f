// The base of every player record: a load step and a save hook, run by the aggregate's load and save passes.
#pragma once

#include "platform/clock/DateTime.h"

// What the load steps may look at.
struct PrefsLoadContext {
    Engine::DateTime now;            // the game's time at the load pass
    const Engine::TimeZone& zone;    // decodes stored timestamps into local dates
    int busPassFreeLines = 0;        // rows of the free season-pass track
    int busPassIapLines = 0;         // rows of the premium season-pass track
};

// How a stored field is checked beyond its type when it is read back.
enum class FieldRule { Any, NonNegative, Timestamp };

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
