#pragma once
// A stand-alone image that mirrors the running phase's progress in its fill amount.

#include "engine/core/core.h"
#include "engine/ui/Image.h"

namespace thimble {

class FillBar : public engine::Component {
public:
    /// The image whose fill amount (0..1) follows the progress (authored).
    engine::Ref<engine::ui::Image> fillBar;

    void SetFillListener(float amount);

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace thimble
