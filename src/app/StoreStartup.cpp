#include "app/StoreStartup.h"

#include <memory>

#include "monetisation/acquisition/CampaignController.h"
#include "monetisation/purchases/QOnController.h"
#include "platform/core/World.h"
#include "platform/services/SandboxConfig.h"
#include "platform/services/SandboxStore.h"
#include "screens/shell/ShellPurchaseScreens.h"

void InstallSandboxStore(Engine::World& world, const std::filesystem::path& dataDir) {
    Engine::PurchaseService::Install(world, std::make_unique<Engine::SandboxStore>(world, dataDir, Engine::SandboxConfig::Of(world)));
    // The world keeps the screens' side for as long as the controller can reach it.
    QOnController::Instance()->SetScreens(&world.services.Emplace<ShellPurchaseScreens>());
    CampaignController::Instance();
}
