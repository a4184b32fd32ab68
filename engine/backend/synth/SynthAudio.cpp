#include "engine/backend/synth/SynthAudio.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <new>
#include <system_error>

namespace engine::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(SynthMixer::kSampleRate);
constexpr size_t kMaxVoices = 16;
constexpr float kEffectsVolume = 0.55f;
constexpr float kMusicVolume = 0.22f;

float midiToHz(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

SynthMixer::Clip makeClick() {
    SynthMixer::Clip c;
    const int n = static_cast<int>(0.035f * kRate);
    c.samples.resize(static_cast<size_t>(n));
    uint32_t noise = 0x1234567u;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        noise = noise * 1664525u + 1013904223u;
        const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
        // A woody tick: a falling tone over a sliver of noise, both gone in a few milliseconds.
        const float tone = std::sin(kTwoPi * (1800.0f - 9000.0f * t) * t);
        c.samples[static_cast<size_t>(i)] = (0.7f * tone + 0.3f * white) * std::exp(-t / 0.006f);
    }
    return c;
}

SynthMixer::Clip makeChime() {
    SynthMixer::Clip c;
    const int n = static_cast<int>(1.4f * kRate);
    c.samples.resize(static_cast<size_t>(n));
    const float partials[][3] = {
        {midiToHz(84), 1.0f, 0.45f}, {midiToHz(91), 0.5f, 0.35f}, {midiToHz(96), 0.25f, 0.25f}};
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float s = 0.0f;
        for (const auto& p : partials) s += p[1] * std::sin(kTwoPi * p[0] * t) * std::exp(-t / p[2]);
        const float attack = std::min(1.0f, t / 0.004f);
        c.samples[static_cast<size_t>(i)] = 0.45f * s * attack;
    }
    return c;
}

