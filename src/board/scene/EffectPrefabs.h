// Pool templates of the two short bus effects: the bump spark and the boarding pop.
#pragma once

#include "platform/scene/Prefab.h"

Engine::Prefab CarImpactPrefab();
Engine::Prefab CarCollectFxPrefab();
