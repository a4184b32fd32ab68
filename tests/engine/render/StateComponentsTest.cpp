/*
 * Checks the state that particle systems, animators and audio sources report, not what is seen or
 * heard. Each test starts a Runtime before it touches scenes(), adds components to objects in the
 * active scene, then changes them and reads them back. Playing state moves by direct calls, by
 * switching an object or component on or off, and, for particles, by time that passes in rt.run().
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/render.h"

using namespace engine;

TEST(ParticleSystem, PlaysOnEnableAndANonLoopingCycleEndsAfterItsParticlesDie) {
    Runtime rt;
    GameObject* go = scenes().activeScene().createObject("burst");
    GameObject* child = scenes().activeScene().createObject("sparks", go);
    auto* ps = go->addComponent<ParticleSystem>();
    auto* sparks = child->addComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());  // play on awake by default
    EXPECT_EQ(ps->playCount(), 1);

    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());  // children stop with it

    ps->main().looping = false;
    ps->main().duration = 1.0f;
    ps->main().startLifetime = 0.5f;
    // False leaves the children out, unlike the stop() above, which reached them.
    ps->play(false);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());
    rt.run(11, 0.1f);  // 1.1 s: emission over, particles still alive
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // A particle born just before emission ends at 1.0 s lives until about 1.5 s, so at 1.6 s none
    // is left.
    rt.run(5, 0.1f);  // 1.6 s
    EXPECT_FALSE(ps->isPlaying());

    ps->setEmissionRate(12.5f);
    EXPECT_FLOAT_EQ(ps->emissionRate(), 12.5f);
    go->setActive(false);
    EXPECT_FALSE(sparks->isPlaying());  // switched off with its object
}

TEST(Animator, ParametersKeepTheirKindAndValue) {
    Runtime rt;
    auto* anim = scenes().activeScene().createObject("customer")->addComponent<Animator>();
    anim->setBool("Order", true);
    anim->setInteger("Random", 2);
    anim->setFloat("Blend", 0.25f);
    anim->setTrigger("Laugh");
    anim->setSpeed(1.2f);

    EXPECT_TRUE(anim->getBool("Order"));
    EXPECT_EQ(anim->getInteger("Random"), 2);
    EXPECT_FLOAT_EQ(anim->getFloat("Blend"), 0.25f);
    EXPECT_TRUE(anim->isTriggerSet("Laugh"));
    EXPECT_FLOAT_EQ(anim->speed(), 1.2f);

    // Unknown names and reads of another kind give the default.
    EXPECT_FALSE(anim->getBool("Missing"));
    // "Order" holds the bool true, which is not converted to 1.
    EXPECT_EQ(anim->getInteger("Order"), 0);
    EXPECT_FALSE(anim->hasParameter("Missing"));

    anim->resetTrigger("Laugh");
    EXPECT_FALSE(anim->isTriggerSet("Laugh"));
    anim->setInteger("Order", 4);  // set as another kind: it becomes that kind
    EXPECT_EQ(anim->getInteger("Order"), 4);
    EXPECT_FALSE(anim->getBool("Order"));
}

TEST(AudioSource, PlaysOnEnableOnlyWithAClipAndStopsWhenSwitchedOff) {
    Runtime rt;
    GameObject* go = scenes().activeScene().createObject("music");
    auto* silent = go->addComponent<AudioSource>();
    EXPECT_FALSE(silent->isPlaying());  // no clip

    GameObject* other = scenes().activeScene().createObject("sfx");
    // Switched off before the source is added, so play() below finds it not running and the clip
    // is in place when the object is switched on.
    other->setActive(false);
    auto* music = other->addComponent<AudioSource>();
    music->setClip("Audio/theme");
    music->setLoop(true);
    // Out of range on purpose: the volume is held to at most 1.
    music->setVolume(3.0f);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    music->play();  // not running yet: refused with a warning
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(rt.log().lines().back().level, LogLevel::Warning);

    other->setActive(true);
    EXPECT_TRUE(music->isPlaying());
    // The refused play() is not counted, so switching the object on is the first.
    EXPECT_EQ(music->playCount(), 1);
    music->setMute(true);
    EXPECT_TRUE(music->isPlaying());  // muted, still playing
    music->setEnabled(false);
    EXPECT_FALSE(music->isPlaying());
}
