/*
 * Emits particles from the node and moves them in world space, so those already flying do not
 * follow the node. Enabling registers the system and marks a play as pending; the first Update
 * starts it, and later ones simulate. Play reseeds the generator and emits the burst, while
 * Simulate first ages and moves the living particles and then emits new ones. Every particle is
 * made in Emit, which keeps the number within maxParticles.
 */
#include "platform/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/animation/EffectRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"

namespace Engine {
namespace {

// A unit vector within `spreadDegrees` of `axis` (unit), uniform over that cap of the sphere.
glm::vec3 InCone(RandomGenerator& random, glm::vec3 axis, float spreadDegrees) {
    const float cosMax = std::cos(glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f)));
    // Equal bands of height on a sphere have equal area, so an even z gives an even spread; 180
    // degrees makes it run from -1 to 1, the whole sphere.
    const float z = random.Range(cosMax, 1.0f);
    const float phi = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    // The helper must not be parallel to the axis, or the cross product would be zero and could
    // not be normalised.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(helper, axis));
    const glm::vec3 v = glm::cross(axis, u);
    return axis * z + (u * std::cos(phi) + v * std::sin(phi)) * r;
}

}  // namespace

void ParticleSystem::Reserve() {
    particles.reserve(static_cast<std::size_t>(std::max(settings.maxParticles, 0)));
}

void ParticleSystem::Play() {
    playPending = false;
    Reserve();
    particles.clear();
    // A copy of the world's generator tells the next number without taking it; the object id and the
    // pass count keep two systems, and two passes of one, apart.
    RandomGenerator probe = World::Current().random;
    random.Seed((static_cast<std::uint64_t>(probe.NextUInt()) << 32) ^ (static_cast<std::uint64_t>(Id().index) << 8) ^ ++plays);
    emitting = true;
    passTime = 0;
    emitCredit = 0;
    Emit(settings.burst);
}

void ParticleSystem::OnEnable() {
    EffectRegistry::Of(World::Current()).Register(this);
    // Waiting for Update lets the spawner place the node first, since Emit reads its position.
    playPending = playOnEnable;
}

void ParticleSystem::OnDisable() {
    EffectRegistry::Of(World::Current()).Unregister(this);
    particles.clear();
    emitting = false;
    playPending = false;
}

void ParticleSystem::Update() {
    if (playPending) {
        playPending = false;
        Play();
        return;  // the burst stands where it was made in this frame
    }
    Simulate(useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (deactivateWhenDone && !IsAlive()) node()->SetActive(false);
}

void ParticleSystem::Emit(int count) {
    const Node& at = *node();
    const glm::vec3 origin = at.Position();
    const float length = glm::length(settings.direction);
    const glm::vec3 axis = length > 0 ? at.TransformDirection(settings.direction / length) : glm::vec3(0, 1, 0);
    const glm::vec3 unitAxis = glm::length(axis) > 0 ? glm::normalize(axis) : glm::vec3(0, 1, 0);
    // What does not fit is dropped: with a limit of 48 and 40 alive, a burst of 20 emits 8.
    const int room = std::max(settings.maxParticles, 0) - static_cast<int>(particles.size());
    for (int i = 0; i < std::min(count, room); ++i) {
        Particle& p = particles.emplace_back();
        // The cube root fills the ball evenly instead of crowding its centre: a draw of 0.125
        // lands at half the radius.
        p.position = origin + InCone(random, unitAxis, 180) * (settings.radius * std::cbrt(random.Value()));
        p.velocity = InCone(random, unitAxis, settings.spreadDegrees) * random.Range(settings.speedMin, settings.speedMax);
        const int colors = std::clamp(settings.colorCount, 1, static_cast<int>(settings.colors.size()));
        p.color = settings.colors[static_cast<std::size_t>(random.Range(0, colors))];
        p.lifetime = random.Range(settings.lifetimeMin, settings.lifetimeMax);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Drag 2 over 0.1 seconds keeps 0.8 of the speed; the floor at zero stops a long step from
    // reversing it.
    const float keep = std::max(0.0f, 1 - settings.drag * seconds);
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            p = particles.back();  // order does not matter to the drawing, so the dead swap out
            particles.pop_back();
            // The index stays put, so the particle just moved into this slot gets its step too.
            continue;
        }
        p.velocity = (p.velocity + settings.gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        ++i;
    }
    // Once emission has ended, the particles still alive go on flying and ageing above.
    if (!emitting) return;
    passTime += seconds;
    // Only the part of the step inside the duration counts: from 0.95 to 1.05 with a duration of 1
    // gives 0.05. A looping emitter counts the whole step, as its next pass follows at once.
    const float running = std::min(seconds, std::max(0.0f, settings.duration - (passTime - seconds)));
    emitCredit += settings.rate * (settings.loop ? seconds : running);
    const int due = static_cast<int>(emitCredit);
    // The fraction is carried over, so low rates still emit: 28 a second at 60 steps a second adds
    // about 0.47 each time and gives the first particle on the third step.
    emitCredit -= static_cast<float>(due);
    Emit(due);
    if (passTime < settings.duration) return;
    if (!settings.loop) {
        emitting = false;
        return;
    }
    // The small floor keeps fmod from a zero divisor when the duration is zero.
    passTime = std::fmod(passTime, std::max(settings.duration, 1e-3f));
    Emit(settings.burst);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return settings.startSize + (settings.endSize - settings.startSize) * std::min(p.Life(), 1.0f);
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    const float t = std::min(p.Life(), 1.0f);
    return p.color * (glm::vec4(1.0f) + (settings.endTint - glm::vec4(1.0f)) * t);
}

}  // namespace Engine
