#pragma once
// A sound source's state: the clip (a resource path) and how it plays. The window backend plays
// it; headless runs keep the state (and a count of plays) so tests can check what the game asked for.

#include <string>

#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    /// Resource path of the clip; empty for none.
    const std::string& clip() const { return clip_; }
    void setClip(std::string path) { clip_ = std::move(path); }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    /// A muted source keeps playing, silently.
    bool mute() const { return mute_; }
    void setMute(bool on) { mute_ = on; }
    /// 0..1; values outside are clamped.
    float volume() const { return volume_; }
    void setVolume(float v);
    /// Plays each time the component is enabled, when it has a clip.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    /// Starts the clip from its beginning. A source without a clip, or one not running, stays silent.
    void play();
    void stop();
    /// From play() until stop() or until the source is switched off (clip lengths are the backend's).
    bool isPlaying() const { return playing_; }
    /// Calls of play() that started the clip.
    int playCount() const { return playCount_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::string clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1.0f;
    bool playOnAwake_ = true;
    bool playing_ = false;
    int playCount_ = 0;
};

}  // namespace engine
