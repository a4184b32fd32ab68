#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

Runtime* Runtime::current_ = nullptr;

Runtime::Runtime(uint32_t seed) : random_(seed), tasks_(time_, log_), scenes_(log_) {
    if (current_) {
        std::fprintf(stderr, "engine: a second Runtime was created while one exists\n");
        std::abort();
    }
    current_ = this;
    scenes_.onSceneUnloading = [this] {
        for (auto& s : ownedServices_) s->sceneUnloading();
    };
}

Runtime::~Runtime() {
    scenes_.unloadAll();
    tasks_.clear();
    pointerOrder_.clear();
    // Services go in reverse order of their adding, so later ones may use earlier ones.
    while (!ownedServices_.empty()) ownedServices_.pop_back();
    services_.clear();
    current_ = nullptr;
}

Runtime& Runtime::current() {
    if (!current_) {
        std::fprintf(stderr, "engine: no Runtime exists; create one before using the engine\n");
        std::abort();
    }
    return *current_;
}

Service* Runtime::serviceByName(std::type_index type) const {
    for (const auto& [known, service] : services_)
        if (known == type) return service;
    return nullptr;
}

void Runtime::putService(std::type_index type, std::unique_ptr<Service> service) {
    Service* fresh = service.get();
    auto it = services_.find(type);
    if (it == services_.end())
        for (auto known = services_.begin(); known != services_.end(); ++known)
            if (known->first == type) it = known;
    if (it != services_.end()) {
        // The replacement takes the old one's place, so the frame's service order stays as built.
        Service* old = it->second;
        for (auto& owned : ownedServices_)
            if (owned.get() == old) owned = std::move(service);
    }
    if (service) ownedServices_.push_back(std::move(service));
    if (it != services_.end())
        it->second = fresh;
    else
        services_.emplace(type, fresh);
    // Pointer layers, front to back; services of one layer keep their adding order.
    pointerOrder_.clear();
    for (auto& owned : ownedServices_) pointerOrder_.push_back(owned.get());
    std::stable_sort(pointerOrder_.begin(), pointerOrder_.end(), [](const Service* a, const Service* b) {
        return a->pointerLayer() < b->pointerLayer();
    });
}

void Runtime::pointerStages() {
    // A service added by a handler (a lazily made one) joins from the next frame.
    Service* order[16];
    std::vector<Service*> more;
    Service** list = order;
    const size_t n = pointerOrder_.size();
    if (n > 16) {
        more = pointerOrder_;
        list = more.data();
    } else {
        std::copy(pointerOrder_.begin(), pointerOrder_.end(), order);
    }
    for (size_t i = n; i-- > 0;) list[i]->pointerStep(PointerStage::EndEarlierPress);
    for (size_t i = 0; i < n; ++i) list[i]->pointerStep(PointerStage::Press);
    for (size_t i = n; i-- > 0;) list[i]->pointerStep(PointerStage::Release);
}

void Runtime::step(float dt) {
    // A runner's clock that went backwards, or a frame time that is not a number, passes no time:
    // one NaN in the clock would stop every timed wait and every fixed step for good.
    if (!std::isfinite(dt)) {
        log_.warning("engine: a frame time of " + std::to_string(dt) +
                     " s was ignored; the frame passes no time");
        dt = 0;
    }
    if (dt < 0) dt = 0;
    time_.unscaledDeltaTime = dt;
    const float scaled = dt * time_.timeScale;
    time_.deltaTime = scaled;
    time_.time += scaled;
    time_.inFrame = true;
    scenes_.setInFrame(true);

    for (size_t i = 0; i < ownedServices_.size(); ++i) ownedServices_[i]->beginFrame();
    scenes_.runStarts();

    fixedAccumulator_ += scaled;
    int steps = 0;
    const float frameDelta = time_.deltaTime;
    while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        if (++steps > maxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        for (size_t i = 0; i < ownedServices_.size(); ++i) ownedServices_[i]->fixedStep();
        scenes_.fixedUpdate();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }

    pointerStages();
    scenes_.update();
    for (size_t i = 0; i < ownedServices_.size(); ++i) ownedServices_[i]->update();
    tasks_.resumeFrameWaits();
    scenes_.lateUpdate();
    for (size_t i = 0; i < ownedServices_.size(); ++i) ownedServices_[i]->render();
    tasks_.resumeEndOfFrame();
    scenes_.endOfFrame();
    scenes_.setInFrame(false);
    time_.inFrame = false;
    ++time_.frameCount;
}

void Runtime::run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) step(dt);
}

}  // namespace engine
