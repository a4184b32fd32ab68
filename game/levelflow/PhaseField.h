#pragma once
// A component's phase as content names it. The rule: the authored text is kept as written and
// turned into its member of Phases once, as it is set (a builder sets it as it makes the
// component); a text that names no phase is said once in the log, the first time the component
// asks, naming the object, the field and the text, and the component then acts for no phase.
// Asking is a comparison, so frame code may ask on every step.

#include <optional>
#include <string>
#include <vector>

#include "game/levelflow/Phases.h"

namespace engine {
class Component;
}

namespace thimble {

class PhaseController;

/// The controller of the phase that runs now; nullptr without a game manager or controller.
PhaseController* RunningController();

class PhaseField {
public:
    /// `field` names it in the log ("PressInput.phase"); `text` is the authored default, if any.
    PhaseField(const engine::Component& owner, std::string field, std::string text = {});
    PhaseField(const PhaseField&) = delete;
    PhaseField& operator=(const PhaseField&) = delete;

    /// Content sets it by name ("Sewing_3") ...
    PhaseField& operator=(std::string text);
    /// ... or code by member.
    PhaseField& operator=(Phases member);

    const std::string& text() const { return text_; }
    /// The member the text names; nothing when it names none (said once).
    std::optional<Phases> member() const;
    /// This phase is the one the game runs now.
    bool running() const;

    /// For a component whose name in the log is known only once it is made (a base class's
    /// subclasses): the field's name from now on.
    void setField(std::string field) { field_ = std::move(field); }

private:
    const engine::Component* owner_;
    std::string field_;
    std::string text_;
    std::optional<Phases> member_;
    mutable bool reported_ = false;
};

/// The same rule for a list whose entries each name a phase as text (the groups of an
/// ActiveManager, the viewpoints of a CameraMovement): each entry is resolved once, and again only
/// when its text changes.
class PhaseFieldList {
public:
    /// `list` names the list in the log ("ActiveManager.phaseActiveObjects").
    PhaseFieldList(const engine::Component& owner, std::string list);

    /// The member entry `index`'s `text` names; nothing when it names none (said once).
    std::optional<Phases> member(size_t index, const std::string& text) const;

private:
    struct Entry {
        bool resolved = false;
        std::string text;
        std::optional<Phases> member;
    };
    const engine::Component* owner_;
    std::string list_;
    mutable std::vector<Entry> entries_;
};

}  // namespace thimble
