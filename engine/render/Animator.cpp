/*
 * Plays the states of a controller on the transforms below this object. Each late update advances
 * the clocks of the current state and of one fading out, lets the parameters pick a transition,
 * then writes the blended pose. Track paths are resolved to objects once, on the first advance
 * after a controller is set, and that moment's local transforms serve as the rest pose for
 * whatever a clip leaves out.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/render/AnimatorController.h"

namespace engine {

Animator::Param& Animator::at(std::string_view name, Kind kind) {
    auto it = params_.find(name);
    if (it == params_.end()) it = params_.emplace(std::string(name), Param{}).first;
    // Setting a name as another kind makes it that kind, with the new value only.
    if (it->second.kind != kind) it->second = Param{kind};
    return it->second;
}

// Unlike at(), never creates or retypes a parameter: a missing name or another kind gives null,
// which the getters turn into false or 0.
const Animator::Param* Animator::find(std::string_view name, Kind kind) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second.kind == kind ? &it->second : nullptr;
}

void Animator::setBool(std::string_view name, bool value) {
    at(name, Kind::Bool).b = value;
}
void Animator::setInteger(std::string_view name, int value) {
    at(name, Kind::Int).i = value;
}
void Animator::setFloat(std::string_view name, float value) {
    at(name, Kind::Float).f = value;
}
// The trigger stays set across frames until a transition that tests it is taken, or resetTrigger
// clears it.
void Animator::setTrigger(std::string_view name) {
    at(name, Kind::Trigger).b = true;
}
void Animator::resetTrigger(std::string_view name) {
    at(name, Kind::Trigger).b = false;
}

bool Animator::getBool(std::string_view name) const {
    const Param* p = find(name, Kind::Bool);
    return p && p->b;
}

int Animator::getInteger(std::string_view name) const {
    const Param* p = find(name, Kind::Int);
    return p ? p->i : 0;
}

float Animator::getFloat(std::string_view name) const {
    const Param* p = find(name, Kind::Float);
    return p ? p->f : 0.0f;
}

bool Animator::isTriggerSet(std::string_view name) const {
    const Param* p = find(name, Kind::Trigger);
    return p && p->b;
}

// ---- playback ----------------------------------------------------------------------------------

void Animator::setController(const AnimatorController* controller) {
    // Parameters survive the change, and no transform is put back: the next bind takes the pose
    // the old controller left as its rest pose.
    controller_ = controller;
    bound_ = false;
    bindings_.clear();
    trackBindings_.clear();
    current_ = {};
    previous_ = {};
}

std::string Animator::currentStateName() const {
    if (!controller_ || current_.state < 0) return {};
    return controller_->states[static_cast<size_t>(current_.state)].name;
}

// Returns the index of the binding for path, shared by the tracks that name it, so position and
// rotation tracks of one object fill the same pose.
int Animator::bindingOf(const std::string& path) {
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].path == path) return static_cast<int>(i);
    Binding b;
    b.path = path;
    Transform* t = &transform();
    size_t start = 0;
    // Walks one name per pass: "Figure/Head" looks up "Figure", then "Head" from offset 7. An
    // empty path skips the loop and keeps the animator's own transform.
    while (t && start <= path.size() && !path.empty()) {
        const size_t slash = path.find('/', start);
        const std::string_view name = std::string_view(path).substr(
            start, slash == std::string::npos ? std::string::npos : slash - start);
        t = t->find(name);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (t) {
        b.target = &t->gameObject();
        b.position = t->localPosition();
        b.rotation = t->localRotation();
        b.scale = t->localScale();
    } else {
        log().warning("render: the animator of \"" + gameObject().name + "\" plays a clip that moves \"" +
                      path + "\", which is no object under it; that track is left out");
    }
    // A path that was not found is stored as well, without a target, so track indices stay aligned
    // and the warning comes once per bind; apply() skips it.
    bindings_.push_back(std::move(b));
    return static_cast<int>(bindings_.size()) - 1;
}

// Needs a controller with at least one state, which advance() checks first. Playback starts in
// state 0.
void Animator::bind() {
    bound_ = true;
    bindings_.clear();
    trackBindings_.assign(controller_->states.size(), {});
    for (size_t s = 0; s < controller_->states.size(); ++s) {
        const AnimationClip* clip = controller_->states[s].clip;
        if (!clip) continue;
        // Pushed in track order, because sample() pairs the k-th track with the k-th index.
        for (const TransformTrack& track : clip->tracks) trackBindings_[s].push_back(bindingOf(track.path));
    }
    poseA_.resize(bindings_.size());
    poseB_.resize(bindings_.size());
    current_ = {0, 0.0f};
    previous_ = {};
}

float Animator::clipTime(const Playing& p) const {
    const AnimationClip* clip = controller_->states[static_cast<size_t>(p.state)].clip;
    if (!clip) return 0.0f;
    if (!clip->loop) return std::min(p.time, clip->length);
    // fmod keeps the sign of the time, so with a length of 2.4 a time of 5.0 gives 0.2, and -0.4
    // is lifted to 2.0.
    const float t = std::fmod(p.time, clip->length);
    return t < 0.0f ? t + clip->length : t;
}

void Animator::sample(const Playing& p, std::vector<Pose>& out) const {
    // Starting from the rest pose returns objects this state does not animate to rest, instead of
    // leaving them where the last state put them.
    for (size_t i = 0; i < bindings_.size(); ++i)
        out[i] = {bindings_[i].position, bindings_[i].rotation, bindings_[i].scale};
    const AnimationClip* clip = controller_->states[static_cast<size_t>(p.state)].clip;
    if (!clip) return;
    const float t = clipTime(p);
    const std::vector<int>& which = trackBindings_[static_cast<size_t>(p.state)];
    for (size_t k = 0; k < clip->tracks.size() && k < which.size(); ++k) {
        const TransformTrack& track = clip->tracks[k];
        Pose& pose = out[static_cast<size_t>(which[k])];
        const Vec3 v = track.sample(t);
        switch (track.property) {
            case TransformTrack::Property::Position:
                pose.position = v;
                break;
            case TransformTrack::Property::Rotation:
                pose.rotation = euler(v);
                break;
            case TransformTrack::Property::Scale:
                pose.scale = v;
                break;
        }
    }
}

// The first transition in list order that qualifies wins, and at most one is taken per advance. A
// negative from matches every state, and a transition to the current state is skipped.
void Animator::chooseTransition(bool finishedAPlay) {
    for (const AnimatorTransition& t : controller_->transitions) {
        if (t.to == current_.state || (t.from >= 0 && t.from != current_.state)) continue;
        if (t.atEnd && !finishedAPlay) continue;
        bool all = true;
        for (const AnimatorCondition& c : t.conditions) all = all && c.holds(*this);
        if (!all) continue;
        // Triggers are used up only once the whole transition is taken; one whose other conditions
        // fail stays set for a later frame.
        for (const AnimatorCondition& c : t.conditions)
            if (c.mode == AnimatorCondition::Mode::Trigger) resetTrigger(c.parameter);
        if (t.fade > 0.0f) {
            // Only one outgoing state is kept, so a transition during a fade replaces it with the
            // state that was fading in.
            previous_ = current_;
            fadeTime_ = 0.0f;
            fadeLength_ = t.fade;
        } else {
            previous_ = {};
        }
        current_ = {t.to, 0.0f};
        return;
    }
}

// Writes position, rotation and scale of every bound object, even those without a track for them,
// so changes made elsewhere to these local values are overwritten.
void Animator::apply() {
    sample(current_, poseB_);
    float w = 1.0f;
    if (previous_.state >= 0) {
        sample(previous_, poseA_);
        // The weight of the current state: 0.1 seconds into a 0.4 second fade gives 0.25.
        w = fadeLength_ > 0.0f ? std::clamp(fadeTime_ / fadeLength_, 0.0f, 1.0f) : 1.0f;
    }
    for (size_t i = 0; i < bindings_.size(); ++i) {
        GameObject* target = bindings_[i].target.get();
        if (!target) continue;
        const Pose& b = poseB_[i];
        Transform& tr = target->transform();
        if (w >= 1.0f) {
            tr.setLocalPosition(b.position);
            tr.setLocalRotation(b.rotation);
            tr.setLocalScale(b.scale);
        } else {
            const Pose& a = poseA_[i];
            tr.setLocalPosition(a.position + (b.position - a.position) * w);
            tr.setLocalRotation(glm::slerp(a.rotation, b.rotation, w));
            tr.setLocalScale(a.scale + (b.scale - a.scale) * w);
        }
    }
}

void Animator::advance(float seconds) {
    if (!controller_ || controller_->states.empty()) return;
    if (!bound_) bind();
    // The negated test also catches NaN. A rejected step counts as zero, so the pose is still
    // applied.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) seconds = 0.0f;
    const float dt = seconds * speed_;
    auto stateSpeed = [this](const Playing& p) {
        return controller_->states[static_cast<size_t>(p.state)].speed;
    };

    const float before = current_.time;
    current_.time += dt * stateSpeed(current_);
    bool finished = false;
    if (const AnimationClip* clip = controller_->states[static_cast<size_t>(current_.state)].clip) {
        // A looping clip finishes only on the step that crosses a multiple of its length: from 2.3
        // to 2.5 with length 2.4 the floor goes from 0 to 1. A clip played once stays finished on
        // later steps, so an atEnd transition can still wait for its conditions. A state without a
        // clip never finishes.
        finished = clip->loop ? std::floor(before / clip->length) < std::floor(current_.time / clip->length)
                              : current_.time >= clip->length;
    }
    if (previous_.state >= 0) {
        previous_.time += dt * stateSpeed(previous_);
        // The fade follows the animator's speed but not the speed of either state.
        fadeTime_ += dt;
        if (fadeTime_ >= fadeLength_) previous_ = {};
    }
    // Comes after the clocks, so a fade started here has weight 0 in this step's pose and begins
    // exactly at the outgoing state.
    chooseTransition(finished);
    apply();
}

void Animator::onLateUpdate() {
    advance(time().deltaTime);
}

}  // namespace engine
