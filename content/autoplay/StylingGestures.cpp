/*
 * Plays the styling steps as finger gestures, a slice per call: a step method returns false while
 * its gesture is under way and true once it is finished, and is meant to be called again with the
 * same step until then. Progress is kept in members: stage_ tells which part of the gesture comes
 * next, frames_ and time_ how far it has come, and from_ and to_ where the finger travels. reset()
 * has to run between steps, since the methods take stage 0 as their start. Presses, releases and
 * trace lines go through player_, while moves go straight to the input service.
 */
#include "content/autoplay/StylingGestures.h"

#include <algorithm>
#include <cstdio>

#include "content/autoplay/GarmentPaths.h"
#include "content/autoplay/GesturePlayer.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/ui/ui.h"
#include "game/economy/ColorTrio.h"
#include "game/economy/DecorationInfo.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/OrderManager.h"
#include "game/levelflow/TextDisplay.h"
#include "game/stations/decorating/DecorationManager.h"
#include "game/stations/decorating/InstantiateDecoration.h"
#include "game/stations/patterns/PatternButton.h"
#include "game/stations/patterns/PatternColorButton.h"
#include "game/stations/patterns/PatternInfo.h"
#include "game/stations/patterns/SkipPatternButton.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

namespace {

// After the press, calls 1 to 8 move the finger, 9 to 11 hold it still and the 12th lifts it.
constexpr int kScrollFrames = 8;  // a list drag: this many frames of moving, then a still finger
constexpr int kStillFrames = 3;
// An item that never fits fully into the view, for instance one wider than it, is tapped where it
// stands after this many drags.
constexpr int kMostScrolls = 12;
// kJudging and kSkipping are values of stage_. They keep clear of the 0, 1, 2 and 10 used
// elsewhere, because methods that call one another share that one variable.
constexpr int kJudging = 20;
constexpr int kSkipping =
    30;  // skipLayer: Skip pressed, to be let go  // holdUntilWindow: let go, waiting for the station's word

engine::input::Input* input() {
    return engine::Runtime::current().service<engine::input::Input>();
}

// A null object or one without a RectTransform gives a default rectangle, so callers can measure
// without checking first.
engine::ui::Rect rectOf(const engine::GameObject* o) {
    const auto* r = o ? o->getComponent<engine::ui::RectTransform>() : nullptr;
    return r ? r->screenRect() : engine::ui::Rect{};
}

// Null covers both an unknown name and an object hidden by itself or by a parent, so a step can
// wait for it to appear.
engine::GameObject* shown(const std::string& name) {
    engine::GameObject* o = engine::scenes().findObject(name);
    return o && o->activeInHierarchy() ? o : nullptr;
}

/// The list's items as they stand, in order: the shown children of its view's content.
std::vector<engine::GameObject*> listItems(engine::GameObject* view) {
    std::vector<engine::GameObject*> out;
    const auto* scroll = view ? view->getComponent<engine::ui::ScrollRect>() : nullptr;
    const engine::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return out;
    // An item counts by its own switch, even while a parent is hidden.
    for (engine::Transform* t : content->transform().children())
        if (t->gameObject().activeSelf()) out.push_back(&t->gameObject());
    return out;
}

// A missing link in the chain gives an empty string, so the trace line is still written.
std::string promptNow() {
    const PanelsManager* panels = PanelsManager::instance();
    const MainPanel* menu = panels ? panels->mainPanel.get() : nullptr;
    const TextDisplay* prompt = menu ? menu->textDisplay.get() : nullptr;
    return prompt && prompt->canvasText ? prompt->canvasText->text : std::string();
}

/// What a list item is, in words, for the trace.
std::string describe(engine::GameObject* item) {
    // A decoration button carries only its template's name, so the readable name is looked up
    // among the known decorations. Whatever is not recognised goes by its object name.
    if (const auto* b = item->getComponent<PatternButton>(); b && b->pattern) return b->pattern->patternName;
    if (const auto* c = item->getComponent<PatternColorButton>(); c && c->color) return c->color->colorName;
    if (const auto* d = item->getComponent<InstantiateDecoration>())
        for (const DecorationInfo* info : DecorationInfo::decorations())
            if (info && info->template_.name == d->decoration.name) return info->decoName;
    return item->name;
}

}  // namespace

