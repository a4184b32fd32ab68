#pragma once
// The one place engine-wide state lives: time, random, log, scenes, frame tasks and services.
// A test makes a fresh Runtime; the game makes one in main. Only one exists at a time.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace engine {

class Runtime {
public:
    explicit Runtime(uint32_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists() { return current_ != nullptr; }

    Time& time() { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    SceneManager& scenes() { return scenes_; }
    TaskScheduler& tasks() { return tasks_; }

    /// Adds a service under its own type (replacing one of the same type) and returns it.
    template <class T>
    T& addService(std::unique_ptr<T> service) {
        T& ref = *service;
        putService(std::type_index(typeid(T)), std::move(service));
        return ref;
    }
    /// The service registered under type T, or nullptr.
    template <class T>
    T* service() const {
        const std::type_index type(typeid(T));
        auto it = services_.find(type);
        return static_cast<T*>(it != services_.end() ? it->second : serviceByName(type));
    }

    /// Runs one frame of `dt` seconds, in the engine's order:
    /// services' beginFrame (input) → first-frame steps → fixed steps (0..n; services, then
    /// components) → pointer stages (see PointerStage) → every-frame steps → services' update (tweens) →
    /// tasks waiting for the next frame or a timed wait → late steps → rendering → tasks waiting for the end
    /// of the frame → deferred destroys and scene loads.
    void step(float dt);
    /// Runs `frames` frames of `dt` seconds.
    void run(int frames, float dt);

    /// Most fixed steps a single frame may run (a long stall does not spiral).
    int maxFixedStepsPerFrame = 8;

private:
    void putService(std::type_index type, std::unique_ptr<Service> service);
    /// The service whose type has the same name as `type` (a second record of one type); nullptr when none.
    Service* serviceByName(std::type_index type) const;

    /// Services are looked up many times a frame: by where their type's record lies rather than by a
    /// hash of its name. One type has one record in the program; serviceByName covers it if not.
    struct TypeRecordHash {
        size_t operator()(const std::type_index& t) const noexcept {
            return std::hash<const void*>{}(t.name());
        }
    };
    void pointerStages();

    static Runtime* current_;
    Time time_;
    Random random_;
    Log log_;
    TaskScheduler tasks_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<Service>> ownedServices_;
    std::unordered_map<std::type_index, Service*, TypeRecordHash> services_;
    std::vector<Service*> pointerOrder_;  // ownedServices_ by pointer layer, front to back
    double fixedAccumulator_ = 0.0;
};

/// Shorthands for the current runtime.
inline Time& time() {
    return Runtime::current().time();
}
inline Log& log() {
    return Runtime::current().log();
}
inline Random& random() {
    return Runtime::current().random();
}
inline SceneManager& scenes() {
    return Runtime::current().scenes();
}

/// Destroys an object or a component at the end of the frame.
inline void destroy(GameObject& object) {
    scenes().destroy(object);
}
inline void destroy(Component& component) {
    scenes().destroy(component);
}

}  // namespace engine
