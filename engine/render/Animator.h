#pragma once
// Plays a controller's clips on a figure's child transforms, choosing among its states by named
// parameters the game sets (bool, integer, float, trigger), at its playback speed, and cross-fading
// from one state to the next. Without a controller it only keeps the parameters. It moves the
// transforms in its late step, the same in headless runs and in the window.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"

namespace engine {

class AnimatorController;
class GameObject;

class Animator : public Component {
public:
    /// Playback speed multiplier, 1 = as authored.
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }

    /// What it plays; setting one starts its first state afresh (nullptr stops playing and leaves
    /// the figure where it is).
    const AnimatorController* controller() const { return controller_; }
    void setController(const AnimatorController* controller);

    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    /// A trigger stays set until a transition uses it or resetTrigger() clears it.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    /// A parameter never set, or set as another kind, reads false / 0.
    bool getBool(std::string_view name) const;
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool isTriggerSet(std::string_view name) const;
    bool hasParameter(std::string_view name) const { return params_.find(name) != params_.end(); }
    bool hasInteger(std::string_view name) const { return find(name, Kind::Int) != nullptr; }

    /// The state playing (the one faded to), or -1 without a controller.
    int currentState() const { return current_.state; }
    /// Its name, or empty.
    std::string currentStateName() const;
    /// Seconds into the current state's clip, speed applied (a loop counts on past its length).
    float stateTime() const { return current_.time; }
    /// True while the previous state still shows through.
    bool isFading() const { return previous_.state >= 0; }

    /// Advances playback by `seconds` (before speed) and poses the figure; the late step calls it
    /// with the frame's time.
    void advance(float seconds);

protected:
    void onLateUpdate() override;

private:
    enum class Kind { Bool, Int, Float, Trigger };
    struct Param {
        Kind kind = Kind::Bool;
        bool b = false;
        int i = 0;
        float f = 0.0f;
    };
    struct Playing {
        int state = -1;
        float time = 0.0f;
    };
    // A transform some clip moves, with the pose it had before anything played.
    struct Binding {
        std::string path;
        Ref<GameObject> target;
        Vec3 position{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 scale{1.0f};
    };
    struct Pose {
        Vec3 position{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 scale{1.0f};
    };

    Param& at(std::string_view name, Kind kind);
    const Param* find(std::string_view name, Kind kind) const;
    void bind();
    int bindingOf(const std::string& path);
    void chooseTransition(bool finishedAPlay);
    float clipTime(const Playing& p) const;
    void sample(const Playing& p, std::vector<Pose>& out) const;
    void apply();

    std::map<std::string, Param, std::less<>> params_;
    float speed_ = 1.0f;
    const AnimatorController* controller_ = nullptr;
    bool bound_ = false;
    std::vector<Binding> bindings_;
    // Per state, per track of its clip: the binding the track moves.
    std::vector<std::vector<int>> trackBindings_;
    Playing current_;
    Playing previous_;
    float fadeTime_ = 0.0f;
    float fadeLength_ = 0.0f;
    std::vector<Pose> poseA_, poseB_;
};

}  // namespace engine