// The judging line is written first, because it needs stage_ and what_ before they are cleared. A
// stage left over from one step would start the next gesture in its middle.
void StylingGestures::reset() {
    // A print judged as the phase ended: the station's last word is still on the prompt.
    if (stage_ == kJudging) player_.write_(what_ + ": \"" + promptNow() + "\"");
    stage_ = 0;
    frames_ = 0;
    scrolls_ = 0;
    time_ = 0.0f;
    what_.clear();
}

// These two outlast single steps: skippedLayer_ lets the remaining steps of a skipped layer pass,
// and tapped_ steers later picks towards decorations not yet used. tapListItem() clears the first
// one earlier, when a layer starts.
void StylingGestures::resetPhase() {
    reset();
    skippedLayer_ = false;
    tapped_.clear();
}

bool StylingGestures::ready() const {
    // Without a playbook there is no reaction time, and the camera's arrival alone is enough.
    return player_.arrived_ &&
           player_.waited_ >= (player_.playbook_ ? player_.playbook_->reactionSeconds : 0.0f);
}

// True comes only at stage 0, when no finger is down, so the caller may press at once. Otherwise
// this carries out one drag over several calls and then measures again.
bool StylingGestures::scrolledTo(engine::GameObject* view, engine::GameObject* item) {
    const engine::ui::Rect v = rectOf(view), r = rectOf(item);
    if (stage_ == 0) {
        // Half a unit of slack keeps rounding at the edges from causing another drag. Only the
        // horizontal extent is tested.
        if ((r.x >= v.x - 0.5f && r.xMax() <= v.xMax() + 0.5f) || scrolls_ >= kMostScrolls) return true;
        // Drag the list so that the item comes towards the middle of the view, a view's width at most.
        const float want = std::clamp(v.center().x - r.center().x, -0.8f * v.width, 0.8f * v.width);
        from_ = {v.center().x - want * 0.5f, v.center().y};
        to_ = {v.center().x + want * 0.5f, v.center().y};
        player_.press(from_);
        stage_ = 1;
        frames_ = 0;
        return false;
    }
    ++frames_;
    if (frames_ <= kScrollFrames) {
        const engine::Vec2 at = from_ + (to_ - from_) * (static_cast<float>(frames_) / kScrollFrames);
        if (engine::input::Input* in = input()) in->move(at);
        // The move bypasses player_, so its record of where the finger is has to be brought along
        // by hand.
        player_.pressAt_ = at;
        return false;
    }
    if (frames_ <= kScrollFrames + kStillFrames) return false;  // still, so the list does not glide on
    player_.release();
    ++scrolls_;
    // Back to the start, so that the next call measures where the item has come to and either
    // drags again or reports true.
    stage_ = 0;
    return false;
}

// Stages 0 and 1 belong to scrolledTo(), stage 10 to the tap itself. Press and lift fall in
// separate calls, so the caller must pass the same item until this returns true.
bool StylingGestures::tapInList(engine::GameObject* view, engine::GameObject* item, const std::string& what) {
    if (stage_ == 10) {  // the press went in last frame; lift the finger
        player_.release();
        player_.write_("autoplay: tapped " + item->name + " (" + what + ")");
        return true;
    }
    if (!scrolledTo(view, item)) return false;
    const engine::ui::Rect r = rectOf(item);
    player_.press({r.center().x, r.center().y});
    stage_ = 10;
    return false;
}

bool StylingGestures::listsPatternColors(const PlaybookStep& step) const {
    engine::GameObject* view = shown(step.target);
    // Hidden buttons count: a list whose every button is hidden is still the pattern colours.
    return view && view->getComponentInChildren<PatternColorButton>(true) != nullptr;
}

bool StylingGestures::skipLayer(const std::string& why) {
    // Looked up at each call. By the time of the lift the button may have gone, and the trace line
    // then says just "Skip".
    engine::GameObject* skip = nullptr;
    if (auto* button = engine::scenes().findObjectOfType<SkipPatternButton>())
        skip = button->gameObject().activeInHierarchy() ? &button->gameObject() : nullptr;
    if (stage_ == kSkipping) {  // the press went in last frame; lift the finger
        player_.release();
        player_.write_("autoplay: tapped " + (skip ? skip->name : std::string("Skip")) + " (" + why + ")");
        // tapOrderedPatternColor() and holdUntilWindow() see this and finish at once, as a skipped
        // layer has no colour to choose and nothing to print.
        skippedLayer_ = true;
        return true;
    }
    if (!skip) return false;  // not shown yet
    const engine::ui::Rect r = rectOf(skip);
    player_.press({r.center().x, r.center().y});
    stage_ = kSkipping;
    return false;
}

