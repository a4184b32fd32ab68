// The synthesised sounds and their mixing: audible, short where they should be, muted without
// losing the music's place, the music loop joining seamlessly, and the same loop when it is made in
// the background or a slice at a time.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/synth/SynthAudio.h"

namespace thimble::rendertest {
namespace {

using engine::synth::SynthMixer;

float peak(const std::vector<float>& v, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0.0f;
    for (size_t i = from; i < std::min(to, v.size()); ++i) p = std::max(p, std::abs(v[i]));
    return p;
}

std::vector<float> render(SynthMixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 123.0f);
    m.mix(out.data(), frames);
    return out;
}

TEST(SynthAudioTest, ClipsAreAudibleAndShapedLikeTheirNames) {
    SynthMixer m;
    const auto& click = m.clip(SynthMixer::Sound::Click).samples;
    const auto& chime = m.clip(SynthMixer::Sound::Chime).samples;
    EXPECT_LT(click.size(), static_cast<size_t>(SynthMixer::kSampleRate / 10)) << "a click is short";
    EXPECT_GT(peak(click), 0.2f);
    EXPECT_GT(chime.size(), static_cast<size_t>(SynthMixer::kSampleRate / 2)) << "a chime rings on";
    EXPECT_GT(peak(chime, 0, 4410), 0.2f);
    EXPECT_LT(peak(chime, chime.size() - 4410), 0.05f) << "and dies away before it ends";

    struct Case {
        const char* clip;
        SynthMixer::Sound sound;
    } cases[] = {{"Audio/ButtonClick", SynthMixer::Sound::Click},
                 {"tap", SynthMixer::Sound::Click},
                 {"Audio/Coins", SynthMixer::Sound::Chime},
                 {"Audio/click", SynthMixer::Sound::Click},
                 {"", SynthMixer::Sound::Chime}};
    for (const Case& c : cases) EXPECT_EQ(SynthMixer::soundFor(c.clip), c.sound) << c.clip;
}

TEST(SynthAudioTest, EachActionClipHasItsOwnAudibleUnclippedSoundAndAllTogetherStayInRange) {
    const struct {
        const char* clip;
        SynthMixer::Sound sound;
    } actions[] = {{"Audio/scrub", SynthMixer::Sound::Scrub},    {"Audio/steam", SynthMixer::Sound::Steam},
                   {"Audio/water", SynthMixer::Sound::Water},    {"Audio/needle", SynthMixer::Sound::Needle},
                   {"Audio/print", SynthMixer::Sound::Print},    {"Audio/stick", SynthMixer::Sound::Stick},
                   {"Audio/fanfare", SynthMixer::Sound::Fanfare}};
    SynthMixer m;
    std::vector<const std::vector<float>*> distinct;
    for (const auto& a : actions) {
        SCOPED_TRACE(a.clip);
        EXPECT_EQ(SynthMixer::soundFor(a.clip), a.sound);
        const auto& samples = m.clip(a.sound).samples;
        ASSERT_FALSE(samples.empty());
        EXPECT_LT(samples.size(), static_cast<size_t>(1.5f * SynthMixer::kSampleRate)) << "a short sound";
        double energy = 0.0;
        for (const float v : samples) energy += static_cast<double>(v) * v;
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.02) << "audible";
        EXPECT_LE(peak(samples), 0.6f) << "room left for the others";
        EXPECT_LT(std::abs(samples.front()), 0.01f) << "starts without a jump";
        EXPECT_LT(std::abs(samples.back()), 0.01f) << "and ends without one";
        for (const auto* other : distinct) EXPECT_NE(*other, samples) << "a sound of its own";
        distinct.push_back(&samples);
    }

    // Every sound at once, several times over (a busy moment, and then some): the mix bends towards
    // full scale and never beyond it; repeats of one sound replace each other instead of piling up.
    for (int round = 0; round < 4; ++round)
        for (const auto& a : actions) m.playOneShot(a.clip);
    EXPECT_LE(m.voiceCount(), std::size(actions) * SynthMixer::kVoicesPerSound);
    const auto out = render(m, SynthMixer::kSampleRate / 2);
    EXPECT_LE(peak(out), 1.0f);
    EXPECT_GT(peak(out), 0.3f);
}

TEST(SynthAudioTest, MusicLoopJoinsWithoutAJump) {
    const auto loop = engine::synth::makeMusicLoop().samples;
    ASSERT_EQ(loop.size(), static_cast<size_t>(8 * SynthMixer::kSampleRate));
    EXPECT_GT(peak(loop), 0.5f);
    // The tails of the last notes wrap round to the start, so the seam is as smooth as any step.
    float steepest = 0.0f;
    for (size_t i = 1; i < loop.size(); ++i) steepest = std::max(steepest, std::abs(loop[i] - loop[i - 1]));
    EXPECT_LE(std::abs(loop.front() - loop.back()), steepest);
}

