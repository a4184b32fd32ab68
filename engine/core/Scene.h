#pragma once
// Scenes are registered builder functions loaded by build index. The scene manager owns the
// loaded scene and the persistent one, and runs the components' lifecycle steps.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Types.h"

namespace engine {

class Log;

class Scene {
public:
    Scene(SceneManager& manager, std::string name, int buildIndex)
        : manager_(manager), name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    /// Creates an object in this scene, optionally as a child of `parent`.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    /// First active object with this name, or nullptr.
    GameObject* findObject(std::string_view name) const;
    std::vector<GameObject*> rootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    /// True while the builder function runs: added components are only constructed then.
    bool building() const { return building_; }

private:
    friend class SceneManager;
    friend class GameObject;
    SceneManager& manager_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    bool building_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    /// Builds a template's object tree into a scene and returns its root.
    using PrefabBuilder = std::function<GameObject*(Scene&)>;

    explicit SceneManager(Log& log);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// Registers a scene builder under a build index (replacing any earlier one).
    void registerScene(int buildIndex, std::string name, Builder builder);
    bool hasScene(int buildIndex) const { return registry_.count(buildIndex) != 0; }

    /// Replaces the loaded scene at the end of the current frame.
    void loadScene(int buildIndex);
    /// Replaces the loaded scene now; for runners and tests, outside a frame. Called inside a frame
    /// (where it would change the lists the frame is walking) it loads at the end of the frame
    /// instead, and says so in the log.
    bool loadSceneNow(int buildIndex);
    /// Builds a scene from a builder that is not registered (tests); deferred like the above.
    void loadSceneNow(std::string name, const Builder& builder);
    /// Set by the runtime while it runs a frame.
    void setInFrame(bool inFrame) { inFrame_ = inFrame; }

    /// Registers a template (prefab) under a name (replacing any earlier one).
    void registerPrefab(std::string name, PrefabBuilder builder);
    bool hasPrefab(std::string_view name) const { return prefabs_.find(name) != prefabs_.end(); }
    /// Builds a copy of the template at a world pose, under `parent` (or at the root of the loaded
    /// scene): its creation steps run in execution order, then its enable steps, as at a scene load.
    /// Inside a scene's builder the load itself runs them. nullptr (and a log line) for an unknown
    /// name or a builder that makes nothing.
    GameObject* instantiate(std::string_view prefab, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);

    Scene& activeScene();
    /// Counts the scenes made active so far: a change says another scene was loaded (a new scene
    /// may take the old one's address).
    uint64_t scenesMade() const { return scenesMade_; }
    Scene& persistentScene() { return *persistent_; }
    /// Moves a root object (and its children) to the persistent scene, which survives loads.
    void dontDestroyOnLoad(GameObject& object);

    /// Destroys at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);

    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const Scene* s : {active_.get(), persistent_.get()}) {
            if (!s) continue;
            for (const auto& o : s->objects_) {
                if (o->destroyQueued_ || (!includeInactive && !o->activeInHierarchy_)) continue;
                if (T* t = o->getComponent<T>()) return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Scene* s : {active_.get(), persistent_.get()}) {
            if (!s) continue;
            for (const auto& o : s->objects_) {
                if (o->destroyQueued_ || (!includeInactive && !o->activeInHierarchy_)) continue;
                for (T* t : o->getComponents<T>()) out.push_back(t);
            }
        }
        return out;
    }
    /// First active object with this name in the loaded or persistent scene.
    GameObject* findObject(std::string_view name) const;
    /// First active object with this tag.
    GameObject* findWithTag(std::string_view tag) const;

    // Frame steps, called by Runtime::step in the engine's order.
    void runStarts();
    void fixedUpdate();
    void update();
    void lateUpdate();
    /// Deferred destroys, then a requested scene load.
    void endOfFrame();

    /// Called before a scene is unloaded (services drop their references).
    std::function<void()> onSceneUnloading;
    size_t liveComponentCount() const { return updateList_.size(); }
    /// Destroys every object of every scene now (runtime shutdown).
    void unloadAll();

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    void componentWentLive(Component* c);
    void buildScene(int buildIndex, std::string name, const Builder& builder);
    /// Creation then enable steps, in execution order, for the components of scene objects from
    /// `firstObject` on that have not been created yet.
    void bringUp(Scene& scene, size_t firstObject);
    void unloadActive();
    void destroyNow(GameObject* object);
    void destroyNow(Component* component);
    void collectGarbage();
    static bool runsBefore(const Component* a, const Component* b);

    Log& log_;
    std::map<int, std::pair<std::string, Builder>> registry_;
    std::map<std::string, PrefabBuilder, std::less<>> prefabs_;
    std::unique_ptr<Scene> active_;
    uint64_t scenesMade_ = 0;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component*> updateList_;  // live and started, in execution order
    std::vector<Component*> toAdd_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    int pendingLoad_ = -1;
    struct NamedLoad {
        std::string name;
        Builder builder;
    };
    std::unique_ptr<NamedLoad> pendingNamedLoad_;  // a deferred loadSceneNow(name, builder)
    bool inFrame_ = false;
    uint64_t sequence_ = 0;
};

}  // namespace engine