/// A small white-noise generator (linear congruential), so every run makes the same sounds.
struct Noise {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

SynthMixer::Clip sized(float seconds) {
    SynthMixer::Clip c;
    c.samples.assign(static_cast<size_t>(seconds * kRate), 0.0f);
    return c;
}

/// Scales a clip to the given peak and softens its first and last milliseconds, so that no sound
/// starts or stops with a jump and each sits at its own level in the mix.
SynthMixer::Clip finished(SynthMixer::Clip c, float peakWanted) {
    float peak = 0.0f;
    for (const float s : c.samples) peak = std::max(peak, std::abs(s));
    if (peak > 0.0f)
        for (float& s : c.samples) s *= peakWanted / peak;
    const size_t ramp = std::min(c.samples.size() / 2, static_cast<size_t>(0.002f * kRate));
    for (size_t i = 0; i < ramp; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(ramp);
        c.samples[i] *= g;
        c.samples[c.samples.size() - 1 - i] *= g;
    }
    return c;
}

/// A brush across cloth: noise in the middle of the band, swelling and falling away.
SynthMixer::Clip makeScrub() {
    SynthMixer::Clip c = sized(0.16f);
    Noise noise{0x51ab1u};
    float low = 0.0f, lower = 0.0f;
    const size_t n = c.samples.size();
    for (size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        low += 0.35f * (noise.next() - low);  // takes off the hiss
        lower += 0.04f * (low - lower);       // and this the rumble
        const float bristles = 0.75f + 0.25f * std::sin(kTwoPi * 38.0f * u);
        c.samples[i] = (low - lower) * std::sin(3.14159265f * u) * bristles;
    }
    return finished(std::move(c), 0.32f);
}

/// A puff of steam: bright hiss, quick to come, slower to go.
SynthMixer::Clip makeSteam() {
    SynthMixer::Clip c = sized(0.32f);
    Noise noise{0x5713au};
    float previous = 0.0f, smooth = 0.0f;
    for (size_t i = 0; i < c.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float white = noise.next();
        const float high = white - previous;  // the hiss: only the top of the band
        previous = white;
        smooth += 0.5f * (high - smooth);
        const float env = std::min(1.0f, t / 0.03f) * std::exp(-t / 0.09f);
        c.samples[i] = smooth * env;
    }
    return finished(std::move(c), 0.26f);
}

/// A bloop in water: a rising sine bubble over a short splash of noise.
SynthMixer::Clip makeWater() {
    SynthMixer::Clip c = sized(0.26f);
    Noise noise{0x3a7e4u};
    float phase = 0.0f, low = 0.0f;
    for (size_t i = 0; i < c.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hz = 260.0f + 900.0f * (1.0f - std::exp(-t / 0.05f));
        phase += kTwoPi * hz / kRate;
        const float bubble = std::sin(phase) * std::min(1.0f, t / 0.006f) * std::exp(-t / 0.06f);
        low += 0.2f * (noise.next() - low);
        const float splash = low * std::exp(-t / 0.035f);
        c.samples[i] = 0.8f * bubble + 0.6f * splash;
    }
    return finished(std::move(c), 0.42f);
}

/// The needle through cloth: a tiny, bright metallic tick.
SynthMixer::Clip makeNeedle() {
    SynthMixer::Clip c = sized(0.06f);
    for (size_t i = 0; i < c.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float ring = std::sin(kTwoPi * 3100.0f * t) + 0.5f * std::sin(kTwoPi * 4750.0f * t);
        const float thread = std::sin(kTwoPi * 520.0f * t) * std::exp(-t / 0.012f);
        c.samples[i] = ring * std::exp(-t / 0.006f) + 0.5f * thread;
    }
    return finished(std::move(c), 0.3f);
}

/// A soft stamp: a low thump whose pitch drops, with a breath of felt at the start.
SynthMixer::Clip makePrint() {
    SynthMixer::Clip c = sized(0.2f);
    Noise noise{0x9417u};
    float phase = 0.0f, low = 0.0f;
    for (size_t i = 0; i < c.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        phase += kTwoPi * (90.0f + 110.0f * std::exp(-t / 0.03f)) / kRate;
        low += 0.08f * (noise.next() - low);
        c.samples[i] = std::sin(phase) * std::min(1.0f, t / 0.003f) * std::exp(-t / 0.05f) +
                       1.5f * low * std::exp(-t / 0.015f);
    }
    return finished(std::move(c), 0.5f);
}

/// A sticker pressed on: a round pop falling in pitch.
SynthMixer::Clip makeStick() {
    SynthMixer::Clip c = sized(0.12f);
    float phase = 0.0f;
    for (size_t i = 0; i < c.samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        phase += kTwoPi * (320.0f + 700.0f * std::exp(-t / 0.012f)) / kRate;
        c.samples[i] = std::sin(phase) * std::min(1.0f, t / 0.002f) * std::exp(-t / 0.025f);
    }
    return finished(std::move(c), 0.42f);
}

/// A bright little arpeggio up to the octave, the last note left to ring.
SynthMixer::Clip makeFanfare() {
    SynthMixer::Clip c = sized(1.1f);
    const int notes[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        const float start = 0.085f * static_cast<float>(k);
        const float hz = midiToHz(notes[k]);
        const float fade = k == 3 ? 0.35f : 0.14f;
        for (size_t i = static_cast<size_t>(start * kRate); i < c.samples.size(); ++i) {
            const float t = static_cast<float>(i) / kRate - start;
            const float env = std::min(1.0f, t / 0.004f) * std::exp(-t / fade);
            c.samples[i] += env * (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(2.0f * kTwoPi * hz * t) +
                                   0.12f * std::sin(3.0f * kTwoPi * hz * t));
        }
    }
    return finished(std::move(c), 0.5f);
}

/// Above the knee the sum bends smoothly towards full scale instead of being cut off, so a few
/// sounds together never crackle.
float softLimit(float x) {
    constexpr float kKnee = 0.8f;
    const float a = std::abs(x);
    if (a <= kKnee) return x;
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
    return x < 0.0f ? -bent : bent;
}

size_t noteLength(float seconds) {
    return static_cast<size_t>(seconds * kRate);
}

/// Adds samples [from, to) of a plucked note (sine with a little second harmonic, soft attack,
/// exponential fade) into a loop buffer, wrapping its tail round to the start so the loop joins
/// without a click.
void addNote(std::vector<float>& buf, float startSeconds, int midi, float seconds, float amp, size_t from,
             size_t to) {
    const float hz = midiToHz(midi);
    const auto start = static_cast<size_t>(startSeconds * kRate);
    for (size_t i = from; i < to; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = std::min(1.0f, t / 0.01f) * std::exp(-t / (seconds * 0.35f));
        const float s = std::sin(kTwoPi * hz * t) + 0.25f * std::sin(2.0f * kTwoPi * hz * t);
        buf[(start + i) % buf.size()] += amp * env * s;
    }
}

}  // namespace

