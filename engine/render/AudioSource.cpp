#include "engine/render/AudioSource.h"

#include <algorithm>

#include "engine/core/Runtime.h"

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
}

void AudioSource::stop() {
    playing_ = false;
}

void AudioSource::onEnable() {
    if (playOnAwake_ && !clip_.empty()) play();
}

void AudioSource::onDisable() {
    playing_ = false;
}

}  // namespace engine
