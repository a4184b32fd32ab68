#pragma once
// The platform's sound output in the browser: Web Audio playing the synthesised click, chime, action
// sounds and music loop. Browsers let a page make sound only after a gesture, so the audio context
// is made (or resumed) at a touch, click or key; until then, and where the browser has no Web Audio
// at all, the output is silent and still keeps the state the game reads. There are no threads: the
// page's audio callback pulls the mix from here, and the music loop is made a slice at a time.
// Internal to the browser backend; the runner installs it.

#include <string>
#include <vector>

#include "engine/backend/synth/SynthAudio.h"
#include "engine/platform/AudioOutput.h"

namespace engine::web {

class WebAudioOutput : public platform::AudioOutput {
public:
    /// Starts listening for the first gesture; `error` is set (and the output silent) when the
    /// browser has no Web Audio.
    explicit WebAudioOutput(std::string& error);
    ~WebAudioOutput() override;
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    bool hasAudio() const { return available_; }

    /// `frames` interleaved stereo frames of the mix at `sampleRate` (the audio context's rate,
    /// resampled from the mixer's when they differ). Called by the page's audio callback; the
    /// buffer stays valid until the next call.
    const float* pull(int frames, int sampleRate);
    /// One slice of making the music loop; true once it is ready.
    bool prepareMusicStep();

protected:
    void applyMuted(bool muted) override;
    void startOneShot(const std::string& clip) override;
    void startMusic(const std::string& clip, bool loop) override;
    void endMusic() override;

private:
    synth::SynthMixer mixer_;
    synth::RateConverter converter_{mixer_};
    std::vector<float> out_;
    bool available_ = false;
};

}  // namespace engine::web