TEST(SynthAudioTest, MixOverwritesTheBufferAndOneShotsEnd) {
    SynthMixer m;
    auto silent = render(m, 256);
    EXPECT_EQ(peak(silent), 0.0f) << "nothing playing: silence, whatever the buffer held";
    m.playOneShot("click");
    auto first = render(m, 512);
    EXPECT_GT(peak(first), 0.05f);
    EXPECT_EQ(first[0], first[1]) << "the same in both channels";
    render(m, SynthMixer::kSampleRate / 10);
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(SynthAudioTest, MuteSilencesButMusicKeepsItsPlace) {
    SynthMixer playing, muted;
    playing.playMusic(true);
    muted.playMusic(true);
    muted.setMuted(true);
    const auto a = render(playing, 30000);
    const auto b = render(muted, 30000);
    EXPECT_GT(peak(a), 0.05f);
    EXPECT_EQ(peak(b), 0.0f);
    muted.setMuted(false);
    EXPECT_EQ(render(playing, 1000), render(muted, 1000)) << "unmuted, it plays on from the same place";
}

TEST(SynthAudioTest, MusicThatDoesNotLoopStopsAtItsEnd) {
    SynthMixer m;
    m.playMusic(false);
    render(m, 8 * SynthMixer::kSampleRate + 100);
    EXPECT_FALSE(m.musicPlaying());
    EXPECT_EQ(peak(render(m, 256)), 0.0f);
    m.playMusic(true);
    render(m, 8 * SynthMixer::kSampleRate + 100);
    EXPECT_TRUE(m.musicPlaying());
    m.stopMusic();
    EXPECT_EQ(peak(render(m, 256)), 0.0f);
}

TEST(SynthAudioTest, MusicMadeInTheBackgroundIsTheSameLoop) {
    SynthMixer background;
    background.prepareMusicInBackground();
    background.playMusic(true);  // returns at once: the loop plays once it is made
    background.prepareMusic();   // waits for the worker
    ASSERT_TRUE(background.musicReady());
    SynthMixer here;
    here.playMusic(true);
    EXPECT_EQ(render(background, 20000), render(here, 20000)) << "from its beginning, as if made here";
    EXPECT_EQ(background.music().samples, engine::synth::makeMusicLoop().samples);

    // Mixing while the worker runs never waits for it, and a mixer can go before its worker is done.
    for (int i = 0; i < 3; ++i) {
        SynthMixer early;
        early.prepareMusicInBackground();
        early.playMusic(true);
        render(early, 512);
    }
}

TEST(SynthAudioTest, MusicMadeInStepsIsTheSameLoopAndIsNeverMadeAllAtOnce) {
    const auto whole = engine::synth::makeMusicLoop().samples;
    // Slices of any size, ending inside notes and inside the final passes, add up to the same loop.
    for (const size_t budget : {size_t{777}, size_t{65536}}) {
        engine::synth::MusicMaker maker;
        size_t steps = 1;
        while (!maker.step(budget)) ++steps;
        EXPECT_GT(steps, whole.size() / budget) << "bounded work a step";
        EXPECT_EQ(maker.take().samples, whole) << budget;
    }

    SynthMixer stepped;
    stepped.prepareMusicInSteps();
    stepped.playMusic(true);  // returns at once: the loop plays once the last step is done
    EXPECT_FALSE(stepped.musicReady());
    int steps = 0;
    while (!stepped.prepareMusicStep(SynthMixer::kMusicStepSamples)) {
        ++steps;
        ASSERT_EQ(peak(render(stepped, 64)), 0.0f) << "silent until ready";
    }
    EXPECT_GT(steps, 10);
    SynthMixer here;
    here.playMusic(true);
    EXPECT_EQ(render(stepped, 20000), render(here, 20000)) << "from its beginning, as if made here";

    // Making it at once takes over the remaining steps.
    SynthMixer hurried;
    hurried.prepareMusicInSteps();
    hurried.prepareMusicStep(1000);
    hurried.prepareMusic();
    ASSERT_TRUE(hurried.musicReady());
    EXPECT_EQ(hurried.music().samples, whole);
}

TEST(SynthAudioTest, RateConverterPlaysTheSameMixAtTheDevicesRate) {
    // The reference: the plain mix, of which the converted output is a linear interpolation.
    SynthMixer plain;
    plain.playMusic(true);
    plain.playOneShot("Audio/fanfare");
    const auto ref = render(plain, 60000);
    const auto at = [&](double frame, size_t channel) {
        const auto i = static_cast<size_t>(frame);
        const double f = frame - static_cast<double>(i);
        return ref[2 * i + channel] + f * (ref[2 * i + 2 + channel] - ref[2 * i + channel]);
    };
    for (const int rate : {SynthMixer::kSampleRate, 48000, 32000}) {
        SynthMixer m;
        m.playMusic(true);
        m.playOneShot("Audio/fanfare");
        engine::synth::RateConverter converter(m);
        // Blocks of uneven sizes join without a seam: the output is one interpolation throughout.
        std::vector<float> out;
        for (const int block : {1, 2048, 777, 4096, 3, 2048}) {
            std::vector<float> part(2 * static_cast<size_t>(block), 123.0f);
            converter.mix(part.data(), block, rate);
            out.insert(out.end(), part.begin(), part.end());
        }
        const double step = static_cast<double>(SynthMixer::kSampleRate) / rate;
        double worst = 0;
        for (size_t j = 0; j < out.size() / 2; ++j)
            for (size_t c = 0; c < 2; ++c)
                worst = std::max(worst, std::abs(out[2 * j + c] - at(step * static_cast<double>(j), c)));
        EXPECT_LT(worst, 1e-5) << rate;
    }
}

}  // namespace
}  // namespace thimble::rendertest
