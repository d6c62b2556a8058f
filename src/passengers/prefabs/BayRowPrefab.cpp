// The bay row: seven bays of the row plus the VIP booster's bay, each with its points, looks and tap target.
#include <string>

#include <fmt/format.h>

#include "board/level/Layers.h"
#include "board/scene/EffectPrefabs.h"
#include "board/scene/Looks.h"
#include "passengers/PassengerLayout.h"
#include "passengers/PassengerPrefabs.h"
#include "passengers/bays/BoxButton.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/prefabs/BayModel.h"
#include "passengers/prefabs/PrefabParts.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Node.h"

namespace {

using PrefabParts::Point;
namespace L = PassengerLayout;

// Here x and z give the footprint of the tap collider. The drawn marking comes from
// BayModel::Marking, which is not given this size, so the two have to be kept in step by hand.
constexpr glm::vec3 markingSize{1.4f, 0.02f, 3.8f};

// Builds one bay under the row and returns its PlaceArea. The node sits at the depth where a bus
// stops, and `index` goes into both the node's name and AreaIndex, so it must be unique across the
// row and the VIP bay.
PlaceArea* MakeBay(Engine::Node* row, int index, PlaceType type, float x) {
    Engine::Node* bay = Point(row, fmt::format("PlaceArea_{}", index), {x, 0.0f, L::BayStopZ});
    bay->layer = Layers::BoxButton;

    Looks::Mesh(bay, "Marking", BayModel::Marking(type), glm::vec3(0.0f), Looks::White, false);

    auto* area = bay->AddComponent<PlaceArea>();
    area->type = type;
    area->AreaIndex = index;
    area->stopPoint = Point(bay, "StopPoint", glm::vec3(0.0f));
    // Child positions are local to the bay, which already stands at BayStopZ. Subtracting it turns
    // a depth of the layout into an offset from the bay.
    area->enterPoint = Point(bay, "EnterPoint", {0.0f, 0.0f, L::BayEnterZ - L::BayStopZ});
    area->stickmanEnterPoint = Point(bay, "StickmanEnterPoint", {0.0f, 0.0f, L::BayStickmanEnterZ - L::BayStopZ});
    area->unlockAnimator = UnlockBurst(bay, {0.0f, 0.3f, 0.0f});

    // An Ads bay shows a padlock until it is opened.
    if (type == PlaceType::Ads) {
        Engine::Node* padlock = Looks::Mesh(bay, "LockedLook", BayModel::Padlock(), glm::vec3(0.0f))->node();
        area->OnUnlock.emplace_back([padlock] { padlock->SetActive(false); });
    }

    // Centred at 0.05 with a height of 0.1, the collider spans y 0 to 0.1, a thin slab resting on
    // the ground.
    bay->AddComponent<Engine::BoxCollider>(Engine::BoxColliderDef{{0.0f, 0.05f, 0.0f}, {markingSize.x, 0.1f, markingSize.z}});
    auto* button = bay->AddComponent<BoxButton>();
    button->hitLayers = Layers::BoxButtonMask;
    area->button = button;
    return area;
}

}  // namespace

Engine::Node* PassengerPrefabs::ExitAreaPrefab(Engine::Node* parent) {
    Engine::Node* root = Engine::Node::Create("ExitArea", parent);
    // Awake and OnEnable run once every reference below is set.
    root->SetActive(false);
    auto* row = root->AddComponent<ExitArea>();
    for (int k = 0; k < L::BayCount; ++k) {
        PlaceArea* bay = MakeBay(root, k, L::BayKinds[static_cast<size_t>(k)], L::BayX(k));
        row->placeAreas.push_back(bay);
        // The VipIAP bay is also one of the regular bays: it stays in placeAreas and is merely
        // remembered here a second time.
        if (bay->Type() == PlaceType::VipIAP) row->IapVipArea = bay;
    }
    // This bay is not added to placeAreas, so a loop over that list does not meet it.
    row->adsVipArea = MakeBay(root, L::VipAdsAreaIndex, PlaceType::VipAds, L::VipAdsBayX);
    root->SetActive(true);
    return root;
}
