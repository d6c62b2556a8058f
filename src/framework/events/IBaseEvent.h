// The common base of every event type, so the registry can hold all of them in one table.
#pragma once

namespace Corvan::Framework {

class IBaseEvent {
public:
    IBaseEvent() = default;
    IBaseEvent(const IBaseEvent&) = delete;
    IBaseEvent& operator=(const IBaseEvent&) = delete;
    virtual ~IBaseEvent() = default;

    // Drops every listener; a world's teardown does this so no listener outlives its world.
    virtual void RemoveAllListeners() = 0;
};

}  // namespace Corvan::Framework
