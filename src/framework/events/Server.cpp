// The registry's table, created on first use so it exists before any static initialiser may need it.
#include "framework/events/Server.h"

namespace Corvan::Framework {

Server::EventHubTable& Server::eventHubs() {
    static auto* table = new EventHubTable();
    return *table;
}

void Server::RemoveAllListeners() {
    for (auto& [type, event] : eventHubs()) event->RemoveAllListeners();
}

}  // namespace Corvan::Framework
