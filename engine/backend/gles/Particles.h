#pragma once
// The particles the window shows for each ParticleSystem: emitted at the system's position while it
// emits (along its forward axis, in a 25° cone), moving straight, fading in and out over their life.
// Simulated on the CPU with a generator of their own, so they never disturb the game's random
// sequence.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/render/ParticleSystem.h"

namespace engine::gles {

struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::white();
    /// 0..1: fades in over the first tenth of the life, out over the last third.
    float alpha() const;
};

class ParticleSim {
public:
    /// Most particles one system keeps; emission pauses at the limit.
    static constexpr size_t kMaxPerSystem = 1000;

    /// Advances every active system's particles by `dt` seconds (0 only refreshes the list); systems
    /// no longer in the scene (destroyed, disabled) lose theirs.
    void update(const std::vector<ParticleSystem*>& systems, float dt);

    struct Cloud {
        const ParticleSystem* system = nullptr;
        int layer = 0;
        const std::vector<Particle>* particles = nullptr;
    };
    /// The systems with particles out, for drawing.
    std::vector<Cloud> clouds() const;
    size_t particleCount() const;

private:
    struct State {
        Ref<ParticleSystem> system;
        std::vector<Particle> particles;
        float emitDebt = 0.0f;
        uint32_t rng = 0x9E3779B9u;
        bool seen = false;
    };
    float random01(State& s);
    std::unordered_map<const ParticleSystem*, State> states_;
    uint32_t systemsSeen_ = 0;
};

}  // namespace engine::gles
