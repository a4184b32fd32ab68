/*
 * Reads colour trios from their assets and keeps the list of them, loaded once per asset database,
 * until that database changes or the list is replaced by hand.
 */
#include "game/economy/ColorTrio.h"

#include "game/economy/CatalogueCache.h"

namespace thimble {

namespace {
detail::CatalogueCache<std::vector<ColorTrio*>> colorTriosR;
}  // namespace

std::vector<ColorTrio*>& ColorTrio::colorTrios() {
    return colorTriosR.get([] { return detail::loadFolder<ColorTrio>("ColorTrios"); });
}

void ColorTrio::setColorTrios(std::vector<ColorTrio*> value) {
    colorTriosR.set(std::move(value));
}

void ColorTrio::read(engine::assets::Reader& reader) {
    reader.required("colorPrincipal", colorPrincipal);
    reader.optional("colorSecundario", colorSecondary);
    reader.optional("colorTerciario", colorTertiary);
    // The read comes first, so that empty() tests the value just read.
    if (!reader.optional("colorName", colorName) || colorName.empty()) colorName = name();
}

}  // namespace thimble
