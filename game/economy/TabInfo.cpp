/*
 * Loads one shop tab from its asset; of its fields, only the id is mandatory.
 */
#include "game/economy/TabInfo.h"

#include "game/economy/CategoryInfo.h"

namespace thimble {

void TabInfo::read(engine::assets::Reader& reader) {
    reader.required("id", id);
    reader.optional("tabName", tabName);
    reader.refListLeavingOut("categories", categories);
}

}  // namespace thimble
