// The one installed implementation of an outside service per world, with a stand-in made on first use
// when a start-up installed none (tests and tools that never start the app).
#pragma once

#include <memory>
#include <utility>

#include "platform/core/World.h"

namespace Engine {

template <class Service>
struct InstalledService {
    explicit InstalledService(std::unique_ptr<Service> installed) : service(std::move(installed)) {}
    std::unique_ptr<Service> service;
};

template <class Service, class StandIn>
Service& InstalledOf(World& world) {
    auto* installed = world.services.Find<InstalledService<Service>>();
    if (!installed) installed = &world.services.Emplace<InstalledService<Service>>(std::make_unique<StandIn>());
    return *installed->service;
}

template <class Service>
void InstallService(World& world, std::unique_ptr<Service> service) {
    world.services.Emplace<InstalledService<Service>>(std::move(service));
}

}  // namespace Engine
