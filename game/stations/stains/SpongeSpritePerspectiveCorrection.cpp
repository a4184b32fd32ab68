/*
 * Follows the parent each frame: with amount 0.1, x 2 becomes 2.2.
 */
#include "game/stations/stains/SpongeSpritePerspectiveCorrection.h"

namespace thimble {

void SpongeSpritePerspectiveCorrection::onUpdate() {
    if (parent) transform().setPosition(Corrected(parent->transform().position()));
}

}  // namespace thimble
