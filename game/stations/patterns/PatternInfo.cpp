/*
 * Keeps the pattern catalogue in one cache shared by the whole program and reads each entry's
 * fields from content.
 */
#include "game/stations/patterns/PatternInfo.h"

#include "game/economy/CatalogueCache.h"
#include "game/economy/ItemInfo.h"

namespace thimble {

namespace {
detail::CatalogueCache<std::vector<PatternInfo*>> patternsR;
}  // namespace

// Order matters to callers: the pattern station pairs entry k with its button k.
std::vector<PatternInfo*>& PatternInfo::patterns() {
    return patternsR.get([] { return detail::loadFolder<PatternInfo>("Patterns"); });
}

void PatternInfo::setPatterns(std::vector<PatternInfo*> value) {
    patternsR.set(std::move(value));
}

void PatternInfo::read(engine::assets::Reader& reader) {
    reader.optional("id", id);
    reader.optional("patternName", patternName);
    reader.ref("itemInfo", itemInfo);
    reader.required("image", image);
    reader.required("icon", icon);
    // Follows the required reads, which fill the paths passed here.
    reader.picture("image", image);
    reader.picture("icon", icon);
}

}  // namespace thimble
