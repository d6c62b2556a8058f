// The bus templates of the three sizes: body and model, seats, probe points, trigger volume.
#pragma once

#include "platform/scene/Prefab.h"

// The template of a bus of that BusType value (0..2).
Engine::Prefab BusPrefab(int busType);
