// The ad mediation stand-in of this desktop build, with its knobs from the sandbox file, its popup and
// the ad manager that drives it.
#pragma once

namespace Engine {
class World;
}

void InstallSandboxAds(Engine::World& world);
