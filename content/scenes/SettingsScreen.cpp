#include "content/scenes/SettingsScreen.h"

#include "content/scenes/SceneKit.h"
#include "engine/platform/platform.h"
#include "engine/ui/Slider.h"
#include "game/ui/OverButton.h"
#include "game/ui/SettingsPanel.h"

namespace thimble::content {

using namespace engine;

namespace {

constexpr const char* kSoundIcon = "Sprites/Icons/sound";
constexpr const char* kVibrationIcon = "Sprites/Icons/vibration";
constexpr const char* kPrivacyIcon = "Sprites/Icons/privacy";
constexpr const char* kCloseIcon = "Sprites/Icons/close";

// A switch drawn as a two-position slider: the knob at the left is off, at the right on. A tap
// anywhere on it flips it (a thumb does not aim for a half of a small switch).
ui::Slider* buildSwitch(Scene& s, const std::string& name, GameObject* parent, const Layout& layout) {
    ui::Image* track = uiPanel(s, name, parent, layout, Color{0.84f, 0.78f, 0.74f, 1});
    GameObject* o = &track->gameObject();
    auto* slider = o->addComponent<ui::Slider>();
    slider->interactable = false;  // the tap below moves it
    ui::Image* fill = uiPanel(s, name + "On", o, Layout::fill(), palette::green);
    slider->fillRect = &ui::RectTransform::of(fill->gameObject());
    // The knob travels between the track's two round ends.
    GameObject* travel = uiObject(s, name + "Travel", o, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-72, 0}});
    ui::Image* knob = uiImage(s, name + "Knob", travel, Layout::at(0.0f, 0.5f, {0, 0}, {62, 62}),
                              palette::white, sprites::circle);
    slider->handleRect = &ui::RectTransform::of(knob->gameObject());
    auto* tap = makeButton(*o);
    tap->onClick.add([slider] { slider->setValue(slider->value() > 0.0f ? 0.0f : 1.0f); });
    return slider;
}

void buildRow(Scene& s, GameObject* card, const std::string& name, float y, const Color& color,
              const char* icon, const std::string& label, ui::Slider** slider) {
    ui::Image* badge =
        uiImage(s, name + "Badge", card, Layout::at(0.5f, 0.5f, {-200, y}, {92, 92}), color, sprites::circle);
    uiImage(s, name + "Icon", &badge->gameObject(),
            {{0.18f, 0.18f}, {0.82f, 0.82f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, palette::white, icon);
    uiText(s, name + "Label", card, Layout::at(0.5f, 0.5f, {-20, y}, {240, 80}), label, 46, palette::ink,
           ui::FontStyle::Bold, ui::TextAnchor::MiddleLeft);
    *slider = buildSwitch(s, name + "Switch", card, Layout::at(0.5f, 0.5f, {180, y}, {150, 76}));
}

}  // namespace

SettingsPanel* buildSettingsScreen(Scene& s, GameObject* canvas, GameObject* settingButton) {
    // The shade takes every touch, so the menu beneath stays out of reach while the card is up.
    ui::Image* shade = catchesPointer(uiImage(s, "SettingsPanel", canvas, Layout::fill(), palette::shade));
    GameObject* o = &shade->gameObject();
    auto* panel = o->addComponent<SettingsPanel>();
    panel->settingButton = settingButton;

    GameObject* card = &catchesPointer(uiPanel(s, "SettingsCard", o,
                                               Layout::at(0.5f, 0.5f, {0, -20}, {600, 820}), palette::cream))
                            ->gameObject();
    keepToSafeArea(card);  // centred in what the notch leaves, under the full-screen shade
    uiText(s, "SettingsTitle", card, Layout::at(0.5f, 1.0f, {0, -90}, {440, 100}), "Settings", 68,
           palette::berry);
    ui::Slider* sound = nullptr;
    ui::Slider* vibration = nullptr;
    // The rows keep their places on the screen; the card reaches further down for the note below.
    buildRow(s, card, "Sound", 200, palette::sky, kSoundIcon, "Sound", &sound);
    buildRow(s, card, "Vibration", 60, palette::mint, kVibrationIcon, "Vibration", &vibration);
    panel->soundSlider = sound;
    panel->vibrationSlider = vibration;

    ui::Button* privacy = uiButton(s, "ButtonPrivacy", card, Layout::at(0.5f, 0.0f, {0, 270}, {440, 104}),
                                   palette::sky, "Privacy policy", 40);
    uiImage(s, "PrivacyIcon", &privacy->gameObject(), Layout::at(0.0f, 0.5f, {50, 0}, {56, 56}),
            palette::white, kPrivacyIcon);
    panel->privacySettingsButton = privacy;
    // Where the page is, for a device on which no browser would open it.
    ui::Text* note = uiText(s, "PrivacyNote", card, Layout::at(0.5f, 0.0f, {0, 100}, {540, 150}), "", 28,
                            palette::ink, ui::FontStyle::Normal);
    note->gameObject().setActive(false);
    panel->privacyNote = note;

    // The screen's close control: it only switches the screen off (the panel shows the menu's
    // Settings button again when it is disabled).
    ui::Button* close =
        uiIconButton(s, "ButtonCloseSettings", card, Layout::at(1.0f, 1.0f, {-20, -20}, {96, 96}),
                     palette::coral, kCloseIcon);
    close->onClick.add([o] { o->setActive(false); });
    panel->closeButton = close;

    o->setActive(false);
    return panel;
}

}  // namespace thimble::content
