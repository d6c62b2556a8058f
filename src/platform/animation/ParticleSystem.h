// A particle emitter on a node. Particles live in world space (smoke stays where the bus was) in storage
// made once for `maxParticles`, so a running system allocates nothing. Its numbers come from a generator
// of its own, seeded from the world's generator without drawing from it: effects never change the game,
// and the same world seed gives the same particles.
#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/animation/ParticleSettings.h"
#include "platform/core/Random.h"
#include "platform/scene/Behaviour.h"

namespace Engine {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};  // at birth
    float age = 0;
    float lifetime = 1;

    float Life() const { return lifetime > 0 ? age / lifetime : 1.0f; }  // 0 at birth, 1 at death
};

class ParticleSystem : public Behaviour {
public:
    ParticleSettings settings;
    // Plays at the first frame after each enabling, so a pooled effect that is placed after it is taken
    // from its pool emits where it was placed.
    bool playOnEnable = true;
    bool deactivateWhenDone = false;  // a pooled effect goes back to its pool when its last particle dies
    bool useRealTime = false;

    // Starts a new pass: clears the particles, reseeds, emits the burst.
    void Play();
    // Stops emitting; the particles alive fly on.
    void Stop() { emitting = false; }
    bool IsEmitting() const { return emitting; }
    bool IsAlive() const { return emitting || !particles.empty(); }
    std::span<const Particle> Particles() const { return particles; }
    // Moves every particle by `seconds` and emits what falls due.
    void Simulate(float seconds);

    // The size and colour of a particle now, from the settings' curves over life.
    float SizeOf(const Particle& p) const;
    glm::vec4 ColorOf(const Particle& p) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(int count);
    void Reserve();

    std::vector<Particle> particles;
    RandomGenerator random;
    unsigned plays = 0;
    bool playPending = false;
    bool emitting = false;
    float passTime = 0;
    float emitCredit = 0;  // particles owed to the rate, carried between frames
};

}  // namespace Engine
