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

    /// From the owner's enable step: `begins` hears every phase's beginning, `ends` every phase's
    /// end. These may be called more than once; stopListening undoes them all.
    template <class T>
    void listen(T* owner, void (T::*begins)(Phases), void (T::*ends)(Phases)) {
        listenToBegins(owner, begins);
        listenToEnds(owner, ends);
    }
    template <class T>
    void listenToBegins(T* owner, void (T::*begins)(Phases)) {
        add(beginEvent(), owner, begins);
    }
    template <class T>
    void listenToEnds(T* owner, void (T::*ends)(Phases)) {
        add(endEvent(), owner, ends);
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
    void setCollider(bool on);

private:
    using PhaseEvent = engine::Event<Phases>;
    static PhaseEvent& beginEvent();
    static PhaseEvent& endEvent();

    template <class T>
    void add(PhaseEvent& event, T* owner, void (T::*method)(Phases)) {
        event.add(owner, method);
        removers_.push_back([&event, owner, method] { event.remove(owner, method); });
    }

    engine::Component& owner_;
    const PhaseField& phase_;
    engine::Ref<engine::BoxCollider>* collider_;
    std::vector<std::function<void()>> removers_;
};

}  // namespace thimble
