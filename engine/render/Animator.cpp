#include "engine/render/Animator.h"

namespace engine {

Animator::Param& Animator::at(std::string_view name, Kind kind) {
    auto it = params_.find(name);
    if (it == params_.end()) it = params_.emplace(std::string(name), Param{}).first;
    // Setting a name as another kind makes it that kind, with the new value only.
    if (it->second.kind != kind) it->second = Param{kind};
    return it->second;
}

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

}  // namespace engine
