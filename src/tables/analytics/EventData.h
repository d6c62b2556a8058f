// One queued analytics item: an event without parameters, an event with them, or a user property.
#pragma once

#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

// Property items set a user property; the other two kinds log an event.
enum class EventDataType { Property = 0, NormalEvent = 1, ParameterEvent = 2 };

class EventData {
public:
    // The queue owns its items as unique_ptr<EventData>, so deletion through the base must reach
    // the derived strings and parameters.
    virtual ~EventData() = default;
    virtual EventDataType Type() const = 0;
    // The service is passed in at sending time, so an item can be built and queued before the
    // service is ready.
    virtual void FireEvent(Engine::AnalyticsService& service) const = 0;
    // "name a=1 b=text" for an event, "name=value" for a property.
    virtual std::string Describe() const = 0;
};

class NormalEventData final : public EventData {
public:
    explicit NormalEventData(std::string name) : EventName(std::move(name)) {}
    EventDataType Type() const override { return EventDataType::NormalEvent; }
    // Uses the same service call as an event with parameters, with an empty list.
    void FireEvent(Engine::AnalyticsService& service) const override { service.LogEvent(EventName, {}); }
    std::string Describe() const override { return EventName; }

    std::string EventName;
};

// Name and parameters are taken by value and moved in, so the item still owns them when it is sent
// frames after the caller has returned.
class ParatermterEventData final : public EventData {
public:
    ParatermterEventData(std::string name, std::vector<Engine::AnalyticsParameter> parameters)
        : EventName(std::move(name)), paratermterEventDatas(std::move(parameters)) {}
    EventDataType Type() const override { return EventDataType::ParameterEvent; }
    void FireEvent(Engine::AnalyticsService& service) const override {
        service.LogEvent(EventName, paratermterEventDatas);
    }
    std::string Describe() const override { return Engine::DescribeEvent(EventName, paratermterEventDatas); }

    std::string EventName;
    std::vector<Engine::AnalyticsParameter> paratermterEventDatas;
};

// The value is held as text, so numbers are formatted by the caller: level 12 is stored as "12"
// and described as "level=12".
class PropertyEventData final : public EventData {
public:
    PropertyEventData(std::string name, std::string value) : PropertyName(std::move(name)), Value(std::move(value)) {}
    EventDataType Type() const override { return EventDataType::Property; }
    void FireEvent(Engine::AnalyticsService& service) const override { service.SetUserProperty(PropertyName, Value); }
    std::string Describe() const override { return PropertyName + "=" + Value; }

    std::string PropertyName;
    std::string Value;
};
