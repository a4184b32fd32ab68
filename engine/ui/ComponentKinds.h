#pragma once
// Internal to engine/ui (no compatibility promise): remembers, per concrete component type, which
// interface roles it has, so walking a canvas every frame costs a typeid instead of a dynamic_cast
// per role per component.

#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {
class Component;
}

namespace engine::ui::detail {

enum ComponentKind : uint8_t {
    kRectTransform = 1,
    kGraphic = 2,
    kCanvasGroup = 4,
    kRectMask = 8,
};

class ComponentKinds {
public:
    /// The roles of this component's concrete type (a bit set of ComponentKind).
    uint8_t of(const Component& c);

private:
    // Few distinct types appear in an interface; a flat list beats a hash map here. Types are told
    // apart by their type_info's address: a type seen twice under two addresses only costs an entry.
    std::vector<std::pair<const std::type_info*, uint8_t>> known_;
};

}  // namespace engine::ui::detail