bool StylingGestures::tapOrderedPatternColor(const PlaybookStep& step) {
    if (skippedLayer_) return true;
    // Tested before the list is looked up: the press on Skip may have hidden the list, and the
    // finger still has to be lifted.
    if (stage_ == kSkipping) return skipLayer("no colour to choose");
    if (stage_ == 0 && !ready()) return false;
    engine::GameObject* view = shown(step.target);
    if (!view) return false;
    const std::vector<engine::GameObject*> items = listItems(view);
    if (items.empty()) return skipLayer("no colour to choose");
    const PanelsManager* panels = PanelsManager::instance();
    const OrderManager* order = panels ? panels->orderManager.get() : nullptr;
    // The player reads the order's bubble and finds the button of that colour.
    for (engine::GameObject* item : listItems(view)) {
        const auto* button = item->getComponent<PatternColorButton>();
        // Colours are matched by their principal colour and not by name. Without an order nothing
        // matches, and the first item is taken below.
        if (!order || !button || !button->color || !(button->color->colorPrincipal == order->colorOrdered))
            continue;
        return tapInList(view, item, button->color->colorName + ", the ordered colour");
    }
    // Not offered: the player still has to choose a colour to go on, and takes the first.
    const auto* first = items.front()->getComponent<PatternColorButton>();
    // The choice is worked out anew at each call and comes out the same as long as the list does
    // not change, which tapInList() relies on.
    return tapInList(view, items.front(),
                     (first && first->color ? first->color->colorName : items.front()->name) +
                         ", since no button shows the ordered colour");
}

bool StylingGestures::tapListItem(const PlaybookStep& step) {
    // Runs at each call until a finger goes down. skipLayer() sets the flag only after stage_ has
    // left 0, so a skip made by this step is not wiped out.
    if (stage_ == 0) skippedLayer_ = false;  // a new layer
    if (stage_ == kSkipping) return skipLayer("no pattern to print");
    if (stage_ == 0 && !ready()) return false;
    engine::GameObject* view = shown(step.target);
    if (!view) return false;  // not shown yet
    const std::vector<engine::GameObject*> items = listItems(view);
    // Nothing unlocked to print: a player skips the layer.
    if (items.empty() && view->getComponentInChildren<PatternButton>(true))
        return skipLayer("no pattern to print");
    // With no hidden pattern buttons either, the list may simply not be filled yet, so the step
    // waits instead of skipping.
    if (items.empty()) return false;
    // The index wraps round the items on offer: index 7 with 3 items takes item 1, so a playbook
    // works however many are unlocked.
    engine::GameObject* item = items[static_cast<size_t>(step.index) % items.size()];
    if (what_.empty()) what_ = describe(item);
    return tapInList(view, item, what_);
}

