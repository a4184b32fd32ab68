/*
 * Looks once, at start, for this phase's exact text in the current garment's list and deactivates
 * the object when it is missing; without a game manager or garment the object is left alone.
 */
#include "game/levelflow/ListedPhaseOnly.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/GameManager.h"

namespace thimble {

void ListedPhaseOnly::onStart() {
    const GameManager* gm = GameManager::instance();
    const ClothingArticle* garment = gm ? gm->currentClothingArticle : nullptr;
    if (!garment) return;
    const auto& listed = garment->possiblePhases;
    if (std::find(listed.begin(), listed.end(), phase) == listed.end()) gameObject().setActive(false);
}

}  // namespace thimble
