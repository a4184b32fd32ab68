#pragma once
// Images that show one of the settings asset's wallet icons: the coin, a key, a missing key. The
// family differs only in the sprite it takes.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace thimble {

class SetupInfo;

class IconSetter : public engine::Component {
public:
    /// The image; the one on the setter's own object unless authored.
    engine::Ref<engine::ui::Image> icon;

    /// Gives the image this member's sprite of the settings asset.
    void SetIcon();

protected:
    void onCreate() override;
    void onEnable() override { SetIcon(); }
    /// The sprite this member of the family shows.
    virtual const std::string& sprite(const SetupInfo& setup) const = 0;
};

class CoinIconSetter : public IconSetter {
protected:
    const std::string& sprite(const SetupInfo& setup) const override;
};

class KeyIconSetter : public IconSetter {
protected:
    const std::string& sprite(const SetupInfo& setup) const override;
};

class KeyEmptyIconSetter : public IconSetter {
protected:
    const std::string& sprite(const SetupInfo& setup) const override;
};

}  // namespace thimble
