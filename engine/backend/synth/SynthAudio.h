#pragma once
// The game's sounds, made at start-up rather than loaded: a short click, a soft chime, one sound for
// each station's action, a little fanfare and a gentle music loop, mixed into interleaved stereo
// floats. No device here: the desktop's SDL audio output and the browser's Web Audio output feed
// their devices from mix(), and tests call it directly.

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::synth {

class MusicMaker;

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
    /// window does not wait for it. Call it before the audio device starts mixing. (Built for the
    /// browser, which has no threads, it starts the step-wise making instead.)
    void prepareMusicInBackground();
    /// Makes the music loop a slice at a time instead, where there are no threads (the browser):
    /// from now on nothing makes it all at once, playMusic() included, and each prepareMusicStep()
    /// adds a slice; the music stays silent until the last one.
    void prepareMusicInSteps();
    /// Work of about this many samples (a millisecond or two) per step.
    static constexpr size_t kMusicStepSamples = 65536;
    /// One slice of the step-wise making; true once the music loop is ready (at once when it is not
    /// being made in steps). Call it only where nothing mixes at the same time.
    bool prepareMusicStep(size_t sampleBudget = kMusicStepSamples);
    /// Makes the music loop now, or waits for the background making (or the rest of the steps) to
    /// finish. Call it only where nothing mixes at the same time (the device's lock held, or no device).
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
    // The step-wise making; nullptr when the music is not being made in steps.
    std::unique_ptr<MusicMaker> maker_;
    std::vector<Voice> voices_;
    size_t musicPosition_ = 0;
    bool musicOn_ = false;
    bool musicLoop_ = true;
    bool muted_ = false;
};

/// The mixer's output at another sample rate (the browser's audio runs at the device's, often
/// 48 kHz), by linear interpolation between mixed frames; seamless from one call to the next.
class RateConverter {
public:
    explicit RateConverter(SynthMixer& mixer) : mixer_(mixer) {}
    /// Writes `frames` stereo frames (2 × frames floats) at `sampleRate` over what `out` held.
    void mix(float* out, int frames, int sampleRate);

private:
    SynthMixer& mixer_;
    std::vector<float> source_;  // mixed frames not used up yet, interleaved; the first is the next base
    double position_ = 0.0;      // the output's place among them, in mixed frames
};

/// The music loop on its own (8 seconds, seamless), for the mixer and for tests.
SynthMixer::Clip makeMusicLoop();

/// Makes the music loop in slices of bounded work; the loop it finishes with is the same, sample for
/// sample, as makeMusicLoop()'s.
class MusicMaker {
public:
    MusicMaker();
    /// Does up to `sampleBudget` samples of work (at least one); true once the loop is complete.
    bool step(size_t sampleBudget);
    bool done() const { return phase_ == Phase::Done; }
    /// The finished loop (call once done() is true); the maker is empty afterwards.
    SynthMixer::Clip take() { return std::move(clip_); }

private:
    struct Note {
        float start;
        int midi;
        float seconds;
        float amp;
    };
    enum class Phase { Notes, Peak, Scale, Done };
    std::vector<Note> notes_;
    SynthMixer::Clip clip_;
    Phase phase_ = Phase::Notes;
    size_t note_ = 0;      // the note being added
    size_t position_ = 0;  // the sample reached in that note, or in the peak and scale passes
    float peak_ = 0.0f;
};

}  // namespace engine::synth
