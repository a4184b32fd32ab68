#pragma once
// Dresses the iron in the skin selected in the shop: the skin's material goes into the third
// material slot of the iron's mesh each time the setter is enabled.

#include "engine/core/core.h"
#include "engine/render/MeshRenderer.h"
#include "game/stations/ironing/IronInfo.h"

namespace thimble {

class IronSkinSetter : public engine::Component {
public:
    /// Index of the material slot the skin takes.
    static constexpr size_t kSkinSlot = 2;

    /// The iron's mesh renderer on this object, fetched at creation.
    engine::Ref<engine::MeshRenderer> renderer;

    /// Puts the selected skin's material in the skin slot; with none selected the iron keeps its own.
    void SetSkin();
    /// The first skin of the catalogue whose shop item is selected; nullptr when none is.
    static IronInfo* GetSelectedIron();

protected:
    void onCreate() override;
    void onEnable() override;
};

}  // namespace thimble
