// The scenery around the lot: one group of models per scenery type (Paris: a lattice tower, houses,
// trees and lamps; Boat: water, quays, boats and a lighthouse; Market: stalls and crates of fruit), each
// a ThemeItem under one ThemeManager.
#pragma once

namespace Engine {
class Node;
}

class ThemeManager;

ThemeManager* BuildScenery(Engine::Node* parent);
