// The remote keys applied to the player's remote settings and the active popup-configuration table.
// Only keys the service holds a value for are applied, each only when it passes its check; any other
// key keeps its stored (or default) value, a refused one with the diagnostic
// "Remote value refused: <key>: <reason>".
#pragma once

class RemotePrefs;
class TableSet;

namespace Engine {
class RemoteConfigService;
}

void ApplyRemoteConfig(const Engine::RemoteConfigService& service, RemotePrefs& prefs, TableSet& tables);