MusicMaker::MusicMaker() {
    // Four bars at 120 beats a minute: I - vi - IV - V in C, an arpeggio of eighths over a soft pad.
    const float bar = 2.0f;
    clip_.samples.assign(static_cast<size_t>(4 * bar * kRate), 0.0f);
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int b = 0; b < 4; ++b) {
        const float t0 = static_cast<float>(b) * bar;
        for (int k = 0; k < 8; ++k) {
            const int note = chords[b][pattern[k]] + (k == 4 || k == 6 ? 12 : 0);
            notes_.push_back({t0 + static_cast<float>(k) * 0.25f, note, 0.9f, k == 0 ? 0.30f : 0.22f});
        }
        notes_.push_back({t0, chords[b][0] - 24, bar * 1.6f, 0.28f});  // bass
        notes_.push_back({t0, chords[b][1] - 12, bar * 1.4f, 0.10f});  // pad
    }
}

bool MusicMaker::step(size_t sampleBudget) {
    size_t budget = std::max<size_t>(1, sampleBudget);
    auto& samples = clip_.samples;
    while (budget > 0 && phase_ != Phase::Done) {
        if (phase_ == Phase::Notes) {
            if (note_ == notes_.size()) {
                phase_ = Phase::Peak;
                position_ = 0;
                continue;
            }
            const Note& n = notes_[note_];
            const size_t length = noteLength(n.seconds);
            const size_t to = std::min(length, position_ + budget);
            addNote(samples, n.start, n.midi, n.seconds, n.amp, position_, to);
            budget -= to - position_;
            position_ = to;
            if (position_ == length) {
                ++note_;
                position_ = 0;
            }
        } else {
            const size_t to = std::min(samples.size(), position_ + budget);
            if (phase_ == Phase::Peak) {
                for (size_t i = position_; i < to; ++i) peak_ = std::max(peak_, std::abs(samples[i]));
            } else if (peak_ > 0.0f) {
                for (size_t i = position_; i < to; ++i) samples[i] /= peak_;
            }
            budget -= std::max<size_t>(1, to - position_);
            position_ = to;
            if (position_ == samples.size()) {
                phase_ = phase_ == Phase::Peak ? Phase::Scale : Phase::Done;
                position_ = 0;
            }
        }
    }
    return done();
}

SynthMixer::Clip makeMusicLoop() {
    MusicMaker maker;
    while (!maker.step(SIZE_MAX)) {
    }
    return maker.take();
}

SynthMixer::SynthMixer()
    : clips_{makeClick(),  makeChime(), makeScrub(), makeSteam(),  makeWater(),
             makeNeedle(), makePrint(), makeStick(), makeFanfare()} {}

SynthMixer::~SynthMixer() {
    if (worker_.joinable()) worker_.join();
}

SynthMixer::Sound SynthMixer::soundFor(std::string_view clip) {
    std::string lower(clip);
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const struct {
        const char* name;
        Sound sound;
    } named[] = {{"audio/scrub", Sound::Scrub},    {"audio/steam", Sound::Steam},
                 {"audio/water", Sound::Water},    {"audio/needle", Sound::Needle},
                 {"audio/print", Sound::Print},    {"audio/stick", Sound::Stick},
                 {"audio/fanfare", Sound::Fanfare}};
    for (const auto& n : named)
        if (lower == n.name) return n.sound;
    for (const char* word : {"click", "tap", "button", "pop", "tick"})
        if (lower.find(word) != std::string::npos) return Sound::Click;
    return Sound::Chime;
}

void SynthMixer::playOneShot(std::string_view clipName) {
    const Sound sound = soundFor(clipName);
    const auto same = [sound](const Voice& v) { return v.sound == sound; };
    if (static_cast<size_t>(std::count_if(voices_.begin(), voices_.end(), same)) >= kVoicesPerSound)
        voices_.erase(std::find_if(voices_.begin(), voices_.end(), same));
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());  // the oldest is nearly over
    voices_.push_back({sound, 0});
}

