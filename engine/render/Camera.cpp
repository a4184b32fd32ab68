/*
 * Turns a camera's settings and transform into matrices, converts points between world, viewport
 * and screen through them, and keeps the registry of what is enabled for drawing. Cameras enter
 * and leave the registry as they switch on and off. Each frame the registry walks the enabled
 * cameras by depth and hands those with a target texture to the rasteriser, with the shared
 * renderer and projector lists; Render() takes the same drawing path at once. The inverse
 * conversions undo the same projection, so an override or lens shift reaches picking rays too.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

constexpr int kDefaultScreenWidth = 720;
constexpr int kDefaultScreenHeight = 1280;

const input::Input* screenInput() {
    return Runtime::exists() ? Runtime::current().service<input::Input>() : nullptr;
}

}  // namespace

// ---- screen and matrices -----------------------------------------------------------------------

int Camera::pixelWidth() const {
    // Once the target texture is destroyed this pointer is null, and the size falls back to the
    // screen's.
    if (const RenderTexture* t = targetTexture()) return t->width();
    const input::Input* in = screenInput();
    return in ? in->screenWidth() : kDefaultScreenWidth;
}

int Camera::pixelHeight() const {
    if (const RenderTexture* t = targetTexture()) return t->height();
    const input::Input* in = screenInput();
    return in ? in->screenHeight() : kDefaultScreenHeight;
}

float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? float(pixelWidth()) / float(h) : 1.0f;
}

Mat4 Camera::projectionMatrix() const {
    if (projectionOverride_) return *projectionOverride_;
    // A zero width gives an aspect of 0, which the projection would divide by; 1 stands in for it.
    const float a = aspect() > 0.0f ? aspect() : 1.0f;
    // The shift moves clip-space y by twice the share (clip space is 2 high) after the divide by w.
    const float shift = std::isfinite(lensShift_) ? 2.0f * lensShift_ : 0.0f;
    if (orthographic_) {
        const float s = orthographicSize_;
        Mat4 m = glm::orthoLH_NO(-s * a, s * a, -s, s, near_, far_);
        // Column 3 is multiplied by the point's w of 1, so the shift is a constant. A lens shift
        // of 0.1 adds 0.2 in clip space, a tenth of the height: 128 pixels of 1280.
        m[3][1] += shift;  // w is 1
        return m;
    }
    Mat4 m = glm::perspectiveLH_NO(glm::radians(fieldOfView_), a, near_, far_);
    // Column 2 is multiplied by view z, which is also clip w here, so the divide by w leaves the
    // same shift at every depth.
    m[2][1] += shift;  // w is the view depth
    return m;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The inverse of cameraToWorldMatrix(): move back first, then rotate back. The conjugate is
    // the inverse only for a unit quaternion.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(Mat4(1.0f), -t.position());
}

Mat4 Camera::worldToTextureMatrix() const {
    // Clip space's -1..1 onto 0..1.
    const Mat4 toTexture =
        glm::translate(Mat4(1.0f), Vec3(0.5f, 0.5f, 0.0f)) * glm::scale(Mat4(1.0f), Vec3(0.5f, 0.5f, 1.0f));
    // Applied before the divide, the 0.5 offset is scaled by w, so x / w comes out as half the NDC
    // value plus 0.5. Depth keeps its -1..1 range.
    return toTexture * projectionMatrix() * worldToCameraMatrix();
}

Mat4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    return glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    const Vec4 view = worldToCameraMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = projectionMatrix() * view;
    float w = clip.w;
    // Keeps the sign of w, so the result is huge but finite and stays on its side.
    if (std::fabs(w) < 1e-20f) w = std::copysign(1e-20f, w);  // a point in the camera's own plane
    // The z returned is view depth, not NDC depth; it is negative for a point behind the camera,
    // whose x and y may still fall within 0..1.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec3 v = worldToViewportPoint(world);
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vec3 Camera::viewportToView(const Vec2& viewport, float ndcZ) const {
    // Inverting the projection in use covers perspective, orthographic and overridden matrices
    // alike; the divide by w then undoes the perspective.
    const Vec4 v = glm::inverse(projectionMatrix()) * Vec4(viewport * 2.0f - 1.0f, ndcZ, 1.0f);
    return Vec3(v) / (std::fabs(v.w) < 1e-20f ? 1e-20f : v.w);
}

Vec3 Camera::viewportToWorldPoint(const Vec3& viewport) const {
    // The line through the near and far points of this viewport point, at the asked depth.
    const Vec3 a = viewportToView(Vec2(viewport), -1.0f);
    const Vec3 b = viewportToView(Vec2(viewport), 1.0f);
    Vec3 view = a;
    // View depth changes linearly along this line. With planes at 0.3 and 1000, depth 10 lies (10
    // - 0.3) / 999.7, about 0.0097, of the way from near to far. If both ends share a depth, the
    // near point is kept.
    if (std::fabs(b.z - a.z) > 1e-12f) view = a + (b - a) * ((viewport.z - a.z) / (b.z - a.z));
    return Vec3(cameraToWorldMatrix() * Vec4(view, 1.0f));
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    // At least one pixel each way, so an empty screen does not divide by zero.
    const float w = float(std::max(1, pixelWidth())), h = float(std::max(1, pixelHeight()));
    return viewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

// Unprojects the near and far points and joins them, so orthographic rays come out parallel and
// perspective ones spread. When the two coincide, the camera's forward axis is the direction.
Ray Camera::viewportPointToRay(const Vec2& viewport) const {
    const Mat4 toWorld = cameraToWorldMatrix();
    const Vec3 a(toWorld * Vec4(viewportToView(viewport, -1.0f), 1.0f));
    const Vec3 b(toWorld * Vec4(viewportToView(viewport, 1.0f), 1.0f));
    const Vec3 d = b - a;
    const float len = glm::length(d);
    return {a, len > 0.0f ? d / len : transform().forward()};
}

Ray Camera::screenPointToRay(const Vec2& screen) const {
    const float w = float(std::max(1, pixelWidth())), h = float(std::max(1, pixelHeight()));
    return viewportPointToRay({screen.x / w, screen.y / h});
}

// ---- rendering ---------------------------------------------------------------------------------

void Camera::Render() {
    // Counts the call even when there is no target texture and nothing is drawn.
    ++renderCount_;
    drawFrame();
}

void Camera::drawFrame() {
    if (targetTexture() && Runtime::exists()) renderWorld().draw(*this);
}

void Camera::onEnable() {
    renderWorld().add(*this);
}

void Camera::onDisable() {
    // Looks the service up rather than calling renderWorld(), so switching off never creates a
    // render world, for instance while the runtime is being torn down.
    if (Runtime::exists())
        if (RenderWorld* w = Runtime::current().service<RenderWorld>()) w->remove(*this);
}

Camera* Camera::main() {
    if (!Runtime::exists()) return nullptr;
    RenderWorld* w = Runtime::current().service<RenderWorld>();
    return w ? w->mainCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    if (!Runtime::exists()) return {};
    RenderWorld* w = Runtime::current().service<RenderWorld>();
    if (!w) return {};
    // A sorted copy; the registry itself stays in enable order, which the stable sort keeps among
    // equal depths.
    std::vector<Camera*> out = w->cameras();
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* x, const Camera* y) { return x->depth_ < y->depth_; });
    return out;
}

// ---- RenderWorld -------------------------------------------------------------------------------

RenderWorld& renderWorld() {
    Runtime& rt = Runtime::current();
    if (RenderWorld* w = rt.service<RenderWorld>()) return *w;
    return rt.addService(std::make_unique<RenderWorld>());
}

RenderWorld::RenderWorld() : rasterizer_(std::make_unique<Rasterizer>()) {}

// Defined here, where Rasterizer is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
RenderWorld::~RenderWorld() = default;

void RenderWorld::add(Camera& c) {
    if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}

void RenderWorld::remove(Camera& c) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &c), cameras_.end());
    // Drops the cached main camera with its registration, so the next mainCamera() searches again.
    if (main_.ptrUnchecked() == &c) main_.reset();
}

void RenderWorld::add(Renderer& r) {
    if (std::find(renderers_.begin(), renderers_.end(), &r) == renderers_.end()) renderers_.push_back(&r);
}

void RenderWorld::remove(Renderer& r) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), &r), renderers_.end());
}

void RenderWorld::add(Projector& p) {
    if (std::find(projectors_.begin(), projectors_.end(), &p) == projectors_.end()) projectors_.push_back(&p);
}

void RenderWorld::remove(Projector& p) {
    projectors_.erase(std::remove(projectors_.begin(), projectors_.end(), &p), projectors_.end());
}

namespace {

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void removeFrom(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace

void RenderWorld::add(ParticleSystem& p) {
    addOnce(particleSystems_, p);
}

void RenderWorld::remove(ParticleSystem& p) {
    removeFrom(particleSystems_, p);
}

void RenderWorld::add(ui::Canvas& c) {
    addOnce(canvases_, c);
}

void RenderWorld::remove(ui::Canvas& c) {
    removeFrom(canvases_, c);
}

void RenderWorld::add(ui::Selectable& s) {
    // A run without a window never asks for the list: the destroyed are dropped here too, as it
    // doubles, so that it stays as long as the living ones.
    if (selectables_.size() >= selectablesPruneAt_) {
        // If 50 of 64 entries survive, the next prune waits for 100; if 20 survive, it waits for
        // 64. The cost of pruning thus stays small per addition.
        std::erase_if(selectables_, [](const Ref<ui::Selectable>& r) { return !r; });
        selectablesPruneAt_ = std::max<size_t>(64, 2 * selectables_.size());
    }
    // No search for duplicates, unlike the other lists: a selectable has to be added just once.
    selectables_.emplace_back(&s);
}

const std::vector<Ref<ui::Selectable>>& RenderWorld::selectables() {
    // Destroyed ones leave on the next look, so a scene change does not keep them.
    std::erase_if(selectables_, [](const Ref<ui::Selectable>& s) { return !s; });
    return selectables_;
}

void RenderWorld::draw(Camera& c) {
    if (RenderTexture* target = c.targetTexture()) rasterizer_->draw(c, *target, renderers_, projectors_);
}

Camera* RenderWorld::mainCamera() {
    static constexpr const char* kTag = "MainCamera";
    // The cached camera keeps the role while it is enabled and tagged, even if another tagged one
    // stands earlier in the list. Otherwise the first tagged camera in enable order takes over.
    if (Camera* c = main_.get(); c && c->isActiveAndEnabled() && c->gameObject().tag == kTag) return c;
    main_.reset();
    for (Camera* c : cameras_)
        if (c->gameObject().tag == kTag) {
            main_ = c;
            return c;
        }
    return nullptr;
}

void RenderWorld::render() {
    if (cameras_.empty()) return;
    for (Camera* c : Camera::allCameras()) {
        // The loop runs over a copy of the list, so a camera's state is checked again just before
        // its turn.
        if (!c->targetTexture() || !c->alive() || !c->isActiveAndEnabled()) continue;
        // Counted here and not in drawFrame(), so explicit Render() calls stay out of the frame
        // count.
        ++c->targetFrames_;
        c->drawFrame();
    }
}

}  // namespace engine
