#include "game/stations/common/MoveTargetObject.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/ui/OverButton.h"

namespace thimble {

void MoveTargetObject::onCreate() {
    if (target) initialPos = target->transform().position();
    gate_.takeCollider("stations: MoveTargetObject", "it cannot be dragged");
}

void MoveTargetObject::onEnable() {
    gate_.listen(&MoveTargetObject::OnInitPhaseListener, &MoveTargetObject::OnEndPhaseListener);
}

void MoveTargetObject::onDisable() {
    gate_.stopListening();
    grabbed_ = false;
    if (target) target->transform().setPosition(initialPos);
    if (OnEndDrag.hasListeners()) OnEndDrag.raise();
}

bool MoveTargetObject::accepts() const {
    return canMove && gate_.running() && !OverButton::isOver();
}

void MoveTargetObject::OnInitPhaseListener(Phases member) {
    gate_.opens(member);
}

void MoveTargetObject::OnEndPhaseListener(Phases member) {
    gate_.closes(member);
}

engine::Vec3 MoveTargetObject::GetMouseWorldPos() const {
    const auto* in = engine::Runtime::current().service<engine::input::Input>();
    if (!in) return target ? target->transform().position() : engine::Vec3(0.0f);
    return worldPointAt(in->pointer().position);
}

engine::Vec3 MoveTargetObject::worldPointAt(engine::Vec2 screen) const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return target ? target->transform().position() : engine::Vec3(0.0f);
    return cam->screenToWorldPoint({screen.x, screen.y, zCoord});
}

void MoveTargetObject::onPointerDown() {
    grabbed_ = false;
    if (!accepts() || !target) return;
    const auto* in = engine::Runtime::current().service<engine::input::Input>();
    if (const engine::Camera* cam = engine::Camera::main())
        zCoord = cam->worldToScreenPoint(target->transform().position()).z;
    // The grab is taken where the finger went down: a finger already moved on within this frame
    // must not pull the target's offset along with it.
    const engine::Vec3 grab = in ? worldPointAt(in->pointer().pressPosition) : GetMouseWorldPos();
    offset = target->transform().position() - grab;
    grabbed_ = true;
    if (OnInitDrag.hasListeners()) OnInitDrag.raise();
}

void MoveTargetObject::onPointerDrag() {
    // The touch guard decides whose press it is when it begins; a drag already under way follows
    // the finger over a button too (a quick pull down to the tank's floor crosses the colours).
    if (!grabbed_ || !canMove || !gate_.running() || !target) return;
    engine::Vec3 p = GetMouseWorldPos() + offset;
    const engine::Camera* cam = engine::Camera::main();
    const auto* in = engine::Runtime::current().service<engine::input::Input>();
    if (limitPercent > 0.0f && cam && in) {
        // The box reaches (2 * limitPercent - 1) of the way from where the world origin shows on
        // the screen (the middle, unless the lens is shifted) to each edge, so that the target
        // stays on the screen however the view is framed.
        const engine::Vec2 size{static_cast<float>(in->screenWidth()),
                                static_cast<float>(in->screenHeight())};
        const engine::Vec3 o = cam->worldToScreenPoint(engine::vec3::zero);
        const engine::Vec2 origin{o.x, o.y};
        const float share = 2.0f * limitPercent - 1.0f;
        const engine::Vec2 hi = origin + share * (size - origin);
        const engine::Vec2 lo = origin - share * origin;
        const engine::Vec3 a = cam->screenToWorldPoint({lo.x, lo.y, zCoord});
        const engine::Vec3 b = cam->screenToWorldPoint({hi.x, hi.y, zCoord});
        // A lower bound wins over an upper one.
        const auto clampTo = [](float value, float x, float y) {
            const float low = std::min(x, y), high = std::max(x, y);
            if (value < low) return low;
            if (value > high) return high;
            return value;
        };
        p.x = clampTo(p.x, a.x, b.x);
        p.y = clampTo(p.y, a.y, b.y);
    }
    const engine::Vec3 now = target->transform().position();
    const float x = blockX ? now.x : p.x;
    const float y = blockY ? now.y : p.y;
    target->transform().setPosition({x, y, 0.0f});
    if (OnDrag.hasListeners()) OnDrag.raise();
}

void MoveTargetObject::onPointerUp() {
    // A drag ends wherever the finger lets go, over a button too: what it started (the glide back,
    // the iron's buzz) must not outlive it.
    if (!grabbed_) return;
    grabbed_ = false;
    if (recover) Recover();
    if (OnEndDrag.hasListeners()) OnEndDrag.raise();
}

void MoveTargetObject::Recover() {
    if (co) stopTask(co);
    co = startTask(DoRecover());
}

engine::Task MoveTargetObject::DoRecover() {
    if (!target) co_return;
    const engine::Vec3 from = target->transform().position();
    float s = 0.0f;
    float t = 0.0f;
    while (s < 1.0f) {
        if (!target) co_return;
        target->transform().setPosition(from + (initialPos - from) * s);
        t = std::clamp(t + engine::time().deltaTime, 0.0f, 1.0f);
        s = t;
        co_await engine::endOfFrame();
    }
}

}  // namespace thimble
