// Every picture the shipped content names is there: the sprites the data assets refer to (item
// and garment icons, the wallet's icons, the skin's faces) and every image of the level scene's
// interface, shown or not.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

namespace fs = std::filesystem;

bool spriteExists(const std::string& path) {
    return fs::is_regular_file(fs::path(THIMBLE_CONTENT_DIR) / (path + ".png"));
}

TEST(ContentSprites, EverySpriteADataAssetNamesExists) {
    const std::regex sprite("\"(Sprites/[^\"]+)\"");
    std::set<std::string> named;
    for (const auto& entry : fs::recursive_directory_iterator(THIMBLE_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (auto it = std::sregex_iterator(s.begin(), s.end(), sprite); it != std::sregex_iterator(); ++it)
            named.insert((*it)[1]);
    }
    EXPECT_GT(named.size(), 20u);  // the items, garments and wallet icons at least
    for (const std::string& path : named) EXPECT_TRUE(spriteExists(path)) << path << ".png is missing";
}

TEST(ContentSprites, EveryImageOfTheLevelSceneHasItsSprite) {
    ShippedGame game(1);
    game.loadLevel();
    int images = 0;
    for (const engine::ui::Image* image : game.rt.scenes().findObjectsOfType<engine::ui::Image>(true)) {
        if (image->sprite.empty()) continue;
        ++images;
        EXPECT_TRUE(spriteExists(image->sprite)) << image->gameObject().name << ": " << image->sprite;
    }
    EXPECT_GT(images, 50);
}

}  // namespace
}  // namespace thimble::testing