void SynthMixer::prepareMusicInBackground() {
#ifdef __EMSCRIPTEN__
    // No threads in the browser: a thread could not be started, so the loop is made in steps.
    prepareMusicInSteps();
#else
    if (music_ || worker_.joinable() || maker_) return;
    try {
        worker_ = std::thread([this] {
            try {
                made_ = std::make_shared<Clip>(makeMusicLoop());
            } catch (...) {  // out of memory: play on without music rather than end the game
            }
            madeReady_.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the music is made when it is first played, as without a worker.
    }
#endif
}

void SynthMixer::adoptMusic() {
    if (!music_ && madeReady_.load(std::memory_order_acquire)) music_ = made_;
}

void SynthMixer::prepareMusicInSteps() {
    if (music_ || worker_.joinable() || maker_) return;
    maker_ = std::make_unique<MusicMaker>();
}

bool SynthMixer::prepareMusicStep(size_t sampleBudget) {
    if (maker_) {
        try {
            if (maker_->step(sampleBudget)) {
                music_ = std::make_shared<Clip>(maker_->take());
                maker_.reset();
            }
        } catch (const std::bad_alloc&) {  // play on without music rather than end the game
            maker_.reset();
            music_ = std::make_shared<Clip>();
        }
    }
    return musicReady();
}

void SynthMixer::prepareMusic() {
    if (worker_.joinable()) worker_.join();
    adoptMusic();
    if (maker_) prepareMusicStep(SIZE_MAX);
    if (!music_) music_ = std::make_shared<Clip>(makeMusicLoop());
}

bool SynthMixer::musicReady() const {
    return music_ || (madeReady_.load(std::memory_order_acquire) && made_);
}

void SynthMixer::playMusic(bool loop) {
    if (!worker_.joinable() && !maker_) prepareMusic();  // made here unless a worker or the steps are on it
    musicOn_ = true;
    musicLoop_ = loop;
    musicPosition_ = 0;
}

void SynthMixer::stopMusic() {
    musicOn_ = false;
}

void SynthMixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    const auto n = static_cast<size_t>(frames);
    std::fill(out, out + 2 * n, 0.0f);
    for (Voice& v : voices_) {
        const auto& s = clip(v.sound).samples;
        for (size_t i = 0; i < n && v.position < s.size(); ++i, ++v.position) {
            out[2 * i] += kEffectsVolume * s[v.position];
            out[2 * i + 1] += kEffectsVolume * s[v.position];
        }
    }
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(),
                       [this](const Voice& v) { return v.position >= clip(v.sound).samples.size(); }),
        voices_.end());
    adoptMusic();
    if (musicOn_ && music_ && !music_->samples.empty()) {
        const auto& s = music_->samples;
        for (size_t i = 0; i < n; ++i) {
            if (musicPosition_ >= s.size()) {
                if (!musicLoop_) {
                    musicOn_ = false;
                    break;
                }
                musicPosition_ = 0;
            }
            const float m = kMusicVolume * s[musicPosition_++];
            out[2 * i] += m;
            out[2 * i + 1] += m;
        }
    }
    for (size_t i = 0; i < 2 * n; ++i) out[i] = muted_ ? 0.0f : softLimit(out[i]);
}

void RateConverter::mix(float* out, int frames, int sampleRate) {
    if (frames <= 0) return;
    if ((sampleRate == SynthMixer::kSampleRate || sampleRate <= 0) && source_.empty()) {
        mixer_.mix(out, frames);
        return;
    }
    const double step = static_cast<double>(SynthMixer::kSampleRate) / std::max(1, sampleRate);
    const auto n = static_cast<size_t>(frames);
    // Enough mixed frames for the last output frame's right-hand neighbour, and one left over to
    // start the next call from.
    const double last = position_ + step * static_cast<double>(n - 1);
    const size_t need = std::max(static_cast<size_t>(last) + 2,
                                 static_cast<size_t>(position_ + step * static_cast<double>(n)) + 1);
    const size_t have = source_.size() / 2;
    if (need > have) {
        source_.resize(2 * need);
        mixer_.mix(source_.data() + 2 * have, static_cast<int>(need - have));
    }
    for (size_t j = 0; j < n; ++j) {
        const double p = position_ + step * static_cast<double>(j);
        const auto i = static_cast<size_t>(p);
        const auto f = static_cast<float>(p - static_cast<double>(i));
        for (size_t c = 0; c < 2; ++c) {
            const float a = source_[2 * i + c], b = source_[2 * i + 2 + c];
            out[2 * j + c] = a + f * (b - a);
        }
    }
    position_ += step * static_cast<double>(n);
    const auto used = static_cast<size_t>(position_);
    source_.erase(source_.begin(), source_.begin() + static_cast<std::ptrdiff_t>(2 * used));
    position_ -= static_cast<double>(used);
}

}  // namespace engine::synth
