/*
 * Exercises buttons, toggles and sliders through pointer input and direct setters, checking both
 * the resulting state and the events raised. Each test places boxes at fixed coordinates, attaches
 * a control and registers a listener that counts or records, so an extra event fails as surely as
 * a missing one. Toggles and sliders share one rule: the event follows a real change of value, and
 * the WithoutNotify setters change the value silently.
 */
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;
using uitest::UiFixture;

TEST_F(UiFixture, ButtonClicksOnlyWhileInteractable) {
    GameObject* panel = box("panel", nullptr, 0, 0, 400, 400, false);
    GameObject* b = box("button", panel, 0, 0, 200, 100);
    auto* button = b->addComponent<Button>();
    box("caption", b, 10, 10, 50, 50);  // a tap on the caption is a tap on the button
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });

    tap({100, 50});
    // This point lies on the caption, which spans 10 to 60 on both axes, while the tap before it
    // hit the button itself.
    tap({20, 20});
    EXPECT_EQ(clicks, 2);

    button->interactable = false;
    tap({100, 50});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
    // The button's own flag is restored before the group is switched off, so that only the group
    // can be what blocks the next tap.
    button->interactable = true;

    auto* group = panel->addComponent<CanvasGroup>();
    group->interactable = false;
    tap({100, 50});
    EXPECT_EQ(clicks, 2);
    group->interactable = true;

    down({100, 50});
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    up({100, 50});
    // Exactly one more click shows that the taps made while disabled were dropped and not kept for
    // later.
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(button->currentState(), Selectable::State::Normal);
}

TEST_F(UiFixture, ToggleRaisesOnlyWhenTheValueChanges) {
    GameObject* t = box("toggle", nullptr, 0, 0, 100, 100);
    auto* check = box("check", t, 20, 20, 60, 60)->getComponent<Image>();
    auto* toggle = t->addComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> raised;
    toggle->onValueChanged.add([&](bool v) { raised.push_back(v); });

    // A new toggle starts on, so this call changes nothing and must stay silent.
    toggle->setIsOn(true);  // already on
    EXPECT_TRUE(raised.empty());
    toggle->setIsOn(false);
    toggle->setIsOn(false);
    EXPECT_EQ(raised, (std::vector<bool>{false}));
    EXPECT_FALSE(check->enabled());

    toggle->setIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(raised.size(), 1u);

    // The first tap lands on the check mark, a child of the toggle, and the second on the toggle's
    // bare corner; both flip it.
    tap({50, 50});
    EXPECT_FALSE(toggle->isOn());
    tap({5, 5});
    EXPECT_TRUE(toggle->isOn());
    // Two false entries in a row are right, because the change back to true between them was made
    // without notifying.
    EXPECT_EQ(raised, (std::vector<bool>{false, false, true}));

    toggle->interactable = false;
    tap({50, 50});
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(UiFixture, SliderClampsAndRaisesOnlyOnChange) {
    auto* slider = box("slider", nullptr, 0, 0, 200, 40)->addComponent<Slider>();
    std::vector<float> raised;
    slider->onValueChanged.add([&](float v) { raised.push_back(v); });
    slider->setMaxValue(10.0f);

    // The steps share one slider, so their order matters: 20 is clamped to 10 and raises, then 30
    // is clamped to the same 10 and does not. The comparison uses the clamped value, not the one
    // passed in.
    const struct {
        float set, value;
        bool raises;
    } steps[] = {
        {5.0f, 5.0f, true},  {5.0f, 5.0f, false}, {20.0f, 10.0f, true}, {30.0f, 10.0f, false},
        {-3.0f, 0.0f, true}, {0.0f, 0.0f, false}, {2.5f, 2.5f, true},
    };
    for (const auto& s : steps) {
        const size_t before = raised.size();
        slider->setValue(s.set);
        EXPECT_FLOAT_EQ(slider->value(), s.value) << "set " << s.set;
        EXPECT_EQ(raised.size(), before + (s.raises ? 1 : 0)) << "set " << s.set;
    }
    // 2.5 in a range of 0 to 10 is a quarter.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);

    raised.clear();
    slider->setWholeNumbers(true);  // 2.5 rounds to 3, a change
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    slider->setValue(3.2f);     // rounds to the same value
    slider->setMaxValue(1.0f);  // narrowing the range pulls the value in
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->setValueWithoutNotify(0.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // Only the rounding to 3 and the pull down to 1 are recorded; 3.2 rounded to the current
    // value, and the last set was silent.
    EXPECT_EQ(raised, (std::vector<float>{3.0f, 1.0f}));
}

TEST_F(UiFixture, SliderFollowsThePointerAndMovesItsFill) {
    GameObject* s = box("slider", nullptr, 100, 100, 200, 40);
    auto* slider = s->addComponent<Slider>();
    GameObject* fill = box("fill", s, 0, 0, 0, 0);
    slider->fillRect = fill->getComponent<RectTransform>();
    std::vector<float> raised;
    slider->onValueChanged.add([&](float v) { raised.push_back(v); });

    // The slider spans x from 100 to 300, so the value is (150 - 100) / 200 = 0.25.
    down({150, 120});  // a quarter of the way along: the value jumps there at once
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    moveTo({152, 120});  // no threshold for a slider: the first pixel counts
    EXPECT_FLOAT_EQ(slider->value(), 0.26f);
    moveTo({250, 300});  // off the slider: it keeps following along its axis
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.75f);
    moveTo({900, 120});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    up({900, 120});
    // The release adds no entry, since it happens at the position that already gave 1.
    EXPECT_EQ(raised, (std::vector<float>{0.25f, 0.26f, 0.75f, 1.0f}));

    // A two-position switch: a tap on either half sets it.
    slider->setWholeNumbers(true);
    // x = 120 is 0.1 along and rounds to 0; x = 260 is 0.8 along and rounds to 1.
    tap({120, 120});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    tap({260, 120});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}
