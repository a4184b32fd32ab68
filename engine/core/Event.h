#pragma once
// Multicast, synchronous events. A raise walks a snapshot of the listener list taken at the raise:
// a handler that subscribes or unsubscribes during a raise changes only later raises. A member
// subscription of an engine object (a component) lapses when the object is destroyed: a static
// event outlives scene reloads, and a component destroyed without unsubscribing is skipped and
// dropped rather than called.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Identifies one subscription made with a free callable; pass it back to remove().
using ListenerId = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribes a member function; remove(obj, method) removes one matching subscription.
    template <class T, class M>
    void add(T* obj, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        Entry e;
        e.target = obj;
        e.key = keyOf(method);
        if constexpr (std::is_base_of_v<Object, T>) e.live = obj->liveFlag();
        e.fn = [obj, method](Args... args) { (obj->*method)(args...); };
        push(std::move(e));
    }

    template <class T, class M>
    void remove(T* obj, M method) {
        eraseFirst([&](const Entry& e) { return e.target == obj && e.key == keyOf(method); });
    }

    /// Subscribes any callable; keep the id to remove it.
    ListenerId add(Handler fn) {
        Entry e;
        const ListenerId id = ++nextId_;
        e.id = id;
        e.fn = std::move(fn);
        push(std::move(e));
        return id;
    }

    void remove(ListenerId id) {
        eraseFirst([&](const Entry& e) { return e.id != 0 && e.id == id; });
    }

    /// Calls every listener subscribed at the moment of the call, in subscription order.
    void raise(Args... args) const {
        if (!list_) return;
        std::shared_ptr<const List> snapshot = list_;
        bool dead = false;
        for (const Entry& e : *snapshot) {
            if (e.lapsed()) {
                dead = true;
                continue;
            }
            e.fn(args...);
        }
        if (dead) dropLapsed();
    }
    void operator()(Args... args) const { raise(args...); }

    bool hasListeners() const { return listenerCount() > 0; }
    /// Subscriptions whose target is still alive.
    size_t listenerCount() const {
        size_t n = 0;
        if (list_)
            for (const Entry& e : *list_) n += e.lapsed() ? 0 : 1;
        return n;
    }
    void clear() { list_.reset(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        const void* target = nullptr;
        Key key{};
        ListenerId id = 0;
        Handler fn;
        std::shared_ptr<LiveFlag> live;  // the target's, for engine objects
        bool lapsed() const { return live && !live->alive; }
    };
    using List = std::vector<Entry>;

    template <class M>
    static Key keyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }

    // Copy-on-write: a raise in progress keeps its own snapshot alive.
    void push(Entry e) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        next->push_back(std::move(e));
        list_ = std::move(next);
    }

    template <class Pred>
    void eraseFirst(Pred pred) {
        if (!list_) return;
        for (size_t i = 0; i < list_->size(); ++i) {
            if (pred((*list_)[i])) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = std::move(next);
                return;
            }
        }
    }

    // Removing lapsed entries does not change what the event means, so a const raise may do it.
    void dropLapsed() const {
        auto next = std::make_shared<List>();
        for (const Entry& e : *list_)
            if (!e.lapsed()) next->push_back(e);
        list_ = std::move(next);
    }

    mutable std::shared_ptr<const List> list_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
