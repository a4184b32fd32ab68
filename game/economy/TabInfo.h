#pragma once
// A tab of the customization shop: its title and the categories it shows, in display order.

#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace thimble {

class CategoryInfo;

class TabInfo : public engine::assets::Asset {
public:
    /// Compared with an item's tab id when selecting.
    std::string id;
    std::string tabName;
    std::vector<CategoryInfo*> categories;

    void read(engine::assets::Reader& reader) override;
};

}  // namespace thimble
