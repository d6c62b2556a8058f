// The music switch and its event.
#include "playerdata/records/GameSettingPrefs.h"

#include "framework/events/Server.h"
#include "playerdata/events/PlayerEvents.h"

void GameSettingPrefs::SetMusic(bool value) {
    music = value;
    Corvan::Framework::Server::Get<OnSettingChanged>().Dispatch();
}
