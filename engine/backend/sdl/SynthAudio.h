#pragma once
// The game's sounds, made at start-up rather than loaded: a short click, a soft chime and a gentle
// music loop, mixed into interleaved stereo floats. No device here: the SDL audio output feeds the
// device from mix(), and tests call it directly. Internal to the SDL backend.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

class SynthMixer {
public:
    static constexpr int kSampleRate = 44100;

    struct Clip {
        std::vector<float> samples;  // mono, kSampleRate
    };
    enum class Sound { Click, Chime };

    SynthMixer();

    /// Which synthesised sound stands for a clip's resource path: clicks for taps and buttons,
    /// the chime for everything else.
    static Sound soundFor(std::string_view clip);

    void playOneShot(std::string_view clip);
    /// Starts the music loop from its beginning (made on first use: call prepareMusic() first to
    /// keep that work out of a locked audio callback).
    void playMusic(bool loop);
    void stopMusic();
    void prepareMusic();
    /// Silences the output; everything keeps playing and the music keeps its place.
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }
    bool musicPlaying() const { return musicOn_; }
    size_t voiceCount() const { return voices_.size(); }

    /// Writes `frames` stereo frames (2 × frames floats) of the mix over what `out` held.
    void mix(float* out, int frames);

    const Clip& clip(Sound s) const { return s == Sound::Click ? click_ : chime_; }
    const Clip& music() const { return *music_; }

private:
    struct Voice {
        const Clip* clip;
        size_t position;
    };
    Clip click_;
    Clip chime_;
    std::shared_ptr<Clip> music_;
    std::vector<Voice> voices_;
    size_t musicPosition_ = 0;
    bool musicOn_ = false;
    bool musicLoop_ = true;
    bool muted_ = false;
};

/// The music loop on its own (8 seconds, seamless), for the mixer and for tests.
SynthMixer::Clip makeMusicLoop();

}  // namespace engine::sdl
