/*
 * Keeps one state per particle system, keyed by its address, and moves it forward once per update:
 * mark, age and move, drop the expired, give birth, then sweep away states that were not marked.
 * Drawing reads the result through clouds(), whose entries point into those states, so they hold
 * only until the next update.
 */
#include "engine/backend/gles/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine::gles {

float Particle::alpha() const {
    // A life of zero or less counts as finished, which avoids the division and gives alpha 0. At t
    // = 0.05 the fade in gives 0.5.
    const float t = lifetime > 0.0f ? std::clamp(age / lifetime, 0.0f, 1.0f) : 1.0f;
    const float in = std::min(1.0f, t / 0.1f);
    const float out = std::min(1.0f, (1.0f - t) / 0.33f);
    return std::max(0.0f, std::min(in, out));
}

float ParticleSim::random01(State& s) {
    // xorshift32: cheap, and the particles' own
    uint32_t x = s.rng;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    s.rng = x;
    // The top 24 bits fit a float exactly, so the result lies in 0..1 and never reaches 1.
    return static_cast<float>(x >> 8) / 16777216.0f;
}

void ParticleSim::update(const std::vector<ParticleSystem*>& systems, float dt) {
    for (auto& [ptr, st] : states_) st.seen = false;
    for (ParticleSystem* ps : systems) {
        if (!ps || !ps->isActiveAndEnabled()) continue;
        auto [it, fresh] = states_.try_emplace(ps);
        State& st = it->second;
        if (fresh || st.system.get() != ps) {  // a new system, maybe where a destroyed one was
            st = State{};
            st.system = Ref<ParticleSystem>(ps);
            // Seeded by the order systems first appear, not by their address, so that a run with
            // the same seed draws the same sparks.
            st.rng ^= (++systemsSeen_) * 2654435761u;
            // Xorshift maps 0 to 0, so a zero seed would repeat for ever.
            if (st.rng == 0) st.rng = 1;
        }
        st.seen = true;
        // The state is already marked as seen, so a paused frame keeps its particles.
        if (dt <= 0.0f) continue;

        for (Particle& p : st.particles) {
            p.age += dt;
            p.position += p.velocity * dt;
        }
        st.particles.erase(std::remove_if(st.particles.begin(), st.particles.end(),
                                          [](const Particle& p) { return p.age >= p.lifetime; }),
                           st.particles.end());

        // Particles already out go on flying; dropping the fraction means a restart begins from
        // nothing.
        if (!ps->isEmitting()) {
            st.emitDebt = 0.0f;
            continue;
        }
        const auto& m = ps->main();
        // Fractions of a particle carry over: a rate of 30 over 0.05 s adds 1.5, so one is born
        // now and 0.5 waits.
        st.emitDebt += std::max(0.0f, ps->emissionRate()) * dt;
        const Transform& tr = ps->transform();
        const Vec3 origin = tr.position();
        const Quat rot = tr.rotation();
        while (st.emitDebt >= 1.0f) {
            st.emitDebt -= 1.0f;
            // The debt is spent even at the limit, so no backlog bursts out once room appears.
            if (st.particles.size() >= kMaxPerSystem) continue;
            // A direction in a 25° cone around forward, uniform over the cap.
            const float cosMax = std::cos(25.0f * 3.14159265f / 180.0f);
            // Equal steps in height along the axis cover equal areas of a sphere, so a uniform cz
            // between about 0.906 and 1 spreads directions evenly; a uniform angle would crowd the
            // centre.
            const float cz = 1.0f - random01(st) * (1.0f - cosMax);
            const float sz = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
            const float phi = random01(st) * 6.2831853f;
            const Vec3 dir = rot * Vec3(sz * std::cos(phi), sz * std::sin(phi), cz);
            Particle p;
            p.position = origin;
            p.velocity = dir * m.startSpeed;
            p.lifetime = std::max(0.01f, m.startLifetime);
            p.size = m.startSize;
            p.color = m.startColor;
            // Spread the frame's births over the frame so a burst is not one clump.
            p.age = random01(st) * std::min(dt, p.lifetime * 0.5f);
            p.position += p.velocity * p.age;
            st.particles.push_back(p);
        }
    }
    // The sweep takes systems that were absent from the list or inactive this time; erase returns
    // the next valid iterator.
    for (auto it = states_.begin(); it != states_.end();)
        it = it->second.seen ? std::next(it) : states_.erase(it);
}

std::vector<ParticleSim::Cloud> ParticleSim::clouds() const {
    std::vector<Cloud> out;
    for (const auto& [ptr, st] : states_) {
        const ParticleSystem* ps = st.system.get();
        if (!ps || st.particles.empty()) continue;
        out.push_back({ps, ps->gameObject().layer, &st.particles});
    }
    return out;
}

size_t ParticleSim::particleCount() const {
    size_t n = 0;
    for (const auto& [ptr, st] : states_) n += st.particles.size();
    return n;
}

}  // namespace engine::gles
