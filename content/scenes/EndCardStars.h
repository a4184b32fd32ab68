#pragma once
// Lights as many stars on the end-of-level card as the level earned. (The end-of-level screen,
// when it comes, shows the stars and the reward itself.)

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace thimble::content {

class EndCardStars : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Image>> stars;

protected:
    void onEnable() override;
};

}  // namespace thimble::content
