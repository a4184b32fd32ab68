#pragma once
// Engine objects and the liveness references the game keeps to them.

#include <memory>
#include <string>

namespace engine {

/// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct LiveFlag {
    bool alive = true;
};

class Object {
public:
    Object() : live_(std::make_shared<LiveFlag>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { live_->alive = false; }

    /// False once the engine has destroyed the object (its memory may still be around briefly).
    bool alive() const { return live_->alive; }
    const std::shared_ptr<LiveFlag>& liveFlag() const { return live_; }

protected:
    void markDestroyed() { live_->alive = false; }

private:
    std::shared_ptr<LiveFlag> live_;
};

/// A reference kept across frames: reads as empty once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), flag_(p ? p->liveFlag() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.ptrUnchecked()), flag_(o.flagUnchecked()) {}

    T* get() const { return flag_ && flag_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    void reset() {
        ptr_ = nullptr;
        flag_.reset();
    }

    T* ptrUnchecked() const { return ptr_; }
    const std::shared_ptr<LiveFlag>& flagUnchecked() const { return flag_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LiveFlag> flag_;
};

}  // namespace engine
