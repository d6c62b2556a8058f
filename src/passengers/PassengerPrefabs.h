// Builders of the passenger side of the board scene and of the pooled passenger and garage templates.
// Each matches Engine::Prefab: it makes one instance under `parent` and returns its root node.
#pragma once

namespace Engine {
class Node;
}

namespace PassengerPrefabs {

// "ExitArea": the bay row with its ExitArea. Bays 0..6 stand 1.7 m apart on z = 8 (x = -5.1 .. 5.1),
// search order left to right; kinds Normal ×4, Ads ×2, VipIAP (the rightmost). The VIP booster's bay
// (VipAds, hidden) stands left of the row at x = -6.8. Each bay has a BoxButton on layer BoxButton.
Engine::Node* ExitAreaPrefab(Engine::Node* parent);

// "StickmanQueue": the line's spots, exit waypoints and the StickmanQueue. The node is at the origin
// (passengers are placed by world positions under it).
Engine::Node* StickmanQueuePrefab(Engine::Node* parent);

// "NumberDisplayBoard": the remaining-passenger counter.
Engine::Node* NumberDisplayBoardPrefab(Engine::Node* parent);

// Pool template of one passenger (Stickman with its StickmanAnimation).
Engine::Node* StickmanPrefab(Engine::Node* parent);

// Pool template of one garage (Gara with its probes, tagged "Gara", with a box collider on layer Default).
Engine::Node* GaraPrefab(Engine::Node* parent);

}  // namespace PassengerPrefabs
