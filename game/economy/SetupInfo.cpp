#include "game/economy/SetupInfo.h"

#include "engine/platform/WebAddress.h"
#include "game/economy/BoolPP.h"
#include "game/economy/SaveKeys.h"

namespace thimble {

bool SetupInfo::sound() const {
    return BoolPP::Read(SaveKeys::kSound, true);
}

void SetupInfo::setSound(bool value) {
    BoolPP::Save(SaveKeys::kSound, value);
    if (OnChangeSound.hasListeners()) OnChangeSound.raise(value);
}

bool SetupInfo::vibration() const {
    return BoolPP::Read(SaveKeys::kVibration, true);
}

void SetupInfo::setVibration(bool value) {
    BoolPP::Save(SaveKeys::kVibration, value);
    if (OnChangeVibration.hasListeners()) OnChangeVibration.raise(value);
}

void SetupInfo::read(engine::assets::Reader& reader) {
    reader.optional("timeRoulette", timeRoulette);
    reader.optional("timeItemFocusFade", timeItemFocusFade);
    reader.optional("levelCoins", levelCoins);
    reader.optional("rewardByStars", rewardByStars);
    reader.optional("coinsIcon", coinsIcon);
    reader.optional("keyIcon", keyIcon);
    reader.optional("keyEmptyIcon", keyEmptyIcon);
    reader.optional("openChestIcon", openChestIcon);
    reader.optional("closeChestIcon", closeChestIcon);
    reader.optional("privacyPolicyUrl", privacyPolicyUrl);
    reader.picture("coinsIcon", coinsIcon);
    reader.picture("keyIcon", keyIcon);
    reader.picture("keyEmptyIcon", keyEmptyIcon);
    reader.picture("openChestIcon", openChestIcon);
    reader.picture("closeChestIcon", closeChestIcon);

    // The roulette highlights every slot for timeRoulette, several rounds over: a few tenths of a
    // second reads as a spin, more would keep the player waiting in the shop for ever.
    reader.range("timeRoulette", timeRoulette, kMinTimeRoulette, kMaxTimeRoulette, "seconds");
    reader.range("timeItemFocusFade", timeItemFocusFade, 0.0, kMaxTimeItemFocusFade, "seconds");
    // Handed to the system's browser: only a web page, never a file or another program's scheme.
    if (!privacyPolicyUrl.empty()) {
        if (const std::string problem = engine::platform::webAddressProblem(privacyPolicyUrl);
            !problem.empty())
            reader.fail("privacyPolicyUrl", "an http:// or https:// address",
                        "'" +
                            engine::assets::shortText(engine::platform::webAddressForLog(privacyPolicyUrl)) +
                            "' (" + problem + ")");
    }
}

}  // namespace thimble
