#pragma once
// Sound out: one-shot clips and one music track, with a master mute. Clips are named by their
// resource path.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine::platform {

/// The state (muted, which music plays) is kept here for every implementation; the device hooks
/// only make the sound. Muting silences everything without stopping it: music keeps its place.
class AudioOutput : public engine::Service {
public:
    void setMuted(bool muted);
    bool muted() const { return muted_; }
    /// Plays clip once, over whatever else plays.
    void playOneShot(std::string_view clip);
    /// Starts clip as the music, replacing the current track; loop repeats it until stopMusic().
    void playMusic(std::string_view clip, bool loop);
    void stopMusic();
    /// The music track last started and not stopped; empty when none. (A track that does not
    /// loop stays listed after it ends; the device is not asked.)
    const std::string& music() const { return music_; }
    bool musicLoops() const { return musicLoops_; }

protected:
    virtual void applyMuted(bool muted) = 0;
    virtual void startOneShot(const std::string& clip) = 0;
    virtual void startMusic(const std::string& clip, bool loop) = 0;
    virtual void endMusic() = 0;

private:
    bool muted_ = false;
    std::string music_;
    bool musicLoops_ = false;
};

/// Keeps the state only; the window backend brings real sound.
class DesktopAudioOutput : public AudioOutput {
protected:
    void applyMuted(bool) override {}
    void startOneShot(const std::string&) override {}
    void startMusic(const std::string&, bool) override {}
    void endMusic() override {}
};

struct AudioCall {
    enum class Kind { SetMuted, OneShot, PlayMusic, StopMusic };
    Kind kind = Kind::OneShot;
    std::string clip{};  ///< OneShot and PlayMusic
    bool flag = false;   ///< SetMuted: muted; PlayMusic: loop
};

/// Test stand-in: records every call in order.
class RecordingAudioOutput : public AudioOutput {
public:
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

protected:
    void applyMuted(bool muted) override;
    void startOneShot(const std::string& clip) override;
    void startMusic(const std::string& clip, bool loop) override;
    void endMusic() override;

private:
    std::vector<AudioCall> calls_;
};

}  // namespace engine::platform
