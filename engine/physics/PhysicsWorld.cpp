/*
 * Keeps registered colliders in parallel arrays, answers ray casts and turns trigger overlaps into
 * enter, stay and exit events. A fixed step places the shapes, builds a sorted list of overlapping
 * pairs, merges it with the last step's list, swaps the two and only then calls handlers. Handlers
 * may add or remove colliders, so enter and stay events are checked against the current pairs
 * before they go out. Ray casts ask the colliders directly and do not use the shapes stored by the
 * step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

PhysicsWorld& physics() {
    Runtime& rt = Runtime::current();
    if (PhysicsWorld* w = rt.service<PhysicsWorld>()) return *w;
    return rt.addService(std::make_unique<PhysicsWorld>());
}

PhysicsWorld::~PhysicsWorld() {
    // The world does not own its colliders; slot -1 marks them as unregistered, so none keeps a
    // stale index.
    for (Collider* c : colliders_) c->slot_ = -1;
}

namespace {

uint64_t pairKey(uint32_t x, uint32_t y) {
    // The smaller id takes the high half, so argument order does not matter: 3 and 7 give (3 <<
    // 32) | 7 either way.
    return x < y ? (uint64_t(x) << 32) | y : (uint64_t(y) << 32) | x;
}

}  // namespace

// ---- membership --------------------------------------------------------------------------------

void PhysicsWorld::add(Collider& c) {
    if (c.slot_ >= 0) return;
    unloading_ = false;
    c.slot_ = int(colliders_.size());
    // A collider added again gets a new id, so its pairs never match keys from its earlier stay.
    c.id_ = ++nextId_;
    colliders_.push_back(&c);
    // A placeholder that keeps both arrays the same length; the next fixed step fills it.
    shapes_.emplace_back();
}

void PhysicsWorld::remove(Collider& c) {
    const int slot = c.slot_;
    // The slot must point back at this very collider, so removing it twice does nothing.
    if (slot < 0 || size_t(slot) >= colliders_.size() || colliders_[size_t(slot)] != &c) return;

    // Its overlaps end now, while both sides still exist.
    std::vector<PendingEvent> ended;
    // Erasing in place keeps the key order that findPair needs. The index stays put after an
    // erase, because the next pair has moved into it.
    for (size_t i = 0; i < pairs_.size();) {
        if (pairs_[i].a == &c || pairs_[i].b == &c) {
            if (pairs_[i].entered) ended.push_back({Kind::Exit, pairs_[i].key, pairs_[i].a, pairs_[i].b});
            pairs_.erase(pairs_.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }

    // Swap with the last, so the arrays stay flat.
    const size_t last = colliders_.size() - 1;
    // Removing slot 1 of 4 moves the collider in slot 3 to slot 1, so its slot_ must change too.
    if (size_t(slot) != last) {
        colliders_[size_t(slot)] = colliders_[last];
        shapes_[size_t(slot)] = shapes_[last];
        colliders_[size_t(slot)]->slot_ = slot;
    }
    colliders_.pop_back();
    shapes_.pop_back();
    c.slot_ = -1;

    // Handlers run last, when the arrays and pairs are consistent again, since they may call add
    // or remove themselves. While unloading, the pairs are dropped without exits.
    if (unloading_) return;
    for (PendingEvent& e : ended) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (a && b) deliver(Kind::Exit, e.key, *a, *b);
    }
}

void PhysicsWorld::beginFrame() {
    unloading_ = false;
}

void PhysicsWorld::sceneUnloading() {
    // Holds until the next frame, fixed step or added collider, each of which clears it.
    unloading_ = true;
    pressCollider_.reset();
    pressObject_.reset();
}

// ---- ray casts ---------------------------------------------------------------------------------

bool PhysicsWorld::query(const Ray& unitRay, float maxDistance, int layerMask, bool hitTriggers, size_t index,
                         RaycastHit& hit) const {
    Collider* c = colliders_[index];
    if (c->isTrigger_ && !hitTriggers) return false;
    const int layer = c->gameObject().layer;
    // The range check comes first because shifting by a negative count or by 32 or more is
    // undefined. Mask 5 (binary 101) accepts layers 0 and 2.
    if (layer < 0 || layer > 31 || ((uint32_t(layerMask) >> layer) & 1u) == 0) return false;
    if (!c->raycastShape(unitRay, maxDistance, hit)) return false;
    hit.collider = c;
    return true;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, int layerMask,
                                                bool hitTriggers) const {
    const float len = glm::length(ray.direction);
    // Written as negated comparisons so that NaN is refused along with a zero direction or a
    // negative distance.
    if (!(len > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
    const Ray unit{ray.origin, ray.direction / len};
    std::optional<RaycastHit> best;
    float reach = maxDistance;
    RaycastHit hit;
    // Each hit shortens the reach for the rest: after a hit at 8, a later one at 5 lowers it to 5.
    // On a tie the earlier collider stays.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (!query(unit, reach, layerMask, hitTriggers, i, hit)) continue;
        if (best && !(hit.distance < best->distance)) continue;
        best = hit;
        reach = hit.distance;
    }
    return best;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 bool hitTriggers) const {
    std::vector<RaycastHit> hits;
    const float len = glm::length(ray.direction);
    if (!(len > 0.0f) || !(maxDistance >= 0.0f)) return hits;
    const Ray unit{ray.origin, ray.direction / len};
    RaycastHit hit;
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (query(unit, maxDistance, layerMask, hitTriggers, i, hit)) hits.push_back(hit);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

// ---- triggers ----------------------------------------------------------------------------------

PhysicsWorld::Pair* PhysicsWorld::findPair(uint64_t key) {
    // Needs pairs_ sorted by key. The pointer returned is good only until pairs_ changes.
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void PhysicsWorld::fixedStep() {
    if (stepping_) return;  // a handler that steps the world itself gets nothing
    // A nested step would rebuild events_ and the pair lists while the loops below still use them.
    stepping_ = true;
    unloading_ = false;

    // Transforms may have changed since the last step: place every shape anew.
    const size_t n = colliders_.size();
    for (size_t i = 0; i < n; ++i) colliders_[i]->worldShape(shapes_[i]);

    nextPairs_.clear();
    for (size_t i = 0; i < n; ++i) {
        Collider* t = colliders_[i];
        // Only triggers start a search, so two solid colliders never form a pair.
        if (!t->isTrigger_) continue;
        const GameObject* owner = &t->gameObject();
        for (size_t j = 0; j < n; ++j) {
            if (j == i) continue;
            Collider* o = colliders_[j];
            if (o->isTrigger_ && j < i) continue;  // two triggers: the pair is found once
            if (&o->gameObject() == owner) continue;
            if (!physics_detail::overlaps(shapes_[i], shapes_[j])) continue;
            // Ordered by id rather than slot, because remove shuffles the slots.
            Collider* first = t->id_ < o->id_ ? t : o;
            Collider* second = first == t ? o : t;
            nextPairs_.push_back({pairKey(t->id_, o->id_), first, second, false});
        }
    }
    std::sort(nextPairs_.begin(), nextPairs_.end(),
              [](const Pair& x, const Pair& y) { return x.key < y.key; });

    // Old against new: exits first, then each current pair's enter (if new) and stay.
    events_.clear();
    size_t oi = 0;
    // Both lists ascend by key, so one pass matches them. With old keys 10 and 20 and new keys 20
    // and 30, 10 exits, 20 carries its entered flag over and 30 is new.
    for (Pair& p : nextPairs_) {
        while (oi < pairs_.size() && pairs_[oi].key < p.key) {
            if (pairs_[oi].entered)
                events_.push_back({Kind::Exit, pairs_[oi].key, pairs_[oi].a, pairs_[oi].b});
            ++oi;
        }
        if (oi < pairs_.size() && pairs_[oi].key == p.key) {
            p.entered = pairs_[oi].entered;
            ++oi;
        }
    }
    for (; oi < pairs_.size(); ++oi)
        if (pairs_[oi].entered) events_.push_back({Kind::Exit, pairs_[oi].key, pairs_[oi].a, pairs_[oi].b});
    for (const Pair& p : nextPairs_) {
        if (!p.entered) events_.push_back({Kind::Enter, p.key, p.a, p.b});
        events_.push_back({Kind::Stay, p.key, p.a, p.b});
    }
    // Swapped before any handler runs, so remove and findPair work on the current pairs.
    pairs_.swap(nextPairs_);

    // Handlers may switch colliders off (their exits go out at once) or on; each event checks
    // that its pair still stands.
    for (size_t k = 0; k < events_.size(); ++k) {
        Collider* a = events_[k].a.get();
        Collider* b = events_[k].b.get();
        if (!a || !b) continue;
        const Kind kind = events_[k].kind;
        const uint64_t key = events_[k].key;
        // An exit is not looked up, as its pair has already left pairs_.
        if (kind != Kind::Exit) {
            Pair* p = findPair(key);
            if (!p) continue;
            // Set before delivery: if the handler switches a collider off, remove then sees that
            // an exit is owed.
            if (kind == Kind::Enter) p->entered = true;
        }
        deliver(kind, key, *a, *b);
    }
    events_.clear();
    stepping_ = false;
}

void PhysicsWorld::deliver(Kind kind, uint64_t key, Collider& a, Collider& b) {
    // A handler on the first object may end the pair (a collider switched off); enter and stay stop.
    deliverTo(kind, key, a.gameObject(), b);
    if (kind != Kind::Exit && !findPair(key)) return;
    deliverTo(kind, key, b.gameObject(), a);
}

void PhysicsWorld::deliverTo(Kind kind, uint64_t key, GameObject& target, Collider& other) {
    const auto& comps = target.components();
    // By index: a handler may add components to the object.
    for (size_t i = 0; i < comps.size(); ++i) {
        // Checked again for each component, since the handler just called may have ended the pair.
        if (kind != Kind::Exit && !findPair(key)) return;
        Component* c = comps[i].get();
        if (!c->alive()) continue;
        // A cast across to a separate interface; components that do not implement it give null.
        auto* h = dynamic_cast<TriggerHandler*>(c);
        if (!h) continue;
        switch (kind) {
            case Kind::Enter:
                h->onTriggerEnter(other);
                break;
            case Kind::Stay:
                h->onTriggerStay(other);
                break;
            case Kind::Exit:
                h->onTriggerExit(other);
                break;
        }
    }
}

}  // namespace engine
