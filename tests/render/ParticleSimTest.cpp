// The window's particles: emitted at the rate the game sets while the system emits, fading out
// over their life, gone with their system, and never touching the game's random sequence.

#include <gtest/gtest.h>

#include "engine/backend/gles/Particles.h"
#include "engine/core/core.h"
#include "engine/render/ParticleSystem.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

class ParticleSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.scenes().loadSceneNow("Fx", [&](Scene& s) {
            GameObject* o = s.createObject("Drops");
            o->transform().setPosition({1, 2, 3});
            ps = o->addComponent<ParticleSystem>();
            ps->setEmissionRate(50.0f);
            ps->main().startLifetime = 1.0f;
            ps->main().startSpeed = 2.0f;
        });
        rt.step(0.0f);  // enable: plays on awake
    }
    size_t run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            rt.step(1.0f / 60.0f);
            sim.update(rt.scenes().findObjectsOfType<ParticleSystem>(), 1.0f / 60.0f);
        }
        return sim.particleCount();
    }

    Runtime rt{3};
    ParticleSystem* ps = nullptr;
    gles::ParticleSim sim;
};

TEST_F(ParticleSimTest, EmitsAtItsRateAndParticlesLiveTheirLifetime) {
    ASSERT_TRUE(ps->isEmitting());
    EXPECT_NEAR(static_cast<double>(run(0.5f)), 25.0, 1.0);
    // After a whole lifetime, births and deaths balance at rate × lifetime.
    EXPECT_NEAR(static_cast<double>(run(1.0f)), 50.0, 2.0);
    for (const auto& cloud : sim.clouds())
        for (const gles::Particle& p : *cloud.particles) {
            EXPECT_LT(p.age, p.lifetime);
            // Moving out along the system's forward axis (+z) in a narrow cone.
            const Vec3 d = p.velocity / 2.0f;
            EXPECT_GT(d.z, 0.9f);
        }
    ps->setEmissionRate(0.0f);
    EXPECT_EQ(run(1.1f), 0u) << "no births: the last ones die out";
}

TEST_F(ParticleSimTest, StoppedOrRemovedSystemsEmitNoMore) {
    run(0.5f);
    ps->stop();
    const size_t out = sim.particleCount();
    EXPECT_GT(out, 0u);
    EXPECT_LE(run(0.2f), out) << "stopping ends emission; particles out live on";
    ps->gameObject().setActive(false);
    EXPECT_EQ(run(0.05f), 0u) << "a switched-off effect is cleared";
}

TEST(ParticleSimRandomTest, LeavesTheGamesRandomSequenceAlone) {
    // The same seeded game, once with the window's particles and once without, draws the same numbers.
    auto play = [](bool withParticles) {
        Runtime r(11);
        r.scenes().loadSceneNow("Fx",
                                [](Scene& s) { s.createObject("Sparks")->addComponent<ParticleSystem>(); });
        gles::ParticleSim sim;
        for (int i = 0; i < 30; ++i) {
            r.step(1.0f / 60.0f);
            if (withParticles) sim.update(r.scenes().findObjectsOfType<ParticleSystem>(), 1.0f / 60.0f);
        }
        EXPECT_EQ(sim.particleCount() > 0, withParticles);
        return r.random().range(0, 1 << 30);
    };
    EXPECT_EQ(play(true), play(false));
}

}  // namespace
}  // namespace thimble::rendertest
