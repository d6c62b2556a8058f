// The scenery around the lot: one group of simple placeholder shapes per scenery type (Paris, Boat,
// Market), each a ThemeItem under one ThemeManager.
#pragma once

namespace Engine {
class Node;
}

class ThemeManager;

ThemeManager* BuildScenery(Engine::Node* parent);