// Presses the control, holds it while the bar fills, lifts at the window and then gives the
// station a frame to judge.
bool StylingGestures::holdUntilWindow(const PlaybookStep& step) {
    if (skippedLayer_) return true;
    engine::GameObject* control = shown(step.target);
    engine::GameObject* barObject = shown(step.bar);
    engine::GameObject* window = shown(step.window);
    auto* bar = barObject ? barObject->getComponent<engine::ui::Image>() : nullptr;
    if (stage_ == 0) {
        // Nothing is pressed until bar and window are both there, because the moment to let go is
        // measured from them.
        if (!ready() || !control || !bar || !window) return false;
        const engine::ui::Rect r = rectOf(control);
        player_.press({r.center().x, r.center().y});
        time_ = 0.0f;
        stage_ = 1;
        return false;
    }
    if (stage_ == 1) {
        time_ += engine::time().deltaTime;
        // The player watches the bar's coloured end reach the middle of the marked window.
        const engine::ui::Rect b = rectOf(barObject), w = rectOf(window);
        // The window's centre as a share of the bar: a bar from 100 with width 400 and a window
        // centred at 380 give 0.7. A bar without width falls back to 0.8.
        const float middle = b.width > 0 ? (w.center().x - b.x) / b.width : 0.8f;
        const float fill = bar ? bar->fillAmount() : 0.0f;
        // A bar that has vanished or been hidden also ends the hold, so the finger does not stay
        // down for good.
        if (bar && fill < middle && barObject->activeInHierarchy()) return false;
        player_.release();
        char buf[160];
        std::snprintf(buf, sizeof buf, "autoplay: held %s %.2f s, let go at %.2f of %s (window %.2f to %.2f)",
                      step.target.c_str(), static_cast<double>(time_), static_cast<double>(fill),
                      step.bar.c_str(), static_cast<double>((w.x - b.x) / std::max(b.width, 1.0f)),
                      static_cast<double>((w.xMax() - b.x) / std::max(b.width, 1.0f)));
        // Kept instead of written, so that reset() can join it with the prompt's verdict, even
        // when the phase ends before this step does.
        what_ = buf;
        stage_ = kJudging;
        frames_ = 0;
        return false;
    }
    // A frame later the station has judged the print: its prompt says how it went.
    if (++frames_ < 2) return false;
    return true;  // reset() writes the line
}

// The pick "ordered" takes the decoration whose picture the order shows. Other values take one
// that differs from it, by preference one not yet tapped in this phase.
bool StylingGestures::tapDecoration(const PlaybookStep& step) {
    if (stage_ == 0 && !ready()) return false;
    engine::GameObject* view = shown(step.target);
    if (!view) return false;
    const PanelsManager* panels = PanelsManager::instance();
    const OrderManager* order = panels ? panels->orderManager.get() : nullptr;
    const engine::Texture* ordered = order ? order->decorationOrdered : nullptr;
    engine::GameObject* pick = nullptr;
    engine::GameObject* fallback = nullptr;
    for (engine::GameObject* item : listItems(view)) {
        const auto* button = item->getComponent<InstantiateDecoration>();
        if (!button || !button->icon) continue;
        // The player tells the decorations apart by their pictures, as the order's bubble shows one.
        const bool isOrdered = engine::textureLibrary().find(button->icon->sprite) == ordered;
        if (step.pick == "ordered" ? isOrdered : !isOrdered) {
            if (step.pick == "ordered" || !tapped_.count(item->name)) {
                pick = item;
                break;
            }
            // The first one that fits but was tapped before; it is used again when no fresh one is
            // left.
            if (!fallback) fallback = item;
        }
    }
    if (!pick) pick = fallback;
    // Ends the step with a line instead of waiting, so that the steps after it still get their
    // turn.
    if (!pick) {
        player_.write_("autoplay: no " + step.pick + " decoration to tap under " + step.target +
                       "; going on");
        return true;
    }
    if (what_.empty()) what_ = describe(pick) + (step.pick == "ordered" ? ", the ordered one" : "");
    if (!tapInList(view, pick, what_)) return false;
    // Entered only once the tap is complete. Doing it earlier would make the next call choose
    // another item while the finger is still on this one.
    tapped_.insert(pick->name);
    return true;
}

