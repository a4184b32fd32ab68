#pragma once
// An animator's state: named parameters the game sets (bool, integer, float, trigger) and the
// playback speed. The window backend will drive the animation from them; headless runs keep them.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    /// Playback speed multiplier, 1 = as authored.
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }

    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    /// A trigger stays set until the animation uses it or resetTrigger() clears it.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    /// A parameter never set, or set as another kind, reads false / 0.
    bool getBool(std::string_view name) const;
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool isTriggerSet(std::string_view name) const;
    bool hasParameter(std::string_view name) const { return params_.find(name) != params_.end(); }

private:
    enum class Kind { Bool, Int, Float, Trigger };
    struct Param {
        Kind kind = Kind::Bool;
        bool b = false;
        int i = 0;
        float f = 0.0f;
    };
    Param& at(std::string_view name, Kind kind);
    const Param* find(std::string_view name, Kind kind) const;

    std::map<std::string, Param, std::less<>> params_;
    float speed_ = 1.0f;
};

}  // namespace engine
