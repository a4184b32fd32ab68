/*
 * Owns the tween records and advances them once per update. Records sit in id order, which lets
 * handles find theirs by binary search. User callbacks may start or kill tweens at almost any
 * point, so new records wait in a second list during an update, ended ones are just flagged dead,
 * and the sweep and merge come after the loop.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine::tween {
namespace detail {

float TweenRecord::eased(float t) const {
    return curve ? curve->evaluate(t) : evaluate(ease, t);
}

TweenRecord* TweenList::find(uint64_t id) {
    // Both lists are sorted because ids rise with each start and removal keeps the order.
    for (auto* list : {&records, &started}) {
        auto it = std::lower_bound(list->begin(), list->end(), id,
                                   [](const TweenRecord& r, uint64_t key) { return r.id < key; });
        if (it != list->end() && it->id == id) return it->alive ? &*it : nullptr;
    }
    return nullptr;
}

// Ends a record. Nothing of the record is touched once user code runs, since that code may start or
// end other tweens.
void finish(TweenRecord& r, bool complete) {
    if (!r.alive) return;
    // Cleared before any user code runs, so a callback that kills this same tween finds nothing to
    // finish twice.
    r.alive = false;
    if (!complete || (r.target && !r.target->alive)) return;
    std::function<void(float)> apply = r.apply;  // a copy: this tween's own apply may be running
    std::function<void()> callback = std::move(r.onComplete);
    // Read before apply runs, as the record may have moved afterwards. A curve need not end at
    // exactly 1.
    const float end = r.eased(1.0f);
    if (apply) apply(end);
    if (callback) callback();
}

}  // namespace detail

TweenService::TweenService() : list_(std::make_shared<detail::TweenList>()) {}

TweenService::~TweenService() = default;

Tween TweenService::start(float duration, std::function<void(float)> apply, const Object* target) {
    detail::TweenRecord r;
    r.id = ++list_->nextId;
    // Zero, negative and NaN durations all become 0, which finishes on the first update.
    r.duration = duration > 0 ? duration : 0.0f;
    r.apply = std::move(apply);
    // Sharing the flag lets it be read after the object itself is gone.
    if (target) r.target = target->liveFlag();
    (list_->updating ? list_->started : list_->records).push_back(std::move(r));
    return Tween(list_, list_->nextId);
}

void TweenService::update() {
    detail::TweenList& list = *list_;
    const Time& clock = Runtime::current().time();
    list.updating = true;
    // `records` does not grow during the loop (new tweens wait in `started`), so references hold.
    for (size_t i = 0; i < list.records.size(); ++i) {
        detail::TweenRecord& r = list.records[i];
        if (!r.alive) continue;
        if (r.target && !r.target->alive) {
            r.alive = false;
            continue;
        }
        r.elapsed += r.ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime;
        // Capping at 1 makes the last step land on the end: a 0.5 s tween going from 0.4 to 0.6 s
        // gets t = 1, not 1.2.
        const float t = r.duration > 0 ? std::min(r.elapsed / r.duration, 1.0f) : 1.0f;
        if (r.apply) r.apply(r.eased(t));
        if (!r.alive || t < 1.0f) continue;  // killed by its own setter, or still running
        // Marked dead ahead of the callback, which therefore sees its own tween as inactive.
        r.alive = false;
        std::function<void()> callback = std::move(r.onComplete);
        if (callback) callback();
    }
    list.updating = false;

    // remove_if preserves the order of the survivors, which find() relies on.
    list.records.erase(std::remove_if(list.records.begin(), list.records.end(),
                                      [](const detail::TweenRecord& r) { return !r.alive; }),
                       list.records.end());
    // Waiting tweens have higher ids than those already in `records`, so appending keeps the list
    // sorted.
    for (auto& r : list.started)
        if (r.alive) list.records.push_back(std::move(r));
    list.started.clear();
}

int TweenService::killTweensOf(const Object& target, bool complete) {
    const LiveFlag* flag = target.liveFlag().get();
    // Ids are collected first because finishing a tween can run code that grows these lists and
    // invalidates iterators. The second lookup skips tweens an earlier callback has already ended,
    // though the returned count includes them.
    std::vector<uint64_t> ids;
    for (auto* l : {&list_->records, &list_->started})
        for (const auto& r : *l)
            if (r.alive && r.target.get() == flag) ids.push_back(r.id);
    for (uint64_t id : ids)
        if (detail::TweenRecord* r = list_->find(id)) detail::finish(*r, complete);
    return static_cast<int>(ids.size());
}

void TweenService::killAll(bool complete) {
    std::vector<uint64_t> ids;
    for (auto* l : {&list_->records, &list_->started})
        for (const auto& r : *l)
            if (r.alive) ids.push_back(r.id);
    // Tweens started by these completion callbacks are not in the collected ids and keep running.
    for (uint64_t id : ids)
        if (detail::TweenRecord* r = list_->find(id)) detail::finish(*r, complete);
}

size_t TweenService::activeCount() const {
    size_t n = 0;
    // Leaves out tweens whose target has died but which no update has cleared yet.
    for (auto* l : {&list_->records, &list_->started})
        for (const auto& r : *l)
            if (r.alive && !(r.target && !r.target->alive)) ++n;
    return n;
}

TweenService& tweens() {
    Runtime& rt = Runtime::current();
    if (auto* s = rt.service<TweenService>()) return *s;
    return rt.addService(std::make_unique<TweenService>());
}

}  // namespace engine::tween
