#pragma once
// The customer's wish: a colour and a decoration, chosen when the level starts, shown in speech
// bubbles that pop up one after the other while the customer asks and come back as small reminders
// when the washing begins. The order's phase starts the level's stars at 1; the garment's colour and
// decoration add one each when they turn out as wished, and their bubbles show a check mark.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "game/levelflow/Bubble.h"
#include "game/levelflow/PhaseGate.h"

namespace engine {
class Texture;
}

namespace thimble {

class ColorTrio;
class DecorationInfo;

class OrderManager : public engine::Component {
public:
    /// The colour the customer asks for.
    engine::Color colorOrdered;
    /// The icon texture of the decoration the customer asks for; it is what identifies it.
    const engine::Texture* decorationOrdered = nullptr;
    /// Shown while the customer gives the order (authored).
    std::vector<engine::Ref<Bubble>> mainBubbles;
    /// Remind the player of the order later on (authored).
    std::vector<engine::Ref<Bubble>> reminderBubbles;
    /// The colour and the decoration bubbles among the main and reminder ones, in that order.
    std::vector<engine::Ref<BubbleColor>> colorBubbles;
    std::vector<engine::Ref<BubbleDecoration>> decorationBubbles;
    bool colorCorrect = false;
    bool decorationCorrect = false;
    /// A main bubble's scale factor over its first second (authored).
    engine::AnimationCurve tweenIn;
    /// Name of the member of Phases in which the order is given.
    PhaseField phase{*this, "OrderManager.phase"};

    /// The trio and the decoration the wish was drawn from, for their names (the bubbles' label and
    /// the trace); nullptr when a catalogue had nothing to draw from.
    const ColorTrio* colorTrioOrdered = nullptr;
    const DecorationInfo* decorationInfoOrdered = nullptr;

    /// In the order's phase: the stars start at 1 and the bubbles pop up.
    void OnInitPhaseListener(Phases phase);
    /// When the washing begins: the main bubbles go, the reminders come.
    void OnNextPhaseListener(Phases phase);
    /// Credits the order, once, when the trio's principal colour is the ordered one. The stations
    /// call it with what the garment has come to show (its last dip, a printed layer), never with a
    /// mere pick, which a later pick could undo.
    void ColorSelected(const ColorTrio* colorTrio);
    /// The same for a colour the garment shows.
    void ColorApplied(const engine::Color& color);
    /// Credits the order, once, when `texture` is the very texture of the ordered decoration: a
    /// decoration of that kind is on the garment as the decorating ends.
    void DecorationSelected(const engine::Texture* texture);
    /// Pops the main bubbles up one after the other, a second each, after a second's pause.
    engine::Task Open();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void prepareOrder();
    static void addStar();

    PhaseGate gate_{*this, phase};
};

}  // namespace thimble
