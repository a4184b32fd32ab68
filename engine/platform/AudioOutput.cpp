/*
 * Keeps the mute and music state and passes each request to a virtual hook. State is stored before
 * the hook runs, so a hook that reads it sees the new values.
 */
#include "engine/platform/AudioOutput.h"

namespace engine::platform {

void AudioOutput::setMuted(bool muted) {
    muted_ = muted;
    applyMuted(muted);
}

void AudioOutput::playOneShot(std::string_view clip) {
    startOneShot(std::string(clip));
}

void AudioOutput::playMusic(std::string_view clip, bool loop) {
    // The temporary string is built first, so clip may be a view of music_ itself.
    music_ = std::string(clip);
    musicLoops_ = loop;
    startMusic(music_, loop);
}

void AudioOutput::stopMusic() {
    music_.clear();
    musicLoops_ = false;
    endMusic();
}

void RecordingAudioOutput::applyMuted(bool muted) {
    calls_.push_back({AudioCall::Kind::SetMuted, {}, muted});
}
void RecordingAudioOutput::startOneShot(const std::string& clip) {
    calls_.push_back({AudioCall::Kind::OneShot, clip, false});
}
void RecordingAudioOutput::startMusic(const std::string& clip, bool loop) {
    calls_.push_back({AudioCall::Kind::PlayMusic, clip, loop});
}
void RecordingAudioOutput::endMusic() {
    calls_.push_back({AudioCall::Kind::StopMusic, {}, false});
}

}  // namespace engine::platform
