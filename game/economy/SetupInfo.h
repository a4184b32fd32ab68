#pragma once
// The settings and tuning asset ("Setup/SetupInfo"): roulette timings, end-of-level reward rules,
// wallet and chest icons, and the persisted sound and vibration switches.

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/Event.h"
#include "game/util/GameStatics.h"

namespace thimble {

class SetupInfo : public engine::assets::Asset {
public:
    using EventHandlerBool = engine::Event<bool>::Handler;

    /// Seconds each item stays highlighted while the shop's random-unlock roulette runs.
    /// Allowed ranges of the two times, in seconds.
    static constexpr double kMinTimeRoulette = 0.02;
    static constexpr double kMaxTimeRoulette = 2.0;
    static constexpr double kMaxTimeItemFocusFade = 5.0;
    float timeRoulette = 0.15f;
    /// Seconds an item's focus highlight stays before it fades.
    float timeItemFocusFade = 0.1f;
    /// End-of-level screen: show the plain level-complete object only on sub-level 4.
    bool levelCoins = false;
    /// End-of-level coin reward is the star reward instead of the level's own coin count.
    bool rewardByStars = false;
    // Sprites, as resource paths ("" when unset).
    std::string coinsIcon;
    std::string keyIcon;
    std::string keyEmptyIcon;
    std::string openChestIcon;
    std::string closeChestIcon;
    /// The privacy page the settings screen opens (an http or https address).
    std::string privacyPolicyUrl;

    /// Sound switch, stored under "setting_sound" (on by default); read from the store each time.
    bool sound() const;
    /// Stores the switch and then raises OnChangeSound(value), even when it did not change.
    void setSound(bool value);
    /// Vibration switch, stored under "setting_vibration" (on by default). Every haptic the game
    /// starts checks it first.
    bool vibration() const;
    void setVibration(bool value);

    /// Class-wide, although the switches are reached through the asset.
    static inline StaticEvent<bool> OnChangeSound;
    static inline StaticEvent<bool> OnChangeVibration;

    void read(engine::assets::Reader& reader) override;
};

}  // namespace thimble
