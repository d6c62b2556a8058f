// The event registry: one process-wide instance per event class, made on first request and kept for the run.
#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "framework/events/IBaseEvent.h"

namespace Corvan::Framework {

class Server {
public:
    using EventHubTable = std::unordered_map<std::type_index, std::unique_ptr<IBaseEvent>>;

    // The instance of event class T, default-constructed on the first request. After that a call costs
    // one initialisation-guard check.
    template <class T>
        requires std::derived_from<T, IBaseEvent> && std::default_initializable<T>
    static T& Get() {
        static T& hub = Register<T>();
        return hub;
    }

    // True once T has been created in the registry; listeners are not looked at.
    template <class T>
    static bool HadListener() {
        return eventHubs().contains(std::type_index(typeid(T)));
    }

    // Drops the listeners of every event instance; the instances stay.
    static void RemoveAllListeners();

    // Every event instance by class. Never destroyed, so listeners that detach during program exit still
    // find their event.
    static EventHubTable& eventHubs();

private:
    template <class T>
    static T& Register() {
        auto event = std::make_unique<T>();
        T& ref = *event;
        eventHubs().emplace(std::type_index(typeid(T)), std::move(event));
        return ref;
    }
};

}  // namespace Corvan::Framework
