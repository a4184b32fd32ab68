// Audio sources are heard through the runtime's audio output: looping ones as the music.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/AudioSource.h"

using namespace engine;
using Kind = platform::AudioCall::Kind;

TEST(AudioSourceOutput, LoopsPlayAsMusicOthersAsOneShotsAndMutedSourcesStaySilent) {
    Runtime rt;
    auto recorder = std::make_unique<platform::RecordingAudioOutput>();
    // Taken before the unique_ptr is moved into the runtime, which owns the recorder from then on;
    // the test keeps this plain pointer to read the calls.
    platform::RecordingAudioOutput* out = recorder.get();
    rt.addService<platform::AudioOutput>(std::move(recorder));
    AudioSource *music = nullptr, *click = nullptr, *muted = nullptr;
    // The sources are set up while the scene loads. Play-on-awake takes effect after this setup:
    // the music starts without a play() call and with the clip that was set after the component
    // was added.
    rt.scenes().loadSceneNow("t", [&](Scene& s) {
        music = s.createObject("music")->addComponent<AudioSource>();
        music->setClip("Audio/music");
        music->setLoop(true);
        music->setPlayOnAwake(true);
        click = s.createObject("click")->addComponent<AudioSource>();
        click->setClip("Audio/click");
        // Switched off so that the one click recorded comes from the explicit play() below.
        click->setPlayOnAwake(false);
        muted = s.createObject("muted")->addComponent<AudioSource>();
        muted->setClip("Audio/chime");
        muted->setMute(true);
        muted->setPlayOnAwake(false);
    });
    click->play();
    muted->play();
    EXPECT_TRUE(muted->isPlaying());  // it plays, unheard
    music->stop();
    // Music start, click and music stop make three; the muted source's play() adds none. The
    // assertion is fatal because the lines below index into the list.
    ASSERT_EQ(out->calls().size(), 3u);
    EXPECT_EQ(out->calls()[0].kind, Kind::PlayMusic);
    EXPECT_EQ(out->calls()[0].clip, "Audio/music");
    EXPECT_EQ(out->calls()[1].kind, Kind::OneShot);
    EXPECT_EQ(out->calls()[1].clip, "Audio/click");
    EXPECT_EQ(out->calls()[2].kind, Kind::StopMusic);
}
