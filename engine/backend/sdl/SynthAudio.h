#pragma once
// The game's sounds, made at start-up rather than loaded: a short click, a soft chime, one sound for
// each station's action, a little fanfare and a gentle music loop, mixed into interleaved stereo
// floats. No device here: the SDL audio output feeds the
// device from mix(), and tests call it directly. Internal to the SDL backend.

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::sdl {

class SynthMixer {
public:
    static constexpr int kSampleRate = 44100;

    struct Clip {
        std::vector<float> samples;  // mono, kSampleRate
    };
    enum class Sound { Click, Chime, Scrub, Steam, Water, Needle, Print, Stick, Fanfare };
    static constexpr int kSoundCount = 9;
    /// Highest voices of one sound at once: a throttled action sound replaces its oldest voice
    /// rather than piling up.
    static constexpr size_t kVoicesPerSound = 2;

    SynthMixer();
    ~SynthMixer();
    SynthMixer(const SynthMixer&) = delete;
    SynthMixer& operator=(const SynthMixer&) = delete;

    /// Which synthesised sound stands for a clip's resource path: each action's own clip
    /// ("Audio/scrub", "Audio/steam", "Audio/water", "Audio/needle", "Audio/print", "Audio/stick",
    /// "Audio/fanfare"), clicks for taps and buttons, the chime for everything else.
    static Sound soundFor(std::string_view clip);

    void playOneShot(std::string_view clip);
    /// Starts the music loop from its beginning. While it is being made in the background the music
    /// stays silent and starts from its beginning once it is ready; with no background making
    /// started, it is made here on first use.
    void playMusic(bool loop);
    void stopMusic();
    /// Starts making the music loop on a worker thread (about 50 ms of CPU), so that opening the
    /// window does not wait for it. Call it before the audio device starts mixing.
    void prepareMusicInBackground();
    /// Makes the music loop now, or waits for the background making to finish. Call it only where
    /// nothing mixes at the same time (the device's lock held, or no device).
    void prepareMusic();
    /// True once the music loop is ready to play (asked where nothing mixes at the same time).
    bool musicReady() const;
    /// Silences the output; everything keeps playing and the music keeps its place.
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }
    bool musicPlaying() const { return musicOn_; }
    size_t voiceCount() const { return voices_.size(); }

    /// Writes `frames` stereo frames (2 × frames floats) of the mix over what `out` held.
    void mix(float* out, int frames);

    const Clip& clip(Sound s) const { return clips_[static_cast<size_t>(s)]; }
    /// The music loop; call prepareMusic() first.
    const Clip& music() const { return *music_; }

private:
    struct Voice {
        Sound sound;
        size_t position;
    };
    /// Takes the background-made loop over once the worker has finished (without waiting for it).
    void adoptMusic();

    std::array<Clip, kSoundCount> clips_;
    std::shared_ptr<Clip> music_;
    // The background making: the worker fills made_, then sets madeReady_; the mixing side reads
    // made_ only after seeing madeReady_.
    std::thread worker_;
    std::shared_ptr<Clip> made_;
    std::atomic<bool> madeReady_{false};
    std::vector<Voice> voices_;
    size_t musicPosition_ = 0;
    bool musicOn_ = false;
    bool musicLoop_ = true;
    bool muted_ = false;
};

/// The music loop on its own (8 seconds, seamless), for the mixer and for tests.
SynthMixer::Clip makeMusicLoop();

}  // namespace engine::sdl
