/*
 * Works out a component type's interface roles with four dynamic_casts on first sight, then
 * answers from the remembered list.
 */
#include "engine/ui/ComponentKinds.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::detail {

uint8_t ComponentKinds::of(const Component& c) {
    const std::type_info* type = &typeid(c);
    for (const auto& [t, kinds] : known_)
        if (t == type) return kinds;
    uint8_t kinds = 0;
    if (dynamic_cast<const RectTransform*>(&c)) kinds |= kRectTransform;
    if (dynamic_cast<const Graphic*>(&c)) kinds |= kGraphic;
    if (dynamic_cast<const CanvasGroup*>(&c)) kinds |= kCanvasGroup;
    if (dynamic_cast<const RectMask*>(&c)) kinds |= kRectMask;
    // A type with no role is stored as 0 too, so it also skips the casts next time.
    known_.emplace_back(type, kinds);
    return kinds;
}

}  // namespace engine::ui::detail
