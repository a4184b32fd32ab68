#pragma once
// What every component that acts in one phase shares. The rule: it hears the game's phase events
// only while it runs (listening from its enable step until its disable step, which destroying it
// runs too); of those events it acts only on its own phase's ("is this mine"); and a collider that
// takes its touches is on only from its phase's beginning to its end.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/levelflow/PhaseField.h"

namespace engine {
class BoxCollider;
class Component;
}  // namespace engine

namespace thimble {

class PhaseGate {
public:
    /// `phase` is the owner's own field; `collider`, when given, the owner's field for the collider
    /// the gate switches (see takeCollider).
    PhaseGate(engine::Component& owner, const PhaseField& phase,
              engine::Ref<engine::BoxCollider>* collider = nullptr);
    PhaseGate(const PhaseGate&) = delete;
    PhaseGate& operator=(const PhaseGate&) = delete;

    /// From the owner's enable step: the owner's `begins` hears every phase's beginning, its `ends`
    /// every phase's end. These may be called more than once; stopListening undoes them all.
    template <class T>
    void listen(void (T::*begins)(Phases), void (T::*ends)(Phases)) {
        listenToBegins(begins);
        listenToEnds(ends);
    }
    template <class T>
    void listenToBegins(void (T::*begins)(Phases)) {
        add(beginEvent(), begins);
    }
    template <class T>
    void listenToEnds(void (T::*ends)(Phases)) {
        add(endEvent(), ends);
    }
    /// From the owner's disable step.
    void stopListening();

    /// `member` is the owner's phase.
    bool isMine(Phases member) const;
    /// The owner's phase is the one the game runs now.
    bool running() const { return phase_.running(); }

    /// From the owner's creation step: the BoxCollider on its object goes into the collider field
    /// and is switched off until the phase begins. An object without one is said in the log as
    /// "<who> on "<object>" has no BoxCollider on its object; <consequence>".
    void takeCollider(std::string_view who, std::string_view consequence);
    /// For the owner's listener of beginnings: whether `member` is its phase; if so the collider
    /// goes on.
    bool opens(Phases member);
    /// For the owner's listener of ends: whether `member` is its phase; if so the collider goes off.
    bool closes(Phases member);

private:
    using PhaseEvent = engine::Event<Phases>;
    static PhaseEvent& beginEvent();
    static PhaseEvent& endEvent();
    void setCollider(bool on);

    template <class T>
    void add(PhaseEvent& event, void (T::*method)(Phases)) {
        T* owner = static_cast<T*>(&owner_);
        event.add(owner, method);
        removers_.push_back([&event, owner, method] { event.remove(owner, method); });
    }

    engine::Component& owner_;
    const PhaseField& phase_;
    engine::Ref<engine::BoxCollider>* collider_;
    std::vector<std::function<void()>> removers_;
};

}  // namespace thimble
