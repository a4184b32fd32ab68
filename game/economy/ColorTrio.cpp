/*
 * Reads a colour trio from its asset and keeps the list of trios, filled from the folder on first
 * read or replaced whole by the setter.
 */
#include "game/economy/ColorTrio.h"

#include "game/economy/CatalogueCache.h"

namespace thimble {

namespace {
detail::CatalogueCache<std::vector<ColorTrio*>> _colorTrios;
}  // namespace

std::vector<ColorTrio*>& ColorTrio::colorTrios() {
    return _colorTrios.get([] { return detail::loadFolder<ColorTrio>("ColorTrios"); });
}

void ColorTrio::setColorTrios(std::vector<ColorTrio*> value) {
    _colorTrios.set(std::move(value));
}

void ColorTrio::read(engine::assets::Reader& reader) {
    reader.required("colorPrincipal", colorPrincipal);
    reader.optional("colorSecundario", colorSecundario);
    reader.optional("colorTerciario", colorTerciario);
    // An absent name and an empty one both end up as the asset's name.
    if (!reader.optional("colorName", colorName) || colorName.empty()) colorName = name();
}

}  // namespace thimble