// Drags the manager's last decoration onto the target. Both ends of the stroke are fixed in screen
// coordinates at the press and do not follow later movement of the camera or the target.
bool StylingGestures::dragDecoration(const PlaybookStep& step) {
    engine::Camera* cam = engine::Camera::main();
    DecorationManager* manager = DecorationManager::instance();
    engine::GameObject* deco = manager ? manager->lastDecoration.get() : nullptr;
    if (stage_ == 0) {
        if (!ready() || !cam || !deco) return false;
        const auto* grip = deco->getComponent<engine::Collider>();
        engine::GameObject* target = shown(step.target);
        if (!grip || !target) return false;
        const engine::Vec3 s = cam->worldToScreenPoint(grip->bounds().center());
        from_ = {s.x, s.y};
        const GameManager* gm = GameManager::instance();
        const ClothingArticle* garment = gm ? gm->currentClothingArticle : nullptr;
        // A target with a collider is a place in the world and is projected through the camera;
        // one without is treated as an interface element and its rectangle's centre is used.
        if (const auto* spot = target->getComponent<engine::Collider>()) {
            engine::Vec3 at =
                spot->bounds().center() + (step.path.empty() ? engine::Vec3(0.0f) : step.path[0]);
            // A spot of 0 or more replaces the collider's centre and the path's offset, provided
            // there is a garment; a negative one keeps them.
            if (step.spot >= 0 && garment) {
                // The garment's own roomiest spot, on its upper face (its local -z side).
                const engine::Vec2 p = stickerSpot(garment->shapeOrDefault(), step.spot);
                // The fourth component is 1 so that the matrix applies its translation as well as
                // its rotation and scale.
                at = engine::Vec3(target->transform().localToWorldMatrix() *
                                  engine::Vec4(p.x, p.y, -0.03f, 1.0f));
            }
            const engine::Vec3 d = cam->worldToScreenPoint(at);
            to_ = {d.x, d.y};
        } else {
            to_ = rectOf(target).center();
        }
        what_ = deco->name;
        player_.press(from_);
        time_ = 0.0f;
        frames_ = 0;
        stage_ = 1;
        return false;
    }
    if (stage_ == 1) {
        time_ += engine::time().deltaTime;
        const float f = std::min(time_ / step.seconds, 1.0f);
        // The curve starts and ends slowly: after a quarter of the time the finger has covered
        // about 0.16 of the way, after half exactly half.
        const engine::Vec2 at = from_ + (to_ - from_) * (f * f * (3.0f - 2.0f * f));
        if (engine::input::Input* in = input()) in->move(at);
        player_.pressAt_ = at;
        if (f < 1.0f) return false;
        stage_ = 2;
        return false;
    }
    // frames_ has stood at 0 since the press, so the finger rests for two calls at the end and is
    // lifted in the third.
    if (++frames_ < kStillFrames) return false;
    player_.release();
    player_.write_("autoplay: dragged " + what_ + " onto " + step.target);
    return true;
}

// Takes the slider by its handle and drags it to the share step.to of the track, then reports the
// value that came of it.
bool StylingGestures::dragSlider(const PlaybookStep& step) {
    engine::GameObject* o = shown(step.target);
    auto* slider = o ? o->getComponent<engine::ui::Slider>() : nullptr;
    if (stage_ == 0) {
        if (!ready() || !slider || !slider->handleRect) return false;
        from_ = slider->handleRect->screenRect().center();
        const engine::ui::Rect r = rectOf(o);
        using Dir = engine::ui::Slider::Direction;
        // The direction decides which end counts as zero. For a track from 100 with width 200 and
        // a share of 0.75, left to right leads to 250 and right to left to 150.
        switch (slider->direction) {
            case Dir::LeftToRight:
                to_ = {r.x + step.to * r.width, r.center().y};
                break;
            case Dir::RightToLeft:
                to_ = {r.xMax() - step.to * r.width, r.center().y};
                break;
            case Dir::BottomToTop:
                to_ = {r.center().x, r.y + step.to * r.height};
                break;
            case Dir::TopToBottom:
                to_ = {r.center().x, r.yMax() - step.to * r.height};
                break;
        }
        player_.press(from_);
        time_ = 0.0f;
        frames_ = 0;
        stage_ = 1;
        return false;
    }
    if (stage_ == 1) {
        time_ += engine::time().deltaTime;
        // The stroke takes half a second at an even pace; the limit of 1 keeps a long frame from
        // carrying the finger past its goal.
        const float f = std::min(time_ / 0.5f, 1.0f);
        const engine::Vec2 at = from_ + (to_ - from_) * f;
        if (engine::input::Input* in = input()) in->move(at);
        player_.pressAt_ = at;
        if (f < 1.0f) return false;
        stage_ = 2;
        return false;
    }
    if (++frames_ < kStillFrames) return false;
    player_.release();
    // The value is read back from the slider, so the trace shows where it ended up and not what
    // the step asked for.
    char buf[128];
    std::snprintf(buf, sizeof buf, "autoplay: slid %s to %.2f", step.target.c_str(),
                  static_cast<double>(slider ? slider->value() : 0.0f));
    player_.write_(buf);
    return true;
}

}  // namespace thimble
