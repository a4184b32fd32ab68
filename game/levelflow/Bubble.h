#pragma once
// The customer's speech bubbles. They have no behaviour of their own: the order manager hides them,
// pops them up, fills them with the order and shows their check mark once the wish is met.

#include "engine/core/core.h"
#include "engine/math/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace thimble {

class Bubble : public engine::Component {
public:
    /// Shown once the ordered thing has been matched; may be empty.
    engine::Ref<engine::GameObject> check;
    /// The authored scale, kept while the bubble is hidden at scale zero.
    engine::Vec3 originalScale{1.0f};
};

/// A bubble that shows the ordered colour.
class BubbleColor : public Bubble {
public:
    /// Tinted with the ordered colour.
    engine::Ref<engine::ui::Image> colorImage;
    /// The colour's name, so that it can be told without telling the swatches apart; may be empty.
    engine::Ref<engine::ui::Text> colorLabel;
};

/// A bubble that shows the ordered decoration.
class BubbleDecoration : public Bubble {
public:
    /// Shows the ordered decoration's icon.
    engine::Ref<engine::ui::RawImage> decoration;
};

}  // namespace thimble
