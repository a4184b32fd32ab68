#pragma once
// The platform's sound output in the window: an SDL audio device playing the synthesised click,
// chime and music loop. Without a sound device it stays silent (saying so once) and still keeps
// the state the game reads. Internal to the SDL backend; the runner installs it.

#include <cstdint>
#include <string>

#include "engine/backend/synth/SynthAudio.h"
#include "engine/platform/AudioOutput.h"

namespace engine::sdl {

class SdlAudioOutput : public platform::AudioOutput {
public:
    /// Opens the default device; `error` is set (and the output silent) when there is none.
    explicit SdlAudioOutput(std::string& error);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool hasDevice() const { return device_ != 0; }

protected:
    void applyMuted(bool muted) override;
    void startOneShot(const std::string& clip) override;
    void startMusic(const std::string& clip, bool loop) override;
    void endMusic() override;

private:
    static void callback(void* self, uint8_t* stream, int bytes);
    synth::SynthMixer mixer_;
    uint32_t device_ = 0;
    bool started_ = false;
};

}  // namespace engine::sdl
