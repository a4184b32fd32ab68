/*
 * Looks for reasons why a level could not be played through and returns the first one found as
 * text, or an empty string. ContentProblem goes from the general to the particular: settings,
 * phases, the loading of each garment file, and then the rules of garmentProblem for each garment.
 * Those rules therefore run only after the earlier stages have passed.
 */
#include "game/levelflow/ContentCheck.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/assets/assets.h"
#include "game/economy/ColorTrio.h"
#include "game/economy/DecorationInfo.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/PhaseInfo.h"
#include "game/levelflow/Phases.h"
#include "game/util/TorvelUtils.h"

namespace thimble {

namespace {

// Compares exact spelling, so a misspelt name simply counts as a phase that is not listed.
bool lists(const ClothingArticle& garment, Phases phase) {
    const std::vector<std::string>& names = garment.possiblePhases;
    return std::find(names.begin(), names.end(), PhasesName(phase)) != names.end();
}

// A sticker the player can put on: unlocked, and with a template to spawn.
bool anyStickerToPlace() {
    // A decoration without itemInfo does not count as unlocked here, unlike a garment without
    // unlockInfo, which is always offered.
    for (const DecorationInfo* d : DecorationInfo::decorations())
        if (d && d->itemInfo && d->itemInfo->unlocked() && d->template_) return true;
    return false;
}

std::string garmentProblem(const ClothingArticle& garment) {
    const std::string name = garment.path() + ".json";
    // Names are checked first because the later tests go through lists(), which would report a
    // misspelt "Intro" as missing instead of pointing at the wrong spelling.
    for (const std::string& phase : garment.possiblePhases) {
        try {
            (void)TorvelUtils::ToPhase(phase);
        } catch (const std::invalid_argument&) {
            return name + ": field 'possiblePhases': \"" + engine::assets::shortText(phase) +
                   "\" names no phase (names such as \"Sewing_1\", spelt exactly)";
        }
    }
    // A garment without a shape of its own is tested against the T-shirt's seams, the same shape
    // it will be built from.
    const GarmentShape& shape = garment.shapeOrDefault();
    for (const Phases pass : kSewingPasses)
        if (lists(garment, pass) && !shape.seam(pass))
            return name + ": field 'shape': " + (garment.shape ? garment.shape->path() : "the T-shirt") +
                   " has no seam for \"" + PhasesName(pass) + "\", which the garment lists";
    if (!lists(garment, Phases::Intro)) return name + ": field 'possiblePhases': the list has no \"Intro\"";
    if (!lists(garment, Phases::End)) return name + ": field 'possiblePhases': the list has no \"End\"";
    // Either phase needs a sticker, but only Order needs a colour, hence the separate test below.
    if (lists(garment, Phases::Order) || lists(garment, Phases::Decorate)) {
        if (!anyStickerToPlace())
            return name +
                   " needs a sticker (for the order, or to place in Decorate), but no decoration of "
                   "\"Decorations\" that loads is unlocked and has a template";
    }
    if (lists(garment, Phases::Order) && ColorTrio::colorTrios().empty())
        return name +
               " needs a colour for the order, but the resource folder \"ColorTrios\" holds none that loads";
    return {};
}

}  // namespace

std::string ContentProblem() {
    if (std::string problem = ResourcesManager::setupProblem(); !problem.empty()) return problem;

    // Both calls stand inside the try, so an AssetError from either one becomes a reason in the
    // result instead of leaving this function.
    try {
        if (PhaseInfo::phases().empty())
            return "the resource folder \"Phases\" holds no phase asset (it needs one for each phase, "
                   "such as Intro.json with \"phaseName\": \"Intro\")";
        if (std::string missing = PhaseInfo::missingPhase(); !missing.empty()) return missing;
    } catch (const engine::assets::AssetError& e) {
        return std::string("the phases did not load: ") + e.what();
    }

    // A garment that does not load (a fault of its shape among them) would only be left out of the
    // choice, with a line in the log; it was shipped broken, so it is refused with its reason.
    std::vector<std::string> garmentFiles;
    // On failure the list stays empty, the loading loop is skipped and the test for an empty
    // garment list gives the reason.
    try {
        garmentFiles = engine::assets::database().assetPaths("Clothes");
    } catch (const engine::assets::AssetError&) {
        // No folder: said below as no garment.
    }
    for (const std::string& path : garmentFiles) {
        try {
            (void)engine::assets::database().load<ClothingArticle>(path);
        } catch (const engine::assets::AssetError& e) {
            return std::string("a garment did not load: ") + e.what();
        }
    }
    const std::vector<ClothingArticle*>& garments = ClothingArticle::clothes();
    if (garments.empty()) return "the resource folder \"Clothes\" holds no garment that loads";
    for (const ClothingArticle* garment : garments)
        if (garment)
            if (std::string problem = garmentProblem(*garment); !problem.empty()) return problem;
    return {};
}

}  // namespace thimble
