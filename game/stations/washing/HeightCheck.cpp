/*
 * Writes one global shader value, so among several instances the last updated wins.
 */
#include "game/stations/washing/HeightCheck.h"

#include "engine/render/Material.h"

namespace thimble {

void HeightCheck::onUpdate() {
    height = transform().position().y;
    engine::shaderGlobals().setFloat("_JacketHeight", height);
}

}  // namespace thimble
