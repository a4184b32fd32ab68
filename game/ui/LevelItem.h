#pragma once
// One slot of the sub-level strip: a toggle that is on when the slot is completed, and its marks.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace thimble {

class LevelItem : public engine::Component {
public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> key;
    engine::Ref<engine::GameObject> tick;

    void SetComplete(bool complete);
    void SetTick(bool enable);
    void SetCoin(bool enable);
    void SetKey(bool enable);
};

}  // namespace thimble
