/*
 * Plays the synth mixer's sound through an SDL audio device. SDL calls back on its own thread for
 * samples, so the other methods lock the device while they change the mixer. Without a device,
 * sound and music requests do nothing.
 */
#include "engine/backend/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlLate.h"

namespace engine::sdl {

SdlAudioOutput::SdlAudioOutput(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio: no sound system (") + SDL_GetError() + "); playing silently";
        return;
    }
    // Kept apart from device_ so that the subsystem is shut down even when no device opens.
    started_ = true;
    SDL_AudioSpec want{};
    want.freq = synth::SynthMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlAudioOutput::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert for the hardware, so the callback gets the format
    // asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        error = std::string("audio: no sound device (") + SDL_GetError() + "); playing silently";
        return;
    }
    // The music loop is made while the window opens and the level loads, not on the way to them.
    mixer_.prepareMusicInBackground();
    // Devices open paused; callbacks begin here, after the mixer is set up.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing ends the callbacks before mixer_ is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::callback(void* self, uint8_t* stream, int bytes) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    // A stereo float frame takes 8 bytes, so 4096 bytes ask for 512 frames.
    out->mixer_.mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioOutput::applyMuted(bool muted) {
    if (device_) SDL_LockAudioDevice(device_);
    // Applied even without a device, when there is no callback to lock out.
    mixer_.setMuted(muted);
    if (device_) SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::startOneShot(const std::string& clip) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_.playOneShot(clip);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::startMusic(const std::string&, bool loop) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);  // the loop is being made in the background: nothing waits here
    mixer_.playMusic(loop);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::endMusic() {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    mixer_.stopMusic();
    SDL_UnlockAudioDevice(device_);
}

}  // namespace engine::sdl
