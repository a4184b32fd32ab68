#include "content/scenes/OrderBubbles.h"

#include "content/scenes/SceneKit.h"
#include "engine/ui/RawImage.h"
#include "game/levelflow/OrderManager.h"
#include "game/ui/WorldAnchor.h"

namespace thimble::content {

using namespace engine;

namespace {

constexpr const char* kBubbleLeft = "Sprites/UI/bubble_left";
constexpr const char* kBubbleRight = "Sprites/UI/bubble_right";

// A green disc with a white tick at the bubble's top corner, hidden until the wish is met.
GameObject* checkMark(Scene& s, GameObject* bubble, const Vec2& at, float size) {
    ui::Image* disc = uiImage(s, "Check", bubble, Layout::at(0.5f, 0.5f, at, {size, size}), palette::green,
                              sprites::circle);
    uiImage(s, "CheckTick", &disc->gameObject(), Layout::fill(), palette::white, sprites::tick);
    disc->gameObject().setActive(false);
    return &disc->gameObject();
}

ui::Image* face(Scene& s, GameObject* parent, const std::string& name, const Layout& layout,
                const char* sprite) {
    ui::Image* img = uiImage(s, name, parent, layout, palette::white, sprite);
    return img;
}

// `big`: the bubble by the customer; otherwise the reminder's smaller card.
BubbleColor* colorBubble(Scene& s, GameObject* parent, const std::string& name, const Layout& layout,
                         bool big) {
    ui::Image* shape = face(s, parent, name, layout, big ? kBubbleLeft : sprites::rounded);
    if (!big) shape->type = ui::Image::Type::Sliced;
    GameObject* o = &shape->gameObject();
    auto* bubble = o->addComponent<BubbleColor>();
    const float swatch = big ? 112.0f : 44.0f;
    const float lift = big ? 30.0f : 20.0f;
    // A ring around the swatch, so that a pale colour stands out from the white bubble.
    ui::Image* ring = face(s, o, "SwatchRing", Layout::at(0.5f, 0.5f, {0, lift}, {swatch + 10, swatch + 10}),
                           sprites::circle);
    ring->color = Color{0.85f, 0.76f, 0.70f, 1};
    bubble->colorImage =
        face(s, o, "Swatch", Layout::at(0.5f, 0.5f, {0, lift}, {swatch, swatch}), sprites::circle);
    bubble->colorLabel = uiText(s, "ColorName", o,
                                // The reminder's card is small: its name takes one line at the smallest size.
                                Layout::at(0.5f, 0.5f, {0, big ? -58.0f : -24.0f},
                                           {big ? 210.0f : layout.size.x - 6.0f, big ? 48.0f : 38.0f}),
                                "", big ? 30 : kMinTextSize, palette::ink);
    bubble->check =
        checkMark(s, o, {layout.size.x * 0.5f - 12, layout.size.y * 0.5f - 12}, big ? 56.0f : 36.0f);
    return bubble;
}

BubbleDecoration* decorationBubble(Scene& s, GameObject* parent, const std::string& name,
                                   const Layout& layout, bool big) {
    ui::Image* shape = face(s, parent, name, layout, big ? kBubbleRight : sprites::rounded);
    if (!big) shape->type = ui::Image::Type::Sliced;
    GameObject* o = &shape->gameObject();
    auto* bubble = o->addComponent<BubbleDecoration>();
    const float icon = big ? 140.0f : 72.0f;
    auto* raw =
        uiRawImage(s, "DecorationIcon", o, Layout::at(0.5f, 0.5f, {0, big ? 18.0f : 0.0f}, {icon, icon}));
    bubble->decoration = raw;
    bubble->check =
        checkMark(s, o, {layout.size.x * 0.5f - 12, layout.size.y * 0.5f - 12}, big ? 56.0f : 36.0f);
    return bubble;
}

}  // namespace

void anchorOrderBubbles(OrderManager& order, GameObject* head) {
    Transform* overHead = order.gameObject().transform().find("OrderOverHead");
    auto* anchor = overHead ? overHead->gameObject().getComponent<WorldAnchor>() : nullptr;
    if (!anchor) return;
    anchor->target = head;
    anchor->offset = {0.0f, 0.75f, 0.0f};  // the top of the head
}

OrderManager* buildOrderBubbles(Scene& s, GameObject* canvas) {
    GameObject* o = uiObject(s, "Order", canvas, Layout::fill());
    auto* order = o->addComponent<OrderManager>();
    order->phase = "Order";
    // Pops in with a little overshoot.
    order->tweenIn = AnimationCurve({{0.0f, 0.0f, 0.0f, 7.0f},
                                     {0.22f, 1.15f, 0.0f, 0.0f},
                                     {0.4f, 0.94f, 0.0f, 0.0f},
                                     {0.6f, 1.0f, 0.0f, 0.0f},
                                     {1.0f, 1.0f, 0.0f, 0.0f}});
    // Over the customer's head, wherever the camera shows it: the colour to the left, the decoration
    // to the right. (In the work's views the head is out of sight, and so are they.)
    GameObject* overHead = uiObject(s, "OrderOverHead", o, Layout::at(0.5f, 0.5f, {0, 0}, {0, 0}));
    overHead->addComponent<WorldAnchor>();
    order->mainBubbles = {
        colorBubble(s, overHead, "OrderColor", Layout::at(0.5f, 0.5f, {-140, 130}, {250, 240}), true),
        decorationBubble(s, overHead, "OrderDecoration", Layout::at(0.5f, 0.5f, {140, 130}, {240, 240}),
                         true)};
    // From the washing on, in the top row at either end of the phase's bar, where no station
    // reaches: the colour to the left, the decoration to the right.
    order->reminderBubbles = {
        colorBubble(s, o, "ReminderColor", Layout::at(0.0f, 1.0f, {84, -188}, {148, 96}), false),
        decorationBubble(s, o, "ReminderDecoration", Layout::at(1.0f, 1.0f, {-60, -188}, {104, 96}), false)};
    for (const auto& reminder : order->reminderBubbles) {
        keepToSafeArea(&reminder->gameObject());
        reminder->gameObject().setActive(false);
    }
    return order;
}

}  // namespace thimble::content
