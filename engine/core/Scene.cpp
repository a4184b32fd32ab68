/*
 * Builds scenes, steps the components on their objects and tears both down. A builder only
 * constructs; bringUp then creates and enables the components in execution order, and
 * componentWentLive queues those that go live for runStarts, which merges them into updateList_.
 * The per-frame steps walk that list, so inside a frame destroys and scene loads are only
 * recorded, and endOfFrame carries them out after the walks. What is destroyed stays in the dead
 * lists until collectGarbage has taken its raw pointers out of the step lists.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// ---- Scene -------------------------------------------------------------------------------------

GameObject* Scene::createObject(std::string objectName, GameObject* parent) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(*this, manager_, std::move(objectName)));
    GameObject* raw = obj.get();
    // Appending matters: bringUp and instantiate take everything from a given index on as newly
    // made.
    objects_.push_back(std::move(obj));
    if (parent) raw->transform().setParent(&parent->transform(), false);
    return raw;
}

GameObject* Scene::findObject(std::string_view objectName) const {
    // Searches in list order, so of two objects with one name the earlier wins. An object queued
    // for destruction is skipped although it exists until the end of the frame.
    for (const auto& o : objects_)
        if (o->name == objectName && o->activeInHierarchy() && !o->destroyQueued_) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

// ---- SceneManager ------------------------------------------------------------------------------

SceneManager::SceneManager(Log& log) : log_(log) {
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
}

SceneManager::~SceneManager() {
    unloadAll();
}

void SceneManager::registerScene(int buildIndex, std::string name, Builder builder) {
    registry_[buildIndex] = {std::move(name), std::move(builder)};
}

void SceneManager::loadScene(int buildIndex) {
    if (!hasScene(buildIndex)) {
        log_.error("scenes: no scene is registered under build index " + std::to_string(buildIndex));
        return;
    }
    // The last request wins: an index and a named load are never pending together, so setting one
    // clears the other.
    pendingNamedLoad_.reset();
    pendingLoad_ = buildIndex;
}

bool SceneManager::loadSceneNow(int buildIndex) {
    auto it = registry_.find(buildIndex);
    if (it == registry_.end()) {
        log_.error("scenes: no scene is registered under build index " + std::to_string(buildIndex));
        return false;
    }
    if (inFrame_) {
        log_.warning("scenes: loadSceneNow(" + std::to_string(buildIndex) +
                     ") was called inside a frame; the scene loads at the end of the frame");
        pendingNamedLoad_.reset();
        pendingLoad_ = buildIndex;
        // True here means accepted, not loaded: the old scene stays active until endOfFrame.
        return true;
    }
    // Copy: a builder may register scenes.
    const auto entry = it->second;
    buildScene(buildIndex, entry.first, entry.second);
    return true;
}

void SceneManager::loadSceneNow(std::string name, const Builder& builder) {
    if (inFrame_) {
        log_.warning("scenes: loadSceneNow(\"" + name +
                     "\") was called inside a frame; the scene loads at the end of the frame");
        // endOfFrame looks at the index first, so an older index left here would win over this
        // named load.
        pendingLoad_ = -1;
        pendingNamedLoad_ = std::make_unique<NamedLoad>(NamedLoad{std::move(name), builder});
        return;
    }
    buildScene(-2, std::move(name), builder);
}

Scene& SceneManager::activeScene() {
    if (!active_) {
        // Made on first use, so objects can be created before any scene is loaded. It counts in
        // scenesMade_ like a loaded one.
        active_ = std::make_unique<Scene>(*this, "Untitled", -2);
        ++scenesMade_;
    }
    return *active_;
}

bool SceneManager::runsBefore(const Component* a, const Component* b) {
    const int oa = a->executionOrder(), ob = b->executionOrder();
    if (oa != ob) return oa < ob;
    // Equal execution orders fall back to sequence_, which keeps the order of steps repeatable.
    return a->sequence_ < b->sequence_;
}

void SceneManager::buildScene(int buildIndex, std::string name, const Builder& builder) {
    // The old scene is torn down completely before the new one exists, so the two never run side
    // by side. active_ is set before the builder runs, so activeScene() inside the builder is
    // already the new scene.
    unloadActive();
    active_ = std::make_unique<Scene>(*this, std::move(name), buildIndex);
    ++scenesMade_;
    Scene& scene = *active_;
    scene.building_ = true;
    builder(scene);
    scene.building_ = false;
    bringUp(scene, 0);
}

void SceneManager::bringUp(Scene& scene, size_t firstObject) {
    // Creation steps in execution order, then enable steps in the same order.
    std::vector<Component*> all;
    // Collects first and runs later: onCreate may add objects or components, which would disturb a
    // walk over these vectors.
    for (size_t i = firstObject; i < scene.objects_.size(); ++i)
        for (const auto& c : scene.objects_[i]->components_)
            if (!c->created_) all.push_back(c.get());
    std::stable_sort(all.begin(), all.end(), runsBefore);
    for (Component* c : all) {
        if (c->created_ || !c->alive()) continue;
        // Set before the call, so a nested bringUp started from onCreate does not create this
        // component again.
        c->created_ = true;
        c->onCreate();
    }
    // A separate pass, so that when the first component is enabled, all the collected ones still
    // alive have had onCreate.
    for (Component* c : all)
        if (c->alive()) c->refreshRunning();
}

void SceneManager::registerPrefab(std::string name, PrefabBuilder builder) {
    prefabs_[std::move(name)] = std::move(builder);
}

GameObject* SceneManager::instantiate(std::string_view prefab, const Vec3& position, const Quat& rotation,
                                      GameObject* parent) {
    auto it = prefabs_.find(prefab);
    if (it == prefabs_.end()) {
        log_.error("scenes: no template is registered as \"" + std::string(prefab) + "\"");
        return nullptr;
    }
    Scene& scene = parent ? *parent->scene_ : activeScene();
    // Marks where the new objects begin. With 5 objects in the scene and a template that makes 3,
    // first is 5 and bringUp visits indexes 5 to 7.
    const size_t first = scene.objects_.size();
    // Saved rather than simply cleared afterwards, because this call may be nested in a scene's or
    // another template's builder that is still running.
    const bool wasBuilding = scene.building_;
    scene.building_ = true;
    const PrefabBuilder builder = it->second;  // a builder may register templates
    GameObject* root = builder(scene);
    scene.building_ = wasBuilding;
    if (!root) {
        log_.error("scenes: the template \"" + std::string(prefab) + "\" built nothing");
        return nullptr;
    }
    if (parent) root->transform().setParent(&parent->transform(), false);
    // The pose is set before bringUp, so onCreate already finds the object in its place.
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    // When nested in a builder, the outer bringUp covers these objects too, since they lie behind
    // its own start index.
    if (!wasBuilding) bringUp(scene, first);
    return root;
}

void SceneManager::dontDestroyOnLoad(GameObject& object) {
    // Any object of a tree may be passed; the whole tree moves with its root.
    GameObject* root = &object.transform().root()->gameObject();
    Scene* from = root->scene_;
    if (from == persistent_.get()) return;
    // Move the whole subtree's ownership.
    std::vector<GameObject*> subtree{root};
    // The vector grows while it is walked, hence the index. A root with children A and B, where A
    // has a child C, gives root, A, B, C.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform().children()) subtree.push_back(&c->gameObject());
    for (GameObject* g : subtree) {
        auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                               [&](const auto& p) { return p.get() == g; });
        if (it == from->objects_.end()) continue;
        // Only the owning pointer moves; the object keeps its address, so raw pointers to it in
        // the step lists stay valid.
        persistent_->objects_.push_back(std::move(*it));
        from->objects_.erase(it);
        g->scene_ = persistent_.get();
    }
}

void SceneManager::destroy(GameObject& object) {
    // The flag keeps an object from being queued twice and hides it from the find methods at once.
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyObjects_.push_back(&object);
}

void SceneManager::destroy(Component& component) {
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    destroyComponents_.push_back(&component);
}

void SceneManager::componentWentLive(Component* c) {
    // The flag covers both toAdd_ and updateList_. A component disabled and enabled again before
    // collectGarbage runs is still listed and must not be added a second time.
    if (!c->inUpdateList_) {
        c->inUpdateList_ = true;
        toAdd_.push_back(c);
    }
    // Toggling before the first step can put a component in here twice; runStarts skips the second
    // entry by started_.
    if (!c->started_) pendingStart_.push_back(c);
}

GameObject* SceneManager::findObject(std::string_view name) const {
    // The loaded scene is asked before the persistent one, so its object wins when both have the
    // name.
    for (const Scene* s : {active_.get(), persistent_.get()})
        if (s)
            if (GameObject* g = s->findObject(name)) return g;
    return nullptr;
}

GameObject* SceneManager::findWithTag(std::string_view tag) const {
    for (const Scene* s : {active_.get(), persistent_.get()}) {
        if (!s) continue;
        for (const auto& o : s->objects_)
            if (o->tag == tag && o->activeInHierarchy_ && !o->destroyQueued_) return o.get();
    }
    return nullptr;
}

void SceneManager::runStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        // Swapped out because onStart may make more components live. They land in the emptied list
        // and start in the next round, still in this frame.
        batch.swap(pendingStart_);
        std::stable_sort(batch.begin(), batch.end(), runsBefore);
        for (Component* c : batch) {
            // A component that is not live now is dropped from the queue; componentWentLive queues
            // it again when it next goes live.
            if (c->started_ || !c->live_) continue;
            c->started_ = true;
            c->onStart();
        }
    }
    if (!toAdd_.empty()) {
        for (Component* c : toAdd_) {
            // Inserts behind its equals, keeping updateList_ sorted. Into orders 0, 0, 5 a later
            // component of order 0 goes at index 2.
            auto pos = std::upper_bound(updateList_.begin(), updateList_.end(), c, runsBefore);
            updateList_.insert(pos, c);
        }
        toAdd_.clear();
    }
}

void SceneManager::fixedUpdate() {
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        // Checked at its turn, so a component disabled by an earlier one in the same walk is
        // skipped.
        if (c->live_ && c->started_) c->onFixedUpdate();
    }
}

void SceneManager::update() {
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (c->live_ && c->started_) c->onUpdate();
    }
}

void SceneManager::lateUpdate() {
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (c->live_ && c->started_) c->onLateUpdate();
    }
}

void SceneManager::destroyNow(Component* c) {
    if (!c->alive()) return;
    if (c->live_) {
        // Cleared before the hooks run, so the component already counts as not live during its own
        // onDisable.
        c->live_ = false;
        c->stopAllTasks();
        c->onDisable();
    }
    c->onDestroy();
    c->markDestroyed();
    auto& list = c->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Ownership is parked, not dropped: updateList_ and the other lists may still point at
        // this component.
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
    }
}

void SceneManager::destroyNow(GameObject* g) {
    if (!g->alive()) return;
    g->destroyQueued_ = true;
    // Children first, so every object's components see their children already gone.
    while (g->transform().childCount() > 0) {
        // Taken from the back. The child's own destroyNow ends by detaching it, which is what lets
        // this loop finish.
        GameObject* child = &g->transform().child(g->transform().childCount() - 1)->gameObject();
        destroyNow(child);
    }
    // Every component is disabled before the first onDestroy below, so none is still running while
    // a sibling is destroyed.
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (c->live_) {
            c->live_ = false;
            c->stopAllTasks();
            c->onDisable();
        }
    }
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (!c->alive()) continue;
        c->onDestroy();
        c->markDestroyed();
    }
    g->transform().detachFromParent();
    g->markDestroyed();
    Scene* s = g->scene_;
    auto it =
        std::find_if(s->objects_.begin(), s->objects_.end(), [&](const auto& p) { return p.get() == g; });
    if (it != s->objects_.end()) {
        deadObjects_.push_back(std::move(*it));
        s->objects_.erase(it);
    }
}

void SceneManager::unloadActive() {
    if (!active_) return;
    // Runs while the objects still exist, so services can let go of them properly.
    if (onSceneUnloading) onSceneUnloading();
    // From the back; each object takes its children with it.
    while (!active_->objects_.empty()) destroyNow(active_->objects_.back().get());
    // Must come before the reset: dead objects still point to their scene, and the step lists must
    // be rid of its components before another scene is built.
    collectGarbage();
    active_.reset();
}

void SceneManager::unloadAll() {
    unloadActive();
    if (persistent_) {
        while (!persistent_->objects_.empty()) destroyNow(persistent_->objects_.back().get());
    }
    collectGarbage();
}

void SceneManager::collectGarbage() {
    auto dead = [](const Component* c) { return !c->alive(); };
    auto notLive = [](Component* c) {
        if (c->live_ && c->alive()) return false;
        // Clearing the flag lets a component that was only disabled be added again when it next
        // goes live.
        c->inUpdateList_ = false;
        return true;
    };
    // Components that went dead must leave every list before their memory goes.
    toAdd_.erase(std::remove_if(toAdd_.begin(), toAdd_.end(), notLive), toAdd_.end());
    updateList_.erase(std::remove_if(updateList_.begin(), updateList_.end(), notLive), updateList_.end());
    // Only dead ones leave here; a disabled component may stay queued, as runStarts checks live_
    // itself.
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead),
                        pendingStart_.end());
    deadComponents_.clear();
    deadObjects_.clear();
}

void SceneManager::endOfFrame() {
    // Destroy steps may queue more destroys; run until none is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Component*> comps;
        comps.swap(destroyComponents_);
        // Nothing is freed inside this loop, so an entry that already died with its parent can
        // still be asked alive() and is passed over.
        for (Component* c : comps) destroyNow(c);
        std::vector<GameObject*> objs;
        objs.swap(destroyObjects_);
        for (GameObject* g : objs) destroyNow(g);
    }
    // The frame's lists are no longer walked: a load, deferred or asked for now, may run.
    const bool wasInFrame = inFrame_;
    // Without this, loadSceneNow would see a running frame and defer the load once more.
    inFrame_ = false;
    if (pendingLoad_ >= 0) {
        const int index = pendingLoad_;
        // Cleared before loading, so a loadScene call made while the new scene comes up is kept
        // for the next endOfFrame.
        pendingLoad_ = -1;
        loadSceneNow(index);
    } else if (pendingNamedLoad_) {
        const std::unique_ptr<NamedLoad> load = std::move(pendingNamedLoad_);
        loadSceneNow(load->name, load->builder);
    }
    inFrame_ = wasInFrame;
    collectGarbage();
}

}  // namespace engine
