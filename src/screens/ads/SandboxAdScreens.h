// Puts the sandbox's ads on screen (PopupSandboxAd) and the "no video" notice on the toast, and starts
// the ad manager. Called once at start-up, after the sandbox is installed.
#pragma once

namespace Engine {
class World;
}

void InstallSandboxAdScreens(Engine::World& world);
