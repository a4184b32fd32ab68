#include "engine/render/AudioSource.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/platform/AudioOutput.h"

namespace engine {

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        if (Runtime::exists())
            Runtime::current().log().warning("audio: AudioSource on '" + name() +
                                             "' is switched off and cannot play; enable it first");
        return;
    }
    if (clip_.empty()) return;
    playing_ = true;
    ++playCount_;
    // Heard through the runtime's audio output when there is one (the window's, or a test's fake):
    // a looping source is the music, any other a one-shot sound.
    if (mute_) return;
    if (auto* out = Runtime::current().service<platform::AudioOutput>()) {
        if (loop_)
            out->playMusic(clip_, true);
        else
            out->playOneShot(clip_);
    }
}

void AudioSource::stop() {
    if (playing_ && loop_ && Runtime::exists())
        if (auto* out = Runtime::current().service<platform::AudioOutput>(); out && out->music() == clip_)
            out->stopMusic();
    playing_ = false;
}

void AudioSource::onEnable() {
    if (playOnAwake_ && !clip_.empty()) play();
}

void AudioSource::onDisable() {
    playing_ = false;
}

}  // namespace engine
