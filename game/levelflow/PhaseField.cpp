/*
 * Turns authored names into members and compares the cached result with the game manager's current
 * phase. PhaseField parses on assignment but leaves the log line to the first call of member(),
 * which running() also goes through. PhaseFieldList sees a text only when asked, so it parses and
 * logs in the same call.
 */
#include "game/levelflow/PhaseField.h"

#include <stdexcept>

#include "engine/core/core.h"
#include "game/levelflow/GameManager.h"

namespace thimble {

namespace {

std::optional<Phases> parse(std::string_view text) {
    try {
        return TorvelUtils::ToPhase(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void reportNoPhase(const engine::Component& owner, std::string_view field, std::string_view text) {
    engine::log().error("levelflow: " + std::string(field) + " on object \"" + owner.gameObject().name +
                        "\" is \"" + std::string(text) + "\", which names no phase; it is ignored");
}

}  // namespace

PhaseController* RunningController() {
    GameManager* gm = GameManager::instance();
    return gm ? gm->currentPhaseController() : nullptr;
}

PhaseField::PhaseField(const engine::Component& owner, std::string field, std::string text)
    : owner_(&owner), field_(std::move(field)) {
    *this = std::move(text);
}

PhaseField& PhaseField::operator=(std::string text) {
    text_ = std::move(text);
    member_ = parse(text_);
    // A new text that is wrong as well gets a log line of its own.
    reported_ = false;
    return *this;
}

PhaseField& PhaseField::operator=(Phases member) {
    text_ = PhasesName(member);
    member_ = member;
    reported_ = false;
    return *this;
}

std::optional<Phases> PhaseField::member() const {
    if (!member_ && !reported_) {
        reported_ = true;
        reportNoPhase(*owner_, field_, text_);
    }
    return member_;
}

bool PhaseField::running() const {
    const GameManager* gm = GameManager::instance();
    // Asked before gm is tested, so a wrong text is logged even when there is no game manager.
    const std::optional<Phases> mine = member();
    return gm && mine && *mine == gm->currentPhase;
}

PhaseFieldList::PhaseFieldList(const engine::Component& owner, std::string list)
    : owner_(&owner), list_(std::move(list)) {}

std::optional<Phases> PhaseFieldList::member(size_t index, const std::string& text) const {
    // Asking for index 2 first makes three entries; 0 and 1 stay unresolved until their turn.
    if (entries_.size() <= index) entries_.resize(index + 1);
    Entry& e = entries_[index];
    // Without the flag a new entry would match an empty text and skip both the parse and the log.
    if (!e.resolved || e.text != text) {
        e.resolved = true;
        e.text = text;
        e.member = parse(text);
        if (!e.member) reportNoPhase(*owner_, list_ + "[" + std::to_string(index) + "].phase", text);
    }
    return e.member;
}

}  // namespace thimble
