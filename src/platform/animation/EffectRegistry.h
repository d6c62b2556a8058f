// The running particle systems and highlights of a world, in the order they were enabled, for the
// draw list. Kept in the world's services.
#pragma once

#include <span>
#include <vector>

namespace Engine {

class Highlight;
class ParticleSystem;
class World;

class EffectRegistry {
public:
    void Register(ParticleSystem* system);
    void Unregister(ParticleSystem* system);
    void Register(Highlight* highlight);
    void Unregister(Highlight* highlight);
    std::span<ParticleSystem* const> Systems() const { return systems; }
    std::span<Highlight* const> Highlights() const { return highlights; }

    static EffectRegistry& Of(World& world);

private:
    std::vector<ParticleSystem*> systems;
    std::vector<Highlight*> highlights;
};

}  // namespace Engine
