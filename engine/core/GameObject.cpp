/*
 * Attaches components and carries activity down the transform tree. Each object caches its
 * effective state, and a change refreshes its own components before its children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, SceneManager& manager, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), manager_(manager), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->sequence_ = ++manager_.sequence_;
    components_.push_back(std::move(c));
    // During building created_ stays false, which keeps refreshRunning from starting the
    // component.
    if (!scene_->building_) {
        raw->created_ = true;
        raw->onCreate();
        raw->refreshRunning();
    }
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    propagateActive();
}

void GameObject::hierarchyChanged(bool /*wasActiveInHierarchy*/) {
    propagateActive();
}

void GameObject::propagateActive() {
    const Transform* p = transform_.parent();
    // An object switched on under an inactive parent gets true && false, so it stays inactive.
    const bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    // Children depend on this cached value alone, so an unchanged one ends the descent.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: a step may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->refreshRunning();
    for (size_t i = 0; i < transform_.childCount(); ++i) transform_.child(i)->gameObject().propagateActive();
}

}  // namespace engine
